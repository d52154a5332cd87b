/*
 * Shows what the app stores on the device, group by group, and asks before anything is cleared or
 * reset. The sizes and settings are read from the store on demand, and its changed signal runs
 * publish(), which rebuilds the group rows and emits storeChanged for the rest. Each destructive
 * action takes two steps: an ask method presents a question, and the handler connected in the
 * constructor acts once the answer's key comes back. Only m_confirming, the copied mark and the
 * watch log's count are kept as the screen's own state.
 */
#include "storage_screen.h"

#include "app/lab/lab_tools.h"
#include "app/lab/storage_store.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>

namespace orvane {

namespace {

enum BucketRole { NameRole = Qt::UserRole + 1, TitleRole, DetailRole, SizeRole };

const QString clearKey = QStringLiteral("clear");
const QString resetKey = QStringLiteral("reset");
const QString cancelKey = QStringLiteral("cancel");

// Each question offers its own key and the shared cancel key. The handlers test for their own key
// only, so Cancel needs no branch and changes nothing in the store.
QList<DialogAction> destructiveOrCancel(const QString &key, const QString &text)
{
    return {{key, text, DialogAction::Destructive}, {cancelKey, QStringLiteral("Cancel"), DialogAction::Cancel}};
}

} // namespace

QHash<int, QByteArray> ListTraits<StorageBucketRow>::roleNames()
{
    return {{NameRole, "name"}, {TitleRole, "title"}, {DetailRole, "detail"}, {SizeRole, "size"}};
}

QVariant ListTraits<StorageBucketRow>::data(const StorageBucketRow &row, int role)
{
    switch (role) {
    case NameRole:
        return row.name;
    case TitleRole:
        return row.title;
    case DetailRole:
        return row.detail;
    case SizeRole:
        return row.size;
    default:
        return {};
    }
}

// The parameter is moved from in the initialiser, so the body must use m_services. The first
// publish() fills the rows at once, without waiting for the store to change.
StorageScreen::StorageScreen(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    connect(&m_services.store, &Storage15Store::changed, this, &StorageScreen::publish);
    publish();

    // Whichever way the question closes, no group awaits it any more.
    connect(&m_bucketQuestion, &DialogModel::chosen, this, [this](const QString &key) {
        // Takes the group out and empties m_confirming in one step, before the key is looked at.
        // Cancel therefore drops it as well, and a later answer cannot clear a group left from an
        // earlier question.
        const std::optional<Storage15Bucket> bucket = std::exchange(m_confirming, std::nullopt);
        if (key == clearKey && bucket)
            m_services.store.clearBucket(*bucket);
    });
    // The wording of this question and the reset one never varies, so it is set once here;
    // askClearBucket writes its own each time, as it names the group and its key count.
    m_cachesQuestion.setContent(QStringLiteral("Clear both caches?"),
                                QStringLiteral("Artwork and API responses will be downloaded again when needed."),
                                destructiveOrCancel(clearKey, QStringLiteral("Clear")));
    connect(&m_cachesQuestion, &DialogModel::chosen, this, [this](const QString &key) {
        if (key == clearKey)
            m_services.store.clearCaches();
    });
    m_resetQuestion.setContent(QStringLiteral("Reset the Lab?"),
                               QStringLiteral("Lists, tags, notes, goals and presets created in ")
                                   + QLatin1String(Lab15::version)
                                   + QStringLiteral(" go back to their starting values. Credits and the watch log "
                                                    "are untouched."),
                               destructiveOrCancel(resetKey, QStringLiteral("Reset")));
    connect(&m_resetQuestion, &DialogModel::chosen, this, [this](const QString &key) {
        if (key == resetKey)
            m_services.store.resetLab();
    });
}

// The row keeps the raw name beside the readable title, because askClearBucket finds the group by
// that name.
void StorageScreen::publish()
{
    QList<StorageBucketRow> rows;
    for (const Storage15Bucket &bucket : m_services.store.buckets()) {
        rows.append({bucket.name, storage15BucketTitle(bucket.name),
                     countedNoun(bucket.keys.size(), QStringLiteral("key"), QStringLiteral("keys")),
                     storage15ByteText(bucket.bytes)});
    }
    m_buckets.setItems(rows);
    emit storeChanged();
}

QString StorageScreen::onDeviceText() const
{
    return storage15ByteText(m_services.store.totalBytes());
}

// One figure for the two sizes that cachesFolderText and urlCacheText give apart. They are added
// as byte counts and formatted afterwards.
QString StorageScreen::cacheText() const
{
    return storage15ByteText(saturatingAdd(m_services.store.cacheBytes(), m_services.store.urlCacheBytes()));
}

bool StorageScreen::hasBuckets() const
{
    return !m_services.store.buckets().isEmpty();
}

QString StorageScreen::cachesFolderText() const
{
    return storage15ByteText(m_services.store.cacheBytes());
}

QString StorageScreen::urlCacheText() const
{
    return storage15ByteText(m_services.store.urlCacheBytes());
}

bool StorageScreen::measuring() const
{
    return m_services.store.measuring();
}

bool StorageScreen::autoClean() const
{
    return m_services.store.autoClean();
}

// Emits nothing itself; storeChanged comes from publish(), when the store reports a change. The
// same holds for setCapMB.
void StorageScreen::setAutoClean(bool on)
{
    m_services.store.setAutoClean(on);
}

// Narrowed to int for the view, like the three limits below; capText formats the store's own
// value.
int StorageScreen::capMB() const
{
    return int(m_services.store.capMB());
}

void StorageScreen::setCapMB(int megabytes)
{
    m_services.store.setCapMB(megabytes);
}

QString StorageScreen::capText() const
{
    return QString::number(m_services.store.capMB()) + QStringLiteral(" MB");
}

int StorageScreen::minCapMB()
{
    return int(Storage15Store::minCapMB);
}

int StorageScreen::maxCapMB()
{
    return int(Storage15Store::maxCapMB);
}

int StorageScreen::capStepMB()
{
    return int(Storage15Store::capStepMB);
}

// Reads "never" as long as the store has no cleanup on record.
QString StorageScreen::lastCleanupText() const
{
    const auto last = m_services.store.lastCleanup();
    return last ? storage15CleanupText(*last) : QStringLiteral("never");
}

QString StorageScreen::copyText() const
{
    return m_copied ? QStringLiteral("Report copied") : QStringLiteral("Copy storage report");
}

QString StorageScreen::copySymbol() const
{
    return m_copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc");
}

// Has a signal of its own because the count comes from the watch log and not from the store. An
// unchanged count is not announced.
void StorageScreen::setWatchTicks(qsizetype count)
{
    if (count == m_watchTicks)
        return;
    m_watchTicks = count;
    emit watchLogChanged();
}

// Asks the store to refresh; new figures then reach the view through its changed signal and
// publish().
void StorageScreen::shown()
{
    m_services.store.refresh();
}

void StorageScreen::askClearBucket(const QString &name)
{
    const auto &buckets = m_services.store.buckets();
    const auto bucket
        = std::find_if(buckets.begin(), buckets.end(), [&name](const Storage15Bucket &b) { return b.name == name; });
    // A name that matches no current group, such as one from a row that has just gone, asks
    // nothing.
    if (bucket == buckets.end())
        return;
    // Keeps a copy, as the store's list may change while the question is open and the iterator
    // would not outlive that. It is set before present(), so the handler finds it when the answer
    // comes.
    m_confirming = *bucket;
    m_bucketQuestion.setContent(QStringLiteral("Clear ") + storage15BucketTitle(name) + u'?',
                                QStringLiteral("This removes ") + QString::number(bucket->keys.size())
                                    + QStringLiteral(" stored keys. The app falls back to defaults."),
                                destructiveOrCancel(clearKey, QStringLiteral("Clear")));
    m_bucketQuestion.present();
}

void StorageScreen::askClearCaches()
{
    m_cachesQuestion.present();
}

void StorageScreen::askReset()
{
    m_resetQuestion.present();
}

// Hands the preferences as JSON to the share model; the store is only read.
void StorageScreen::exportPreferences()
{
    m_share.share(QStringLiteral("Orvane preferences"), m_services.store.exportJSON());
}

void StorageScreen::copyReport()
{
    if (m_services.copy)
        m_services.copy(m_services.store.reportText());
    // Only the first copy changes the label and symbol. A later one copies a fresh report but has
    // nothing to announce.
    if (!m_copied) {
        m_copied = true;
        emit copiedChanged();
    }
}

} // namespace orvane

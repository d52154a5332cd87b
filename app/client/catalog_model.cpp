/*
 * Fills the trending, seasonal and full title lists, first from a snapshot on disk and then from
 * the service. A snapshot may be decoded on a pool thread and arrive in two steps, a short
 * beginning and then the whole, which a future watcher hands to the model. A load waits for that
 * snapshot, tries the live feed, falls back to a metadata query, fetches the catalogue and writes
 * the snapshot anew. The setters keep the lists, their item models and the change signals in step.
 */
#include "catalog_model.h"

#include "api_client.h"
#include "catalog_snapshot.h"
#include "connectivity.h"
#include "metadata_feed_policy.h"
#include "reply_reading.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/lifecycle.h"
#include "platform/optional.h"

#include <QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPromise>
#include <QSaveFile>
#include <QThreadPool>

namespace orvane {

Q_LOGGING_CATEGORY(lcCatalog, "orvane.catalog")

namespace {

// A live feed older than this is shown as saved data.
constexpr qint64 freshFeedSeconds = 300;

// Takes a month from 1 to 12 and divides the year into quarters: March gives (3 - 1) / 3 = 0,
// WINTER, and April gives 1, SPRING. December falls in FALL, so the season always lies in the same
// calendar year as the month.
QString seasonOf(int month)
{
    static const char *const seasons[] = {"WINTER", "SPRING", "SUMMER", "FALL"};
    return QLatin1String(seasons[(month - 1) / 3]);
}

} // namespace

namespace {

std::optional<CatalogSnapshot> decodeSnapshotFile(const QString &snapshotPath)
{
    if (snapshotPath.isEmpty())
        return std::nullopt;
    QFile file(snapshotPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return readCatalogSnapshot(file);
}

// The whole snapshot, the last of the results; waits for it.
std::optional<CatalogSnapshot> wholeOf(const CatalogModel::PendingSnapshot &pending)
{
    const QList<std::optional<CatalogSnapshot>> results = pending.results();
    // An early beginning, if there is one, comes before the whole, so only the last result counts.
    // That last one may itself be nullopt, when the file could not be read.
    return results.isEmpty() ? std::nullopt : results.constLast();
}

} // namespace

// Not held, the file is read once and its beginning is reported on the way. Held, only the
// beginning is decoded, and the pool thread then waits until decodeRestOfSnapshot resumes it or
// the model's destructor cancels it. Unless cancelled, both ways finish with one last result for
// the whole.
CatalogModel::PendingSnapshot CatalogModel::readSnapshot(const QString &snapshotPath, bool held)
{
    // A QPromise cannot be copied, so it is shared: the task keeps it alive after this function
    // has returned.
    auto promise = std::make_shared<QPromise<std::optional<CatalogSnapshot>>>();
    PendingSnapshot pending = promise->future();
    // Started here, so that the suspension below is not undone when the thread starts.
    promise->start();
    if (held)
        pending.suspend();
    // The shared pool waits for its threads before the process ends.
    QThreadPool::globalInstance()->start([promise, snapshotPath, held] {
        // Each file is read a title at a time, never held whole.
        QFile file(snapshotPath);
        std::optional<CatalogSnapshot> whole;
        if (!held) {
            if (file.open(QIODevice::ReadOnly))
                whole = readCatalogSnapshot(file, earlyTitles, [&promise](const CatalogSnapshot &early) {
                    promise->addResult(std::optional<CatalogSnapshot>(early));
                });
        } else {
            // The beginning is decoded on its own, from its own file where there is one, and nothing of the
            // file is kept while the rest waits: the rest is read again and decoded whole once let go.
            // The file of the beginning counts only beside the whole file that it was written with.
            QFile startFile(snapshotStartPath(snapshotPath));
            std::optional<CatalogSnapshot> start
                = file.exists() && startFile.open(QIODevice::ReadOnly) ? readCatalogSnapshot(startFile) : std::nullopt;
            const bool fromStartFile = start.has_value();
            if (!start) {
                if (file.open(QIODevice::ReadOnly))
                    whole = readCatalogSnapshotStart(file, earlyTitles);
                // Closed so that the later open succeeds and reads from the start again.
                file.close();
            } else {
                whole = std::move(start);
            }
            // A beginning of fewer titles read from the whole file is already all of it.
            if (whole && (fromStartFile || whole->titles.size() == earlyTitles)) {
                promise->addResult(whole);
                // What the beginning's parsing freed is most of what this thread's arena holds.
                releaseFreedMemory();
                // Blocks this pool thread while the future is suspended. Cancelling wakes it too,
                // and finish() must then still be called, or whoever waits for the future would
                // not be released.
                promise->suspendIfRequested();
                if (promise->isCanceled()) {
                    promise->finish();
                    return;
                }
                // If the file can no longer be read, the last result is nullopt, and
                // takePendingSnapshot clears the beginning already shown.
                whole = file.open(QIODevice::ReadOnly) ? readCatalogSnapshot(file) : std::nullopt;
            }
        }
        promise->addResult(std::move(whole));
        promise->finish();
    });
    return pending;
}

// Decodes the whole snapshot before the constructor returns; the other constructor is the one that
// does not wait.
CatalogModel::CatalogModel(Services services, QString snapshotPath, QObject *parent)
    : QObject(parent), m_services(services), m_snapshotPath(std::move(snapshotPath))
{
    restoreSnapshot(decodeSnapshotFile(m_snapshotPath));
}

CatalogModel::CatalogModel(Services services, QString snapshotPath, PendingSnapshot pending, QObject *parent)
    : QObject(parent), m_services(services), m_snapshotPath(std::move(snapshotPath))
{
    if (pending.isFinished()) {
        restoreSnapshot(wholeOf(pending));
        return;
    }
    // The window's first frame does not wait for the rest of a large catalogue: its lists fill in.
    m_pending = std::make_unique<QFutureWatcher<std::optional<CatalogSnapshot>>>();
    // Connected before setFuture, so that no result or end of the decoding is missed. The direct
    // call below takes what is ready already, without waiting for the event loop.
    connect(m_pending.get(), &QFutureWatcherBase::resultReadyAt, this, &CatalogModel::takeDecodedSnapshot);
    connect(m_pending.get(), &QFutureWatcherBase::finished, this, &CatalogModel::takePendingSnapshot);
    m_pending->setFuture(pending);
    takeDecodedSnapshot();
}

CatalogModel::~CatalogModel()
{
    // A decoding held up would otherwise keep its thread of the pool, which the process waits for at its end.
    if (m_pending)
        m_pending->cancel();
}

void CatalogModel::decodeRestOfSnapshot()
{
    if (m_pending)
        m_pending->resume();
}

// Runs from the constructor and again for each result. m_earlyTaken lets the beginning be shown
// once; the later result is left to takePendingSnapshot when the future has finished.
void CatalogModel::takeDecodedSnapshot()
{
    if (!m_pending)
        return;
    if (m_pending->isFinished()) {
        takePendingSnapshot();
        return;
    }
    if (!m_earlyTaken && m_pending->future().resultCount() > 0) {
        m_earlyTaken = true;
        restoreSnapshot(m_pending->future().resultAt(0));
    }
}

// Takes the whole snapshot, blocking until it is decoded if need be. The first call drops the
// watcher, so later calls do nothing.
void CatalogModel::takePendingSnapshot()
{
    if (!m_pending)
        return;
    // Waiting for the whole while its decoding is held up would wait for ever.
    m_pending->resume();
    const PendingSnapshot pending = m_pending->future();
    m_pending.reset();
    const std::optional<CatalogSnapshot> whole = wholeOf(pending);
    if (whole)
        restoreSnapshot(whole);
    else if (m_earlyTaken)
        forgetSnapshot();
    // Sent even when nothing was restored, because load waits for this signal and would otherwise
    // stay suspended.
    emit snapshotTaken();
}

void CatalogModel::forgetSnapshot()
{
    setUpdated(std::nullopt);
    setSource(QStringLiteral("AniList"), false);
    setSavedData(false);
    setTrending({});
    setSeasonal({});
    setTitles({});
}

// Without a snapshot the model stays as it is. In a two-step restore this runs twice, and the
// whole replaces the beginning.
void CatalogModel::restoreSnapshot(std::optional<CatalogSnapshot> snapshot)
{
    if (!snapshot)
        return;
    setUpdated(snapshot->date);
    setSource(snapshot->source.value_or(QStringLiteral("AniList")), snapshot->backup.value_or(false));
    setSavedData(true);
    setTrending(std::move(snapshot->trending));
    setSeasonal(std::move(snapshot->seasonal));
    setTitles(std::move(snapshot->titles));
}

bool CatalogModel::writeSnapshotFiles(const QString &snapshotPath, const CatalogSnapshot &snapshot)
{
    QDir().mkpath(QFileInfo(snapshotPath).absolutePath());
    const CatalogSnapshot start{snapshot.trending, snapshot.seasonal, snapshot.titles.mid(0, earlyTitles),
                                snapshot.date,     snapshot.source,   snapshot.backup};
    bool written = true;
    // Each is written a title at a time into its file.
    for (const auto &[path, contents] :
         {std::pair(snapshotPath, &snapshot), std::pair(snapshotStartPath(snapshotPath), &start)}) {
        // QSaveFile writes to a temporary file and replaces the target only in commit(), so an
        // interrupted write leaves the previous file intact. A failure does not end the loop: the
        // other file is still tried, and the result is false.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !writeCatalogSnapshot(*contents, file) || !file.commit()) {
            qCWarning(lcCatalog) << "could not write the catalogue snapshot:" << file.errorString();
            written = false;
        }
    }
    return written;
}

void CatalogModel::writeSnapshot()
{
    // Without a date neither a snapshot nor a reply has filled the model, so a first load that
    // fails does not save empty lists.
    if (!m_updated || m_snapshotPath.isEmpty())
        return;
    writeSnapshotFiles(m_snapshotPath,
                       {m_trending, m_seasonal, m_titles, *m_updated, m_metadataSource, m_backupMetadata});
}

// All titles are parsed against the same moment. Unreadable ones are dropped: 20 objects with two
// bad ones give a list of 18.
QList<Anime> CatalogModel::parseTitles(const QList<QJsonObject> &objects) const
{
    const double now = m_services.clock.secondsSince1970();
    QList<Anime> list;
    list.reserve(objects.size());
    for (const QJsonObject &object : objects) {
        if (auto anime = Anime::parse(object, now))
            list.append(std::move(*anime));
    }
    return list;
}

// False tells load to fall back to the metadata query. The checks come before the first setter, so
// a rejected feed leaves the present lists alone. A feed with an empty trending list is applied
// and still gives false.
QCoro::Task<bool> CatalogModel::loadLiveHome(std::stop_token stop)
{
    // A snapshot still on its way has to be taken first, or it would later overwrite the live
    // lists.
    takePendingSnapshot();
    QByteArray body;
    try {
        body = co_await m_services.api.request(QStringLiteral("/api/home-live"), "GET", {}, std::nullopt, stop);
    } catch (const Failure &) {
        co_return false;
    }
    const auto feed = json::parseObject(body);
    if (!feed)
        co_return false;
    const QDateTime now = m_services.clock.now();
    const auto context = MetadataFeedPolicy::validate(*feed, now);
    if (!context)
        co_return false;
    const auto trending = json::objects(*feed, u"trending");
    const auto seasonal = json::objects(*feed, u"seasonal");
    if (!trending || !seasonal)
        co_return false;

    setTrending(parseTitles(*trending));
    setSeasonal(parseTitles(*seasonal));
    setUpdated(context->date);
    setSource(context->source, context->backup);
    const bool stale = json::flag(*feed, u"stale") == true;
    // A feed dated 300 s ago still counts as live, one of 301 s as saved, and one marked stale as
    // saved at any age.
    setSavedData(stale || context->date.secsTo(now) > freshFeedSeconds);
    setError(std::nullopt);
    co_return !m_trending.isEmpty();
}

// Both lists must be present before either is applied, so a partial answer changes nothing and
// load reports it as a failure.
bool CatalogModel::runSeasonStep(const QJsonObject &data)
{
    const auto trending = andThen(json::object(data, u"trending"),
                                  [](const QJsonObject &page) { return json::objects(page, u"media"); });
    const auto seasonal = andThen(json::object(data, u"seasonal"),
                                  [](const QJsonObject &page) { return json::objects(page, u"media"); });
    if (!trending || !seasonal)
        return false;
    setTrending(parseTitles(*trending));
    setSeasonal(parseTitles(*seasonal));
    setUpdated(m_services.clock.now());
    setSource(m_services.api.metadataSource(), m_services.api.metadataUsingBackup());
    setSavedData(false);
    setError(std::nullopt);
    return true;
}

QCoro::Task<> CatalogModel::load(std::stop_token stop)
{
    if (m_loading)
        co_return;
    // The rest of a stored snapshot decodes on its thread while this one goes on drawing.
    if (m_pending) {
        decodeRestOfSnapshot();
        co_await qCoro(this, &CatalogModel::snapshotTaken);
        throwIfStopped(stop);
        // Another load may have begun during the wait, as `loading` is not yet set at that point.
        // Of several that waited, the first to go on does the work and the others end here.
        if (m_loading)
            co_return;
    }
    setLoading(true);
    setNetworkUnavailable(false);
    // Whatever ends the load, `loading` goes back to false.
    const auto done = qScopeGuard([this] { setLoading(false); });

    bool live = false;
    try {
        live = co_await loadLiveHome(stop);
    } catch (const Cancelled &) {
        throw; // a stop is no failure: it unwinds to the scope that started the load
    }

    if (!live) {
        // The season follows the viewer's local date: 15 May 2024 asks for "SPRING" and 2024.
        const QDate today = m_services.clock.now().toLocalTime().date();
        const QJsonObject variables{{QStringLiteral("s"), seasonOf(today.month())},
                                    {QStringLiteral("y"), today.year()}};
        std::optional<QString> failure;
        bool offline = false;
        try {
            const QJsonObject data
                = co_await m_services.api.queryMetadata(MetadataFeedPolicy::seasonQuery(), variables, stop);
            if (!runSeasonStep(data))
                failure = QStringLiteral("No current home data returned.");
        } catch (const Cancelled &) {
            setSavedData(!m_trending.isEmpty());
            throw;
        } catch (const std::exception &error) {
            failure = failureText(error);
            offline = Connectivity::isOfflineError(error);
        }
        // Lists that are still on show are now marked as saved data. After a stop request the load
        // ends here, without an error, a catalogue request or a new snapshot.
        if (failure) {
            setSavedData(!m_trending.isEmpty());
            if (stop.stop_requested())
                co_return;
            setNetworkUnavailable(offline);
            setError(failure);
        }
    }

    std::optional<QString> catalogueFailure;
    try {
        const QByteArray body
            = co_await m_services.api.request(QStringLiteral("/api/hu-catalog"), "GET", {}, std::nullopt, stop);
        const auto value = json::parse(body);
        if (!value) {
            catalogueFailure = failureText(AppFailure(QStringLiteral("Unsupported server response.")));
        } else if (const auto objects = json::objects(*value)) {
            setTitles(parseTitles(*objects));
        }
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &error) {
        catalogueFailure = failureText(error);
    }
    // A failed catalogue request is shown only when there are no titles at all; titles from the
    // snapshot or an earlier load stay without a message.
    if (catalogueFailure && m_titles.isEmpty() && !stop.stop_requested())
        setError(catalogueFailure);

    // Also reached after a failed step, so what was fetched is kept together with the older lists.
    writeSnapshot();
}

// List and item model are both replaced before the signal, so a listener finds them in agreement.
// As in the two setters below, the signal goes out even for equal contents.
void CatalogModel::setTitles(QList<Anime> titles)
{
    m_titles = std::move(titles);
    m_titlesModel.setItems(m_titles);
    emit titlesChanged();
}

void CatalogModel::setTrending(QList<Anime> trending)
{
    m_trending = std::move(trending);
    m_trendingModel.setItems(m_trending);
    emit trendingChanged();
}

void CatalogModel::setSeasonal(QList<Anime> seasonal)
{
    m_seasonal = std::move(seasonal);
    m_seasonalModel.setItems(m_seasonal);
    emit seasonalChanged();
}

// An unchanged value sends no signal, so clearing an error that is not set disturbs no listener.
void CatalogModel::setError(std::optional<QString> error)
{
    if (m_error == error)
        return;
    m_error = std::move(error);
    emit errorChanged();
}

void CatalogModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void CatalogModel::setUpdated(std::optional<QDateTime> updated)
{
    m_updated = std::move(updated);
    emit updatedChanged();
}

void CatalogModel::setSource(const QString &source, bool backup)
{
    if (m_metadataSource == source && m_backupMetadata == backup)
        return;
    m_metadataSource = source;
    m_backupMetadata = backup;
    emit sourceChanged();
}

void CatalogModel::setSavedData(bool saved)
{
    if (m_savedData == saved)
        return;
    m_savedData = saved;
    emit savedDataChanged();
}

void CatalogModel::setNetworkUnavailable(bool unavailable)
{
    if (m_networkUnavailable == unavailable)
        return;
    m_networkUnavailable = unavailable;
    emit networkUnavailableChanged();
}

} // namespace orvane

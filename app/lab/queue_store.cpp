/*
 * Keeps an ordered list of episodes and a set of delivered keys in memory, and copies both to the
 * settings after a change. The viewer's actions edit the memory and end in commit, which tells
 * observers, saves and flushes; an id or position that matches no entry stops before that. Seeding
 * saves after each addition but flushes once. Loading goes the other way, through a strict decoder
 * that takes the stored array whole or not at all.
 */
#include "queue_store.h"

#include "app/credits/ledger_records.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>

namespace orvane {

namespace {

// Dates are kept as seconds since 2001-01-01 00:00:00 UTC, with the fraction.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// A whole JSON number, exact: the parser keeps integers within 64 bits as integers.
std::optional<qint64> exactInteger(const QJsonValue &value)
{
    // An integer arrives as LongLong, so 5 passes; 5.5 arrives as a double and a missing key as an
    // invalid variant, and both give nullopt.
    const QVariant variant = value.toVariant();
    if (variant.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return variant.toLongLong();
}

std::optional<Queue15Item> decodeItem(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(u"id");
    const QJsonValue title = object.value(u"title");
    const QJsonValue addedAt = object.value(u"addedAt");
    const QJsonValue pinned = object.value(u"pinned");
    const QJsonValue cover = object.value(u"cover");
    const std::optional<qint64> animeID = exactInteger(object.value(u"animeID"));
    const std::optional<qint64> episode = exactInteger(object.value(u"episode"));
    if (!id.isString() || !title.isString() || !addedAt.isDouble() || !pinned.isBool() || !animeID || !episode)
        return std::nullopt;
    // The cover may be left out, but a JSON null or any other type refuses the entry.
    if (!cover.isUndefined() && !cover.isString())
        return std::nullopt;
    Queue15Item item;
    // Text that is not a UUID parses to a null id, which the next test refuses.
    item.id = QUuid::fromString(id.toString());
    if (item.id.isNull())
        return std::nullopt;
    item.animeID = *animeID;
    item.title = title.toString();
    item.episode = *episode;
    if (cover.isString())
        item.cover = cover.toString();
    // The fraction is kept to the millisecond: 86400.5 becomes 86400500 ms, or 2001-01-02
    // 00:00:00.500 UTC.
    item.addedAt = referenceDate.addMSecs(qint64(addedAt.toDouble() * 1000.0));
    item.pinned = pinned.toBool();
    return item;
}

} // namespace

QString Queue15Item::deliveredKey() const
{
    return QString::number(animeID) + u'#' + QString::number(episode);
}

QByteArray encodeQueue(const QList<Queue15Item> &items)
{
    QJsonArray array;
    for (const Queue15Item &item : items) {
        QJsonObject object{
            {QStringLiteral("id"), item.id.toString(QUuid::WithoutBraces).toUpper()},
            {QStringLiteral("animeID"), item.animeID},
            {QStringLiteral("title"), item.title},
            {QStringLiteral("episode"), item.episode},
            {QStringLiteral("addedAt"), double(referenceDate.msecsTo(item.addedAt)) / 1000.0},
            {QStringLiteral("pinned"), item.pinned},
        };
        // No cover means no key, the form decodeItem accepts; a null written here would make the
        // whole array unreadable.
        if (item.cover)
            object.insert(QStringLiteral("cover"), *item.cover);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<Queue15Item>> decodeQueue(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<Queue15Item> items;
    for (const QJsonValue &value : document.array()) {
        std::optional<Queue15Item> item = decodeItem(value);
        // Skipping just the bad entry would lose it at the next save; refusing the array lets
        // reload set the original bytes aside.
        if (!item)
            return std::nullopt;
        items.append(std::move(*item));
    }
    return items;
}

Queue15Store::Queue15Store(Settings &settings, const Clock &clock, QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock)
{
    reload();
}

void Queue15Store::reload()
{
    // Cleared first, so a key that is gone or unreadable leaves its part empty instead of showing
    // the old contents.
    m_items.clear();
    m_played.clear();
    if (const std::optional<QByteArray> data = m_settings.data(itemsKey)) {
        if (std::optional<QList<Queue15Item>> items = decodeQueue(*data))
            m_items = std::move(*items);
        else
            m_settings.setData(unreadableKey, *data); // kept aside, not lost to the next save
    }
    if (const std::optional<QJsonArray> list = m_settings.list(playedKey)) {
        QSet<QString> played;
        bool texts = true;
        for (const QJsonValue &value : *list) {
            // A single element that is not text discards the whole list, leaving no delivered
            // keys.
            texts = texts && value.isString();
            played.insert(value.toString());
        }
        if (texts)
            m_played = std::move(played);
    }
    emit changed();
}

void Queue15Store::save()
{
    m_settings.setData(itemsKey, encodeQueue(m_items));
    QStringList played(m_played.begin(), m_played.end());
    played.sort(); // a stable file for the same set
    m_settings.setList(playedKey, QJsonArray::fromStringList(played));
}

void Queue15Store::commit()
{
    // Directly connected slots run during this call: they see the new list in memory, while the
    // settings still hold the old one.
    emit changed();
    save();
    m_settings.flush(); // a viewer's action: on disk before the queue shows it
}

std::optional<Queue15Item> Queue15Store::next() const
{
    if (m_items.isEmpty())
        return std::nullopt;
    return m_items.first();
}

qsizetype Queue15Store::seriesCount() const
{
    QSet<qint64> series;
    for (const Queue15Item &item : m_items)
        series.insert(item.animeID);
    return series.size();
}

qsizetype Queue15Store::indexOf(const QUuid &id) const
{
    for (qsizetype at = 0; at < m_items.size(); ++at) {
        if (m_items[at].id == id)
            return at;
    }
    return -1;
}

int Queue15Store::seed(const QList<WatchTick> &log)
{
    struct Row
    {
        QString title;
        qint64 episode;
    };
    // Series in the order the log first names them, so that a seed appends in a predictable order.
    QList<qint64> order;
    QHash<qint64, Row> rows;
    // Keeps the highest episode of each series with the title logged beside it: episodes 3, 7, 5
    // leave 7. On a tie the earlier title stays.
    for (const WatchTick &tick : log) {
        auto row = rows.find(tick.animeID);
        if (row == rows.end()) {
            rows.insert(tick.animeID, {tick.title, tick.episode});
            order.append(tick.animeID);
        } else if (tick.episode > row->episode) {
            *row = {tick.title, tick.episode};
        }
    }
    int added = 0;
    for (qint64 animeID : order) {
        const Row &row = rows[animeID];
        if (row.episode == std::numeric_limits<qint64>::max())
            continue; // no episode follows it
        const qint64 next = row.episode + 1;
        // Only the very same episode counts as queued: with 7 logged and 6 still waiting, 8 is
        // added. The delivered keys are not consulted.
        const bool queued = std::any_of(m_items.begin(), m_items.end(), [&](const Queue15Item &item) {
            return item.animeID == animeID && item.episode == next;
        });
        if (queued)
            continue;
        m_items.append({QUuid::createUuid(), animeID, row.title, next, std::nullopt, m_clock.now(), false});
        ++added;
        // Each addition is told and saved; the file is written once, for the whole seed.
        emit changed();
        save();
    }
    if (added > 0)
        m_settings.flush();
    return added;
}

void Queue15Store::togglePin(const QUuid &id)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        return;
    Queue15Item item = m_items.takeAt(at);
    item.pinned = !item.pinned;
    // A new pin goes ahead of older pins; an unpinned entry goes to the end of the list, not back
    // to its former place.
    if (item.pinned)
        m_items.prepend(item);
    else
        m_items.append(item);
    commit();
}

void Queue15Store::moveToTop(const QUuid &id)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        return;
    // The pinned flag is untouched, so an unpinned entry can stand above pinned ones until a
    // shuffle groups them again.
    m_items.move(at, 0);
    commit();
}

void Queue15Store::markWatched(const QUuid &id)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        return;
    // The key is taken before the removal, after which this index would name another entry.
    m_played.insert(m_items[at].deliveredKey());
    m_items.removeAt(at);
    commit();
}

void Queue15Store::shuffle()
{
    QList<Queue15Item> pinned, unpinned;
    for (const Queue15Item &item : std::as_const(m_items))
        (item.pinned ? pinned : unpinned).append(item);
    QRandomGenerator *random = QRandomGenerator::system();
    // A Fisher-Yates shuffle. The bound is exclusive, so adding 1 lets an entry stay where it is:
    // with three entries the draws are from 0 to 2, then 0 to 1.
    for (qsizetype at = unpinned.size() - 1; at > 0; --at)
        unpinned.swapItemsAt(at, qsizetype(random->bounded(quint64(at) + 1)));
    // Pinned entries keep their order among themselves and come first.
    m_items = pinned + unpinned;
    commit();
}

void Queue15Store::remove(const QUuid &id)
{
    if (indexOf(id) < 0)
        return;
    // Decoding does not reject repeated ids, so every entry with this id goes, where indexOf finds
    // just the first.
    m_items.removeIf([&](const Queue15Item &item) { return item.id == id; });
    commit();
}

void Queue15Store::removeAt(QList<qsizetype> positions)
{
    // Highest first, so that a removal does not shift the positions still to come; duplicates are
    // dropped because a second removal would take a neighbour.
    std::sort(positions.begin(), positions.end(), std::greater<>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    bool removed = false;
    for (qsizetype at : positions) {
        if (at >= 0 && at < m_items.size()) {
            m_items.removeAt(at);
            removed = true;
        }
    }
    if (removed)
        commit();
}

void Queue15Store::move(QList<qsizetype> positions, qsizetype target)
{
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // Positions outside the list are ignored, while a target outside it cancels the move.
    positions.removeIf([&](qsizetype at) { return at < 0 || at >= m_items.size(); });
    if (positions.isEmpty() || target < 0 || target > m_items.size())
        return;
    QList<Queue15Item> moved, rest;
    qsizetype insertAt = 0;
    for (qsizetype at = 0; at < m_items.size(); ++at) {
        // The target counts in the old list, so it is turned into the number of staying entries
        // before it. Moving positions 0 and 2 of A B C D to target 3 leaves B D, inserts at 1 and
        // gives B A C D.
        if (at == target)
            insertAt = rest.size();
        (positions.contains(at) ? moved : rest).append(m_items[at]);
    }
    // The loop ends before this position, so moving to the end is handled here.
    if (target == m_items.size())
        insertAt = rest.size();
    for (qsizetype offset = 0; offset < moved.size(); ++offset)
        rest.insert(insertAt + offset, moved[offset]);
    // A move that leaves the order as it was sends no signal and writes nothing.
    if (rest == m_items)
        return;
    m_items = std::move(rest);
    commit();
}

void Queue15Store::clear()
{
    // The delivered keys stay; clearPlayed empties those and leaves the queue.
    m_items.clear();
    commit();
}

void Queue15Store::clearPlayed()
{
    m_played.clear();
    commit();
}

} // namespace orvane

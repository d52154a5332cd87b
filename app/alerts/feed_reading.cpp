/*
 * Turns the raw replies of the two service feeds and the AniList lookups into records, and builds
 * the lookups' request bodies. A service feed passes through replyObject, rows and rowCore, each
 * of which throws FeedFormatError at the first wrong shape, so a caller gets the whole list or
 * none of it. The AniList readers share mediaOf and skip what they cannot read, so a useless
 * answer gives an empty result and no exception.
 */
#include "feed_reading.h"

#include "alert_rules.h"

#include "platform/json.h"
#include "platform/text.h"

#include <QJsonDocument>
#include <QSet>

#include <cmath>

namespace orvane {

namespace {

// The flag may be missing, null or a boolean. Only its kind is tested here, not its value.
QJsonObject replyObject(const QByteArray &body)
{
    const auto object = json::parseObject(body);
    if (!object)
        throw FeedFormatError("not a JSON object");
    const QJsonValue ok = object->value(u"ok");
    if (!ok.isUndefined() && !ok.isNull() && !ok.isBool())
        throw FeedFormatError("ok is not a flag");
    return *object;
}

QList<QJsonObject> rows(const QJsonObject &reply)
{
    const QJsonValue items = reply.value(u"items");
    if (!items.isArray())
        throw FeedFormatError("items missing");
    QList<QJsonObject> result;
    for (const QJsonValue &item : items.toArray()) {
        if (!item.isObject())
            throw FeedFormatError("row is not an object");
        result.append(item.toObject());
    }
    return result;
}

// The members every row of both feeds has; any of them of the wrong kind fails the reply.
struct RowCore
{
    std::optional<QString> id;
    qint64 aid = 0;
    qint64 ep = 0;
    std::optional<QString> title;
    double ts = 0;
};

// Turns the JSON helper's error into FeedFormatError, so that callers have one exception type to
// handle. The braces evaluate in order, so the first bad member is the one reported.
RowCore rowCore(const QJsonObject &row)
{
    try {
        return RowCore{json::strict::optionalText(row, u"id"), json::strict::integer(row, u"aid"),
                       json::strict::integer(row, u"ep"), json::strict::optionalText(row, u"title"),
                       json::strict::number(row, u"ts")};
    } catch (const json::JsonError &error) {
        throw FeedFormatError(error.what());
    }
}

// A row of the right shape that fails this test is dropped alone, without failing the reply. The
// finite test is needed because infinity would pass as greater than zero, and the stamp is turned
// into a date next.
bool namesEpisode(const RowCore &row)
{
    return row.aid >= 1 && row.ep >= 1 && std::isfinite(row.ts) && row.ts > 0;
}

// Gives nothing when any level of data, Page and media is missing, which both AniList readers
// answer with an empty result.
std::optional<QList<QJsonObject>> mediaOf(const QByteArray &body)
{
    const auto reply = json::parseObject(body);
    if (!reply)
        return std::nullopt;
    const auto data = json::object(*reply, u"data");
    const auto page = data ? json::object(*data, u"Page") : std::nullopt;
    return page ? json::objects(*page, u"media") : std::nullopt;
}

// A slot needs both its episode and a time above zero; without either it is left out and the
// media's other slots still count.
std::optional<AiringSlot> slotOf(qint64 id, const QJsonObject &entry)
{
    const auto episode = json::integer(entry, u"episode");
    const auto airingAt = json::number(entry, u"airingAt");
    if (!episode || !airingAt || !(*airingAt > 0))
        return std::nullopt;
    return AiringSlot{id, *episode, dateFromSeconds1970(*airingAt)};
}

} // namespace

QString feedFormatText()
{
    return QStringLiteral("The feed's reply could not be read.");
}

QList<OrvaneRelease> readReleaseFeed(const QByteArray &body)
{
    QList<OrvaneRelease> releases;
    for (const QJsonObject &object : rows(replyObject(body))) {
        const RowCore row = rowCore(object);
        if (!namesEpisode(row))
            continue;
        OrvaneRelease release;
        // Without an id of its own, a row for anime 21, episode 8 becomes "21-8", which stays the
        // same from one reply to the next.
        release.feedID = row.id.value_or(QStringLiteral("%1-%2").arg(row.aid).arg(row.ep));
        release.animeID = row.aid;
        release.episode = row.ep;
        // "Episode 8" stands in only for an absent title. Trimming comes before the cut, so outer
        // spaces do not use up the length limit.
        release.title
            = elideGraphemes(row.title.value_or(QStringLiteral("Episode %1").arg(row.ep)).trimmed(), feedTitleLimit);
        release.airedAt = feedMoment(row.ts);
        releases.append(release);
    }
    return releases;
}

QList<SubtitleDrop> readSubtitleFeed(const QByteArray &body)
{
    QList<SubtitleDrop> drops;
    for (const QJsonObject &object : rows(replyObject(body))) {
        const RowCore row = rowCore(object);
        std::optional<QString> lang;
        try {
            // Read before the row can be skipped, so a language of the wrong kind fails the reply
            // even on a row that names no episode.
            lang = json::strict::optionalText(object, u"lang");
        } catch (const json::JsonError &error) {
            throw FeedFormatError(error.what());
        }
        if (!namesEpisode(row))
            continue;
        SubtitleDrop drop;
        // Only "en", in upper or lower case, means English; a missing language and any other code
        // count as Hungarian.
        drop.language = lang.value_or(QStringLiteral("hu")).toLower() == u"en" ? SubtitleLanguage::English
                                                                               : SubtitleLanguage::Hungarian;
        // The language is part of the made-up id because one episode can have a drop in each
        // language, and the two must stay apart.
        drop.id = row.id.value_or(QStringLiteral("%1-%2-%3").arg(row.aid).arg(row.ep).arg(rawValue(drop.language)));
        drop.animeID = row.aid;
        drop.episode = row.ep;
        drop.title
            = elideGraphemes(row.title.value_or(QStringLiteral("Episode %1").arg(row.ep)).trimmed(), feedTitleLimit);
        drop.at = feedMoment(row.ts);
        drops.append(drop);
    }
    return drops;
}

// Media without a readable id or cover address get no entry, so a lookup must expect misses. If an
// id comes twice, the later cover stays.
QHash<qint64, QString> readCoverMap(const QByteArray &body)
{
    QHash<qint64, QString> covers;
    const auto media = mediaOf(body);
    if (!media)
        return covers;
    for (const QJsonObject &entry : *media) {
        const auto id = json::integer(entry, u"id");
        const auto image = json::object(entry, u"coverImage");
        if (!id || !image)
            continue;
        auto cover = json::text(*image, u"extraLarge");
        if (!cover)
            cover = json::text(*image, u"large");
        if (cover)
            covers.insert(*id, *cover);
    }
    return covers;
}

QList<AiringSlot> readAiringSlots(const QByteArray &body)
{
    QList<AiringSlot> found;
    const auto media = mediaOf(body);
    if (!media)
        return found;
    for (const QJsonObject &entry : *media) {
        const auto id = json::integer(entry, u"id");
        if (!id)
            continue;
        // Kept per media, since different series share episode numbers.
        QSet<qint64> episodes;
        // Read before the schedule, so when both name the same episode this entry's time is the
        // one kept.
        if (const auto next = json::object(entry, u"nextAiringEpisode")) {
            if (const auto slot = slotOf(*id, *next)) {
                found.append(*slot);
                episodes.insert(slot->episode);
            }
        }
        const auto schedule = json::object(entry, u"airingSchedule");
        const auto nodes = schedule ? json::objects(*schedule, u"nodes") : std::nullopt;
        if (!nodes)
            continue;
        // Looks at the first six nodes at most, and repeats use up places too. With episode 8 next
        // and nodes 8 to 13, node 8 is skipped and six slots result; had the nodes been 9 to 14,
        // there would be seven.
        for (qsizetype i = 0; i < std::min<qsizetype>(nodes->size(), 6); ++i) {
            const auto slot = slotOf(*id, nodes->at(i));
            if (slot && !episodes.contains(slot->episode)) {
                found.append(*slot);
                episodes.insert(slot->episode);
            }
        }
    }
    return found;
}

// Ids below 1 and repeats do not count towards the limit: 0, 21, 21, 5, 7 with a limit of 2 gives
// 21, 5. A limit of 0 gives an empty list.
QList<qint64> distinctIds(const QList<qint64> &ids, int limit)
{
    QList<qint64> result;
    QSet<qint64> seen;
    for (qint64 id : ids) {
        if (result.size() == limit)
            break;
        if (id >= 1 && !seen.contains(id)) {
            seen.insert(id);
            result.append(id);
        }
    }
    return result;
}

// The ids travel as a GraphQL variable, so the query text stays the same for every list:
// {"query":"...","variables":{"ids":[21,5]}}.
QByteArray idsQueryBody(const QString &query, const QList<qint64> &ids)
{
    QJsonArray array;
    for (qint64 id : ids)
        array.append(id);
    return QJsonDocument(QJsonObject{{QStringLiteral("query"), query},
                                     {QStringLiteral("variables"), QJsonObject{{QStringLiteral("ids"), array}}}})
        .toJson(QJsonDocument::Compact);
}

} // namespace orvane

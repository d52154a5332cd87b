/*
 * Reads airings from JSON into entries, builds the AniList query and its time bounds, and turns an
 * entry into a row. A cached body is unwrapped to its "data" object and then takes the same path
 * as any other page object: each schedule goes through parseAiring, rejects are dropped and the
 * rest are sorted by time. The current time comes in as a parameter, so nothing here reads a
 * clock.
 */
#include "airing_schedule.h"

#include "app/alerts/alert_records.h"
#include "platform/json.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <QJsonArray>
#include <QLocale>

namespace orvane {

std::optional<AiringEntry> parseAiring(const QJsonObject &object, double nowSeconds)
{
    const auto media = json::object(object, u"media");
    if (!media)
        return std::nullopt;
    std::optional<Anime> anime = Anime::parse(*media, nowSeconds);
    if (!anime || anime->status == u"FINISHED")
        return std::nullopt;
    const auto episode = json::integer(object, u"episode");
    const QJsonValue airingAt = object.value(u"airingAt");
    if (!episode || !airingAt.isDouble())
        return std::nullopt;
    const double at = airingAt.toDouble();
    // Written as a negated >= so that a NaN on either side is rejected too. With nowSeconds at
    // 10000 the limit is 8200: an airing at 8200 stays, one at 8199 goes.
    if (!(at >= nowSeconds - double(airingGraceSeconds)))
        return std::nullopt;
    return AiringEntry{std::move(*anime), *episode, dateFromSeconds1970(at)};
}

QList<AiringEntry> airingEntries(const QJsonObject &data, double nowSeconds)
{
    QList<AiringEntry> entries;
    const auto page = json::object(data, u"Page");
    const auto schedules = page ? json::array(*page, u"airingSchedules") : std::nullopt;
    if (!schedules)
        return entries;
    for (const QJsonValue &value : *schedules) {
        // An unusable element costs only itself; the entries around it are still read.
        if (!value.isObject())
            continue;
        if (auto entry = parseAiring(value.toObject(), nowSeconds))
            entries.append(std::move(*entry));
    }
    stableSortBy(entries, [](const AiringEntry &a, const AiringEntry &b) { return a.date < b.date; });
    return entries;
}

QList<AiringEntry> cachedAiringEntries(const QByteArray &body, double nowSeconds)
{
    const auto reply = json::parseObject(body);
    const auto data = reply ? json::object(*reply, u"data") : std::nullopt;
    return data ? airingEntries(*data, nowSeconds) : QList<AiringEntry>{};
}

QString airingQuery()
{
    return QStringLiteral("query($gt:Int,$lt:Int){Page(page:1,perPage:50){airingSchedules(airingAt_greater:$gt,"
                          "airingAt_lesser:$lt,sort:TIME){episode airingAt media{")
        + QStringLiteral("id title{english romaji} coverImage{large extraLarge} bannerImage description episodes "
                         "status averageScore genres seasonYear format nextAiringEpisode{episode airingAt}")
        + QStringLiteral("}}}}");
}

QJsonObject airingVariables(double nowSeconds)
{
    // Cut to whole seconds because the query declares both bounds as Int, and saturating so that
    // an extreme clock value cannot overflow. A time of 1000000 gives gt 998200 and lt 1604800.
    const qint64 now = saturatingTruncate(nowSeconds);
    return QJsonObject{{QStringLiteral("gt"), double(saturatingSub(now, airingGraceSeconds))},
                       {QStringLiteral("lt"), double(saturatingAdd(now, airingWeekSeconds))}};
}

AlertRow airingRow(const AiringEntry &entry)
{
    AlertRow row;
    row.key = entry.id();
    row.animeId = entry.anime.id;
    row.title = entry.anime.title;
    const QLocale locale;
    const QDateTime local = entry.date.toLocalTime();
    // Both the date and the time come from the converted local value, so an airing late in the
    // evening in UTC can read as the next day here.
    row.line
        = QStringLiteral("Episode %1 · %2 %3")
              .arg(entry.episode)
              .arg(locale.toString(local.date(), QStringLiteral("MMM d, yyyy")), shortTimeText(local.time(), locale));
    row.cover = entry.anime.cover.value_or(QUrl());
    row.accessibleName = row.title + QStringLiteral(", ") + row.line;
    return row;
}

} // namespace orvane

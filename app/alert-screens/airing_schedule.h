#pragma once
// The rules of the airing schedule: reading one airing of the service's cache or of AniList, the order
// of the rows, the AniList query for the coming week, and how a row reads.

#include "app/alert-rows/alert_rows.h"
#include "app/client/anime.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>

#include <optional>

namespace orvane {

// One coming broadcast: the series, the episode that airs and when.
struct AiringEntry
{
    Anime anime;
    qint64 episode = 0;
    QDateTime date;

    // "21.1000": the series' id and the episode.
    QString id() const { return QStringLiteral("%1.%2").arg(anime.id).arg(episode); }
};

// Broadcasts earlier than this before now are left out.
inline constexpr qint64 airingGraceSeconds = 1800;
inline constexpr qint64 airingWeekSeconds = 7 * 86400;

// An airing object ("episode", "airingAt" in seconds since 1970, "media"); none when any part is missing or
// of the wrong kind, the series has finished, or it aired more than half an hour before `nowSeconds`.
std::optional<AiringEntry> parseAiring(const QJsonObject &object, double nowSeconds);
// The entries of an object holding "Page" and "airingSchedules", earliest first, equal times in the order
// given; a missing or mistyped member gives none.
QList<AiringEntry> airingEntries(const QJsonObject &data, double nowSeconds);
// The service cache's reply body: its "data" member read as above; none for a body that is no object.
QList<AiringEntry> cachedAiringEntries(const QByteArray &body, double nowSeconds);

// The AniList query for one page of the week's airings and its two bounds around `nowSeconds`.
QString airingQuery();
QJsonObject airingVariables(double nowSeconds);

// A row of the schedule: the title, then "Episode 4 · <date and time>" in the viewer's locale and zone.
AlertRow airingRow(const AiringEntry &entry);

} // namespace orvane

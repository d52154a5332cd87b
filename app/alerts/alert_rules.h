#pragma once
// The rules of the episode alerts, the release feed's display and the airing reminders, as free functions
// of their inputs and the time: which episodes are new, what a notification says, which reminders are
// placed, and how times read.

#include "alert_records.h"

#include "app/client/anime.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QTimeZone>

namespace orvane {

inline constexpr int recentHitLimit = 20;
inline constexpr int alertsPerCheck = 5;
inline constexpr int badgeLimit = 9;
inline constexpr int reminderLimit = 48;
inline constexpr qint64 reminderDelaySeconds = 900;       // a reminder fires 15 minutes after the broadcast
inline constexpr qint64 reminderHorizonSeconds = 2592000; // 30 days
inline constexpr qint64 refreshIntervalSeconds = 2700;    // the background check, 45 minutes apart
inline constexpr qint64 snoozeSeconds = 3600;

// The episode a new follow starts from, so that episodes already out raise no alert.
qint64 startingEpisode(const Anime &anime, const QList<OrvaneRelease> &rows);

void sortFollows(QList<FollowedSeries> &follows); // newest follow first, stable
void sortHits(QList<EpisodeAlertHit> &hits);      // latest first, then smaller anime id, stable

struct EpisodeComparison
{
    QList<EpisodeAlertHit> hits;
    QList<FollowedSeries> follows; // with their new last episodes, in the order given
};
// Compares the follows with the feed: one hit per series, for its highest new episode.
EpisodeComparison findNewEpisodes(const QList<FollowedSeries> &follows, const QList<OrvaneRelease> &rows);

// The new hits in front of the old ones, each episode once (the newest entry stays), at most 20.
QList<EpisodeAlertHit> mergeRecent(const QList<EpisodeAlertHit> &hits, const QList<EpisodeAlertHit> &recent);

// " just now", " 12 min ago" or nothing, in English or Hungarian.
QString liveSince(const QDateTime &at, const QDateTime &now, bool hungarian);

// The new-episode notification of one hit; `follow` is the series' entry when it is still followed.
RichAlert episodeAlert(const EpisodeAlertHit &hit, const std::optional<FollowedSeries> &follow, const QDateTime &now);
// The airing reminder of one slot, with the broadcast time shown in `zone`.
RichAlert reminderAlert(const AiringSlot &slot, const QList<FollowedSeries> &follows, const QTimeZone &zone);
// The test banner, shown as the newest follow would be.
RichAlert testBanner(const QList<FollowedSeries> &follows, const QDateTime &now);

// A time stamp of the service's feeds: milliseconds above 10^12, else seconds since 1970.
QDateTime feedMoment(double ts);

QString cleanTitle(const QString &title);
bool isNewSeries(const QString &title);
// "12 min ago", "yesterday", "3 days ago": days past a day are calendar days in `zone`. A list of rows
// gives the zone it read once; looking the system's zone up for each row costs a file lookup each time.
QString releaseRelativeTime(const QDateTime &airedAt, const QDateTime &now,
                            const QTimeZone &zone = QTimeZone::systemTimeZone());
QString dropRelativeTime(const QDateTime &at, const QDateTime &now,
                         const QTimeZone &zone = QTimeZone::systemTimeZone()); // "12m ago"

// The slots worth a reminder now: not muted, not more than 15 minutes past, less than 30 days ahead;
// earliest first, the smaller anime id first at equal times; at most 48.
QList<AiringSlot> placementCandidates(const QList<AiringSlot> &stored, const QList<FollowedSeries> &follows,
                                      const QDateTime &now);
// The slots still ahead, earliest first, ties in stored order.
QList<AiringSlot> upcomingSlots(const QList<AiringSlot> &stored, const QDateTime &now);

// "in 12 min" / "12 perc múlva" and the rest of the alerts screen's countdowns.
QPair<QString, QString> airingTimeText(const QDateTime &at, const QDateTime &now);

} // namespace orvane

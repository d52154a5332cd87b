/*
 * Decides which feed rows are new episodes for the followed series, what a notification says,
 * which reminders are worth placing and how times read. findNewEpisodes gives back both hits and
 * advanced follows; the hits have the form that mergeRecent and episodeAlert take, as the slots
 * from placementCandidates have the form reminderAlert takes. The functions keep no state between
 * calls: the current moment and the time zone come in as arguments, so one pass should use the
 * same `now` throughout.
 */
#include "alert_rules.h"

#include "app/client/service_url.h"
#include "platform/language.h"
#include "platform/numbers.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Signed: negative when `to` is the earlier one. liveSince drops the sign, while the relative
// times read a negative value as "just now".
qint64 secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return saturatingTruncate(double(from.msecsTo(to)) / 1000.0);
}

// The pointer leads into `follows` and holds only while that list lives unchanged; nullptr means
// the series is not followed.
const FollowedSeries *followOf(const QList<FollowedSeries> &follows, qint64 animeID)
{
    for (const FollowedSeries &follow : follows) {
        if (follow.animeID == animeID)
            return &follow;
    }
    return nullptr;
}

} // namespace

// Takes the higher of both sources: rows up to 7 with 8 available give 8, and nothing known gives
// 0. With the result as lastEpisode, findNewEpisodes reports later episodes only.
qint64 startingEpisode(const Anime &anime, const QList<OrvaneRelease> &rows)
{
    qint64 highest = 0;
    for (const OrvaneRelease &row : rows) {
        if (row.animeID == anime.id)
            highest = std::max(highest, row.episode);
    }
    return std::max(highest, anime.availableEpisodes.value_or(0));
}

void sortFollows(QList<FollowedSeries> &follows)
{
    stableSortBy(follows, [](const FollowedSeries &a, const FollowedSeries &b) { return a.followedAt > b.followedAt; });
}

// Newest first; the id settles equal times, so the order does not hang on the order of the
// follows.
void sortHits(QList<EpisodeAlertHit> &hits)
{
    stableSortBy(hits, [](const EpisodeAlertHit &a, const EpisodeAlertHit &b) {
        if (a.at != b.at)
            return a.at > b.at;
        return a.animeID < b.animeID;
    });
}

EpisodeComparison findNewEpisodes(const QList<FollowedSeries> &follows, const QList<OrvaneRelease> &rows)
{
    // Starts from a full copy of the follows, so the early return hands them back unchanged
    // instead of empty.
    EpisodeComparison result{{}, follows};
    if (follows.isEmpty() || rows.isEmpty())
        return result;
    // Holds pointers into `rows`, which stays untouched for the whole call.
    QHash<qint64, const OrvaneRelease *> newest;
    for (const OrvaneRelease &row : rows) {
        if (row.animeID < 1 || row.episode < 1)
            continue;
        const auto it = newest.constFind(row.animeID);
        // On equal episodes the earlier row stays, and its airedAt becomes the time of the hit.
        if (it != newest.constEnd() && (*it)->episode >= row.episode)
            continue;
        newest.insert(row.animeID, &row);
    }
    // Only the highest episode counts: a follow at 5 with rows 6 and 7 gets one hit, for 7, and
    // moves to 7. A follow already at or past the row is never moved back.
    for (FollowedSeries &follow : result.follows) {
        const OrvaneRelease *row = newest.value(follow.animeID);
        if (!row || follow.lastEpisode >= row->episode)
            continue;
        // Moves on for muted series too, so switching notifications on later does not bring up the
        // episodes that came out meanwhile.
        follow.lastEpisode = row->episode;
        if (follow.notificationsOn)
            result.hits.append(EpisodeAlertHit{follow.animeID, follow.title, row->episode, row->airedAt});
    }
    sortHits(result.hits);
    return result;
}

// `hits` go first, so they win both the places under the limit and any duplicate in `recent`. The
// result follows the order of the inputs and is not sorted by time.
QList<EpisodeAlertHit> mergeRecent(const QList<EpisodeAlertHit> &hits, const QList<EpisodeAlertHit> &recent)
{
    QList<EpisodeAlertHit> merged;
    QSet<QString> seen;
    for (const QList<EpisodeAlertHit> *list : {&hits, &recent}) {
        for (const EpisodeAlertHit &hit : *list) {
            if (merged.size() == recentHitLimit)
                return merged;
            if (!seen.contains(hit.id())) {
                seen.insert(hit.id());
                merged.append(hit);
            }
        }
    }
    return merged;
}

// The texts begin with a space because episodeAlert appends them to a sentence; from an hour on
// the result is empty and the sentence stands without a time.
QString liveSince(const QDateTime &at, const QDateTime &now, bool hungarian)
{
    // The size alone counts, so clocks that differ by 30 s either way still give "just now". The
    // minutes start at 90 s, where 90 / 60 gives 1, so "0 min" cannot appear.
    const qint64 s = std::abs(secondsBetween(at, now));
    if (s < 90)
        return hungarian ? QStringLiteral(" éppen most") : QStringLiteral(" just now");
    if (s < 3600)
        return hungarian ? QStringLiteral(" %1 perccel ezelőtt").arg(s / 60)
                         : QStringLiteral(" %1 min ago").arg(s / 60);
    return {};
}

RichAlert episodeAlert(const EpisodeAlertHit &hit, const std::optional<FollowedSeries> &follow, const QDateTime &now)
{
    RichAlert alert;
    alert.animeID = hit.animeID;
    alert.title = hit.title;
    alert.episode = hit.episode;
    alert.kicker = bilingualText(QStringLiteral("Episode %1 · Hungarian subtitle").arg(hit.episode),
                                 QStringLiteral("%1. epizód · magyar felirat megérkezett").arg(hit.episode));
    alert.body = bilingualText(QStringLiteral("The Hungarian subtitle is live") + liveSince(hit.at, now, false)
                                   + QStringLiteral(". Tap to watch."),
                               QStringLiteral("A magyar felirat elérhető") + liveSince(hit.at, now, true)
                                   + QStringLiteral(". Koppints a nézéshez."));
    if (hit.animeID >= 1)
        alert.deepLink = animeLink(hit.animeID);
    // The follow adds the cover only; title and episode come from the hit, so the alert works
    // without one.
    if (follow)
        alert.cover = resolveServiceURL(follow->cover);
    alert.category = episodeCategory;
    // Built from series and episode alone, so the same episode gives the same identifier each
    // time.
    alert.identifier = QStringLiteral("episode-%1-%2").arg(hit.animeID).arg(hit.episode);
    return alert;
}

RichAlert reminderAlert(const AiringSlot &slot, const QList<FollowedSeries> &follows, const QTimeZone &zone)
{
    const FollowedSeries *follow = followOf(follows, slot.animeID);
    // Moves the slot into `zone` before taking the time of day; the default QLocale decides its
    // format.
    const QString time = QLocale().toString(slot.airingAt.toTimeZone(zone).time(), QLocale::ShortFormat);
    RichAlert alert;
    alert.animeID = slot.animeID;
    // A slot whose series is not among the follows still gets an alert, titled by its episode and
    // without a cover.
    alert.title = follow
        ? follow->title
        : bilingualText(QStringLiteral("Episode %1").arg(slot.episode), QStringLiteral("%1. epizód").arg(slot.episode));
    alert.episode = slot.episode;
    alert.kicker = bilingualText(QStringLiteral("Episode %1 · %2").arg(slot.episode).arg(time),
                                 QStringLiteral("%1. epizód · %2").arg(slot.episode).arg(time));
    alert.body = bilingualText(
        QStringLiteral("The episode is out. Hungarian subtitles usually follow within minutes — tap to check."),
        QStringLiteral("Az epizód kint van. A magyar felirat jellemzően percekkel utána érkezik — koppints, és nézd."));
    alert.deepLink = animeLink(slot.animeID);
    if (follow)
        alert.cover = resolveServiceURL(follow->cover);
    alert.category = episodeCategory;
    alert.identifier = slot.reminderID();
    return alert;
}

// Shows the first follow as the sample; with no follows, the id stays 0 and episode, link and
// cover stay unset.
RichAlert testBanner(const QList<FollowedSeries> &follows, const QDateTime &now)
{
    const FollowedSeries *first = follows.isEmpty() ? nullptr : &follows.front();
    RichAlert alert;
    alert.animeID = first ? first->animeID : 0;
    alert.title = first ? first->title : QStringLiteral("OrvaneAnime alerts are on");
    if (first)
        alert.episode = first->lastEpisode;
    alert.kicker = bilingualText(QStringLiteral("Test banner · this is the new style"),
                                 QStringLiteral("Próba-banner · ez az új stílus"));
    alert.body = bilingualText(
        QStringLiteral("Cover art, a Play button and a one-hour snooze. A real episode looks exactly like this."),
        QStringLiteral("Borítókép, Lejátszás gomb és egyórás szundikálás. Egy valódi epizód pontosan így néz ki."));
    if (first && first->animeID >= 1)
        alert.deepLink = animeLink(first->animeID);
    if (first)
        alert.cover = resolveServiceURL(first->cover);
    alert.category = episodeCategory;
    // The second is part of the identifier, so tests made in different seconds do not share one.
    alert.identifier = QStringLiteral("orvane-test-%1").arg(now.toSecsSinceEpoch());
    return alert;
}

// Takes seconds or milliseconds: 1700000000 and 1700000000000 give the same moment. Read as
// seconds, 1e12 lies over 30,000 years ahead; read as milliseconds, it falls in 2001.
QDateTime feedMoment(double ts)
{
    return dateFromSeconds1970(ts > 1e12 ? ts / 1000.0 : ts);
}

QString cleanTitle(const QString &title)
{
    // Compared in composed form, so that a decomposed Ú matches too.
    QString text = title.normalized(QString::NormalizationForm_C);
    // Order matters: the forms with a dash go before the bare ones, or "Title — NEW SERIES" would
    // end as "Title —".
    static const QStringList markers{QStringLiteral(" — ÚJ SOROZAT"), QStringLiteral(" — NEW SERIES"),
                                     QStringLiteral(" - NEW SERIES"), QStringLiteral(" - ÚJ SOROZAT"),
                                     QStringLiteral("ÚJ SOROZAT"),    QStringLiteral("NEW SERIES")};
    for (const QString &marker : markers)
        text.remove(marker, Qt::CaseSensitive);
    return text.trimmed();
}

// The Hungarian mark has to be in capitals, while the English one matches in any case, so "New
// Series" counts too.
bool isNewSeries(const QString &title)
{
    return title.normalized(QString::NormalizationForm_C).contains(QStringLiteral("ÚJ SOROZAT"))
        || title.toUpper().contains(QStringLiteral("NEW SERIES"));
}

namespace {

// Past a day, a time counts in the viewer's calendar days, as the day headings above it do: a release of
// Monday night is two days ago on Wednesday morning, not "yesterday".
qint64 calendarDaysBetween(const QDateTime &then, const QDateTime &now, const QTimeZone &zone)
{
    return then.toTimeZone(zone).date().daysTo(now.toTimeZone(zone).date());
}

} // namespace

QString releaseRelativeTime(const QDateTime &airedAt, const QDateTime &now, const QTimeZone &zone)
{
    const qint64 s = secondsBetween(airedAt, now);
    // Also takes in times still ahead of `now`, whose difference is negative.
    if (s < 60)
        return QStringLiteral("just now");
    if (s < 3600)
        return QStringLiteral("%1 min ago").arg(s / 60);
    if (s < 86400)
        return QStringLiteral("%1 h ago").arg(s / 3600);
    const qint64 days = calendarDaysBetween(airedAt, now, zone);
    // Can be 0 as well as 1: on a 25-hour day at the end of summer time, 24 hours may pass within
    // one date.
    if (days <= 1)
        return QStringLiteral("yesterday");
    return QStringLiteral("%1 days ago").arg(days);
}

// Uses the same bounds as releaseRelativeTime with shorter texts: 7200 s gives "2h ago" here and
// "2 h ago" there.
QString dropRelativeTime(const QDateTime &at, const QDateTime &now, const QTimeZone &zone)
{
    const qint64 s = secondsBetween(at, now);
    if (s < 60)
        return QStringLiteral("just now");
    if (s < 3600)
        return QStringLiteral("%1m ago").arg(s / 60);
    if (s < 86400)
        return QStringLiteral("%1h ago").arg(s / 3600);
    const qint64 days = calendarDaysBetween(at, now, zone);
    if (days <= 1)
        return QStringLiteral("yesterday");
    return QStringLiteral("%1d ago").arg(days);
}

QList<AiringSlot> placementCandidates(const QList<AiringSlot> &stored, const QList<FollowedSeries> &follows,
                                      const QDateTime &now)
{
    // Gathers the muted series rather than the wanted ones, so a slot without a follow still
    // passes.
    QSet<qint64> muted;
    for (const FollowedSeries &follow : follows) {
        if (!follow.notificationsOn)
            muted.insert(follow.animeID);
    }
    QList<AiringSlot> candidates;
    for (const AiringSlot &slot : stored) {
        const qint64 ahead = secondsBetween(now, slot.airingAt);
        // A slot that has aired stays until its delay runs out: were the delay 600, `ahead` of
        // -599 would pass and -600 would not. The horizon is measured to the airing itself,
        // without the delay.
        if (!muted.contains(slot.animeID) && ahead + reminderDelaySeconds > 0 && ahead < reminderHorizonSeconds)
            candidates.append(slot);
    }
    stableSortBy(candidates, [](const AiringSlot &a, const AiringSlot &b) {
        if (a.airingAt != b.airingAt)
            return a.airingAt < b.airingAt;
        return a.animeID < b.animeID;
    });
    // Cut only after sorting, so the soonest slots are the ones kept.
    if (candidates.size() > reminderLimit)
        candidates.resize(reminderLimit);
    return candidates;
}

// Unlike placementCandidates, this drops a slot at the moment it airs, keeps muted series and sets
// no limit.
QList<AiringSlot> upcomingSlots(const QList<AiringSlot> &stored, const QDateTime &now)
{
    QList<AiringSlot> upcoming;
    for (const AiringSlot &slot : stored) {
        if (slot.airingAt > now)
            upcoming.append(slot);
    }
    stableSortBy(upcoming, [](const AiringSlot &a, const AiringSlot &b) { return a.airingAt < b.airingAt; });
    return upcoming;
}

// The pair holds the English text first and the Hungarian second.
QPair<QString, QString> airingTimeText(const QDateTime &at, const QDateTime &now)
{
    const qint64 s = secondsBetween(now, at);
    if (s <= 0)
        return {QStringLiteral("on air now"), QStringLiteral("most megy")};
    const qint64 m = s / 60;
    if (m <= 59) {
        // The last minute shows as 1, not 0: 20 s ahead gives "in 1 min".
        const qint64 k = m > 1 ? m : 1;
        return {QStringLiteral("in %1 min").arg(k), QStringLiteral("%1 perc múlva").arg(k)};
    }
    // Up to 23 h 59 min: 5400 s makes m = 90, which gives "in 1h 30m".
    if (m <= 1439)
        return {QStringLiteral("in %1h %2m").arg(m / 60).arg(m % 60),
                QStringLiteral("%1 ó %2 p múlva").arg(m / 60).arg(m % 60)};
    // Leftover minutes are dropped: m = 1510 gives one day and 70 / 60 = 1 hour, so "in 1d 1h".
    return {QStringLiteral("in %1d %2h").arg(m / 1440).arg((m % 1440) / 60),
            QStringLiteral("%1 nap %2 ó múlva").arg(m / 1440).arg((m % 1440) / 60)};
}

} // namespace orvane

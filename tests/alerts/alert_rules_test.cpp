// The rules of the episode alerts, the release display and the reminders, by tables.

#include "app/alerts/alert_rules.h"
#include "app/alerts/rich_alert.h"
#include "picture_files.h"
#include "platform/language.h"
#include "platform/settings.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Ages and lead times below are offsets from this fixed instant, noon UTC on a Monday, so most
// results do not hang on when the tests run.
const QDateTime now(QDate(2026, 12, 28), QTime(12, 0), QTimeZone::utc());

// The settings are static because setLanguageSettings takes their address, which has to stay valid
// after this returns. The language also stays set for later tests in the same process, so a test
// that compares texts chooses its own first.
void useLanguage(AppLanguage language)
{
    static Settings settings{QString()};
    setLanguageSettings(&settings);
    setAppLanguage(language);
}

// The date lies id days before now, so follows with different ids also differ in date.
FollowedSeries follow(qint64 id, qint64 last, bool on = true)
{
    return FollowedSeries{id, QStringLiteral("Series %1").arg(id), std::nullopt, last, now.addDays(-id), on};
}

// The first value is built from id and episode alone, so two rows of one episode differ only in
// their time. The first-row-wins check depends on that.
OrvaneRelease row(qint64 id, qint64 episode, QDateTime at)
{
    return OrvaneRelease{
        QStringLiteral("%1-%2").arg(id).arg(episode), id, episode, QStringLiteral("t"), at, std::nullopt};
}

} // namespace

TEST(EpisodeCheck, OneHitPerSeriesForItsHighestEpisodeFirstRowWinsAndMutedMoveSilently)
{
    // A at 6 (on), B at 3 (off); A 7 at 10:00, A 8 at 10:05, B 4, A 8 again at 10:30.
    const QDateTime ten = now.addSecs(-7200);
    // The last two rows belong to series 0 and 3, which nobody follows here, so they must add
    // neither a hit nor a follow.
    const QList<OrvaneRelease> rows{row(1, 7, ten),
                                    row(1, 8, ten.addSecs(300)),
                                    row(2, 4, ten.addSecs(-3600)),
                                    row(1, 8, ten.addSecs(1800)),
                                    row(0, 9, ten),
                                    row(3, 0, ten)};
    const EpisodeComparison result = findNewEpisodes({follow(1, 6), follow(2, 3, false)}, rows);
    // Episodes 7 and 8 are both past series 1's last episode 6, yet they make one hit, for 8.
    // Series 2 is muted and makes none.
    ASSERT_EQ(result.hits.size(), 1);
    // The time is 10:05, from the first row with episode 8; the repeat at 10:30 does not replace
    // it.
    EXPECT_EQ(result.hits[0], (EpisodeAlertHit{1, QStringLiteral("Series 1"), 8, ten.addSecs(300)}));
    EXPECT_EQ(result.follows[0].lastEpisode, 8);
    // The muted series still moves from 3 to 4, so turning its notifications on later does not
    // announce an episode that came out while it was muted.
    EXPECT_EQ(result.follows[1].lastEpisode, 4);
    // Nothing newer: no hit and the follows stay as they were.
    EXPECT_TRUE(findNewEpisodes(result.follows, rows).hits.isEmpty());
}

TEST(EpisodeCheck, HitsLatestFirstThenSmallerIdAndRecentKeepsTwentyDistinct)
{
    // Series 9 is a minute later and leads; 5 and 2 share a time, so the smaller id goes first
    // although it was stored second.
    QList<EpisodeAlertHit> hits{{5, {}, 1, now}, {2, {}, 1, now}, {9, {}, 1, now.addSecs(60)}};
    sortHits(hits);
    EXPECT_EQ(hits[0].animeID, 9);
    EXPECT_EQ(hits[1].animeID, 2);
    EXPECT_EQ(hits[2].animeID, 5);

    QList<EpisodeAlertHit> recent;
    // Each round merges one newer hit into the list so far. After ids 0 to 24 the oldest five, 0
    // to 4, have dropped out, which leaves 24 at the front and 5 at the back.
    for (int i = 0; i < 25; ++i)
        recent = mergeRecent({EpisodeAlertHit{i, {}, 1, now.addSecs(i)}}, recent);
    ASSERT_EQ(recent.size(), 20);
    EXPECT_EQ(recent.front().animeID, 24);
    EXPECT_EQ(recent.back().animeID, 5);
    // The same episode again: one entry, at the front, with the new values.
    recent = mergeRecent({EpisodeAlertHit{10, QStringLiteral("again"), 1, now}}, recent);
    // The merged hit carries the time now, earlier than that of every other entry (now plus 5 to
    // 24 seconds). Its front place therefore comes from being merged last, not from sorting by
    // time.
    EXPECT_EQ(recent.front().title, QStringLiteral("again"));
    EXPECT_EQ(std::count_if(recent.begin(), recent.end(), [](const auto &h) { return h.animeID == 10; }), 1);
}

TEST(EpisodeCheck, StartingEpisodeIsTheLargerOfFeedAndAvailable)
{
    Anime anime;
    anime.id = 7;
    // With neither a feed row nor an available episode the start is 0.
    EXPECT_EQ(startingEpisode(anime, {}), 0);
    anime.availableEpisodes = 3;
    // The row with episode 9 is another series' and must be ignored: the larger of 5 from the feed
    // and 3 available is 5. Without a row of its own, the series falls back to 3 below.
    EXPECT_EQ(startingEpisode(anime, {row(7, 5, now), row(8, 9, now)}), 5);
    EXPECT_EQ(startingEpisode(anime, {row(8, 9, now)}), 3);
}

TEST(EpisodeCheck, TimePhrases)
{
    // Minutes are rounded down, so 3599 seconds give 59, but "just now" lasts until 89 seconds.
    // From a full hour on the phrase is empty, and a time in the future counts as just now. The
    // leading space belongs to the phrase, so a sentence can append it and still read well when it
    // is empty.
    const struct
    {
        qint64 ago;
        const char *english;
        const char *hungarian;
    } cases[] = {{89, " just now", " éppen most"},
                 {90, " 1 min ago", " 1 perccel ezelőtt"},
                 {3599, " 59 min ago", " 59 perccel ezelőtt"},
                 {3600, "", ""},
                 {-30, " just now", " éppen most"}};
    for (const auto &c : cases) {
        EXPECT_EQ(liveSince(now.addSecs(-c.ago), now, false), QString::fromUtf8(c.english)) << c.ago;
        EXPECT_EQ(liveSince(now.addSecs(-c.ago), now, true), QString::fromUtf8(c.hungarian)) << c.ago;
    }
}

TEST(EpisodeCheck, AlertTextsFollowTheLanguageAndLinkTheTitle)
{
    useLanguage(AppLanguage::Hungarian);
    RichAlert alert = episodeAlert({21, QStringLiteral("Frieren"), 8, now.addSecs(-300)}, std::nullopt, now);
    EXPECT_EQ(alert.kicker, QStringLiteral("8. epizód · magyar felirat megérkezett"));
    EXPECT_EQ(alert.body, QStringLiteral("A magyar felirat elérhető 5 perccel ezelőtt. Koppints a nézéshez."));
    useLanguage(AppLanguage::English);
    alert = episodeAlert({21, QStringLiteral("Frieren"), 8, now.addSecs(-7200)}, std::nullopt, now);
    // Two hours is past the last phrase of liveSince, so the sentence closes without a time and
    // without a stray space before the full stop.
    EXPECT_EQ(alert.body, QStringLiteral("The Hungarian subtitle is live. Tap to watch."));
    EXPECT_EQ(alert.identifier, QStringLiteral("episode-21-8"));
    EXPECT_EQ(alert.deepLink->path(), QStringLiteral("/21"));
    EXPECT_FALSE(alert.cover); // the series was unfollowed meanwhile

    // The banner announces no episode, so it must carry neither an episode number nor a link to
    // open.
    const RichAlert banner = testBanner({}, now);
    EXPECT_EQ(banner.title, QStringLiteral("OrvaneAnime alerts are on"));
    EXPECT_FALSE(banner.episode);
    EXPECT_FALSE(banner.deepLink);
}

TEST(ReleaseDisplay, MarkersAndRelativeTimes)
{
    // Cleaning needs the dash before the marker: a bare "new series" stays in the title yet still
    // counts as new, while the bare lower-case Hungarian words do neither. The last row spells Ú
    // as U plus a combining accent, which must match like the single letter.
    const struct
    {
        const char *title;
        const char *clean;
        bool newSeries;
    } titles[] = {{"Frieren — ÚJ SOROZAT", "Frieren", true},
                  {"Frieren - NEW SERIES ", "Frieren", true},
                  {"Frieren new series", "Frieren new series", true},
                  {"Frieren új sorozat", "Frieren új sorozat", false},
                  {"Frieren — U\u0301J SOROZAT", "Frieren", true}};
    for (const auto &t : titles) {
        EXPECT_EQ(cleanTitle(QString::fromUtf8(t.title)), QString::fromUtf8(t.clean)) << t.title;
        EXPECT_EQ(isNewSeries(QString::fromUtf8(t.title)), t.newSeries) << t.title;
    }
    // Both functions leave "just now" at 60 seconds, not at 90 as liveSince does. Units are
    // rounded down: 86399 seconds are still 23 hours, and one second more is yesterday.
    const struct
    {
        qint64 ago;
        const char *release;
        const char *drop;
    } times[] = {{59, "just now", "just now"},     {60, "1 min ago", "1m ago"},    {3599, "59 min ago", "59m ago"},
                 {3600, "1 h ago", "1h ago"},      {86399, "23 h ago", "23h ago"}, {86400, "yesterday", "yesterday"},
                 {172800, "2 days ago", "2d ago"}, {-300, "just now", "just now"}};
    for (const auto &t : times) {
        EXPECT_EQ(releaseRelativeTime(now.addSecs(-t.ago), now), QString::fromUtf8(t.release)) << t.ago;
        EXPECT_EQ(dropRelativeTime(now.addSecs(-t.ago), now), QString::fromUtf8(t.drop)) << t.ago;
    }
    // Past a day the count is in calendar days, as the headings are: Monday 23:00 is two days before
    // Wednesday 10:00, 35 hours later.
    const QDateTime wednesday(QDate(2026, 12, 30), QTime(10, 0));
    const QDateTime monday(QDate(2026, 12, 28), QTime(23, 0));
    EXPECT_EQ(releaseRelativeTime(monday, wednesday), QStringLiteral("2 days ago"));
    EXPECT_EQ(dropRelativeTime(monday, wednesday), QStringLiteral("2d ago"));
    // Yesterday's first moment is 34 hours back and still reads "yesterday"; the second before it
    // belongs to Monday and already counts as two days.
    const QDateTime yesterdayBegan(wednesday.date().addDays(-1), QTime(0, 0));
    EXPECT_EQ(releaseRelativeTime(yesterdayBegan, wednesday), QStringLiteral("yesterday"));
    EXPECT_EQ(dropRelativeTime(yesterdayBegan.addSecs(-1), wednesday), QStringLiteral("2d ago"));
    // The calendar days are the zone's that a list gives: 25 hours from 23:30 UTC are two days in UTC, and
    // one day where it is already half past midnight.
    const QDateTime lateAired(QDate(2026, 12, 28), QTime(23, 30), Qt::UTC);
    // This is Wednesday 00:30 in UTC. One hour further east the pair reads Tuesday 00:30 and
    // Wednesday 01:30, so only one midnight lies between them.
    const QDateTime laterNow = lateAired.addSecs(25 * 3600);
    EXPECT_EQ(releaseRelativeTime(lateAired, laterNow, QTimeZone::utc()), QStringLiteral("2 days ago"));
    EXPECT_EQ(releaseRelativeTime(lateAired, laterNow, QTimeZone(3600)), QStringLiteral("yesterday"));
    EXPECT_EQ(dropRelativeTime(lateAired, laterNow, QTimeZone(3600)), QStringLiteral("yesterday"));
    // The same moment in milliseconds and in seconds must give the same time, as the unit is told
    // from the size of the number.
    EXPECT_EQ(feedMoment(1.7e12), feedMoment(1.7e9));
    // Exactly 10^12 is read as seconds (and held to the last real date), one more as milliseconds.
    EXPECT_GT(feedMoment(1e12), feedMoment(1e12 + 1));
    EXPECT_EQ(feedMoment(1e12 + 1).date().year(), 2001);
    EXPECT_TRUE(feedMoment(1e300).isValid()); // absurd times are held to a real date
}

TEST(Reminders, WhichSlotsArePlaced)
{
    QList<AiringSlot> airings{{1, 1, now.addSecs(-600)}, {1, 2, now.addSecs(-900)}, {1, 3, now.addDays(29)},
                              {1, 4, now.addDays(30)},   {2, 1, now.addSecs(3600)}, {3, 1, now.addSecs(3600)},
                              {9, 1, now.addSecs(60)}};
    // Of series 1, the slot 600 seconds past and the one 29 days ahead are placed, those 900
    // seconds past and 30 days ahead are not. Series 9 is left out because it is muted; 2 and 3
    // have no follow at all and are still placed.
    const QList<AiringSlot> placed = placementCandidates(airings, {follow(1, 0), follow(9, 0, false)}, now);
    QStringList ids;
    for (const AiringSlot &slot : placed)
        ids.append(slot.reminderID());
    EXPECT_EQ(ids, (QStringList{"airing-1-1", "airing-2-1", "airing-3-1", "airing-1-3"}));

    QList<AiringSlot> many;
    for (int i = 60; i > 0; --i)
        many.append({i, 1, now.addSecs(i * 60)});
    // The 60 slots are stored latest first, so ids 1 to 48 show that sorting by time comes before
    // the cut to 48. Cutting first would keep the wrong end.
    const QList<AiringSlot> first = placementCandidates(many, {}, now);
    ASSERT_EQ(first.size(), 48);
    EXPECT_EQ(first.front().animeID, 1);
    EXPECT_EQ(first.back().animeID, 48);

    // No follows are passed here, so the muted series 9 is listed and leads. The two past slots
    // drop out, and the one 30 days ahead stays, which makes five.
    const QList<AiringSlot> upcoming = upcomingSlots(airings, now);
    EXPECT_EQ(upcoming.front().animeID, 9);
    EXPECT_EQ(upcoming[1].animeID, 2); // ties in stored order
    EXPECT_EQ(upcoming.size(), 5);
}

TEST(Reminders, KickerShowsTheBroadcastTimeInTheLocalZone)
{
    useLanguage(AppLanguage::English);
    const QTimeZone budapest("Europe/Budapest");
    // The slot holds 20:30 UTC, as Budapest is one hour ahead in December. A kicker that forgot to
    // convert would show 20:30 or 8:30.
    const AiringSlot slot{5, 12, QDateTime(QDate(2026, 12, 28), QTime(21, 30), budapest).toUTC()};
    const RichAlert alert = reminderAlert(slot, {}, budapest);
    EXPECT_TRUE(alert.kicker->startsWith(QStringLiteral("Episode 12 · ")));
    // Either clock style passes, since the format of the time may follow the locale.
    EXPECT_TRUE(alert.kicker->contains(QStringLiteral("21:30")) || alert.kicker->contains(QStringLiteral("9:30")))
        << alert.kicker->toStdString();
    EXPECT_EQ(alert.title, QStringLiteral("Episode 12")); // no follow of that series
    EXPECT_EQ(alert.identifier, QStringLiteral("airing-5-12"));
}

TEST(Reminders, CountdownTexts)
{
    // Anything still ahead shows at least one minute, so 30 seconds do not read as zero; otherwise
    // units are rounded down. From a day on only days and hours remain: 25 and a half hours become
    // 1d 1h.
    const struct
    {
        qint64 ahead;
        const char *english;
        const char *hungarian;
    } cases[] = {{30, "in 1 min", "1 perc múlva"},     {0, "on air now", "most megy"},
                 {-10, "on air now", "most megy"},     {3600, "in 1h 0m", "1 ó 0 p múlva"},
                 {3599, "in 59 min", "59 perc múlva"}, {25 * 3600 + 1800, "in 1d 1h", "1 nap 1 ó múlva"}};
    for (const auto &c : cases) {
        const auto text = airingTimeText(now.addSecs(c.ahead), now);
        EXPECT_EQ(text.first, QString::fromUtf8(c.english)) << c.ahead;
        EXPECT_EQ(text.second, QString::fromUtf8(c.hungarian)) << c.ahead;
    }
}

TEST(NotificationCover, ACoverIsReadFirstBoundedAndKeptAtTheSizeANotificationShows)
{
    for (const orvane::test::PromisingPicture &picture : orvane::test::promisingPictures()) {
        SCOPED_TRACE(picture.name);
        const QByteArray jpeg = RichAlertBuilder::notificationCover(picture.bytes);
        // One side is widened to 64 bits before multiplying, because the sides of a huge picture
        // could overflow an int. A picture above the pixel limit must give no cover at all, so
        // there is nothing more to check for it.
        if (qint64(picture.shown.width()) * picture.shown.height() > RichAlertBuilder::coverPixelMost) {
            EXPECT_TRUE(jpeg.isEmpty());
            continue;
        }
        const QImage shown = QImage::fromData(jpeg, "JPEG");
        ASSERT_FALSE(shown.isNull());
        // The longer side is what counts, so tall and wide covers are bounded alike.
        EXPECT_LE(std::max(shown.width(), shown.height()), RichAlertBuilder::notificationCoverSide);
    }
    EXPECT_TRUE(RichAlertBuilder::notificationCover("<html>a page, not a cover</html>").isEmpty());
}

// The statistics cards' rules: the recap's bars and lines, badge progress, the most-watched series, the
// shared line, the storage figures and the level-up overlay's closing.

#include "app/stats-cards/profile_cards.h"
#include "app/stats-cards/progress_cards.h"

#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;

namespace {

// animeID is set by name rather than by position, so the order of WatchTick's fields does not
// matter here.
WatchTick tick(qint64 animeId, double seconds)
{
    WatchTick t;
    t.animeID = animeId;
    t.seconds = seconds;
    return t;
}

// Only the id and a title made from it are set; the tests tell records apart by the id.
WatchRecord watched(qint64 id)
{
    WatchRecord r;
    r.anime.id = id;
    r.anime.title = QStringLiteral("Series %1").arg(id);
    return r;
}

// The folder must exist already, since QFile creates none. ASSERT_TRUE leaves only this helper, so
// after a failed open the calling test goes on and its counts fail too.
void writeFile(const QString &path, qsizetype bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

} // namespace

TEST(ProgressCards, BarsScaleToTheLargestDayButNeverBelowAMinute)
{
    const QStringList labels{"M", "T", "W", "T", "F", "S", "S"};
    // A week of nothing has no largest day to divide by, yet each bar still gets the minimum
    // height and counts as unwatched.
    for (const RecapBar &bar : recapBars(QList<double>(7, 0), labels)) {
        EXPECT_EQ(bar.height, recapBarMinimum);
        EXPECT_FALSE(bar.watched);
    }
    EXPECT_DOUBLE_EQ(recapBars({30}, {"M"}).at(0).height, 38); // 30 / 60 × 76
    // Against 3600 seconds, one second would come to 1 / 3600 of the full height, so it is lifted
    // to the minimum. Its height then equals an empty day's, and only "watched" tells the two
    // apart. The NaN must neither count as watched nor spoil the largest day, which still reaches
    // the maximum.
    const QList<RecapBar> bars = recapBars({1, 3600, std::numeric_limits<double>::quiet_NaN()}, {"M", "T", "W"});
    EXPECT_EQ(bars[0].height, recapBarMinimum);
    EXPECT_TRUE(bars[0].watched);
    EXPECT_EQ(bars[1].height, recapBarMaximum);
    EXPECT_FALSE(bars[2].watched);

    EXPECT_EQ(recapMinutesText(0), QStringLiteral("0 min"));
    // Minutes are cut, not rounded: 119 seconds is one second short of two minutes and reads as
    // one.
    EXPECT_EQ(recapMinutesText(119), QStringLiteral("1 min"));
    EXPECT_EQ(recapFinishedText(0), QStringLiteral("0 episodes finished"));
    EXPECT_EQ(recapFinishedText(1), QStringLiteral("1 episode finished"));
    EXPECT_EQ(recapFinishedText(2), QStringLiteral("2 episodes finished"));
}

TEST(ProgressCards, BadgeProgressIsAShareBetweenNoneAndAll)
{
    struct Case
    {
        double current, target, fraction;
        int percent;
    };
    // A target of zero or less counts as reached, 12 of 10 stops at 1, and a negative or NaN count
    // gives 0. The percentage is cut as well: 2 of 3 is 66.67 and shows as 66, so a badge just
    // short of its target cannot read 100.
    const Case cases[] = {
        {0, 0, 1, 100},
        {5, -1, 1, 100},
        {12, 10, 1, 100},
        {-3, 10, 0, 0},
        {3, 10, 0.3, 30},
        {2, 3, 2.0 / 3, 66},
        {std::numeric_limits<double>::quiet_NaN(), 5, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(badgeFraction(c.current, c.target), c.fraction) << c.current << "/" << c.target;
        EXPECT_EQ(badgePercent(badgeFraction(c.current, c.target)), c.percent) << c.current << "/" << c.target;
    }

    ProfileBadge badge{QStringLiteral("ep10"), QStringLiteral("Warm Up"), QStringLiteral("Watch 10"),
                       QStringLiteral("flame"), 0};
    const char *tints[] = {"muted", "cyan", "accent", "yellow", "muted"};
    for (int rarity = 0; rarity <= 4; ++rarity) {
        badge.rarity = rarity;
        // Progress is 0 of 10 on purpose: the earned flag alone decides, whatever the count says.
        // Rarities 0 and 4 share the muted tint.
        const BadgeRow earned = badgeRow(badge, true, 0, 10);
        EXPECT_EQ(earned.tint, QLatin1String(tints[rarity])) << rarity;
        EXPECT_TRUE(earned.percentText.isEmpty()); // an earned badge shows no bar and no percentage
    }
    // The badge still carries rarity 4 from the loop, which would be muted if earned; unearned it
    // is faint instead. 4 of 10 gives the 40%.
    const BadgeRow open = badgeRow(badge, false, 4, 10);
    EXPECT_EQ(open.tint, QStringLiteral("faint"));
    EXPECT_EQ(open.percentText, QStringLiteral("40%"));
}

TEST(ProfileCards, TheTopSeriesAreTheLongestWatchedStillInTheHistory)
{
    // Ticks add up per series: 1 has 100 + 100 = 200 seconds, 2 has 500, 3 has 119, 4 has 300 and
    // 5 has 9000. Series 5 leads by far but is not in the history, so 2, 4 and 1 take the three
    // places and 3 comes fourth and drops out. The NaN of series 6 must not upset the order.
    const QList<WatchTick> log{tick(1, 100), tick(2, 500),  tick(3, 119), tick(4, 300),
                               tick(1, 100), tick(5, 9000), tick(6, -50), tick(6, std::nan(""))};
    // Newest first; series 5 is no longer in the history.
    const QList<WatchRecord> history{watched(3), watched(1), watched(2), watched(4), watched(6)};
    const QList<TopSeriesRow> top = topSeries(log, history);
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0].anime.id, 2);
    EXPECT_EQ(top[1].anime.id, 4);
    EXPECT_EQ(top[2].anime.id, 1);
    // Positions count from 1, so the last of three rows is 3. Its 200 seconds are 3 whole minutes.
    EXPECT_EQ(top[2].position, 3);
    EXPECT_EQ(top[2].minutesText(), QStringLiteral("3 min watched"));

    // With fewer series, one of nothing but negative seconds still ranks, last.
    const QList<TopSeriesRow> few = topSeries({tick(6, -50), tick(3, 119), tick(1, 59)}, history);
    ASSERT_EQ(few.size(), 3);
    EXPECT_EQ(few[0].minutesText(), QStringLiteral("1 min watched"));
    EXPECT_EQ(few[1].minutesText(), QStringLiteral("0 min watched"));
    EXPECT_EQ(few[2].anime.id, 6);
    // A log whose only series has left the history gives no rows, the same as an empty log.
    EXPECT_TRUE(topSeries({tick(5, 100)}, history).isEmpty());
    EXPECT_TRUE(topSeries({}, history).isEmpty());
}

TEST(ProfileCards, TheSharedLineNamesLevelEpisodesHoursAndSeries)
{
    // The first number sets the level, and the step from 1 to 2 lies exactly between 499 and 500.
    // 5400 seconds / 3600 is 1.5 hours; the one decimal stays even for zero.
    EXPECT_EQ(shareStatsText(499, 12, 5400, 1),
              QStringLiteral("OrvaneAnime · Level 1 · 12 episodes watched · 1.5 hours · 1 series finished"));
    EXPECT_EQ(shareStatsText(500, 0, 0, 0),
              QStringLiteral("OrvaneAnime · Level 2 · 0 episodes watched · 0.0 hours · 0 series finished"));
}

TEST(StorageSection, CountsMeasuresAndEmptiesTheCaptionCacheOnly)
{
    const QString base = orvane::test::testHome() + QStringLiteral("/storage");
    const QString captions = base + QStringLiteral("/NativeCaptions");
    const QString media = base + QStringLiteral("/OfflineMedia");
    ASSERT_TRUE(QDir().mkpath(captions) && QDir().mkpath(media + QStringLiteral("/show/1")));

    // Folders that do not exist measure as empty, and clearing them reports 0 files instead of
    // failing.
    StorageSectionModel missing(base + QStringLiteral("/absent"), base + QStringLiteral("/absent2"));
    missing.scan();
    EXPECT_EQ(missing.captions(), 0);
    EXPECT_EQ(missing.mediaBytes(), 0);
    missing.clearCaptions();
    EXPECT_EQ(missing.cleared(), QStringLiteral("Removed 0 cached subtitle files."));

    writeFile(captions + QStringLiteral("/a.vtt"), 1000);
    StorageSectionModel one(captions, media);
    one.scan();
    EXPECT_EQ(one.captions(), 1);
    EXPECT_EQ(one.captionBytes(), 1000);
    // Only the start of the text is compared, which leaves the wording of the size open.
    EXPECT_TRUE(one.captionsText().startsWith(QStringLiteral("1 files · "))) << one.captionsText().toStdString();

    // With a.vtt from before these make five files. The dot file is among them, so a count that
    // passed over hidden files would give 4.
    for (const char *name : {"b.vtt", "c.vtt", "d.vtt", ".hidden"})
        writeFile(captions + u'/' + QLatin1String(name), 10);
    writeFile(media + QStringLiteral("/show/1/segment.ts"), 5000);
    writeFile(media + QStringLiteral("/index.json"), 20);
    // Following the link would add index.json's 20 bytes a second time and give 5040 instead of
    // 5000 + 20.
    ASSERT_TRUE(QFile::link(media + QStringLiteral("/index.json"), media + QStringLiteral("/link.json")));
    StorageSectionModel five(captions, media);
    five.scan();
    EXPECT_EQ(five.captions(), 5);
    EXPECT_EQ(five.mediaBytes(), 5020); // links are not counted
    five.clearCaptions();
    EXPECT_EQ(five.cleared(), QStringLiteral("Removed 5 cached subtitle files."));
    // No second scan() is called: clearing by itself brings the count to 0. The folder stays, only
    // its files go.
    EXPECT_EQ(five.captions(), 0);
    EXPECT_TRUE(QDir(captions).exists());
    EXPECT_EQ(five.mediaBytes(), 5020); // downloads are never touched here
}

TEST(LevelUpOverlay, DismissingHidesTheCardAndClosesAtOnce)
{
    LevelUpOverlayModel overlay(5);
    // The spy listens from before appear(), so the single count at the end also shows that
    // appearing does not emit closed.
    QSignalSpy closed(&overlay, &LevelUpOverlayModel::closed);
    EXPECT_FALSE(overlay.shown());
    overlay.appear();
    EXPECT_TRUE(overlay.shown());
    EXPECT_EQ(overlay.title(), QStringLiteral("Level 5"));
    overlay.dismiss();
    EXPECT_FALSE(overlay.shown());
    // No event loop runs after dismiss(), so the signal must come from within that call; one sent
    // by a timer would still count 0 here.
    EXPECT_EQ(closed.count(), 1);
}

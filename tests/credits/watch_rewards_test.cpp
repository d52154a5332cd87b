// What watch reports earn: the daily reward and streak, started, completed and series rewards, the
// AniList progress, the watch log and the figures read from it.

#include "credit_fixture.h"

#include <QSignalSpy>

#include <cmath>
#include <ctime>
#include <limits>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

// Sets the process's time zone for one test and puts the previous one back.
class LocalZone
{
public:
    // Both members are read in the initialiser list, before the body overwrites TZ, so they hold
    // the state from before this object. Instances may nest, since the inner one restores what the
    // outer one set.
    explicit LocalZone(const char *zone) : m_previous(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library caches the zone, so a changed TZ is certain to reach local time
        // conversions only after tzset().
        tzset();
    }
    ~LocalZone()
    {
        // A TZ that was set but empty is not the same as one that was unset: POSIX leaves the
        // unset case to the system's default zone. The flag keeps the two apart.
        if (m_had)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_previous;
    bool m_had;
};

// Central European time, without needing the zone database: clocks go forward on the last Sunday of
// March at 02:00 and back on the last Sunday of October at 03:00.
constexpr const char *centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// Reads the wall-clock time in the process's current zone, so a LocalZone must already be in place
// when this is called. Under centralEurope, 23:30 on 25 October 2026 becomes 22:30 UTC.
QDateTime local(QDate date, QTime time)
{
    return QDateTime(date, time, Qt::LocalTime).toUTC();
}

} // namespace

using WatchRewards = Ledger;

TEST_F(WatchRewards, TheFirstReportOfADayPaysForTheDayAndTheEpisode)
{
    CreditStore &credits = open();
    // The gain is zero seconds, so the daily and started rewards are shown not to depend on time
    // watched.
    credits.recordWatch(8, "Eight", 1, false, 0, 1440);
    // 25 for the day plus 5 for starting the episode; the XP is twice the credits.
    EXPECT_EQ(credits.balance(), 30);
    EXPECT_EQ(credits.xp(), 60);
    // Notes come newest first, so the daily reward was booked before the started one.
    EXPECT_EQ(notes(), (QStringList{"Episode started", "Daily open"}));
    EXPECT_EQ(credits.streakDays(), 1);
    EXPECT_EQ(credits.lastOpenDay(), "2026-12-28");
    EXPECT_EQ(credits.episodesStarted(), 1);

    // The same day and episode pay nothing more.
    clock.advance(3h);
    credits.recordWatch(8, "Eight", 1, false, 30, 1440);
    EXPECT_EQ(credits.balance(), 30);
    EXPECT_EQ(credits.streakDays(), 1);
}

TEST_F(WatchRewards, TheStreakFollowsCalendarDays)
{
    // Each gap is added to the one before. From 01:00 on the 28th the reports fall on the 28th
    // 01:00, 29th 01:00, 29th 23:00, 30th 01:00, 1 January 01:00 and 2 January 01:00. The fourth
    // comes only two hours after the third but on a new date, so the streak grows; the fifth skips
    // the 31st, so it restarts at 1.
    const struct
    {
        std::chrono::hours after;
        qint64 streak;
    } steps[] = {{0h, 1}, {24h, 2}, {22h, 2}, {2h, 3}, {48h, 1}, {24h, 2}};
    const LocalZone zone("UTC");
    CreditStore &credits = open();
    clock.setNow(QDateTime(QDate(2026, 12, 28), QTime(1, 0), Qt::UTC));
    for (const auto &step : steps) {
        clock.advance(step.after);
        // The balance and the last open day must be read before the report, which changes both.
        const qint64 balance = credits.balance();
        const bool newDay = credits.lastOpenDay() != clock.now().toLocalTime().date().toString(Qt::ISODate);
        credits.recordWatch(8, "Eight", 1, false, 10, 1440);
        EXPECT_EQ(credits.streakDays(), step.streak) << clock.now().toString(Qt::ISODate).toStdString();
        // A lower bound, because the first step also pays 5 for starting the episode. A repeated
        // day must stay below 25.
        EXPECT_EQ(credits.balance() - balance >= 25, newDay);
    }
}

TEST_F(WatchRewards, YesterdayIsThePreviousLocalDayAcrossAChangeOfClocks)
{
    // Must stand before the table below, whose entries call local() as they are built.
    const LocalZone zone(centralEurope);
    const struct
    {
        const char *name;
        // Elapsed hours cannot decide these cases. The October pair is 36.5 hours apart and the
        // first March pair 12.5, yet both are neighbouring days. The last pair is exactly 24 hours
        // apart (22:30 UTC to 22:30 UTC), but the whole of 29 March lies between, so the streak
        // restarts.
        QDateTime first, second;
        qint64 streak;
    } cases[] = {
        // 23:30 on the 25-hour day is less than 24 hours after the start of the day before.
        {"clocks back", local({2026, 10, 24}, {12, 0}), local({2026, 10, 25}, {23, 30}), 2},
        // 00:30 after the 23-hour day is more than 24 hours after the evening before it.
        {"clocks forward", local({2026, 3, 29}, {12, 0}), local({2026, 3, 30}, {0, 30}), 2},
        {"a day missed", local({2026, 3, 28}, {23, 30}), local({2026, 3, 30}, {0, 30}), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run from October back to March, so a stored day or streak from one would
        // distort the next. Both keys go before the store is opened.
        settings->remove(CreditStore::lastDayKey);
        settings->remove(CreditStore::streakKey);
        CreditStore &credits = open();
        clock.setNow(c.first);
        credits.recordWatch(8, "Eight", 1, false, 10, 1440);
        clock.setNow(c.second);
        credits.recordWatch(8, "Eight", 1, false, 10, 1440);
        EXPECT_EQ(credits.streakDays(), c.streak);
        EXPECT_EQ(credits.lastOpenDay(), c.second.toLocalTime().date().toString(Qt::ISODate));
    }

    // The chart's day is the calendar day too: the 25-hour day holds its last hour.
    settings->remove(CreditStore::watchLogKey);
    CreditStore &credits = open();
    // With the clocks going back, 23:50 is 24 hours and 50 minutes after the day began, so a fixed
    // window of 86400 seconds would miss this report. The log was cleared first because the
    // October case above left 10 seconds on the same day.
    clock.setNow(local({2026, 10, 25}, {23, 50}));
    credits.recordWatch(9, "Nine", 1, false, 70, 0);
    const QDateTime startOfDay = QDate(2026, 10, 25).startOfDay();
    const auto day = credits.watchDay(0, startOfDay);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->day, startOfDay);
    EXPECT_EQ(day->seconds, 70);
    EXPECT_EQ(credits.watchDay(1, startOfDay)->seconds, 0);

    // The bar's label is the weekday's letter (25 October 2026 is a Sunday), never its number.
    const QLocale before;
    for (const auto &[locale, label] :
         {std::pair{QLocale::c(), "S"}, std::pair{QLocale(QLocale::English, QLocale::UnitedKingdom), "S"},
          std::pair{QLocale(QLocale::Hungarian, QLocale::Hungary), "V"}}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(credits.watchDay(0, startOfDay)->label, QString::fromUtf8(label)) << locale.name().toStdString();
    }
    // The default locale is shared by the whole process. The loop uses EXPECT, which does not
    // return early, so this line is reached even when a label is wrong.
    QLocale::setDefault(before);
}

TEST_F(WatchRewards, OnlyFiniteGainsCountAsWatchTime)
{
    CreditStore &credits = open();
    // NaN and infinity matter most: once added, either would spoil the running total for good.
    for (const double seconds : {-3.0, std::nan(""), std::numeric_limits<double>::infinity(), 0.0}) {
        credits.recordWatch(8, "Eight", 1, false, seconds, 1440);
        EXPECT_EQ(credits.totalSeconds(), 0) << seconds;
    }
    // The rejected gains still leave a trace: the four reports merge into one entry of 0 seconds.
    ASSERT_EQ(credits.watchLog().size(), 1);
    EXPECT_EQ(credits.watchLog().first().seconds, 0);
    credits.recordWatch(8, "Eight", 1, false, 12.5, 1440);
    EXPECT_EQ(credits.totalSeconds(), 12.5);
}

TEST_F(WatchRewards, AReportThatCoversMostOfTheEpisodeCompletesIt)
{
    // The limit is 85% of the duration: 0.85 × 1440 = 1224 completes and 1223.9 does not. With a
    // duration of 0 there is no share to work out, so 5000 seconds complete nothing and only the
    // flag can.
    const struct
    {
        double seconds, duration;
        bool flag, completes;
    } cases[] = {
        {1300, 1440, false, true}, {1224, 1440, false, true}, {1223.9, 1440, false, false},
        {10, 1440, false, false},  {5000, 0, false, false},   {10, 0, true, true},
    };
    CreditStore &credits = open();
    QSignalSpy progress(&credits, &CreditStore::aniListProgressDue);
    qint64 episode = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " of " << c.duration);
        // A fresh episode for each row, so each one can earn its rewards and gets its own log
        // entry.
        ++episode;
        const qint64 balance = credits.balance();
        const int reported = progress.count();
        credits.recordWatch(30, "Thirty", episode, c.flag, c.seconds, c.duration);
        EXPECT_EQ(credits.isCompleted(30, episode), c.completes);
        EXPECT_EQ(credits.watchLog().last().completed, c.completes);
        EXPECT_EQ(progress.count() - reported, c.completes ? 1 : 0);
        // Started pays 5; completed 20 more (the daily reward and badges come on top only once).
        if (episode > 1 && !c.completes)
            EXPECT_EQ(credits.balance() - balance, 5);
    }
    EXPECT_EQ(credits.episodesStarted(), 6);
    EXPECT_EQ(credits.episodesCompleted(), 3);
}

TEST_F(WatchRewards, TheLastEpisodeCompletesTheSeriesFromTheHistory)
{
    const struct
    {
        const char *name;
        // -1 stands for a record whose count is unknown; it is stored as 0 below.
        qint64 episodesInHistory; // 0: no history record
        qint64 episode;
        bool series;
    } cases[] = {
        {"last episode", 12, 12, true},   {"past the count", 12, 13, true},    {"one before the end", 12, 11, false},
        {"count unknown", -1, 12, false}, {"no history record", 0, 12, false},
    };
    qint64 animeId = 100;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ++animeId;
        if (c.episodesInHistory != 0)
            watchedInLibrary(animeId, std::max<qint64>(c.episodesInHistory, 0), int(c.episode));
        CreditStore &credits = open();
        // Takes the daily and started rewards out of the way, so the figures read next measure
        // completion alone.
        credits.recordWatch(animeId, "Title", c.episode, false, 0, 0); // started today, on its own
        const qint64 xp = credits.xp();
        const auto before = credits.transactions().size();
        credits.recordWatch(animeId, "Title", c.episode, true, 0, 0);
        EXPECT_EQ(credits.completedSeries().contains(QString::number(animeId)), c.series);
        // The newest transactions come first, so the growth in size tells how many leading notes
        // belong to this report.
        const QStringList added = notes().mid(0, credits.transactions().size() - before);
        EXPECT_TRUE(added.contains("Episode completed"));
        EXPECT_EQ(added.contains("Series completed"), c.series);
        qint64 paid = 0;
        for (const CreditTx &tx : credits.transactions().mid(0, added.size())) {
            if (tx.note == u"Episode completed" || tx.note == u"Series completed")
                paid += tx.amount;
        }
        // 20 for the episode and 120 more for the series. Summing by note leaves out whatever
        // badges pay.
        EXPECT_EQ(paid, c.series ? 140 : 20);
        // Badges earned on the way add 80 XP each.
        EXPECT_EQ(credits.xp() - xp - 80 * added.count("Badge earned"), c.series ? 280 : 40);
    }

    // Completing it again pays nothing but sends the progress again.
    CreditStore &credits = open();
    QSignalSpy progress(&credits, &CreditStore::aniListProgressDue);
    const qint64 balance = credits.balance();
    // Title 101 is the first case of the table, whose episode 12 has already completed both
    // episode and series.
    credits.recordWatch(101, "Title", 12, true, 0, 0);
    EXPECT_EQ(credits.balance(), balance);
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.first(), (QVariantList{qint64(101), qint64(12)}));
}

TEST_F(WatchRewards, ProgressNeedsATitleAndAnEpisode)
{
    CreditStore &credits = open();
    QSignalSpy progress(&credits, &CreditStore::aniListProgressDue);
    // Completed, but with no title id; the next has no episode number, and the third is not
    // complete. None of them sends progress.
    credits.recordWatch(0, "No id", 3, true, 0, 0);
    credits.recordWatch(40, "Forty", 0, true, 0, 0);
    credits.recordWatch(40, "Forty", 1, false, 10, 1440);
    EXPECT_EQ(progress.count(), 0);
    credits.recordWatch(40, "Forty", 1, true, 0, 0);
    EXPECT_EQ(progress.count(), 1);
}

TEST_F(WatchRewards, ReportsOfOneEpisodeMergeWithinTenMinutes)
{
    CreditStore &credits = open();
    const QDateTime start = clock.now();
    credits.recordWatch(3, "Three", 3, false, 10, 1440);
    clock.advance(10s);
    credits.recordWatch(3, "Renamed", 3, true, 20, 0);
    clock.advance(599s);
    credits.recordWatch(3, "Three", 3, false, 5, 1440);
    ASSERT_EQ(credits.watchLog().size(), 1);
    const WatchTick merged = credits.watchLog().first();
    // 10 + 20 + 5. The last report comes 609 seconds after the first but 599 after the second, so
    // the pause is measured from the latest merge.
    EXPECT_EQ(merged.seconds, 35);
    EXPECT_TRUE(merged.completed); // never cleared by a later report
    EXPECT_EQ(merged.title, "Three");
    EXPECT_EQ(merged.date, start.addSecs(609));
    // The identity contains the entry's time, so it changes with each merge that moves the date.
    EXPECT_EQ(merged.identity(), QStringLiteral("3#3#%1").arg(start.addSecs(609).toSecsSinceEpoch()) + ".000");

    clock.advance(600s); // a pause of ten minutes or more starts a new entry
    credits.recordWatch(3, "Three", 3, false, 1, 1440);
    credits.recordWatch(3, "Three", 4, false, 1, 1440); // another episode too
    credits.recordWatch(3, "Three", 3, false, 1, 1440); // only the last entry is merged into
    EXPECT_EQ(credits.watchLog().size(), 4);
}

TEST_F(WatchRewards, TheSetsAndTheLogAreCutBack)
{
    QStringList started, completed;
    for (int i = 0; i < 1200; ++i)
        (i < 800 ? started : completed).append(QStringLiteral("1#%1").arg(i));
    storeTexts(CreditStore::rewardedKey, started);
    storeTexts(CreditStore::completedKey, completed + started);
    QList<WatchTick> log;
    // Oldest first, one second apart, with the episode number equal to the index, so the first
    // survivor shows how many were cut.
    for (int i = 0; i < 400; ++i)
        log.append(WatchTick{clock.now().addSecs(-100000 + i), 1, false, 2, i, "Two"});
    settings->setData(CreditStore::watchLogKey, encodeRecords(log));

    CreditStore &credits = open();
    // Opening keeps the oversized lists whole; the cut comes with the next report.
    ASSERT_EQ(credits.rewardedEpisodes().size(), 800);
    ASSERT_EQ(credits.completedEpisodes().size(), 1200);
    ASSERT_EQ(credits.watchLog().size(), 400);
    credits.recordWatch(9, "Nine", 1, true, 0, 0);
    EXPECT_EQ(credits.rewardedEpisodes().size(), CreditStore::startedKeep);
    EXPECT_EQ(credits.completedEpisodes().size(), CreditStore::completedKeep);
    ASSERT_EQ(credits.watchLog().size(), CreditStore::watchLogKeep);
    EXPECT_EQ(credits.watchLog().first().episode, 101); // the oldest 101 are gone
    EXPECT_EQ(credits.watchLog().last().animeID, 9);
}

TEST_F(WatchRewards, RecentFiguresComeFromTheLog)
{
    const QDateTime now = clock.now();
    const QList<WatchTick> log{
        {now.addSecs(-7 * 86400 - 1), 1000, true, 1, 1, "Old"},
        {now.addSecs(-7 * 86400), 200, true, 1, 2, "Edge"},
        {now.addSecs(-3600), 30, false, 1, 3, "Recent"},
        {now, 4, true, 1, 4, "Now"},
    };
    settings->setData(CreditStore::watchLogKey, encodeRecords(log));
    const CreditStore &credits = open();
    // 200 + 30 + 4: an entry exactly seven days old counts, one a second older does not. The count
    // takes completed entries only, which leaves out the 30-second one.
    EXPECT_EQ(credits.watchedSeconds(7), 234);
    EXPECT_EQ(credits.watchCount(7), 2);
    EXPECT_EQ(credits.watchedSeconds(1), 34);
    EXPECT_EQ(credits.watchCount(1), 1);
}

TEST_F(WatchRewards, ADayOfTheChartRunsFromItsStartToTheNextOne)
{
    const LocalZone zone("UTC");
    const QDateTime today = QDate(2026, 12, 28).startOfDay();
    const QList<WatchTick> log{
        {today.addSecs(-1), 1, false, 1, 1, "Yesterday"},
        {today, 10, false, 1, 2, "Start"},
        {today.addSecs(86399), 100, false, 1, 3, "Last second"},
        {today.addSecs(86400), 1000, false, 1, 4, "Tomorrow"},
    };
    settings->setData(CreditStore::watchLogKey, encodeRecords(log));
    const CreditStore &credits = open();
    const auto day = credits.watchDay(0, today);
    ASSERT_TRUE(day);
    // 10 + 100: the start of the day is included and the start of the next is not. The second
    // before midnight belongs to the day before.
    EXPECT_EQ(day->seconds, 110);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(credits.watchDay(0, today)->label, u"M"); // a Monday
    QLocale::setDefault(before);
    EXPECT_EQ(credits.watchDay(1, today)->seconds, 1);
    EXPECT_EQ(credits.watchDay(1, today)->day, today.addDays(-1));
}

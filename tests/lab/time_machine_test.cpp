// The Time Machine room's figures: the heat map's rolling local days (across both changes of summer time
// and at the stroke of midnight), its shading, the months with the empty ones, the habits, the week's
// goal, the stored goal's range, and the room's texts, which move on to a new day while it is shown.

#include "test_support.h"

#include "app/lab-screens/time_machine_screen.h"
#include "app/lab/lab_stores.h"
#include "app/lab/time_machine.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <ctime>
#include <memory>

using namespace orvane;
using namespace orvane::TimeMachine15;
using namespace std::chrono_literals;

namespace {

// Sets the process's time zone and locale for one test and puts the previous ones back.
class LocalSetting
{
public:
    explicit LocalSetting(const char *zone) : m_zone(qgetenv("TZ")), m_hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // weeks begin on Sunday
    }
    ~LocalSetting()
    {
        if (m_hadZone)
            qputenv("TZ", m_zone);
        else
            qunsetenv("TZ");
        tzset();
        QLocale::setDefault(m_locale);
    }

private:
    QByteArray m_zone;
    bool m_hadZone;
    QLocale m_locale;
};

// Central European time without the zone database: forward on the last Sunday of March at 02:00, back on
// the last Sunday of October at 03:00. In 2031 those are 30 March and 26 October.
constexpr const char *centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

QDateTime local(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

WatchTick entry(const QDateTime &date, double seconds, qint64 animeID = 1, qint64 episode = 1, bool completed = false)
{
    WatchTick tick;
    tick.date = date.toUTC();
    tick.seconds = seconds;
    tick.animeID = animeID;
    tick.episode = episode;
    tick.completed = completed;
    return tick;
}

// The 84 days oldest first.
QList<double> flat(const QList<HeatDay> &days)
{
    QList<double> all;
    for (const HeatDay &day : days)
        all.append(QList<double>(day.slotSeconds.cbegin(), day.slotSeconds.cend()));
    return all;
}

} // namespace

TEST(TimeMachineTest, TheHeatMapIsTwelveRollingRunsOfLocalDaysEndingToday)
{
    const LocalSetting setting("UTC");
    const QDateTime now = local(2031, 5, 14, 9);
    const QList<HeatDay> empty = heatDays({}, now);
    ASSERT_EQ(empty.size(), 12);
    EXPECT_EQ(empty.first().id, 11);
    EXPECT_EQ(empty.last().id, 0);
    EXPECT_EQ(flat(empty), QList<double>(84, 0));

    const QList<double> days = flat(heatDays({entry(local(2031, 5, 14, 8), 3600), entry(local(2031, 5, 14, 0), 60),
                                              entry(local(2031, 2, 20, 12), 100),   // 83 days back: the first square
                                              entry(local(2031, 2, 19, 23, 59), 5), // 84 days back: none
                                              entry(local(2031, 5, 15, 1), 7)},     // tomorrow: none
                                             now));
    EXPECT_EQ(days.at(83), 3660);
    EXPECT_EQ(days.at(0), 100);
    double sum = 0;
    for (const double seconds : days)
        sum += seconds;
    EXPECT_EQ(sum, 3760);
}

TEST(TimeMachineTest, DaysAreLocalCalendarDaysAcrossSummerTimeAndMidnight)
{
    const LocalSetting setting(centralEurope);
    // The spring day has 23 hours: counting 24-hour steps back from today's start would put the entry just
    // after its midnight on the day before, and the one just before the next midnight on the wrong day.
    QList<double> days = flat(heatDays({entry(local(2031, 3, 29, 23, 59, 59), 1), entry(local(2031, 3, 30, 0, 30), 2),
                                        entry(local(2031, 3, 30, 23, 59, 59), 4), entry(local(2031, 3, 31, 0, 0), 8)},
                                       local(2031, 3, 31, 12)));
    EXPECT_EQ(days.mid(80), (QList<double>{0, 1, 6, 8}));

    // The autumn day has 25 hours.
    days = flat(heatDays({entry(local(2031, 10, 26, 0, 10), 1), entry(local(2031, 10, 26, 23, 50), 2),
                          entry(local(2031, 10, 27, 0, 5), 4)},
                         local(2031, 10, 27, 0, 15)));
    EXPECT_EQ(days.mid(81), (QList<double>{0, 3, 4}));

    // Local midnight also decides the month: 00:30 on 1 April is still 31 March in UTC.
    const QList<Month15> list = months({entry(local(2031, 4, 1, 0, 30), 60)}, local(2031, 4, 2, 12));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().id, QStringLiteral("2031-4"));
}

TEST(TimeMachineTest, ShadesRunFromAFaintTintToTheFullAccent)
{
    EXPECT_FALSE(heatShade(0, 3600));
    EXPECT_FALSE(heatShade(-5, 3600));
    EXPECT_DOUBLE_EQ(*heatShade(3600, 3600), 1);
    EXPECT_DOUBLE_EQ(*heatShade(1800, 3600), 0.28 + 0.72 * 0.5);
    // A scale of a second or less divides by 1, so tiny values still show.
    EXPECT_DOUBLE_EQ(*heatShade(0.5, 0.5), 0.28 + 0.72 * 0.5);
    EXPECT_DOUBLE_EQ(*heatShade(1, 1), 1);
}

TEST(TimeMachineTest, MonthsRunFromTheFirstEntryToNowWithTheEmptyOnesListed)
{
    const LocalSetting setting("UTC");
    EXPECT_TRUE(months({}, local(2031, 3, 5, 12)).isEmpty());

    const QList<Month15> list
        = months({entry(local(2031, 1, 10, 20), 600, 7, 1, true),
                  entry(local(2031, 1, 10, 22), 300, 7, 1, true), // same episode, same day
                  entry(local(2031, 1, 12, 9), 100, 7, 2, false), entry(local(2031, 3, 2, 9), 1200, 8, 1, true)},
                 local(2031, 3, 5, 12));
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(0), (Month15{QStringLiteral("2031-1"), QStringLiteral("January 2031"), 1000, 1, 2}));
    EXPECT_EQ(list.at(1), (Month15{QStringLiteral("2031-2"), QStringLiteral("February 2031"), 0, 0, 0}));
    EXPECT_EQ(list.at(2), (Month15{QStringLiteral("2031-3"), QStringLiteral("March 2031"), 1200, 1, 1}));

    // The earliest date counts, not the first in the log; an entry after this month extends the list.
    const QList<Month15> ahead
        = months({entry(local(2031, 3, 2, 9), 60), entry(local(2030, 12, 30, 9), 60), entry(local(2031, 5, 1, 9), 60)},
                 local(2031, 3, 5, 12));
    QStringList ids;
    for (const Month15 &month : ahead)
        ids << month.id;
    EXPECT_EQ(ids, (QStringList{"2030-12", "2031-1", "2031-2", "2031-3", "2031-4", "2031-5"}));
}

TEST(TimeMachineTest, HabitsReadSittingsAndTheFirstOfTheLongest)
{
    const LocalSetting setting("UTC");
    EXPECT_FALSE(averageSession({}));
    EXPECT_FALSE(longestSession({}));
    const QList<WatchTick> log{entry(local(2031, 5, 12, 9), 300),   // Monday
                               entry(local(2031, 5, 13, 9), 1500),  // Tuesday, the first of the longest
                               entry(local(2031, 5, 14, 9), 1500)}; // Wednesday
    EXPECT_DOUBLE_EQ(*averageSession(log), 1100);
    EXPECT_EQ(weekdayName(*longestSession(log)), QStringLiteral("Tuesday"));
}

TEST(TimeMachineTest, TheWeekBeginsOnTheLocalesFirstDayAndCountsLaterEntriesToo)
{
    const LocalSetting setting(centralEurope);
    const QDateTime now = local(2031, 5, 14, 12); // a Wednesday; the week began on Sunday 11 May
    const QList<WatchTick> log{entry(local(2031, 5, 10, 23, 59, 59), 9999), entry(local(2031, 5, 11, 0, 0), 3600),
                               entry(local(2031, 5, 15, 9), 3600)};
    GoalProgress progress = goalProgress(log, now, 2);
    EXPECT_DOUBLE_EQ(progress.watched, 7200);
    EXPECT_TRUE(progress.reached); // exactly the goal
    EXPECT_DOUBLE_EQ(progress.remaining, 0);
    progress = goalProgress(log, now, 3);
    EXPECT_FALSE(progress.reached);
    EXPECT_DOUBLE_EQ(progress.remaining, 3600);
}

TEST(TimeMachineTest, TheGoalStaysWithinOneToSixtyHours)
{
    const struct
    {
        std::optional<qint64> stored;
        qint64 read;
    } cases[] = {{std::nullopt, 10}, {0, 1}, {1, 1}, {60, 60}, {61, 60}, {-4, 1}};
    for (const auto &c : cases) {
        Settings settings{QString()};
        if (c.stored)
            settings.setInteger(TimeMachine15Store::targetKey, *c.stored);
        EXPECT_EQ(TimeMachine15Store(settings).targetHours(), c.read);
    }
    Settings settings{QString()};
    LabStores stores(settings);
    TimeMachine15Store &store = stores.timeMachine();
    store.setTargetHours(0);
    EXPECT_EQ(settings.integer(TimeMachine15Store::targetKey), 1);
    store.setTargetHours(61);
    EXPECT_EQ(store.targetHours(), 60);
    EXPECT_EQ(settings.integer(TimeMachine15Store::targetKey), 60);
    // The lab's reset: the goal is gone and reads as its default, and nothing is written back.
    settings.remove(TimeMachine15Store::targetKey);
    stores.reloadAll();
    EXPECT_EQ(store.targetHours(), 10);
    EXPECT_FALSE(settings.contains(TimeMachine15Store::targetKey));
}

TEST(TimeMachineScreenTest, AnEmptyLedgerAndAFullOne)
{
    const LocalSetting setting("UTC");
    Settings settings{QString()};
    TimeMachine15Store store(settings);
    ManualClock clock(QDateTime(QDate(2031, 5, 14), QTime(12, 0), Qt::UTC));
    auto owned
        = std::make_unique<TimeMachineScreen>(TimeMachineScreen::Services{store, clock, QStringLiteral("orvane.test")});
    TimeMachineScreen &screen = *owned;

    EXPECT_EQ(screen.heat()->rowCount(), 84);
    EXPECT_FALSE(screen.hasMonths());
    EXPECT_EQ(screen.averageText(), QStringLiteral("\u2013"));
    EXPECT_EQ(screen.longestText(), QStringLiteral("\u2013"));
    EXPECT_EQ(screen.busiestText(), QStringLiteral("No data yet"));
    EXPECT_EQ(screen.weekWatched(), QStringLiteral("0m"));
    EXPECT_EQ(screen.weekStatus(), QStringLiteral("10h to go"));
    EXPECT_EQ(screen.levelText(), QStringLiteral("Lv 1"));
    EXPECT_EQ(screen.shareText(),
              QStringLiteral("OrvaneAnime: 0m watched · 0 episodes · 0 series · level 1. orvane.test"));

    Ledger ledger;
    ledger.watchLog = {entry(clock.now().addSecs(-3600), 36000, 7, 1, true)};
    ledger.totalSeconds = 61200;
    ledger.episodesCompleted = 34;
    ledger.seriesCompleted = 3;
    ledger.streakDays = 4;
    ledger.xp = 499;
    screen.setLedger(ledger);
    EXPECT_EQ(screen.levelText(), QStringLiteral("Lv 1"));
    ledger.xp = 500;
    screen.setLedger(ledger);
    EXPECT_EQ(screen.levelText(), QStringLiteral("Lv 2"));
    EXPECT_EQ(screen.streakText(), QStringLiteral("4d"));
    EXPECT_EQ(screen.sessionsText(), QStringLiteral("1"));
    EXPECT_EQ(screen.weekStatus(), QStringLiteral("Goal reached"));
    EXPECT_TRUE(screen.goalReached());
    EXPECT_EQ(screen.shareHeadline(), QStringLiteral("I have watched 17h of anime"));
    EXPECT_EQ(screen.shareText(),
              QStringLiteral("OrvaneAnime: 17h watched · 34 episodes · 3 series · level 2. orvane.test"));
    EXPECT_EQ(screen.months()->rowCount(), 1);
    EXPECT_EQ(screen.heatSummary(), QStringLiteral("Last twelve weeks: 1 of 84 days with watch time"));

    // The stepper's ends hold, and the week's status follows the goal.
    screen.setTargetHours(99);
    EXPECT_EQ(screen.targetHours(), 60);
    EXPECT_EQ(screen.weekStatus(), QStringLiteral("50h to go"));
    EXPECT_EQ(screen.targetText(), QStringLiteral("60 hours a week"));

    screen.shareSummary();
    EXPECT_TRUE(screen.share()->isPresented());
    EXPECT_EQ(screen.share()->text(), screen.shareText());

    // The wait for the next day ends with the room.
    owned.reset();
    EXPECT_TRUE(test::waitUntil([&] { return clock.sleepers() == 0; }));
}

TEST(TimeMachineScreenTest, TodaysSquareMovesOnAtLocalMidnight)
{
    const LocalSetting setting(centralEurope);
    Settings settings{QString()};
    TimeMachine15Store store(settings);
    ManualClock clock(local(2031, 5, 14, 23, 30).toUTC());
    auto owned = std::make_unique<TimeMachineScreen>(TimeMachineScreen::Services{store, clock, QString()});
    TimeMachineScreen &screen = *owned;
    Ledger ledger;
    ledger.watchLog = {entry(clock.now(), 600)};
    screen.setLedger(ledger);
    const int watched = screen.heat()->roleNames().key("watched");
    EXPECT_TRUE(screen.heat()->index(83).data(watched).toBool());

    clock.advance(29min);
    EXPECT_TRUE(screen.heat()->index(83).data(watched).toBool());
    clock.advance(2min);
    ASSERT_TRUE(test::waitUntil([&] { return screen.heat()->index(82).data(watched).toBool(); }));
    EXPECT_FALSE(screen.heat()->index(83).data(watched).toBool());
    owned.reset();
    EXPECT_TRUE(test::waitUntil([&] { return clock.sleepers() == 0; }));
}

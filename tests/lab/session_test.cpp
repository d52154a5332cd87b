// The Session Planner: what a first launch reads and that it writes nothing, stored values of the wrong
// kind, the day, week and 30-day counts of completed ticks, the bedtime window and what fits in it, the
// finish times, the screen's figures and its steppers' ends, and the keep-awake hold against a screen
// saver of the test's own on the test bus.

#include "test_support.h"

#include "app/credits/ledger_records.h"
#include "app/lab-screens/session_screen.h"
#include "app/lab/lab_stores.h"
#include "app/lab/session_store.h"
#include "platform/clock.h"
#include "platform/screen_saver.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QLocale>
#include <QSet>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

QDateTime local(int day, int hour, int minute, int second = 0, int msec = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second, msec));
}

WatchTick tick(const QDateTime &date, bool completed = true, double seconds = 1440)
{
    WatchTick result;
    result.date = date;
    result.completed = completed;
    result.seconds = seconds;
    result.animeID = 1;
    result.episode = 1;
    result.title = QStringLiteral("Frieren");
    return result;
}

QList<WatchTick> ticks(int count, const QDateTime &date, bool completed = true)
{
    return QList<WatchTick>(count, tick(date, completed));
}

} // namespace

TEST(Session15StoreTest, AFreshStoreReadsTheDefaultsWritesNothingAndIgnoresWrongKinds)
{
    Settings settings{QString()};
    ManualClock clock;
    {
        Session15Store store(settings, clock);
        EXPECT_EQ(store.dailyCap(), 4);
        EXPECT_EQ(store.weeklyCap(), 20);
        EXPECT_EQ(store.episodeMinutes(), 24);
        EXPECT_EQ(store.bedtimeText(), QStringLiteral("23:00"));
        EXPECT_FALSE(store.keepAwake());
        EXPECT_TRUE(store.haptics());
        EXPECT_TRUE(settings.keys().isEmpty());
    }

    settings.setText(Session15Store::dailyCapKey, QStringLiteral("9"));
    settings.setInteger(Session15Store::keepAwakeKey, 1);
    settings.setFlag(Session15Store::weeklyCapKey, true);
    settings.setInteger(Session15Store::episodeMinutesKey, 0); // out of the stepper's range, used as stored
    settings.setFlag(Session15Store::hapticsKey, false);
    Session15Store store(settings, clock);
    EXPECT_EQ(store.dailyCap(), 4);
    EXPECT_FALSE(store.keepAwake());
    EXPECT_EQ(store.weeklyCap(), 20);
    EXPECT_EQ(store.episodeMinutes(), 0);
    EXPECT_FALSE(store.haptics());

    store.setBedtimeHour(7);
    store.setBedtimeMinute(5);
    store.setKeepAwake(true);
    EXPECT_EQ(settings.integer(Session15Store::bedHourKey), 7);
    EXPECT_EQ(settings.integer(Session15Store::bedMinuteKey), 5);
    EXPECT_EQ(settings.flag(Session15Store::keepAwakeKey), true);
    EXPECT_EQ(store.bedtimeText(), QStringLiteral("07:05"));
    Session15Store relaunched(settings, clock);
    EXPECT_EQ(relaunched.bedtimeHour(), 7);
    EXPECT_TRUE(relaunched.keepAwake());
}

TEST(Session15RulesTest, CompletedTicksAreCountedByDayWeekAndDaysUnderTheCap)
{
    const QDateTime now = local(30, 20, 0); // a Wednesday
    QList<WatchTick> log = ticks(4, local(30, 9, 0));
    log += ticks(3, local(30, 10, 0), false); // started, not finished: never counts
    log += ticks(2, local(28, 23, 59));       // Monday
    log += ticks(6, local(27, 12, 0));        // Sunday
    log += ticks(1, local(1, 12, 0));         // 29 days back, still in the 30

    EXPECT_EQ(Session15::completedToday(log, now), 4);
    EXPECT_EQ(Session15::completedThisWeek(log, now, Qt::Monday), 6);
    EXPECT_EQ(Session15::completedThisWeek(log, now, Qt::Sunday), 12);
    // Four today is at the cap, not over it; Sunday's six are over.
    EXPECT_EQ(Session15::daysUnderCap(log, 30, 4, now), 29);
    EXPECT_EQ(Session15::daysUnderCap(log, 30, 6, now), 30);
    log += tick(local(30, 19, 0));
    EXPECT_EQ(Session15::daysUnderCap(log, 30, 4, now), 28);
    EXPECT_EQ(Session15::daysUnderCap({}, 30, 4, now), 30);
}

TEST(Session15RulesTest, TheBedtimeWindowAndWhatFitsInIt)
{
    struct Case
    {
        QDateTime now;
        int hour, minute;
        qint64 minutes;
    };
    const Case cases[] = {
        {local(10, 23, 0), 0, 0, 60},
        {local(10, 23, 0, 30), 23, 0, 1439},   // at the very minute the next day's bedtime is used
        {local(10, 22, 59, 0, 100), 23, 0, 0}, // 59.9 s left
        {local(10, 1, 0), 23, 30, 1350},
        {local(10, 12, 0), 24, 0, 0}, // no time of day
        {local(10, 12, 0), 23, 60, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Session15::minutesUntilBedtime(c.now, c.hour, c.minute), c.minutes)
            << c.now.toString(Qt::ISODate).toStdString() << " " << c.hour << ":" << c.minute;

    EXPECT_EQ(Session15::episodesBeforeBed(60, 24), 2);
    EXPECT_EQ(Session15::episodesBeforeBed(23, 24), 0);
    EXPECT_EQ(Session15::episodesBeforeBed(600, 0), 0);
    EXPECT_EQ(Session15::episodesBeforeBed(600, -5), 0);

    const QDateTime now = local(10, 21, 50);
    const auto shortTime
        = [](const QDateTime &at) { return QLocale::system().toString(at.time(), QLocale::ShortFormat); };
    EXPECT_EQ(Session15::finishTime(now, 3, 24), shortTime(local(10, 23, 2)));
    EXPECT_EQ(Session15::finishTime(now, 7, 0), shortTime(now));
    EXPECT_EQ(Session15::bedtimeText(9, 5), QStringLiteral("09:05"));
}

TEST(SessionScreenTest, TheHeaderTheFinishRowsAndTheSteppersEnds)
{
    Settings settings{QString()};
    ManualClock clock(local(30, 20, 0));
    Session15Store store(settings, clock);
    SessionScreen screen(store);
    EXPECT_EQ(screen.todayValue(), QStringLiteral("0/4"));
    EXPECT_EQ(screen.weekValue(), QStringLiteral("0/20"));
    EXPECT_EQ(screen.underCapValue(), QStringLiteral("30/30"));
    EXPECT_EQ(screen.minutesLeftText(), QStringLiteral("180 minutes left in the window"));
    EXPECT_EQ(screen.episodesBeforeBed(), QStringLiteral("7"));

    screen.setWatchLog(ticks(4, local(30, 9, 0)));
    EXPECT_EQ(screen.todayValue(), QStringLiteral("4/4"));
    EXPECT_EQ(screen.todayLabel(), QStringLiteral("today"));
    EXPECT_FALSE(screen.overDailyCap());
    screen.setWatchLog(ticks(5, local(30, 9, 0)));
    EXPECT_EQ(screen.todayValue(), QStringLiteral("5/4"));
    EXPECT_EQ(screen.todayLabel(), QStringLiteral("today · over cap"));
    EXPECT_TRUE(screen.overDailyCap());
    EXPECT_EQ(screen.underCapValue(), QStringLiteral("29/30"));

    QStringList titles, details;
    for (int row = 0; row < screen.finishRows()->rowCount(); ++row) {
        const QModelIndex index = screen.finishRows()->index(row);
        titles << index.data(screen.finishRows()->roleNames().key("runText")).toString();
        details << index.data(screen.finishRows()->roleNames().key("lengthText")).toString();
    }
    EXPECT_EQ(titles, (QStringList{"1 episode", "2 episodes", "3 episodes", "5 episodes", "7 episodes"}));
    EXPECT_EQ(details, (QStringList{"24 minutes", "48 minutes", "72 minutes", "120 minutes", "168 minutes"}));

    screen.setWeeklyCap(105);
    screen.setDailyCap(0);
    screen.setBedtimeMinute(60);
    screen.setEpisodeMinutes(3);
    EXPECT_EQ(store.weeklyCap(), 100);
    EXPECT_EQ(store.dailyCap(), 1);
    EXPECT_EQ(store.bedtimeMinute(), 55);
    EXPECT_EQ(store.episodeMinutes(), 5);
    EXPECT_EQ(screen.dailyCapText(), QStringLiteral("1 episode a day"));
    // No device here has a haptic motor: the test button is never offered as if it worked.
    EXPECT_FALSE(screen.canTestHaptic());
}

namespace {

// A screen saver of the test's own on the test bus, under a name of its own.
class HoldingScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QHash<uint, QString> holds; // cookie to reason
    uint next = 40;
public slots:
    uint Inhibit(const QString &, const QString &reason)
    {
        holds.insert(next, reason);
        return next++;
    }
    void UnInhibit(uint cookie) { holds.remove(cookie); }
};

} // namespace

TEST(Session15KeepAwakeTest, TheSwitchHoldsTheScreenOnlyWhileTheAppIsActiveApartFromThePlayersHold)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << "no session bus";
    HoldingScreenSaver screenSaver;
    const QString name = QStringLiteral("org.orvane.test.KeepAwake%1").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(name));
    const auto reasons = [&] {
        QStringList list = screenSaver.holds.values();
        list.sort();
        return list;
    };

    Settings settings{QString()};
    settings.setFlag(Session15Store::keepAwakeKey, true);
    ManualClock clock;
    ScreenSaverInhibitor player(QStringLiteral("Orvane"), bus, name);
    ScreenSaverInhibitor keepAwake(QStringLiteral("Orvane"), bus, name, QStringLiteral("Keeping the screen awake"));
    {
        LabStores stores(settings, clock, &keepAwake);
        // A switch left on holds as soon as the store is made.
        Session15Store &store = stores.session();
        ASSERT_TRUE(test::waitUntil([&] { return keepAwake.holding(); }));
        EXPECT_EQ(reasons(), QStringList{"Keeping the screen awake"});

        player.setInhibited(true);
        ASSERT_TRUE(test::waitUntil([&] { return screenSaver.holds.size() == 2; }));
        stores.setAppActive(false);
        ASSERT_TRUE(test::waitUntil([&] { return screenSaver.holds.size() == 1; }));
        EXPECT_EQ(reasons(), QStringList{"Playing a video"});
        stores.setAppActive(true);
        ASSERT_TRUE(test::waitUntil([&] { return screenSaver.holds.size() == 2; }));

        store.setKeepAwake(false);
        ASSERT_TRUE(test::waitUntil([&] { return screenSaver.holds.size() == 1; }));
        EXPECT_EQ(reasons(), QStringList{"Playing a video"});
        store.setKeepAwake(true);
        ASSERT_TRUE(test::waitUntil([&] { return screenSaver.holds.size() == 2; }));

        // The lab's reset erases the key: the store shows the switch off and lets go of its hold.
        settings.remove(Session15Store::keepAwakeKey);
        stores.reloadAll();
        EXPECT_FALSE(store.keepAwake());
        ASSERT_TRUE(test::waitUntil([&] { return screenSaver.holds.size() == 1; }));
        EXPECT_FALSE(settings.contains(Session15Store::keepAwakeKey));
    }
    {
        // Made while the app is in the background, a stored true waits for the app to come back.
        settings.setFlag(Session15Store::keepAwakeKey, true);
        LabStores stores(settings, clock, &keepAwake);
        stores.setAppActive(false);
        stores.session();
        QCoreApplication::processEvents();
        EXPECT_FALSE(keepAwake.holding());
        stores.setAppActive(true);
        ASSERT_TRUE(test::waitUntil([&] { return keepAwake.holding(); }));
    }
    player.setInhibited(false);
    keepAwake.setInhibited(false);
    ASSERT_TRUE(test::waitUntil([&] { return screenSaver.holds.isEmpty(); }));
    bus.unregisterService(name);
}

#include "session_test.moc"

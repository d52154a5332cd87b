// The desktop's timer for the next queued notification: booked at the earliest queued time and moved with
// the queue, written so that systemd reads the moment exactly, and stopped when nothing waits.

#include "fake_service_manager.h"
#include "private_desktop.h"

#include "app/alerts/alert_services.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

NotificationRequest reminder(const QString &identifier, const QDateTime &at)
{
    NotificationContent content;
    content.title = QStringLiteral("Frieren");
    content.category = episodeCategory;
    content.animeID = 21;
    return NotificationRequest{identifier, content, at};
}

class WakeupFixture : public testing::Test
{
protected:
    PrivateDesktop desktop{false};
    QString folder = testHome() + QStringLiteral("/config/systemd/user");
    QDBusConnection managerBus = QDBusConnection::connectToBus(desktop.address(), QStringLiteral("fake-manager"));
    ManualClock clock{QDateTime(QDate(2031, 3, 29), QTime(20, 0), QTimeZone::utc())};
    Settings settings{QString()};
    NotificationServer server{QStringLiteral("Orvane"), desktop.connection()};
    NotificationCenter center{settings, clock, server, testHome() + QStringLiteral("/queue.json")};
    ReminderWakeup wakeup{center,
                          UserTimer(ReminderWakeup::timerUnit(), ReminderWakeup::serviceUnit(),
                                    QStringLiteral("Orvane: test"), folder, desktop.connection())};
    QString unit = ReminderWakeup::timerUnit();

    ~WakeupFixture() override { QDBusConnection::disconnectFromBus(QStringLiteral("fake-manager")); }
    // Waits until the booking has settled on `at` (nullopt: no timer).
    bool settlesOn(std::optional<QDateTime> at)
    {
        const std::optional<std::optional<QDateTime>> expected(at);
        return waitUntil([&] { return wakeup.booked() == expected; });
    }
};

} // namespace

TEST_F(WakeupFixture, TheTimerFollowsTheEarliestQueuedTime)
{
    FakeServiceManager manager(managerBus, folder);
    ASSERT_TRUE(manager.registered());
    const QDateTime later = clock.now().addSecs(2 * 3600);
    const QDateTime sooner = clock.now().addSecs(1800).addMSecs(400);

    await(center.add(reminder(QStringLiteral("airing-21-8"), later), {}));
    ASSERT_TRUE(settlesOn(later));
    await(center.add(reminder(QStringLiteral("episode-21-7-snooze-1"), sooner), {}));
    ASSERT_TRUE(settlesOn(sooner));
    center.removePending({QStringLiteral("episode-21-7-snooze-1")});
    ASSERT_TRUE(settlesOn(later));
    // The unit names its moment and the installed service, and elapses within a second of it.
    QFile file(folder + u'/' + unit);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("\nOnCalendar=2031-03-29 22:00:00 UTC\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nAccuracySec=1s\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nUnit=") + ReminderWakeup::serviceUnit() + u'\n'));

    center.removePending({QStringLiteral("airing-21-8")});
    ASSERT_TRUE(settlesOn(std::nullopt));
    EXPECT_FALSE(QFileInfo::exists(folder + u'/' + unit));
    // Every booking is read again by the manager before the timer is armed with it.
    const QString restart = QStringLiteral("RestartUnit ") + unit + u' ';
    EXPECT_EQ(manager.calls,
              (QStringList{QStringLiteral("Reload"), restart + QStringLiteral("2031-03-29 22:00:00 UTC"),
                           QStringLiteral("Reload"), restart + QStringLiteral("2031-03-29 20:30:01 UTC"),
                           QStringLiteral("Reload"), restart + QStringLiteral("2031-03-29 22:00:00 UTC"),
                           QStringLiteral("StopUnit ") + unit}));
}

TEST_F(WakeupFixture, RenewBooksAgainWhatWasBookedAndAManagerMissingIsNoFailure)
{
    const QDateTime at = clock.now().addSecs(600);
    await(center.add(reminder(QStringLiteral("airing-21-8"), at), {}));
    ASSERT_TRUE(settlesOn(at)); // no manager on this bus: the file is written all the same
    EXPECT_TRUE(QFileInfo::exists(folder + u'/' + unit));

    FakeServiceManager manager(managerBus, folder);
    await(wakeup.renew({}));
    EXPECT_EQ(manager.calls,
              (QStringList{QStringLiteral("Reload"),
                           QStringLiteral("RestartUnit ") + unit + u' ' + UserTimer::calendarTime(at)}));
}

TEST(UserTimerCalendar, SystemdReadsTheMomentAsWritten)
{
    const QTimeZone budapest("Europe/Budapest");
    const struct
    {
        QDateTime at;
        QString expected;
    } cases[] = {
        {QDateTime(QDate(2031, 3, 29), QTime(21, 45), QTimeZone::utc()), QStringLiteral("2031-03-29 21:45:00 UTC")},
        // Rounded up, never down: a timer that elapses early finds nothing due.
        {QDateTime(QDate(2031, 3, 29), QTime(23, 59, 59, 1), QTimeZone::utc()),
         QStringLiteral("2031-03-30 00:00:00 UTC")},
        // A local time is written as the same moment in UTC, across the change to summer time.
        {QDateTime(QDate(2031, 3, 30), QTime(3, 30), budapest), QStringLiteral("2031-03-30 01:30:00 UTC")},
        {QDateTime(QDate(2031, 11, 2), QTime(0, 15), budapest), QStringLiteral("2031-11-01 23:15:00 UTC")},
    };
    for (const auto &entry : cases) {
        const QString written = UserTimer::calendarTime(entry.at);
        EXPECT_EQ(written, entry.expected);
        QProcess analyze;
        analyze.start(QStringLiteral("systemd-analyze"), {QStringLiteral("calendar"), written});
        ASSERT_TRUE(analyze.waitForFinished(10000));
        const QString out = QString::fromUtf8(analyze.readAllStandardOutput());
        EXPECT_EQ(analyze.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("Normalized form: ") + entry.expected)) << out.toStdString();
    }
}

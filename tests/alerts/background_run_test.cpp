// The background run: its single report of completion, in time or not, and the windowless program that
// the desktop's timer starts, run as its own process against the stand-in and a real notification server.

#include "fake_service_manager.h"
#include "private_desktop.h"
#include "private_entries.h"
#include "standin_process.h"

#include "app/alerts/alert_services.h"
#include "app/alerts/background_launch.h"
#include "app/alerts/background_run.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/single_instance.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class BackgroundFixture : public testing::Test
{
protected:
    void SetUp() override { standin = std::make_unique<StandinProcess>(); }
    // The order matters: work is told to stop, then gets the chance to unwind, and only then are
    // the services it runs on destroyed.
    void TearDown() override
    {
        if (services)
            services->stopWork();
        unwind();
        services.reset();
    }
    // Calling this again replaces the services with new ones that read the store afresh, which is
    // how a test makes follows it has just stored take effect. A caller that passes a local store
    // resets the services before that store goes out of scope.
    void build(Settings &store, Clock &time, const QString &home)
    {
        services
            = std::make_unique<AlertServices>(store, time, standin->serviceUrl(), standin->anilistUrl(),
                                              AlertPaths{home + QStringLiteral("/data/orvane"),
                                                         home + QStringLiteral("/art"), home + QStringLiteral("/run")},
                                              false, desktop.connection());
    }
    // A follow one episode behind the stand-in's newest release.
    FollowedSeries behindNewest(Clock &time)
    {
        await(services->releases.refresh(true, {}));
        const OrvaneRelease release = services->releases.items().value(0);
        // The last episode is one below the feed's newest, so the next check has exactly that
        // episode to announce.
        return FollowedSeries{
            release.animeID, QStringLiteral("Behind"), std::nullopt, release.episode - 1, time.now(), true};
    }

    std::unique_ptr<StandinProcess> standin;
    PrivateDesktop desktop;
    // Stopped work unwinds after the test's body, while these still exist.
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    Settings settings{QString()};
    std::unique_ptr<AlertServices> services;
};

} // namespace

TEST_F(BackgroundFixture, RunThatOutlastsItsTimeReportsOnceAndUnsuccessfully)
{
    build(settings, clock, testHome());
    // The first build exists only to read the feed for this follow; the second one below loads the
    // stored follow.
    settings.setData(AlertCenter::followsKey, encodeFollows({behindNewest(clock)}));
    build(settings, clock, testHome());
    // The fault is set only after behindNewest has read the feed, since that read would otherwise
    // hang too.
    standin->setFault({.path = QStringLiteral("/api/app/epfeed"), .hang = true});

    // The 30 seconds are counted on the manual clock, so the test reaches the limit by advancing
    // it and does not wait for real.
    BackgroundRun run(services->alerts, services->center, services->schedule, services->wakeup, clock,
                      std::chrono::seconds(30));
    QSignalSpy completed(&run, &BackgroundRun::completed);
    run.start();
    // The clock may move only once the run is held up in the feed request; otherwise the limit
    // could pass before the work it should cut short has begun.
    ASSERT_TRUE(waitUntil([&] { return services->releases.loading(); }));
    // Booked before the work, so that the next run is due even though this one is cut short.
    EXPECT_EQ(services->alerts.refreshDue(), clock.now().addSecs(2700));
    clock.advance(std::chrono::seconds(30));
    ASSERT_TRUE(waitUntil([&] { return completed.size() == 1; }));
    EXPECT_FALSE(completed[0][0].toBool());
    unwind(); // the stopped work unwinds without a second report
    EXPECT_EQ(completed.size(), 1);
    // A cancelled refresh must also clear its loading flag.
    EXPECT_FALSE(services->releases.loading());
}

TEST_F(BackgroundFixture, RunInTimeChecksOnlyWhenItsTimeHasCome)
{
    settings.setText(NotificationCenter::consentKey, QStringLiteral("granted"));
    build(settings, clock, testHome());
    settings.setData(AlertCenter::followsKey, encodeFollows({behindNewest(clock)}));
    build(settings, clock, testHome());

    // The run is held by pointer so that a second one can take its place later in the test, with a
    // spy of its own.
    auto run = std::make_unique<BackgroundRun>(services->alerts, services->center, services->schedule, services->wakeup,
                                               clock, std::chrono::seconds(30));
    QSignalSpy completed(run.get(), &BackgroundRun::completed);
    run->start();
    ASSERT_TRUE(waitUntil([&] { return completed.size() == 1; }));
    EXPECT_TRUE(completed[0][0].toBool());
    EXPECT_TRUE(run->checked());
    EXPECT_EQ(services->alerts.recent().size(), 1);
    // This passes the 30-second limit of a run that has already reported, which must not bring a
    // second, unsuccessful report.
    clock.advance(std::chrono::seconds(60));
    unwind();
    EXPECT_EQ(completed.size(), 1);

    // The next run within 45 minutes only delivers what is due.
    run = std::make_unique<BackgroundRun>(services->alerts, services->center, services->schedule, services->wakeup,
                                          clock, std::chrono::seconds(30));
    QSignalSpy again(run.get(), &BackgroundRun::completed);
    // Earlier steps have asked the feed already, so the count is compared with this one and not
    // with zero. Only 60 of the 2700 seconds until the next check have passed, so the run
    // completes without asking.
    const auto asked = standin->requests(QStringLiteral("service"), QStringLiteral("/api/app/epfeed")).size();
    run->start();
    ASSERT_TRUE(waitUntil([&] { return again.size() == 1; }));
    EXPECT_FALSE(run->checked());
    EXPECT_EQ(standin->requests(QStringLiteral("service"), QStringLiteral("/api/app/epfeed")).size(), asked);
}

namespace {

// The windowless program in a home of its own, on the test's private desktop.
class WindowlessFixture : public BackgroundFixture
{
protected:
    // The folders are made in advance so that the tests can store settings and data before the
    // program starts. The runtime folder is for its owner alone, as the XDG rules demand of
    // XDG_RUNTIME_DIR.
    void SetUp() override
    {
        BackgroundFixture::SetUp();
        home = testHome() + QStringLiteral("/child");
        for (const char *folder : {"config/orvane", "data/orvane", "cache", "run"})
            QDir().mkpath(home + u'/' + QLatin1String(folder));
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The test and the program share this file: follows and consent go in through it before the
    // run, and results are read back from it afterwards.
    QString settingsPath() const { return home + QStringLiteral("/config/orvane/settings.json"); }

    // Starts the program, lets the callback act while it runs, then waits for its end and returns
    // its exit code. The callback is where a test closes the notifications that would keep the
    // program waiting for clicks.
    int runWindowless(const std::function<void()> &whileRunning = {})
    {
        QProcess process;
        QProcessEnvironment env = standin->programEnvironment(home, desktop.environment());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        // Without an X display the run has to manage with no window system to connect to.
        env.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(ORVANE_APP_PROGRAM), {QStringLiteral("--background-check")});
        EXPECT_TRUE(process.waitForStarted());
        if (whileRunning)
            whileRunning();
        // The wait keeps this process's event loop turning, which a blocking wait would not. The
        // fake service manager and the primary instance live in this process and have to answer
        // the program meanwhile.
        EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(60)));
        return process.exitCode();
    }

    QString home;
};

} // namespace

TEST_F(WindowlessFixture, DeliversWhatIsDueRunsTheCheckAndStoresItsResults)
{
    // Ten seconds behind real time, so that a snooze set five seconds ahead is still queued here
    // when it is added, but is five seconds overdue for the program on the real clock.
    ManualClock earlier{QDateTime::currentDateTimeUtc().addSecs(-10)};
    {
        Settings stored(settingsPath());
        stored.setText(NotificationCenter::consentKey, QStringLiteral("granted"));
        build(stored, earlier, home);
        // No second build is needed here, because the program reads the stored follow itself.
        stored.setData(AlertCenter::followsKey, encodeFollows({behindNewest(earlier)}));
        // A snooze that fell due while nothing ran.
        NotificationContent content;
        content.title = QStringLiteral("Snoozed");
        content.category = episodeCategory;
        await(services->center.add({QStringLiteral("episode-1-1-snooze-1"), content, earlier.now().addSecs(5)}, {}));
        // One that is not due yet: the run leaves the desktop's timer booked for it, or for a sooner reminder.
        await(services->center.add({QStringLiteral("episode-1-2-snooze-1"), content, earlier.now().addSecs(3 * 3600)},
                                   {}));
        // The services go first, then the settings are written out, so that the program finds
        // everything on disk when it starts.
        services.reset();
        stored.flush();
    }
    // The fake manager gets a bus connection under a name of its own, which the end of the test
    // closes by that name.
    QDBusConnection managerBus = QDBusConnection::connectToBus(desktop.address(), QStringLiteral("fake-manager"));
    FakeServiceManager manager(managerBus, home + QStringLiteral("/config/systemd/user"));
    const int exitCode = runWindowless([&] {
        // The snooze and the new episode show; closing them lets the run end before its wait for clicks.
        EXPECT_TRUE(waitUntil([&] { return desktop.displayed() == 2; }, std::chrono::seconds(30)));
        desktop.control({QStringLiteral("close-all")});
    });
    EXPECT_EQ(exitCode, 0);

    // The program ran on the real clock, so its results are read against that clock and not the
    // earlier one.
    SystemClock &system = SystemClock::instance();
    Settings stored(settingsPath());
    const QList<FollowedSeries> follows = decodeFollows(stored.data(AlertCenter::followsKey).value_or(QByteArray()));
    ASSERT_EQ(follows.size(), 1);
    build(stored, system, home);
    // behindNewest gives the newest episode minus one; adding one gives the newest, which the run
    // must have stored as announced.
    EXPECT_EQ(follows[0].lastEpisode, behindNewest(system).lastEpisode + 1);
    const auto due = stored.date(AlertCenter::refreshDueKey);
    ASSERT_TRUE(due.has_value());
    // The 90 seconds allow for the time between the program's booking and this reading.
    EXPECT_NEAR(double(system.now().secsTo(*due)), 2700.0, 90.0);
    std::optional<QDateTime> next;
    for (const NotificationRequest &request : services->center.pending()) {
        // The overdue snooze must be gone from the queue; what may remain are airing reminders and
        // the snooze three hours ahead.
        EXPECT_TRUE(request.identifier.startsWith(QStringLiteral("airing-"))
                    || request.identifier == QStringLiteral("episode-1-2-snooze-1"))
            << request.identifier.toStdString();
        if (!next || *request.fireAt < *next)
            next = request.fireAt;
    }
    ASSERT_TRUE(next.has_value());
    ASSERT_FALSE(manager.calls.isEmpty());
    // Only the last call counts, as it decides what the timer is left at: the earliest of the
    // pending requests.
    EXPECT_EQ(manager.calls.last(),
              QStringLiteral("RestartUnit ") + ReminderWakeup::timerUnit() + u' ' + UserTimer::calendarTime(*next));
    services.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-manager"));
}

TEST_F(WindowlessFixture, WhatTheRunWritesIsItsUsersAlone)
{
    {
        Settings stored(settingsPath());
        stored.setText(NotificationCenter::consentKey, QStringLiteral("granted"));
        build(stored, clock, home);
        stored.setData(AlertCenter::followsKey, encodeFollows({behindNewest(clock)}));
        services.reset();
        stored.flush();
    }
    // The feeds are fetched again by the run, which makes their files anew.
    for (const QString &name : {ReleaseFeed::cacheFileName, SubtitleFeed::cacheFileName})
        QFile::remove(home + QStringLiteral("/data/orvane/") + name);
    const int exitCode = runWindowless([&] {
        EXPECT_TRUE(waitUntil([&] { return desktop.displayed() == 1; }, std::chrono::seconds(30)));
        desktop.control({QStringLiteral("close-all")});
    });
    EXPECT_EQ(exitCode, 0);
    // Checked first, because the folder check below would also pass if the run had written
    // nothing.
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/data/orvane/") + ReleaseFeed::cacheFileName));
    for (const char *folder : {"config/orvane", "data/orvane", "cache/orvane", "run/orvane"}) {
        // A folder that the run had no reason to make is skipped; in the others not one entry may
        // be open to other users.
        if (QFileInfo::exists(home + u'/' + QLatin1String(folder)))
            EXPECT_EQ(entriesNotPrivate(home + u'/' + QLatin1String(folder)), QStringList()) << folder;
    }
}

TEST_F(WindowlessFixture, BesideARunningAppItAsksTheAppAndWritesNothing)
{
    {
        Settings stored(settingsPath());
        stored.setText(NotificationCenter::consentKey, QStringLiteral("granted"));
        stored.flush();
    }
    const QByteArray before = [&] {
        QFile file(settingsPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // The time is compared as well as the bytes, so that rewriting the file with the same content
    // is noticed too.
    const QDateTime modified = QFileInfo(settingsPath()).lastModified();
    SingleInstance app(appIdentifier(), desktop.connection());
    // The test takes the app's place on the private bus, so the program started next finds a
    // primary instance and hands its request over.
    ASSERT_EQ(app.claim({}), SingleInstance::Role::Primary);
    QSignalSpy actions(&app, &SingleInstance::actionActivated);
    QSignalSpy activations(&app, &SingleInstance::activated);

    EXPECT_EQ(runWindowless(), 0);
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0][0].toString(), QStringLiteral("background-check"));
    EXPECT_TRUE(activations.isEmpty()); // the window is not brought forward
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QFileInfo(settingsPath()).lastModified(), modified);
    // This test builds no services of its own, so a single feed request could only come from the
    // program.
    EXPECT_EQ(standin->requests(QStringLiteral("service"), QStringLiteral("/api/app/epfeed")).size(), 0);
}

TEST(PlayEpisodeHandOver, TheAppReadsBackTheEpisodeTheRunHandsOver)
{
    // The link is part of the comparison, so reading the argument back must yield the same link as
    // well as both numbers.
    const AlertCenter::EpisodeToPlay play{21, 8, animeLink(21)};
    EXPECT_EQ(episodeToPlayOf({QStringLiteral("orvane"), playEpisodeArgumentOf(play)}), play);
    // Refused are a missing episode, a zero id, a negative episode, a third part, an id that is no
    // number, and an option whose name only begins alike. Each gives no episode at all rather than
    // a partly filled one.
    for (const char *refused : {"--play-episode=21", "--play-episode=0/8", "--play-episode=21/-1",
                                "--play-episode=21/8/1", "--play-episode=x/8", "--play-episodes=21/8"})
        EXPECT_EQ(episodeToPlayOf({QStringLiteral("orvane"), QString::fromLatin1(refused)}), std::nullopt) << refused;
}

// The player model on the real libmpv player against the stand-in: segments refused in mid-stream start a
// recovery instead of ending the episode, the desktop sees and steers the player through MPRIS (driven
// with playerctl over the session bus), and the screen saver is held off only while a video plays.

#include "standin_media.h"
#include "standin_process.h"
#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/playback/now_playing.h"
#include "app/playback/playback.h"
#include "platform/clock.h"
#include "platform/mpris.h"
#include "platform/mpv_player.h"
#include "platform/screen_saver.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvane {
namespace {

using namespace std::chrono_literals;

// Gives each test its own media server, services and real player. The members are destroyed in
// reverse order: the player goes first and the server last, and the library goes before the
// settings and the clock it was built with.
class PlaybackEngineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        standin = std::make_unique<test::StandinProcess>(8);
        standin->exportEnvironment();
        Transfer::trustConfiguredAuthority();
        animeId = test::firstStandinTitle(*standin);
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // without a title or with a null player.
        ASSERT_NE(animeId, 0);
        player = std::make_unique<MpvPlayer>(MpvPlayer::Output::None);
    }

    void TearDown() override
    {
        // What the test's playback stopped unwinds now, while the player and the clock still exist.
        test::unwind();
    }

    // Describes episode 1 of the title with the given file as its stream. Each call makes a new
    // id, while the key depends only on title and episode, so two routes to the same episode share
    // their saved position.
    PlaybackRoute route(const QString &file) const
    {
        PlaybackRoute route;
        route.id = QUuid::createUuid();
        route.title = QStringLiteral("Frieren");
        route.episodeLabel = QStringLiteral("Episode 1");
        route.url = test::standinStream(*standin, animeId, file);
        route.key = routeKey(animeId, 1);
        route.episode = 1;
        Anime anime;
        anime.id = animeId;
        anime.title = route.title;
        route.anime = anime;
        return route;
    }

    // Each test holds the result in a local variable, so the playback is gone before TearDown()
    // unwinds and before the services are destroyed.
    std::unique_ptr<Playback> make(PlaybackRoute first, NowPlaying &nowPlaying)
    {
        return std::make_unique<Playback>(std::move(first),
                                          Playback::Services{*player, settings, clock, library, transfer, nowPlaying});
    }

    std::unique_ptr<test::StandinProcess> standin;
    qint64 animeId = 0;
    Settings settings{QString()};
    SystemClock clock;
    AnimeLibrary library{settings, clock};
    Transfer transfer;
    std::unique_ptr<MpvPlayer> player;
};

TEST_F(PlaybackEngineTest, SegmentsRefusedInMidStreamRecoverAndPlayOn)
{
    // The master playlist lets the player choose a variant, so the same segments are refused in
    // all three.
    for (const QString &variant : {QStringLiteral("360p"), QStringLiteral("480p"), QStringLiteral("720p")}) {
        // The number is padded to three digits, as in segment-002.ts. Segments below 2 still
        // answer, which lets playback begin before the refusals cut it off in mid-stream.
        for (int segment = 2; segment < 12; ++segment)
            standin->setFault(
                {.host = QStringLiteral("media"),
                 .path
                 = test::standinStream(*standin, animeId,
                                       QStringLiteral("%1/segment-%2.ts").arg(variant).arg(segment, 3, 10, QChar(u'0')))
                       .path(),
                 .status = 403,
                 .body = QByteArray("Forbidden"),
                 .contentType = QStringLiteral("text/plain")});
    }
    NowPlaying nowPlaying(clock);
    PlaybackRoute first = route(QStringLiteral("master.m3u8"));
    int reloads = 0;
    // A fresh source is one whose segments answer again.
    first.reload = [this, &reloads, first](std::stop_token) -> QCoro::Task<PlaybackRoute> {
        ++reloads;
        // Has to happen before the fresh route is handed back, or the new source would run into
        // the same refusals.
        standin->clearFaults();
        // The lambda copied first before reload was assigned to it, so the fresh route has no
        // reload of its own.
        PlaybackRoute fresh = first;
        fresh.id = QUuid::createUuid();
        co_return fresh;
    };
    auto playback = make(first, nowPlaying);
    // Both flags are only ever set, never reset: a completed report or an Ended phase that lasts a
    // moment is still caught at the end of the test.
    bool completedReport = false;
    QObject::connect(
        playback.get(), &Playback::watchReported,
        [&](qint64, const QString &, int, bool completed, double, double) { completedReport |= completed; });
    bool sawEnd = false;
    QObject::connect(playback.get(), &Playback::phaseChanged,
                     [&] { sawEnd |= playback->phase() == PlaybackPhase::Ended; });
    playback->start();

    // Waiting for Failed as well ends the wait at once when recovery gives up, instead of after 40
    // seconds, and the message then tells the phase and the position.
    ASSERT_TRUE(test::waitUntil([&] { return reloads == 1 || playback->phase() == PlaybackPhase::Failed; }, 40s))
        << int(playback->phase()) << " at " << playback->position();
    EXPECT_EQ(playback->autoRetries(), 1);
    EXPECT_FALSE(playback->error());
    // The position was saved under the route's key when the stream broke, and the fresh route
    // resumes from it because it carries the same key.
    EXPECT_GE(Playback::storedResume(settings, first.key), 3.0);
    // The fresh source plays on from the saved position, past where the old one died.
    ASSERT_TRUE(
        test::waitUntil([&] { return playback->position() > 8 || playback->phase() == PlaybackPhase::Failed; }, 30s));
    // The wait above also ends on Failed, so the phase tells which of the two happened.
    EXPECT_EQ(playback->phase(), PlaybackPhase::Playing);
    EXPECT_FALSE(sawEnd);
    EXPECT_FALSE(completedReport);
    playback->stop();
}

// Runs playerctl without blocking the event loop, which has to answer its calls.
QString playerctl(const QString &player, const QStringList &arguments)
{
    QProcess process;
    // A blocking wait here would deadlock: playerctl waits for an answer that this process gives
    // from the event loop.
    process.start(QStringLiteral("playerctl"), QStringList{QStringLiteral("--player=") + player} + arguments);
    // start() leaves NotRunning at once, so seeing it again means that the process has ended or
    // could not be started. The text returned on a timeout equals none of the expected outputs, so
    // the comparison fails with a readable reason.
    if (!test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 20s))
        return QStringLiteral("(playerctl hung)");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Reads a property of the player's MPRIS object over a connection of its own, as a desktop does, without
// blocking the event loop that answers.
QVariant mprisProperty(const QString &service, const QString &name)
{
    // Connections are kept by name, so later calls get this same one back.
    QDBusConnection desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop"));
    QDBusMessage get
        = QDBusMessage::createMethodCall(service, QString::fromLatin1(MprisService::objectPath),
                                         QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // Get takes the interface first and the property's name second.
    get << QStringLiteral("org.mpris.MediaPlayer2.Player") << name;
    QDBusPendingCall call = desktop.asyncCall(get);
    // A timeout or an error gives an invalid QVariant, which equals neither true nor false, so a
    // failed call cannot pass for a property that is false.
    if (!test::waitUntil([&] { return call.isFinished(); }, 20s) || call.isError())
        return {};
    // Properties.Get wraps its answer in a D-Bus variant, which is taken off here so that callers
    // compare the plain value.
    return call.reply().arguments().value(0).value<QDBusVariant>().variant();
}

// A screen saver of the test's own on the test bus, under a name of its own.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    // Inhibitions taken less those released. A value of 1 while playing therefore also shows that
    // the screen saver was not inhibited twice.
    int held = 0;
    uint next = 7;
public slots:
    // The slots are exported under their own names, so these spellings are the D-Bus method names.
    // Each call hands out a different cookie.
    uint Inhibit(const QString &, const QString &)
    {
        ++held;
        return next++;
    }
    // The cookie is ignored; only the balance of calls counts.
    void UnInhibit(uint) { --held; }
};

TEST_F(PlaybackEngineTest, TheDesktopSeesAndSteersThePlayerAndItsScreenStaysAwakeWhilePlaying)
{
    // Without this check a missing tool would show up only as empty outputs further down.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty()) << "playerctl is missing";
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << "no session bus";

    FakeScreenSaver screenSaver;
    // The process id keeps test processes that run at the same time from claiming the same name.
    const QString screenSaverName
        = QStringLiteral("org.orvane.test.ScreenSaver%1").arg(QCoreApplication::applicationPid());
    // The object is registered before the name, so whoever finds the name on the bus also finds
    // the object behind it.
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(screenSaverName));
    ScreenSaverInhibitor inhibitor(QStringLiteral("Orvane"), bus, screenSaverName);

    MprisService mpris(QStringLiteral("Orvane"), QStringLiteral("orvane"));
    // Now playing gets both the desktop's controls and the inhibitor. It is declared after them
    // and before the playback, so the playback is destroyed first and the two services last.
    NowPlaying nowPlaying(clock, &mpris, &inhibitor);
    auto playback = make(route(QStringLiteral("video.mp4")), nowPlaying);
    playback->start();
    // playerctl wants the player's name without the common MPRIS prefix.
    const QString name = mpris.serviceName().mid(QStringLiteral("org.mpris.MediaPlayer2.").size());
    ASSERT_FALSE(name.isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return playback->phase() == PlaybackPhase::Playing; }, 20s));

    EXPECT_EQ(playerctl(name, {QStringLiteral("metadata"), QStringLiteral("title")}), QStringLiteral("Frieren"));
    EXPECT_EQ(playerctl(name, {QStringLiteral("metadata"), QStringLiteral("artist")}), QStringLiteral("Episode 1"));
    EXPECT_EQ(playerctl(name, {QStringLiteral("status")}), QStringLiteral("Playing"));
    // The inhibition arrives as a D-Bus call, so it is waited for rather than read once.
    EXPECT_TRUE(test::waitUntil([&] { return screenSaver.held == 1; }));

    playerctl(name, {QStringLiteral("pause")});
    // The command's own output says nothing useful. Its effect is awaited in the model first, and
    // then the desktop is asked whether it sees the same.
    ASSERT_TRUE(test::waitUntil([&] { return playback->phase() == PlaybackPhase::Paused; }));
    EXPECT_EQ(playerctl(name, {QStringLiteral("status")}), QStringLiteral("Paused"));
    EXPECT_TRUE(test::waitUntil([&] { return screenSaver.held == 0; }));

    // Seeking while paused keeps the position still afterwards, which is what makes half a second
    // of tolerance enough.
    playerctl(name, {QStringLiteral("position"), QStringLiteral("20")});
    EXPECT_TRUE(test::waitUntil([&] { return std::abs(playback->position() - 20) < 0.5; }));
    EXPECT_NEAR(playerctl(name, {QStringLiteral("position")}).toDouble(), 20, 0.5);

    playerctl(name, {QStringLiteral("play-pause")});
    EXPECT_TRUE(test::waitUntil([&] { return playback->phase() == PlaybackPhase::Playing; }));
    // A trailing minus seeks back by that amount: from about 20 to about 10. The video is playing
    // again, so the bound of 15 leaves room for the time that passes meanwhile.
    playerctl(name, {QStringLiteral("position"), QStringLiteral("10-")});
    EXPECT_TRUE(test::waitUntil([&] { return playback->position() < 15; }));

    playback->stop();
    // The service is still on the bus after the stop and answers with its new status.
    EXPECT_EQ(playerctl(name, {QStringLiteral("status")}), QStringLiteral("Stopped"));
    EXPECT_TRUE(test::waitUntil([&] { return screenSaver.held == 0; }));
    bus.unregisterService(screenSaverName);
}

TEST_F(PlaybackEngineTest, TheDesktopSeesTheCoverAndGoesToTheNextAndPreviousEpisodes)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty()) << "playerctl is missing";
    const QUrl cover(QStringLiteral("https://covers.example/frieren.jpg"));
    // Episodes 1 to 3 of one title: each route goes on to its neighbours, as the catalogue builds them.
    std::function<PlaybackRoute(int)> episode = [&](int number) {
        PlaybackRoute made = route(QStringLiteral("video.mp4"));
        // route() filled in episode 1, so the number, key and label are all replaced here. With
        // the key left alone, the three episodes would share one saved position.
        made.episode = number;
        made.key = routeKey(animeId, number);
        made.episodeLabel = QStringLiteral("Episode %1").arg(number);
        made.anime->cover = cover;
        // Neighbours are built only when asked for. Building them at once would never end, since 2
        // would build 3 and 3 would build 2 again. The inner lambdas refer to the episode function
        // itself, which therefore has to outlive the playback.
        const auto to = [&episode](int other) {
            return [&episode, other](std::stop_token) -> QCoro::Task<PlaybackRoute> { co_return episode(other); };
        };
        // A missing function is how a route says that it has no neighbour: episode 3 has no next
        // one and episode 1 no previous one.
        if (number < 3)
            made.next = to(number + 1);
        if (number > 1)
            made.previous = to(number - 1);
        return made;
    };

    MprisService mpris(QStringLiteral("Orvane"), QStringLiteral("orvane"));
    NowPlaying nowPlaying(clock, &mpris);
    auto playback = make(episode(2), nowPlaying);
    playback->start();
    const QString service = mpris.serviceName();
    const QString name = service.mid(QStringLiteral("org.mpris.MediaPlayer2.").size());
    ASSERT_FALSE(name.isEmpty());
    // Both conditions are needed. Right after a Next the old episode may still be playing, and the
    // new route may be in place before its video plays.
    const auto playingEpisode = [&](int number) {
        return test::waitUntil(
            [&] { return playback->route().episode == number && playback->phase() == PlaybackPhase::Playing; }, 20s);
    };
    ASSERT_TRUE(playingEpisode(2));

    EXPECT_EQ(playerctl(name, {QStringLiteral("metadata"), QStringLiteral("mpris:artUrl")}), cover.toString());
    // Episode 2 has a neighbour on each side, so both directions are open.
    EXPECT_EQ(mprisProperty(service, QStringLiteral("CanGoNext")), QVariant(true));
    EXPECT_EQ(mprisProperty(service, QStringLiteral("CanGoPrevious")), QVariant(true));

    playerctl(name, {QStringLiteral("next")});
    ASSERT_TRUE(playingEpisode(3));
    EXPECT_EQ(playerctl(name, {QStringLiteral("metadata"), QStringLiteral("artist")}), QStringLiteral("Episode 3"));
    // The last episode: nothing after it, and a Next that arrives anyway changes nothing.
    EXPECT_EQ(mprisProperty(service, QStringLiteral("CanGoNext")), QVariant(false));
    EXPECT_EQ(mprisProperty(service, QStringLiteral("CanGoPrevious")), QVariant(true));
    // Episode 3 has no next route. The Previous that follows must still lead to episode 2, which
    // shows that this command did not move or stop the playback.
    playerctl(name, {QStringLiteral("next")});

    playerctl(name, {QStringLiteral("previous")});
    ASSERT_TRUE(playingEpisode(2));
    playerctl(name, {QStringLiteral("previous")});
    ASSERT_TRUE(playingEpisode(1));
    // At the first episode the two answers are the reverse of those at the last.
    EXPECT_EQ(mprisProperty(service, QStringLiteral("CanGoPrevious")), QVariant(false));
    EXPECT_EQ(mprisProperty(service, QStringLiteral("CanGoNext")), QVariant(true));

    playback->stop();
    // Episode 1 does have a next route, so the false here comes from stopping and not from the
    // route. The cover is withdrawn from the metadata as well.
    EXPECT_EQ(mprisProperty(service, QStringLiteral("CanGoNext")), QVariant(false));
    EXPECT_EQ(playerctl(name, {QStringLiteral("metadata"), QStringLiteral("mpris:artUrl")}), QString());
}

} // namespace
} // namespace orvane

#include "playback_engine_test.moc"

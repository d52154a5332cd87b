// The player screen's model and its parts against a player that the test steers and a clock that only
// moves when told: the start, the controls' auto-hide, the end of an episode with the auto-next countdown
// and the still-watching prompt, the gestures with their heads-up display, and the presenter's hand-over.

#include "fake_player.h"
#include "test_support.h"
#include "tests/downloads/saved_episodes.h"

#include "app/client/anime_library.h"
#include "app/client/connectivity.h"
#include "app/downloads/downloads.h"
#include "app/downloads/offline_store.h"
#include "app/playback/now_playing.h"
#include "app/playback/playback_preferences.h"
#include "app/player/player_presenter.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace std::chrono_literals;
using test::FakePlayer;
using TimeControl = MediaPlayer::TimeControl;

PlaybackRoute episode(int number, bool withNext)
{
    PlaybackRoute route;
    route.id = QUuid::createUuid();
    route.title = QStringLiteral("Frieren");
    route.episodeLabel = QStringLiteral("Episode %1").arg(number);
    route.url = QUrl(QStringLiteral("https://media.example/stream/%1/master.m3u8").arg(number));
    route.key = routeKey(21, number);
    route.episode = number;
    if (withNext)
        route.next = [number](std::stop_token) -> QCoro::Task<PlaybackRoute> { co_return episode(number + 1, true); };
    return route;
}

class PlayerScreenTest : public testing::Test
{
protected:
    void TearDown() override
    {
        screen.reset();
        test::unwind();
    }

    PlayerScreenModel &make(PlaybackRoute route)
    {
        auto fake = std::make_unique<FakePlayer>();
        player = fake.get();
        screen = std::make_unique<PlayerScreenModel>(std::move(route), std::move(fake), services());
        return *screen;
    }

    // Started, ready and playing 1400 seconds.
    PlayerScreenModel &playing(bool withNext = true)
    {
        PlayerScreenModel &model = make(episode(4, withNext));
        model.start();
        player->ready(1400);
        player->setTimeControl(TimeControl::Playing);
        return model;
    }

    void end()
    {
        player->tick(1400, 1400);
        player->end();
    }

    void advance(std::chrono::milliseconds by)
    {
        for (auto step = 0ms; step < by; step += 250ms) {
            clock.advance(std::min(250ms, by - step));
            test::unwind();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
    }

    PlayerScreenModel::Services services() { return {settings, clock, library, transfer, nowPlaying, downloads}; }

    Settings settings{QString()};
    ManualClock clock;
    AnimeLibrary library{settings, clock};
    Transfer transfer;
    NowPlaying nowPlaying{clock};
    Downloads *downloads = nullptr;
    FakePlayer *player = nullptr;
    std::unique_ptr<PlayerScreenModel> screen;
};

TEST_F(PlayerScreenTest, StartClampsTheCaptionSizeAndPlaysAtTheDefaultSpeed)
{
    const struct
    {
        std::optional<double> stored;
        double expected;
    } cases[] = {{50, 40}, {5, 14}, {std::nullopt, 20}, {24, 24}};
    for (const auto &c : cases) {
        if (c.stored)
            settings.setReal(PlayerScreenModel::subtitleSizeKey, *c.stored);
        else
            settings.setText(PlayerScreenModel::subtitleSizeKey, QStringLiteral("large"));
        settings.setReal(PlayerScreenModel::defaultSpeedKey, 1.5);
        make(episode(1, false)).start();
        EXPECT_EQ(settings.real(PlayerScreenModel::subtitleSizeKey), c.expected);
        EXPECT_DOUBLE_EQ(player->rate(), 1.5);
        screen.reset();
    }
}

TEST_F(PlayerScreenTest, ControlsHideThreeSecondsAfterPlayingStartsAndOnlyWhileTheyMay)
{
    // The system may end a plain sleep early; the controls stay their whole three seconds all the same.
    clock.setCoarseEarliness(0.05);
    PlayerScreenModel &model = playing();
    EXPECT_TRUE(model.chromeVisible());
    advance(2900ms);
    EXPECT_TRUE(model.chromeVisible());
    advance(200ms);
    EXPECT_FALSE(model.chromeVisible());

    // A tap shows them for three seconds; a tap while shown hides them at once.
    model.toggleChrome();
    EXPECT_TRUE(model.chromeVisible());
    model.toggleChrome();
    EXPECT_FALSE(model.chromeVisible());

    // Paused, or with the options open, or while scrubbing, they stay, and a tap cannot hide them.
    player->setTimeControl(TimeControl::Paused);
    EXPECT_TRUE(model.chromeVisible());
    model.toggleChrome();
    advance(5s);
    EXPECT_TRUE(model.chromeVisible());

    player->setTimeControl(TimeControl::Playing);
    model.requestOptions();
    advance(5s);
    EXPECT_TRUE(model.chromeVisible());
    model.setOptionsShown(false);
    advance(3100ms);
    EXPECT_FALSE(model.chromeVisible());

    model.scrubEditingChanged(true);
    advance(5s);
    EXPECT_TRUE(model.chromeVisible());
    model.setScrub(300);
    model.scrubEditingChanged(false);
    EXPECT_EQ(player->seeks.last(), 300);
    advance(3100ms);
    EXPECT_FALSE(model.chromeVisible());
}

TEST_F(PlayerScreenTest, CaptionsRiseAboveTheShownControlsOnly)
{
    PlayerScreenModel &model = playing();
    model.setAreaHeight(390);
    EXPECT_TRUE(model.isCompact());
    EXPECT_EQ(model.captionLift(), 60);
    model.setAreaHeight(844);
    EXPECT_EQ(model.captionLift(), 95);
    model.setControlsHeight(280); // taller controls: the captions clear them
    EXPECT_EQ(model.captionLift(), 280);
    advance(3100ms);
    EXPECT_FALSE(model.chromeVisible());
    EXPECT_EQ(model.captionLift(), 0);
}

TEST_F(PlayerScreenTest, AutoNextCountsDownEightSecondsThenPlaysTheNextEpisode)
{
    PlayerScreenModel &model = playing();
    end();
    EXPECT_EQ(model.episodeEnd()->panelName(), QStringLiteral("autoNext"));
    EXPECT_EQ(model.episodeEnd()->autoNextLine(), QStringLiteral("Episode 5 in 8 s"));
    advance(3s);
    EXPECT_EQ(model.episodeEnd()->autoNextLine(), QStringLiteral("Episode 5 in 5 s"));
    EXPECT_DOUBLE_EQ(model.episodeEnd()->autoNextProgress(), 3.0 / 8);
    EXPECT_EQ(player->opened.size(), 1);
    advance(5s);
    EXPECT_EQ(model.episodeEnd()->autoNextLeft(), std::nullopt);
    EXPECT_EQ(model.playback()->route().episode, 5);
    EXPECT_EQ(player->opened.size(), 2);
    EXPECT_EQ(model.episodeEnd()->panelName(), QStringLiteral("none"));
}

TEST_F(PlayerScreenTest, CancellingTheCountdownShowsTheEndPanelAndNothingPlaysLater)
{
    PlayerScreenModel &model = playing();
    end();
    advance(5s);
    model.episodeEnd()->autoNextCancel();
    EXPECT_EQ(model.episodeEnd()->panelName(), QStringLiteral("end"));
    EXPECT_TRUE(model.episodeEnd()->offerNext());
    EXPECT_EQ(model.episodeEnd()->repeatLabel(), QStringLiteral("Watch again"));
    EXPECT_EQ(model.episodeEnd()->endTitle(), QStringLiteral("Episode finished"));
    advance(10s);
    EXPECT_EQ(player->opened.size(), 1);
}

TEST_F(PlayerScreenTest, EndsWithoutACountdownWhenAutoNextIsOffOrThereIsNoNextEpisode)
{
    for (const bool autoNext : {false, true}) {
        settings.setFlag(PlayerEpisodeEnd::autoNextKey, autoNext);
        PlayerScreenModel &model = playing(/*withNext=*/!autoNext);
        end();
        EXPECT_EQ(model.episodeEnd()->autoNextLeft(), std::nullopt);
        EXPECT_EQ(model.episodeEnd()->panelName(), QStringLiteral("end"));
        EXPECT_EQ(model.guard()->episodesFinished(), 1);
        EXPECT_FALSE(model.guard()->isAsking());
        screen.reset();
    }
}

TEST_F(PlayerScreenTest, TheGuardAsksInsteadOfCountingAndItsAnswersDecide)
{
    settings.setInteger(WatchGuard::episodesKey, 2);
    PlayerScreenModel &model = playing();
    end();
    EXPECT_EQ(model.guard()->episodesFinished(), 1);
    model.episodeEnd()->autoNextCancel();
    model.episodeEnd()->watchAgainOrRetry(); // a tap on the panel counts as activity and resets the count
    EXPECT_EQ(model.guard()->episodesFinished(), 0);

    // Two episodes in a row without a tap: the prompt, not the countdown.
    player->finishSeek();
    player->setTimeControl(TimeControl::Playing);
    end();
    model.episodeEnd()->autoNextCancel();
    model.playback()->restart();
    player->finishSeek();
    player->setTimeControl(TimeControl::Playing);
    end();
    EXPECT_TRUE(model.guard()->isAsking());
    EXPECT_EQ(model.episodeEnd()->autoNextLeft(), std::nullopt);
    EXPECT_TRUE(model.chromeVisible());

    // Continue while the episode is over: the countdown starts at 8.
    model.continueWatching();
    EXPECT_FALSE(model.guard()->isAsking());
    EXPECT_EQ(model.episodeEnd()->autoNextLeft(), 8);

    // Stop during the countdown cancels it.
    model.guard()->ask({WatchGuard::Reason::Kind::Episodes, 2});
    model.stopWatching();
    EXPECT_EQ(model.episodeEnd()->autoNextLeft(), std::nullopt);
    EXPECT_FALSE(model.guard()->isAsking());
}

TEST_F(PlayerScreenTest, StopAnswerPausesAndAnUnansweredPromptClosesThePlayer)
{
    PlayerScreenModel &model = playing();
    model.guard()->ask({WatchGuard::Reason::Kind::LongPlayback, 150});
    model.stopWatching();
    EXPECT_FALSE(player->playing);

    int closes = 0;
    QObject::connect(&model, &PlayerScreenModel::closeRequested, [&] { ++closes; });
    player->setTimeControl(TimeControl::Playing);
    model.guard()->ask({WatchGuard::Reason::Kind::LongPlayback, 150});
    advance(31s);
    EXPECT_EQ(closes, 1);
}

TEST_F(PlayerScreenTest, TheGuardIsFedPlayingTimeOnly)
{
    PlayerScreenModel &model = playing();
    advance(10s);
    EXPECT_DOUBLE_EQ(model.guard()->playedSeconds(), 10);
    player->setTimeControl(TimeControl::Paused);
    advance(10s);
    EXPECT_DOUBLE_EQ(model.guard()->playedSeconds(), 10);
    model.jump(true); // activity
    EXPECT_DOUBLE_EQ(model.guard()->playedSeconds(), 0);
}

TEST_F(PlayerScreenTest, DoubleTapsJumpAndFlashTheirStep)
{
    settings.setReal(seekStepKey, 15);
    clock.setCoarseEarliness(0.05); // a flash stays its whole time, though the system may end a sleep early
    PlayerScreenModel &model = playing();
    player->tick(4, 1400);
    model.gestures()->doubleTapped(50, 390);
    EXPECT_EQ(player->seeks.last(), 0);
    EXPECT_EQ(model.gestures()->flashText(), QStringLiteral("-15"));
    EXPECT_EQ(model.backLabel(), QStringLiteral("Back 15 seconds"));
    advance(400ms);
    model.gestures()->doubleTapped(195, 390); // the middle jumps forward
    EXPECT_EQ(model.gestures()->flashText(), QStringLiteral("+15"));
    advance(400ms);
    EXPECT_EQ(model.gestures()->flashText(), QStringLiteral("+15")); // the first flash's clear leaves the second alone
    advance(PlayerGestures::flashClearDelay - 400ms - 20ms);
    EXPECT_EQ(model.gestures()->flashText(), QStringLiteral("+15"));
    advance(20ms);
    EXPECT_EQ(model.gestures()->flashText(), QString());
}

TEST_F(PlayerScreenTest, PansScrubOrSetTheLevelsWithTheHeadsUpDisplay)
{
    PlayerScreenModel &model = playing();
    player->tick(600, 1400);
    model.gestures()->panBegan(10, 10, 100, 390); // as high as wide: a scrub
    model.gestures()->panMoved(120, 0);
    EXPECT_TRUE(model.gestures()->hudShown());
    EXPECT_EQ(model.gestures()->hudKind(), QStringLiteral("seek"));
    EXPECT_EQ(model.gestures()->hudText(), QStringLiteral("10:10"));
    model.gestures()->panEnded();
    EXPECT_EQ(player->seeks.last(), 610);
    advance(500ms);
    EXPECT_FALSE(model.gestures()->hudShown());

    const int seeks = int(player->seeks.size());
    model.gestures()->panBegan(2, -20, 300, 390); // upright on the right half: the volume
    model.gestures()->panMoved(0, -160);
    EXPECT_DOUBLE_EQ(player->volume, 0.5 + 0.5); // from 1 it stays at 1
    model.gestures()->panMoved(0, 320);
    EXPECT_DOUBLE_EQ(player->volume, 0);
    EXPECT_EQ(model.gestures()->hudSymbol(), QStringLiteral("speaker.slash.fill"));
    model.gestures()->panEnded();

    model.gestures()->panBegan(0, 20, 40, 390); // upright on the left half: the brightness
    model.gestures()->panMoved(0, 160);
    EXPECT_DOUBLE_EQ(model.gestures()->brightness(), 0.5);
    EXPECT_EQ(model.gestures()->hudKind(), QStringLiteral("brightness"));
    model.gestures()->panEnded();
    EXPECT_EQ(player->seeks.size(), seeks);
    advance(1300ms);
    EXPECT_FALSE(model.gestures()->hudShown());
}

// A tap waits out the double-tap time before it shows or hides the controls, so that the second tap of a
// double tap or a double click takes it back: they jump or switch the window's full screen instead.
TEST_F(PlayerScreenTest, ATapTogglesTheControlsOnlyOnceItCannotBeTheFirstOfTwo)
{
    PlayerScreenModel &model = playing();
    PlayerGestures &gestures = *model.gestures();
    QWindow window;
    model.windowState()->setWindow(&window);
    const std::chrono::milliseconds interval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    advance(1s);
    ASSERT_TRUE(model.chromeVisible());

    gestures.tapped();
    advance(interval - 250ms);
    EXPECT_TRUE(model.chromeVisible());
    advance(250ms);
    EXPECT_FALSE(model.chromeVisible());

    gestures.tapped();
    gestures.doubleTapped(300, 390);
    EXPECT_EQ(gestures.flashText(), QStringLiteral("+10"));
    advance(interval + 250ms);
    EXPECT_FALSE(model.chromeVisible());

    gestures.tapped();
    gestures.doubleClicked();
    EXPECT_TRUE(model.windowState()->isFullScreen());
    advance(interval + 250ms);
    EXPECT_FALSE(model.chromeVisible());

    // A tap counts as activity for the guard once it acts.
    advance(10s);
    ASSERT_GT(model.guard()->playedSeconds(), 0);
    gestures.tapped();
    advance(interval + 250ms);
    EXPECT_TRUE(model.chromeVisible());
    EXPECT_DOUBLE_EQ(model.guard()->playedSeconds(), 0);
}

// Up and Down step the volume by a tenth, within 0 ... 1, and show it; the mute button is separate.
TEST_F(PlayerScreenTest, TheVolumeKeysStepTheLevelAndShowIt)
{
    PlayerScreenModel &model = playing();
    PlayerGestures &gestures = *model.gestures();
    gestures.stepVolume(true);
    EXPECT_DOUBLE_EQ(player->volume, 1);
    gestures.stepVolume(false);
    EXPECT_NEAR(player->volume, 0.9, 1e-9);
    EXPECT_TRUE(gestures.hudShown());
    EXPECT_EQ(gestures.hudKind(), QStringLiteral("volume"));
    EXPECT_NEAR(gestures.hudLevel(), 0.9, 1e-9);
    EXPECT_EQ(gestures.hudSymbol(), QStringLiteral("speaker.wave.2.fill"));
    for (int step = 0; step < 12; ++step)
        gestures.stepVolume(false);
    EXPECT_DOUBLE_EQ(player->volume, 0);
    EXPECT_EQ(gestures.hudSymbol(), QStringLiteral("speaker.slash.fill"));
    EXPECT_FALSE(player->muted);
    clock.setCoarseEarliness(0.05); // the display stays its whole time, though the system may end a sleep early
    gestures.stepVolume(true);
    advance(PlayerGestures::hudClearDelay - 20ms);
    EXPECT_TRUE(gestures.hudShown());
    advance(20ms);
    EXPECT_FALSE(gestures.hudShown());
}

// A failure shows the end panel with its own texts, offers no next episode, and Retry loads it again.
TEST_F(PlayerScreenTest, AFailureShowsTheEndPanelWithARetry)
{
    PlayerScreenModel &model = playing();
    PlayerEpisodeEnd &end = *model.episodeEnd();
    player->refuse(QStringLiteral("No such stream"));
    ASSERT_EQ(model.playback()->phase(), PlaybackPhase::Failed);
    EXPECT_EQ(end.panelName(), QStringLiteral("end"));
    EXPECT_EQ(end.endTitle(), QStringLiteral("Unable to play"));
    EXPECT_EQ(end.panelTitle(), QStringLiteral("Unable to play"));
    EXPECT_EQ(end.endSymbol(), QStringLiteral("exclamationmark.triangle"));
    EXPECT_EQ(end.repeatLabel(), QStringLiteral("Retry episode"));
    EXPECT_FALSE(end.offerNext());
    EXPECT_EQ(end.autoNextLeft(), std::nullopt);
    EXPECT_EQ(model.guard()->episodesFinished(), 0);
    const qsizetype opened = player->opened.size();
    end.watchAgainOrRetry();
    EXPECT_EQ(player->opened.size(), opened + 1);
    EXPECT_EQ(end.panelName(), QStringLiteral("none"));
}

// Episodes 4 and 5 of the series saved on disk, each with its title and online address, for the end panel's repair.
class SavedEpisodesTest : public PlayerScreenTest
{
protected:
    void SetUp() override
    {
        OfflineStore store(support);
        QList<DownloadItem> items;
        for (const int number : {4, 5}) {
            DownloadItem item
                = test::savedEpisode(store, QStringLiteral("Frieren"), number, DownloadItem::State::Downloaded, true);
            item.remoteURL = QStringLiteral("https://media.example/stream/%1/master.m3u8").arg(number);
            items << item;
        }
        ASSERT_TRUE(store.save(items));
        engine = std::make_unique<Downloads>(Downloads::Services{transfer, clock, connectivity}, store);
        downloads = engine.get();
    }
    void TearDown() override
    {
        PlayerScreenTest::TearDown();
        engine.reset();
        QDir(support).removeRecursively();
    }

    PlaybackRoute saved(int number) { return engine->offlineRoute(engine->itemForKey(routeKey(21, number))->id); }

    QString support = test::testHome() + QStringLiteral("/saved-episodes");
    Reachability reachability;
    Connectivity connectivity{reachability};
    std::unique_ptr<Downloads> engine;
};

// The end panel's repair is that of the episode on screen: once the online source stands in for a copy
// that would not start, the route is no file and nothing is offered; after the countdown moved on to the
// next saved episode, it removes that one's download.
TEST_F(SavedEpisodesTest, TheRepairFollowsTheEpisodeOnScreen)
{
    PlayerScreenModel &fallback = make(saved(4));
    fallback.start();
    player->fail(QStringLiteral("moov atom not found"));
    ASSERT_EQ(fallback.playback()->route().url, QUrl(QStringLiteral("https://media.example/stream/4/master.m3u8")));
    player->ready(1400);
    end();
    ASSERT_EQ(fallback.episodeEnd()->panelName(), QStringLiteral("end"));
    EXPECT_FALSE(fallback.episodeEnd()->repair()->offerRemove());
    EXPECT_FALSE(fallback.episodeEnd()->repair()->offerDownloadAgain());
    screen.reset();

    PlaybackRoute fourth = saved(4);
    fourth.next = [this](std::stop_token) -> QCoro::Task<PlaybackRoute> { co_return saved(5); };
    PlayerScreenModel &model = make(std::move(fourth));
    model.start();
    player->ready(1400);
    end();
    advance(8s);
    ASSERT_EQ(model.playback()->route().key, routeKey(21, 5));
    player->ready(1400);
    end();
    OfflineRepair &repair = *model.episodeEnd()->repair();
    ASSERT_EQ(model.episodeEnd()->panelName(), QStringLiteral("end"));
    EXPECT_TRUE(repair.offerRemove());
    EXPECT_TRUE(repair.offerDownloadAgain());
    model.episodeEnd()->removeBrokenDownload();
    EXPECT_FALSE(engine->itemForKey(routeKey(21, 5)));
    EXPECT_TRUE(engine->itemForKey(routeKey(21, 4)));
}

TEST_F(PlayerScreenTest, ThePartyRowOpensTheSheetOnceTheOptionsHaveGone)
{
    clock.setCoarseEarliness(0.05); // the sheet waits its whole time, though the system may end a sleep early
    // Without a catalogue title the row says what it needs and is dimmed, as it is for a file on disk.
    PlayerScreenModel &loose = make(episode(4, false));
    EXPECT_EQ(loose.partyRowDetail(), u"Needs a catalogue episode");
    EXPECT_TRUE(loose.partyRowDimmed());
    PlaybackRoute saved = episode(4, false);
    saved.anime = Anime{.id = 21, .title = QStringLiteral("Frieren")};
    saved.url = QUrl::fromLocalFile(QStringLiteral("/srv/episodes/21-4.mp4"));
    EXPECT_TRUE(make(saved).partyRowDimmed());
    EXPECT_EQ(screen->partyRowDetail(), u"Watch together, in sync");
    saved.url = QUrl(QStringLiteral("https://media.example/stream/4/master.m3u8"));
    PlayerScreenModel &model = make(saved);
    EXPECT_FALSE(model.partyRowDimmed());

    model.requestOptions();
    model.openParty();
    EXPECT_FALSE(model.optionsShown());
    EXPECT_FALSE(model.partySheet()->isPresented());
    advance(PlayerScreenModel::partySheetDelay - 10ms);
    EXPECT_FALSE(model.partySheet()->isPresented());
    advance(10ms);
    EXPECT_TRUE(model.partySheet()->isPresented());
    EXPECT_EQ(model.partyScreen()->party(), model.party());
}

TEST_F(PlayerScreenTest, PresenterEmptiesTheScreensRouteAndTearsTheScreenDown)
{
    PlayerPresenter presenter(services(), [this] {
        auto fake = std::make_unique<FakePlayer>();
        player = fake.get();
        return fake;
    });
    std::optional<PlaybackRoute> none;
    presenter.present(none);
    EXPECT_FALSE(presenter.isPresenting());

    std::optional<PlaybackRoute> own = episode(1, false);
    presenter.present(own);
    EXPECT_FALSE(own.has_value());
    ASSERT_TRUE(presenter.isPresenting());
    EXPECT_EQ(presenter.route()->episode, 1);
    EXPECT_EQ(player->opened.size(), 1);

    QPointer<PlayerScreenModel> shown = presenter.screen();
    shown->close();
    test::unwind();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(presenter.isPresenting());
    EXPECT_FALSE(presenter.route().has_value());
    EXPECT_TRUE(shown.isNull());
}

// Full screen is the window's: switched both ways, left by the first Escape, and the window's own state
// (plain, maximised or already full screen) given back when the player closes.
TEST_F(PlayerScreenTest, TheWindowsFullScreenIsSwitchedLeftByEscapeAndGivenBackOnClosing)
{
    const struct
    {
        Qt::WindowStates opened;
        Qt::WindowStates switched; // after the first switch
        Qt::WindowStates left;     // after the Escape that leaves it
    } cases[] = {
        {Qt::WindowNoState, Qt::WindowFullScreen, Qt::WindowNoState},
        {Qt::WindowMaximized, Qt::WindowMaximized | Qt::WindowFullScreen, Qt::WindowMaximized},
        {Qt::WindowFullScreen, Qt::WindowNoState, Qt::WindowNoState},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.opened));
        QWindow window;
        window.setWindowStates(c.opened);
        PlayerScreenModel &model = playing();
        QSignalSpy closing(&model, &PlayerScreenModel::closeRequested);
        model.windowState()->setWindow(&window);
        EXPECT_EQ(model.windowState()->isFullScreen(), c.opened.testFlag(Qt::WindowFullScreen));

        model.windowState()->toggle();
        EXPECT_EQ(window.windowStates(), c.switched);
        if (!c.switched.testFlag(Qt::WindowFullScreen))
            model.windowState()->toggle();
        ASSERT_TRUE(model.windowState()->isFullScreen());
        model.escape();
        EXPECT_EQ(window.windowStates(), c.left);
        EXPECT_FALSE(model.windowState()->isFullScreen());
        EXPECT_EQ(closing.count(), 0);

        // Full screen again, then closed: the window is as it was when the player opened.
        model.windowState()->toggle();
        EXPECT_TRUE(model.windowState()->isFullScreen());
        model.escape();
        model.escape();
        EXPECT_EQ(closing.count(), 1);
        EXPECT_EQ(window.windowStates(), c.opened);
        screen.reset();
    }
}

} // namespace
} // namespace orvane

namespace orvane {
namespace {

// The Episode tab: what plays and how far, the next row on the last episode, the lit chapter and its jump,
// and the restart told to a party as a seek to the beginning.
TEST_F(PlayerScreenTest, TheEpisodeTabTellsWhatPlaysAndJumpsToChapters)
{
    PlaybackRoute route = episode(12, false);
    route.episodeLabel.clear();
    StreamInfo info;
    info.skip = StreamInfo::Skip{StreamInfo::Skip::Segment{85, 175}, std::nullopt};
    route.info = info;
    PlayerScreenModel &model = make(route);
    model.start();
    player->ready(1440);
    player->setTimeControl(TimeControl::Playing);
    player->tick(75, 1440);
    QCoreApplication::processEvents();

    EXPECT_EQ(model.nowPlayingTitle(), QStringLiteral("Frieren"));
    EXPECT_EQ(model.nowPlayingDetail(), QStringLiteral("Now playing"));
    EXPECT_EQ(model.nowPlayingTime(), QStringLiteral("01:15 / 24:00"));
    EXPECT_EQ(model.nextRowDetail(), QStringLiteral("This is the last available episode"));
    ASSERT_EQ(model.chapterRows()->rowCount(), 3);
    EXPECT_EQ(model.chapterRows()->index(2).data(ListTraits<ChapterRow>::StartTextRole).toString(),
              QStringLiteral("02:55"));
    EXPECT_EQ(model.litChapters(), 0);
    player->tick(85.6, 1440);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.litChapters(), 1 << 1); // only the intro's row, within a second of 85

    QList<std::pair<QString, double>> told;
    QObject::connect(model.playback(), &Playback::viewerTransport,
                     [&](const QString &action, double seconds) { told.append({action, seconds}); });
    model.seekToChapter(2);
    EXPECT_EQ(player->seeks.size() ? player->seeks.back() : -1, 175);
    model.seekToChapter(7); // no such row: nothing moves
    EXPECT_EQ(player->seeks.size() ? player->seeks.back() : -1, 175);
    player->finishSeek();
    QCoreApplication::processEvents();
    model.restartEpisode();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.front(), (std::pair{QStringLiteral("seek"), 175.0}));
    EXPECT_EQ(told.back(), (std::pair{QStringLiteral("seek"), 0.0}));
}

} // namespace
} // namespace orvane

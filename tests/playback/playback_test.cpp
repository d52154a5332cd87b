// The rules of the player model against a player that the test steers and a clock that only moves when
// told: phases, the resume position and watched time, the watchdog and recovery budget, transport, and
// what the desktop's Now Playing entry shows.

#include "fake_player.h"
#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/playback/now_playing.h"
#include "app/playback/playback.h"
#include "app/playback/quality_limit.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace orvane {
namespace {

using namespace std::chrono_literals;
using test::FakePlayer;
using TimeControl = MediaPlayer::TimeControl;

// One watchReported signal, cut down to the two values the tests check; the lambda in make() drops
// the episode key and the other arguments.
struct Report
{
    double seconds;
    bool completed;
};

class PlaybackTest : public testing::Test
{
protected:
    // Plain sleeps end as early as the system may end them: the waits that must last are held to it.
    PlaybackTest() { clock.setCoarseEarliness(0.05); }

    void TearDown() override
    {
        // Stopped tasks resume on a later turn of the event loop and unwind: let them, while the clock
        // they sleep on still exists.
        playback.reset();
        test::unwind();
    }

    // Two calls for the same episode share the key from routeKey(21, episode), under which
    // stored() looks up the saved position, but get different ids. A test can therefore make a
    // second model of the same episode that finds what the first one saved.
    PlaybackRoute route(int episode = 3) const
    {
        PlaybackRoute route;
        route.id = QUuid::createUuid();
        route.title = QStringLiteral("Frieren");
        route.episodeLabel = QStringLiteral("Episode %1").arg(episode);
        route.url = QUrl(QStringLiteral("https://media.example/stream/%1/master.m3u8").arg(episode));
        route.key = routeKey(21, episode);
        route.episode = episode;
        route.language = QStringLiteral("hun");
        Anime anime;
        anime.id = 21;
        anime.title = QStringLiteral("Frieren");
        route.anime = anime;
        return route;
    }

    // Replaces the current model, so a reference from an earlier call dangles afterwards. The new
    // Playback is built before the old one is destroyed, and both use the same player, settings
    // and clock. State in those fakes carries over, so tests that loop clear what they compare.
    Playback &make(PlaybackRoute first)
    {
        playback = std::make_unique<Playback>(
            std::move(first), Playback::Services{player, settings, clock, library, transfer, nowPlaying});
        // The lambda writes to reports, which is declared after playback and would be destroyed
        // before it. TearDown resets playback first, so no signal can reach a list that is gone.
        QObject::connect(playback.get(), &Playback::watchReported,
                         [this](qint64, const QString &, int, bool completed, double seconds, double) {
                             reports.append({seconds, completed});
                         });
        return *playback;
    }

    // Starts, makes the item ready and lets it play.
    Playback &playing(double duration = 1400)
    {
        // The order matters: reports that come before ready() are ignored, so Playing has to be
        // reported after it. With no saved position there is no resume seek, and the model is in
        // the Playing phase on return.
        Playback &model = make(route());
        model.start();
        player.ready(duration);
        player.setTimeControl(TimeControl::Playing);
        return model;
    }

    // Moving the clock only makes sleeps due. The code waiting on them runs on later turns of the
    // event loop, so those turns are taken here, before the caller checks anything.
    void advance(std::chrono::milliseconds by)
    {
        clock.advance(by);
        test::unwind();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Returns -1 when nothing is saved. Positions below three seconds are not saved, so -1 cannot
    // be mistaken for a real one.
    double stored(const QString &key = routeKey(21, 3)) const
    {
        return settings.real(Playback::resumePrefix + key).value_or(-1);
    }

    // The order of these members counts: library and nowPlaying are built from settings and clock,
    // and playback uses all the services, so it comes after them.
    FakePlayer player;
    Settings settings{QString()};
    ManualClock clock;
    AnimeLibrary library{settings, clock};
    Transfer transfer;
    NowPlaying nowPlaying{clock};
    std::unique_ptr<Playback> playback;
    QList<Report> reports;
};

TEST(PlaybackPhaseTest, NamesAreExact)
{
    // Takes each phase to its name and back, so two phases that shared a name would fail here. The
    // two checks below show that case and a trailing space are not forgiven.
    for (const auto phase : {PlaybackPhase::Loading, PlaybackPhase::Buffering, PlaybackPhase::Playing,
                             PlaybackPhase::Paused, PlaybackPhase::Ended, PlaybackPhase::Failed})
        EXPECT_EQ(phaseFromName(phaseName(phase)), phase);
    EXPECT_EQ(phaseFromName(u"Playing"), std::nullopt);
    EXPECT_EQ(phaseFromName(u"playing "), std::nullopt);
}

TEST_F(PlaybackTest, FollowsThePlayerThroughItsPhasesAndAppliesTheDefaultRate)
{
    settings.setReal(QStringLiteral("player.defaultRate8"), 1.5);
    Playback &model = make(route());
    model.start();
    EXPECT_EQ(model.phase(), PlaybackPhase::Loading);
    ASSERT_EQ(player.opened.size(), 1);

    // Reports before the item is ready change nothing.
    player.setTimeControl(TimeControl::Playing);
    player.tick(5);
    EXPECT_EQ(model.phase(), PlaybackPhase::Loading);
    EXPECT_EQ(model.position(), 0);

    // Being ready makes the model ask the player to play, yet the phase is Buffering until the
    // player itself reports Playing. The phase follows what the player says, not what was asked of
    // it.
    player.ready(1400);
    EXPECT_EQ(model.phase(), PlaybackPhase::Buffering);
    EXPECT_EQ(model.duration(), 1400);
    EXPECT_TRUE(player.playing);
    player.setTimeControl(TimeControl::Playing);
    EXPECT_EQ(model.phase(), PlaybackPhase::Playing);
    EXPECT_DOUBLE_EQ(player.rate(), 1.5);
    player.setTimeControl(TimeControl::Waiting);
    EXPECT_EQ(model.phase(), PlaybackPhase::Buffering);
    // The position moves on while the player waits, and by the time of the pause 42 is in the
    // settings under the route's key.
    player.tick(42);
    player.setTimeControl(TimeControl::Paused);
    EXPECT_EQ(model.phase(), PlaybackPhase::Paused);
    EXPECT_EQ(stored(), 42);

    // The end holds against later reports; a report of the replaced item does nothing.
    player.end();
    EXPECT_EQ(model.phase(), PlaybackPhase::Ended);
    player.setTimeControl(TimeControl::Playing);
    EXPECT_EQ(model.phase(), PlaybackPhase::Ended);
    // Must be taken before load(), which puts a new item in its place. The late report is then
    // sent in the name of the old item and has to leave the new one in Loading.
    const MediaPlayer::Item old = player.currentItem();
    model.load(route(4));
    player.setTimeControl(TimeControl::Playing, old);
    EXPECT_EQ(model.phase(), PlaybackPhase::Loading);
}

TEST_F(PlaybackTest, AppliesASavedPositionOnlyWellBeforeTheEnd)
{
    struct Case
    {
        double saved;
        bool applied;
    };
    // With a duration of 1320, a saved 1300 leaves 20 s and is applied, while 1305 leaves 15 s and
    // is not. At the low end 3 is applied and 2.9 is not, the same limit that holds for saving.
    for (const Case c : {Case{1300, true}, Case{1305, false}, Case{2.9, false}, Case{3, true}}) {
        SCOPED_TRACE(c.saved);
        settings.setReal(Playback::resumePrefix + routeKey(21, 3), c.saved);
        // The fake player outlives the model of each round, so seeks of an earlier case would
        // otherwise count against this one.
        player.seeks.clear();
        Playback &model = make(route());
        model.start();
        player.ready(1320);
        if (!c.applied) {
            EXPECT_TRUE(player.seeks.isEmpty());
            EXPECT_EQ(model.phase(), PlaybackPhase::Buffering);
            continue;
        }
        // The phase stays Loading until the player confirms the resume seek; only then does the
        // item count as buffering from the right place.
        ASSERT_EQ(player.seeks, QList<double>{c.saved});
        EXPECT_EQ(model.phase(), PlaybackPhase::Loading);
        player.finishSeek(true);
        EXPECT_EQ(model.phase(), PlaybackPhase::Buffering);
    }
}

TEST_F(PlaybackTest, AResumedPositionIsNotCreditedAgain)
{
    // The saved 125 s count as already credited. The first tick at 125.2 is therefore worth 0.2 s
    // and not 125.2, and the next one at 131 adds 5.8. Differences of doubles are not exact, hence
    // the tolerance.
    settings.setReal(Playback::resumePrefix + routeKey(21, 3), 125);
    Playback &model = make(route());
    model.start();
    player.ready(1400);
    player.finishSeek(true);
    player.setTimeControl(TimeControl::Playing);
    player.tick(125.2);
    player.tick(131);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_NEAR(reports[0].seconds, 0.2, 1e-9);
    EXPECT_NEAR(reports[1].seconds, 131 - 125.2, 1e-9);
    EXPECT_DOUBLE_EQ(model.accountedPosition(), 131);
}

TEST_F(PlaybackTest, AResumeSeekThatDoesNotFinishRecovers)
{
    settings.setReal(Playback::resumePrefix + routeKey(21, 3), 300);
    Playback &model = make(route());
    model.start();
    player.ready(1400);
    // A failed resume seek is treated like a stalled load: it uses up one automatic retry and
    // stays in Loading without showing an error.
    player.finishSeek(false);
    EXPECT_EQ(model.phase(), PlaybackPhase::Loading);
    EXPECT_EQ(model.autoRetries(), 1);
    EXPECT_FALSE(model.error());
}

TEST_F(PlaybackTest, SavesOnlyFromThreeSecondsAndReportsTheFurthestPointOnce)
{
    for (const double at : {2.5, 3.0}) {
        // Without this, a position saved in an earlier round or by an earlier model would be
        // resumed by the next one and change the result.
        settings.remove(Playback::resumePrefix + routeKey(21, 3));
        Playback &model = playing();
        player.tick(at);
        model.stop();
        EXPECT_EQ(stored(), at < 3 ? -1 : at);
    }

    // The models of the loop above reported into the same list, so it is emptied before the
    // reports below are counted by index.
    reports.clear();
    settings.remove(Playback::resumePrefix + routeKey(21, 3));
    // Credit is the growth of the furthest point reached. 100 gives 100; the jump to 1000 gives
    // 900, skipped part included; going back to 50 gives 0; and 1005 gives 5, since 1000 was
    // already counted. The history likewise ends at 1005.
    Playback &model = playing();
    player.tick(100);
    model.seek(1000);
    player.tick(1000);
    model.seek(50);
    player.tick(50);
    player.tick(1005);
    ASSERT_EQ(reports.size(), 4);
    EXPECT_EQ(reports[0].seconds, 100);
    EXPECT_EQ(reports[1].seconds, 900);
    EXPECT_EQ(reports[2].seconds, 0);
    EXPECT_EQ(reports[3].seconds, 5);
    ASSERT_FALSE(library.history().isEmpty());
    EXPECT_EQ(library.history().first().seconds, 1005);
    EXPECT_FALSE(library.history().first().completed);
}

TEST_F(PlaybackTest, NothingIsSavedOrReportedBeforeTheItemIsReady)
{
    Playback &model = make(route());
    model.start();
    // A tick, a pause and a stop would each have something to record here if the item were ready.
    // Before that the player's times do not belong to a loaded item, so none of them may leave a
    // trace.
    player.tick(50);
    player.setTimeControl(TimeControl::Paused);
    model.stop();
    EXPECT_EQ(stored(), -1);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PlaybackTest, TheEndRemovesTheResumePositionAndCompletesTheHistory)
{
    playing();
    // At 1390 of 1400 the position is still saved, although it would be too near the end to be
    // applied. The end then removes it, so the episode starts from the beginning next time.
    player.tick(1390);
    EXPECT_EQ(stored(), 1390);
    player.end();
    EXPECT_EQ(stored(), -1);
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_TRUE(reports.last().completed);
    EXPECT_TRUE(library.history().first().completed);
}

TEST_F(PlaybackTest, AnInterruptionInMidStreamRecoversAndIsNoEnd)
{
    Playback &model = playing();
    player.tick(300);
    // Ordinary progress has already been reported by now. Counting from here limits the check
    // below to the reports that the interruption caused.
    const int reportsBefore = int(reports.size());
    player.interrupt();
    EXPECT_EQ(model.phase(), PlaybackPhase::Loading);
    EXPECT_FALSE(model.error());
    EXPECT_EQ(stored(), 300);
    for (const Report &report : reports.mid(reportsBefore))
        EXPECT_FALSE(report.completed);
    EXPECT_FALSE(library.history().first().completed);

    // The recovery opens the route again and the saved position applies to it.
    advance(1400ms);
    // The first recovery pause is 1400 ms, so by now the route has been opened a second time. Once
    // that item is ready, the saved 300 is sought as in any other resume.
    ASSERT_EQ(player.opened.size(), 2);
    player.ready(1400);
    EXPECT_EQ(player.seeks.last(), 300);
}

TEST_F(PlaybackTest, TheWatchdogRecoversFiveTimesWithGrowingPausesThenFails)
{
    Playback &model = make(route());
    model.start();
    // The pauses grow by 1.4 s with each attempt. The third is 4199 ms and not 4200, which is what
    // 3 × 1.4 comes to in binary doubles when cut to whole milliseconds.
    const std::chrono::milliseconds pauses[] = {1400ms, 2800ms, 4199ms, 5600ms, 7000ms};
    for (int attempt = 0; attempt < 5; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_EQ(player.opened.size(), attempt + 1);
        // Both limits are tested to the millisecond: one short of the watchdog time nothing
        // happens, and one more uses up a retry. In the same way, the route is not opened again
        // until the last millisecond of the pause has passed.
        advance(Playback::watchdogTime - 1ms);
        EXPECT_EQ(model.autoRetries(), attempt);
        advance(1ms);
        EXPECT_EQ(model.phase(), PlaybackPhase::Loading);
        EXPECT_EQ(model.autoRetries(), attempt + 1);
        advance(pauses[attempt] - 1ms);
        EXPECT_EQ(player.opened.size(), attempt + 1);
        advance(1ms);
    }
    // One start and five recoveries make six openings. With the budget spent, the next run of the
    // watchdog ends in Failed instead of another pause.
    ASSERT_EQ(player.opened.size(), 6);
    advance(Playback::watchdogTime);
    EXPECT_EQ(model.phase(), PlaybackPhase::Failed);
    EXPECT_EQ(model.error(), Playback::Texts::timedOut);

    // Retry starts over with the full budget.
    model.refresh(true);
    EXPECT_EQ(player.opened.size(), 7);
    EXPECT_EQ(model.phase(), PlaybackPhase::Loading);
    EXPECT_EQ(model.autoRetries(), 0);
}

// A source the player refuses (http: inside https) fails at once with its own text: a fresh source of the
// same stream would be refused alike, so no automatic recovery waits on it; Retry still asks for one.
TEST_F(PlaybackTest, ARefusedSourceFailsAtOnceWithoutRecoveries)
{
    Playback &model = make(route());
    model.start();
    player.refuse(QStringLiteral("Protocol 'http' not on whitelist"));
    EXPECT_EQ(model.phase(), PlaybackPhase::Failed);
    EXPECT_EQ(model.error(), Playback::Texts::insecureSource());
    // Far longer than the first recovery pause of 1400 ms, so a recovery that had been scheduled
    // would show up as a second opening.
    advance(60s);
    EXPECT_EQ(player.opened.size(), 1);
    model.refresh(true);
    EXPECT_EQ(player.opened.size(), 2);
    EXPECT_EQ(model.phase(), PlaybackPhase::Loading);
}

TEST_F(PlaybackTest, BufferingRestartsTheWatchdogAndProgressRestoresTheBudget)
{
    Playback &model = playing();
    player.tick(100);
    // After 10 s of playing, buffering starts the watchdog afresh. Another 10 s make 20 since the
    // start but 10 since the buffering began, so nothing happens yet; 5 s more reach the limit.
    advance(10s);
    player.setTimeControl(TimeControl::Waiting);
    advance(10s);
    EXPECT_EQ(model.phase(), PlaybackPhase::Buffering);
    advance(5s);
    EXPECT_EQ(model.autoRetries(), 1); // the newest start counts: 15 s after the buffering began

    advance(1400ms);
    player.ready(1400);
    // The recovery resumes at the saved 100, and progress counts from there. At 105 the used retry
    // still stands; at 112, twelve seconds on, the budget is full again.
    player.finishSeek(true);
    player.setTimeControl(TimeControl::Playing);
    player.tick(105);
    EXPECT_EQ(model.autoRetries(), 1);
    player.tick(112);
    EXPECT_EQ(model.autoRetries(), 0);
}

TEST_F(PlaybackTest, AReloadThatFailsEndsInItsOwnText)
{
    PlaybackRoute first = route();
    // The co_return after the throw is never reached, but it makes the lambda a coroutine. The
    // exception is then kept in the task and surfaces when the model awaits it, instead of
    // escaping from the call itself.
    first.reload = [](std::stop_token) -> QCoro::Task<PlaybackRoute> {
        throw AppFailure(QStringLiteral("Stream unavailable."));
        co_return PlaybackRoute{};
    };
    Playback &model = make(first);
    model.start();
    player.fail(QStringLiteral("403"));
    // The reload runs once the first recovery pause is over. Its failure ends playback at once
    // with the text of the exception, although four retries are left.
    advance(1400ms);
    EXPECT_EQ(model.phase(), PlaybackPhase::Failed);
    EXPECT_EQ(model.error(), QStringLiteral("Stream unavailable."));
}

TEST_F(PlaybackTest, OfflineCopiesFallBackOnceToTheOnlineSource)
{
    // The missing file is noticed before the player is involved: nothing is opened, and with no
    // remoteFallback the model goes straight to Failed.
    PlaybackRoute missing = route();
    missing.url = QUrl::fromLocalFile(test::testHome() + QStringLiteral("/gone.mp4"));
    Playback &model = make(missing);
    model.start();
    EXPECT_EQ(model.phase(), PlaybackPhase::Failed);
    EXPECT_EQ(model.error(), Playback::Texts::offlineMissing);
    EXPECT_TRUE(player.opened.isEmpty());

    const QString path = test::testHome() + QStringLiteral("/episode.mp4");
    QFile file(path);
    // The file has to exist to get past the check for a missing copy. What it holds does not
    // matter, as the test reports the failure itself through player.fail().
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a video");
    file.close();
    PlaybackRoute offline = route();
    offline.url = QUrl::fromLocalFile(path);
    offline.remoteFallback = QUrl(QStringLiteral("https://media.example/stream/3/master.m3u8"));
    Playback &second = make(offline);
    second.start();
    player.fail();
    // No time has passed on the clock, so the switch to the online source waits for no recovery
    // pause. The route keeps its key, and with it the saved position and the history entry of the
    // episode.
    ASSERT_EQ(player.opened.size(), 2);
    EXPECT_EQ(player.opened.last(), *offline.remoteFallback);
    EXPECT_EQ(second.subtitleNotice(), Playback::Texts::offlineFallback);
    EXPECT_EQ(second.route().key, offline.key);
}

TEST_F(PlaybackTest, SeeksAreCheckedAndClamped)
{
    Playback &model = playing(1400);
    // Negative, infinite and NaN targets are dropped before they reach the player, whereas a
    // finite one past the end is cut to the duration: 5000 becomes 1400.
    for (const double bad : {-3.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        model.seek(bad);
        EXPECT_TRUE(player.seeks.isEmpty());
    }
    model.seek(5000);
    EXPECT_EQ(player.seeks.last(), 1400);
    EXPECT_EQ(model.position(), 1400);
    model.seek(0);
    EXPECT_EQ(player.seeks.last(), 0);

    // After the end a seek still moves the position but does not bring the episode back to life;
    // the phase stays Ended until something like restart() leaves it.
    player.end();
    model.seek(200);
    EXPECT_EQ(model.position(), 200);
    EXPECT_EQ(model.phase(), PlaybackPhase::Ended);
}

TEST_F(PlaybackTest, RestartFromTheEndStartsOverWithoutTheSavedPosition)
{
    Playback &model = playing();
    player.tick(600);
    player.end();
    // The end has just removed the saved position. It is put back so that the test can tell
    // whether restart() clears it; if it did not, the episode could resume at 600 instead of
    // starting at 0.
    settings.setReal(Playback::resumePrefix + routeKey(21, 3), 600);
    model.restart();
    EXPECT_EQ(stored(), -1);
    EXPECT_EQ(model.phase(), PlaybackPhase::Buffering);
    EXPECT_EQ(player.seeks.last(), 0);
    player.finishSeek(true);
    EXPECT_EQ(model.position(), 0);
    EXPECT_TRUE(player.playing);
    player.setTimeControl(TimeControl::Playing);
    EXPECT_EQ(model.phase(), PlaybackPhase::Playing);
}

TEST_F(PlaybackTest, TheSleepTimerPausesAtItsDeadline)
{
    Playback &model = playing();
    model.setSleepTimer(0);
    EXPECT_FALSE(model.sleepDeadline());
    // The second call replaces the first. If the 60 s timer were still running, the player would
    // be paused at the first check below; instead it plays through 1799 s and stops at 1800.
    model.setSleepTimer(60);
    model.setSleepTimer(1800);
    EXPECT_EQ(model.sleepDeadline(), clock.now().addSecs(1800));
    advance(60s);
    EXPECT_TRUE(player.playing);
    advance(1739s);
    EXPECT_TRUE(player.playing);
    advance(1s);
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(model.sleepDeadline());
}

TEST_F(PlaybackTest, SkipTargetsHoldOnlyInsideTheirRange)
{
    PlaybackRoute withSkips = route();
    StreamInfo info;
    info.skip = StreamInfo::Skip{StreamInfo::Skip::Segment{60, 150}, StreamInfo::Skip::Segment{120, 150}};
    withSkips.info = info;
    Playback &model = make(withSkips);
    model.start();
    player.ready(1400);
    struct Case
    {
        double at;
        std::optional<double> intro;
    };
    // The start of a range belongs to it and the end does not: 60 offers the skip, 150 no longer
    // does.
    for (const Case c : {Case{59.9, {}}, Case{60, 150}, Case{149.9, 150}, Case{150, {}}}) {
        player.tick(c.at);
        EXPECT_EQ(model.introSkipTarget(), c.intro) << c.at;
    }
    // The item now ends at 150, exactly where both ranges end. At 130 both would apply, but an
    // intro skip that leads to the end of the episode is not offered, while the outro skip is.
    model.load(withSkips);
    player.ready(150);
    player.tick(130);
    EXPECT_EQ(model.introSkipTarget(), std::nullopt);
    EXPECT_EQ(model.outroSkipTarget(), 150);
}

TEST_F(PlaybackTest, TheSubtitleDelayIsRoundedAndClamped)
{
    Playback &model = make(route());
    // The delay is kept in steps of 0.05 s. 0.124 is 2.48 steps and becomes 2, or 0.1; 0.125 is
    // 2.5 steps and becomes 3, or 0.15. Values beyond 5 s either way are cut to that limit, and
    // the setting stores the kept value, not the asked one.
    for (const auto [asked, kept] : {std::pair{0.124, 0.1}, {0.125, 0.15}, {7.0, 5.0}, {-6.2, -5.0}}) {
        model.setSubtitleDelay(asked);
        EXPECT_DOUBLE_EQ(model.subtitleDelay(), kept) << asked;
        EXPECT_DOUBLE_EQ(*settings.real(Playback::subtitleDelayKey), kept);
    }
}

TEST_F(PlaybackTest, PreparedCaptionsShowWithTheDelayAndTurnOff)
{
    PlaybackRoute withCaptions = route();
    // This one string ties the route's subtitleURL, the track and the prepared text together, and
    // selectedCaption() returns it as well. If they differed, the prepared text would not be found
    // for the track.
    const QString file = QStringLiteral("https://media.example/captions/21/3/hu.vtt");
    withCaptions.subtitleURL = QUrl(file);
    StreamInfo info;
    info.tracks = QList<SubtitleTrack>{{file, QStringLiteral("Magyar")}};
    info.preparedCaptions.insert(file, "WEBVTT\n\n00:00:10.000 --> 00:00:12.000\nSzia!\n");
    withCaptions.info = info;
    Playback &model = make(withCaptions);
    model.start();
    ASSERT_TRUE(test::waitUntil([&] { return model.captionCueCount() == 1; }));
    EXPECT_EQ(model.selectedCaption(), file);
    EXPECT_EQ(model.subtitleNotice(), std::nullopt);
    player.ready(1400);
    player.setTimeControl(TimeControl::Playing);
    player.tick(10.5);
    EXPECT_EQ(model.subtitle(), QStringLiteral("Szia!"));
    // The cue runs from 10 to 12, and a delay of 1 moves it to 11 to 13. At 10.5 the text
    // disappears at once, without waiting for a tick, and at 11.5 it is back.
    model.setSubtitleDelay(1);
    EXPECT_EQ(model.subtitle(), QString());
    player.tick(11.5);
    EXPECT_EQ(model.subtitle(), QStringLiteral("Szia!"));
    model.selectCaption(std::nullopt);
    EXPECT_EQ(model.subtitle(), QString());
    // 11.6 is still inside the delayed cue, so an empty subtitle here shows that the captions are
    // off and not merely between two cues.
    player.tick(11.6);
    EXPECT_EQ(model.subtitle(), QString());
}

TEST_F(PlaybackTest, AFailingCaptionFileGivesWayToAnotherOfTheSameLanguage)
{
    // Nobody listens on the first address: its fetch fails at once.
    const QString dead = QStringLiteral("https://127.0.0.1:9/hu.vtt");
    const QString english = QStringLiteral("https://media.example/en.vtt");
    const QString second = QStringLiteral("https://media.example/hu-2.vtt");
    PlaybackRoute withCaptions = route();
    withCaptions.subtitleURL = QUrl(dead);
    StreamInfo info;
    // The English track comes before the second Hungarian one, so taking simply the next in the
    // list would fail. Magyar and Hungarian have to be recognised as the same language.
    info.tracks = QList<SubtitleTrack>{
        {dead, QStringLiteral("Magyar")}, {english, QStringLiteral("English")}, {second, QStringLiteral("Hungarian")}};
    info.preparedCaptions.insert(english, "WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nHello\n");
    info.preparedCaptions.insert(second, "WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nSzia\n");
    withCaptions.info = info;
    Playback &model = make(withCaptions);
    model.start();
    // Both remaining files hold a single cue, so the count shows only that some file has loaded;
    // the selected caption tells which.
    ASSERT_TRUE(test::waitUntil([&] { return model.captionCueCount() == 1; }, 20s));
    EXPECT_EQ(model.selectedCaption(), second);
}

TEST_F(PlaybackTest, NowPlayingFollowsEveryEpisodeAndTheCurrentPlaybackOnly)
{
    settings.setReal(QStringLiteral("player.defaultRate8"), 1.5);
    PlaybackRoute first = route(3);
    // The next route comes from a coroutine, so playNext() does not finish on the spot and the
    // test has to wait for the second opening.
    first.next = [this](std::stop_token) -> QCoro::Task<PlaybackRoute> { co_return route(4); };
    Playback &model = make(first);
    model.start();
    EXPECT_EQ(nowPlaying.current(), &model);
    EXPECT_EQ(nowPlaying.info()->title, QStringLiteral("Frieren"));
    EXPECT_EQ(nowPlaying.info()->artist, QStringLiteral("Episode 3"));
    EXPECT_EQ(nowPlaying.info()->rate, 0);
    player.ready(1400);
    player.setTimeControl(TimeControl::Playing);
    EXPECT_EQ(nowPlaying.info()->rate, 1.5);
    EXPECT_EQ(nowPlaying.info()->duration, 1400);

    model.playNext();
    ASSERT_TRUE(test::waitUntil([&] { return player.opened.size() == 2; }));
    EXPECT_EQ(nowPlaying.info()->artist, QStringLiteral("Episode 4"));
    // The entry shows rate 0 while the new item loads, though the previous one was playing at 1.5;
    // otherwise the desktop would let the time run on before playback starts.
    EXPECT_EQ(nowPlaying.info()->rate, 0);

    // A second playback takes over; stopping the first one leaves the second's entry alone.
    auto other = std::make_unique<Playback>(route(7),
                                            Playback::Services{player, settings, clock, library, transfer, nowPlaying});
    other->start();
    model.stop();
    EXPECT_EQ(nowPlaying.current(), other.get());
    EXPECT_EQ(nowPlaying.info()->artist, QStringLiteral("Episode 7"));
    other->stop();
    EXPECT_EQ(nowPlaying.current(), nullptr);
    EXPECT_FALSE(nowPlaying.info());
    // Destroyed before TearDown runs, so that its stopped tasks are unwound there too, while the
    // clock still exists.
    other.reset();
}

TEST_F(PlaybackTest, RemoteCommandsActOnTheCurrentPlaybackWhenTheyRun)
{
    Playback &model = make(route());
    model.start();
    nowPlaying.play(); // the saved position is still being applied
    QCoreApplication::processEvents();
    EXPECT_EQ(player.plays, 0);

    player.ready(1400);
    player.setTimeControl(TimeControl::Playing);
    player.tick(4);
    // Skips are counted from the current position and then clamped: 4 - 10 gives 0, and 1395 + 10
    // gives 1400. A command acts on a later turn of the event loop, which is why each is followed
    // by processEvents().
    nowPlaying.skip(-10);
    QCoreApplication::processEvents();
    EXPECT_EQ(player.seeks.last(), 0);
    player.tick(1395);
    nowPlaying.skip(10);
    QCoreApplication::processEvents();
    EXPECT_EQ(player.seeks.last(), 1400);

    nowPlaying.togglePlayPause();
    QCoreApplication::processEvents();
    EXPECT_FALSE(player.playing);

    player.end();
    // The count may have changed during the steps above, so it is compared with its value at the
    // end of the episode: a play command does not start a finished one again.
    const int plays = player.plays;
    nowPlaying.play();
    QCoreApplication::processEvents();
    EXPECT_EQ(player.plays, plays);

    model.stop();
    // After stop() the entry has no current playback, so a command from the desktop finds nothing
    // to act on and the player sees no further seek.
    const qsizetype seeks = player.seeks.size();
    nowPlaying.changePosition(30);
    QCoreApplication::processEvents();
    EXPECT_EQ(player.seeks.size(), seeks);
}

TEST_F(PlaybackTest, TheViewersOwnTransportIsAnnounced)
{
    Playback &model = playing();
    QList<std::pair<QString, double>> announced;
    QObject::connect(&model, &Playback::viewerTransport,
                     [&](const QString &action, double seconds) { announced.append({action, seconds}); });
    model.viewerSeek(120);
    model.viewerPause();
    model.viewerPlay();
    model.seek(300);      // a party's seek is not the viewer's
    model.viewerSeek(-1); // refused, so not announced
    // The desktop's media controls and keys are the viewer's own too.
    model.remoteSeek(200);
    model.remotePlayPause(false);
    model.remoteSkip(15);
    model.remoteToggle(); // the fake still says it plays
    // The second value is the position after the action. It follows a seek at once, without a
    // tick, so pause and play report 120, and the skip of 15 from 200 gives 215.
    const QList<std::pair<QString, double>> expected{{QStringLiteral("seek"), 120},  {QStringLiteral("pause"), 120},
                                                     {QStringLiteral("play"), 120},  {QStringLiteral("seek"), 200},
                                                     {QStringLiteral("pause"), 200}, {QStringLiteral("seek"), 215},
                                                     {QStringLiteral("pause"), 215}};
    EXPECT_EQ(announced, expected);
}

TEST(QualityLimitTest, ChoosesTheLargestTrackWithinTheCeiling)
{
    // Each entry gives id, width, height, bitrate and whether the track is selected now. The
    // selected one is not preferred: the cases below also choose the other two.
    const QList<MediaPlayer::VideoTrack> tracks{
        {1, 640, 360, 765600, false}, {2, 854, 480, 1205600, false}, {3, 1280, 720, 2525600, true}};
    // A 0 sets no limit, and all zeros choose nothing. At 1,000,000 the 854x480 track fits in size
    // but not with its 1,205,600, so track 1 is taken; without a bitrate limit it is track 2. If
    // nothing fits, the smallest track is used.
    struct Case
    {
        QualityLimit limit;
        std::optional<qint64> track;
    };
    for (const Case &c :
         {Case{{0, 0, 0}, std::nullopt}, Case{{6'000'000, 1920, 1080}, 3}, Case{{3'000'000, 1280, 720}, 3},
          Case{{1'000'000, 854, 480}, 1}, Case{{0, 854, 480}, 2}, Case{{100'000, 320, 180}, 1}})
        EXPECT_EQ(chooseVideoTrack(tracks, c.limit), c.track) << c.limit.maxHeight;
    EXPECT_EQ(chooseVideoTrack({}, {0, 854, 480}), std::nullopt);
}

} // namespace
} // namespace orvane

// The full-screen player in the real window against the stand-in: the first title's episode plays with
// its caption, pauses and jumps by keyboard, seeks and plays by mouse, closes by Escape, and a second
// presentation of the same episode resumes where the first one stopped; a stream whose playlist names
// http: addresses ends at once on the failure panel with its own text.

#include "flow_support.h"
#include "test_support.h"

#include "app/playback/playback.h"
#include "app/player/player_presenter.h"
#include "platform/video_surface.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

class PlayerFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << CompositionRoot::playFirstTitleArgument;
    }

    void SetUp() override
    {
        Flow::SetUp();
        window->resize(390, 844);
        // There is no window manager to give the window the keyboard: ask for it, as a click would.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    Playback *playback() const
    {
        PlayerScreenModel *screen = root->player().screen();
        return screen ? screen->playback() : nullptr;
    }

    bool reaches(PlaybackPhase phase)
    {
        return waitUntil([&] { return playback() && playback()->phase() == phase; }, 30s);
    }

    // A click at a share of the scrubber's width.
    void clickScrubber(double share)
    {
        QQuickItem *scrubber = control(QStringLiteral("player.seek"));
        ASSERT_TRUE(scrubber);
        const QPointF at = scrubber->mapToScene(QPointF(scrubber->width() * share, scrubber->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
    }
};

TEST_F(PlayerFlow, PlaysPausesSeeksClosesAndResumes)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    auto *video = qobject_cast<VideoSurface *>(control(QStringLiteral("player.video")));
    ASSERT_TRUE(video);
    EXPECT_TRUE(waitUntil([&] { return video->framesDrawn() > 3; }));
    EXPECT_TRUE(waitUntil([&] { return !playback()->subtitle().isEmpty(); }, 15s));
    EXPECT_TRUE(control(QStringLiteral("player.caption")));

    // Space pauses; the controls come back and stay while paused; Right jumps ten seconds ahead.
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    EXPECT_TRUE(root->player().screen()->chromeVisible());
    const double before = playback()->position();
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_TRUE(waitUntil([&] { return std::abs(playback()->position() - (before + 10)) < 1; }));
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_TRUE(waitUntil([&] { return std::abs(playback()->position() - before) < 1; }));

    // The mouse: a click on the scrubber seeks there; the play button plays, then pauses again.
    const double duration = playback()->duration();
    ASSERT_GT(duration, 20);
    clickScrubber(0.4);
    EXPECT_TRUE(waitUntil([&] { return std::abs(playback()->position() - duration * 0.4) < 1; }));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.togglePlayback")));
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.togglePlayback")));
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    const double stoppedAt = playback()->position();
    const PlaybackRoute route = *root->player().route();

    // Escape closes the player; the screen and its playback go.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !root->player().isPresenting(); }));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("player.video")); }));

    // The same episode again starts where it stopped.
    root->player().show(route);
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    EXPECT_GE(playback()->position(), stoppedAt - 0.5);
    EXPECT_LT(playback()->position(), stoppedAt + 5);

    // The close button closes it too.
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.close")));
    EXPECT_TRUE(waitUntil([&] { return !root->player().isPresenting(); }));
}

// The options button opens the sheet on its Episode tab: the now-playing card names the episode, and a
// chapter row moves the playback to its marker.
TEST_F(PlayerFlow, TheEpisodeTabJumpsToAChapter)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.options")));
    ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("player.nowPlayingCard")) != nullptr; }));
    EXPECT_TRUE(control(QStringLiteral("player.restartRow")));
    const QList<ChapterMarker> markers = root->player().screen()->chapters();
    ASSERT_GE(markers.size(), 3); // the stand-in's episodes have an intro
    const QString intro = QStringLiteral("player.chapter.After the intro");
    reveal(QStringLiteral("player.optionsPage"), intro);
    ASSERT_FALSE(HasFatalFailure());
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(intro));
    EXPECT_TRUE(waitUntil([&] { return std::abs(playback()->position() - markers[2].start) < 1; }));
}

TEST_F(PlayerFlow, AStreamWithHttpSegmentsEndsAtOnceOnTheFailurePanel)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    PlaybackRoute route = *root->player().route();
    const QUrl mixed = QUrl(route.url.toString().section(u'/', 0, -2) + QStringLiteral("/mixed.m3u8"));
    const QString playlist
        = QStringLiteral("#EXTM3U\n#EXT-X-VERSION:6\n#EXT-X-TARGETDURATION:3\n#EXT-X-PLAYLIST-TYPE:VOD\n"
                         "#EXTINF:3.0,\nhttp://127.0.0.1:9/segment-000.ts\n#EXT-X-ENDLIST\n");
    standin->setFault({.host = QStringLiteral("media"),
                       .path = mixed.path(),
                       .status = 200,
                       .body = playlist.toUtf8(),
                       .contentType = QStringLiteral("application/vnd.apple.mpegurl")});
    route.id = QUuid::createUuid();
    route.url = mixed;
    route.reload = {};
    root->player().show(route);

    // Well inside the load watchdog's 15 seconds, and with no automatic recovery in between.
    QElapsedTimer took;
    took.start();
    ASSERT_TRUE(reaches(PlaybackPhase::Failed));
    EXPECT_LT(took.elapsed(), 8000);
    EXPECT_EQ(playback()->autoRetries(), 0);
    EXPECT_TRUE(control(QStringLiteral("player.panel")));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("player.loading")));
    QQuickItem *panel = control(QStringLiteral("player.panel"));
    ASSERT_TRUE(panel);
    const auto shows = [&](QQuickItem *item, const QString &text, const auto &self) -> bool {
        if (item->isVisible() && item->property("text").toString() == text)
            return true;
        for (QQuickItem *child : item->childItems()) {
            if (self(child, text, self))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(shows(panel, Playback::Texts::insecureSource(), shows));
}

} // namespace

// The full-screen player in the real window against the stand-in: the first title's episode plays with
// its caption, pauses and jumps by keyboard, seeks and plays by mouse, closes by Escape, and a second
// presentation of the same episode resumes where the first one stopped; a signed-in viewer's progress
// reaches the account while playing and on closing; F11, F and a double click switch the window to full
// screen, Escape leaves it before it closes, and the window is given back as it was; a stream whose
// playlist names http: addresses ends at once on the failure panel with its own text; the options sheet
// scrolls with the wheel, keeps its track menu inside the window and closes with Done.

#include "player_flow.h"
#include "private_entries.h"
#include "test_support.h"

#include "app/client/api_client.h"
#include "app/playback/playback.h"
#include "app/player-options/progress_sync.h"
#include "app/player/player_presenter.h"
#include "platform/directories.h"
#include "platform/settings.h"
#include "platform/video_surface.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

class PlayerFlow : public PlayerFlowBase
{
protected:
    bool reaches(PlaybackPhase phase)
    {
        return waitUntil([&] { return playback() && playback()->phase() == phase; }, 30s);
    }

    // Plays the episode again from a playlist that names an http: segment, which libmpv refuses.
    void playInsecureSource()
    {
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
    }

    // Three notches of the mouse wheel, downwards, at `at` in the window.
    void wheelDown(QPointF at)
    {
        static quint64 timestamp = 1000;
        for (int notch = 0; notch < 3; ++notch) {
            QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            wheel.setTimestamp(timestamp += 40);
            QCoreApplication::sendEvent(window, &wheel);
        }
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

    // The caption file it kept, and everything else the run wrote, is the user's alone.
    EXPECT_TRUE(QFileInfo::exists(Directories::support() + QStringLiteral("/NativeCaptions")));
    for (const QString &folder : {Directories::support(), Directories::caches(), Directories::config()})
        EXPECT_EQ(entriesNotPrivate(folder), QStringList()) << folder.toStdString();
}

// The options button opens the sheet on its Episode tab: the now-playing card names the episode, and a
// chapter row moves the playback to its marker. The sheet comes in without motion, so the row that is
// scrolled into view is where the click lands.
TEST_F(PlayerFlow, TheEpisodeTabJumpsToAChapter)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.options")));
    // With motion reduced the sheet stands where it rests from the first look that shows it.
    QQuickItem *sheet = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (sheet = findShownItem(window->contentItem(), QStringLiteral("sheet.panel"))); }));
    EXPECT_EQ(sheet->property("slide").toReal(), 0);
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

// Signed in, the viewer's steps reach the account: none before the 10th second, one when the jumps pass it,
// one for the step from 30 seconds, and one more when the player closes. The first one fails, and the
// warning line says so for the rest of the presentation.
TEST_F(PlayerFlow, ASignedInViewersProgressIsPostedWhilePlayingAndOnClosing)
{
    await(root->api().signIn(standin->demoEmail(), standin->demoPassword(), {}));
    standin->setFault({.path = ProgressSync::path,
                       .status = 500,
                       .body = QByteArray(R"({"error":"The database is busy."})"),
                       .times = 1});
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    ASSERT_LT(playback()->position(), 10);
    const auto posts = [&] {
        const QList<QJsonObject> requests = standin->requests(QStringLiteral("service"), ProgressSync::path);
        return std::count_if(requests.begin(), requests.end(),
                             [](const QJsonObject &request) { return request.value(u"method").toString() == u"POST"; });
    };
    EXPECT_EQ(posts(), 0);

    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_TRUE(waitUntil([&] { return posts() == 1; }));
    QQuickItem *warning = control(QStringLiteral("player.warning"));
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->property("text").toString(),
              ProgressSync::failurePrefix + QStringLiteral("The database is busy."));
    QTest::keyClick(window, Qt::Key_Right);
    ASSERT_TRUE(waitUntil([&] { return playback()->position() >= 20; }));
    QTest::keyClick(window, Qt::Key_Right);
    ASSERT_TRUE(waitUntil([&] { return playback()->position() >= 30; }));
    EXPECT_TRUE(waitUntil([&] { return posts() == 2; }));
    EXPECT_TRUE(control(QStringLiteral("player.warning")));

    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !root->player().isPresenting(); }));
    EXPECT_TRUE(waitUntil([&] { return posts() == 3; }));
    QTest::qWait(300); // and no post follows within this stretch
    EXPECT_EQ(posts(), 3);
}

TEST_F(PlayerFlow, AStreamWithHttpSegmentsEndsAtOnceOnTheFailurePanel)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    playInsecureSource();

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

TEST_F(PlayerFlow, TheOptionsSheetScrollsKeepsItsMenuInTheWindowAndClosesWithDone)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    // The wheel over the picture moves nothing under the player.
    QQuickItem *home = findItem(window->contentItem(), QStringLiteral("home.list"));
    ASSERT_TRUE(home);
    wheelDown(QPointF(window->width() / 2.0, window->height() / 2.0));
    QTest::qWait(300); // a flick the wheel started would have moved the list within this stretch
    EXPECT_EQ(home->property("contentY").toReal(), 0);

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.options")));
    ASSERT_TRUE(waitUntil([&] { return root->player().screen()->optionsShown(); }));
    ASSERT_TRUE(waitForRest(QStringLiteral("player.sheetTab.2")));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.sheetTab.2")));
    ASSERT_TRUE(control(QStringLiteral("player.playbackTab")));

    // The mouse wheel over the sheet's longest tab scrolls it.
    QQuickItem *page = control(QStringLiteral("player.optionsPage"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->property("contentHeight").toReal() > page->height() + 40; }));
    ASSERT_TRUE(waitForRest(QStringLiteral("player.playbackTab")));
    wheelDown(page->mapToScene(QPointF(page->width() / 2, page->height() / 2)));
    EXPECT_TRUE(waitUntil([&] { return page->property("contentY").toReal() > 20; }))
        << page->property("contentY").toReal() << " of " << page->property("contentHeight").toReal() << " in "
        << page->height();

    // The track menu near the window's bottom opens wholly inside the window.
    page->setProperty("contentY", 0);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.sheetTab.1")));
    ASSERT_TRUE(control(QStringLiteral("player.subtitlesTab")));
    reveal(page, QStringLiteral("player.track"));
    ASSERT_FALSE(HasFatalFailure());
    page->setProperty("contentY", page->property("contentHeight").toReal() - page->height());
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.track")));
    ASSERT_TRUE(control(QStringLiteral("player.track.0")));
    QQuickItem *last = nullptr;
    for (int i = 0; QQuickItem *choice = findShownItem(window->contentItem(), QStringLiteral("player.track.%1").arg(i));
         ++i)
        last = choice;
    ASSERT_TRUE(last);
    const QRectF lastChoice = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
    EXPECT_LE(lastChoice.bottom(), window->height()) << lastChoice.bottom();
    EXPECT_GE(lastChoice.top(), 0);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("player.track.0")); }));

    // Done closes the sheet, and the player goes on showing.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.settingsDone")));
    EXPECT_TRUE(waitUntil([&] { return !root->player().screen()->optionsShown(); }));
    EXPECT_TRUE(
        waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("player.settingsDone")); }));
    EXPECT_TRUE(root->player().isPresenting());
}

// The options button's tip, shown while the mouse rests on it, goes once the sheet it opened covers the
// player, though the mouse has not moved: the covered button takes no clicks and shows no hover.
TEST_F(PlayerFlow, AButtonsTipGoesWhenTheSheetItOpenedCoversIt)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    const QPoint options = centreOf(QStringLiteral("player.options"));
    QTest::mouseMove(window, options);
    const auto tip = [&] { return findShownItem(window->contentItem(), QStringLiteral("hover.tip.text")); };
    ASSERT_TRUE(waitUntil([&] { return tip() != nullptr; }));
    EXPECT_EQ(tip()->property("text").toString(), QStringLiteral("Player options"));

    QTest::mouseClick(window, Qt::LeftButton, {}, options);
    ASSERT_TRUE(waitUntil([&] { return root->player().screen()->optionsShown(); }));
    ASSERT_TRUE(waitForRest(QStringLiteral("player.settingsDone")));
    EXPECT_EQ(tip(), nullptr);
    QQuickItem *button = findItem(window->contentItem(), QStringLiteral("player.options"));
    ASSERT_TRUE(button);
    EXPECT_EQ(findShownItem(button, QStringLiteral("hover.wash")), nullptr);
}

TEST_F(PlayerFlow, FullScreenIsTheWindowsAndEscapeLeavesItFirst)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    const Qt::WindowStates opened = window->windowStates();
    ASSERT_FALSE(opened.testFlag(Qt::WindowFullScreen));
    const auto fullScreen = [&] { return window->windowStates().testFlag(Qt::WindowFullScreen); };

    QTest::keyClick(window, Qt::Key_F11);
    EXPECT_TRUE(waitUntil(fullScreen));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !fullScreen(); }));
    EXPECT_TRUE(root->player().isPresenting());

    // A double click on the picture, away from the controls, switches it both ways.
    QQuickItem *video = control(QStringLiteral("player.video"));
    ASSERT_TRUE(video);
    const QPoint picture = video->mapToScene(QPointF(video->width() / 2, video->height() / 3)).toPoint();
    QTest::mouseDClick(window, Qt::LeftButton, {}, picture);
    EXPECT_TRUE(waitUntil(fullScreen));
    // Apart by more than the double-click interval, so that the second is no third click of the first.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseDClick(window, Qt::LeftButton, {}, picture);
    EXPECT_TRUE(waitUntil([&] { return !fullScreen(); }));
    EXPECT_EQ(playback()->phase(), PlaybackPhase::Paused);

    // F, then the close button: the player goes and the window is as it was.
    QTest::keyClick(window, Qt::Key_F);
    EXPECT_TRUE(waitUntil(fullScreen));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.close")));
    ASSERT_TRUE(waitUntil([&] { return !root->player().isPresenting(); }));
    EXPECT_EQ(window->windowStates(), opened);
}

// On the pad the bottom panel spreads across the window: the four gaps of the transport row are shared
// equally, and the next-episode card spans the width. The options sheet is a card there, and its content
// keeps to the card's rounded corners.
class PlayerPadFlow : public PlayerFlow
{
protected:
    QByteArray idiom() const override { return QByteArrayLiteral("pad"); }
    void SetUp() override
    {
        PlayerFlow::SetUp();
        window->resize(1280, 800);
    }
};

TEST_F(PlayerPadFlow, TheControlsSpreadAcrossTheWidthAndTheOptionsCardKeepsItsCorners)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("player.queueCard")) && window->width() == 1280; }));
    ASSERT_TRUE(waitForRest(QStringLiteral("player.pip")));
    QList<QRectF> row;
    for (const char *name : {"player.mute", "player.back10", "player.togglePlayback", "player.forward", "player.pip"}) {
        QQuickItem *button = control(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        row.append(button->mapRectToScene(QRectF(0, 0, button->width(), button->height())));
    }
    const qreal firstGap = row[1].left() - row[0].right();
    EXPECT_GT(firstGap, 100);
    for (int i = 1; i < row.size(); ++i)
        EXPECT_NEAR(row[i].left() - row[i - 1].right(), firstGap, 1) << "gap " << i;
    EXPECT_EQ(control(QStringLiteral("player.queueCard"))->width(), window->width() - 28);

    // In the light palette, whose sheet stands apart from the dark picture around it.
    root->settings().setText(QStringLiteral("appearance.mode"), QStringLiteral("light"));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.options")));
    ASSERT_TRUE(waitForRest(QStringLiteral("player.settingsDone")));
    QQuickItem *panel = findShownItem(window->contentItem(), QStringLiteral("sheet.panel"));
    QQuickItem *page = control(QStringLiteral("player.optionsPage"));
    ASSERT_TRUE(panel && page);
    const QColor content = page->parentItem()->property("color").value<QColor>();
    ASSERT_GT(content.lightness(), 128);
    const QRectF card = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    const QImage drawn = window->grabWindow();
    const qreal ratio = drawn.width() / qreal(window->width());
    const auto at = [&](qreal x, qreal y) { return drawn.pixelColor(QPointF(x * ratio, y * ratio).toPoint()); };
    EXPECT_EQ(at(card.center().x(), card.top() + 12).name(), content.name());
    for (const QPointF corner : {QPointF(card.left() + 1, card.top() + 9), QPointF(card.left() + 1, card.bottom() - 2),
                                 QPointF(card.right() - 2, card.bottom() - 2)})
        EXPECT_NE(at(corner.x(), corner.y()).name(), content.name()) << corner.x() << ", " << corner.y();
}

// On a phone held sideways the failure panel is taller than the room between the top bar and the
// controls: it lies over the controls, and its buttons take the clicks.
class PlayerSidewaysFlow : public PlayerFlow
{
protected:
    void SetUp() override
    {
        PlayerFlow::SetUp();
        window->resize(844, 390);
    }
};

TEST_F(PlayerSidewaysFlow, TheFailurePanelsButtonsAreNotUnderTheControls)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    ASSERT_TRUE(waitUntil([&] { return window->height() == 390; }));
    playInsecureSource();
    ASSERT_TRUE(reaches(PlaybackPhase::Failed));
    QQuickItem *close = waitForRest(QStringLiteral("player.closeEndPanel"));
    ASSERT_TRUE(close);
    const QRectF button = close->mapRectToScene(QRectF(0, 0, close->width(), close->height()));
    EXPECT_LE(button.bottom(), window->height());
    QTest::mouseClick(window, Qt::LeftButton, {}, button.center().toPoint());
    EXPECT_TRUE(waitUntil([&] { return !root->player().isPresenting(); }));
}

// An episode handed to the player while it shows (another title's play, a notification's) gets a new
// model on the same screen: it knows the screen is short and which window goes full screen.
TEST_F(PlayerSidewaysFlow, AnEpisodeReplacedWhileShownKnowsTheScreenAndItsWindow)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    ASSERT_TRUE(waitUntil([&] { return window->height() == 390 && root->player().screen()->isCompact(); }));
    const PlayerScreenModel *first = root->player().screen();
    PlaybackRoute route = *root->player().route();
    route.id = QUuid::createUuid();
    root->player().show(route);
    ASSERT_NE(root->player().screen(), first);
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    EXPECT_TRUE(root->player().screen()->isCompact());
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("player.subtitlesShortcut")));

    const auto fullScreen = [&] { return window->windowStates().testFlag(Qt::WindowFullScreen); };
    QTest::keyClick(window, Qt::Key_F11);
    EXPECT_TRUE(waitUntil(fullScreen));
    QTest::keyClick(window, Qt::Key_F11);
    EXPECT_TRUE(waitUntil([&] { return !fullScreen(); }));
}

// With motion, the player comes in as the window's other covers do: the picture rises from below with the
// controls and is never under a fade, which libmpv's opaque picture could not follow.
class PlayerMotionFlow : public PlayerFlow
{
protected:
    bool reducedMotion() const override { return false; }
};

TEST_F(PlayerMotionFlow, ThePictureRisesWithThePlayerAndIsNeverFaded)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    PlaybackRoute route = *root->player().route();
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !root->player().isPresenting(); }));

    struct Look
    {
        qreal top;
        qreal opacity;
    };
    QList<Look> looks;
    const QMetaObject::Connection frames = QObject::connect(window, &QQuickWindow::afterAnimating, [&] {
        QQuickItem *video = findShownItem(window->contentItem(), QStringLiteral("player.video"));
        if (!video)
            return;
        qreal opacity = 1;
        for (QQuickItem *item = video; item; item = item->parentItem())
            opacity *= item->opacity();
        looks.append({video->mapToScene(QPointF(0, 0)).y(), opacity});
    });
    route.id = QUuid::createUuid();
    root->player().show(route);
    const bool rested
        = waitUntil([&] { return root->player().isCovering() && !looks.isEmpty() && looks.last().top == 0; });
    QObject::disconnect(frames);
    ASSERT_TRUE(rested);
    EXPECT_GT(looks.first().top, 0);
    for (const Look &look : looks)
        EXPECT_EQ(look.opacity, 1) << "at " << look.top;
}

} // namespace

namespace {

// The texts that a viewer sees on the player screen: shown, not faded out, not empty, with where they lie.
void collectShownTexts(QQuickItem *item, qreal opacity, QList<std::pair<QString, QRectF>> &into)
{
    opacity *= item->opacity();
    if (!item->isVisible() || opacity < 0.01)
        return;
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty() && item->width() > 0 && item->height() > 0)
            into.append({text, item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))});
    }
    for (QQuickItem *child : item->childItems())
        collectShownTexts(child, opacity, into);
}

// Each pair of shown texts of the player screen that lie over one another.
QStringList overlappingTexts(QQuickItem *screen)
{
    QList<std::pair<QString, QRectF>> texts;
    collectShownTexts(screen, 1, texts);
    QStringList overlaps;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QRectF both = texts[i].second.intersected(texts[j].second);
            // A shared edge or a rounding sliver is no overlap.
            if (both.width() > 1 && both.height() > 1)
                overlaps.append(QStringLiteral("\"%1\" and \"%2\"").arg(texts[i].first, texts[j].first));
        }
    }
    return overlaps;
}

} // namespace

// On a phone held upright the picture is a band across the middle of the screen, and the controls reach
// over its lower part: the caption lies on the picture, just clear of the controls, not at the bottom of the
// picture that a screen shortened by the controls would have (which crossed the band's upper edge).
TEST_F(PlayerFlow, TheCaptionOfAnUprightPhoneLiesOnThePicture)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    ASSERT_TRUE(waitUntil([&] { return !playback()->subtitle().isEmpty(); }, 15s));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    PlayerScreenModel *screen = root->player().screen();
    ASSERT_TRUE(screen->chromeVisible());
    ASSERT_TRUE(waitUntil([&] { return screen->videoWidth() > 0 && screen->videoHeight() > 0; }));
    QQuickItem *video = control(QStringLiteral("player.video"));
    QQuickItem *caption = control(QStringLiteral("player.caption"));
    ASSERT_TRUE(video && caption);
    const QSizeF fitted
        = QSizeF(screen->videoWidth(), screen->videoHeight()).scaled(video->size(), Qt::KeepAspectRatio);
    const QRectF picture(video->mapToScene(QPointF(0, (video->height() - fitted.height()) / 2)), fitted);
    const qreal controlsTop = window->height() - screen->captionLift();
    ASSERT_GT(controlsTop, picture.top());
    ASSERT_TRUE(waitUntil([&] { return caption->width() > 0 && caption->height() > 0; }));
    const QRectF drawn = caption->mapRectToScene(QRectF(0, 0, caption->width(), caption->height()));
    EXPECT_NEAR(drawn.bottom(), std::min(picture.bottom(), controlsTop) - 38, 1)
        << "picture " << picture.top() << " to " << picture.bottom() << ", controls from " << controlsTop;
    EXPECT_GT(drawn.top(), picture.top());
}

// Under the opened player the window clears to black and draws nothing else, so the picture's bars are the
// window's own black rather than a fill of the whole window drawn again with every video frame; a layer
// over the window besides the player has the picture draw its bars itself.
TEST_F(PlayerFlow, TheBarsOfAnUprightPhoneAreTheWindowsBlack)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    PlayerScreenModel *screen = root->player().screen();
    QQuickItem *video = control(QStringLiteral("player.video"));
    ASSERT_TRUE(video && video->property("drawsBars").isValid());
    ASSERT_TRUE(waitUntil([&] { return root->player().isCovering() && screen->videoHeight() > 0; }));
    EXPECT_EQ(window->color(), QColor(Qt::black));
    EXPECT_FALSE(video->property("drawsBars").toBool());
    const QSizeF fitted
        = QSizeF(screen->videoWidth(), screen->videoHeight()).scaled(video->size(), Qt::KeepAspectRatio);
    const qreal pictureTop = video->mapToScene(QPointF(0, (video->height() - fitted.height()) / 2)).y();
    ASSERT_GT(pictureTop, 100);
    if (screen->chromeVisible())
        screen->toggleChrome();
    // A bar's pixels beside the top bar's place, once the controls have faded out.
    const auto barPixel = [&] {
        const QImage drawn = window->grabWindow();
        const qreal ratio = drawn.width() / qreal(window->width());
        return drawn.pixelColor(QPointF(4 * ratio, (pictureTop - 8) * ratio).toPoint());
    };
    EXPECT_TRUE(waitUntil([&] { return barPixel() == QColor(Qt::black); })) << qPrintable(barPixel().name());

    screen->revealChrome();
    ASSERT_TRUE(waitForRest(QStringLiteral("player.options")));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.options")));
    ASSERT_TRUE(waitUntil([&] { return screen->optionsShown(); }));
    EXPECT_TRUE(video->property("drawsBars").toBool());
}

// While the picture plays in its small window, the place where it was says so, and only that: the caption
// is drawn in the small window, and no text of the screen lies over another, whatever the window's size.
class PlayerPictureAwayFlow : public PlayerFlow, public testing::WithParamInterface<QSize>
{
};

TEST_P(PlayerPictureAwayFlow, ThePictureInPictureNoticeStandsClearOfEveryOtherText)
{
    window->resize(GetParam());
    ASSERT_TRUE(waitUntil([&] { return window->size() == GetParam(); }));
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    // Paused on the first caption, the title and the episode over two lines.
    ASSERT_TRUE(waitUntil([&] { return !playback()->subtitle().isEmpty(); }, 15s));
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    ASSERT_FALSE(playback()->subtitle().isEmpty());
    ASSERT_TRUE(waitForRest(QStringLiteral("player.pip")));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.pip")));
    ASSERT_TRUE(waitUntil([&] { return root->player().screen()->pictureInPictureActive(); }));
    QQuickItem *notice = control(QStringLiteral("player.pictureAway"));
    ASSERT_TRUE(notice);
    QQuickItem *screen = findShownItem(window->contentItem(), QStringLiteral("player.video"))->parentItem();
    EXPECT_FALSE(findShownItem(screen, QStringLiteral("player.caption")));
    EXPECT_EQ(overlappingTexts(screen), QStringList());
    // The notice lies between the top bar and the controls.
    const QRectF drawn = notice->mapRectToScene(QRectF(0, 0, notice->width(), notice->height()));
    QQuickItem *bar = control(QStringLiteral("player.topBar"));
    QQuickItem *controls = findShownItem(screen, QStringLiteral("player.queueCard"));
    if (!controls)
        controls = control(QStringLiteral("player.seek"));
    ASSERT_TRUE(bar && controls);
    EXPECT_GE(drawn.top(), bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height())).bottom());
    EXPECT_LE(drawn.bottom(), controls->mapToScene(QPointF(0, 0)).y());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PlayerPictureAwayFlow, testing::Values(QSize(390, 844), QSize(1280, 800), QSize(1024, 600), QSize(844, 390)),
    [](const testing::TestParamInfo<QSize> &info) {
        return QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
    });

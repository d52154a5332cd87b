// The picture the viewer sees, in the real window against the stand-in: paused at a known moment, the
// corners of the drawn frame match those of the source's still of that moment (so the picture is the
// right way up, and not black), in the player, in picture in picture, and back in the player once the
// small window is closed; through libmpv's software renderer and through its GL renderer alike.

#include "player_flow.h"
#include "test_support.h"

#include "app/playback/playback.h"
#include "app/player/player_presenter.h"
#include "platform/video_surface.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

// The stand-in's media comes with a still of the pattern at this moment, which lies past the intro, so
// that no skip button stands over the picture.
constexpr double stillSeconds = 12.0;
const QString stillFile = QStringLiteral(ORVANE_STANDIN_MEDIA_DIR "/still-12s.png");

// A corner patch: where it starts and how large it is, in shares of the frame. The patches keep clear of
// the frame's edge, which scaling blurs; the top left one holds the time stamp's dark box.
struct Patch
{
    const char *name;
    double x, y;
};
constexpr double patchShare = 0.06;
constexpr double edgeShare = 0.015;
constexpr Patch corners[] = {
    {"top left", edgeShare, edgeShare},
    {"top right", 1 - edgeShare - patchShare, edgeShare},
    {"bottom left", edgeShare, 1 - edgeShare - patchShare},
    {"bottom right", 1 - edgeShare - patchShare, 1 - edgeShare - patchShare},
};
// Coding, scaling and the colour matrix move a channel's mean by a few dozen at most; the corners that a
// picture upside down or a black one shows are off by over a hundred.
constexpr int tolerance = 48;

struct Mean
{
    int red = 0, green = 0, blue = 0;
};

Mean meanOf(const QImage &image, const QRectF &frame, const Patch &patch)
{
    const QRect area = QRectF(frame.x() + patch.x * frame.width(), frame.y() + patch.y * frame.height(),
                              patchShare * frame.width(), patchShare * frame.height())
                           .toRect();
    qint64 red = 0, green = 0, blue = 0, count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
            ++count;
        }
    }
    if (count == 0)
        return {};
    return {int(red / count), int(green / count), int(blue / count)};
}

// The picture inside a surface of that size: libmpv fits it whole, centred, on black.
QRectF fitted(const QRectF &surface, const QSizeF &picture)
{
    const QSizeF size = picture.scaled(surface.size(), Qt::KeepAspectRatio);
    return {surface.x() + (surface.width() - size.width()) / 2, surface.y() + (surface.height() - size.height()) / 2,
            size.width(), size.height()};
}

// Empty when every corner of the picture drawn in `surface` of `shown` matches the still's; otherwise
// which ones do not, with both means.
std::string cornersDiffer(const QImage &shown, const QRectF &surface, const QImage &still)
{
    const QRectF drawn = fitted(surface, still.size());
    std::ostringstream out;
    for (const Patch &patch : corners) {
        const Mean want = meanOf(still, still.rect(), patch);
        const Mean got = meanOf(shown, drawn, patch);
        if (std::abs(want.red - got.red) > tolerance || std::abs(want.green - got.green) > tolerance
            || std::abs(want.blue - got.blue) > tolerance)
            out << patch.name << ": drawn (" << got.red << ", " << got.green << ", " << got.blue << "), source ("
                << want.red << ", " << want.green << ", " << want.blue << "); ";
    }
    return out.str();
}

QQuickWindow *pictureWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == u"player.pictureWindow")
            return qobject_cast<QQuickWindow *>(window);
    }
    return nullptr;
}

VideoSurface *surfaceIn(QQuickItem *item)
{
    if (auto *surface = qobject_cast<VideoSurface *>(item); surface && surface->isVisible())
        return surface;
    for (QQuickItem *child : item->childItems()) {
        if (VideoSurface *found = surfaceIn(child))
            return found;
    }
    return nullptr;
}

class PictureFlow : public PlayerFlowBase, public testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        qputenv("ORVANE_VIDEO_RENDERING", GetParam());
        PlayerFlowBase::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(still.load(stillFile)) << stillFile.toStdString();
    }

    // Waits until the surface in `shownIn` has drawn a frame since `drawnBefore` and its corners match
    // the still's; otherwise what was wrong the last time.
    std::string differsIn(QQuickWindow *shownIn, int drawnBefore)
    {
        std::string last = "no picture is shown";
        waitUntil(
            [&] {
                VideoSurface *surface = shownIn ? surfaceIn(shownIn->contentItem()) : nullptr;
                if (!surface)
                    return false;
                if (surface->framesDrawn() <= drawnBefore) {
                    last = "no frame was drawn";
                    return false;
                }
                const QImage shown = shownIn->grabWindow();
                const QRectF area = surface->mapRectToScene(QRectF(0, 0, surface->width(), surface->height()));
                const qreal scale = shown.width() / qreal(shownIn->width());
                last = cornersDiffer(shown, QRectF(area.topLeft() * scale, area.size() * scale), still);
                return last.empty();
            },
            10s);
        return last;
    }

    void TearDown() override
    {
        PlayerFlowBase::TearDown();
        qunsetenv("ORVANE_VIDEO_RENDERING");
    }

    QImage still;
};

INSTANTIATE_TEST_SUITE_P(Rendering, PictureFlow, testing::Values("software", "opengl"));

TEST_P(PictureFlow, TheFrameIsTheRightWayUpInThePlayerAndInPictureInPicture)
{
    ASSERT_TRUE(waitUntil([&] { return playback() && playback()->phase() == PlaybackPhase::Playing; }, 30s));
    VideoSurface *main = surfaceIn(window->contentItem());
    ASSERT_TRUE(main);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return playback()->phase() == PlaybackPhase::Paused; }));
    // No caption over the picture either.
    playback()->selectCaption(std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return playback()->subtitle().isEmpty(); }));
    int drawn = main->framesDrawn();
    playback()->seek(stillSeconds);
    ASSERT_TRUE(waitUntil([&] { return std::abs(playback()->position() - stillSeconds) < 0.01; }));
    EXPECT_EQ(differsIn(window, drawn), "") << "in the player";

    // The same paused frame in the small window, which the picture in picture button opens.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.pip")));
    ASSERT_TRUE(waitUntil([&] { return pictureWindow() && pictureWindow()->isExposed(); }));
    EXPECT_EQ(differsIn(pictureWindow(), 0), "") << "in picture in picture";

    // Closing the small window brings the picture back to the player.
    drawn = main->framesDrawn();
    pictureWindow()->close();
    ASSERT_TRUE(waitUntil([&] { return !root->player().screen()->pictureInPictureActive(); }));
    EXPECT_EQ(differsIn(window, drawn), "") << "back in the player";
}

} // namespace

// The avatar outlines, the rings and their motion, the level arc and the backdrop patterns, checked against
// their reference numbers; and a few pixels where Qt's anticlockwise angles could turn a drawing around.

#include "test_support.h"

#include "app/decorations/view/decoration_clock.h"
#include "app/profile-look/view/art_items.h"
#include "app/profile-look/view/art_painter.h"
#include "app/profile-look/view/avatar_art.h"
#include "app/theme/motion_settings.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;

namespace {

void expectPoint(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6);
}

// The alpha of the pixel `radius` from the centre of `image` at the clockwise angle `degrees` from three
// o'clock.
int alphaAt(const QImage &image, double radius, double degrees)
{
    const double a = degrees * M_PI / 180;
    const QPoint p(int(std::lround(image.width() / 2.0 + radius * std::cos(a))),
                   int(std::lround(image.height() / 2.0 + radius * std::sin(a))));
    return qAlpha(image.pixel(p));
}

QImage canvas(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

TEST(AvatarOutline, CornersComeFromTheWidthAndTheHexagonFromTheShorterSide)
{
    const QRectF wide(0, 0, 100, 60);
    EXPECT_DOUBLE_EQ(avatarOutline(AvatarShape8::squircle, wide).cornerSize, 31); // not 0.31 × 60
    EXPECT_DOUBLE_EQ(avatarOutline(AvatarShape8::rounded, wide).cornerSize, 20);
    EXPECT_DOUBLE_EQ(avatarOutline(AvatarShape8::circle, wide).cornerSize, 0);

    const QPolygonF hexagon = avatarOutline(AvatarShape8::hexagon, wide).vertices;
    ASSERT_EQ(hexagon.size(), 6);
    // r = 30 around the centre (50, 30): a vertex up, the left and right sides vertical.
    expectPoint(hexagon[0], {50, 0});
    expectPoint(hexagon[1], {50 + 0.8660254 * 30, 15});
    expectPoint(hexagon[2], {50 + 0.8660254 * 30, 45});
    expectPoint(hexagon[3], {50, 60});
    expectPoint(hexagon[4], {50 - 0.8660254 * 30, 45});
    expectPoint(hexagon[5], {50 - 0.8660254 * 30, 15});

    // Every outline stays within its rectangle and covers its centre; the circle is the inscribed one.
    for (AvatarShape8 shape :
         {AvatarShape8::circle, AvatarShape8::squircle, AvatarShape8::rounded, AvatarShape8::hexagon}) {
        const QPainterPath path = outlinePath(avatarOutline(shape, QRectF(10, 10, 80, 80)));
        EXPECT_TRUE(QRectF(10, 10, 80, 80).adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(path.boundingRect()))
            << rawValue(shape).toStdString();
        EXPECT_TRUE(path.contains(QPointF(50, 50)));
        EXPECT_EQ(path.contains(QPointF(11, 11)), false) << rawValue(shape).toStdString(); // the corner is cut
    }
    EXPECT_FALSE(outlinePath(avatarOutline(AvatarShape8::circle, QRectF(0, 0, 80, 80))).contains(QPointF(8, 8)));
    EXPECT_TRUE(outlinePath(avatarOutline(AvatarShape8::rounded, QRectF(0, 0, 80, 80))).contains(QPointF(8, 8)));
}

TEST(AvatarRing, EachRingHasItsFrameWidthAndPaint)
{
    const QColor accent(0xAE, 0x61, 0xFA);
    struct Case
    {
        AvatarRing8 ring;
        double frame;
        double width;
        double opacity; // of the ring's own colour; -1 for the gradient
    } cases[] = {
        {AvatarRing8::pulse, 104, 2, 0.55}, {AvatarRing8::gradient, 102, 4, -1}, {AvatarRing8::orbit, 106, 1.5, 0.28},
        {AvatarRing8::neon, 100, 3, 1},     {AvatarRing8::frost, 103, 2, 0.75},
    };
    for (const Case &c : cases) {
        const RingDrawing d = ringDrawing(c.ring, accent, 92);
        SCOPED_TRACE(rawValue(c.ring).toStdString());
        EXPECT_DOUBLE_EQ(d.frameSide, c.frame);
        EXPECT_DOUBLE_EQ(d.lineWidth, c.width);
        if (c.opacity >= 0)
            EXPECT_NEAR(d.color.alphaF(), c.opacity, 0.005);
    }
    EXPECT_TRUE(ringDrawing(AvatarRing8::none, accent, 92).drawsNothing());
    EXPECT_EQ(ringDrawing(AvatarRing8::frost, accent, 92).dash, (QList<double>{5, 5}));
    EXPECT_EQ(ringDrawing(AvatarRing8::frost, accent, 92).color.rgb(), QColor(Qt::white).rgb());
    const RingDrawing gradient = ringDrawing(AvatarRing8::gradient, accent, 92);
    ASSERT_EQ(gradient.angularStops.size(), 4);
    EXPECT_NEAR(gradient.angularStops[1].alphaF(), 0.25, 0.005);
    EXPECT_EQ(gradient.angularStops[2].rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(gradient.angularStops[3], accent);
    const RingDrawing neon = ringDrawing(AvatarRing8::neon, accent, 92);
    ASSERT_EQ(neon.glows.size(), 2);
    EXPECT_EQ(neon.glows[0].radius, 9);
    EXPECT_EQ(neon.glows[1].radius, 3);
    EXPECT_NEAR(neon.glows[1].color.alphaF(), 0.7, 0.005);
    // Around a 92 pt avatar the orbit's track is 106 across and its moon's centre 53 above the centre.
    const RingDrawing orbit = ringDrawing(AvatarRing8::orbit, accent, 92);
    EXPECT_EQ(orbit.moonOffset, QPointF(0, -53));
    EXPECT_EQ(orbit.moonDiameter, 7);
    EXPECT_GE(ringExtent(92) / 2, 53 + 3.5);
}

TEST(AvatarRing, MotionBreathesAndTurnsAndRestsInItsFinalStateWhenStill)
{
    // Still (reduced motion): the pulse breathed out, the turns complete.
    EXPECT_EQ(ringPose(AvatarRing8::pulse, 5, false), (RingPose{1.06, 0.25, 0}));
    EXPECT_EQ(ringPose(AvatarRing8::orbit, 5, false).rotation, 360);
    EXPECT_EQ(ringPose(AvatarRing8::frost, 5, false).rotation, 360);

    // The pulse starts at rest, is out after 1.8 s, back after 3.6 s, and eases at both ends.
    EXPECT_NEAR(ringPose(AvatarRing8::pulse, 0, true).scale, 0.96, 1e-9);
    EXPECT_NEAR(ringPose(AvatarRing8::pulse, 0, true).opacity, 0.8, 1e-9);
    EXPECT_NEAR(ringPose(AvatarRing8::pulse, 1.8, true).scale, 1.06, 1e-9);
    EXPECT_NEAR(ringPose(AvatarRing8::pulse, 1.8, true).opacity, 0.25, 1e-9);
    EXPECT_NEAR(ringPose(AvatarRing8::pulse, 0.9, true).scale, 1.01, 1e-6); // the curve is symmetric
    EXPECT_NEAR(ringPose(AvatarRing8::pulse, 3.6, true).scale, 0.96, 1e-9);
    EXPECT_NEAR(ringPose(AvatarRing8::pulse, 2.7, true).scale, 1.01, 1e-6);
    EXPECT_LT(ringPose(AvatarRing8::pulse, 0.18, true).scale - 0.96, 0.1 * 0.1); // slow start
    // The orbit turns once in 7 s and the frost once in 24 s, evenly, clockwise.
    EXPECT_NEAR(ringPose(AvatarRing8::orbit, 3.5, true).rotation, 180, 1e-9);
    EXPECT_NEAR(ringPose(AvatarRing8::orbit, 7 + 1.75, true).rotation, 90, 1e-9);
    EXPECT_NEAR(ringPose(AvatarRing8::frost, 6, true).rotation, 90, 1e-9);
    // Gradient and neon never move, with or without motion.
    for (bool moving : {true, false}) {
        EXPECT_EQ(ringPose(AvatarRing8::gradient, 3, moving), RingPose{});
        EXPECT_EQ(ringPose(AvatarRing8::neon, 3, moving), RingPose{});
    }
    EXPECT_FALSE(ringAnimates(AvatarRing8::gradient));
    EXPECT_TRUE(ringAnimates(AvatarRing8::frost));
}

TEST(LevelRing, TheArcShowsASliverAtLeastAndTurnsClockwiseFromTwelve)
{
    const struct
    {
        double progress;
        double fraction;
    } cases[] = {{0, 0.02},
                 {-3, 0.02},
                 {0.01, 0.02},
                 {0.5, 0.5},
                 {1, 1},
                 {2.5, 1},
                 {std::numeric_limits<double>::quiet_NaN(), 0.02}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(levelArcFraction(c.progress), c.fraction) << c.progress;
    const LevelRing ring = levelRing(0.25, QColor(Qt::red), 92);
    EXPECT_EQ(ring.arcSide, 100);
    EXPECT_EQ(ring.arcWidth, 4);
    EXPECT_EQ(ring.trackWidth, 3);
    EXPECT_NEAR(ring.trackColor.alphaF(), 0.9, 0.005);

    // A quarter arc covers twelve to three o'clock, not twelve to nine.
    QImage image = canvas(120);
    {
        QPainter painter(&image);
        paintLevelArc(painter, ring, QPointF(60, 60));
    }
    EXPECT_GT(alphaAt(image, 50, -45), 200); // half past one
    EXPECT_EQ(alphaAt(image, 50, -135), 0);  // half past ten
    EXPECT_EQ(alphaAt(image, 50, 90), 0);    // six
}

TEST(AvatarRing, TheGradientRunsClockwiseFromThreeOClock)
{
    // The stops are accent, faint accent, white and accent again: white a third of a turn before the end,
    // at about eleven o'clock; an anticlockwise gradient would put it at seven.
    const RingDrawing ring = ringDrawing(AvatarRing8::gradient, QColor(0, 0, 255), 92);
    QImage image = canvas(130);
    {
        QPainter painter(&image);
        paintRing(painter, ring, QPointF(65, 65));
    }
    const auto redAt = [&](double degrees) {
        const double a = degrees * M_PI / 180;
        return qRed(image.pixel(int(std::lround(65 + 51 * std::cos(a))), int(std::lround(65 + 51 * std::sin(a)))));
    };
    EXPECT_GT(redAt(240), 180); // white at eleven o'clock
    EXPECT_LT(redAt(120), 60);  // faint blue at seven
}

TEST(BackdropPattern, ReferenceGeometry)
{
    const QColor accent(Qt::blue);
    // Grid: lines every 18 points, the far edge included when it falls on a step.
    const PatternDrawing grid = patternDrawing(ProfilePattern8::grid, accent, 36, 20);
    QList<double> verticals;
    for (const QLineF &line : grid.gridLines)
        if (line.x1() == line.x2())
            verticals << line.x1();
    EXPECT_EQ(verticals, (QList<double>{0, 18, 36}));
    EXPECT_EQ(grid.gridLines.size(), 3 + 2); // horizontals at 0 and 18
    EXPECT_EQ(grid.lineWidth, 0.7);
    EXPECT_EQ(grid.inkOpacity, 0.1);

    // Dots: none at 8 points or less, exactly one at (8, 8) in a 9 × 9 view.
    EXPECT_TRUE(patternDrawing(ProfilePattern8::dots, accent, 8, 100).dots.isEmpty());
    EXPECT_TRUE(patternDrawing(ProfilePattern8::dots, accent, 100, 8).dots.isEmpty());
    EXPECT_EQ(patternDrawing(ProfilePattern8::dots, accent, 9, 9).dots, (QList<QRectF>{QRectF(8, 8, 2, 2)}));
    EXPECT_EQ(patternDrawing(ProfilePattern8::dots, accent, 40, 25).dots.size(), 2 * 2);

    // Waves: four lines at 25, 43, 61 and 79 % of the height, sampled every 6 points.
    const PatternDrawing waves = patternDrawing(ProfilePattern8::waves, accent, 60, 100);
    ASSERT_EQ(waves.waves.size(), 4);
    for (int k = 0; k < 4; ++k) {
        const double base = (0.25 + 0.18 * k) * 100;
        EXPECT_EQ(waves.waves[k].first(), QPointF(0, base));
        EXPECT_NEAR(waves.waves[k].last().x(), 60, 1e-9);
        EXPECT_NEAR(waves.waves[k].last().y(), base + 7 * std::sin(60.0 / 34 + k), 1e-9);
    }
    EXPECT_EQ(waves.waves[0].size(), 1 + 11);

    // Stars: 46, by fixed modular steps, the first at the top-left corner.
    const PatternDrawing stars = patternDrawing(ProfilePattern8::stars, accent, 97, 89);
    ASSERT_EQ(stars.stars.size(), 46);
    EXPECT_EQ(stars.stars[0].circle, QRectF(0, 0, 1.4, 1.4));
    EXPECT_EQ(stars.stars[0].opacity, 0.55);
    EXPECT_NEAR(stars.stars[1].circle.x(), 73, 1e-9);
    EXPECT_NEAR(stars.stars[1].circle.y(), 41, 1e-9);
    EXPECT_NEAR(stars.stars[1].circle.width(), 2.8, 1e-9);
    EXPECT_EQ(stars.stars[1].opacity, 0.22);
    EXPECT_NEAR(stars.stars[2].circle.width(), 4.2, 1e-9);
    EXPECT_NEAR(stars.stars[2].circle.x(), (146 % 97), 1e-9);

    // Mesh: the accent fading to clear; solid: nothing at all.
    const PatternDrawing mesh = patternDrawing(ProfilePattern8::mesh, accent, 10, 10);
    ASSERT_EQ(mesh.meshStops.size(), 3);
    EXPECT_NEAR(mesh.meshStops[0].alphaF(), 0.55, 0.005);
    EXPECT_NEAR(mesh.meshStops[1].alphaF(), 0.12, 0.005);
    EXPECT_EQ(mesh.meshStops[2].alpha(), 0);
    QImage solid = canvas(40);
    {
        QPainter painter(&solid);
        paintPattern(painter, patternDrawing(ProfilePattern8::solid, accent, 40, 40), 40, 40);
    }
    EXPECT_EQ(solid, canvas(40));
}

TEST(AvatarRingItem, OnlyShownMovingRingsFollowTheClock)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("settings.json")));
    MotionSettings motion(settings, nullptr);
    ManualClock time;
    DecorationClock clock(&motion, time);
    DecorationClockInstall install(clock);
    {
        QQuickWindow window;
        AvatarRingItem pulse(window.contentItem()), neon(window.contentItem());
        pulse.setRing(QStringLiteral("pulse"));
        neon.setRing(QStringLiteral("neon"));
        EXPECT_TRUE(pulse.moving());
        EXPECT_FALSE(neon.moving());
        EXPECT_EQ(clock.subscribers(), 1);
        // Reduced motion stops it; so does hiding it or choosing a ring that stands still.
        motion.setReduceMotionSwitch(true);
        EXPECT_FALSE(pulse.moving());
        EXPECT_FALSE(clock.isRunning());
        motion.setReduceMotionSwitch(false);
        EXPECT_TRUE(clock.isRunning());
        pulse.setVisible(false);
        EXPECT_FALSE(clock.isRunning());
        pulse.setVisible(true);
        pulse.setRing(QStringLiteral("gradient"));
        EXPECT_FALSE(clock.isRunning());
        pulse.setRing(QStringLiteral("frost"));
        EXPECT_TRUE(pulse.moving());
    }
    EXPECT_EQ(clock.subscribers(), 0);
}

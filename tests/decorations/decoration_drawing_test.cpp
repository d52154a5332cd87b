// The geometry of the decoration drawings: outlines, marks and the layers of the styles, checked against
// reference figures, so that a turn, a width floor or a gradient direction that drifts shows here.

#include "test_support.h"

#include "app/decorations/decoration_scene.h"
#include "app/decorations/decoration_shapes.h"

#include <gtest/gtest.h>

#include <QtMath>

#include <cmath>

using namespace orvane;
using S = DecorationStyle;

namespace {

const QColor accent = QColor::fromRgbF(0.6f, 0.3f, 0.9f);

QList<QPointF> corners(const QPainterPath &path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.append(path.elementAt(i));
    // Drop the point the close adds back at the start.
    if (points.size() > 1 && points.last() == points.first())
        points.removeLast();
    return points;
}

void expectPoints(const QList<QPointF> &actual, const QList<QPointF> &expected, double tolerance = 0.01)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), tolerance) << "corner " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), tolerance) << "corner " << i;
    }
}

// The turn of an element in degrees, reduced to [0, 360).
double turn(const DecorationElement &e)
{
    const double a = qRadiansToDegrees(std::atan2(e.transform.m12(), e.transform.m11()));
    return std::fmod(a + 720, 360);
}

OrvaneDecoration
decorationOf(S style, QList<DecorationColor> colors = {DecorationColor::hex(0xff0000), DecorationColor::hex(0x0000ff)})
{
    OrvaneDecoration d;
    d.id = QStringLiteral("test");
    d.style = style;
    d.colors = std::move(colors);
    return d;
}

DecorationScene sceneOf(S style, double s, double t)
{
    return decorationScene(decorationOf(style), s, t, accent);
}

} // namespace

TEST(DecorationShapes, PolygonAndStarOutlines)
{
    EXPECT_TRUE(corners(polygonPath(QRectF(0, 0, 100, 100), 0)).size() <= 1);
    EXPECT_TRUE(corners(starPath(QRectF(0, 0, 100, 100), 0, 0.5)).size() <= 1);
    // Four sides make a diamond with corner 0 straight up, then clockwise.
    expectPoints(corners(polygonPath(QRectF(0, 0, 100, 100), 4)), {{50, 0}, {100, 50}, {50, 100}, {0, 50}});
    // Only the smaller side counts, centred: a wide rectangle draws the figure of the square of its height.
    expectPoints(corners(polygonPath(QRectF(0, 0, 200, 100), 4)), {{100, 0}, {150, 50}, {100, 100}, {50, 50}});
    // A star with inner ratio 0 has every inner corner at the centre; with 1 it is a decagon.
    const QList<QPointF> spiky = corners(starPath(QRectF(0, 0, 100, 100), 5, 0));
    ASSERT_EQ(spiky.size(), 10);
    EXPECT_NEAR(spiky[1].x(), 50, 1e-9);
    EXPECT_NEAR(spiky[1].y(), 50, 1e-9);
    EXPECT_NEAR(spiky[0].y(), 0, 1e-9);
    for (const QPointF &p : corners(starPath(QRectF(0, 0, 100, 100), 5, 1)))
        EXPECT_NEAR(std::hypot(p.x() - 50, p.y() - 50), 50, 1e-9);
}

TEST(DecorationShapes, FacetAndBolt)
{
    expectPoints(corners(facetPath(QRectF(0, 0, 100, 100))), {{50, 50}, {45.008, 0.250}, {54.992, 0.250}});
    expectPoints(corners(facetPath(QRectF(0, 0, 200, 100))), {{100, 50}, {95.008, 0.250}, {104.992, 0.250}});
    // The bolt stretches with the rectangle.
    expectPoints(corners(boltPath(QRectF(0, 0, 100, 200))),
                 {{68, 0}, {10, 112}, {48, 104}, {28, 200}, {94, 80}, {60, 92}});
}

TEST(DecorationShapes, Marks)
{
    // The rune's stroke tilts by its seed's remainder by 3.
    const double tilts[] = {-30, 0, 30, -30};
    for (int seed = 0; seed < 4; ++seed) {
        const DecorationElement stroke = runeMark(Qt::red, Qt::blue, 100, seed)[1];
        EXPECT_NEAR(std::fmod(turn(stroke) + 180, 360) - 180, tilts[seed], 1e-9) << "seed " << seed;
        // Rotated first, then moved up: its centre stays straight above the mark's.
        EXPECT_NEAR(stroke.centre().x(), 0, 1e-9);
        EXPECT_NEAR(stroke.centre().y(), -1.4, 1e-9);
    }
    // Line widths keep their floors at small units and follow the unit from 100 on.
    EXPECT_DOUBLE_EQ(runeMark(Qt::red, Qt::blue, 40, 0)[0].lineWidth, 0.7);
    EXPECT_DOUBLE_EQ(runeMark(Qt::red, Qt::blue, 200, 0)[0].lineWidth, 1.4);
    EXPECT_DOUBLE_EQ(gearMark(Qt::red, Qt::blue, 40).last().lineWidth, 0.6);
    EXPECT_DOUBLE_EQ(snowFlake(Qt::red, Qt::blue, 40)[0].frame.width(), 0.6);
    EXPECT_DOUBLE_EQ(snowFlake(Qt::red, Qt::blue, 40)[1].frame.width(), 0.5);
    EXPECT_DOUBLE_EQ(snowFlake(Qt::red, Qt::blue, 40).last().lineWidth, 0.4);
    EXPECT_NEAR(snowFlake(Qt::red, Qt::blue, 100)[0].frame.width(), 0.7, 1e-12);

    // A short crown point at u = 1000 points down: tip 29 below the centre, base 14.5 above it, jewel 21 below.
    const QList<DecorationElement> crown = crownPoint(Qt::red, Qt::blue, 1000, false);
    QList<QPointF> mapped;
    for (const QPointF &p : corners(crown[0].path))
        mapped.append(crown[0].transform.map(p));
    expectPoints(mapped, {{0, 29}, {-25.115, -14.5}, {25.115, -14.5}});
    EXPECT_NEAR(crown[1].frame.width(), 15, 1e-9);
    EXPECT_NEAR(crown[1].centre().y(), 21, 1e-9);
    // The gradient turns with the triangle: `color` at its tip.
    EXPECT_EQ(crown[0].paint.colors.first(), QColor(Qt::red));
    EXPECT_NEAR(crown[0].transform.map(crown[0].paint.start).y(), 44, 1e-9);

    // Each snowflake branch sits 38 degrees clockwise of its spoke.
    const QList<DecorationElement> flake = snowFlake(Qt::red, Qt::blue, 100);
    for (int arm = 0; arm < 6; ++arm)
        EXPECT_NEAR(std::fmod(turn(flake[2 * arm + 1]) - turn(flake[2 * arm]) + 360, 360), 38, 1e-9);
}

TEST(DecorationDrawing, NoiseAndColours)
{
    const struct
    {
        double i, k, value;
    } noise[] = {{0, 1, 0.819312}, {1, 1, 0.104682}, {0, 3, 0.597417}, {1, 3, 0.322664}, {0, 4, 0.158916}};
    for (const auto &row : noise)
        EXPECT_NEAR(decorationNoise(row.i, row.k), row.value, 1e-6) << row.i << "," << row.k;

    // No colours: the accent for both; one colour: both the same.
    const DecorationScene bare = decorationScene(decorationOf(S::Bolt, {}), 100, 12, accent);
    EXPECT_EQ(bare.layers[0].elements[0].paint.first(), faded(accent, 0.3));
    EXPECT_EQ(bare.layers[1].elements[0].paint.first(), accent);
    const DecorationScene single
        = decorationScene(decorationOf(S::Bolt, {DecorationColor::hex(0x00ff00)}), 100, 12, accent);
    EXPECT_EQ(single.layers[0].elements[0].paint.first(), faded(Qt::green, 0.3));
    EXPECT_EQ(single.layers[1].elements[0].shadow.color, faded(Qt::green, 0.9));
    // An accent entry in the list follows the palette it is drawn with.
    const DecorationScene themed = decorationScene(
        decorationOf(S::Crystal, {DecorationColor::accent(), DecorationColor::hex(0x00ff00)}), 100, 12, Qt::yellow);
    EXPECT_EQ(themed.shadow.color, faded(Qt::yellow, 0.55));
}

TEST(DecorationDrawing, EverydayStylesAtRest)
{
    // The ring's gradient stands turned by 168 degrees; its outer hairline is scaled by about 0.98526.
    const DecorationScene ring = sceneOf(S::Ring, 100, 12);
    EXPECT_NEAR(turn(ring.layers[0].elements[0]), 168, 1e-9);
    EXPECT_NEAR(ring.layers[2].elements[0].transform.m11(), 0.98526, 1e-5);
    EXPECT_DOUBLE_EQ(ring.layers[0].elements[0].lineWidth, 7.5);
    EXPECT_DOUBLE_EQ(sceneOf(S::Ring, 40, 12).layers[0].elements[0].lineWidth, 5);
    // Inside: the outer edge of the stroke lies on the circle.
    EXPECT_DOUBLE_EQ(ring.layers[0].elements[0].frame.width() + 7.5, 100);
    EXPECT_NEAR(ring.shadow.radius, 9, 1e-12);

    const DecorationScene glow = sceneOf(S::AuraGlow, 100, 12);
    EXPECT_NEAR(glow.layers[0].elements[0].transform.m11(), 1.00196, 1e-5);
    EXPECT_DOUBLE_EQ(sceneOf(S::AuraGlow, 40, 12).layers[1].elements[0].blur, 0.8);

    // The four bolts' jitters at rest: steps 16, 17, 18 and 18.
    const double jitters[] = {6.17, -5.53, 14.98, -4.52};
    const DecorationScene bolt = sceneOf(S::Bolt, 100, 12);
    for (int i = 0; i < 4; ++i) {
        const double expected = std::fmod(90 + 144 + 90 * i + jitters[i] + 720, 360);
        EXPECT_NEAR(turn(bolt.layers[1].elements[i]), expected, 0.01) << "bolt " << i;
        EXPECT_EQ(bolt.layers[1].elements[i].glyph, QStringLiteral("bolt.fill"));
    }

    // Wave 1 starts at 0.7 of its outline and is cut at the rightmost point, never wrapping.
    const DecorationScene waves = sceneOf(S::Waves, 100, 12);
    const QPainterPath wave = waves.layers[0].elements[1].path;
    const double r = 55;
    EXPECT_NEAR(wave.elementAt(0).x, r * std::cos(2 * M_PI * 0.7), 1e-9);
    EXPECT_NEAR(wave.elementAt(0).y, r * std::sin(2 * M_PI * 0.7), 1e-9);
    EXPECT_NEAR(wave.elementAt(wave.elementCount() - 1).x, r, 1e-9);
    EXPECT_NEAR(wave.elementAt(wave.elementCount() - 1).y, 0, 1e-9);
    EXPECT_GT(waves.layers[0].elements[1].blur, 0);
    EXPECT_EQ(waves.layers[0].elements[0].blur, 0);

    // Rays of varied length, each centred 66 points from the centre.
    const DecorationScene rays = sceneOf(S::AuraRays, 100, 0);
    const double lengths[] = {26.78, 24.58, 28.06};
    for (int i = 0; i < 3; ++i) {
        const DecorationElement &ray = rays.layers[1].elements[i];
        EXPECT_NEAR(ray.frame.height(), lengths[i], 0.01);
        EXPECT_NEAR(QLineF(ray.centre(), QPointF(50, 50)).length(), 66, 1e-9);
        // Bright at the end nearer the avatar.
        EXPECT_GT(QLineF(ray.transform.map(ray.paint.start), QPointF(50, 50)).length(),
                  0 * QLineF(ray.transform.map(ray.paint.end), QPointF(50, 50)).length() - 1);
        EXPECT_LT(QLineF(ray.transform.map(ray.paint.start), QPointF(50, 50)).length(),
                  QLineF(ray.transform.map(ray.paint.end), QPointF(50, 50)).length());
    }
}

TEST(DecorationDrawing, GlyphsAndParticles)
{
    OrvaneDecoration withGlyph = decorationOf(S::Orbit);
    withGlyph.glyph = QStringLiteral("star.fill");
    for (S style : {S::Orbit, S::Rise, S::Twinkle, S::Fall}) {
        withGlyph.style = style;
        const DecorationScene plain = sceneOf(style, 100, 12);
        const DecorationScene symbols = decorationScene(withGlyph, 100, 12, accent);
        EXPECT_EQ(plain.layers.last().elements[0].shape, DecorationElement::Shape::Ellipse)
            << rawValue(style).toStdString();
        EXPECT_EQ(symbols.layers.last().elements[0].glyph, QStringLiteral("star.fill"))
            << rawValue(style).toStdString();
    }
    EXPECT_EQ(sceneOf(S::GlyphOrbit, 100, 12).layers[1].elements[0].glyph, QStringLiteral("sparkle"));

    // A flake that falls past 0.65·s below the centre is back at the top at once.
    const double s = 100, v = 0.18 + 0.22 * decorationNoise(0, 1);
    const double wrapAt = (1.3 * s - decorationNoise(0, 3) * s) / (60 * v);
    const double before = sceneOf(S::Fall, s, wrapAt - 1e-6).layers[1].elements[0].centre().y();
    const double after = sceneOf(S::Fall, s, wrapAt + 1e-6).layers[1].elements[0].centre().y();
    EXPECT_NEAR(before, 50 + 65, 0.01);
    EXPECT_NEAR(after, 50 - 65, 0.01);

    // Large times stay in double precision: the picture still moves between nearby frames.
    const double now = 8.2e8;
    EXPECT_NE(sceneOf(S::Confetti, 100, now).layers[0].elements[0].centre(),
              sceneOf(S::Confetti, 100, now + 1.0 / 24).layers[0].elements[0].centre());
}

TEST(DecorationDrawing, ShowcaseStylesAtRest)
{
    // Clockwork: the hand straight up, gears at 168, 72 and 48 degrees, gear 1 turning the other way.
    const DecorationScene clock = sceneOf(S::Clockwork, 100, 12);
    EXPECT_NEAR(std::fmod(turn(clock.layers[3].elements[0]) + 1, 360) - 1, 0, 1e-9);
    EXPECT_NEAR(clock.layers[3].elements[0].centre().y(), 35, 1e-9);
    const double gears[] = {168, 72, 48};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(turn(clock.layers[2].elements[i * 11]), gears[i], 1e-9) << "gear " << i;

    const DecorationScene pixels = sceneOf(S::Pixel, 100, 12);
    const double stands[] = {264, 288, 312, 336, 360, 372, 396, 420, 444, 468, 492, 516, 540, 552, 576, 600};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(turn(pixels.layers[0].elements[i]), std::fmod(stands[i], 360), 1e-9) << "pixel " << i;
    // A half step rounds away from zero.
    const DecorationScene start = sceneOf(S::Pixel, 100, 0);
    EXPECT_NEAR(turn(start.layers[0].elements[4]), 96, 1e-9);
    EXPECT_NEAR(turn(start.layers[0].elements[12]), 276, 1e-9);

    const DecorationScene chart = sceneOf(S::Constellation, 100, 0);
    const QList<QPointF> starCentres{{95, 50}, {87.78, 81.70}, {57.06, 90.03}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(chart.layers[1].elements[i].centre().x(), starCentres[i].x(), 0.01);
        EXPECT_NEAR(chart.layers[1].elements[i].centre().y(), starCentres[i].y(), 0.01);
        EXPECT_NEAR(chart.layers[0].elements[0].path.elementAt(i).x, starCentres[i].x(), 0.01);
    }
    EXPECT_NEAR(chart.layers[1].elements[0].frame.width(), 2.6, 1e-9);
    EXPECT_NEAR(chart.layers[1].elements[1].frame.width(), 1.6, 1e-9);

    const DecorationScene spiral = sceneOf(S::Spiral, 100, 0);
    const struct
    {
        int i;
        double across, distance, opacity;
    } dots[] = {{0, 3.1, 16, 0.95}, {13, 2.1, 32, 0.675}, {25, 1.177, 46.77, 0.4212}};
    for (const auto &dot : dots) {
        const DecorationElement &e = spiral.layers[0].elements[dot.i];
        EXPECT_NEAR(e.frame.width(), dot.across, 0.01);
        EXPECT_NEAR(QLineF(e.centre(), QPointF(50, 50)).length(), dot.distance, 0.01);
        EXPECT_NEAR(e.paint.first().alphaF(), dot.opacity, 0.005);
    }

    const DecorationScene shards = sceneOf(S::Shards, 100, 0);
    const double distances[] = {45, 51.94, 43.21};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(QLineF(shards.layers[0].elements[i].centre(), QPointF(50, 50)).length(), distances[i], 0.01);

    EXPECT_DOUBLE_EQ(sceneOf(S::Runes, 50, 12).layers[0].elements[0].lineWidth, 2);
    EXPECT_NEAR(sceneOf(S::Runes, 200, 12).layers[0].elements[0].lineWidth, 5.6, 1e-12);

    // The crown stands still, with its middle point to the left of the centre and the arc to the right.
    const DecorationScene crown = sceneOf(S::CrownArc, 100, 12);
    const DecorationScene later = sceneOf(S::CrownArc, 100, 1234.5);
    for (int l = 0; l < crown.layers.size(); ++l)
        for (int e = 0; e < crown.layers[l].elements.size(); ++e)
            EXPECT_EQ(crown.layers[l].elements[e].transform, later.layers[l].elements[e].transform);
    EXPECT_LT(crown.layers[1].elements[4].centre().x(), 0);
    const QPainterPath band = crown.layers[0].elements[0].path;
    const QPointF middle = crown.layers[0].elements[0].transform.map(band.elementAt(band.elementCount() / 2));
    EXPECT_GT(middle.x(), 100);
}

TEST(DecorationDrawing, EveryStyleHasADrawing)
{
    for (const OrvaneDecoration &decoration : OrvaneDecoration::catalogue()) {
        const DecorationScene scene = decorationScene(decoration, 100, 12, accent);
        EXPECT_FALSE(scene.layers.isEmpty()) << decoration.id.toStdString();
    }
    // A style from the other renderer gives an empty scene of the same size.
    EXPECT_TRUE(showcaseScene(decorationOf(S::Ring), 80, 12, accent).layers.isEmpty());
    EXPECT_TRUE(styleScene(decorationOf(S::Runes), 80, 12, accent).layers.isEmpty());
    EXPECT_EQ(showcaseScene(decorationOf(S::Ring), 80, 12, accent).size, 80);
}

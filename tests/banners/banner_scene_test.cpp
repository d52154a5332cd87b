// The looping decorations as geometry, checked against their formulas at chosen sizes and times.

#include "app/banners/banner_scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;

namespace {

constexpr double w = 200, h = 100;

QList<BannerMark> marksOf(BannerAnimation animation, double t, QSizeF size = QSizeF(w, h))
{
    const BannerScene scene = bannerScene(animation, size, t, Qt::red);
    return scene.layers.isEmpty() ? QList<BannerMark>() : scene.layers.first().marks;
}

} // namespace

TEST(BannerScene, NothingOnABannerOnePointWideOrHigh)
{
    for (BannerAnimation animation : allBannerAnimations()) {
        EXPECT_EQ(bannerScene(animation, QSizeF(1, 100), 3, Qt::red).markCount(), 0)
            << rawValue(animation).toStdString();
        EXPECT_EQ(bannerScene(animation, QSizeF(100, 1), 3, Qt::red).markCount(), 0);
        EXPECT_EQ(bannerScene(animation, QSizeF(0.5, 0.5), 3, Qt::red).markCount(), 0);
        EXPECT_GT(bannerScene(animation, QSizeF(1.5, 1.5), 3, Qt::red).markCount(), 0);
    }
}

TEST(BannerScene, StarsFallAndWrapAtOneSize)
{
    const QList<BannerMark> stars = marksOf(BannerAnimation::Stars, 2);
    ASSERT_EQ(stars.size(), 42);
    for (const BannerMark &star : stars) {
        EXPECT_EQ(star.rect.size(), QSizeF(1.6, 1.6));
        EXPECT_EQ(star.color, QColor(Qt::white));
    }
    // Star 1 starts at 53 % of the height and falls (7 mod 9) + 3 = 10 points a second.
    EXPECT_DOUBLE_EQ(stars[1].rect.x(), 0.37 * w);
    EXPECT_NEAR(stars[1].rect.y(), 53 + 20, 1e-9);
    EXPECT_NEAR(stars[1].opacity, 0.2 + 0.55 * std::abs(std::sin(1.4 + 1)), 1e-12);
    // After 5 s it has fallen 50 points from 53 and wrapped to the top.
    EXPECT_NEAR(marksOf(BannerAnimation::Stars, 5)[1].rect.y(), 3, 1e-9);
}

TEST(BannerScene, AuroraIsThreeBlurredEllipses)
{
    const BannerScene scene = bannerScene(BannerAnimation::Aurora, QSizeF(w, h), 0, Qt::red);
    ASSERT_EQ(scene.layers.size(), 1);
    const BannerLayer &layer = scene.layers.first();
    EXPECT_EQ(layer.blur, 26);
    ASSERT_EQ(layer.marks.size(), 3);
    EXPECT_EQ(layer.marks[0].color, QColor(Qt::red)); // the palette accent
    EXPECT_EQ(layer.marks[1].color, BannerColors::mint());
    EXPECT_EQ(layer.marks[2].color, QColor(Qt::red));
    for (const BannerMark &mark : layer.marks) {
        EXPECT_EQ(mark.opacity, 0.35);
        EXPECT_EQ(mark.rect.size(), QSizeF(0.9 * w, 0.9 * h));
    }
    EXPECT_NEAR(layer.marks[0].rect.x(), 0.28 * w - 0.45 * w, 1e-9);
    EXPECT_NEAR(layer.marks[0].rect.y(), 0.64 * h - 0.45 * h, 1e-9);
    // Ellipse 2 at t = 10: a = 4.2 + 0.36 · 10.
    const double a = 4.2 + 3.6;
    const QRectF moved = bannerScene(BannerAnimation::Aurora, QSizeF(w, h), 10, Qt::red).layers[0].marks[2].rect;
    EXPECT_NEAR(moved.x(), (0.28 + 0.22 * std::sin(a)) * w - 0.45 * w, 1e-9);
    EXPECT_NEAR(moved.y(), (0.38 + 0.26 * std::cos(1.3 * a)) * h - 0.45 * h, 1e-9);
}

TEST(BannerScene, PetalsSwayFallAndTurnClockwise)
{
    const QList<BannerMark> petals = marksOf(BannerAnimation::Petals, 1);
    ASSERT_EQ(petals.size(), 16);
    const BannerMark &petal = petals[2];
    const double x = 14 * std::sin(0.6 + 2) + 0.22 * w;
    const double y = 11 + 0.58 * h;
    EXPECT_NEAR(petal.origin().x(), x, 1e-9);
    EXPECT_NEAR(petal.origin().y(), y, 1e-9);
    const double s = 3.2 + 1.6 * 2;
    EXPECT_NEAR(petal.rect.x(), -s / 2, 1e-12);
    EXPECT_NEAR(petal.rect.y(), -s / 3, 1e-12);
    EXPECT_NEAR(petal.rect.width(), s, 1e-12);
    EXPECT_NEAR(petal.rect.height(), 0.66 * s, 1e-12);
    EXPECT_EQ(petal.color.name(), QStringLiteral("#ffb8d9"));
    EXPECT_EQ(petal.opacity, 0.75);
    // Turned by 40 t + 24 i = 88 degrees: the petal's own x axis points almost straight down on screen.
    const QPointF axis = petal.transform.map(QPointF(1, 0)) - petal.origin();
    EXPECT_NEAR(axis.x(), std::cos(88 * M_PI / 180), 1e-9);
    EXPECT_NEAR(axis.y(), std::sin(88 * M_PI / 180), 1e-9);
}

TEST(BannerScene, WavesAreFourBandsSampledEveryFourPoints)
{
    const double width = 202; // not a multiple of the step: the last sample is at 200
    const QList<BannerMark> bands = marksOf(BannerAnimation::Waves, 2, QSizeF(width, h));
    ASSERT_EQ(bands.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QPainterPath &band = bands[i].path;
        const double b = (0.55 + 0.13 * i) * h;
        const double amplitude = (0.05 + 0.02 * i) * h;
        const double k = 0.5 + 0.18 * i;
        EXPECT_NEAR(bands[i].opacity, 0.10 + 0.05 * i, 1e-12);
        EXPECT_EQ(bands[i].color, BannerColors::cyan());
        EXPECT_EQ(QPointF(band.elementAt(0)), QPointF(0, b));
        // Samples at x = 0, 4, ... 200, then the bottom corners.
        ASSERT_GE(band.elementCount(), 1 + 51 + 2) << i;
        const QPointF middle = band.elementAt(1 + 25);
        EXPECT_NEAR(middle.x(), 100, 1e-12);
        EXPECT_NEAR(middle.y(), b + amplitude * std::sin(k * 2 + 6 * 100 / width + i), 1e-9);
        EXPECT_NEAR(QPointF(band.elementAt(51)).x(), 200, 1e-12);
        EXPECT_EQ(QPointF(band.elementAt(52)), QPointF(width, h));
        EXPECT_EQ(QPointF(band.elementAt(53)), QPointF(0, h));
    }
}

TEST(BannerScene, EmbersRiseFromTheBottom)
{
    const QList<BannerMark> embers = marksOf(BannerAnimation::Embers, 1);
    ASSERT_EQ(embers.size(), 24);
    const BannerMark &spark = embers[4];
    EXPECT_NEAR(spark.rect.x(), 0.72 * w, 1e-9);
    EXPECT_NEAR(spark.rect.y(), h - (11 + 0.68 * h), 1e-9);
    EXPECT_NEAR(spark.rect.width(), 2 * 2.1, 1e-12);
    EXPECT_EQ(spark.color, BannerColors::orange());
    EXPECT_NEAR(spark.opacity, 0.35 + 0.4 * std::abs(std::sin(1.4 + 4)), 1e-12);
}

TEST(BannerScene, NeonGridMovesUnderOneSpacing)
{
    // At t = 1 the vertical lines start at 14 − 26 and the horizontal ones at 9 − 26.
    const QList<BannerMark> lines = marksOf(BannerAnimation::Neon, 1, QSizeF(100, 60));
    QList<double> xs, ys;
    for (const BannerMark &line : lines) {
        EXPECT_EQ(line.shape, BannerMark::Shape::Line);
        EXPECT_EQ(line.lineWidth, 1);
        if (line.line.dx() == 0) {
            xs.append(line.line.x1());
            EXPECT_EQ(line.line.y2(), 60);
            EXPECT_EQ(line.color, BannerColors::neonLine());
            EXPECT_EQ(line.opacity, 0.16);
        } else {
            ys.append(line.line.y1());
            EXPECT_EQ(line.line.x2(), 100);
            EXPECT_EQ(line.color, BannerColors::cyan());
            EXPECT_EQ(line.opacity, 0.14);
        }
    }
    EXPECT_EQ(xs, (QList<double>{-12, 14, 40, 66, 92}));
    EXPECT_EQ(ys, (QList<double>{-17, 9, 35}));
}

TEST(BannerScene, CometCrossesEveryFourSecondsHeadFirst)
{
    // The still time puts the comet at the start of its path: nothing shows.
    EXPECT_EQ(bannerScene(BannerAnimation::Comet, QSizeF(w, h), 12, Qt::red).markCount(), 0);
    // Just after a wrap only the head is out; a little later the first tail dot follows.
    const QList<BannerMark> head = marksOf(BannerAnimation::Comet, 8.04);
    ASSERT_EQ(head.size(), 1);
    const double p = 0.01;
    EXPECT_NEAR(head[0].rect.x(), (w + 120) * p - 60, 1e-9);
    EXPECT_NEAR(head[0].rect.y(), 0.22 * h + 0.42 * h * p, 1e-9);
    EXPECT_NEAR(head[0].rect.width(), 5.2, 1e-12);
    EXPECT_NEAR(head[0].opacity, 0.55, 1e-12);
    EXPECT_EQ(marksOf(BannerAnimation::Comet, 8.12).size(), 2);
    // Halfway the whole comet is out, each dot smaller and fainter than the one before.
    const BannerScene half = bannerScene(BannerAnimation::Comet, QSizeF(w, h), 2, Qt::red);
    EXPECT_EQ(half.layers[0].blur, 1.6);
    const QList<BannerMark> &dots = half.layers[0].marks;
    ASSERT_EQ(dots.size(), 14);
    EXPECT_NEAR(dots[13].rect.width(), 2 * (2.6 - 0.14 * 13), 1e-12);
    EXPECT_NEAR(dots[13].opacity, 0.55 - 0.03 * 13, 1e-12);
    EXPECT_NEAR(dots[13].rect.x(), (w + 120) * (0.5 - 0.022 * 13) - 60, 1e-9);
}

TEST(BannerScene, FrostFlakesAreDiamondsThatStayInPlace)
{
    const QList<BannerMark> flakes = marksOf(BannerAnimation::Frost, 0);
    ASSERT_EQ(flakes.size(), 20);
    const BannerMark &flake = flakes[3];
    const double s = 2.5 + 1.4 * 3;
    EXPECT_EQ(flake.shape, BannerMark::Shape::Rect);
    EXPECT_NEAR(flake.origin().x(), 0.13 * w, 1e-9);
    EXPECT_NEAR(flake.origin().y(), 0.93 * h, 1e-9);
    EXPECT_NEAR(flake.rect.width(), s, 1e-12);
    EXPECT_NEAR(flake.opacity, 0.18 + 0.42 * std::abs(std::sin(2.1)), 1e-12);
    // Turned by 45 degrees, a corner of the square points straight right.
    const QPointF corner = flake.transform.map(QPointF(s / 2, -s / 2)) - flake.origin();
    EXPECT_NEAR(corner.x(), s / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(corner.y(), 0, 1e-9);
    // Later the flake twinkles in the same place.
    const BannerMark later = marksOf(BannerAnimation::Frost, 7)[3];
    EXPECT_EQ(later.origin(), flake.origin());
    EXPECT_NE(later.opacity, flake.opacity);
}

// The backdrop behind every screen: drifting or still, its colours from the palette and the theme, and the
// drift of the mesh's points over time.

#include "app/theme/backdrop.h"
#include "app/theme/palette.h"

#include <QtMath>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Checks the colours and the motion decision that backdropFor returns, and the positions that
// meshPoints gives for a time, as plain values without drawing anything. The helper backdrop()
// derives palette and shade from one theme, mode and desktop scheme and feeds them to backdropFor;
// the tests then compare the still gradient's three colours and the mesh's nine with the theme's
// own colours, faded by at(). The nine points run row by row through a three by three grid: 0, 2,
// 6 and 8 are the corners, 4 is the centre and the rest are the edge middles.
QColor at(QColor color, double opacity)
{
    // Multiplies the alpha the colour already has instead of replacing it: an opaque accent at 0.2
    // ends at 0.2, a half clear one at 0.1.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// The backdrop the window draws for a theme and mode with the given motion switches.
Backdrop backdrop(OrvaneTheme theme, DisplayMode mode, bool reduceSwitch = false, bool systemReduce = false,
                  bool custom = false, DesktopAppearance::Scheme desktop = DesktopAppearance::Scheme::NoPreference)
{
    // Custom colours are passed with their default values, or left out altogether; an empty
    // optional is what keeps the theme's own palette.
    const OrvanePalette palette
        = currentPalette(theme, mode, custom ? std::optional<CustomColors>(CustomColors{}) : std::nullopt, desktop);
    // Takes the same theme, mode and desktop as the palette, so that the accents and the
    // background belong to the same light or dark variant.
    const Shade shade = shadeFor(theme, mode, desktop);
    // Designated initialisers have to follow the order in which the struct declares its members.
    // `light` comes from the finished palette and not from the mode, since a mode alone does not
    // settle it.
    return backdropFor({.blackFamily = inBlackFamily(theme),
                        .customEnabled = custom,
                        .reduceMotionSwitch = reduceSwitch,
                        .systemReduceMotion = systemReduce,
                        .light = palette.light,
                        .background = palette.background,
                        .themeAccent = themeAccent(theme, shade),
                        .themeSecondary = themeSecondary(theme, shade)});
}

} // namespace

TEST(Backdrop, DriftsOnlyWithMotionOnAColouredThemeWithoutCustomColours)
{
    // The baseline with motion on; each of the next three calls turns on just one switch (the
    // app's, the system's, custom colours), so a failure points at its cause.
    EXPECT_TRUE(backdrop(OrvaneTheme::Aurora, DisplayMode::Theme).animated);
    EXPECT_FALSE(backdrop(OrvaneTheme::Aurora, DisplayMode::Theme, true).animated);
    EXPECT_FALSE(backdrop(OrvaneTheme::Aurora, DisplayMode::Theme, false, true).animated);
    EXPECT_FALSE(backdrop(OrvaneTheme::Aurora, DisplayMode::Theme, false, false, true).animated);
    for (OrvaneTheme black : {OrvaneTheme::BlackRed, OrvaneTheme::OledBlack, OrvaneTheme::CarbonBlack,
                              OrvaneTheme::Obsidian, OrvaneTheme::CrimsonNight})
        EXPECT_FALSE(backdrop(black, DisplayMode::Theme).animated) << rawValue(black).toStdString();
}

TEST(Backdrop, StillGradientStartsFromTheAccentOrClear)
{
    const OrvanePalette aurora = darkPalette(OrvaneTheme::Aurora);
    const Backdrop reduced = backdrop(OrvaneTheme::Aurora, DisplayMode::Theme, true);
    // The accent is fainter in light mode: 0.2 of it on the dark palette here, 0.1 of the light
    // shade below.
    EXPECT_EQ(reduced.still[0], at(themeAccent(OrvaneTheme::Aurora), 0.2));
    EXPECT_EQ(reduced.still[1], aurora.background);
    EXPECT_EQ(reduced.still[2], aurora.background);
    EXPECT_EQ(backdrop(OrvaneTheme::Aurora, DisplayMode::Light, true).still[0],
              at(themeAccent(OrvaneTheme::Aurora, Shade::Light), 0.1));

    // A black theme is still without any motion switch, and its gradient begins fully clear. Just
    // the alpha is compared, as the other channels of a clear colour cannot be seen.
    EXPECT_EQ(backdrop(OrvaneTheme::OledBlack, DisplayMode::Theme).still[0].alpha(), 0);
    EXPECT_EQ(backdrop(OrvaneTheme::OledBlack, DisplayMode::Theme).still[2],
              darkPalette(OrvaneTheme::OledBlack).background);
    // Custom colours: clear into the custom background, for every theme.
    for (OrvaneTheme theme : allThemes) {
        const Backdrop custom = backdrop(theme, DisplayMode::Theme, false, false, true);
        EXPECT_EQ(custom.still[0].alpha(), 0) << rawValue(theme).toStdString();
        // The expected ground is the default custom background, the same for each theme, so a
        // theme's own background leaking through would fail.
        EXPECT_EQ(custom.still[1], colorFromHex(CustomColors{}.background));
    }
}

TEST(Backdrop, MeshTintsByTheSchemeOverThePalettesBackground)
{
    const Backdrop dark = backdrop(OrvaneTheme::Aurora, DisplayMode::Theme);
    const QColor accent = themeAccent(OrvaneTheme::Aurora);
    const QColor secondary = themeSecondary(OrvaneTheme::Aurora);
    const QColor ground = darkPalette(OrvaneTheme::Aurora).background;
    // Two factors make each tint. In the dark scheme the accent gets 0.55 * 0.55 = 0.3025 at the
    // top middle and 0.55 * 0.3 = 0.165 at the bottom middle, and the secondary colour gets 0.35 *
    // 0.4 = 0.14 at the left middle.
    EXPECT_EQ(dark.mesh[1], at(accent, 0.55 * 0.55));
    EXPECT_EQ(dark.mesh[3], at(secondary, 0.35 * 0.4));
    EXPECT_EQ(dark.mesh[7], at(accent, 0.55 * 0.3));
    // Together with the three tinted points these make up all nine.
    for (int opaque : {0, 2, 4, 5, 6, 8})
        EXPECT_EQ(dark.mesh[std::size_t(opaque)], ground) << opaque;

    // Midnight in light mode: the light palette's pale ground at the opaque points, so dark text stays
    // readable over the backdrop, and the light opacities at the tinted ones.
    const Backdrop light = backdrop(OrvaneTheme::Midnight, DisplayMode::Light);
    const OrvanePalette pale = lightPalette(OrvaneTheme::Midnight);
    // Without a light palette here the comparisons below would say nothing about light mode, so
    // the test stops.
    ASSERT_TRUE(pale.light);
    EXPECT_TRUE(light.animated);
    EXPECT_EQ(light.mesh[4], pale.background);
    // The first factor stays 0.55 and the second drops: 0.55 * 0.35 = 0.1925 here, against 0.3025
    // in the dark scheme.
    EXPECT_EQ(light.mesh[1], at(themeAccent(OrvaneTheme::Midnight, Shade::Light), 0.55 * 0.35));
    EXPECT_EQ(light.mesh[7], at(themeAccent(OrvaneTheme::Midnight, Shade::Light), 0.55 * 0.2));
}

TEST(Backdrop, SchemeInForce)
{
    // A text that names a scheme wins over the flag: "light" holds against false, and "dark"
    // against true.
    EXPECT_TRUE(schemeIsLight(QStringLiteral("light"), false)); // a stray mode text with daylight
    EXPECT_FALSE(schemeIsLight(QStringLiteral("dark"), true));
    EXPECT_TRUE(schemeIsLight(QString(), true)); // "system" on a light desktop
    EXPECT_FALSE(schemeIsLight(QString(), false));
}

TEST(Backdrop, PointsDriftAlongTheEdgesAndTheCornersStay)
{
    struct Case
    {
        double t;
        int point;
        double x, y;
    };
    // Times at which a single sine or cosine reaches a known value, so the expected positions can
    // be worked out by hand. At 9 * pi / 2, about 14.14, the top middle has moved its full 0.08
    // from 0.5 to 0.58, and the bottom middle to 0.42.
    const double quarter9 = 9 * M_PI / 2;   // sin(t / 9) = 1
    const double quarter11 = 11 * M_PI / 2; // cos(t / 11) = 0
    const double quarter7 = 7 * M_PI / 2;   // sin(t / 7) = 1
    // At time 0 the side middles are already at full swing, 0.58 and 0.42, because they follow a
    // cosine; at quarter11 the left one is back at 0.5. The centre moves by 0.06, to 0.56 at
    // quarter7.
    for (const Case c : {Case{0, 1, 0.5, 0}, Case{0, 3, 0, 0.58}, Case{0, 4, 0.5, 0.5}, Case{0, 5, 1, 0.42},
                         Case{0, 7, 0.5, 1}, Case{quarter9, 1, 0.58, 0}, Case{quarter9, 7, 0.42, 1},
                         Case{quarter11, 3, 0, 0.5}, Case{quarter7, 4, 0.5, 0.56}}) {
        const auto points = meshPoints(c.t);
        EXPECT_NEAR(points[std::size_t(c.point)].x(), c.x, 1e-6) << c.t << " " << c.point;
        EXPECT_NEAR(points[std::size_t(c.point)].y(), c.y, 1e-6) << c.t << " " << c.point;
    }
    // The corners are checked at far larger times too, since a corner that drifted would pull the
    // mesh away from the window's edge.
    for (double t : {0.0, 1234.5, 8.1e8}) {
        const auto points = meshPoints(t);
        EXPECT_EQ(points[0], QPointF(0, 0));
        EXPECT_EQ(points[2], QPointF(1, 0));
        EXPECT_EQ(points[6], QPointF(0, 1));
        EXPECT_EQ(points[8], QPointF(1, 1));
        // Whatever the time, one x is as far above 0.5 as the other is below it, for example 0.58
        // + 0.42 = 1.
        EXPECT_NEAR(points[1].x() + points[7].x(), 1.0, 1e-6); // the edge middles swing against each other
    }
}

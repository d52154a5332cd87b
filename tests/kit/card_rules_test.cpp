// How a cover card reads and moves: its texts, the grid's columns, the scroll tilt and the pressed tip.

#include "app/client/anime_list_model.h"
#include "app/kit/card_rules.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

using namespace orvane;

// Checks the pure functions behind a cover card by comparing their results with fixed values,
// mostly from small tables whose failing input is printed. The card's texts are checked twice,
// directly and through the list model's roles, so both routes must agree. The layout and motion
// rules take plain numbers and an on/off flag, so no window is needed. The spring test instead
// runs the step constants in a loop and compares the motion with the closed formula.
TEST(CardTexts, ScoreWithOneDecimalFormatOrAnime)
{
    EXPECT_EQ(scoreText(7.0), QStringLiteral("7.0"));
    EXPECT_EQ(scoreText(8.46), QStringLiteral("8.5"));
    EXPECT_EQ(scoreText(10.0), QStringLiteral("10.0"));
    EXPECT_EQ(scoreText(0.0), QStringLiteral("0.0"));
    // A missing score gives no text, unlike a score of 0.0, which is shown.
    EXPECT_TRUE(scoreText(std::nullopt).isEmpty());
    EXPECT_EQ(formatText(std::nullopt), QStringLiteral("Anime"));
    EXPECT_EQ(formatText(QStringLiteral("MOVIE")), QStringLiteral("MOVIE"));

    Anime anime;
    anime.id = 21;
    anime.title = QStringLiteral("One Piece");
    // With no score set, the label ends after the format and leaves no trailing comma.
    EXPECT_EQ(cardLabel(anime), QStringLiteral("One Piece, Anime"));
    anime.format = QStringLiteral("TV");
    anime.score = 8.7;
    EXPECT_EQ(cardLabel(anime), QStringLiteral("One Piece, TV, 8.7"));

    AnimeListModel model;
    model.setItems({anime});
    const QModelIndex row = model.index(0);
    EXPECT_EQ(model.data(row, ListTraits<Anime>::ScoreTextRole).toString(), QStringLiteral("8.7"));
    EXPECT_EQ(model.data(row, ListTraits<Anime>::CardLabelRole).toString(), QStringLiteral("One Piece, TV, 8.7"));
}

TEST(CardRules, GridColumnsOfAtLeastTheMinimum)
{
    struct Case
    {
        double width;
        int columns;
    };
    // Columns of at least 140 with 14 between them: n columns need 154 n - 14.
    for (const Case c : {Case{0, 1}, Case{100, 1}, Case{293, 1}, Case{294, 2}, Case{350, 2}, Case{448, 3}, Case{980, 6},
                         Case{-5, 1}}) {
        // At 293, (293 + 14) / 154 falls just short of 2, so one column remains; 294 gives exactly
        // 2. Zero and negative widths still give one column.
        EXPECT_EQ(adaptiveColumns(c.width, 140, 14), c.columns) << c.width;
    }
}

TEST(CardRules, ScrollPhaseAgainstTheViewport)
{
    struct Case
    {
        double start;
        double phase;
    };
    // A card of 100 in a viewport of 400.
    for (const Case c : {Case{0, 0}, Case{300, 0}, Case{150, 0}, Case{-50, -0.5}, Case{-100, -1}, Case{-250, -1},
                         Case{350, 0.5}, Case{400, 1}, Case{900, 1}}) {
        // The phase is the share of the card past an edge, negative at the start: -50 / 100 =
        // -0.5, and (350 + 100 - 400) / 100 = 0.5. It stops at -1 and 1.
        EXPECT_DOUBLE_EQ(scrollPhase(c.start, 100, 400), c.phase) << c.start;
    }
    EXPECT_EQ(scrollPhase(-10, 0, 400), 0); // a card with no width yet
}

TEST(CardRules, TiltFollowsThePhaseOnlyWhileOn)
{
    struct Case
    {
        double v;
        CardTilt tilt;
    };
    for (const Case c :
         {Case{0, {0, 1, 1}}, Case{0.5, {-7, 0.97, 0.94}}, Case{-1, {14, 0.94, 0.88}}, Case{1, {-14, 0.94, 0.88}}}) {
        // Rotation runs against the phase, while scale and opacity depend only on its size: 0.5
        // gives -0.5 * 14 = -7, 1 - 0.03 and 1 - 0.06.
        const CardTilt tilt = cardTilt(c.v, 14, true);
        EXPECT_DOUBLE_EQ(tilt.rotation, c.tilt.rotation) << c.v;
        EXPECT_DOUBLE_EQ(tilt.scale, c.tilt.scale) << c.v;
        EXPECT_DOUBLE_EQ(tilt.opacity, c.tilt.opacity) << c.v;
    }
    // Reduced motion or card tilt off: untouched anywhere.
    EXPECT_EQ(cardTilt(1, 14, false), CardTilt{});
    EXPECT_EQ(cardTilt(-0.5, 14, false), CardTilt{});

    EXPECT_EQ(pressTilt(true, 10, true), (PressTilt{10, 0.97}));
    EXPECT_EQ(pressTilt(false, 10, true), PressTilt{});
    EXPECT_EQ(pressTilt(true, 10, false), PressTilt{});
}

TEST(CardRules, TheLiquidPressShrinksAndBrightensOnItsSpring)
{
    EXPECT_EQ(liquidPress(true), (LiquidPress{0.955, 0.035}));
    EXPECT_EQ(liquidPress(false), LiquidPress{});

    // Stepped as QML's SpringAnimation steps it, a jump of 1 peaks where the continuous spring of that
    // response and damping does: after π / ω√(1 − ζ²) seconds, overshooting by e^(−ζπ / √(1 − ζ²)).
    const struct
    {
        double response;
        double fraction;
    } springs[] = {{0.25, 0.65}, {0.22, 0.55}, {0.4, 0.8}};
    for (const auto &s : springs) {
        const SpringSteps steps = springSteps(s.response, s.fraction);
        double x = 0, v = 0, peak = 0, peakAt = 0;
        for (int i = 1; i <= 200; ++i) {
            // The velocity changes first and the position then uses the new value; swapping the
            // two lines would change the peak.
            v += steps.spring * (1 - x) - steps.damping * v;
            x += v * 0.016;
            if (x > peak) {
                peak = x;
                peakAt = i * 0.016;
            }
        }
        const double root = std::sqrt(1 - s.fraction * s.fraction);
        const double omega = 2 * std::numbers::pi / s.response;
        // The peak is only sampled every 0.016 s, so its time may be off by one step.
        EXPECT_NEAR(peakAt, std::numbers::pi / (omega * root), 0.016) << s.response;
        EXPECT_NEAR(peak - 1, std::exp(-s.fraction * std::numbers::pi / root), 0.01) << s.response;
        EXPECT_NEAR(x, 1, 1e-6) << s.response;
    }
    EXPECT_NEAR(liquidSteps().spring, springSteps(0.25, 0.65).spring, 1e-9);
    EXPECT_NEAR(liquidSteps().damping, springSteps(0.25, 0.65).damping, 1e-9);
}

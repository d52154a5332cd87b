// How a cover card reads and moves: its texts, the grid's columns, the scroll tilt and the pressed tip.

#include "app/client/anime_list_model.h"
#include "app/kit/card_rules.h"

#include <gtest/gtest.h>

using namespace orvane;

TEST(CardTexts, ScoreWithOneDecimalFormatOrAnime)
{
    EXPECT_EQ(scoreText(7.0), QStringLiteral("7.0"));
    EXPECT_EQ(scoreText(8.46), QStringLiteral("8.5"));
    EXPECT_EQ(scoreText(10.0), QStringLiteral("10.0"));
    EXPECT_EQ(scoreText(0.0), QStringLiteral("0.0"));
    EXPECT_TRUE(scoreText(std::nullopt).isEmpty());
    EXPECT_EQ(formatText(std::nullopt), QStringLiteral("Anime"));
    EXPECT_EQ(formatText(QStringLiteral("MOVIE")), QStringLiteral("MOVIE"));

    Anime anime;
    anime.id = 21;
    anime.title = QStringLiteral("One Piece");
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

// The Taste Engine room's side: the show-all rule and the filter texts, what an empty catalogue shows, the
// short and long lists, the steppers' ends, and that the picks are computed once per change of what they
// read.

#include "test_support.h"

#include "app/lab-screens/taste_screen.h"
#include "app/lab/taste_store.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

struct ShapeCase
{
    const char *name;
    qsizetype picks;
    bool showAll;
    int rows;
    const char *button; // empty: no button
};

class TasteListShapeTest : public testing::TestWithParam<ShapeCase>
{
};

QList<Anime> catalogue(int count)
{
    QList<Anime> titles;
    for (int index = 1; index <= count; ++index) {
        Anime anime;
        anime.id = index;
        anime.title = QStringLiteral("Title %1").arg(index);
        anime.genres = {index % 2 ? QStringLiteral("Action") : QStringLiteral("Drama")};
        anime.episodes = 24;
        anime.year = 2020;
        titles << anime;
    }
    return titles;
}

} // namespace

TEST_P(TasteListShapeTest, ShowsEightOrSixtyAndOffersTheButtonPastEight)
{
    const TasteListShape shape = tasteListShape(GetParam().picks, GetParam().showAll);
    EXPECT_EQ(shape.rows, GetParam().rows);
    EXPECT_EQ(shape.button, *GetParam().button != 0);
    EXPECT_EQ(shape.buttonText, QString::fromLatin1(GetParam().button));
}

INSTANTIATE_TEST_SUITE_P(Picks, TasteListShapeTest,
                         testing::Values(ShapeCase{"None", 0, false, 0, ""}, ShapeCase{"Eight", 8, false, 8, ""},
                                         ShapeCase{"Nine", 9, false, 8, "Show all 9"},
                                         ShapeCase{"NineOpened", 9, true, 9, "Show fewer"},
                                         ShapeCase{"Ten", 10, false, 8, "Show all 10"},
                                         ShapeCase{"SeventyFiveOpened", 75, true, 60, "Show fewer"}),
                         test::caseName);

TEST(TasteTexts, FiltersReadAsTheirDetails)
{
    EXPECT_EQ(episodeCapDetail(0), QStringLiteral("No cap"));
    EXPECT_EQ(episodeCapDetail(24), QStringLiteral("24 episodes or fewer"));
    EXPECT_EQ(minimumScoreDetail(0), QStringLiteral("Any score"));
    EXPECT_EQ(minimumScoreDetail(7.5), QStringLiteral("7.5 and above"));
    EXPECT_EQ(diversityDetail(0.35), QStringLiteral("35% \u2014 how far from your usual it may wander"));
}

TEST(TasteScreenTest, AnEmptyCatalogueThenTheShortAndLongLists)
{
    Settings settings{QString()};
    Taste15Store store(settings);
    TasteScreen screen({store, [] { return 0.0; }});
    EXPECT_EQ(screen.sortLabel(), QStringLiteral("Best match"));
    EXPECT_EQ(screen.countText(), QStringLiteral("0 titles match the filters"));
    EXPECT_FALSE(screen.hasTopPick());
    EXPECT_FALSE(screen.hasGenres());
    EXPECT_FALSE(screen.showAllOffered());
    EXPECT_TRUE(screen.picks()->items().isEmpty());

    screen.setTitles(catalogue(10));
    EXPECT_EQ(screen.countText(), QStringLiteral("10 titles match the filters"));
    EXPECT_EQ(screen.picks()->items().size(), 8);
    EXPECT_EQ(screen.topTitle(), screen.picks()->items().first().title);
    EXPECT_EQ(screen.showAllText(), QStringLiteral("Show all 10"));
    screen.toggleShowAll();
    EXPECT_EQ(screen.picks()->items().size(), 10);
    EXPECT_EQ(screen.showAllText(), QStringLiteral("Show fewer"));

    // A weight reorders; a weight on a genre that is no longer offered still counts.
    screen.adjustWeight(QStringLiteral("Drama"), 1);
    EXPECT_EQ(screen.topReason(), QStringLiteral("Drama +1"));
    screen.setTitles(catalogue(10).mid(1, 1) + catalogue(10).mid(0, 1)); // Drama (2) and Action (1)
    EXPECT_EQ(screen.weights()->items().size(), 2);
    EXPECT_EQ(screen.topTitle(), QStringLiteral("Title 2"));
    screen.resetWeights();
    EXPECT_TRUE(store.weights().isEmpty());

    // The watched filter reads the watch log's titles.
    screen.setWatched({2});
    EXPECT_EQ(screen.countText(), QStringLiteral("1 title matches the filters"));
}

TEST(TasteScreenTest, SteppersKeepTheirRangesAndEachChangeComputesOnce)
{
    Settings settings{QString()};
    Taste15Store store(settings);
    TasteScreen screen({store, [] { return 6.0; }});
    screen.setTitles(catalogue(100));
    screen.setMaxEpisodes(204);
    EXPECT_EQ(store.maxEpisodes(), 200);
    screen.setMaxEpisodes(-12);
    EXPECT_EQ(store.maxEpisodes(), 0);
    screen.setMinScoreSteps(19);
    EXPECT_EQ(store.minScore(), 9.0);
    EXPECT_EQ(screen.minScoreSteps(), 18);
    screen.setMinScoreSteps(15);
    EXPECT_EQ(screen.minScoreText(), QStringLiteral("7.5 and above"));
    screen.setMinScoreSteps(0);

    // A slider step is one change and one computation; a step to the same value is none.
    const int before = screen.computations();
    screen.setDiversity(0.5);
    EXPECT_EQ(screen.computations(), before + 1);
    screen.setDiversity(0.5);
    EXPECT_EQ(screen.computations(), before + 1);
    EXPECT_EQ(store.diversity(), 0.5);
    screen.setDiversity(4);
    EXPECT_EQ(store.diversity(), 1.0);

    // Choosing the sort in force computes nothing; another one computes once.
    screen.chooseSort(0);
    EXPECT_EQ(screen.computations(), before + 2);
    screen.chooseSort(3);
    EXPECT_EQ(screen.computations(), before + 3);
    EXPECT_EQ(screen.sortLabel(), QStringLiteral("Shortest"));

    // A slot's Load follows whether it was saved.
    EXPECT_FALSE(screen.presets()->items()[1].canLoad);
    screen.savePreset(2);
    EXPECT_TRUE(screen.presets()->items()[1].canLoad);
}

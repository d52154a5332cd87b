// The on-device ranking: genre weights from the history and favourites, the score of each candidate, the
// order and the reason given.

#include "app/home/radar_suggestion.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Defaults describe a plain candidate: no score, no Hungarian, not airing. A test that passes only
// an id and genres therefore sees the effect of taste alone, apart from the fixed share an
// unscored title gets.
Anime title(qint64 id, QStringList genres, std::optional<double> score = std::nullopt, bool hungarian = false,
            QString status = QStringLiteral("FINISHED"))
{
    Anime anime;
    anime.id = id;
    anime.title = QStringLiteral("Title %1").arg(id);
    anime.genres = std::move(genres);
    anime.score = score;
    anime.hasHungarian = hungarian;
    anime.status = std::move(status);
    return anime;
}

// No time is set on the record, so a record's place in the history list is what stands for how
// recent it is.
WatchRecord watched(const Anime &anime, bool completed)
{
    WatchRecord record;
    record.anime = anime;
    record.completed = completed;
    return record;
}

const QString action = QStringLiteral("Action");
const QString drama = QStringLiteral("Drama");
const QString comedy = QStringLiteral("Comedy");
const QString romance = QStringLiteral("Romance");

// Newest first: A (Action, Drama) completed, B (Action), C (Comedy).
QList<WatchRecord> sampleHistory()
{
    // Place i weighs 1 / (1 + 0.18 * i), and completion multiplies that by 1.4. The records give
    // 1.4, 1/1.18 and 1/1.36, and a record adds its full weight to each of its genres, so Action
    // collects from two of them: 1.4 + 0.8475 = 2.2475.
    return {watched(title(101, {action, drama}), true), watched(title(102, {action}), false),
            watched(title(103, {comedy}), false)};
}

} // namespace

TEST(GenreWeights, FallWithPlaceAndGrowWithCompletionAndFavourites)
{
    const GenreWeights weights = RadarSuggestion::genreWeights(sampleHistory(), {}, {});
    EXPECT_NEAR(weights.value(action), 1.4 + 1 / 1.18, 1e-9);
    EXPECT_NEAR(weights.value(drama), 1.4, 1e-9);
    EXPECT_NEAR(weights.value(comedy), 1 / 1.36, 1e-9);
    EXPECT_EQ(weights.size(), 3);

    // A favourite adds 2 per genre, only when the pool holds it; the first of a repeated id counts.
    const QList<Anime> pool{title(7, {romance, romance}), title(7, {comedy}), title(8, {drama})};
    const GenreWeights withFavourites = RadarSuggestion::genreWeights({}, {7, 99}, pool);
    // Romance is listed twice in the first title 7, and each listing adds 2. Id 99 is not in the
    // pool and adds nothing.
    EXPECT_DOUBLE_EQ(withFavourites.value(romance), 4.0);
    EXPECT_FALSE(withFavourites.contains(comedy));
    EXPECT_EQ(withFavourites.size(), 1);
}

TEST(Rank, ScoresByTasteQualityHungarianAndAiring)
{
    const QList<Anime> pool{title(3, {romance}, 9.0), title(2, {drama}),
                            title(1, {action, comedy}, 8.0, true, QStringLiteral("RELEASING"))};
    const QList<RadarSuggestion> picks = RadarSuggestion::rank(pool, sampleHistory(), {}, 20);
    // ASSERT rather than EXPECT, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(picks.size(), 3);
    EXPECT_EQ(picks[0].anime.id, 1);
    // Taste is the sum of the title's genre weights over the heaviest weight: (2.2475 + 0.7353) /
    // 2.2475 = 1.3272, times 3.2 = 4.2469. Quality adds 8.0 / 10 * 1.1 = 0.88, Hungarian 0.7 and
    // airing 0.25.
    EXPECT_NEAR(picks[0].score, 6.0769, 1e-4);
    EXPECT_EQ(picks[0].reason, QStringLiteral("Because you watch Action"));
    EXPECT_EQ(picks[1].anime.id, 2);
    // 1.4 / 2.2475 * 3.2 = 1.9934, plus 0.65 * 1.1 = 0.715, since a title without a score counts
    // as 0.65.
    EXPECT_NEAR(picks[1].score, 2.7084, 1e-4);
    EXPECT_EQ(picks[1].reason, QStringLiteral("Because you watch Drama"));
    EXPECT_EQ(picks[2].anime.id, 3);
    // Romance has no weight, so quality alone is left: 0.9 * 1.1.
    EXPECT_NEAR(picks[2].score, 0.99, 1e-9);
    EXPECT_EQ(picks[2].reason, QStringLiteral("Popular in the catalog"));
}

TEST(Rank, LeavesOutWhatWasWatchedSavedOrHasNoId)
{
    const Anime seen = title(10, {action});
    const Anime saved = title(11, {action});
    const QList<Anime> pool{seen, saved, title(0, {action}), title(-4, {action}), title(12, {action})};
    // A history record without a usable id still weighs its genres.
    const QList<WatchRecord> history{watched(seen, false), watched(title(0, {action}), false)};
    const QList<RadarSuggestion> picks = RadarSuggestion::rank(pool, history, {11}, 20);
    // Title 10 drops out through the history, 11 through the id set, and 0 and -4 because an id
    // must be positive.
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0].anime.id, 12);
    EXPECT_EQ(picks[0].reason, QStringLiteral("Because you watch Action"));
}

TEST(Rank, DividesOnlyByAWeightAboveOne)
{
    // The newest record has no genres; the next weighs 1/1.18 and is not divided by.
    const QList<WatchRecord> history{watched(title(50, {}), false), watched(title(51, {comedy}), false)};
    const QList<RadarSuggestion> picks = RadarSuggestion::rank({title(5, {comedy}, 5.0)}, history, {}, 20);
    ASSERT_EQ(picks.size(), 1);
    // The divisor is never below 1, so a thin history gives a weaker pull: 0.8475 * 3.2 + 0.55 =
    // 3.262. Dividing by the weight itself would give 3.75.
    EXPECT_NEAR(picks[0].score, 1 / 1.18 * 3.2 + 0.5 * 1.1, 1e-9);
}

TEST(Rank, WithoutHistoryRanksByHungarianQualityAndAiring)
{
    const QList<Anime> pool{
        title(4, {action}), // unscored: 0.65
        title(3, {action}, 6.5),
        title(2, {}, 1.0, false, QStringLiteral("releasing")), // the status is exact text
        title(1, {}, 1.0, false, QStringLiteral("RELEASING")),
        title(9, {}, std::nullopt, true),
    };
    const QList<RadarSuggestion> picks = RadarSuggestion::rank(pool, {}, {}, 12);
    QList<qint64> ids;
    QStringList reasons;
    for (const RadarSuggestion &pick : picks) {
        ids.append(pick.anime.id);
        reasons.append(pick.reason);
    }
    // 9 scores 0.7 + 0.715; 3 and 4 tie at 0.715 and go by id; 1 earns the airing bonus over 2.
    EXPECT_EQ(ids, (QList<qint64>{9, 3, 4, 1, 2}));
    // Reasons run parallel to the ids. Title 3 has a genre, but with no history it carries no
    // weight and cannot be the reason.
    EXPECT_EQ(reasons,
              (QStringList{QStringLiteral("Hungarian subtitles ready"), QStringLiteral("Popular in the catalog"),
                           QStringLiteral("Popular in the catalog"), QStringLiteral("Airing right now"),
                           QStringLiteral("Popular in the catalog")}));
}

TEST(Rank, KeepsTheLimitAndAnEmptyPoolGivesNothing)
{
    QList<Anime> pool;
    // Scores rise with the id, from 0.1 to 3.0, so the best title is appended last.
    for (int id = 1; id <= 30; ++id)
        pool.append(title(id, {action}, id / 10.0));
    EXPECT_EQ(RadarSuggestion::rank(pool, sampleHistory(), {}, 12).size(), 12);
    EXPECT_EQ(RadarSuggestion::rank(pool.mid(0, 5), {}, {}, 12).size(), 5);
    EXPECT_EQ(RadarSuggestion::rank(pool, {}, {}, 0).size(), 0);
    EXPECT_TRUE(RadarSuggestion::rank({}, sampleHistory(), {1}, 20).isEmpty());
    // The best of the thirty comes first.
    EXPECT_EQ(RadarSuggestion::rank(pool, {}, {}, 1).first().anime.id, 30);
}

TEST(Reason, PrefersTheHeaviestGenreThenTheFirstListed)
{
    // The lower-case key is the heaviest, yet it must not affect a title tagged "Action": genres
    // match by exact text.
    const GenreWeights weights{{action, 2.0}, {drama, 2.0}, {comedy, 3.0}, {QStringLiteral("action"), 9.0}};
    const Anime hungarian = title(1, {action, drama}, std::nullopt, true);
    // Action and Drama tie at 2.0, so the title's own genre order decides; the next check swaps
    // the order and the answer. A genre reason also goes before the Hungarian one.
    EXPECT_EQ(RadarSuggestion::reasonFor(hungarian, weights), QStringLiteral("Because you watch Action"));
    EXPECT_EQ(RadarSuggestion::reasonFor(title(2, {drama, action}), weights),
              QStringLiteral("Because you watch Drama"));
    EXPECT_EQ(RadarSuggestion::reasonFor(title(3, {drama, comedy}), weights),
              QStringLiteral("Because you watch Comedy"));
    EXPECT_EQ(RadarSuggestion::reasonFor(title(4, {romance}, std::nullopt, true), weights),
              QStringLiteral("Hungarian subtitles ready"));
}

TEST(StrongestGenre, IsTheHeaviestAndAmongEqualsTheFirstByName)
{
    EXPECT_EQ(RadarSuggestion::strongestGenre({}), std::nullopt);
    // Ties here go by name, unlike in reasonFor, because weights alone carry no listing order:
    // Comedy comes before Drama. Action is first by name but lighter, so weight is compared first.
    EXPECT_EQ(RadarSuggestion::strongestGenre({{drama, 2.0}, {comedy, 2.0}, {action, 1.0}}), comedy);
    EXPECT_EQ(RadarSuggestion::strongestGenre({{drama, 2.5}, {comedy, 2.0}}), drama);
}

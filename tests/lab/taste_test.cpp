// The Taste Engine's settings and ranking: what a first launch reads and that it writes nothing, stored
// values of the wrong kind, the weight steps and their ends, a relaunch, the preset slots, and the picks'
// filters, points, reasons, mood, jitter and sorts over small catalogues.

#include "test_support.h"

#include "app/credits/ledger_records.h"
#include "app/lab/taste_picks.h"
#include "app/lab/taste_store.h"
#include "platform/settings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

Anime title(qint64 id, QStringList genres, qint64 episodes = 24, std::optional<double> score = std::nullopt,
            std::optional<qint64> year = 2020, bool hungarian = false, const char *status = "FINISHED")
{
    Anime anime;
    anime.id = id;
    anime.title = QStringLiteral("Title %1").arg(id);
    anime.genres = std::move(genres);
    anime.episodes = episodes;
    anime.score = score;
    anime.year = year;
    anime.hasHungarian = hungarian;
    anime.status = QString::fromLatin1(status);
    return anime;
}

QList<qint64> ids(const QList<Taste15Pick> &picks)
{
    QList<qint64> result;
    for (const Taste15Pick &pick : picks)
        result << pick.anime.id;
    return result;
}

TasteSettings still()
{
    TasteSettings settings;
    settings.diversity = 0;
    return settings;
}

const TasteJitter noJitter = [] { return 0.0; };

} // namespace

TEST(TasteStore, AFirstLaunchReadsTheDefaultsAndWritesNothing)
{
    Settings settings{QString()};
    Taste15Store store(settings);
    EXPECT_TRUE(store.weights().isEmpty());
    EXPECT_EQ(store.maxEpisodes(), 0);
    EXPECT_EQ(store.minScore(), 0);
    EXPECT_FALSE(store.onlyHungarian());
    EXPECT_FALSE(store.onlyFinished());
    EXPECT_TRUE(store.excludeWatched());
    EXPECT_EQ(store.diversity(), 0.35);
    EXPECT_EQ(store.mood(), Taste15Mood::any);
    EXPECT_TRUE(settings.keys().isEmpty());
}

TEST(TasteStore, StoredValuesOfTheWrongKindReadAsTheDefaults)
{
    for (const char *weights : {"{not json", "{\"Action\":1.5}", "{\"Action\":\"2\"}", "[1]"}) {
        Settings settings{QString()};
        settings.setText(Taste15Store::weightsKey, QString::fromLatin1(weights));
        settings.setText(Taste15Store::moodKey, QStringLiteral("Dark"));
        settings.setReal(Taste15Store::maxEpisodesKey, 12.0);
        settings.setText(Taste15Store::excludeWatchedKey, QStringLiteral("false"));
        Taste15Store store(settings);
        EXPECT_TRUE(store.weights().isEmpty()) << weights;
        EXPECT_EQ(store.mood(), Taste15Mood::any);
        EXPECT_EQ(store.maxEpisodes(), 0);
        EXPECT_TRUE(store.excludeWatched());
    }
    Settings empty{QString()};
    empty.setText(Taste15Store::moodKey, QString());
    EXPECT_EQ(Taste15Store(empty).mood(), Taste15Mood::any);
}

TEST(TasteStore, WeightsStepWithinTheirEndsAndZeroLeavesTheMap)
{
    Settings settings{QString()};
    Taste15Store store(settings);
    for (int step = 0; step < 4; ++step)
        store.adjustWeight(QStringLiteral("Action"), +1);
    EXPECT_EQ(store.weight(QStringLiteral("Action")), 3);
    for (int step = 0; step < 4; ++step)
        store.adjustWeight(QStringLiteral("Horror"), -1);
    EXPECT_EQ(store.weight(QStringLiteral("Horror")), -3);
    store.adjustWeight(QStringLiteral("Comedy"), +1);
    store.adjustWeight(QStringLiteral("Comedy"), -1);
    EXPECT_FALSE(store.weights().contains(QStringLiteral("Comedy")));
    store.adjustWeight(QStringLiteral("Drama"), -1);

    const QJsonObject stored = QJsonDocument::fromJson(settings.text(Taste15Store::weightsKey)->toUtf8()).object();
    EXPECT_EQ(stored, (QJsonObject{{"Action", 3}, {"Horror", -3}, {"Drama", -1}}));

    // A relaunch reads every setting back as it was last set.
    store.setMaxEpisodes(24);
    store.setMinScore(7.5);
    store.setOnlyHungarian(true);
    store.setOnlyFinished(true);
    store.setExcludeWatched(false);
    store.setDiversity(0.8);
    store.setMood(Taste15Mood::brainy);
    Taste15Store again(settings);
    EXPECT_EQ(again.weights(), store.weights());
    EXPECT_EQ(again.maxEpisodes(), 24);
    EXPECT_EQ(again.minScore(), 7.5);
    EXPECT_TRUE(again.onlyHungarian());
    EXPECT_TRUE(again.onlyFinished());
    EXPECT_FALSE(again.excludeWatched());
    EXPECT_EQ(again.diversity(), 0.8);
    EXPECT_EQ(again.mood(), Taste15Mood::brainy);
}

TEST(TasteStore, PresetsKeepFourFiltersTheDiversityAndTheMood)
{
    Settings settings{QString()};
    Taste15Store store(settings);
    // An empty slot changes and writes nothing.
    EXPECT_FALSE(store.hasPreset(2));
    EXPECT_FALSE(store.loadPreset(2));
    EXPECT_TRUE(settings.keys().isEmpty());

    store.setMaxEpisodes(12);
    store.setMinScore(6.5);
    store.setOnlyHungarian(true);
    store.setDiversity(0.1);
    store.setMood(Taste15Mood::hype);
    store.adjustWeight(QStringLiteral("Action"), 1);
    store.savePreset(2);
    EXPECT_TRUE(store.hasPreset(2));
    EXPECT_TRUE(settings.map(QStringLiteral("lab15.taste.preset.2")).has_value());

    store.setMaxEpisodes(0);
    store.setMinScore(0);
    store.setOnlyHungarian(false);
    store.setDiversity(0.35);
    store.setMood(Taste15Mood::any);
    store.setExcludeWatched(false);
    store.adjustWeight(QStringLiteral("Action"), 1);
    EXPECT_TRUE(store.loadPreset(2));
    EXPECT_EQ(store.maxEpisodes(), 12);
    EXPECT_EQ(store.minScore(), 6.5);
    EXPECT_TRUE(store.onlyHungarian());
    EXPECT_EQ(store.diversity(), 0.1);
    EXPECT_EQ(store.mood(), Taste15Mood::hype);
    // The weights and the watched filter are no part of a preset.
    EXPECT_EQ(store.weight(QStringLiteral("Action")), 2);
    EXPECT_FALSE(store.excludeWatched());
    EXPECT_EQ(settings.integer(Taste15Store::maxEpisodesKey), 12);

    // A slot lacking entries sets those settings to their defaults.
    settings.setMap(Taste15Store::presetKey(3), QJsonObject{{"finished", true}, {"mood", "Dark"}});
    EXPECT_TRUE(store.loadPreset(3));
    EXPECT_EQ(store.maxEpisodes(), 0);
    EXPECT_EQ(store.minScore(), 0);
    EXPECT_FALSE(store.onlyHungarian());
    EXPECT_TRUE(store.onlyFinished());
    EXPECT_EQ(store.diversity(), 0.35);
    EXPECT_EQ(store.mood(), Taste15Mood::any);
    EXPECT_EQ(store.weight(QStringLiteral("Action")), 2);
}

TEST(TastePicks, TheFiltersDropTitlesBeforeScoring)
{
    const QList<Anime> titles{
        title(1, {"Action"}, 24, 8.0, 1979),               // too old, always
        title(2, {"Action"}, 13, 7.0, std::nullopt),       // no year passes
        title(3, {"Comedy"}, 0, std::nullopt, 2001, true), // no episode count passes a cap; no score
        title(4, {"Drama"}, 12, 6.0, 2010, false, "RELEASING"),
        title(5, {"Drama"}, 26, 9.0, 2015, true),
    };
    TasteSettings settings = still();
    EXPECT_EQ(ids(taste15Picks(settings, titles, Taste15Sort::match, {}, noJitter)).size(), 4);

    settings.maxEpisodes = 12;
    EXPECT_EQ(ids(taste15Picks(settings, titles, Taste15Sort::shortest, {}, noJitter)), (QList<qint64>{3, 4}));
    settings.maxEpisodes = 0;
    settings.minScore = 7;
    EXPECT_EQ(ids(taste15Picks(settings, titles, Taste15Sort::newest, {}, noJitter)), (QList<qint64>{5, 2}));
    settings.minScore = 0;
    settings.onlyFinished = true;
    EXPECT_FALSE(ids(taste15Picks(settings, titles, Taste15Sort::match, {}, noJitter)).contains(4));
    settings.onlyFinished = false;
    settings.onlyHungarian = true;
    EXPECT_EQ(ids(taste15Picks(settings, titles, Taste15Sort::newest, {}, noJitter)), (QList<qint64>{5, 3}));

    // A partly watched title is in the watch log's set; the filter drops it only while it is on.
    settings.onlyHungarian = false;
    WatchTick tick;
    tick.animeID = 2;
    tick.seconds = 30;
    const QSet<qint64> watched = watchedIDs({tick});
    EXPECT_FALSE(ids(taste15Picks(settings, titles, Taste15Sort::match, watched, noJitter)).contains(2));
    settings.excludeWatched = false;
    EXPECT_TRUE(ids(taste15Picks(settings, titles, Taste15Sort::match, watched, noJitter)).contains(2));
}

TEST(TastePicks, PointsAndReasonsFollowTheWeightsTheMoodTheRatingAndTheRun)
{
    TasteSettings settings = still();
    settings.weights = {{QStringLiteral("Action"), 2},
                        {QStringLiteral("Comedy"), 1},
                        {QStringLiteral("Horror"), -3},
                        {QStringLiteral("Slice of Life"), 3}};
    settings.moodGenres = {QStringLiteral("Slice of Life"), QStringLiteral("Comedy"), QStringLiteral("Iyashikei")};
    settings.moodName = QStringLiteral("chill");
    const QList<Anime> titles{
        // Three weighted genres, the mood, Hungarian subtitles and a short run: only three reasons show.
        title(1, {"Action", "Comedy", "Slice of Life"}, 12, 8.75, 2020, true),
        // Outside the mood: no pick at all.
        title(2, {"Horror"}, 24, 9.0),
    };
    const QList<Taste15Pick> picks = taste15Picks(settings, titles, Taste15Sort::match, {}, noJitter);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0].reason, QStringLiteral("Action +2 \u00b7 Comedy +1 \u00b7 Slice of Life +3"));
    EXPECT_EQ(picks[0].score, 10 + 6 * (2 + 1 + 3) + 8 + 11 + 4 + 3);

    // No mood: a weight of -3 takes 18 away; a title with nothing to say matches the filters.
    settings.moodGenres.clear();
    const QList<Taste15Pick> plain = taste15Picks(
        settings, {title(3, {"Horror"}, 24, 5.0), title(4, {"Sports"}, 24, 5.9)}, Taste15Sort::match, {}, noJitter);
    ASSERT_EQ(plain.size(), 2);
    EXPECT_EQ(plain[0].anime.id, 4);
    EXPECT_EQ(plain[0].reason, QStringLiteral("matches your filters"));
    EXPECT_EQ(plain[0].score, 10);
    EXPECT_EQ(plain[1].reason, QStringLiteral("Horror -3"));
    EXPECT_EQ(plain[1].score, 10 - 18 - 4);

    // The Dark mood: Mystery earns the bonus, Comedy and Romance get no pick.
    settings.weights.clear();
    settings.moodGenres = {QStringLiteral("Thriller"), QStringLiteral("Horror"), QStringLiteral("Psychological"),
                           QStringLiteral("Mystery")};
    settings.moodName = QStringLiteral("dark");
    const QList<Taste15Pick> dark = taste15Picks(settings, {title(5, {"Comedy", "Romance"}), title(6, {"Mystery"})},
                                                 Taste15Sort::match, {}, noJitter);
    ASSERT_EQ(dark.size(), 1);
    EXPECT_EQ(dark[0].reason, QStringLiteral("dark mood"));
    EXPECT_EQ(dark[0].score, 18);
}

TEST(TastePicks, TheJitterScalesWithTheDiversityAndTheSortsAreStable)
{
    TasteSettings settings = still();
    const QList<Anime> titles{title(1, {"A"}, 24, std::nullopt, 2001), title(2, {"A"}, 0, 0.0, std::nullopt),
                              title(3, {"A"}, 12, 7.0, 2022), title(4, {"A"}, 24, 7.0, 2022)};
    const QList<Anime> plain{title(9, {"A"})};
    settings.diversity = 1;
    EXPECT_EQ(taste15Picks(settings, plain, Taste15Sort::match, {}, [] { return 12.0; })[0].score, 10 + 12);
    settings.diversity = 0.35;
    EXPECT_EQ(taste15Picks(settings, plain, Taste15Sort::match, {}, [] { return 12.0; })[0].score, 10 + 4);
    settings.diversity = 0;
    // With no diversity two computations agree, drawing nothing.
    int draws = 0;
    const TasteJitter counting = [&draws] {
        ++draws;
        return 6.0;
    };
    EXPECT_EQ(ids(taste15Picks(settings, titles, Taste15Sort::match, {}, counting)),
              ids(taste15Picks(settings, titles, Taste15Sort::match, {}, counting)));
    EXPECT_EQ(draws, 0);

    EXPECT_EQ(ids(taste15Picks(settings, titles, Taste15Sort::shortest, {}, noJitter)), (QList<qint64>{2, 3, 1, 4}));
    EXPECT_EQ(ids(taste15Picks(settings, titles, Taste15Sort::score, {}, noJitter)), (QList<qint64>{3, 4, 1, 2}));
    EXPECT_EQ(ids(taste15Picks(settings, titles, Taste15Sort::newest, {}, noJitter)), (QList<qint64>{3, 4, 1, 2}));

    // The system's draws stay inside the jitter's span.
    for (int draw = 0; draw < 1000; ++draw) {
        const double value = systemTasteJitter();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 12);
    }
}

TEST(TastePicks, WeightGenresAreTheEighteenMostFrequent)
{
    QList<Anime> titles;
    for (int genre = 0; genre < 30; ++genre) {
        for (int copy = 0; copy <= genre; ++copy)
            titles << title(genre * 100 + copy, {QStringLiteral("G%1").arg(genre)});
    }
    QStringList expected;
    for (int genre = 29; genre >= 12; --genre)
        expected << QStringLiteral("G%1").arg(genre);
    EXPECT_EQ(weightGenres(titles), expected);
    EXPECT_TRUE(weightGenres({}).isEmpty());
}

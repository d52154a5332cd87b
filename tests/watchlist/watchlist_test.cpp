// The watchlist against the stand-in, signed in and out, and the history rows.

#include "tests/client/client_fixture.h"

#include "app/watchlist/history_model.h"
#include "app/watchlist/watchlist_model.h"

#include <QJsonDocument>

using namespace orvane;
using namespace orvane::test;

namespace {

class Watchlist : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        waitForSettledAuth();
        await(catalog->load({}));
        model = std::make_unique<WatchlistModel>(WatchlistModel::Services{*api, *catalog, *library});
    }
    void TearDown() override
    {
        model.reset();
        ClientFixture::TearDown();
    }

    QList<qint64> shownIds() const
    {
        QList<qint64> ids;
        for (const Anime &anime : model->items()->items())
            ids.append(anime.id);
        return ids;
    }

    std::unique_ptr<WatchlistModel> model;
};

WatchRecord record(qint64 id, double seconds, double duration, bool completed)
{
    WatchRecord r;
    r.anime.id = id;
    r.anime.title = QStringLiteral("Title %1").arg(id);
    r.episode = 3;
    r.seconds = seconds;
    r.duration = duration;
    r.completed = completed;
    return r;
}

} // namespace

TEST(WatchlistItem, TheAnimeIdReplacesTheItemsOwnId)
{
    struct Case
    {
        const char *item;
        std::optional<qint64> id;
    };
    const Case cases[] = {
        {R"({"id":77,"animeId":21,"title":"A"})", 21},
        {R"({"id":77,"anilist_id":5,"title":"A"})", 5},
        {R"({"id":77,"anime_id":6,"title":"A"})", 6},
        {R"({"id":77,"title":"A"})", std::nullopt},
        {R"({"id":77,"animeId":null,"anilist_id":8,"title":"A"})", std::nullopt}, // the first key present decides
    };
    for (const Case &c : cases) {
        const auto anime = watchlistItemAnimeID(QJsonDocument::fromJson(c.item).object(), 1.8e9);
        EXPECT_EQ(anime ? std::optional(anime->id) : std::nullopt, c.id) << c.item;
    }
}

TEST_F(Watchlist, SignedInTheAccountsListJoinsTheFavourites)
{
    signInDemo();
    const QList<Anime> titles = catalog->titles();
    for (const qint64 id : {titles.at(2).id, titles.at(4).id})
        await(api->request(QStringLiteral("/api/watchlist"), "POST", {}, QJsonObject{{QStringLiteral("animeId"), id}},
                           {}));
    EXPECT_FALSE(model->local());
    await(model->load({}));
    EXPECT_EQ(shownIds(), (QList<qint64>{titles.at(2).id, titles.at(4).id}));
    EXPECT_TRUE(library->isFavorite(titles.at(2).id));
    EXPECT_FALSE(model->error());

    // A reply of the wrong shape shows its sentence over the last good grid.
    standin->setFault({.path = QStringLiteral("/api/watchlist"), .status = 200, .body = "[]", .times = 1});
    await(model->load({}));
    EXPECT_EQ(model->errorText(), u"Unsupported server response.");
    EXPECT_EQ(model->items()->count(), 2);
    EXPECT_FALSE(model->loading());

    // Signed out, the favourites the account brought stay on the watchlist.
    await(api->signOut({}));
    EXPECT_TRUE(model->local());
    await(model->load({}));
    EXPECT_TRUE(model->items()->items().size() >= 2);
    EXPECT_FALSE(model->error());
}

TEST_F(Watchlist, ALoadBegunBeforeTheSavedSessionIsBackShowsTheWholeAccountList)
{
    signInDemo();
    const QList<Anime> titles = catalog->titles();
    // One title is this device's favourite already; the account holds it and two the device has not seen.
    library->toggleFavorite(titles.at(1).id);
    const QList<qint64> account{titles.at(1).id, titles.at(5).id, titles.at(9).id};
    for (const qint64 id : account)
        await(api->request(QStringLiteral("/api/watchlist"), "POST", {}, QJsonObject{{QStringLiteral("animeId"), id}},
                           {}));

    // Relaunched, with the saved session's check slow to answer: the screen opens before it is back.
    standin->setFault({.path = QStringLiteral("/api/auth/me"), .delayMs = 300, .times = 1});
    model.reset();
    buildClient();
    model = std::make_unique<WatchlistModel>(WatchlistModel::Services{*api, *catalog, *library});
    ASSERT_FALSE(api->user());
    await(model->load({}));
    EXPECT_TRUE(api->user());
    EXPECT_FALSE(model->local());
    EXPECT_EQ(shownIds(), account);
    for (const qint64 id : account)
        EXPECT_TRUE(library->isFavorite(id)) << id;
}

TEST_F(Watchlist, SignedOutFavouritesComeFromTheCatalogueTheHistoryOrTheirOwnFetch)
{
    const Anime trending = catalog->trending().first();
    library->toggleFavorite(trending.id);
    Anime renamed = trending;
    renamed.title = QStringLiteral("The history's copy");
    library->recordWatch(renamed, 1, QStringLiteral("hun"), 10, 100, false);

    // A favourite that nothing at hand holds is fetched by its id; one that cannot be fetched is left out
    // without a word.
    const qint64 unknown = 987654321;
    library->toggleFavorite(unknown);
    const auto detailQueries
        = [&] { return standin->requests(QStringLiteral("anilist"), QStringLiteral("/graphql")).size(); };
    const auto before = detailQueries();

    await(model->load({}));
    const QList<qint64> ids = shownIds();
    EXPECT_EQ(ids.count(trending.id), 1);
    EXPECT_FALSE(ids.contains(unknown));
    EXPECT_EQ(detailQueries(), before + 1);
    EXPECT_FALSE(model->error());
    for (const Anime &anime : model->items()->items()) {
        if (anime.id == trending.id)
            EXPECT_NE(anime.title, renamed.title); // the first occurrence, from the catalogue
    }
}

TEST_F(Watchlist, LeavingTheScreenStopsItsLoads)
{
    signInDemo();
    standin->setFault({.path = QStringLiteral("/api/watchlist"), .hang = true});
    model->shown();
    model->refresh();
    ASSERT_TRUE(waitUntil([&] { return model->loading(); }));
    model->hidden();
    EXPECT_FALSE(model->loading());
    model->shown();
    model.reset(); // closed in mid-request
    unwind();
}

TEST_F(Watchlist, ALoadOfAnotherOwnerThatOutlastsTheScreenLeavesLoadingAlone)
{
    // A pull to refresh runs the load under the refresh control's own stop, not the model's.
    signInDemo();
    standin->setFault({.path = QStringLiteral("/api/watchlist"), .delayMs = 300, .times = 1});
    TaskScope pull;
    pull.start([this](std::stop_token stop) { return model->load(stop); });
    ASSERT_TRUE(model->loading());
    model->hidden();
    EXPECT_FALSE(model->loading());
    // Shown again while the pull still runs: the pull's end does not end the new load's share.
    standin->setFault({.path = QStringLiteral("/api/watchlist"), .hang = true});
    model->shown();
    ASSERT_TRUE(model->loading());
    QTest::qWait(600); // past the pull's own delay: its end leaves the new load running
    EXPECT_TRUE(model->loading());
    model->hidden();
    EXPECT_FALSE(model->loading());
}

TEST(History, RowsShowTheEpisodeMinutesAndProgress)
{
    EXPECT_EQ(historyLine(record(1, 754, 1440, false)), u"Episode 3 · 12 min · In progress");
    EXPECT_EQ(historyLine(record(1, 59.9, 0, true)), u"Episode 3 · 0 min · Completed");
    EXPECT_NEAR(*historyProgress(record(1, 754, 1440, false)), 0.5236, 1e-4);
    EXPECT_EQ(historyProgress(record(1, 2000, 1440, true)), 1.0);
    EXPECT_FALSE(historyProgress(record(1, 754, 0, false)));

    Settings settings{QString()};
    ManualClock clock;
    AnimeLibrary library(settings, clock);
    library.recordWatch(record(4, 10, 100, false).anime, 1, QStringLiteral("hun"), 10, 100, false);
    library.recordWatch(record(5, 10, 100, false).anime, 2, QStringLiteral("hun"), 10, 100, false);
    HistoryModel history(library);
    ASSERT_EQ(history.rows()->count(), 2);
    EXPECT_EQ(history.rows()->at(0).anime.id, 5);
    history.remove(5);
    ASSERT_EQ(history.rows()->count(), 1);
    EXPECT_EQ(history.rows()->at(0).anime.id, 4);
    EXPECT_EQ(AnimeLibrary(settings, clock).history().size(), 1); // saved
}

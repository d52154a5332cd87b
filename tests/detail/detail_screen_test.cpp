// The title page's model against the stand-in: the seed shown at once and refreshed on every showing,
// a failed refresh kept with its notice and Retry, starting episodes and handing their routes over, a page
// left while its stream resolves, the episode field, the shortcuts over the ledger, and the watchlist.

#include "tests/client/client_fixture.h"

#include "app/credits/credit_store.h"
#include "app/detail/detail_screen.h"

#include <QJsonDocument>
#include <QSignalSpy>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

class DetailScreenTest : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        waitForSettledAuth();
        await(catalog->load({}));
        credits = std::make_unique<CreditStore>(settings, clock, *library);
    }
    void TearDown() override
    {
        screen.reset();
        credits.reset();
        ClientFixture::TearDown();
    }

    // A catalogue title with at least `released` episodes out.
    Anime titleWith(qint64 released)
    {
        for (const Anime &anime : catalog->titles()) {
            if (anime.availableEpisodes && *anime.availableEpisodes >= released)
                return anime;
        }
        ADD_FAILURE() << "no title with " << released << " released episodes";
        return {};
    }

    DetailScreen &open(const Anime &seed, int resumeEpisode = 1)
    {
        DetailScreen::Services services{*catalog,
                                        *api,
                                        *library,
                                        *credits,
                                        [this](std::optional<PlaybackRoute> &route) {
                                            presented.append(*route);
                                            route.reset();
                                        },
                                        standin->serviceUrl(),
                                        nullptr,
                                        [this] { ++preparations; },
                                        [this](const QUrl &stream, std::stop_token) {
                                            // Opened ahead, before its route reached the player.
                                            openedAhead.append({stream, presented.size()});
                                        }};
        screen = std::make_unique<DetailScreen>(std::move(services), seed, resumeEpisode);
        return *screen;
    }

    // Shows the page and waits for its refresh to land.
    void showAndRefresh()
    {
        const int before = detailQueries();
        screen->setShown(true);
        ASSERT_TRUE(waitUntil([&] { return detailQueries() > before; }));
        QTest::qWait(50); // the stand-in logs the query as it answers: the app reads the answer meanwhile
    }

    int detailQueries() const
    {
        return int(standin->requests(QStringLiteral("anilist"), QStringLiteral("/graphql")).size());
    }

    int resolutions() const
    {
        return int(standin->requests(QStringLiteral("service"), QStringLiteral("/api/stream/resolve")).size());
    }

    bool settled()
    {
        return waitUntil([&] { return !screen->busy(); }, 15s);
    }

    std::unique_ptr<CreditStore> credits;
    std::unique_ptr<DetailScreen> screen;
    QList<PlaybackRoute> presented;
    int preparations = 0;
    QList<std::pair<QUrl, qsizetype>> openedAhead; // with the routes presented by then
};

} // namespace

TEST_F(DetailScreenTest, ShowsTheSeedAtOnceAndTheRefreshedRecordOnEveryShowing)
{
    Anime seed = titleWith(3);
    seed.title = QStringLiteral("The seed's own name");
    seed.synopsis = QStringLiteral("<p>Old &amp; known</p>");
    DetailScreen &page = open(seed, 7);
    EXPECT_EQ(page.currentAnime().title, seed.title);
    EXPECT_EQ(page.synopsis(), u"Old & known");
    EXPECT_EQ(page.title(), u"Anime");

    showAndRefresh();
    ASSERT_TRUE(waitUntil([&] { return page.currentAnime().title != seed.title; }));
    EXPECT_EQ(page.currentAnime().id, seed.id);
    EXPECT_FALSE(page.error());
    EXPECT_EQ(page.episode(), 7);

    // Every showing goes back to the episode the page was opened at and refreshes again.
    page.setShown(false);
    const int before = detailQueries();
    page.setShown(true);
    EXPECT_EQ(page.episode(), 7);
    EXPECT_TRUE(waitUntil([&] { return detailQueries() > before; }));
}

TEST_F(DetailScreenTest, AFailedRefreshKeepsTheRecordWithItsNoticeAndARetryThatLeavesTheEpisode)
{
    const Anime seed = titleWith(3);
    DetailScreen &page = open(seed, 2);
    standin->setFault({.host = QStringLiteral("anilist"),
                       .path = QStringLiteral("/graphql"),
                       .status = 400,
                       .body = R"({"errors":[{"message":"Broken query"}]})"});
    showAndRefresh();
    ASSERT_TRUE(waitUntil([&] { return page.error().has_value(); }));
    EXPECT_EQ(page.errorText(), DetailScreen::refreshPrefix + QStringLiteral("AniList: Broken query"));
    EXPECT_EQ(page.currentAnime(), seed);
    ASSERT_TRUE(page.canRetry());

    standin->clearFaults();
    page.play(3);
    ASSERT_TRUE(settled());
    presented.clear();
    // The play cleared the notice; a new failed refresh writes it again, and its Retry keeps episode 3.
    standin->setFault({.host = QStringLiteral("anilist"),
                       .path = QStringLiteral("/graphql"),
                       .status = 400,
                       .body = R"({"errors":[{"message":"Broken query"}]})",
                       .times = 1});
    page.setShown(false);
    page.setShown(true);
    ASSERT_TRUE(waitUntil([&] { return page.error().has_value(); }));
    page.play(3);
    ASSERT_TRUE(settled());
    EXPECT_EQ(page.episode(), 3);
    page.setShown(false);
    page.setShown(true);
    EXPECT_EQ(page.episode(), 2);
}

TEST_F(DetailScreenTest, LeavingDuringTheRefreshShowsNoNotice)
{
    DetailScreen &page = open(titleWith(3));
    standin->setFault({.host = QStringLiteral("anilist"), .path = QStringLiteral("/graphql"), .hang = true});
    page.setShown(true);
    ASSERT_TRUE(waitUntil([&] { return detailQueries() > 0; }));
    page.setShown(false);
    QTest::qWait(100); // a notice of the stopped refresh would show within this stretch
    EXPECT_FALSE(page.error());
}

TEST_F(DetailScreenTest, PlayHandsEachRouteToThePlayerAndRefusesWhatItCannotStart)
{
    const Anime seed = titleWith(3);
    DetailScreen &page = open(seed);
    page.setShown(true);
    const qint64 available = *seed.availableEpisodes;

    // Below 1 or past the released episodes, nothing starts.
    for (const qint64 episode : {qint64(0), qint64(-1), available + 1}) {
        page.play(episode);
        EXPECT_FALSE(page.busy()) << episode;
    }
    EXPECT_EQ(page.episode(), 1);

    page.play(2);
    EXPECT_TRUE(page.busy());
    EXPECT_EQ(page.watchLabel(), u"Finding source\u2026");
    EXPECT_EQ(page.episode(), 2);
    page.play(3); // ignored while the first resolves
    ASSERT_TRUE(settled());
    EXPECT_EQ(page.watchLabel(), u"Watch Now");
    ASSERT_EQ(presented.size(), 1);
    EXPECT_EQ(presented[0].episode, 2);
    EXPECT_EQ(presented[0].key, QStringLiteral("%1.2").arg(seed.id));
    EXPECT_FALSE(page.route()); // the player took it
    EXPECT_TRUE(page.source());
    EXPECT_EQ(resolutions(), 1);
    // The player was made as the page showed, and the stream opened in it ahead of its route.
    EXPECT_GE(preparations, 1);
    ASSERT_EQ(openedAhead.size(), 1);
    EXPECT_EQ(openedAhead[0].first, presented[0].url);
    EXPECT_EQ(openedAhead[0].second, 0);

    // The same episode again is a new route, which opens the player again.
    page.play(2);
    ASSERT_TRUE(settled());
    ASSERT_EQ(presented.size(), 2);
    EXPECT_NE(presented[0].id, presented[1].id);
}

TEST_F(DetailScreenTest, AFailedStartShowsItsTextAndRetriesTheSameEpisode)
{
    DetailScreen &page = open(titleWith(3));
    showAndRefresh();
    standin->setFault(
        {.path = QStringLiteral("/api/stream/resolve"), .status = 200, .body = R"({"found":false})", .times = 1});
    page.play(3);
    ASSERT_TRUE(settled());
    EXPECT_EQ(page.errorText(), u"The source is not answering for this episode. Try again in a moment.");
    EXPECT_TRUE(page.canRetry());
    EXPECT_TRUE(presented.isEmpty());

    page.retry();
    EXPECT_FALSE(page.error()); // a start clears the notice first
    ASSERT_TRUE(settled());
    ASSERT_EQ(presented.size(), 1);
    EXPECT_EQ(presented[0].episode, 3);
}

TEST_F(DetailScreenTest, ALeftPageNeverOpensThePlayer)
{
    DetailScreen &page = open(titleWith(3));
    page.setShown(true);
    // The reply comes after the viewer has left.
    standin->setFault({.path = QStringLiteral("/api/stream/resolve"), .delayMs = 600});
    page.play(1);
    ASSERT_TRUE(waitUntil([&] { return resolutions() == 1; }));
    page.setShown(false);
    EXPECT_FALSE(page.busy());
    QTest::qWait(1200); // past the stand-in's delay: the late answer presents nothing
    EXPECT_TRUE(presented.isEmpty());
    EXPECT_FALSE(page.error());
    EXPECT_FALSE(page.route());

    // Back on the page, the episode starts normally.
    standin->clearFaults();
    page.setShown(true);
    page.play(1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(presented.size(), 1);
}

TEST_F(DetailScreenTest, TheRouteTakesTheLanguageChosenWhileTheStreamResolved)
{
    DetailScreen &page = open(titleWith(3));
    page.setShown(true);
    standin->setFault({.path = QStringLiteral("/api/stream/resolve"), .delayMs = 300});
    page.play(1);
    page.chooseLanguage(1);
    EXPECT_EQ(page.language(), u"eng");
    ASSERT_TRUE(settled());
    const QList<QJsonObject> sent = standin->requests(QStringLiteral("service"), QStringLiteral("/api/stream/resolve"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].value(u"query").toObject().value(u"lang").toString() == u"hun");
    ASSERT_EQ(presented.size(), 1);
    EXPECT_EQ(presented[0].language, u"eng");
}

TEST_F(DetailScreenTest, TheEpisodeFieldPlaysAWholeNumberInRangeAndRefusesTheRest)
{
    Anime seed = titleWith(7);
    seed.availableEpisodes = 12; // the field's range is the page's released count
    DetailScreen &page = open(seed);
    standin->setFault({.host = QStringLiteral("anilist"), .path = QStringLiteral("/graphql"), .hang = true});
    page.setShown(true);
    EXPECT_EQ(page.jumpPlaceholder(), u"EP 1\u201312");
    const std::pair<const char *, int> cases[] = {{"7", 7},    {"+7", 7}, {"007", 7}, {" 7", 0}, {"7.0", 0},
                                                  {"word", 0}, {"", 0},   {"0", 0},   {"13", 0}, {"-2", 0}};
    for (const auto &[text, played] : cases) {
        presented.clear();
        page.setJump(QString::fromUtf8(text));
        page.jumpToEpisode();
        ASSERT_TRUE(settled());
        EXPECT_EQ(page.jump(), QString::fromUtf8(text)); // the field keeps its text
        if (played) {
            ASSERT_EQ(presented.size(), 1) << text;
            EXPECT_EQ(presented[0].episode, played);
            EXPECT_FALSE(page.error());
        } else {
            EXPECT_TRUE(presented.isEmpty()) << text;
            EXPECT_EQ(page.errorText(), u"Choose an episode from 1 to 12.") << text;
            EXPECT_FALSE(page.canRetry()); // nothing to repeat
        }
    }
}

// A refresh that lands after the viewer met a refusal leaves it standing: only its own failure is its to clear.
TEST_F(DetailScreenTest, ARefreshLandingLateKeepsTheRefusalTheViewerMetMeanwhile)
{
    DetailScreen &page = open(titleWith(3));
    standin->setFault({.host = QStringLiteral("anilist"), .path = QStringLiteral("/graphql"), .delayMs = 300});
    QSignalSpy refreshed(&page, &DetailScreen::animeChanged);
    page.setShown(true);
    page.setJump(QStringLiteral("999"));
    page.jumpToEpisode();
    const QString refusal = page.errorText();
    ASSERT_FALSE(refusal.isEmpty());
    ASSERT_TRUE(refreshed.wait(5000));
    EXPECT_EQ(page.errorText(), refusal);
}

TEST_F(DetailScreenTest, TheShortcutsFollowTheLedger)
{
    Anime seed = titleWith(1);
    seed.availableEpisodes = 12;
    DetailScreen &page = open(seed);
    EXPECT_EQ(page.continueShortcut(), 1);
    EXPECT_EQ(page.latestLabel(), u"Latest: EP 12");
    for (int episode = 1; episode <= 4; ++episode)
        credits->recordWatch(seed.id, seed.title, episode, true, 1400, 1440);
    EXPECT_EQ(page.continueShortcut(), 5);
    EXPECT_EQ(page.continueLabel(), u"Continue: EP 5");
    EXPECT_TRUE(page.episodes()->data(page.episodes()->index(3), EpisodeGridModel::WatchedRole).toBool());
    EXPECT_FALSE(page.episodes()->data(page.episodes()->index(4), EpisodeGridModel::WatchedRole).toBool());
    for (int episode = 5; episode <= 11; ++episode)
        credits->recordWatch(seed.id, seed.title, episode, true, 1400, 1440);
    EXPECT_EQ(page.continueShortcut(), 0); // the first unwatched one is the latest: only "Latest" shows

    // Once the player keeps a record of the title, "Continue" goes where it stands, as it moves.
    Anime other = catalog->titles().at(catalog->titles().first().id == seed.id ? 1 : 0);
    other.availableEpisodes = 12;
    DetailScreen &watched = open(other);
    QSignalSpy moved(&watched, &DetailScreen::shortcutsChanged);
    for (int episode = 2; episode <= 7; ++episode) {
        library->recordWatch(other, episode, QStringLiteral("hun"), 1400, 1440, true);
        credits->recordWatch(other.id, other.title, episode, true, 1400, 1440);
    }
    EXPECT_EQ(watched.continueLabel(), u"Continue: EP 8");
    library->recordWatch(other, 4, QStringLiteral("hun"), 300, 1440, false);
    EXPECT_EQ(watched.continueLabel(), u"Continue: EP 4");
    EXPECT_GE(moved.count(), 7);

    // Without released episodes there is nothing to watch and no grid.
    Anime upcoming = seed;
    upcoming.availableEpisodes = 0;
    DetailScreen &empty = open(upcoming);
    EXPECT_FALSE(empty.canWatch());
    EXPECT_FALSE(empty.hasEpisodes());
    EXPECT_EQ(empty.noEpisodesText(), u"No released episodes yet");
    EXPECT_EQ(empty.episodes()->rowCount(), 0);
    empty.play(1);
    EXPECT_FALSE(empty.busy());
}

TEST_F(DetailScreenTest, SignedOutTheWatchlistIsTheDevicesFavourites)
{
    const Anime seed = titleWith(1);
    DetailScreen &page = open(seed);
    page.toggleWatchlist();
    ASSERT_TRUE(waitUntil([&] { return page.inWatchlist(); }));
    page.toggleWatchlist();
    ASSERT_TRUE(waitUntil([&] { return !page.inWatchlist(); }));
    EXPECT_TRUE(standin->requests(QStringLiteral("service"), QStringLiteral("/api/watchlist")).isEmpty());
}

TEST_F(DetailScreenTest, SignedInTheFavouriteBecomesWhatTheServiceWasAsked)
{
    signInDemo();
    const Anime seed = titleWith(1);
    DetailScreen &page = open(seed);
    const auto watchlistCalls
        = [&] { return standin->requests(QStringLiteral("service"), QStringLiteral("/api/watchlist")); };
    const int before = int(watchlistCalls().size());

    page.toggleWatchlist();
    ASSERT_TRUE(waitUntil([&] { return page.inWatchlist(); }));
    EXPECT_EQ(watchlistCalls().last().value(u"method").toString(), u"POST");

    // The favourite changes elsewhere while the removal is under way: the reply still leaves it absent,
    // where flipping would have put it back. The change comes before the event loop runs again, so before
    // any reply can arrive. The stand-in logs a request as it answers it; the app has read that answer well
    // within the second that follows.
    page.toggleWatchlist();
    library->toggleFavorite(seed.id);
    EXPECT_FALSE(library->isFavorite(seed.id));
    ASSERT_TRUE(waitUntil([&] { return int(watchlistCalls().size()) == before + 2; }));
    EXPECT_EQ(watchlistCalls().last().value(u"method").toString(), u"DELETE");
    QTest::qWait(1000);
    EXPECT_FALSE(library->isFavorite(seed.id));

    // A reply of the wrong shape leaves the favourite as it was, with the notice and a Retry.
    standin->setFault({.path = QStringLiteral("/api/watchlist"), .status = 200, .body = "[]", .times = 1});
    page.toggleWatchlist();
    ASSERT_TRUE(waitUntil([&] { return page.error().has_value(); }));
    EXPECT_EQ(page.errorText(), u"Unsupported server response.");
    EXPECT_FALSE(page.inWatchlist());
    // Its Retry posts again; the success clears the watchlist's own notice.
    page.retry();
    ASSERT_TRUE(waitUntil([&] { return page.inWatchlist(); }));
    EXPECT_FALSE(page.error());

    // A success leaves a notice another block wrote.
    page.setJump(QStringLiteral("x"));
    page.jumpToEpisode();
    ASSERT_TRUE(page.error());
    page.toggleWatchlist();
    ASSERT_TRUE(waitUntil([&] { return !page.inWatchlist(); }));
    EXPECT_TRUE(page.errorText().startsWith(u"Choose an episode"));
}

TEST_F(DetailScreenTest, SharesTheTitlesPageOnTheService)
{
    const Anime seed = titleWith(1);
    DetailScreen &page = open(seed);
    ASSERT_TRUE(page.canShare());
    page.shareTitle();
    EXPECT_TRUE(page.shareModel()->isPresented());
    EXPECT_EQ(page.shareModel()->text(), standin->serviceUrl().toString() + QStringLiteral("/anime/%1").arg(seed.id));
}

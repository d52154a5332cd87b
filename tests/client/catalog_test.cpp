// The catalogue's home load, its snapshot, search and the one-title fetch, against the stand-in.

#include "client_fixture.h"

#include "app/client/metadata_feed_policy.h"
#include "platform/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <thread>

using namespace orvane;
using namespace orvane::test;

using Catalog = ClientFixture;

namespace {
// Paths used both to set faults and to look up requests. In these tests graphql is given together
// with its host, anilist.
const QString homeLive = QStringLiteral("/api/home-live");
const QString huCatalog = QStringLiteral("/api/hu-catalog");
const QString graphql = QStringLiteral("/graphql");
} // namespace

TEST_F(Catalog, LoadsTheLiveFeedAndTheHungarianCatalogueThenSavesThem)
{
    waitForSettledAuth();
    await(catalog->load({}));
    EXPECT_FALSE(catalog->loading());
    EXPECT_FALSE(catalog->trending().isEmpty());
    EXPECT_FALSE(catalog->seasonal().isEmpty());
    EXPECT_FALSE(catalog->titles().isEmpty());
    EXPECT_FALSE(catalog->savedData());
    EXPECT_FALSE(catalog->error());
    EXPECT_EQ(catalog->metadataSource(), QStringLiteral("AniList"));
    EXPECT_TRUE(standin->requests(QStringLiteral("anilist"), graphql).isEmpty()); // the feed was good enough
    ASSERT_TRUE(QFileInfo::exists(snapshotPath()));

    // Copies, because buildClient destroys the catalogue they come from.
    const auto trending = catalog->trending();
    const auto titles = catalog->titles();
    // The lists are compared without a wait or a load: a model given only a path has read the
    // snapshot by the time it is made. savedData tells such lists from freshly loaded ones, for
    // which it was false above.
    buildClient(); // relaunch
    EXPECT_EQ(catalog->trending(), trending);
    EXPECT_EQ(catalog->titles(), titles);
    EXPECT_TRUE(catalog->savedData());
}

// A catalogue given no file to keep its snapshot in loads into memory alone: it neither reads nor writes a
// file, not even one named after the snapshot's beginning in the working folder.
TEST_F(Catalog, ACatalogueWithoutASnapshotFileLoadsIntoMemoryAndWritesNothing)
{
    waitForSettledAuth();
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    // A relative file name would land in the working folder, so the test moves to an empty one
    // where any stray file shows.
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    CatalogModel memory(CatalogModel::Services{*api, connectivity, clock, settings, *mediaTransfer}, QString());
    await(memory.load({}));
    // Put back before the checks, since the temporary folder is removed at the end of the test and
    // later tests need a working folder that exists.
    QDir::setCurrent(previous);
    EXPECT_FALSE(memory.titles().isEmpty());
    EXPECT_TRUE(memory.snapshotPath().isEmpty());
    // Hidden entries are listed as well, so a file whose name starts with a dot would be noticed.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(Catalog, ARefusedFeedFallsBackToTheSeasonQuery)
{
    // The status is 200, but an empty trending list makes the feed unusable. The load then turns
    // to AniList with a single query and still counts as fresh.
    standin->setFault({.path = homeLive, .status = 200, .body = R"({"season":"Winter","trending":[]})", .times = 1});
    await(catalog->load({}));
    EXPECT_FALSE(catalog->trending().isEmpty());
    EXPECT_FALSE(catalog->savedData());
    EXPECT_EQ(standin->requests(QStringLiteral("anilist"), graphql).size(), 1);
    ASSERT_TRUE(catalog->updated());
    // The manual clock stands still during the load, so the times can be compared exactly.
    EXPECT_EQ(*catalog->updated(), clock.now());
}

TEST_F(Catalog, ASeasonAnswerWithoutBothListsChangesNothing)
{
    await(catalog->load({}));
    const auto trending = catalog->trending();
    // Two faults work together: the 503 sends the load on to AniList, whose answer then lacks the
    // seasonal list. The load must not take over the half that did come.
    standin->setFault({.path = homeLive, .status = 503, .times = 1});
    standin->setFault({.host = QStringLiteral("anilist"),
                       .path = graphql,
                       .status = 200,
                       .body = R"({"data":{"trending":{"media":[]}}})",
                       .times = 1});
    await(catalog->load({}));
    EXPECT_EQ(catalog->trending(), trending);
    EXPECT_EQ(catalog->errorText(), QStringLiteral("No current home data returned."));
    // An answer did arrive, so this is an error in the data and not a missing network.
    EXPECT_FALSE(catalog->networkUnavailable());
    // The lists came from the first load of this same run, yet after a failed load they count as
    // saved data.
    EXPECT_TRUE(catalog->savedData());
}

TEST_F(Catalog, OfflineKeepsTheSnapshotAndSaysSo)
{
    await(catalog->load({}));
    const auto titles = catalog->titles();
    // A new model has only the file to take its titles from, so what stays on show offline is the
    // snapshot.
    buildClient();
    reachability.setOverride(false);
    await(catalog->load({}));
    EXPECT_EQ(catalog->titles(), titles);
    EXPECT_TRUE(catalog->savedData());
    EXPECT_TRUE(catalog->networkUnavailable());
    EXPECT_EQ(catalog->errorText(), TransferFailure(TransferFailure::Kind::NotConnected).text());
}

// SetUp has removed the snapshot file. With nothing to fall back on, savedData stays false, unlike
// offline with a snapshot, and the failed load must not leave an empty file for the next launch.
TEST_F(Catalog, FirstStartOfflineShowsTheErrorAndSavesNothing)
{
    reachability.setOverride(false);
    await(catalog->load({}));
    EXPECT_TRUE(catalog->titles().isEmpty());
    EXPECT_FALSE(catalog->savedData());
    EXPECT_TRUE(catalog->networkUnavailable());
    EXPECT_FALSE(catalog->errorText().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(snapshotPath()));
}

// A snapshot of titles the stand-in does not serve, so that where a list came from shows.
static CatalogSnapshot storedSnapshot()
{
    CatalogSnapshot snapshot;
    for (qint64 id = 9001; id <= 9040; ++id) {
        Anime anime;
        anime.id = id;
        anime.title = QStringLiteral("Stored %1").arg(id);
        snapshot.titles.append(anime);
    }
    // Trending gets 9001 to 9010 and seasonal 9011 to 9020, so the two lists share no title and a
    // mix-up would show.
    snapshot.trending = snapshot.titles.mid(0, 10);
    snapshot.seasonal = snapshot.titles.mid(10, 10);
    // A day old, so that it can't be taken for the time of a load made during the test.
    snapshot.date = QDateTime::currentDateTimeUtc().addDays(-1);
    snapshot.source = QStringLiteral("AniList");
    return snapshot;
}

TEST_F(Catalog, ASnapshotStillDecodingFillsTheListsInWhenItEnds)
{
    // The test holds the promise itself and so decides when the decoding delivers and when it
    // ends.
    QPromise<std::optional<CatalogSnapshot>> decoding;
    decoding.start();
    CatalogModel pending(CatalogModel::Services{*api, connectivity, clock, settings, *mediaTransfer}, snapshotPath(),
                         decoding.future());
    // The model is made without waiting for the decoding, empty until it ends.
    EXPECT_TRUE(pending.snapshotPending());
    EXPECT_TRUE(pending.titles().isEmpty());
    EXPECT_FALSE(pending.savedData());
    QSignalSpy titles(&pending, &CatalogModel::titlesChanged);
    QSignalSpy trending(&pending, &CatalogModel::trendingChanged);

    const CatalogSnapshot stored = storedSnapshot();
    decoding.addResult(stored);
    decoding.finish();
    // The model hears of the result on a later turn of the event loop, so the lists can't be read
    // right after finish.
    ASSERT_TRUE(waitUntil([&] { return !pending.snapshotPending(); }));
    EXPECT_EQ(pending.titles(), stored.titles);
    EXPECT_EQ(pending.trending(), stored.trending);
    EXPECT_EQ(pending.seasonal(), stored.seasonal);
    // The list model for the views has to follow the plain list.
    EXPECT_EQ(pending.titlesModel()->rowCount(), stored.titles.size());
    EXPECT_TRUE(pending.savedData());
    EXPECT_EQ(pending.updated(), stored.date);
    // One change for each list: the result fills it in once, and the end of the decoding must not
    // announce it again.
    EXPECT_EQ(titles.count(), 1);
    EXPECT_EQ(trending.count(), 1);
}

TEST_F(Catalog, TheFirstTitlesShowEarlyAndAFileThatFailsLaterIsTakenAwayAsAWhole)
{
    // The promise delivers twice: first a beginning, then either the whole snapshot or nullopt for
    // a file that turned out unreadable.
    for (const bool wholeDecodes : {true, false}) {
        QPromise<std::optional<CatalogSnapshot>> decoding;
        decoding.start();
        CatalogModel pending(CatalogModel::Services{*api, connectivity, clock, settings, *mediaTransfer},
                             snapshotPath(), decoding.future());
        const CatalogSnapshot stored = storedSnapshot();
        // The beginning carries trending and seasonal in full and cuts only the titles, here to
        // five of forty.
        CatalogSnapshot early = stored;
        early.titles = stored.titles.mid(0, 5);
        decoding.addResult(std::optional(early));
        ASSERT_TRUE(waitUntil([&] { return !pending.titles().isEmpty(); })) << wholeDecodes;
        EXPECT_EQ(pending.titles(), early.titles);
        EXPECT_EQ(pending.trending(), stored.trending);
        EXPECT_TRUE(pending.savedData());
        // Still pending although titles are on show and savedData is true: a non-empty list does
        // not mean that the decoding has ended.
        EXPECT_TRUE(pending.snapshotPending());

        decoding.addResult(wholeDecodes ? std::optional(stored) : std::nullopt);
        decoding.finish();
        ASSERT_TRUE(waitUntil([&] { return !pending.snapshotPending(); })) << wholeDecodes;
        // After nullopt nothing of the beginning may stay. Titles, trending, savedData and the
        // date all go back to those of a model without a snapshot.
        EXPECT_EQ(pending.titles(), wholeDecodes ? stored.titles : QList<Anime>()) << wholeDecodes;
        EXPECT_EQ(pending.trending().isEmpty(), !wholeDecodes);
        EXPECT_EQ(pending.savedData(), wholeDecodes);
        EXPECT_EQ(pending.updated().has_value(), wholeDecodes);
    }
}

TEST_F(Catalog, ASuspendedSnapshotShowsItsFirstTitlesAndDecodesTheRestOnlyWhenLetGo)
{
    CatalogSnapshot stored = storedSnapshot();
    // Brings the list to 700 titles, 9001 to 9700. If it were no longer than earlyTitles, the
    // first part would already be the whole and the suspension would not show.
    for (qint64 id = 9041; id <= 9700; ++id) {
        Anime anime;
        anime.id = id;
        anime.title = QStringLiteral("Stored %1").arg(id);
        stored.titles.append(anime);
    }
    // Opening a file for writing doesn't create its folder.
    QDir().mkpath(QFileInfo(snapshotPath()).absolutePath());

    // Let go by the model, by its load, or given up with the model, which leaves no thread of the pool held.
    enum class End { LetGo, Load, Destroyed };
    for (const End end : {End::LetGo, End::Load, End::Destroyed}) {
        // A load writes its own lists over it. The first case has no file of the beginning, as a profile
        // from before it had none: the beginning comes from the whole file.
        QFile::remove(CatalogModel::snapshotStartPath(snapshotPath()));
        // This case writes the whole snapshot alone. The others go through writeSnapshotFiles,
        // which also writes the file of the beginning.
        if (end == End::LetGo) {
            QFile file(snapshotPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(encodeCatalogSnapshot(stored));
        } else {
            ASSERT_TRUE(CatalogModel::writeSnapshotFiles(snapshotPath(), stored));
        }
        // With true, the reading stops after the first titles and stays suspended until the model
        // lets it go.
        const CatalogModel::PendingSnapshot reading = CatalogModel::readSnapshot(snapshotPath(), true);
        {
            CatalogModel pending(CatalogModel::Services{*api, connectivity, clock, settings, *mediaTransfer},
                                 snapshotPath(), reading);
            // Both conditions are needed: the reading suspends on its own, while the titles appear
            // only when the model has handled the result in the event loop.
            ASSERT_TRUE(waitUntil([&] { return reading.isSuspended() && !pending.titles().isEmpty(); })) << int(end);
            EXPECT_EQ(pending.titles(), stored.titles.mid(0, CatalogModel::earlyTitles)) << int(end);
            // Only the titles are cut in the first part; trending is complete from the start.
            EXPECT_EQ(pending.trending(), stored.trending) << int(end);
            EXPECT_TRUE(pending.snapshotPending()) << int(end);
            if (end == End::Destroyed)
                continue;
            if (end == End::LetGo) {
                pending.decodeRestOfSnapshot();
                ASSERT_TRUE(waitUntil([&] { return !pending.snapshotPending(); })) << int(end);
                EXPECT_EQ(pending.titles(), stored.titles);
            } else {
                // The load does not wait for ever for a decoding it has to let go first.
                await(pending.load({}));
                EXPECT_FALSE(pending.snapshotPending());
                ASSERT_FALSE(pending.titles().isEmpty());
                EXPECT_NE(pending.titles().first().id, 9001);
            }
        }
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000)) << int(end);
    }
}

TEST_F(Catalog, ALoadWaitsForTheSnapshotStillDecodingSoThatItNeverCoversTheFreshLists)
{
    QPromise<std::optional<CatalogSnapshot>> decoding;
    decoding.start();
    CatalogModel pending(CatalogModel::Services{*api, connectivity, clock, settings, *mediaTransfer}, snapshotPath(),
                         decoding.future());
    // The decoding ends well after the stand-in has answered the load.
    std::thread decoder([&decoding] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        decoding.addResult(storedSnapshot());
        decoding.finish();
    });
    await(pending.load({}));
    // Joined before the first ASSERT, which may leave the test: destroying a thread that is still
    // joinable ends the process.
    decoder.join();
    ASSERT_TRUE(waitUntil([&] { return !pending.snapshotPending(); }));
    unwind(); // the decoding's end, heard by now, changes nothing
    ASSERT_FALSE(pending.titles().isEmpty());
    EXPECT_NE(pending.titles().first().id, 9001);
    EXPECT_NE(pending.trending().first().id, 9001);
    // The lists count as fresh although a snapshot was decoded while the load ran.
    EXPECT_FALSE(pending.savedData());
}

TEST_F(Catalog, TheCatalogueReplyDecidesTheTitles)
{
    await(catalog->load({}));
    ASSERT_FALSE(catalog->titles().isEmpty());
    // Each load starts from the titles the one before it left. Here the reply succeeds but has the
    // wrong shape.
    standin->setFault({.path = huCatalog, .status = 200, .body = "{}", .times = 1});
    await(catalog->load({}));
    EXPECT_FALSE(catalog->titles().isEmpty()); // an object is no list: kept
    // A proper list replaces the titles as a whole. "al:7" is read as id 7 and the entry with id 0
    // is dropped, so two entries leave one title.
    standin->setFault(
        {.path = huCatalog, .status = 200, .body = R"([{"id":"al:7","title":"Seven"},{"id":0}])", .times = 1});
    await(catalog->load({}));
    ASSERT_EQ(catalog->titles().size(), 1);
    EXPECT_EQ(catalog->titles().first().id, 7);
    standin->setFault({.path = huCatalog, .status = 500, .times = 1});
    await(catalog->load({}));
    EXPECT_EQ(catalog->titles().size(), 1); // a failure with titles on show is dropped
    EXPECT_FALSE(catalog->error());
}

TEST_F(Catalog, ASecondLoadWhileOneRunsReturnsAtOnce)
{
    // Keeps the first load running long enough for the second to come and go.
    standin->setFault({.path = homeLive, .delayMs = 500, .times = 1});
    bool firstDone = false;
    TaskScope scope;
    scope.start([&](std::stop_token stop) -> QCoro::Task<> {
        co_await catalog->load(stop);
        firstDone = true;
    });
    // True at once, because start runs the task up to its first wait before it returns.
    EXPECT_TRUE(catalog->loading());
    await(catalog->load({}));
    // The second call came back while the first was still held by the delay, so it neither waited
    // for it nor loaded anything itself.
    EXPECT_FALSE(firstDone);
    ASSERT_TRUE(waitUntil([&] { return firstDone; }));
}

TEST_F(Catalog, ACancelledLoadLeavesTheSnapshotAlone)
{
    // The failed feed sends the load on to AniList, where it hangs. That stops it midway, with
    // nothing fetched that could be saved.
    standin->setFault({.host = QStringLiteral("anilist"), .path = graphql, .hang = true, .times = 1});
    standin->setFault({.path = homeLive, .status = 503, .times = 1});
    {
        TaskScope scope;
        scope.start([&](std::stop_token stop) { return catalog->load(stop); });
        ASSERT_TRUE(waitUntil([&] { return !standin->requests(QStringLiteral("anilist"), graphql).isEmpty(); }));
    }
    // The stopped task unwinds on a later turn of the event loop, so loading doesn't turn false at
    // once.
    ASSERT_TRUE(waitUntil([&] { return !catalog->loading(); }));
    EXPECT_FALSE(QFileInfo::exists(snapshotPath()));
}

TEST(SearchQuery, IsBuiltFromTheFiltersInOrder)
{
    CatalogModel::SearchFilters filters;
    // Without filters the query asks for page 1 sorted by TRENDING_DESC. The variables are
    // compared as a whole, so an unset filter must not leave an entry there.
    auto [plain, plainVariables] = CatalogModel::searchQuery(filters, false);
    EXPECT_TRUE(plain.startsWith(QStringLiteral(
        "query($p:Int,$sort:[MediaSort]){Page(page:$p,perPage:24){media(type:ANIME,sort:$sort,isAdult:false){")));
    EXPECT_EQ(
        plainVariables,
        (QJsonObject{{QStringLiteral("p"), 1}, {QStringLiteral("sort"), QJsonArray{QStringLiteral("TRENDING_DESC")}}}));

    // A filter that is set appears in three places. The year 2024 adds $year:Int to the
    // declaration, seasonYear:$year to the arguments and year to the variables; the page only
    // changes the value of p.
    filters.search = QStringLiteral("sky");
    filters.year = 2024;
    filters.page = 3;
    const auto [query, variables] = CatalogModel::searchQuery(filters, false);
    EXPECT_EQ(query,
              QStringLiteral("query($p:Int,$sort:[MediaSort],$search:String,$year:Int){Page(page:$p,perPage:24){media("
                             "type:ANIME,sort:$sort,isAdult:false,search:$search,seasonYear:$year){")
                  + MetadataFeedPolicy::mediaSelection() + QStringLiteral("}}}"));
    EXPECT_EQ(variables.value(u"year").toInt(), 2024);
    EXPECT_EQ(variables.value(u"p").toInt(), 3);

    filters = {};
    filters.season = QStringLiteral("WINTER");
    // With true as second argument the isAdult condition is left out. A season without a year must
    // not declare $year either.
    const QString seasonOnly = CatalogModel::searchQuery(filters, true).first;
    EXPECT_FALSE(seasonOnly.contains(u"isAdult"));
    EXPECT_TRUE(seasonOnly.contains(u"media(type:ANIME,sort:$sort,season:$season){"));
    EXPECT_FALSE(seasonOnly.contains(u"$year"));
}

TEST_F(Catalog, SearchAndDetailComeFromAniList)
{
    await(catalog->load({}));
    const Anime first = catalog->titles().first();
    CatalogModel::SearchFilters filters;
    // Four letters of a title known to exist, so that the search has something to find.
    filters.search = first.title.left(4);
    const QList<Anime> found = await(catalog->search(filters, {}));
    ASSERT_FALSE(found.isEmpty());
    // 24 is the perPage of the query.
    EXPECT_LE(found.size(), 24);
    for (const Anime &anime : found)
        EXPECT_TRUE(anime.title.contains(filters.search, Qt::CaseInsensitive)) << anime.title.toStdString();

    // A title opened by id keeps what the service knows about it.
    const Anime fetched = await(catalog->fetchDetail(first.id, std::nullopt, {}));
    EXPECT_EQ(fetched.id, first.id);
    // This value comes from the service and not from AniList, so it has to be carried over to the
    // fetched title.
    EXPECT_EQ(fetched.hasHungarian, first.hasHungarian);
    // An unknown id brings AniList's own error, shown with its name in front. A reply whose Media
    // is null, as set up next, gets the client's sentence instead.
    EXPECT_TRUE(failureOf(catalog->fetchDetail(987654321, std::nullopt, {})).startsWith(u"AniList: "));
    standin->setFault({.host = QStringLiteral("anilist"),
                       .path = graphql,
                       .status = 200,
                       .body = R"({"data":{"Media":null}})",
                       .times = 1});
    EXPECT_EQ(failureOf(catalog->fetchDetail(first.id, std::nullopt, {})),
              QStringLiteral("Anime metadata unavailable."));
}

// One browse screen over a catalogue the test answers by hand, on a clock the test moves: the pause before
// a search, paging, stale replies, failures and Retry, the Hungarian list and the remembered terms.

#include "test_support.h"

#include "app/browse/browse_catalog.h"
#include "app/browse/browse_screen.h"
#include "app/browse/recent_searches.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/settings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

// Makes count titles with consecutive ids from first, named such as "Title 7". Two calls with
// overlapping ranges give titles of equal id, which the paging tests use to make repeats.
QList<Anime> titles(qint64 first, int count, const QString &prefix = QStringLiteral("Title"))
{
    QList<Anime> list;
    for (qint64 id = first; id < first + count; ++id) {
        Anime anime;
        anime.id = id;
        anime.title = prefix + u' ' + QString::number(id);
        list.append(anime);
    }
    return list;
}

// Each search waits until the test answers it.
class FakeCatalog final : public BrowseCatalog
{
public:
    // One search as the test sees it. The search is held open while both reply and failure are
    // empty; answer and fail fill one of them in. An empty list is still a reply, so it ends the
    // wait too.
    struct Call
    {
        CatalogModel::SearchFilters filters;
        std::optional<QList<Anime>> reply;
        std::optional<QString> failure;
    };

    explicit FakeCatalog(ManualClock &clock) : m_clock(clock) {}

    QCoro::Task<QList<Anime>> search(CatalogModel::SearchFilters filters, std::stop_token stop) override
    {
        // The record is shared between this coroutine and the calls list. A test can therefore
        // still read or answer a call whose search has already ended, and the search can still
        // read it however the list grows.
        auto call = std::make_shared<Call>(Call{std::move(filters), {}, {}});
        calls.append(call);
        // Looks again after each millisecond of the test's clock, not of real time, so nothing
        // moves on until a test calls settle. Its default step of 1 ms is just enough for one more
        // look.
        while (!call->reply && !call->failure)
            co_await m_clock.sleep(1ms, stop);
        // Checked before the reply: were both set, the failure would win, and the reply below
        // would not be read while empty.
        if (call->failure)
            throw AppFailure(*call->failure);
        co_return *call->reply;
    }
    const QList<Anime> &hungarianTitles() const override { return hungarian; }
    // Only counts the request and ends at once without a list. The titles come separately through
    // publishHungarian, so a test can look at the screen between the two.
    QCoro::Task<> loadHungarian(std::stop_token) override
    {
        ++hungarianLoads;
        co_return;
    }
    // The list is replaced before the signal goes out, because a listener reads hungarianTitles
    // while handling it and would otherwise see the old titles.
    void publishHungarian(QList<Anime> list)
    {
        hungarian = std::move(list);
        emit hungarianTitlesChanged();
    }

    QList<std::shared_ptr<Call>> calls;
    QList<Anime> hungarian;
    int hungarianLoads = 0;

private:
    // A reference, so the clock has to outlive the catalogue. The fixture ensures this by
    // declaring the clock first.
    ManualClock &m_clock;
};

// Holds the services and drives them by hand. A test opens a screen, moves the clock with settle,
// then answers catalogue calls by their index, which counts searches in the order they started
// across all screens of the test.
class Browse : public testing::Test
{
protected:
    // The screens of a test are gone by now; the searches they left waiting unwind on these turns.
    void TearDown() override
    {
        for (int round = 0; round < 4; ++round)
            settle();
    }

    // The closing settle lets the screen's first tasks start, and also uses up 1 ms of the clock
    // before the test goes on.
    std::unique_ptr<BrowseScreen> open(BrowseMode mode, const QString &genre = {})
    {
        auto screen
            = std::make_unique<BrowseScreen>(BrowseScreen::Services{catalog, recents, settings, clock}, mode, genre);
        screen->setShown(true);
        settle();
        return screen;
    }

    // Moves the clock by `by` and lets every woken task run.
    void settle(std::chrono::milliseconds by = 1ms)
    {
        // Time moves first, so that sleeps now due can end. The event loop is then run several
        // times because one woken task may queue another, and a single pass could leave the later
        // ones waiting.
        clock.advance(by);
        for (int round = 0; round < 6; ++round)
            QCoreApplication::processEvents();
    }
    void answer(int call, QList<Anime> reply)
    {
        // Filling in the reply does nothing by itself; the settle after it wakes the waiting
        // search, which then finds it. A test may answer calls in another order than they were
        // made.
        catalog.calls.at(call)->reply = std::move(reply);
        settle();
    }
    void fail(int call, const QString &text)
    {
        catalog.calls.at(call)->failure = text;
        settle();
    }
    // Ids in the order the screen lists them, so comparing with range checks order and repeats as
    // well as content.
    static QList<qint64> shown(BrowseScreen &screen)
    {
        QList<qint64> ids;
        for (const Anime &anime : screen.results()->items())
            ids.append(anime.id);
        return ids;
    }
    // The ids that titles gives for the same arguments.
    static QList<qint64> range(qint64 first, int count)
    {
        QList<qint64> ids;
        for (qint64 id = first; id < first + count; ++id)
            ids.append(id);
        return ids;
    }

    // The order of these members matters: recents and catalog hold on to ones declared above them,
    // and members are destroyed from last to first. The date gives the screens SPRING and 2026 as
    // defaults, and being set in local time it is 12 May in whatever zone the tests run.
    ManualClock clock{QDateTime(QDate(2026, 5, 12), QTime(10, 0), Qt::LocalTime).toUTC()};
    Settings settings{QString()};
    RecentSearches recents{settings};
    FakeCatalog catalog{clock};
};

// Follows a new screen from the pause through its first search to an empty reply. The genre given
// at opening must be in that first search, without being chosen again.
TEST_F(Browse, TheFirstSearchWaitsForThePauseAndCarriesTheInitialState)
{
    clock.setCoarseEarliness(0.05); // the pause lasts its whole time, though the system may end a sleep early
    auto screen = open(BrowseMode::Search, QStringLiteral("Romance"));
    EXPECT_FALSE(screen->showsEmpty()); // nothing has loaded yet
    // With the 1 ms spent in open this stops 9 ms short of the pause, and the next 10 ms go 1 ms
    // past it.
    settle(BrowseScreen::searchPause - 10ms);
    EXPECT_TRUE(catalog.calls.isEmpty());
    settle(10ms);
    ASSERT_EQ(catalog.calls.size(), 1);
    const CatalogModel::SearchFilters &sent = catalog.calls[0]->filters;
    EXPECT_EQ(sent.page, 1);
    EXPECT_EQ(sent.sort, QStringLiteral("TRENDING_DESC"));
    EXPECT_EQ(sent.genre, QStringLiteral("Romance"));
    EXPECT_EQ(sent.year, 2026);
    EXPECT_TRUE(screen->loading());

    // An empty list is an answer, so unlike before the first load the screen may now say that it
    // found nothing.
    answer(0, {});
    EXPECT_FALSE(screen->loading());
    EXPECT_TRUE(screen->showsEmpty());
    EXPECT_TRUE(recents.terms().isEmpty()); // an empty query is not remembered

    // Index 0 is the -1 entry of the year menu, which a search sends as no year.
    screen->chooseYear(0); // "Any year"
    settle(BrowseScreen::searchPause);
    ASSERT_EQ(catalog.calls.size(), 2);
    EXPECT_FALSE(catalog.calls[1]->filters.year);
}

// Each change of the text starts the pause again. By the first check 400 ms have passed since "b"
// but only 200 since "bl", and no search has gone out; 100 ms more let the one for "bl" go.
TEST_F(Browse, TypingQuicklySearchesOnceForTheWholeTextAndRemembersIt)
{
    auto screen = open(BrowseMode::Search);
    screen->setQuery(QStringLiteral("b"));
    settle(200ms);
    screen->setQuery(QStringLiteral("bl"));
    settle(200ms);
    EXPECT_TRUE(catalog.calls.isEmpty());
    settle(100ms);
    ASSERT_EQ(catalog.calls.size(), 1);
    EXPECT_EQ(catalog.calls[0]->filters.search, QStringLiteral("bl"));
    EXPECT_TRUE(recents.terms().isEmpty()); // only once the search has returned
    answer(0, titles(1, 3));
    EXPECT_EQ(recents.terms(), QStringList{QStringLiteral("bl")});
    EXPECT_EQ(shown(*screen), range(1, 3));
    EXPECT_FALSE(screen->showsRecents());
}

// Whether there is more depends on the size of the reply, not on how many of its titles are new.
TEST_F(Browse, PagesFollowFullRepliesOnly)
{
    auto screen = open(BrowseMode::Search);
    settle(BrowseScreen::searchPause);
    answer(0, titles(1, 24));
    EXPECT_TRUE(screen->showsLoadMore());

    screen->loadMore();
    screen->loadMore(); // ignored while the first runs
    // One millisecond is enough here: loading more does not wait for the search pause.
    settle();
    ASSERT_EQ(catalog.calls.size(), 2);
    EXPECT_EQ(catalog.calls[1]->filters.page, 2);
    answer(1, titles(1, 24)); // all known already: nothing new, but a full page
    EXPECT_EQ(shown(*screen), range(1, 24));
    EXPECT_TRUE(screen->hasMore());
    // The page still counts up, though the reply added nothing; otherwise the next request would
    // ask for page 2 again.
    EXPECT_EQ(screen->page(), 2);

    screen->loadMore();
    settle();
    ASSERT_EQ(catalog.calls.size(), 3);
    EXPECT_EQ(catalog.calls[2]->filters.page, 3);
    // Ids 20 to 42 are 23 titles, one fewer than a full page. The five from 20 to 24 are known, so
    // 18 are added to the 24 shown, which makes 42.
    answer(2, titles(20, 23)); // a short page ends the list
    EXPECT_EQ(shown(*screen), range(1, 42));
    EXPECT_FALSE(screen->hasMore());
    EXPECT_FALSE(screen->showsLoadMore());
}

// Leaves two requests waiting at once, call 1 for page 2 of the old filters and call 2 for the new
// genre, and answers the old one first. Appending that reply would mix the titles of two searches.
TEST_F(Browse, AReplyForFiltersNoLongerCurrentIsDropped)
{
    auto screen = open(BrowseMode::Search);
    settle(BrowseScreen::searchPause);
    answer(0, titles(1, 24));

    screen->loadMore(); // runs on, whatever the filters do
    settle();
    screen->chooseGenre(1);
    settle(BrowseScreen::searchPause);
    ASSERT_EQ(catalog.calls.size(), 3);
    answer(1, titles(100, 24)); // page 2 of the old search
    EXPECT_EQ(shown(*screen), range(1, 24));
    EXPECT_EQ(screen->page(), 1);
    EXPECT_TRUE(screen->loading()); // the new search still runs

    // The reply for the new filters replaces the list instead of joining it.
    answer(2, titles(200, 5));
    EXPECT_EQ(shown(*screen), range(200, 5));
    EXPECT_FALSE(screen->loading());

    // A failure of a stale load is not shown either.
    screen->setQuery(QStringLiteral("x"));
    // Waiting out the pause after each text sends both searches: "x" is call 3 and "xy" is call 4.
    // The failure then goes to call 3 while call 4 is the current one.
    settle(BrowseScreen::searchPause);
    screen->setQuery(QStringLiteral("xy"));
    settle(BrowseScreen::searchPause);
    ASSERT_EQ(catalog.calls.size(), 5);
    fail(3, QStringLiteral("The old search failed."));
    EXPECT_EQ(screen->error(), QString());
}

// After the failure the titles on show still belong to the empty query while the filters already
// say "sky". Loading more has to notice this, or it would skip the first page of the new search.
TEST_F(Browse, LoadMoreAfterAFailedFilterChangeStartsAtPageOne)
{
    auto screen = open(BrowseMode::Search);
    settle(BrowseScreen::searchPause);
    answer(0, titles(1, 24));

    screen->setQuery(QStringLiteral("sky"));
    settle(BrowseScreen::searchPause);
    // A search that fails has returned as well, so its term is remembered, as checked below.
    fail(1, QStringLiteral("The network connection was lost."));
    EXPECT_EQ(screen->error(), QStringLiteral("The network connection was lost."));
    EXPECT_EQ(shown(*screen), range(1, 24)); // the last good titles stay
    EXPECT_EQ(recents.terms(), QStringList{QStringLiteral("sky")});

    screen->loadMore();
    settle();
    ASSERT_EQ(catalog.calls.size(), 3);
    EXPECT_EQ(catalog.calls[2]->filters.page, 1);
    EXPECT_EQ(catalog.calls[2]->filters.search, QStringLiteral("sky"));
    answer(2, titles(50, 24));
    EXPECT_EQ(shown(*screen), range(50, 24)); // never page 2 of "sky" under the old titles
    EXPECT_EQ(screen->error(), QString());
}

// The page number moves only with a successful reply, so after the failure it is still 1.
TEST_F(Browse, AFailedLoadMoreKeepsTheTitlesAndRetryStartsOver)
{
    auto screen = open(BrowseMode::Search);
    settle(BrowseScreen::searchPause);
    answer(0, titles(1, 24));
    screen->loadMore();
    settle();
    fail(1, QStringLiteral("Request timed out."));
    EXPECT_EQ(screen->error(), QStringLiteral("Request timed out."));
    EXPECT_EQ(shown(*screen), range(1, 24));
    EXPECT_EQ(screen->page(), 1);

    // Retry asks for page 1 although page 2 was the one that failed, and does so without the
    // pause.
    screen->retry();
    settle();
    ASSERT_EQ(catalog.calls.size(), 3);
    EXPECT_EQ(catalog.calls[2]->filters.page, 1);
    // The reply overlaps the old list to tell replacing from joining: joined, the screen would
    // show 1 to 28, but it must show 5 to 28.
    answer(2, titles(5, 24));
    EXPECT_EQ(shown(*screen), range(5, 24));
    EXPECT_EQ(screen->error(), QString());
    EXPECT_TRUE(recents.terms().isEmpty()); // Retry and "Load more" remember nothing
}

// This mode filters the list the catalogue already holds, so no search request goes out. The pause
// still matters for one thing, remembering the term.
TEST_F(Browse, TheHungarianListFiltersOnTheDeviceAtEachKeystroke)
{
    QList<Anime> list = titles(1, 3, QStringLiteral("Sky"));
    list[1].title = QStringLiteral("BLUE SKY Chronicles");
    list[1].genres = {QStringLiteral("Action")};
    list.append(titles(10, 2, QStringLiteral("Ground")));
    // Set directly, without the signal, since no screen is listening yet; the screen has to read
    // the list when it opens.
    catalog.hungarian = list;

    auto screen = open(BrowseMode::Hungarian);
    EXPECT_EQ(shown(*screen), (QList<qint64>{1, 2, 3, 10, 11}));
    screen->setQuery(QStringLiteral("blue sky"));
    EXPECT_EQ(shown(*screen), (QList<qint64>{2})); // before any pause
    screen->setQuery(QString());
    // Just id 2 was given a genre, so the filter must leave that title alone.
    screen->chooseGenre(1); // "Action"
    EXPECT_EQ(shown(*screen), (QList<qint64>{2}));
    screen->chooseGenre(0);

    settle(BrowseScreen::searchPause);
    EXPECT_TRUE(catalog.calls.isEmpty());
    EXPECT_EQ(catalog.hungarianLoads, 0); // the list is there already
    EXPECT_FALSE(screen->loading());
    EXPECT_FALSE(screen->showsLoadMore());

    // The term is remembered once the pause is over, although no request was made.
    screen->setQuery(QStringLiteral("gro"));
    settle(BrowseScreen::searchPause);
    EXPECT_EQ(recents.terms(), QStringList{QStringLiteral("gro")});
    // The new list goes through the query still in place: "gro" matches all four "Ground" titles
    // without regard to case.
    catalog.publishHungarian(titles(10, 4, QStringLiteral("Ground")));
    EXPECT_EQ(shown(*screen), (QList<qint64>{10, 11, 12, 13}));
}

// With nothing to filter the screen asks for the list once the pause is over. The load ends
// without titles, so the screen counts as empty until the signal brings them, and then fills
// without being asked again.
TEST_F(Browse, AnEmptyHungarianListIsLoadedAndFillsInLater)
{
    auto screen = open(BrowseMode::Hungarian);
    settle(BrowseScreen::searchPause);
    EXPECT_EQ(catalog.hungarianLoads, 1);
    EXPECT_TRUE(screen->showsEmpty());
    catalog.publishHungarian(titles(1, 2));
    EXPECT_FALSE(screen->showsEmpty());
    EXPECT_EQ(shown(*screen), range(1, 2));
}

// Both screens share one catalogue, so calls come in the order the screens were opened: call 0 is
// from Movies and call 1 from Seasonal.
TEST_F(Browse, MoviesAndSeasonsSendTheirModesFilters)
{
    auto movies = open(BrowseMode::Movies);
    auto seasonal = open(BrowseMode::Seasonal);
    settle(BrowseScreen::searchPause);
    ASSERT_EQ(catalog.calls.size(), 2);
    EXPECT_EQ(catalog.calls[0]->filters.format, QStringLiteral("MOVIE"));
    EXPECT_EQ(catalog.calls[0]->filters.season, QString());
    EXPECT_FALSE(catalog.calls[0]->filters.year);
    EXPECT_EQ(catalog.calls[1]->filters.season, QStringLiteral("SPRING"));
    EXPECT_EQ(catalog.calls[1]->filters.year, 2026);
}

// The first search is still unanswered when the test asks for more and for a refresh, and then
// destroys the screen. The clock turns afterwards give the waiting coroutines the chance to resume
// with the screen already gone.
TEST_F(Browse, AScreenClosedMidRequestTouchesNothing)
{
    auto screen = open(BrowseMode::Search);
    settle(BrowseScreen::searchPause);
    screen->loadMore();
    screen->refresher()->refresh();
    settle();
    screen.reset();
    settle();
    settle();
    SUCCEED(); // under AddressSanitizer a use of the closed screen fails here
}

} // namespace

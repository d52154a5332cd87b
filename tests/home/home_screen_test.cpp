// The home and For You screens over a catalogue restored from its snapshot: what their sections show,
// the lines they print, the surprise draw, and that the ranking runs again only when its inputs changed
// and never while the screen is hidden or behind the player.

#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/client/catalog_snapshot.h"
#include "app/client/connectivity.h"
#include "app/home/home_context.h"
#include "app/home/home_layout.h"
#include "app/home/home_screen.h"
#include "app/home/home_screens.h"
#include "app/home/radar_screen.h"
#include "app/home/surprise.h"
#include "app/navigation/page_lifecycle.h"
#include "platform/clock.h"
#include "platform/keychain.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QFile>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;
using namespace orvane::test;

namespace {

// Has a Hungarian version unless told otherwise, so the catalogue's titles qualify for the
// Hungarian row and for the surprise draw.
Anime title(qint64 id, QStringList genres = {}, bool hungarian = true)
{
    Anime anime;
    anime.id = id;
    anime.title = QStringLiteral("Title %1").arg(id);
    anime.genres = std::move(genres);
    anime.hasHungarian = hungarian;
    return anime;
}

// Consecutive ids from `first`: titles(200, 9) gives 200 to 208. Lists that start at different
// hundreds let a test tell from an id which list a title came from. All of them share one genre.
QList<Anime> titles(qint64 first, int count)
{
    QList<Anime> list;
    for (qint64 id = first; id < first + count; ++id)
        list.append(title(id, {QStringLiteral("Action")}));
    return list;
}

WatchRecord record(double seconds, double duration, bool completed, qint64 episode = 3)
{
    WatchRecord watch;
    watch.anime = title(1);
    watch.episode = episode;
    watch.seconds = seconds;
    watch.duration = duration;
    watch.completed = completed;
    return watch;
}

// Keeps the order of the ranking.
QList<qint64> ids(const QList<RadarSuggestion> &picks)
{
    QList<qint64> result;
    for (const RadarSuggestion &pick : picks)
        result.append(pick.anime.id);
    return result;
}

// A catalogue that starts from a snapshot of 40 titles, 9 trending and 5 seasonal, and never loads.
class HomeScreenTest : public testing::Test
{
protected:
    // Builds the services from the bottom up, because each takes references to ones made before
    // it. The screens are left to the tests, which decide when one is created and shown.
    void SetUp() override
    {
        // A new name for each test, so that none reads or removes the snapshot of another.
        snapshot = testHome() + u'/' + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".json");
        CatalogSnapshot saved;
        saved.titles = titles(100, 40);
        saved.trending = titles(200, 9);
        // Ids 200 and 201 are now in two lists, which gives the radar's pool duplicates to drop.
        saved.seasonal = titles(300, 5) + titles(200, 2); // two trending titles are in this season too
        saved.date = QDateTime::currentDateTimeUtc();
        QFile file(snapshot);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encodeCatalogSnapshot(saved));
        // The catalogue opens this path while `file` is still in scope, so the bytes must have
        // left its buffer by then.
        file.close();

        keychain = std::make_unique<SecretServiceKeychain>(QStringLiteral("orvane-home-test"));
        library = std::make_unique<AnimeLibrary>(settings, clock);
        // Both addresses point to the local machine, so a request that did start would not reach
        // the real service.
        api = std::make_unique<APIClient>(QUrl(QStringLiteral("https://127.0.0.1:9")),
                                          QUrl(QStringLiteral("https://127.0.0.1:9")),
                                          APIClient::Services{transfer, *keychain, connectivity, clock, *library});
        catalog = std::make_unique<CatalogModel>(CatalogModel::Services{*api, connectivity, clock, settings, transfer},
                                                 snapshot);
        layout = std::make_unique<HomeLayout8>(settings);
        context = std::make_unique<HomeContext>(HomeContext::Services{*catalog, *library, *layout, clock});
    }

    // Takes the objects down against the order of their making: the context refers to the
    // catalogue and the catalogue to the client. The unwinding comes first, while they all still
    // exist.
    void TearDown() override
    {
        unwind();
        context.reset();
        catalog.reset();
        api.reset();
        QFile::remove(snapshot);
    }

    // The names of the sections on screen, in order. The top and bottom rows are not sections, so
    // they are left out before the cast to the section type. Every call also checks that these two
    // rows frame the list.
    QStringList sections(HomeScreen &screen)
    {
        QStringList names;
        for (const HomeSectionRow &row : screen.sections()->items()) {
            if (row.kind != HomeSectionRow::top && row.kind != HomeSectionRow::bottom)
                names.append(rawValue(HomeSection8(row.kind)));
        }
        EXPECT_EQ(screen.sections()->at(0).kind, HomeSectionRow::top);
        EXPECT_EQ(screen.sections()->items().last().kind, HomeSectionRow::bottom);
        return names;
    }

    // The order of these members matters: connectivity is built from reachability, and the objects
    // behind the pointers use the values above them. Destruction runs in reverse, so users go
    // before what they use.
    QString snapshot;
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;
    Reachability reachability;
    Connectivity connectivity{reachability};
    std::unique_ptr<Keychain> keychain;
    std::unique_ptr<AnimeLibrary> library;
    std::unique_ptr<APIClient> api;
    std::unique_ptr<CatalogModel> catalog;
    std::unique_ptr<HomeLayout8> layout;
    std::unique_ptr<HomeContext> context;
};

} // namespace

// The first half checks a screen that was created but not yet shown: its sections are filled
// already. The second half changes history and layout, then shows it.
TEST_F(HomeScreenTest, ShowsTheSectionsInTheirOrderWithWhatTheyHold)
{
    HomeScreen screen(*context);
    // No history: no continue watching; the feeds' shelves are not there yet.
    EXPECT_EQ(sections(screen),
              (QStringList{QStringLiteral("trending"), QStringLiteral("seasonal"), QStringLiteral("radar"),
                           QStringLiteral("hungarian"), QStringLiteral("quick")}));
    EXPECT_EQ(screen.trending()->count(), 9);
    // Ranks count from 0; the text shown for them counts from 1.
    EXPECT_EQ(screen.trending()->at(0).rank, 0);
    // The row stops at 15 of the 40 Hungarian titles and starts with the catalogue's first one.
    EXPECT_EQ(screen.hungarian()->count(), 15);
    EXPECT_EQ(screen.hungarian()->at(0).id, 100);
    EXPECT_EQ(screen.forYou()->count(), 12);
    // The hero takes six of the nine trending titles.
    EXPECT_EQ(screen.hero()->count(), 6);
    EXPECT_EQ(screen.trendingTitle(), QStringLiteral("Top 10 Trending"));
    EXPECT_EQ(screen.seasonalTitle(), QStringLiteral("This season"));

    // Titles 501 to 505, each with its own episode number, so a row tells which record it came
    // from. The test does not move the clock between them, so their order cannot rest on time
    // passing here.
    for (int episode = 1; episode <= 5; ++episode) {
        Anime watched = title(500 + episode);
        library->recordWatch(watched, episode, QStringLiteral("hu"), 754, 1400, false);
    }
    layout->move(HomeSection8::Quick, true);
    layout->toggleHidden(HomeSection8::Seasonal, false);
    // Showing the screen brings it up to date with the records and the layout changes made before.
    screen.shown();
    EXPECT_EQ(sections(screen),
              (QStringList{QStringLiteral("continueWatching"), QStringLiteral("trending"), QStringLiteral("radar"),
                           QStringLiteral("quick"), QStringLiteral("hungarian")}));
    // The newest three, newest first, each with its episode.
    ASSERT_EQ(screen.continueWatching()->count(), 3);
    EXPECT_EQ(screen.continueWatching()->at(0).record.anime.id, 505);
    // Third from the newest: 505, 504, then 503, which was recorded with episode 3.
    EXPECT_EQ(screen.continueWatching()->at(2).record.episode, 3);

    // While the screen is shown, a layout change reaches it at once, without another call to
    // shown().
    layout->toggleHidden(HomeSection8::Quick, false);
    EXPECT_FALSE(sections(screen).contains(QStringLiteral("quick")));
}

// Here the catalogue gets a future in place of a finished snapshot, so the screen exists before
// there are titles. The test holds the promise and decides when they arrive.
TEST_F(HomeScreenTest, ASnapshotDecodedLateFillsTheSectionsInAndTheContextHearsOfTheTitleRows)
{
    QFile file(snapshot);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto saved = decodeCatalogSnapshot(file.readAll());
    ASSERT_TRUE(saved);
    QPromise<std::optional<CatalogSnapshot>> decoding;
    // The future stays pending until finish() below, so the catalogue has no titles for the first
    // checks.
    decoding.start();
    CatalogModel late(CatalogModel::Services{*api, connectivity, clock, settings, transfer}, snapshot,
                      decoding.future());
    HomeContext lateContext(HomeContext::Services{late, *library, *layout, clock});
    // Attached before the screen is created, so that a signal sent too early would be counted too.
    QSignalSpy listed(&lateContext, &HomeContext::titleRowsListedChanged);
    HomeScreen screen(lateContext);
    screen.shown();
    // Quick is the one section here that needs no titles, history or feed.
    EXPECT_EQ(sections(screen), QStringList{QStringLiteral("quick")});
    EXPECT_FALSE(lateContext.titleRowsListed());

    decoding.addResult(saved);
    decoding.finish();
    // The result may be delivered on a later turn of the event loop, so the test waits for it.
    ASSERT_TRUE(waitUntil([&] { return lateContext.titleRowsListed(); }));
    EXPECT_EQ(sections(screen),
              (QStringList{QStringLiteral("trending"), QStringLiteral("seasonal"), QStringLiteral("radar"),
                           QStringLiteral("hungarian"), QStringLiteral("quick")}));
    EXPECT_EQ(screen.hungarian()->count(), 15);
    EXPECT_EQ(screen.forYou()->count(), 12);
    // Said once, however often the rows change after.
    layout->toggleHidden(HomeSection8::Seasonal, false);
    // Hiding a section changed the rows again, and the signal still came once in all.
    EXPECT_EQ(listed.count(), 1);
}

// Counts rankings through three states: on screen, covered by the player, and hidden. Changes made
// in the last two are gathered into one ranking when the screen returns.
TEST_F(HomeScreenTest, RanksAgainOnlyWhenItsInputsChangeAndOnlyOnScreen)
{
    HomeScreen screen(*context);
    screen.shown();
    const int first = screen.rankings();
    // Creating the screen and showing it for the first time make one ranking together, not two.
    EXPECT_EQ(first, 1);

    // Nothing the ranking reads: no new ranking.
    layout->move(HomeSection8::Radar, true);
    layout->toggleHidden(HomeSection8::Seasonal, false);
    context->setWidePhone(true);
    // Moving a section, hiding one and changing the width alter how the rows are laid out, not the
    // order of the picks.
    EXPECT_EQ(screen.rankings(), first);

    library->toggleFavorite(105);
    // The ranking ran inside the call that saved the title, with no event loop turn between.
    EXPECT_EQ(screen.rankings(), first + 1);
    // A saved title is no longer suggested.
    EXPECT_FALSE(ids(screen.forYou()->items()).contains(105));

    // Behind the player, the history it writes every few seconds ranks nothing; uncovering ranks once.
    context->setCovered(true);
    // Six writes for one title, at 10 to 60 seconds, as playback would make them.
    for (int second = 10; second <= 60; second += 10)
        library->recordWatch(title(110, {QStringLiteral("Drama")}), 1, QStringLiteral("hu"), second, 1400, false);
    EXPECT_EQ(screen.rankings(), first + 1);
    // The continue watching row waits as well, so it is still empty although the history has the
    // title.
    EXPECT_EQ(screen.continueWatching()->count(), 0);
    context->setCovered(false);
    // Six writes led to one ranking and one row.
    EXPECT_EQ(screen.rankings(), first + 2);
    EXPECT_EQ(screen.continueWatching()->count(), 1);
    EXPECT_FALSE(ids(screen.forYou()->items()).contains(110));

    // Hidden (another tab, a page on top), the same: it catches up once when shown again.
    screen.hidden();
    library->toggleFavorite(106);
    library->toggleFavorite(107);
    EXPECT_EQ(screen.rankings(), first + 2);
    screen.shown();
    // Two saved titles, one ranking.
    EXPECT_EQ(screen.rankings(), first + 3);
    screen.shown();
    // Nothing changed since the last ranking, so showing the screen again adds none.
    EXPECT_EQ(screen.rankings(), first + 3);
}

// The radar follows the same rule of ranking while visible, but takes its candidates from all
// three catalogue lists.
TEST_F(HomeScreenTest, TheRadarRanksTheWholePoolEachTitleOnce)
{
    RadarScreen radar(*context);
    radar.shown();
    EXPECT_EQ(radar.suggestions()->count(), RadarScreen::limit);
    EXPECT_EQ(radar.watchedText(), QStringLiteral("0 watched"));
    EXPECT_EQ(radar.savedText(), QStringLiteral("0 saved"));
    // Without history there is no strongest genre, and the text below falls back to explaining the
    // ranking.
    EXPECT_EQ(radar.strongestGenre(), QString());
    EXPECT_EQ(radar.tasteText(),
              QStringLiteral("Ranked on this device from what you watched and saved — no account, no upload."));

    // Title 900 is not in the catalogue; its genre counts because it was watched. The sentence
    // shows the genre in lower case.
    library->recordWatch(title(900, {QStringLiteral("Slice of Life")}), 1, QStringLiteral("hu"), 60, 1400, true);
    EXPECT_EQ(radar.strongestGenre(), QStringLiteral("Slice of Life"));
    EXPECT_TRUE(radar.tasteText().endsWith(QStringLiteral("is slice of life.")));
    // One ranking for the first showing and one for the watched title.
    EXPECT_EQ(radar.rankings(), 2);
    context->setCovered(true);
    library->toggleFavorite(100);
    EXPECT_EQ(radar.rankings(), 2);
    context->setCovered(false);
    EXPECT_EQ(radar.rankings(), 3);
    EXPECT_EQ(radar.savedText(), QStringLiteral("1 saved"));

    // The pool keeps the order titles, trending, seasonal and takes a repeated title at its first
    // place. Of 56 entries 54 remain, since 200 and 201 came in with trending. Index 40 is
    // therefore the first trending title, and the last is 304, the end of the seasonal list.
    const QList<Anime> pool = radarCandidatePool(catalog->titles(), catalog->trending(), catalog->seasonal());
    EXPECT_EQ(pool.size(), 40 + 9 + 5);
    EXPECT_EQ(pool[40].id, 200);
    EXPECT_EQ(pool.last().id, 304);
}

// Three candidates give an empty list and not a short row, four give four, and thirty are cut at
// twelve.
TEST(ForYou, ShowsOnlyFromFourPicks)
{
    EXPECT_TRUE(forYouSuggestions({}, {}, {}).isEmpty());
    EXPECT_TRUE(forYouSuggestions(titles(1, 3), {}, {}).isEmpty());
    EXPECT_EQ(forYouSuggestions(titles(1, 4), {}, {}).size(), 4);
    EXPECT_EQ(forYouSuggestions(titles(1, 30), {}, {}).size(), 12);
}

TEST(ContinueRow, ReportsWholeMinutesAndFillsTheBarByProgress)
{
    // Minutes are rounded down: 754 seconds are 12 minutes and 34 seconds, shown as 12, and 59
    // seconds are shown as 0.
    EXPECT_EQ(continueLine(record(754, 1400, false)), QStringLiteral("Episode 3 · 12 min watched"));
    EXPECT_EQ(continueLine(record(59, 1400, false, 1)), QStringLiteral("Episode 1 · 0 min watched"));
    const struct
    {
        double seconds, duration;
        bool completed;
        // The fraction is held between 0 and 1: 2000 of 1800 seconds fills the bar, and -5 leaves
        // it empty. A duration of 0 cannot be divided by, so there the completed flag decides
        // between empty and full.
        double fraction;
    } cases[] = {
        {900, 1800, false, 0.5}, {2000, 1800, false, 1.0}, {-5, 1800, false, 0.0},
        {100, 0, false, 0.0},    {100, 0, true, 1.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(progressFraction(record(c.seconds, c.duration, c.completed)), c.fraction)
            << c.seconds << "/" << c.duration;
}

TEST(MetadataLine, NamesTheSourceAndTheUpdateOrTheBackup)
{
    // Without an update time the line leaves the source's name out and speaks of the backup.
    EXPECT_EQ(metadataSourceText(QStringLiteral("AniList"), std::nullopt),
              QStringLiteral("Live metadata with an automatic backup catalog."));
    const QString line = metadataSourceText(QStringLiteral("AniList"), QDateTime::currentDateTime());
    EXPECT_TRUE(line.startsWith(QStringLiteral("Source: AniList · Updated "))) << line.toStdString();
    // The time is hours and minutes in every locale, also where the short format carries the seconds.
    const QDateTime updated(QDate(2026, 12, 28), QTime(14, 5, 31));
    // Holds the default locale as it was. That default belongs to the whole process, so it must be
    // put back for the tests that follow.
    const QLocale before;
    for (const auto &[locale, time] :
         {std::pair{QLocale::c(), "14:05"}, std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "2:05 PM"},
          std::pair{QLocale(QLocale::Hungarian, QLocale::Hungary), "14:05"}}) {
        QLocale::setDefault(locale);
        const QString dated = metadataSourceText(QStringLiteral("AniList"), updated);
        // The space before the time makes the match start at the hour, so "12:05 PM" would not
        // pass for "2:05 PM". An ending in ":31" would fail as well.
        EXPECT_TRUE(dated.endsWith(u' ' + QString::fromUtf8(time))) << dated.toStdString();
    }
    // The loop uses EXPECT and not ASSERT, so a failed check still gets here and the locale is
    // restored.
    QLocale::setDefault(before);
    // Ranks count from 0 and are shown from 1, padded to two digits.
    EXPECT_EQ(rankText(0), QStringLiteral("01"));
    EXPECT_EQ(rankText(9), QStringLiteral("10"));
}

// The page "Surprise me" waits on is named in the bar, small, as a pushed page with one line of content.
TEST(Surprise, TheWaitingPageNamesItselfInline)
{
    Home home;
    PageLifecycle lifecycle;
    // The page starts out with a large title, so the change below must come from waiting().
    ASSERT_TRUE(lifecycle.largeTitle());
    home.waiting(&lifecycle);
    EXPECT_EQ(lifecycle.title(), QStringLiteral("Surprise me"));
    EXPECT_FALSE(lifecycle.largeTitle());
}

// The two lists have separate id ranges, below 1000 and from 1000 up, so the id of a pick shows
// its list.
TEST(Surprise, DrawsFromTheHungarianTitlesElseTrendingEvenly)
{
    // A fixed seed gives the same draws on each run.
    QRandomGenerator random(7);
    const QList<Anime> hungarian = titles(1, 120);
    const QList<Anime> trending = titles(1000, 25);
    for (int draw = 0; draw < 200; ++draw) {
        const std::optional<Anime> pick = surprisePick(hungarian, trending, random);
        ASSERT_TRUE(pick);
        EXPECT_LT(pick->id, 1000);
        const std::optional<Anime> fallback = surprisePick({}, trending, random);
        ASSERT_TRUE(fallback);
        EXPECT_GE(fallback->id, 1000);
    }
    // One candidate is drawn every time, and with both lists empty there is no pick.
    EXPECT_EQ(surprisePick(titles(5, 1), {}, random)->id, 5);
    EXPECT_EQ(surprisePick({}, {}, random), std::nullopt);

    // Every one of three candidates comes up about a third of the time.
    QHash<qint64, int> seen;
    // About 1000 draws fall to each candidate, with a standard deviation near 26. The bound of 850
    // leaves room for chance and still catches a clear lean.
    for (int draw = 0; draw < 3000; ++draw)
        ++seen[surprisePick(titles(1, 3), {}, random)->id];
    for (qint64 id = 1; id <= 3; ++id)
        EXPECT_GT(seen.value(id), 850) << id;
}

TEST_F(HomeScreenTest, SurpriseAsksForATitleFromTheCatalogue)
{
    HomeScreen screen(*context);
    screen.seedRandom(3);
    std::optional<Anime> opened;
    // The signal arrives within surprise(), so `opened` is set by the time that call returns.
    QObject::connect(&screen, &HomeScreen::titleRequested, [&](const Anime &anime, int episode) {
        opened = anime;
        EXPECT_EQ(episode, 1);
    });
    EXPECT_TRUE(screen.surprise());
    ASSERT_TRUE(opened);
    // Ids 100 to 139 are the catalogue's own list. A trending id would start at 200, so this shows
    // that the Hungarian titles came first.
    EXPECT_GE(opened->id, 100);
    EXPECT_LT(opened->id, 140);
}

// Hiding activity works on the list of sections and not on the history behind it.
TEST_F(HomeScreenTest, LeavesOutContinueWatchingWhileTheProfileHidesActivity)
{
    library->recordWatch(title(501), 2, QStringLiteral("hu"), 754, 1400, false);
    HomeScreen screen(*context);
    screen.shown();
    ASSERT_TRUE(sections(screen).contains(QStringLiteral("continueWatching")));
    context->setHideActivity(true);
    EXPECT_FALSE(sections(screen).contains(QStringLiteral("continueWatching")));
    EXPECT_EQ(screen.continueWatching()->count(), 1); // only the section goes; the history stays
    // Hidden while off screen, it follows when the screen shows again.
    screen.hidden();
    context->setHideActivity(false);
    // The setting is off again, but a hidden screen keeps its old sections until it is shown.
    EXPECT_FALSE(sections(screen).contains(QStringLiteral("continueWatching")));
    screen.shown();
    EXPECT_EQ(sections(screen).first(), QStringLiteral("continueWatching"));
}

// The home tab in the real window against the stand-in: the hero and the sections over the loaded
// catalogue, a card and the hero's button opening their title through the navigator, a genre chip asking
// for the search, pull to refresh and F5 reloading the catalogue, the For You tile, and the layout editor.

#include "flow_support.h"
#include "test_support.h"

#include "app/alert-shelves/alert_shelves.h"
#include "app/alerts/alert_services.h"
#include "app/client/anime_library.h"
#include "app/client/catalog_model.h"
#include "app/home/hero_carousel.h"
#include "app/home/home_layout.h"
#include "app/home/home_rows.h"
#include "app/kit/kit_types.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"
#include "app/navigation/page_lifecycle.h"
#include "app/theme/palette_store.h"

#include <QAccessible>
#include <QFile>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// The title and browse screens are other screens' own: here they are bare pages that remember what was
// asked for.
class HomeFlow : public Flow
{
protected:
    void SetUp() override
    {
        Flow::SetUp();
        // The alert feeds' shelves have flows of their own; here they are left out, so that no shelf arriving
        // late moves the rows under a scroll and the screen loads fewer pictures at once.
        for (const HomeSection8 section : {HomeSection8::Releases, HomeSection8::Subtitles})
            root->homeLayout().toggleHidden(section, false);
        Navigator *navigator = Navigator::instance();
        ASSERT_TRUE(navigator);
        const auto remember = [this](const Navigator::Request &request) -> PageLifecycle * {
            requests.push_back(request);
            return new PageLifecycle;
        };
        navigator->define(Navigator::Kind::Title, QStringLiteral("Orvane.Navigation"), QStringLiteral("NavigationPage"),
                          remember);
        navigator->define(Navigator::Kind::Browse, QStringLiteral("Orvane.Navigation"),
                          QStringLiteral("NavigationPage"), remember);
        ASSERT_TRUE(waitUntil([&] { return root->catalog().trending().size() >= 6 && !root->catalog().loading(); }));
    }

    void TearDown() override
    {
        if (root) {
            for (const HomeSection8 section : {HomeSection8::Releases, HomeSection8::Subtitles})
                root->homeLayout().toggleHidden(section, true);
        }
        Flow::TearDown();
    }

    NavigationStackModel *homeStack()
    {
        QQuickItem *item = control(QStringLiteral("section.Home"));
        return item ? item->property("model").value<NavigationStackModel *>() : nullptr;
    }

    // Back to the home page, and the request list emptied.
    void back()
    {
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return homeStack()->depth() == 1; }));
        ASSERT_TRUE(waitForRest(QStringLiteral("home.list")));
        requests.clear();
    }

    HeroCarousel *hero()
    {
        QQuickItem *item = control(QStringLiteral("home.hero"));
        return item ? item->property("hero").value<HeroCarousel *>() : nullptr;
    }

    std::vector<Navigator::Request> requests;
};

} // namespace

TEST_F(HomeFlow, ShowsTheHeroAndTheSectionsAndOpensTitles)
{
    // The file of its page, which the launch compiles ahead, is there.
    const QUrl pageFile = Navigator::instance()->sectionPageFile(QStringLiteral("Home"));
    EXPECT_TRUE(QFile::exists(u':' + pageFile.path())) << pageFile.toString().toStdString();

    const CatalogModel &catalog = root->catalog();
    HeroCarousel *carousel = hero();
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->count(), 6);
    EXPECT_EQ(textOf(QStringLiteral("home.hero.title")), catalog.trending()[carousel->slide()].title);

    // The arrows page the hero (it also turns by itself every ten seconds, so each step is read at once).
    const QPoint next = centreOf(QStringLiteral("home.hero.next"));
    const QPoint previous = centreOf(QStringLiteral("home.hero.previous"));
    int before = carousel->slide();
    QTest::mouseClick(window, Qt::LeftButton, {}, next);
    EXPECT_EQ(carousel->slide(), (before + 1) % 6);
    before = carousel->slide();
    QTest::mouseClick(window, Qt::LeftButton, {}, previous);
    EXPECT_EQ(carousel->slide(), (before + 5) % 6);
    EXPECT_EQ(textOf(QStringLiteral("home.hero.title")), catalog.trending()[carousel->slide()].title);

    // "WATCH NOW" opens the hero's title at episode 1, on the home tab's stack.
    const QPoint watch = centreOf(QStringLiteral("home.watch"));
    const qint64 shown = carousel->anime().id;
    QTest::mouseClick(window, Qt::LeftButton, {}, watch);
    ASSERT_TRUE(waitUntil([&] { return requests.size() == 1; }));
    EXPECT_EQ(requests[0].kind, Navigator::Kind::Title);
    EXPECT_EQ(requests[0].anime.id, shown);
    EXPECT_EQ(requests[0].episode, 1);
    EXPECT_EQ(homeStack()->depth(), 2);
    back();

    // A trending row opens its own title: scroll down to it, as the wheel would.
    reveal(QStringLiteral("home.list"), QStringLiteral("home.trending.2"));
    EXPECT_TRUE(control(QStringLiteral("home.section.trending")));
    click(QStringLiteral("home.trending.2"));
    ASSERT_TRUE(waitUntil([&] { return requests.size() == 1; }));
    EXPECT_EQ(requests[0].anime.id, catalog.trending()[2].id);
    back();

    // A genre chip asks for the search in that genre.
    reveal(QStringLiteral("home.list"), QStringLiteral("home.section.seasonal"));
    reveal(QStringLiteral("home.list"), QStringLiteral("home.metadataSource"));
    const QString source = textOf(QStringLiteral("home.metadataSource"));
    EXPECT_TRUE(source.startsWith(QStringLiteral("Source: "))) << source.toStdString();
    reveal(QStringLiteral("home.list"), QStringLiteral("home.genre.Romance"));
    click(QStringLiteral("home.genre.Romance"));
    ASSERT_TRUE(waitUntil([&] { return requests.size() == 1; }));
    EXPECT_EQ(requests[0].kind, Navigator::Kind::Browse);
    EXPECT_EQ(requests[0].mode, 0);
    EXPECT_EQ(requests[0].genre, QStringLiteral("Romance"));
    back();

    // "Surprise me" opens one of the catalogue's Hungarian titles.
    reveal(QStringLiteral("home.list"), QStringLiteral("home8.surprise"));
    click(QStringLiteral("home8.surprise"));
    ASSERT_TRUE(waitUntil([&] { return requests.size() == 1; }));
    EXPECT_TRUE(std::any_of(catalog.titles().cbegin(), catalog.titles().cend(),
                            [&](const Anime &anime) { return anime.id == requests[0].anime.id; }));
}

TEST_F(HomeFlow, ContinueWatchingOpensAtTheRecordsEpisodeAndTheQuickTileOpensForYou)
{
    const Anime watched = root->catalog().titles()[4];
    // The release feed reorders the picks when it answers: wait for it, so that nothing moves under a scroll
    // (it answers late on a loaded machine).
    ASSERT_TRUE(waitUntil([&] { return !root->alerts().releases.items().isEmpty(); }));
    // The history outlives this flow in the test's settings; the next flow's stand-in serves other addresses.
    const std::unique_ptr<AnimeLibrary, void (*)(AnimeLibrary *)> forget(
        &root->library(), [](AnimeLibrary *library) { library->clearHistory(); });
    root->library().recordWatch(watched, 7, QStringLiteral("hu"), 754, 1400, false);
    const QString row = QStringLiteral("home.continue.%1").arg(watched.id);
    ASSERT_TRUE(control(row));
    reveal(QStringLiteral("home.list"), row);
    click(row);
    ASSERT_TRUE(waitUntil([&] { return requests.size() == 1; }));
    EXPECT_EQ(requests[0].anime.id, watched.id);
    EXPECT_EQ(requests[0].episode, 7);
    back();

    reveal(QStringLiteral("home.list"), QStringLiteral("home.radar"));
    click(QStringLiteral("home.radar"));
    ASSERT_TRUE(waitUntil([&] { return homeStack()->depth() == 2; }));
    EXPECT_EQ(textOf(QStringLiteral("radar.watched")), QStringLiteral("1 watched"));
    // The screen's name stands small in a bar of the page's own background; the header below is its heading.
    EXPECT_EQ(textOf(QStringLiteral("navigation.title")), QStringLiteral("For You"));
    EXPECT_FALSE(control(QStringLiteral("navigation.largeTitle")));
    QQuickItem *radarPage = control(QStringLiteral("radar.list"));
    while (radarPage && !radarPage->property("barColor").isValid())
        radarPage = radarPage->parentItem();
    ASSERT_TRUE(radarPage);
    EXPECT_EQ(radarPage->property("barColor").value<QColor>(), KitServices::palette->background());
    // Above the picks, the feed's newest Hungarian episodes: ten at most, under the count of the whole feed.
    const qsizetype releases = root->alerts().releases.items().size();
    QQuickItem *fresh = control(QStringLiteral("radar.fresh"));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(textOf(QStringLiteral("radar.release.count")), QString::number(releases));
    auto *strip = fresh->property("shelves").value<HomeAlertShelves *>();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->releases()->count(), std::min<qsizetype>(releases, HomeAlertShelves::freshLimit));
    EXPECT_TRUE(control(QStringLiteral("radar.release.0")));
    // The title watched is not among the picks; a pick opens its title.
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("radar.card.%1").arg(watched.id)));
    auto *picks = control(QStringLiteral("radar.list"))->property("model").value<SuggestionListModel *>();
    ASSERT_TRUE(picks && picks->count() > 0);
    const QString card = QStringLiteral("radar.card.%1").arg(picks->at(std::min(picks->count() - 1, 5)).anime.id);
    reveal(QStringLiteral("radar.list"), card);
    const qint64 chosen = control(card)->property("animeId").toLongLong();
    click(card);
    ASSERT_TRUE(waitUntil([&] { return requests.size() == 1; }));
    EXPECT_EQ(requests[0].anime.id, chosen);
}

TEST_F(HomeFlow, PullingDownOrF5ReloadsTheCatalogue)
{
    const auto homeLoads
        = [&] { return standin->requests(QStringLiteral("service"), QStringLiteral("/api/hu-catalog")).size(); };
    const qsizetype before = homeLoads();
    control(QStringLiteral("home.list"))->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_F5);
    ASSERT_TRUE(waitUntil([&] { return homeLoads() == before + 1; }));
    ASSERT_TRUE(waitUntil([&] { return !root->catalog().loading(); }));

    // A drag down from the top, let go past the threshold.
    const QPoint start = centreOf(QStringLiteral("home.list")) - QPoint(0, 200);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(window, start + QPoint(0, step * 20));
        QTest::qWait(16); // at a finger's pace, a frame a step
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(0, 240));
    EXPECT_TRUE(waitUntil([&] { return homeLoads() == before + 2; }));
}

class HomeLayoutFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return Flow::launchArguments() << QStringLiteral("--screen=HomeLayout");
    }
};

TEST_F(HomeLayoutFlow, MovesHidesAndResetsSections)
{
    ASSERT_TRUE(control(QStringLiteral("homelayout.row.quick")));
    QQuickItem *firstUp = control(QStringLiteral("homelayout.up.continueWatching"));
    ASSERT_TRUE(firstUp);
    EXPECT_FALSE(firstUp->isEnabled());

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("homelayout.up.releases")));
    EXPECT_TRUE(waitUntil([&] { return !control(QStringLiteral("homelayout.up.releases"))->isEnabled(); }));

    // The switch by keyboard: Tab to it, Space.
    ASSERT_TRUE(tabTo(QStringLiteral("homelayout.switch.radar")));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] {
        return control(QStringLiteral("homelayout.state.radar"))->property("text").toString()
            == QStringLiteral("Hidden");
    }));

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("homelayout.reset")));
    EXPECT_TRUE(waitUntil([&] {
        return control(QStringLiteral("homelayout.state.radar"))->property("text").toString()
            == QStringLiteral("Visible")
            && control(QStringLiteral("homelayout.up.releases"))->isEnabled();
    }));
}

TEST_F(HomeLayoutFlow, TheArrowsAtTheEndsAreToldAsDisabledAndTabPassesThem)
{
    QQuickItem *firstUp = control(QStringLiteral("homelayout.up.continueWatching"));
    QQuickItem *firstDown = control(QStringLiteral("homelayout.down.continueWatching"));
    ASSERT_TRUE(firstUp && firstDown);
    ASSERT_FALSE(firstUp->isEnabled());
    QAccessibleInterface *up = QAccessible::queryAccessibleInterface(firstUp);
    QAccessibleInterface *down = QAccessible::queryAccessibleInterface(firstDown);
    ASSERT_TRUE(up && down);
    EXPECT_TRUE(up->state().disabled);
    EXPECT_FALSE(up->state().focusable);
    EXPECT_FALSE(down->state().disabled);
    // Moved down, the first row's up arrow comes alive and says so.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("homelayout.down.continueWatching")));
    EXPECT_TRUE(waitUntil([&] { return control(QStringLiteral("homelayout.up.continueWatching"))->isEnabled(); }));
    up = QAccessible::queryAccessibleInterface(control(QStringLiteral("homelayout.up.continueWatching")));
    ASSERT_TRUE(up);
    EXPECT_FALSE(up->state().disabled);
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        const QQuickItem *focused = window->activeFocusItem();
        ASSERT_TRUE(!focused || focused->isEnabled()) << focused->objectName().toStdString();
    }

    // The arrows show only a symbol: the mouse resting on one reads its name.
    QTest::mouseMove(window, centreOf(QStringLiteral("homelayout.down.releases")));
    QQuickItem *tip = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (tip = findShownItem(window->contentItem(), QStringLiteral("hover.tip.text"))); }));
    QAccessibleInterface *arrow
        = QAccessible::queryAccessibleInterface(control(QStringLiteral("homelayout.down.releases")));
    ASSERT_TRUE(arrow);
    EXPECT_EQ(tip->property("text").toString(), arrow->text(QAccessible::Name));
}

// The browse sections in the real window against the stand-in: a search typed in the Search tab shows its
// titles, is remembered and offered again, and a chosen title opens through the navigator; a failing
// search shows its error over the last good titles and Retry recovers; the Hungarian tab filters as the
// viewer types, without asking the service.

#include "flow_support.h"
#include "test_support.h"

#include "app/browse/browse_screen.h"
#include "app/browse/browse_screens.h"
#include "app/browse/recent_searches.h"
#include "app/client/catalog_model.h"
#include "app/navigation/navigator.h"
#include "app/navigation/page_lifecycle.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

const QString graphql = QStringLiteral("/graphql");

class BrowseFlow : public Flow
{
protected:
    void SetUp() override
    {
        Flow::SetUp();
        if (HasFatalFailure())
            return;
        // A title page of the test's own, which notes what was asked for.
        Navigator::instance()->define(Navigator::Kind::Title, QStringLiteral("Orvane.Navigation"),
                                      QStringLiteral("NavigationPage"),
                                      [this](const Navigator::Request &request) -> PageLifecycle * {
                                          opened.append(request);
                                          auto *page = new PageLifecycle;
                                          page->setTitle(request.anime.title);
                                          return page;
                                      });
    }

    void click(const QString &name) { QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(name)); }

    // Past the pause before the page's first search, and until its titles are shown.
    void settle()
    {
        EXPECT_TRUE(waitUntil([&] {
            skipPause(BrowseScreen::searchPause);
            return shownCards() > 0 && !findShownItem(window->contentItem(), QStringLiteral("browse.loading"));
        }));
    }

    int shownCards()
    {
        QQuickItem *grid = control(QStringLiteral("browse.grid"));
        return grid ? grid->property("count").toInt() : -1;
    }

    // Types into the search field of the page on screen, as the viewer would.
    void type(const QString &text)
    {
        QQuickItem *field = control(QStringLiteral("search.field"));
        ASSERT_TRUE(field);
        click(QStringLiteral("search.field"));
        ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
        for (const QChar character : text)
            QTest::keyClick(window, character.toLatin1());
    }

    // The title searches that reached AniList so far. The launch asks AniList other things too (the alert
    // feeds' covers, once the first frame is on screen), in queries of another shape.
    qsizetype queries() const
    {
        const auto requests = standin->requests(QStringLiteral("anilist"), graphql);
        return std::count_if(requests.cbegin(), requests.cend(), [](const QJsonObject &request) {
            return request.value(u"body").toObject().value(u"query").toString().contains(u"Page(page:$p");
        });
    }

    const Anime &firstTrending()
    {
        EXPECT_TRUE(waitUntil([&] { return !root->catalog().trending().isEmpty(); }));
        return root->catalog().trending().first();
    }

    QList<Navigator::Request> opened;
};

} // namespace

TEST_F(BrowseFlow, ASearchShowsItsTitlesIsRememberedAndOpensTheChosenOne)
{
    const Anime wanted = firstTrending();
    click(QStringLiteral("tab.1"));
    settle();
    const qsizetype before = queries();
    type(wanted.title);
    const QString card = QStringLiteral("anime.card.%1").arg(wanted.id);
    ASSERT_TRUE(waitUntil([&] { return BrowseServices::recents->terms().value(0) == wanted.title; }));
    EXPECT_EQ(queries(), before + 1); // typing quickly sends one search, for the whole text
    ASSERT_TRUE(control(card));

    reveal(QStringLiteral("browse.grid"), card);
    click(card);
    ASSERT_TRUE(waitUntil([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened[0].anime.id, wanted.id);
    EXPECT_EQ(opened[0].episode, 1);

    // Back on the search, an emptied field offers the term again.
    ASSERT_TRUE(waitForRest(QStringLiteral("navigation.back")));
    click(QStringLiteral("navigation.back"));
    QQuickItem *grid = control(QStringLiteral("browse.grid"));
    ASSERT_TRUE(waitForRest(grid));
    grid->setProperty("contentY", -grid->property("topMargin").toReal()); // scrolled up to the field
    ASSERT_TRUE(waitForRest(QStringLiteral("search.clear")));
    click(QStringLiteral("search.clear"));
    const QString chip = QStringLiteral("search.recent.") + wanted.title;
    ASSERT_TRUE(control(chip));
    click(chip);
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem *field = control(QStringLiteral("search.field"));
        return field && field->property("text").toString() == wanted.title;
    }));
}

TEST_F(BrowseFlow, AFailedSearchShowsItsErrorOverTheLastTitlesAndRetryRecovers)
{
    click(QStringLiteral("tab.1"));
    settle();
    const int first = shownCards(); // the first page, trending
    ASSERT_GT(first, 0);

    standin->setFault({.host = QStringLiteral("anilist"),
                       .path = graphql,
                       .status = 200,
                       .body = R"({"errors":[{"message":"Search is resting."}]})"});
    type(QStringLiteral("zzqx"));
    QQuickItem *error = control(QStringLiteral("browse.error"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->property("text").toString(), QStringLiteral("AniList: Search is resting."));
    EXPECT_EQ(shownCards(), first); // the last good titles stay

    standin->clearFaults();
    click(QStringLiteral("error.retry"));
    EXPECT_TRUE(waitUntil([&] { return !error->isVisible(); }));
    // Nothing matches the text: the empty state replaces the old titles.
    EXPECT_TRUE(control(QStringLiteral("browse.empty")));
    EXPECT_EQ(shownCards(), 0);
}

TEST_F(BrowseFlow, TheHungarianTabFiltersAsTheViewerTypes)
{
    EXPECT_TRUE(waitUntil([&] { return root->catalog().titles().size() >= 3; }));
    const Anime wanted = root->catalog().titles().at(2);
    click(QStringLiteral("tab.2"));
    ASSERT_TRUE(control(QStringLiteral("browse.hungarianNote")));
    // The whole list first, and the grid at rest with the cards of its first screen made.
    ASSERT_TRUE(waitUntil([&] { return shownCards() == int(root->catalog().titles().size()); }));
    ASSERT_TRUE(waitForRest(QStringLiteral("browse.grid")));
    const qsizetype before = queries();
    type(wanted.title);
    const QString card = QStringLiteral("anime.card.%1").arg(wanted.id);
    ASSERT_TRUE(control(card));
    // The grid holds the matching titles alone (cards it keeps for reuse stay out of its count).
    const auto matching
        = std::count_if(root->catalog().titles().cbegin(), root->catalog().titles().cend(),
                        [&](const Anime &a) { return a.title.contains(wanted.title, Qt::CaseInsensitive); });
    EXPECT_TRUE(waitUntil([&] { return shownCards() == int(matching); }));
    EXPECT_LT(matching, root->catalog().titles().size());
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("browse.loadMore")));
    // Past the pause the term is remembered, and still nothing was asked of AniList.
    EXPECT_TRUE(waitUntil([&] { return BrowseServices::recents->terms().value(0) == wanted.title; }));
    EXPECT_EQ(queries(), before);
}

// The grid makes no card between frames that the filter may take away: a filter typed down to nothing while
// the engine holds back what it makes a little at a time leaves no card asked for and none logged as lost.
TEST_F(BrowseFlow, AFilterThatEmptiesTheGridLeavesNoCardHalfMade)
{
    window->resize(390, 844); // a phone's screen, where the cards run on below the view
    EXPECT_TRUE(waitUntil([&] { return root->catalog().titles().size() >= 12; }));
    click(QStringLiteral("tab.2"));
    ASSERT_TRUE(control(QStringLiteral("browse.hungarianNote")));
    const int titles = int(root->catalog().titles().size());
    // A title typed a key at a time takes the cards away a few at a time; "#" is in none and takes the rest.
    const Anime wanted = root->catalog().titles().at(2);
    ASSERT_TRUE(std::none_of(root->catalog().titles().cbegin(), root->catalog().titles().cend(),
                             [](const Anime &anime) { return anime.title.contains(u'#'); }));
    ASSERT_TRUE(waitUntil([&] { return shownCards() == titles; }));
    QQuickItem *grid = control(QStringLiteral("browse.grid"));
    ASSERT_TRUE(waitUntil([&] { return grid->property("contentHeight").toReal() > 2 * grid->height(); }));
    ASSERT_TRUE(waitForRest(grid));
    type(QString()); // the field takes the keyboard while it is still in view
    ASSERT_TRUE(emptyWhileRowsAreDue(grid, grid->property("cellHeight").toReal(), [&] {
        for (const QChar character : wanted.title + u'#')
            QTest::keyClick(window, character.toLatin1());
    }));
    EXPECT_TRUE(warnings->seen().isEmpty()) << warnings->seen().join(u'\n').toStdString();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_TRUE(waitUntil([&] { return shownCards() == titles; }));
}

TEST_F(BrowseFlow, CardsTheFilterTookAwayAreNeitherReportedNorReachedByTab)
{
    EXPECT_TRUE(waitUntil([&] { return root->catalog().titles().size() >= 3; }));
    const Anime wanted = root->catalog().titles().at(2);
    click(QStringLiteral("tab.2"));
    ASSERT_TRUE(control(QStringLiteral("browse.hungarianNote")));
    // The whole list first, so that the grid has made the cards of its first screen.
    ASSERT_TRUE(waitUntil([&] { return shownCards() == int(root->catalog().titles().size()); }));
    ASSERT_GT(reportedNames(window, QStringLiteral("anime.card.")).size(), 1);

    type(wanted.title);
    QStringList matching;
    for (const Anime &anime : root->catalog().titles()) {
        if (anime.title.contains(wanted.title, Qt::CaseInsensitive))
            matching.append(QStringLiteral("anime.card.%1").arg(anime.id));
    }
    matching.sort();
    ASSERT_TRUE(waitUntil([&] { return shownCards() == int(matching.size()); }));
    EXPECT_EQ(reportedNames(window, QStringLiteral("anime.card.")), matching);

    // Tab goes round the whole window and meets the matching cards alone.
    QStringList reached;
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        const QQuickItem *focused = window->activeFocusItem();
        if (focused && focused->objectName().startsWith(u"anime.card.") && !reached.contains(focused->objectName()))
            reached.append(focused->objectName());
    }
    reached.sort();
    EXPECT_EQ(reached, matching);
}

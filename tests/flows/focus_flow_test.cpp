// Where the keyboard goes in each of the three roots: the Search section gives its field the keyboard, and
// a title opened from it takes the keyboard into its own page, whose back button is the first Tab and whose
// Escape goes back; the page it covers is not read meanwhile. Tab down Home scrolls each row it reaches
// into view.

#include "layout_flow.h"

#include "app/browse/browse_screen.h"
#include "app/navigation/navigation_stack.h"

#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class FocusFlow : public LayoutFlow
{
protected:
    NavigationStackModel *stackOf(const QString &section)
    {
        QQuickItem *item = control(QStringLiteral("section.") + section);
        return item ? item->property("model").value<NavigationStackModel *>() : nullptr;
    }

    // Whether anything inside `item` is reported as showing.
    bool reportsAnythingIn(const QQuickItem *item)
    {
        for (const ReportedObject &object : reportedObjects(window)) {
            auto *reported = qobject_cast<QQuickItem *>(object.object);
            if (reported && (reported == item || item->isAncestorOf(reported)))
                return true;
        }
        return false;
    }
};

} // namespace

TEST_P(FocusFlow, SearchGivesItsFieldTheKeyboardAndAnOpenedTitleTakesItIntoItsPage)
{
    openSection(QStringLiteral("Search"));
    QQuickItem *field = control(QStringLiteral("search.field"));
    ASSERT_TRUE(field);
    EXPECT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    QTest::keyClick(window, 'a');
    EXPECT_EQ(field->property("text").toString(), u"a");
    EXPECT_TRUE(skipPause(BrowseScreen::searchPause)); // the search is sent at once
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *grid = control(QStringLiteral("browse.grid"));
        return grid && grid->property("count").toInt() > 0
            && !findShownItem(window->contentItem(), QStringLiteral("browse.loading"));
    }));

    // A card reached by Tab opens its title with Return; the title's page has the keyboard then.
    ASSERT_TRUE(waitUntil([&] { return !reportedNames(window, QStringLiteral("anime.card.")).isEmpty(); }));
    QQuickItem *card = nullptr;
    for (int i = 0; i < 40 && !card; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem *focused = window->activeFocusItem();
        if (focused && focused->objectName().startsWith(u"anime.card."))
            card = focused;
    }
    ASSERT_TRUE(card);
    QTest::keyClick(window, Qt::Key_Return);
    QQuickItem *page = control(QStringLiteral("page.1"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(waitUntil([&] { return page->hasActiveFocus(); }));
}

TEST_P(FocusFlow, APushedPageHasTheKeyboardItsBackButtonFirstAndEscapeGoesBack)
{
    openSection(QStringLiteral("Home"));
    NavigationStackModel *home = stackOf(QStringLiteral("Home"));
    ASSERT_TRUE(home);
    // The hero's Details, reached by Tab, opens its title.
    ASSERT_TRUE(waitForRest(QStringLiteral("home.details")));
    ASSERT_TRUE(tabTo(QStringLiteral("home.details")));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return home->depth() == 2; }));
    QQuickItem *below = findItem(control(QStringLiteral("section.Home")), QStringLiteral("page.0"));
    QQuickItem *page = findShownItem(control(QStringLiteral("section.Home")), QStringLiteral("page.1"));
    ASSERT_TRUE(page && below);
    EXPECT_TRUE(waitUntil([&] { return page->hasActiveFocus(); }));

    // The first Tab reaches the new page's back button, not the sidebar nor the page under it.
    QTest::keyClick(window, Qt::Key_Tab);
    QQuickItem *focused = window->activeFocusItem();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName(), u"navigation.back");
    EXPECT_TRUE(page->isAncestorOf(focused));

    // The page under it is covered: nothing of it is read.
    EXPECT_TRUE(waitUntil([&] { return !reportsAnythingIn(below); }));

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return home->depth() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return reportsAnythingIn(below); }));
}

TEST_P(FocusFlow, TabDownHomeScrollsEachRowItReachesIntoView)
{
    openSection(QStringLiteral("Home"));
    QQuickItem *list = control(QStringLiteral("home.list"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(control(QStringLiteral("home.section.trending")));
    ASSERT_TRUE(waitForRest(QStringLiteral("home.details")));
    const qreal top = list->property("contentY").toReal();
    bool scrolled = false;
    QStringList reached;
    for (int i = 0; i < 120 && !scrolled; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem *focused = window->activeFocusItem();
        reached << (focused ? focused->objectName() : QStringLiteral("(none)"));
        if (!focused || focused == list || !list->isAncestorOf(focused))
            continue;
        // The list lays itself out again and makes the rows that came into sight, as between two key presses.
        ASSERT_TRUE(waitForRest(focused));
        const QRectF box = focused->mapRectToItem(list, QRectF(0, 0, focused->width(), focused->height()));
        EXPECT_GE(box.top(), -0.5) << focused->objectName().toStdString() << " above the view after Tab " << i;
        // What is taller than the view shows its top.
        EXPECT_LE(std::min(box.bottom(), box.top() + list->height()), list->height() + 0.5)
            << focused->objectName().toStdString() << " below the view after Tab " << i;
        scrolled = list->property("contentY").toReal() > top + list->height();
    }
    EXPECT_TRUE(scrolled) << "Tab never went further than a screen down Home: "
                          << reached.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Layouts, FocusFlow, testing::ValuesIn(flowLayouts), flowLayoutName);

// Where the keyboard goes in each of the three roots: the Search section gives its field the keyboard, and
// a title opened from it takes the keyboard into its own page.

#include "layout_flow.h"

#include "app/browse/browse_screen.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class FocusFlow : public LayoutFlow
{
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

INSTANTIATE_TEST_SUITE_P(Layouts, FocusFlow, testing::ValuesIn(flowLayouts), flowLayoutName);

// The screens opened by name go onto the stack the viewer looks at, show without a QML warning and go back.

#include "flow_support.h"
#include "test_support.h"

#include "app/navigation/navigation_stack.h"
#include "app/navigation/navigator.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

using ScreensFlow = Flow;

// One window serves all the names in turn, so each pass has to leave the stack at its root page
// for the next.
TEST_F(ScreensFlow, EveryNamedScreenOpensOnTheShownStackAndGoesBack)
{
    Navigator &navigator = root->navigator();
    // The current stack can still be null at this point, and the pointer taken next is used for
    // the whole test.
    ASSERT_TRUE(waitUntil([&] { return navigator.currentStack() != nullptr; }));
    NavigationStackModel *stack = navigator.currentStack();
    const QStringList names{
        QStringLiteral("Watchlist"),     QStringLiteral("History"),        QStringLiteral("AniList"),
        QStringLiteral("HistorySearch"), QStringLiteral("HomeLayout"),     QStringLiteral("Downloads"),
        QStringLiteral("Alerts"),        QStringLiteral("Releases"),       QStringLiteral("NotificationSettings"),
        QStringLiteral("SubtitleRadar"), QStringLiteral("Statistics"),     QStringLiteral("CreditShop"),
        QStringLiteral("Decorations"),   QStringLiteral("Settings"),       QStringLiteral("ForYou"),
        QStringLiteral("CaptionStudio"), QStringLiteral("PlaybackExtras"), QStringLiteral("Appearance"),
        QStringLiteral("Designer"),      QStringLiteral("Schedule"),       QStringLiteral("EditProfile"),
        QStringLiteral("ProfileStudio"), QStringLiteral("Friends"),
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        // Asked separately so that an unknown name fails here and a known screen that doesn't open
        // fails on the next line.
        ASSERT_TRUE(navigator.hasScreen(name));
        ASSERT_TRUE(navigator.openScreen(name));
        // The root page plus the opened one. A screen pushed onto some other stack would leave
        // this one at 1.
        ASSERT_EQ(stack->depth(), 2);
        ASSERT_TRUE(stack->current());
        EXPECT_TRUE(waitUntil([&] { return stack->current()->isShown(); }));
        EXPECT_TRUE(waitForAnswers()); // the page's first load answers, so a warning of it is seen here
        ASSERT_TRUE(stack->back());
        // The depth is waited for, since the next name counts on starting from 1 to reach exactly
        // 2.
        ASSERT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
    }
}

// Drives the real window with real input events, against the stand-in, and fails on any QML warning:
// the tabs, the rail and the sidebar answer to touch, mouse and keyboard.

#include "flow_support.h"
#include "test_support.h"

#include "app/shell/qml_services.h"

#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

TEST_F(Flow, PhoneTabsAnswerMouseTouchAndKeyboard)
{
    PhoneRootModel &phone = *QmlServices::phoneRoot;
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("tab.1")));
    EXPECT_TRUE(waitUntil([&] { return phone.tab() == 1; }));

    static QPointingDevice *touchscreen = QTest::createTouchDevice();
    const QPoint profile = centreOf(QStringLiteral("tab.4"));
    QTest::touchEvent(window, touchscreen).press(0, profile);
    QTest::touchEvent(window, touchscreen).release(0, profile);
    EXPECT_TRUE(waitUntil([&] { return phone.tab() == 4; }));

    // The keyboard reaches every tab: Tab moves the focus, Space presses.
    QQuickItem *seasonal = control(QStringLiteral("tab.3"));
    ASSERT_TRUE(seasonal);
    for (int i = 0; i < 6 && !seasonal->hasActiveFocus(); ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(seasonal->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return phone.tab() == 3; }));
}

TEST_F(Flow, AWideWindowShowsTheRailAndItsSectionsAnswer)
{
    window->resize(900, 420);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("rail.Search")));
    EXPECT_TRUE(waitUntil([&] { return QmlServices::shell->selection() == u"Search"; }));
    window->resize(390, 844);
    EXPECT_TRUE(control(QStringLiteral("tab.0")));
}

// The page follows the keyboard's focus, and stays where it is for a control that a click focuses.

#include "kit_services.h"
#include "test_support.h"

#include "app/kit/focus_scroller.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Orvane_KitPlugin)

using namespace orvane;
using namespace orvane::test;

namespace {

// A page 400 tall over content 1000 tall: a field at the top, and one whose top 20 show at the page's
// bottom edge.
const char *const pageDocument = R"(
import QtQuick
import QtQuick.Window
import Orvane.Kit

Window {
    width: 300; height: 400; visible: true
    property alias page: flick
    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: 1000
        TextInput { objectName: "first"; y: 10; width: 300; height: 40; text: "first"; activeFocusOnTab: true }
        TextInput { objectName: "edge"; y: 380; width: 300; height: 40; text: "edge"; activeFocusOnTab: true }
    }
    FocusScroller { flickable: flick }
}
)";

} // namespace

TEST(FocusScroller, FollowsTheKeyboardButNotAClickThatFocusesAPartlyShownControl)
{
    test::KitServices services;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(pageDocument, QUrl::fromLocalFile(testHome() + u"/Page.qml"_qs));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *page = window->property("page").value<QQuickItem *>();
    auto *first = window->findChild<QQuickItem *>(u"first"_qs);
    auto *edge = window->findChild<QQuickItem *>(u"edge"_qs);
    ASSERT_TRUE(page && first && edge);

    // Clicked where its top shows, the field takes the focus and the page stays.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(150, 390));
    ASSERT_TRUE(waitUntil([&] { return edge->hasActiveFocus(); }));
    EXPECT_DOUBLE_EQ(page->property("contentY").toDouble(), 0);

    // Back to the first field and on by Tab, the page scrolls the field in with its margin.
    first->forceActiveFocus();
    QTest::keyClick(window.get(), Qt::Key_Tab);
    ASSERT_TRUE(edge->hasActiveFocus());
    EXPECT_DOUBLE_EQ(page->property("contentY").toDouble(), 380 + 40 + FocusScroller::margin - 400);
}

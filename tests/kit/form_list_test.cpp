// A long list among other content of a scrolling page makes only the rows of the part in sight, however
// long it is and wherever the page is scrolled, places each row where a column of all of them would, and
// keeps Tab walking its rows top to bottom after the page has scrolled back and forth.

#include "kit_services.h"
#include "test_support.h"

#include "app/kit/list_window.h"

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

constexpr int rowHeight = 50;
constexpr int windowHeight = 600;
// Above the list: a block of this height; below it a button.
constexpr int blockHeight = 900;

// A page of a tall block, `rows` rows of the list, and a button under them.
const char *const pageDocument = R"(
import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import Orvane.Kit

Window {
    width: 400; height: %1; visible: true
    property alias page: form
    FormPage {
        id: form
        anchors.fill: parent
        columnTop: 0
        endSpace: 0
        spacing: 0
        Rectangle { Layout.fillWidth: true; implicitHeight: %2; color: "grey" }
        FormList {
            objectName: "list"
            Layout.fillWidth: true
            pageFlickable: form
            model: %3
            delegate: Rectangle {
                required property int index
                objectName: "row." + index
                width: ListView.view.width
                height: %4
                activeFocusOnTab: true
                color: activeFocus ? "orange" : "white"
            }
        }
        Rectangle { objectName: "after"; Layout.fillWidth: true; implicitHeight: 40; activeFocusOnTab: true }
    }
}
)";

class FormListTest : public testing::Test
{
protected:
    void SetUp() override { engine.addImportPath(QStringLiteral("qrc:/")); }

    void open(int rows)
    {
        QQmlComponent component(&engine);
        component.setData(
            QString::fromLatin1(pageDocument).arg(windowHeight).arg(blockHeight).arg(rows).arg(rowHeight).toUtf8(),
            QUrl::fromLocalFile(testHome() + u"/Page.qml"_qs));
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        page = window->property("page").value<QQuickItem *>();
        list = window->findChild<QQuickItem *>(u"list"_qs);
        ASSERT_TRUE(page && list);
    }

    // The rows made and shown, by index.
    QMap<int, QQuickItem *> madeRows() const
    {
        QMap<int, QQuickItem *> rows;
        const auto content = list->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : content->childItems()) {
            if (child->isVisible() && child->objectName().startsWith(u"row."))
                rows.insert(child->objectName().mid(4).toInt(), child);
        }
        return rows;
    }

    void scrollTo(double contentY)
    {
        page->setProperty("contentY", contentY);
        QCoreApplication::processEvents();
        // The view lays its rows out before the next frame, and orders them after it.
        window->grabWindow();
        QCoreApplication::processEvents();
    }

    // Where a row lies in the page's content.
    double placeInPage(QQuickItem *row) const
    {
        const auto content = page->property("contentItem").value<QQuickItem *>();
        return row->mapToItem(content, QPointF(0, 0)).y();
    }

    test::KitServices services;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *page = nullptr;
    QQuickItem *list = nullptr;
};

// More than the rows in sight, fewer than a second window's worth ahead on either side.
constexpr int mostRowsMade = 2 * windowHeight / rowHeight + 4;

} // namespace

TEST(HiddenSpan, CountsWhatLiesOutsideThePartInSight)
{
    struct Case
    {
        const char *name;
        double height, shownTop, shownBottom;
        HiddenSpan hidden;
    };
    const Case cases[] = {
        {"below the view", 1000, -700, -100, {0, 1000}},      {"its top in sight", 1000, -100, 500, {0, 500}},
        {"through the view", 1000, 200.6, 800.4, {200, 199}}, {"its end in sight", 1000, 700, 1300, {700, 0}},
        {"above the view", 1000, 1200, 1800, {1000, 0}},      {"inside the view", 300, -100, 500, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hiddenSpan(c.height, c.shownTop, c.shownBottom), c.hidden);
    }
}

TEST_F(FormListTest, MakesOnlyTheRowsInSightWhereverThePageIsScrolled)
{
    open(10000);
    EXPECT_EQ(list->height(), 10000.0 * rowHeight);
    // The block fills the view; the list starts below it.
    EXPECT_LE(madeRows().size(), mostRowsMade / 2);

    for (const double middle : {blockHeight + 2500.0 * rowHeight, blockHeight + 9990.0 * rowHeight}) {
        scrollTo(middle);
        const QMap<int, QQuickItem *> rows = madeRows();
        SCOPED_TRACE(middle);
        EXPECT_LE(rows.size(), mostRowsMade);
        const int first = int((middle - blockHeight) / rowHeight);
        // Every row in sight is made, at the place a column of all the rows gives it.
        for (int index = first; index < std::min(10000, first + windowHeight / rowHeight); ++index) {
            ASSERT_TRUE(rows.contains(index)) << index;
            EXPECT_EQ(placeInPage(rows.value(index)), blockHeight + double(index) * rowHeight) << index;
        }
    }
    // The end of the page: the last rows and what follows the list.
    scrollTo(page->property("contentHeight").toDouble() - windowHeight);
    EXPECT_TRUE(madeRows().contains(9999));
}

TEST_F(FormListTest, TabWalksTheRowsInOrderAfterThePageScrolledBackAndForth)
{
    open(200);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Down past the first rows and back: the view makes the top rows again after the others.
    scrollTo(blockHeight + 150.0 * rowHeight);
    scrollTo(blockHeight + 20.0 * rowHeight);
    scrollTo(blockHeight);
    QMap<int, QQuickItem *> rows = madeRows();
    ASSERT_TRUE(rows.contains(0) && rows.contains(5));
    rows.value(0)->forceActiveFocus(Qt::TabFocusReason);
    for (int next = 1; next <= 5; ++next) {
        QTest::keyClick(window.get(), Qt::Key_Tab);
        ASSERT_TRUE(waitUntil([&] { return window->activeFocusItem() == madeRows().value(next); })) << next;
    }
    QTest::keyClick(window.get(), Qt::Key_Backtab);
    EXPECT_TRUE(waitUntil([&] { return window->activeFocusItem() == madeRows().value(4); }));
}

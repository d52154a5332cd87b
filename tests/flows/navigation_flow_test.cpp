// The navigation kit in the real window, over its hidden gallery: page stacks, the layers over a screen,
// menus, swipes and refresh, by touch, mouse and keyboard.

#include "flow_support.h"
#include "test_support.h"

#include "app/navigation/kit_gallery.h"
#include "app/navigation/navigation_stack.h"
#include "app/shell/qml_services.h"

#include <QAccessible>
#include <QCursor>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

// The navigation kit in the real window: a stack of pages whose hidden pages stop their work, the tabs
// that keep their stacks, and the layers over them.
class KitGalleryFlow : public Flow
{
protected:
    QStringList launchArguments() const override { return Flow::launchArguments() << QStringLiteral("--kit-gallery"); }

    // The centre of a control once it has stopped moving (a page slides in, a sheet rises).
    QPoint settledCentreOf(const QString &name)
    {
        EXPECT_TRUE(waitForRest(name)) << name.toStdString();
        return centreOf(name);
    }

    NavigationStackModel *stack(const QString &name)
    {
        QQuickItem *item = control(name);
        return item ? item->property("model").value<NavigationStackModel *>() : nullptr;
    }
};

TEST_F(KitGalleryFlow, PagesPushedUnderOthersOrTabbedAwayStopTheirWork)
{
    NavigationStackModel *library = stack(QStringLiteral("gallery.libraryStack"));
    ASSERT_TRUE(library);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.row.0")));
    ASSERT_TRUE(waitUntil([&] { return library->depth() == 2; }));
    auto *first = qobject_cast<GalleryPageModel *>(library->current());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->loadsStarted(), 1);

    // Covered in mid-load by the next page, it does no more work.
    QTest::mouseClick(window, Qt::LeftButton, {}, settledCentreOf(QStringLiteral("gallery.next")));
    ASSERT_TRUE(waitUntil([&] { return library->depth() == 3; }));
    EXPECT_FALSE(first->isShown());
    QTest::qWait(int(GalleryPageModel::loadTime.count()) * 2); // past its load time, and no load ends
    EXPECT_EQ(first->loadsFinished(), 0);

    // Escape goes back; the page shows again and loads again.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return library->depth() == 2; }));
    EXPECT_TRUE(first->isShown());
    EXPECT_EQ(first->loadsStarted(), 2);
    EXPECT_TRUE(waitUntil([&] { return first->loadsFinished() == 1; }));

    // A tab switched away hides its stack's page; coming back shows it.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.tab.1")));
    EXPECT_TRUE(waitUntil([&] { return !first->isShown(); }));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.tab.0")));
    EXPECT_TRUE(waitUntil([&] { return first->isShown(); }));

    // Alt+Left goes back too; a page closed in mid-load is gone safely.
    QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(waitUntil([&] { return library->depth() == 1; }));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.row.1")));
    ASSERT_TRUE(waitUntil([&] { return library->depth() == 2; }));
    QPointer<PageLifecycle> closed = library->current();
    QTest::mouseClick(window, Qt::LeftButton, {}, settledCentreOf(QStringLiteral("navigation.back")));
    EXPECT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed.isNull();
    }));
    QTest::qWait(int(GalleryPageModel::loadTime.count()) * 2); // past its load time, and nothing comes of it
    EXPECT_EQ(library->depth(), 1);

    // Once everything has come to rest, a still screen draws no frames.
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
    QTest::qWait(600); // a stretch of the still screen, counted
    EXPECT_EQ(frames, 0);
}

TEST_F(KitGalleryFlow, AlertsAndSheetsAnswerTheKeyboard)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.tab.1")));
    KitGallery *gallery = engine->singletonInstance<KitGallery *>(qmlTypeId("Orvane.Navigation", 1, 0, "KitGallery"));
    ASSERT_TRUE(gallery);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.alert")));
    ASSERT_TRUE(waitUntil([&] { return gallery->alert()->isPresented() && control(QStringLiteral("dialog.retry")); }));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !gallery->alert()->isPresented(); }));
    EXPECT_EQ(gallery->lastAction(), KitGallery::text(QStringLiteral("retry")));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("alert.card")); }));

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.sheet")));
    ASSERT_TRUE(waitUntil([&] { return gallery->sheet()->isPresented() && control(QStringLiteral("sheet.panel")); }));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !gallery->sheet()->isPresented(); }));

    // Dragged up by its grabber it grows to the large height; dragged down from the medium one it goes.
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("sheet.panel")); }));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.sheet")));
    ASSERT_TRUE(waitUntil([&] { return gallery->sheet()->isPresented(); }));
    const auto dragGrabber = [&](int by) {
        const QPoint from = settledCentreOf(QStringLiteral("sheet.grabber"));
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window, from + QPoint(0, by * step / 10), 16);
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, by), 16);
    };
    dragGrabber(-150);
    EXPECT_TRUE(waitUntil([&] { return gallery->sheet()->detent() == PresentationModel::Large; }));
    dragGrabber(300);
    EXPECT_TRUE(waitUntil([&] { return gallery->sheet()->detent() == PresentationModel::Medium; }));
    dragGrabber(300);
    EXPECT_TRUE(waitUntil([&] { return !gallery->sheet()->isPresented(); }));
}

TEST_F(KitGalleryFlow, WhatASheetCoversIsNotReadWhileItShows)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.tab.1")));
    KitGallery *gallery = engine->singletonInstance<KitGallery *>(qmlTypeId("Orvane.Navigation", 1, 0, "KitGallery"));
    ASSERT_TRUE(gallery);
    ASSERT_TRUE(waitUntil([&] { return !reportedName(window, QStringLiteral("gallery.sheet")).isEmpty(); }));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.sheet")));
    ASSERT_TRUE(
        waitUntil([&] { return gallery->sheet()->isPresented() && control(QStringLiteral("gallery.closeSheet")); }));
    // The sheet's own button is read; the buttons and tabs under it are not.
    EXPECT_TRUE(waitUntil([&] { return !reportedName(window, QStringLiteral("gallery.closeSheet")).isEmpty(); }));
    EXPECT_EQ(reportedName(window, QStringLiteral("gallery.sheet")), QString());
    EXPECT_EQ(reportedName(window, QStringLiteral("gallery.tab.0")), QString());

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !gallery->sheet()->isPresented(); }));
    EXPECT_TRUE(waitUntil([&] { return !reportedName(window, QStringLiteral("gallery.sheet")).isEmpty(); }));
}

TEST_F(KitGalleryFlow, BackSwipeRowActionsAndRefreshAnswerTouchMouseAndKeys)
{
    static QPointingDevice *touchscreen = QTest::createTouchDevice();
    KitGallery *gallery = engine->singletonInstance<KitGallery *>(qmlTypeId("Orvane.Navigation", 1, 0, "KitGallery"));
    NavigationStackModel *library = stack(QStringLiteral("gallery.libraryStack"));
    ASSERT_TRUE(gallery && library);

    // A finger from the left edge takes the page back.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.row.0")));
    ASSERT_TRUE(waitUntil([&] { return library->depth() == 2; }));
    settledCentreOf(QStringLiteral("navigation.back"));
    const int y = window->height() / 2;
    QTest::touchEvent(window, touchscreen).press(0, QPoint(8, y));
    for (int x = 30; x <= 270; x += 30)
        QTest::touchEvent(window, touchscreen).move(0, QPoint(x, y));
    QTest::touchEvent(window, touchscreen).release(0, QPoint(270, y));
    EXPECT_TRUE(waitUntil([&] { return library->depth() == 1; }));

    // A right click on a row offers its actions; Remove takes the row away.
    const QStringList before = gallery->rows();
    QTest::mouseClick(window, Qt::RightButton, {}, centreOf(QStringLiteral("gallery.row.1")));
    ASSERT_TRUE(waitUntil([&] { return gallery->rowActions()->isOpen() && control(QStringLiteral("menu.remove")); }));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("menu.remove")));
    EXPECT_TRUE(waitUntil([&] { return gallery->rows().size() == before.size() - 1; }));
    EXPECT_FALSE(gallery->rows().contains(before.at(1)));

    // A full swipe to the left (here by mouse) performs the row's destructive action.
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("menu.panel")); }));
    const QPoint row = centreOf(QStringLiteral("gallery.row.0"));
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(window->width() - 20, row.y()));
    for (int x = window->width() - 40; x >= 20; x -= 30)
        QTest::mouseMove(window, QPoint(x, row.y()), 16);
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(20, row.y()), 16);
    EXPECT_TRUE(waitUntil([&] { return !gallery->rows().contains(before.at(0)); }));

    // The Menu key opens a focused row's menu; Escape closes it; F5 refreshes the list.
    QQuickItem *first = control(QStringLiteral("gallery.row.0"));
    ASSERT_TRUE(first);
    first->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Menu);
    EXPECT_TRUE(waitUntil([&] { return gallery->rowActions()->isOpen(); }));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !gallery->rowActions()->isOpen(); }));
    control(QStringLiteral("gallery.rows"))->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_F5);
    EXPECT_TRUE(gallery->refresher()->refreshing());
    EXPECT_TRUE(waitUntil([&] { return !gallery->refresher()->refreshing(); }));
    EXPECT_TRUE(gallery->rows().first().startsWith(KitGallery::text(QStringLiteral("refreshed"))));
}

TEST_F(KitGalleryFlow, APushedPageTakesTheKeyboardAndADialogAnswersEnterWithTheFocusedButton)
{
    NavigationStackModel *library = stack(QStringLiteral("gallery.libraryStack"));
    ASSERT_TRUE(library);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.row.0")));
    ASSERT_TRUE(waitUntil([&] { return library->depth() == 2; }));
    QQuickItem *page = control(QStringLiteral("page.1"));
    ASSERT_TRUE(page);
    EXPECT_TRUE(waitUntil([&] { return page->hasActiveFocus(); }));
    // Tab goes on inside the new page, not in the rows under it.
    QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_TRUE(page->isAncestorOf(window->activeFocusItem())) << window->activeFocusItem()->objectName().toStdString();

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.tab.1")));
    KitGallery *gallery = engine->singletonInstance<KitGallery *>(qmlTypeId("Orvane.Navigation", 1, 0, "KitGallery"));
    ASSERT_TRUE(gallery);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.confirmation")));
    ASSERT_TRUE(
        waitUntil([&] { return gallery->confirmation()->isPresented() && control(QStringLiteral("dialog.keep")); }));
    // The default button has the focus first; Tab moves it, and Enter takes the button it reached.
    EXPECT_TRUE(waitUntil([&] { return control(QStringLiteral("dialog.keep"))->hasActiveFocus(); }));
    QTest::keyClick(window, Qt::Key_Tab);
    const QQuickItem *focused = window->activeFocusItem();
    ASSERT_TRUE(focused && focused->objectName().startsWith(u"dialog."));
    const QString reached = focused->objectName().mid(7);
    ASSERT_NE(reached, u"keep");
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return !gallery->confirmation()->isPresented(); }));
    EXPECT_EQ(gallery->lastAction(), KitGallery::text(reached));
}

TEST_F(KitGalleryFlow, TheMouseSeesWhereItRestsAndASymbolButtonSaysItsName)
{
    QQuickItem *more = control(QStringLiteral("gallery.more"));
    ASSERT_TRUE(more);
    const QString name = QAccessible::queryAccessibleInterface(more)->text(QAccessible::Name);
    ASSERT_FALSE(name.isEmpty());
    QTest::mouseMove(window, centreOf(QStringLiteral("gallery.more")));
    // The hand and the wash at once, the tip once the mouse has rested a moment.
    EXPECT_TRUE(waitUntil([&] { return more->property("hovered").toBool(); }));
    EXPECT_TRUE(waitUntil([&] { return window->cursor().shape() == Qt::PointingHandCursor; }));
    QQuickItem *wash = findItem(more, QStringLiteral("hover.wash"));
    ASSERT_TRUE(wash);
    EXPECT_TRUE(wash->isVisible());
    QQuickItem *tip = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (tip = findShownItem(window->contentItem(), QStringLiteral("hover.tip.text"))); }));
    EXPECT_EQ(tip->property("text").toString(), name);
    // Below the button, inside the window.
    const QRectF button = more->mapRectToScene(QRectF(0, 0, more->width(), more->height()));
    const QRectF shown = tip->mapRectToScene(QRectF(0, 0, tip->width(), tip->height()));
    EXPECT_GT(shown.top(), button.bottom());
    EXPECT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " in " << window->width();

    // A button that shows its text has no tip; leaving takes the wash and the tip away.
    QTest::mouseMove(window, centreOf(QStringLiteral("gallery.tab.1")));
    EXPECT_TRUE(waitUntil([&] { return !wash->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("hover.tip.text")); }));
    QTest::qWait(900); // longer than the tip's delay
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("hover.tip.text")));
}

// The hand-drawn controls that take clicks show the mouse the same hand and wash as the buttons: the area
// that offers a context menu over its whole face, a swipe row over its face; a press takes the wash away.
TEST_F(KitGalleryFlow, AreasWithAMenuAndSwipeRowsShowTheMouseTheButtonsWash)
{
    // A row on the first tab, the area on the second.
    for (const char *name : {"gallery.row.0", "gallery.context"}) {
        SCOPED_TRACE(name);
        const QString objectName = QString::fromLatin1(name);
        if (objectName == u"gallery.context")
            QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("gallery.tab.1")));
        QQuickItem *area = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (area = findShownItem(window->contentItem(), objectName)); }));
        // The area's own wash, on the face it names; a row's swipe buttons have theirs.
        QQuickItem *face = area->property("washTarget").value<QQuickItem *>();
        ASSERT_TRUE(face);
        QQuickItem *wash = nullptr;
        for (QQuickItem *child : face->childItems())
            if (child->objectName() == u"hover.wash")
                wash = child;
        ASSERT_TRUE(wash);
        EXPECT_FALSE(wash->isVisible());
        const QPoint centre = settledCentreOf(objectName);
        QTest::mouseMove(window, centre);
        EXPECT_TRUE(waitUntil([&] { return area->property("hovered").toBool() && wash->isVisible(); }));
        EXPECT_TRUE(waitUntil([&] { return window->cursor().shape() == Qt::PointingHandCursor; }));
        // It lies over the face the viewer sees, as large as the area.
        EXPECT_EQ(wash->mapRectToScene(QRectF(0, 0, wash->width(), wash->height())),
                  area->mapRectToScene(QRectF(0, 0, area->width(), area->height())));
        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        EXPECT_TRUE(waitUntil([&] { return !wash->isVisible(); }));
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
        QTest::mouseMove(window, QPoint(window->width() - 2, 2));
        EXPECT_TRUE(waitUntil([&] { return !wash->isVisible(); }));
    }
}

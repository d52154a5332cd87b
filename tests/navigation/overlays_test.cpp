// The rules of the layers over a screen: sheets and covers, alerts and confirmations, menus and swipe
// actions, pull to refresh and sharing.

#include "test_support.h"

#include "app/navigation/dialog_model.h"
#include "app/navigation/menu_model.h"
#include "app/navigation/presentation.h"
#include "app/navigation/refresh_control.h"
#include "app/navigation/share_model.h"
#include "app/navigation/window_layers.h"
#include "platform/clock.h"
#include "platform/failure.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

// Each row runs one whole drag on a sheet of its own: present, set the starting height, move,
// release. Positive offsets and velocities point down, negative ones up.
TEST(Sheet, ADragMovesBetweenHeightsAndDismissesFromTheSmallest)
{
    using D = PresentationModel::Detent;
    struct Case
    {
        bool resizable;
        D from;
        qreal offset;
        qreal velocity;
        bool presented;
        D to;
    };
    // The sheet's height as releaseDrag() gets it. A slow drag of 150 out of 400 moves the sheet
    // one step, one of 40 does not, and a fling of 1500 makes up for a distance as short as 10 or
    // 20.
    const qreal height = 400;
    const Case cases[] = {
        {true, D::Large, 150, 0, true, D::Medium},     // down from large: medium
        {true, D::Medium, 150, 0, false, D::Medium},   // down from medium: gone
        {true, D::Medium, 40, 0, true, D::Medium},     // too short: back in place
        {true, D::Medium, 20, 1500, false, D::Medium}, // a fling down
        {true, D::Medium, -80, 0, true, D::Large},     // up: large
        {true, D::Medium, -10, -1500, true, D::Large},
        {false, D::Large, 150, 0, false, D::Large}, // one height only: gone
        {false, D::Large, -80, 0, true, D::Large},
    };
    for (const Case &c : cases) {
        PresentationModel sheet;
        sheet.setResizable(c.resizable);
        sheet.present();
        // Set after present(), so that the row's own height replaces whatever height the
        // presentation starts at.
        sheet.setDetent(c.from);
        sheet.setDragOffset(c.offset);
        EXPECT_TRUE(sheet.dragging());
        sheet.releaseDrag(c.velocity, height);
        EXPECT_EQ(sheet.isPresented(), c.presented) << c.offset << " " << c.velocity;
        // A dismissed sheet's height is not compared, so the last column counts only in rows that
        // stay presented.
        if (c.presented)
            EXPECT_EQ(sheet.detent(), c.to) << c.offset << " " << c.velocity;
        // Letting go ends the drag whatever its outcome: the offset is back at 0 for a dismissed
        // sheet as well as for one that stays.
        EXPECT_FALSE(sheet.dragging());
        EXPECT_EQ(sheet.dragOffset(), 0);
    }
}

// requestDismiss() and the drag are the viewer's ways out and obey the disabled flag. dismiss() is
// the screen's own way and ignores it.
TEST(Sheet, TheViewerCannotDismissWhatTheScreenHoldsOpen)
{
    PresentationModel sheet;
    QSignalSpy dismissed(&sheet, &PresentationModel::dismissed);
    sheet.present();
    sheet.setDismissDisabled(true);
    EXPECT_FALSE(sheet.requestDismiss());
    // Twice the 150 of 400 that dismisses a sheet of one height in the test above, so only the
    // flag can be what keeps this one open.
    sheet.setDragOffset(300);
    sheet.releaseDrag(0, 400);
    EXPECT_TRUE(sheet.isPresented());
    sheet.dismiss(); // the screen can
    EXPECT_FALSE(sheet.isPresented());
    // The spy has listened since before the refused request and the refused drag, so a count of 1
    // also shows that neither of them signalled.
    EXPECT_EQ(dismissed.count(), 1);
    sheet.setDismissDisabled(false);
    sheet.present();
    EXPECT_TRUE(sheet.requestDismiss());
    EXPECT_EQ(dismissed.count(), 2);
}

TEST(Sheet, APhoneGetsHeightsAndAWideWindowACentredCard)
{
    PresentationModel sheet;
    sheet.setResizable(true);
    sheet.present();
    EXPECT_EQ(sheet.detent(), PresentationModel::Medium);
    EXPECT_EQ(sheet.sheetWidth(390), 390);
    // Medium is about 52% of the window's height: 844 * 0.52 = 438.88, rounded to 439.
    EXPECT_EQ(sheet.sheetHeight(390, 844), 439);
    sheet.setDetent(PresentationModel::Large);
    EXPECT_EQ(sheet.sheetHeight(390, 844), 844 - PresentationModel::largeTopGap);
    // The width alone decides between the two forms. 699 still gets the full-width sheet, and 1280
    // gets the card.
    EXPECT_FALSE(sheet.isCard(699));
    EXPECT_TRUE(sheet.isCard(1280));
    EXPECT_EQ(sheet.sheetWidth(1280), PresentationModel::cardMaxWidth);
    EXPECT_EQ(sheet.sheetHeight(1280, 800), PresentationModel::cardMaxHeight);
    // A card is as tall as its maximum or as the window less a margin above and below, whichever
    // is smaller. At 800 the maximum holds, at 500 the margins do.
    EXPECT_EQ(sheet.sheetHeight(1280, 500), 500 - 2 * PresentationModel::cardMargin);
}

TEST(Sheet, AHeightOfItsOwnHoldsOnAPhoneAndInACardUnlessTheWindowIsShorter)
{
    PresentationModel sheet;
    sheet.setResizable(true);
    sheet.setFixedHeight(320);
    sheet.present();
    EXPECT_EQ(sheet.sheetHeight(390, 844), 320);
    EXPECT_EQ(sheet.sheetHeight(1280, 800), 320);
    // The window is shorter than the 320 asked for, so the usual limits apply again: the top gap
    // on a phone, two margins for a card.
    EXPECT_EQ(sheet.sheetHeight(390, 300), 300 - PresentationModel::largeTopGap);
    EXPECT_EQ(sheet.sheetHeight(1280, 400), 400 - 2 * PresentationModel::cardMargin);
    // Content that needs more than that height gets it, up to the tallest sheet.
    EXPECT_EQ(sheet.sheetHeight(390, 844, 300), 320);
    // The third argument is the height that the content needs. 300 fits within the fixed 320 and
    // changes nothing, 380 raises the sheet to 380, and 2000 stops at the window less the top gap.
    EXPECT_EQ(sheet.sheetHeight(390, 844, 380), 380);
    EXPECT_EQ(sheet.sheetHeight(390, 844, 2000), 844 - PresentationModel::largeTopGap);
    // Zero takes the fixed height away. The content's height then has no effect either: 2000 gives
    // the same 439 as no content height at all.
    sheet.setFixedHeight(0);
    EXPECT_EQ(sheet.sheetHeight(390, 844, 2000), 439);
    EXPECT_EQ(sheet.sheetHeight(390, 844), 439);
}

namespace {

// Reads the actions back from the model, so the keys come in the order the model gave them and not
// in the order passed to setContent().
QStringList keysOf(const DialogModel &dialog)
{
    QStringList keys;
    for (const DialogAction &action : dialog.actions())
        keys << action.key;
    return keys;
}

} // namespace

// Enter never takes a destructive button by default, and a key that no button answers is left
// untaken with the dialog still open. A lone button answers both keys whatever its role, and a
// dialog given no buttons gets one with the key "ok".
TEST(Dialog, EnterTakesTheDefaultButtonAndEscapeTheCancelButton)
{
    struct Case
    {
        const char *name;
        QList<DialogAction> actions;
        QString onEnter;
        QString onEscape;
        // An index into the model's ordered actions. In the last row the order is delete, later,
        // retry, cancel, so the default button is at 2.
        int firstFocused;
    };
    const DialogAction cancel{QStringLiteral("cancel"), QStringLiteral("Cancel"), DialogAction::Cancel};
    const DialogAction retry{QStringLiteral("retry"), QStringLiteral("Retry"), DialogAction::Default};
    const DialogAction erase{QStringLiteral("delete"), QStringLiteral("Delete"), DialogAction::Destructive};
    const DialogAction plain{QStringLiteral("later"), QStringLiteral("Later"), DialogAction::Plain};
    const Case cases[] = {
        {"default and cancel", {cancel, retry}, QStringLiteral("retry"), QStringLiteral("cancel"), 1},
        {"destructive and cancel", {erase, cancel}, {}, QStringLiteral("cancel"), 0},
        {"a single button", {plain}, QStringLiteral("later"), QStringLiteral("later"), 0},
        {"no buttons", {}, QStringLiteral("ok"), QStringLiteral("ok"), 0},
        {"no cancel", {erase, plain}, {}, {}, 0},
        {"default after others", {erase, plain, retry, cancel}, QStringLiteral("retry"), QStringLiteral("cancel"), 2},
    };
    for (const Case &c : cases) {
        // Both keys need a dialog of their own, since the first one taken closes it.
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
            DialogModel dialog;
            dialog.setContent(QStringLiteral("Title"), QStringLiteral("Message"), c.actions);
            QSignalSpy chosen(&dialog, &DialogModel::chosen);
            dialog.present();
            // The button that Enter takes is the one focused first.
            EXPECT_EQ(dialog.firstFocused(), c.firstFocused) << c.name;
            // Where Enter has no button the focus still starts at index 0, as on "delete" in the
            // second row, but that does not let Enter choose it.
            if (!c.onEnter.isEmpty())
                EXPECT_EQ(dialog.actions().at(dialog.firstFocused()).key, c.onEnter) << c.name;
            const QString expected = key == Qt::Key_Return ? c.onEnter : c.onEscape;
            // The return value tells whether the key was taken, which here goes together with the
            // dialog closing and a choice being signalled.
            EXPECT_EQ(dialog.handleKey(key), !expected.isEmpty()) << c.name;
            EXPECT_EQ(dialog.isPresented(), expected.isEmpty()) << c.name;
            // With no signal an empty string stands in for the key, so rows without an answer pass
            // through the same comparison and first() is not called on an empty list.
            EXPECT_EQ(chosen.isEmpty() ? QString() : chosen.first().first().toString(), expected) << c.name;
        }
    }
}

// Two buttons of an alert lie side by side with cancel first. Three are stacked: destructive,
// default, then cancel at the end. A confirmation is stacked even with two.
TEST(Dialog, ButtonsAreOrderedByRoleAndOnlyAConfirmationClosesOnATapOutside)
{
    const DialogAction cancel{QStringLiteral("cancel"), QStringLiteral("Cancel"), DialogAction::Cancel};
    const DialogAction keep{QStringLiteral("keep"), QStringLiteral("Keep"), DialogAction::Default};
    const DialogAction erase{QStringLiteral("delete"), QStringLiteral("Delete"), DialogAction::Destructive};

    DialogModel alert;
    alert.setContent({}, {}, {keep, cancel});
    EXPECT_TRUE(alert.sideBySide());
    EXPECT_EQ(keysOf(alert), (QStringList{QStringLiteral("cancel"), QStringLiteral("keep")}));
    alert.setContent({}, {}, {cancel, erase, keep});
    EXPECT_FALSE(alert.sideBySide());
    EXPECT_EQ(keysOf(alert), (QStringList{QStringLiteral("delete"), QStringLiteral("keep"), QStringLiteral("cancel")}));
    alert.present();
    EXPECT_FALSE(alert.tapOutside());
    EXPECT_TRUE(alert.isPresented());
    // A key that none of the actions has chooses nothing and leaves the alert open.
    alert.choose(QStringLiteral("unknown"));
    EXPECT_TRUE(alert.isPresented());

    DialogModel confirmation;
    confirmation.setConfirmation(true);
    // The same two actions as in the alert's first list, which there came out as cancel, keep.
    confirmation.setContent({}, {}, {keep, cancel});
    EXPECT_FALSE(confirmation.sideBySide());
    EXPECT_EQ(keysOf(confirmation), (QStringList{QStringLiteral("keep"), QStringLiteral("cancel")}));
    EXPECT_TRUE(confirmation.risesFromBottom(390));
    EXPECT_FALSE(confirmation.risesFromBottom(1280));
    QSignalSpy chosen(&confirmation, &DialogModel::chosen);
    EXPECT_FALSE(confirmation.wasPresented());
    confirmation.present();
    EXPECT_TRUE(confirmation.tapOutside());
    // Stops the test here if nothing was signalled, as the next line reads the first entry.
    ASSERT_EQ(chosen.count(), 1);
    // A tap outside counts as choosing the cancel button, so the owner hears of it through the
    // same signal as any other choice.
    EXPECT_EQ(chosen.first().first().toString(), QStringLiteral("cancel"));
    // Closed again, the dialog is kept for its next presentation.
    EXPECT_FALSE(confirmation.isPresented());
    EXPECT_TRUE(confirmation.wasPresented());
}

TEST(Menu, AnActionComesBackWithTheItemItWasOpenedFor)
{
    MenuModel menu;
    // Without actions there is nothing to open, so even the menu key is refused.
    EXPECT_FALSE(menu.handleKey(Qt::Key_Menu, 0, {}));
    // The two flags at the end are destructive and enabled: "later" is disabled, "remove" is
    // destructive.
    menu.setActions({{QStringLiteral("share"), QStringLiteral("Share"), {}},
                     {QStringLiteral("later"), QStringLiteral("Later"), {}, false, false},
                     {QStringLiteral("remove"), QStringLiteral("Remove"), {}, true}});
    QSignalSpy triggered(&menu, &MenuModel::triggered);

    struct Case
    {
        int key;
        int modifiers;
        bool opens;
    };
    for (const Case &c : {Case{Qt::Key_Menu, 0, true}, Case{Qt::Key_F10, Qt::ShiftModifier, true},
                          Case{Qt::Key_F10, 0, false}, Case{Qt::Key_Space, 0, false}}) {
        EXPECT_EQ(menu.handleKey(c.key, c.modifiers, QPointF(10, 20), QStringLiteral("row 1")), c.opens) << c.key;
        EXPECT_EQ(menu.isOpen(), c.opens);
        // Closed between rows, so that an open menu seen in the next row can only come from that
        // row's key.
        menu.close();
    }
    menu.openAt(30, 40, QStringLiteral("row 2"));
    EXPECT_EQ(menu.anchorX(), 30);
    // A disabled action neither signals nor closes the menu.
    menu.trigger(QStringLiteral("later")); // disabled
    EXPECT_TRUE(menu.isOpen());
    EXPECT_TRUE(triggered.isEmpty());
    menu.trigger(QStringLiteral("share"));
    EXPECT_FALSE(menu.isOpen());
    ASSERT_EQ(triggered.count(), 1);
    // trigger() was given no subject, so it reports the one that openAt() remembered.
    EXPECT_EQ(triggered.first(), (QVariantList{QStringLiteral("share"), QStringLiteral("row 2")}));
    // A row's swipe names its row itself; a full swipe performs the destructive action.
    menu.trigger(menu.swipeAction(), QStringLiteral("row 3"));
    // The menu is closed by now and last held "row 2". The subject passed in wins, and an action
    // can be triggered without an open menu.
    EXPECT_EQ(triggered.last(), (QVariantList{QStringLiteral("remove"), QStringLiteral("row 3")}));
}

TEST(Menu, AnOwnerSetsTheActionsOfTheSubjectAsTheMenuIsAskedFor)
{
    // Actions that depend on the subject (a tile's "Favourite" or "Remove favourite") exist only once the
    // menu is asked for, by a click or by the keys.
    MenuModel menu;
    // The connection is direct, so the actions are replaced while the menu is still opening. They
    // have to be in place before the menu checks whether it has any.
    QObject::connect(&menu, &MenuModel::aboutToOpen, &menu, [&](const QString &subject) {
        menu.setActions(subject.isEmpty()
                            ? QList<MenuAction>{}
                            : QList<MenuAction>{{QStringLiteral("star"), QStringLiteral("Star ") + subject, {}}});
    });
    // No actions were set before this call. The menu opens only because aboutToOpen comes ahead of
    // that check.
    menu.openAt(5, 6, QStringLiteral("tile 1"));
    ASSERT_TRUE(menu.isOpen());
    EXPECT_EQ(menu.actions().value(0).text, QStringLiteral("Star tile 1"));
    menu.close();
    EXPECT_TRUE(menu.handleKey(Qt::Key_Menu, 0, QPointF(1, 2), QStringLiteral("tile 2")));
    EXPECT_EQ(menu.actions().value(0).text, QStringLiteral("Star tile 2"));
    menu.close();
    // Left without actions, it stays closed and the key is not taken.
    EXPECT_FALSE(menu.handleKey(Qt::Key_F10, Qt::ShiftModifier, QPointF(1, 2), {}));
    EXPECT_FALSE(menu.isOpen());
}

// Offset and velocity are positive in the direction that uncovers the buttons. At rest the change
// from closing to revealing lies between 60 and 90. A fling overrides that both ways: 60 at 1200
// reveals, 150 at -1200 closes.
TEST(Menu, AReleasedSwipeClosesRevealsOrPerforms)
{
    struct Case
    {
        qreal offset;
        qreal velocity;
        int outcome;
    };
    // A row 400 wide whose buttons take 168.
    const Case cases[] = {
        {0, 0, MenuModel::Close},         {60, 0, MenuModel::Close},      {90, 0, MenuModel::Reveal},
        {60, 1200, MenuModel::Reveal},    {150, -1200, MenuModel::Close}, {240, 0, MenuModel::Perform},
        {300, -2000, MenuModel::Perform},
    };
    // Past the distance for a full swipe the velocity no longer matters: 300 of 400 performs even
    // when flung back at -2000.
    for (const Case &c : cases)
        EXPECT_EQ(MenuModel::swipeOutcome(c.offset, 400, 168, c.velocity), c.outcome) << c.offset << " " << c.velocity;
}

TEST(Refresh, APullPastTheThresholdOrF5RefreshesOnceUntilTheWorkEnds)
{
    ManualClock clock;
    int runs = 0;
    bool fail = false;
    // The work captures by reference, so the clock and both variables are declared before the
    // control and outlive it. The sleep ends only when the test moves the clock, which holds the
    // refresh open long enough to look at it.
    RefreshControl refresh([&](std::stop_token stop) -> QCoro::Task<> {
        ++runs;
        co_await clock.sleep(std::chrono::seconds(1), stop);
        if (fail)
            throw AppFailure(QStringLiteral("offline"));
    });
    // The threshold itself counts as far enough, one less does not.
    EXPECT_FALSE(refresh.releasePull(RefreshControl::pullThreshold - 1));
    EXPECT_FALSE(refresh.handleKey(Qt::Key_F6));
    EXPECT_TRUE(refresh.releasePull(RefreshControl::pullThreshold));
    EXPECT_TRUE(refresh.refreshing());
    EXPECT_FALSE(refresh.handleKey(Qt::Key_F5)); // already running
    EXPECT_EQ(runs, 1);
    clock.advance(std::chrono::seconds(1));
    // The work ends through the event loop and not within advance(), so the test has to wait for
    // it.
    EXPECT_TRUE(waitUntil([&] { return !refresh.refreshing(); }));

    fail = true; // a failed refresh lets the indicator go too
    EXPECT_TRUE(refresh.handleKey(Qt::Key_F5));
    clock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(waitUntil([&] { return !refresh.refreshing(); }));
    // Two runs in all: the short pull, F6 and the F5 during the first run started none.
    EXPECT_EQ(runs, 2);
}

TEST(Refresh, AControlDestroyedInMidRefreshStopsItsWork)
{
    ManualClock clock;
    bool finished = false;
    {
        // The control dies at the end of this scope while its work waits in the sleep. What the
        // work refers to lies outside, so it is still there if the work were to go on.
        RefreshControl refresh([&](std::stop_token stop) -> QCoro::Task<> {
            co_await clock.sleep(std::chrono::seconds(1), stop);
            finished = true;
        });
        refresh.refresh();
    }
    // Two seconds pass the end of the one-second sleep, so work that had not been stopped would be
    // due to wake. The event loop then gets two turns to let it run before the flag is read.
    clock.advance(std::chrono::seconds(2));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
}

TEST(Share, CopiesToTheClipboardAndSavesWholeFiles)
{
    ShareModel share;
    share.share(QStringLiteral("Frieren: Beyond Journey's End / 1"), QStringLiteral("Frieren · Episode 1"));
    EXPECT_TRUE(share.isPresented());
    // Each run of characters unfit for a file name becomes one hyphen: ": ", the apostrophe and "
    // / " give one each.
    EXPECT_EQ(share.suggestedFileName(), QStringLiteral("Frieren-Beyond-Journey-s-End-1.txt"));
    share.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Frieren · Episode 1"));
    EXPECT_FALSE(share.failed());

    const QString path = testHome() + QStringLiteral("/shared.txt");
    EXPECT_TRUE(share.saveTo(QUrl::fromLocalFile(path)));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The middle dot is not ASCII, so this also checks that the file is written as UTF-8.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), QStringLiteral("Frieren · Episode 1"));
    EXPECT_FALSE(share.failed());

    // Saving does not create missing folders. It returns false and sets failed().
    EXPECT_FALSE(share.saveTo(QUrl::fromLocalFile(testHome() + QStringLiteral("/missing/folder/x.txt"))));
    EXPECT_TRUE(share.failed());
    // Only a local file can be the target, so a web address is refused.
    EXPECT_FALSE(share.saveTo(QUrl(QStringLiteral("https://example.org/x.txt"))));
    EXPECT_TRUE(share.failed());

    // Nothing of this title can be used in a file name, so the fixed name takes its place.
    share.share(QStringLiteral("//"), QStringLiteral("x"));
    EXPECT_EQ(share.suggestedFileName(), QStringLiteral("shared.txt"));
}

TEST(Layers, OnlyTheTopLayerAndNothingUnderItTakesThePointer)
{
    // The window's content beside the overlay that the layers lie in; one of its items was disabled by
    // its screen and stays so.
    QQuickWindow window;
    // The items are children of the window's content but live on the stack. Declared after the
    // window, they are destroyed before it and are not deleted twice.
    QQuickItem screen(window.contentItem());
    QQuickItem dimmed(window.contentItem());
    dimmed.setEnabled(false);
    QQuickItem overlay(window.contentItem());
    // A layer is known only by its address, so plain objects are enough here.
    QObject sheet;
    QObject menu;
    WindowLayers layers;
    QSignalSpy changed(&layers, &WindowLayers::changed);

    // The overlay is passed along so that it stays enabled while the items beside it are disabled.
    layers.setShown(&sheet, true, &overlay);
    EXPECT_EQ(layers.top(), &sheet);
    EXPECT_FALSE(screen.isEnabled());
    EXPECT_TRUE(overlay.isEnabled());
    layers.setShown(&menu, true, &overlay);
    EXPECT_EQ(layers.top(), &menu);
    EXPECT_EQ(layers.count(), 2);
    layers.setShown(&menu, false, &overlay);
    EXPECT_EQ(layers.top(), &sheet);
    // One layer is still shown, so the screen must not come back yet.
    EXPECT_FALSE(screen.isEnabled());
    layers.setShown(&sheet, false, &overlay);
    EXPECT_EQ(layers.count(), 0);
    EXPECT_TRUE(screen.isEnabled());
    // Bringing the screen back must not simply enable every item: one that was disabled before the
    // first layer came stays disabled.
    EXPECT_FALSE(dimmed.isEnabled());
    // One signal for each of the four setShown() calls, as each of them changed the list.
    EXPECT_EQ(changed.count(), 4);
    // A layer that goes while shown leaves the list, and the screen takes the pointer again.
    {
        // Destroyed at the end of the scope without a call that hides it, so the layers have to
        // notice by themselves.
        QObject cover;
        layers.setShown(&cover, true, &overlay);
        EXPECT_FALSE(screen.isEnabled());
    }
    EXPECT_EQ(layers.count(), 0);
    EXPECT_TRUE(screen.isEnabled());
}

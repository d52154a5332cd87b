// The lab and the information pages through the real window: the profile's "Orvane Lab" row with its
// badge opens the hub, whose figures read the credits ledger and follow it, and whose rows are the rooms
// that exist; the profile's FAQ row and the home footer's links open the information pages, whose FAQ
// entries fold open and shut; the Taste Engine room writes its store and starts afresh each time it opens;
// the Smart Queue room seeds from the watch log, pins through a row's menu, reorders by drag and by the
// keyboard, marks watched and removes by a swipe from either edge, and delivers what was watched; all
// without a QML warning.

#include "lab_room_flow.h"

#include "app/credits/credit_store.h"
#include "app/lab/lab_stores.h"
#include "app/lab/lab_tools.h"
#include "app/lab/queue_store.h"
#include "platform/settings.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace orvane;
using namespace orvane::test;

namespace {

class LabFlow : public LabRoomFlow
{
protected:
    // A mouse swipe over nearly the whole row, from its leading edge rightwards or from its trailing edge
    // leftwards.
    void swipeAcross(const QString &name, bool fromLeading)
    {
        QQuickItem *row = control(name);
        ASSERT_TRUE(row);
        const QRectF box = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        const int y = int(box.center().y());
        const int left = int(box.left()) + 30, right = int(box.right()) - 20;
        const int from = fromLeading ? left : right, to = fromLeading ? right : left;
        const int step = fromLeading ? 30 : -30;
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(from, y));
        for (int x = from + step; fromLeading ? x < to : x > to; x += step)
            QTest::mouseMove(window, QPoint(x, y), 16);
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(to, y), 16);
    }
};

} // namespace

TEST_F(LabFlow, TheProfilesLabRowOpensTheHubOverTheLedger)
{
    click(QStringLiteral("tab.4"));
    reveal(QStringLiteral("profile.list"), QStringLiteral("profile.lab15"));
    EXPECT_EQ(reportedName(window, QStringLiteral("profile.lab15.badge")), QStringLiteral("150"));
    NavigationStackModel *stack = openHub();
    ASSERT_TRUE(stack);
    ASSERT_TRUE(waitForRest(QStringLiteral("lab.stat.credits")));
    EXPECT_EQ(textOf(QStringLiteral("lab.version")), QStringLiteral("1.5.0"));
    EXPECT_EQ(textOf(QStringLiteral("lab.count")), QStringLiteral("\u00b7 150 tools"));
    EXPECT_EQ(textOf(QStringLiteral("lab.stat.credits.value")), QString::number(root->credits().balance()));
    EXPECT_EQ(textOf(QStringLiteral("lab.stat.watched.value")), QStringLiteral("0m"));
    EXPECT_EQ(textOf(QStringLiteral("lab.stat.streak.value")), QString::number(root->credits().streakDays()) + u'd');

    // The figures follow the ledger while the hub is shown.
    root->credits().recordWatch(21, QStringLiteral("Twenty-one"), 1, false, 5400, 0);
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("lab.stat.watched.value")) == u"1.5h"; }));

    // Only rooms whose screen exists have a row.
    Navigator &navigator = root->navigator();
    for (const Lab15::ToolInfo &room : Lab15::tools()) {
        const QString name = QStringLiteral("lab.room.") + QString::fromLatin1(room.rawValue);
        const bool shown = findShownItem(window->contentItem(), name) != nullptr;
        EXPECT_EQ(shown, navigator.hasScreen(QString::fromLatin1(room.screen))) << room.rawValue;
    }
    EXPECT_TRUE(control(QStringLiteral("lab.note")));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
}

TEST_F(LabFlow, TheProfileAndTheHomeFooterOpenTheInformationPages)
{
    click(QStringLiteral("tab.4"));
    NavigationStackModel *stack = root->navigator().currentStack();
    ASSERT_TRUE(stack);
    reveal(QStringLiteral("profile.list"), QStringLiteral("profile.faq"));
    click(QStringLiteral("profile.faq"));
    ASSERT_TRUE(waitUntil([&] { return stack->depth() == 2 && stack->current()->isShown(); }));
    EXPECT_EQ(stack->current()->title(), QStringLiteral("Frequently Asked Questions"));
    ASSERT_TRUE(waitForRest(QStringLiteral("information.entry.0")));
    // On a phone the title in the bar takes two lines, whole.
    QQuickItem *page = findShownItem(window->contentItem(), QStringLiteral("page.1"));
    ASSERT_TRUE(page);
    QQuickItem *title = findShownItem(page, QStringLiteral("navigation.title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Frequently Asked Questions"));
    EXPECT_EQ(title->property("lineCount").toInt(), 2);
    EXPECT_FALSE(title->property("truncated").toBool());
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("information.answer.0")));
    click(QStringLiteral("information.entry.0"));
    EXPECT_TRUE(
        waitUntil([&] { return findShownItem(window->contentItem(), QStringLiteral("information.answer.0")); }));
    EXPECT_TRUE(control(QStringLiteral("information.note")));
    reveal(QStringLiteral("information.form"), QStringLiteral("information.contact"));
    EXPECT_TRUE(textOf(QStringLiteral("information.contact")).startsWith(u"Contact: "));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return stack->depth() == 1; }));

    // The home footer's privacy link opens the same page for its kind, with its texts open.
    click(QStringLiteral("tab.0"));
    NavigationStackModel *home = root->navigator().currentStack();
    ASSERT_TRUE(home && home != stack);
    reveal(QStringLiteral("home.list"), QStringLiteral("home.information.privacy"));
    click(QStringLiteral("home.information.privacy"));
    ASSERT_TRUE(waitUntil([&] { return home->depth() == 2 && home->current()->isShown(); }));
    EXPECT_EQ(home->current()->title(), QStringLiteral("Privacy Policy"));
    ASSERT_TRUE(waitForRest(QStringLiteral("information.text.0")));
    EXPECT_FALSE(control(QStringLiteral("information.text.0"))->property("text").toString().isEmpty());
}

TEST_F(LabFlow, TheTasteEngineRoomWritesItsStoreAndStartsAfreshOnOpening)
{
    NavigationStackModel *stack = openRoom(QStringLiteral("taste"));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->current()->title(), QStringLiteral("Taste Engine"));
    ASSERT_TRUE(waitForRest(QStringLiteral("taste.mood.3")));
    EXPECT_EQ(control(QStringLiteral("taste.sort"))->property("displayText").toString(), QStringLiteral("Best match"));

    // A mood chip writes the store and its description shows under the chips.
    click(QStringLiteral("taste.mood.3"));
    EXPECT_TRUE(waitUntil([&] {
        return textOf(QStringLiteral("taste.moodDescription"))
            == QStringLiteral("Tension, dread and a plot that keeps secrets from you.");
    }));
    EXPECT_EQ(root->settings().text(QStringLiteral("lab15.taste.mood")), QStringLiteral("dark"));
    click(QStringLiteral("taste.mood.0"));

    // A switch row's title and detail stand level with its switch.
    reveal(QStringLiteral("taste.form"), QStringLiteral("taste.onlyHu"));
    ASSERT_TRUE(waitForRest(QStringLiteral("taste.onlyHu")));
    QQuickItem *toggle = control(QStringLiteral("taste.onlyHu"));
    QQuickItem *detail = control(QStringLiteral("taste.onlyHuRow.detail"));
    ASSERT_TRUE(toggle && detail && detail->parentItem() && !detail->parentItem()->childItems().isEmpty());
    const qreal textsTop = detail->parentItem()->childItems().first()->mapToScene(QPointF(0, 0)).y();
    const qreal textsBottom = detail->mapToScene(QPointF(0, detail->implicitHeight())).y();
    EXPECT_NEAR((textsTop + textsBottom) / 2, toggle->mapToScene(QPointF(0, toggle->height() / 2)).y(), 2.0);

    // The first genre's plus button stops at +3.
    reveal(QStringLiteral("taste.form"), QStringLiteral("taste.weight.0.plus"));
    if (control(QStringLiteral("taste.weight.0.plus"))) {
        for (int tap = 0; tap < 4; ++tap)
            click(QStringLiteral("taste.weight.0.plus"));
        EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("taste.weight.0")) == u"3"; }));
        reveal(QStringLiteral("taste.form"), QStringLiteral("taste.resetWeights"));
        click(QStringLiteral("taste.resetWeights"));
        EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("taste.weight.0")) == u"0"; }));
    } else {
        EXPECT_TRUE(control(QStringLiteral("taste.weightsLoading")));
    }
    reveal(QStringLiteral("taste.form"), QStringLiteral("taste.count"));
    EXPECT_TRUE(textOf(QStringLiteral("taste.count")).endsWith(u" titles match the filters"));

    // The sort is the room's own: chosen here, it is "Best match" again on the next opening.
    QMetaObject::invokeMethod(control(QStringLiteral("taste.sort")), "activated", Q_ARG(int, 2));
    EXPECT_TRUE(waitUntil(
        [&] { return control(QStringLiteral("taste.sort"))->property("displayText").toString() == u"Newest"; }));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return stack->depth() == 2; }));
    click(QStringLiteral("lab.room.taste"));
    ASSERT_TRUE(waitUntil([&] { return stack->depth() == 3 && stack->current()->isShown(); }));
    ASSERT_TRUE(waitForRest(QStringLiteral("taste.sort")));
    EXPECT_EQ(control(QStringLiteral("taste.sort"))->property("displayText").toString(), QStringLiteral("Best match"));
    EXPECT_EQ(textOf(QStringLiteral("taste.moodDescription")),
              QStringLiteral("No mood filter \u2014 your genre weights decide."));
}

TEST_F(LabFlow, TheSmartQueueRoomSeedsOrdersAndDeliversFromTheWatchLog)
{
    NavigationStackModel *stack = openRoom(QStringLiteral("queue"));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->current()->title(), QStringLiteral("Smart Queue"));

    // Empty: the figures are 0, 0 and 0m, there is nothing up next and the footer says how to fill it.
    ASSERT_TRUE(waitForRest(QStringLiteral("queue.stat.estimated")));
    EXPECT_EQ(textOf(QStringLiteral("queue.stat.count.value")), QStringLiteral("0"));
    EXPECT_EQ(textOf(QStringLiteral("queue.stat.series.value")), QStringLiteral("0"));
    EXPECT_EQ(textOf(QStringLiteral("queue.stat.estimated.value")), QStringLiteral("0m"));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("queue.next")));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("queue.delivered")));
    EXPECT_TRUE(control(QStringLiteral("queue.emptyNote")));

    // Seeding queues the episode after the last one logged of each series.
    root->credits().recordWatch(21, QStringLiteral("Twenty-one"), 4, false, 600, 0);
    root->credits().recordWatch(33, QStringLiteral("Thirty-three"), 1, false, 600, 0);
    root->credits().recordWatch(47, QStringLiteral("Forty-seven"), 9, true, 600, 0);
    click(QStringLiteral("queue.seed"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("queue.stat.count.value")) == u"3"; }));
    EXPECT_EQ(textOf(QStringLiteral("queue.stat.estimated.value")), QStringLiteral("72m"));
    EXPECT_EQ(textOf(QStringLiteral("queue.next.title")), QStringLiteral("Twenty-one"));
    EXPECT_EQ(textOf(QStringLiteral("queue.next.episode")), QStringLiteral("Episode 5"));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("queue.emptyNote")));
    EXPECT_TRUE(root->settings().data(QStringLiteral("lab15.queue.items")).has_value());
    // The queue lies on a card, as the room's other groups do.
    reveal(QStringLiteral("queue.form"), QStringLiteral("queue.entry.0"));
    expectOnItsCard(QStringLiteral("queue.entry.0"));

    // The context menu pins the last row, which goes to the top with its mark.
    reveal(QStringLiteral("queue.form"), QStringLiteral("queue.entry.2"));
    ASSERT_TRUE(waitForRest(QStringLiteral("queue.entry.2")));
    QTest::mouseClick(window, Qt::RightButton, {}, centreOf(QStringLiteral("queue.entry.2")));
    ASSERT_TRUE(waitForRest(QStringLiteral("menu.pin")));
    EXPECT_EQ(textOf(QStringLiteral("menu.pin")), QStringLiteral("Pin"));
    click(QStringLiteral("menu.pin"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("queue.next.title")) == u"Forty-seven"; }));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("menu.panel")); }));

    // In the edit mode a row dragged by its grip lands where it is dropped: the first goes last. While it is
    // held over the last place the other two have moved up, and nothing is stored until the drop.
    reveal(QStringLiteral("queue.form"), QStringLiteral("queue.reorder"));
    EXPECT_EQ(textOf(QStringLiteral("queue.reorder")), QStringLiteral("Reorder"));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("queue.entry.0.grip")));
    click(QStringLiteral("queue.reorder"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("queue.reorder")) == u"Done"; }));
    reveal(QStringLiteral("queue.form"), QStringLiteral("queue.entry.2"));
    ASSERT_TRUE(waitForRest(QStringLiteral("queue.entry.0.grip")));
    EXPECT_EQ(reportedName(window, QStringLiteral("queue.entry.0.grip")), QStringLiteral("Reorder Forty-seven"));
    const QPoint last = centreOf(QStringLiteral("queue.entry.2.grip"));
    const QPoint first = centreOf(QStringLiteral("queue.entry.0"));
    QSignalSpy stored(&root->labStores().queue(), &Queue15Store::changed);
    holdAndDragVertically(centreOf(QStringLiteral("queue.entry.0.grip")), last);
    EXPECT_TRUE(waitUntil([&] {
        return reportedName(window, QStringLiteral("queue.entry.0")).startsWith(u"Twenty-one")
            && reportedName(window, QStringLiteral("queue.entry.1")).startsWith(u"Thirty-three")
            && reportedName(window, QStringLiteral("queue.entry.2")).startsWith(u"Forty-seven");
    }));
    EXPECT_TRUE(waitUntil([&] { return centreOf(QStringLiteral("queue.entry.0")) == first; }));
    EXPECT_LE(std::abs(centreOf(QStringLiteral("queue.entry.2.grip")).y() - last.y()), 1);
    EXPECT_EQ(textOf(QStringLiteral("queue.next.title")), QStringLiteral("Forty-seven"));
    EXPECT_EQ(stored.count(), 0);
    QTest::mouseRelease(window, Qt::LeftButton, {}, last, 16);
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("queue.next.title")) == u"Twenty-one"; }));
    EXPECT_EQ(stored.count(), 1);
    EXPECT_TRUE(reportedName(window, QStringLiteral("queue.entry.2")).startsWith(u"Forty-seven"));
    click(QStringLiteral("queue.reorder"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("queue.reorder")) == u"Reorder"; }));

    // Alt with the down arrow moves the focused entry one place down.
    reveal(QStringLiteral("queue.form"), QStringLiteral("queue.entry.2"));
    ASSERT_TRUE(waitForRest(QStringLiteral("queue.entry.0")));
    ASSERT_TRUE(tabTo(QStringLiteral("queue.entry.0")));
    QTest::keyClick(window, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("queue.next.title")) == u"Thirty-three"; }));

    // A full swipe from the leading edge marks the entry watched and delivers its key; one from the
    // trailing edge removes the entry and delivers nothing.
    ASSERT_TRUE(waitForRest(QStringLiteral("queue.entry.0")));
    swipeAcross(QStringLiteral("queue.entry.0"), true);
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("queue.stat.count.value")) == u"2"; }));
    EXPECT_EQ(textOf(QStringLiteral("queue.next.title")), QStringLiteral("Twenty-one"));
    reveal(QStringLiteral("queue.form"), QStringLiteral("queue.delivered.0"));
    EXPECT_EQ(textOf(QStringLiteral("queue.delivered.0")), QStringLiteral("33 \u00b7 episode 2"));
    reveal(QStringLiteral("queue.form"), QStringLiteral("queue.entry.1"));
    ASSERT_TRUE(waitForRest(QStringLiteral("queue.entry.1")));
    swipeAcross(QStringLiteral("queue.entry.1"), false);
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("queue.stat.count.value")) == u"1"; }));
    EXPECT_EQ(textOf(QStringLiteral("queue.next.title")), QStringLiteral("Twenty-one"));
    EXPECT_EQ(root->labStores().queue().played().size(), 1);

    // Marking the one up next as watched delivers its key, and the queue is empty.
    reveal(QStringLiteral("queue.form"), QStringLiteral("queue.markWatched"));
    click(QStringLiteral("queue.markWatched"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("queue.stat.count.value")) == u"0"; }));
    reveal(QStringLiteral("queue.form"), QStringLiteral("queue.delivered.0"));
    EXPECT_EQ(textOf(QStringLiteral("queue.delivered.0")), QStringLiteral("21 \u00b7 episode 5"));
    EXPECT_EQ(textOf(QStringLiteral("queue.delivered.1")), QStringLiteral("33 \u00b7 episode 2"));

    // Emptying the queue keeps the delivered list, and clearing that list hides it.
    click(QStringLiteral("queue.seed"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("queue.stat.count.value")) != u"0"; }));
    reveal(QStringLiteral("queue.form"), QStringLiteral("queue.clear"));
    click(QStringLiteral("queue.clear"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("queue.stat.count.value")) == u"0"; }));
    EXPECT_TRUE(control(QStringLiteral("queue.delivered.0")));
    reveal(QStringLiteral("queue.form"), QStringLiteral("queue.clearDelivered"));
    click(QStringLiteral("queue.clearDelivered"));
    EXPECT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("queue.delivered")); }));
}

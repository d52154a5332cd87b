// The Collections+ room through the real window: from the lab hub, a new list is created and dragged to
// the top by its grip, titles are added to it from the catalogue search, reordered with Alt and the arrow
// keys and by drag, and every collection is exported through the share dialog; all without a QML warning.

#include "lab_room_flow.h"

#include "app/client/catalog_model.h"
#include "app/collections/collections_store.h"
#include "app/kit/kit_types.h"
#include "app/lab/lab_stores.h"
#include "app/navigation/share_model.h"
#include "app/theme/palette_store.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

using namespace orvane;
using namespace orvane::test;

namespace {

class CollectionsFlow : public LabRoomFlow
{
};

} // namespace

TEST_F(CollectionsFlow, AListIsCreatedFilledFromTheCatalogueReorderedByDragAndKeyboardAndExported)
{
    ASSERT_TRUE(waitUntil([&] { return root->catalog().titles().size() >= 2; }));
    const Anime first = root->catalog().titles().at(0), second = root->catalog().titles().at(1);

    NavigationStackModel *stack = openRoom(QStringLiteral("collections"));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->current()->title(), QStringLiteral("Collections+"));
    Collections15Store &store = root->labStores().collections();
    ASSERT_EQ(store.lists().size(), 2);

    // The lists lie on a card.
    expectOnItsCard(QStringLiteral("collections.list.0"));

    // New list: the prompt's field has the focus; Enter creates the list.
    reveal(QStringLiteral("collections.form"), QStringLiteral("collections.new"));
    click(QStringLiteral("collections.new"));
    ASSERT_TRUE(waitForRest(QStringLiteral("collectionPrompt.field")));
    for (const char c : std::string_view("  Weekend  "))
        QTest::keyClick(window, c);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return store.lists().size() == 3; }));
    EXPECT_EQ(store.lists().last().name, QStringLiteral("Weekend"));
    const QUuid weekend = store.lists().last().id;
    ASSERT_TRUE(
        waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("collectionPrompt.card")); }));
    ASSERT_TRUE(waitForRest(QStringLiteral("collections.list.2")));
    EXPECT_EQ(reportedName(window, QStringLiteral("collections.list.2")), QStringLiteral("Weekend"));

    // Dragged by its grip to the top, the new list shows first while it is held, under the pointer, and the
    // two lists it passed have moved down to make room; the store takes the order once, on the drop.
    reveal(QStringLiteral("collections.form"), QStringLiteral("collections.list.2"));
    ASSERT_TRUE(waitForRest(QStringLiteral("collections.list.2.grip")));
    EXPECT_EQ(reportedName(window, QStringLiteral("collections.list.2.grip")), QStringLiteral("Reorder Weekend"));
    const QPoint top = centreOf(QStringLiteral("collections.list.0.grip"));
    const QPoint secondPlace = centreOf(QStringLiteral("collections.list.1.grip"));
    QSignalSpy stored(&store, &Collections15Store::changed);
    holdAndDragVertically(centreOf(QStringLiteral("collections.list.2.grip")), top);
    EXPECT_TRUE(waitUntil([&] {
        return reportedName(window, QStringLiteral("collections.list.0")) == u"Weekend"
            && reportedName(window, QStringLiteral("collections.list.1")) == u"Watch next"
            && reportedName(window, QStringLiteral("collections.list.2")) == u"All time favourites";
    }));
    EXPECT_TRUE(waitUntil([&] { return centreOf(QStringLiteral("collections.list.1.grip")) == secondPlace; }));
    EXPECT_LE(std::abs(centreOf(QStringLiteral("collections.list.0.grip")).y() - top.y()), 1);
    EXPECT_EQ(stored.count(), 0);
    EXPECT_NE(store.lists().first().id, weekend);
    QTest::mouseRelease(window, Qt::LeftButton, {}, top, 16);
    ASSERT_TRUE(waitUntil([&] { return store.lists().first().id == weekend; }));
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(store.lists().at(1).name, QStringLiteral("Watch next"));
    EXPECT_EQ(reportedName(window, QStringLiteral("collections.list.0")), QStringLiteral("Weekend"));
    EXPECT_EQ(reportedName(window, QStringLiteral("collections.list.1")), QStringLiteral("Watch next"));

    // Its screen, opened by a click (which the row's hidden swipe buttons must not take), then "Add titles"
    // from its menu: two catalogue titles, the first tapped twice.
    ASSERT_TRUE(waitForRest(QStringLiteral("collections.list.0")));
    click(QStringLiteral("collections.list.0"));
    ASSERT_TRUE(waitUntil([&] { return stack->depth() == 4 && stack->current()->isShown(); }));
    EXPECT_EQ(stack->current()->title(), QStringLiteral("Weekend"));
    click(QStringLiteral("collection.menu"));
    click(QStringLiteral("menu.add"));
    const QString firstResult = QStringLiteral("collection.result.") + QString::number(first.id);
    const QString secondResult = QStringLiteral("collection.result.") + QString::number(second.id);
    click(firstResult);
    click(firstResult);
    click(secondResult);
    ASSERT_TRUE(waitUntil([&] { return store.list(weekend)->items.size() == 2; }));
    EXPECT_EQ(store.list(weekend)->items.at(0).animeID, first.id);
    click(QStringLiteral("collection.addDone"));
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("sheet.panel")); }));
    expectOnItsCard(QStringLiteral("collection.item.") + QString::number(first.id));

    // Alt+Down on the focused first title moves it below the second.
    const QString firstRow = QStringLiteral("collection.item.") + QString::number(first.id);
    ASSERT_TRUE(waitForRest(firstRow));
    ASSERT_TRUE(tabTo(firstRow));
    QTest::keyClick(window, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(waitUntil([&] { return store.list(weekend)->items.at(0).animeID == second.id; }));
    EXPECT_EQ(store.list(weekend)->items.at(1).animeID, first.id);

    // Dragged by its grip below the last row, the first title goes last: in mid-drag the other title has
    // moved up into its place, and the list is stored once it is let go.
    const QString secondRow = QStringLiteral("collection.item.") + QString::number(second.id);
    ASSERT_TRUE(waitForRest(secondRow + QStringLiteral(".grip")));
    const QPoint grip = centreOf(secondRow + QStringLiteral(".grip"));
    const QPoint firstPlace = centreOf(secondRow);
    const QPoint below = grip + QPoint(0, 3 * int(control(secondRow)->height()));
    holdAndDragVertically(grip, below);
    EXPECT_TRUE(waitUntil([&] { return centreOf(firstRow) == firstPlace; }));
    EXPECT_EQ(store.list(weekend)->items.at(0).animeID, second.id);
    QTest::mouseRelease(window, Qt::LeftButton, {}, below, 16);
    ASSERT_TRUE(waitUntil([&] { return store.list(weekend)->items.at(0).animeID == first.id; }));
    EXPECT_EQ(store.list(weekend)->items.at(1).animeID, second.id);

    // Export: the share dialog holds every collection, with Copy and Save as.
    click(QStringLiteral("collection.menu"));
    click(QStringLiteral("menu.export"));
    ASSERT_TRUE(waitForRest(QStringLiteral("share.card")));
    EXPECT_TRUE(control(QStringLiteral("share.copy")));
    EXPECT_TRUE(control(QStringLiteral("share.save")));
    const QString exported = store.exportText();
    EXPECT_TRUE(exported.contains(QStringLiteral("\"Weekend\"")));
    EXPECT_TRUE(exported.contains(QStringLiteral("\"All time favourites\"")));
    click(QStringLiteral("share.copy"));
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == exported; }));
}

TEST_F(CollectionsFlow, AnImportSkipsKeysThatAreNoTitleIdsARefusalSaysOneSentenceAndTheSheetIsReadable)
{
    KitServices::palette->setMode(QStringLiteral("dark"));
    ASSERT_TRUE(waitUntil([&] { return !KitServices::palette->light(); }));
    NavigationStackModel *stack = openRoom(QStringLiteral("collections"));
    ASSERT_TRUE(stack);
    Collections15Store &store = root->labStores().collections();
    const auto colour = [&](QQuickItem *item) { return item->property("color").value<QColor>().name(QColor::HexArgb); };

    // The sheet lies on the background colour, its top included, and its title is drawn in the text colour.
    reveal(QStringLiteral("collections.form"), QStringLiteral("collections.import"));
    click(QStringLiteral("collections.import"));
    QQuickItem *title = waitForRest(QStringLiteral("collections.importTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(colour(title), KitServices::palette->text().name(QColor::HexArgb));
    QQuickItem *fill = findShownItem(window->contentItem(), QStringLiteral("sheet.fill"));
    ASSERT_TRUE(fill);
    EXPECT_EQ(colour(fill), KitServices::palette->background().name(QColor::HexArgb));

    // An export whose maps hold keys that are not title ids comes in without them.
    control(QStringLiteral("collections.importText"))
        ->setProperty("text",
                      QStringLiteral(R"({"lists":[{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"Imported",
        "note":"","pinned":false,"archived":false,"createdAt":0,"items":[{"animeID":5,"title":"Five","addedAt":0}]}],
        "tags":{"5":["a","b"],"x":["c"]},"notes":{},"rewatches":{"rewatches":1,"5":2},"hidden":[]})"));
    click(QStringLiteral("collections.importRun"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("collections.message")) == u"Collections imported."; }))
        << textOf(QStringLiteral("collections.message")).toStdString();
    EXPECT_EQ(store.rewatches(), (QHash<qint64, qint64>{{5, 2}}));
    EXPECT_EQ(store.tags(), (QHash<qint64, QStringList>{{5, {"a", "b"}}}));

    // A refusal is the one sentence.
    click(QStringLiteral("collections.import"));
    ASSERT_TRUE(waitForRest(QStringLiteral("collections.importText")));
    control(QStringLiteral("collections.importText"))->setProperty("text", QStringLiteral("{}"));
    click(QStringLiteral("collections.importRun"));
    ASSERT_TRUE(waitUntil([&] {
        return textOf(QStringLiteral("collections.message")) == u"That is not a valid export.";
    })) << textOf(QStringLiteral("collections.message")).toStdString();
    EXPECT_EQ(store.lists().size(), 1);

    // In the list, the title's tags are drawn in the accent colour and its rewatches under them.
    ASSERT_TRUE(waitUntil([&] { return !findShownItem(window->contentItem(), QStringLiteral("sheet.panel")); }));
    click(QStringLiteral("collections.list.0"));
    ASSERT_TRUE(waitUntil([&] { return stack->depth() == 4 && stack->current()->isShown(); }));
    QQuickItem *row = waitForRest(QStringLiteral("collection.item.5"));
    ASSERT_TRUE(row);
    QQuickItem *tags = findShownItem(row, QStringLiteral("swipeRow.accentDetail"));
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->property("text").toString(), QStringLiteral("a \u00b7 b"));
    EXPECT_EQ(colour(tags), KitServices::palette->accent().name(QColor::HexArgb));
}

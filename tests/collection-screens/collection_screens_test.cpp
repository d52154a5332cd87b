// The Collections+ screens' C++ sides: the add-titles search, a list's rows (covers that are not secure
// addresses refused, tags and rewatch lines), moving titles by drag, keyboard and menu, the menu's labels,
// delete and export, a title's tag and note drafts, and the room's import messages and counters.

#include "app/collection-screens/collection_detail_screen.h"
#include "app/collection-screens/collection_title_screen.h"
#include "app/collection-screens/collections_screen.h"
#include "app/collections/collections_store.h"
#include "app/lab/lab_stores.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

Anime anime(qint64 id, const QString &title)
{
    Anime a;
    a.id = id;
    a.title = title;
    a.cover = QUrl(QStringLiteral("https://img.example/%1.jpg").arg(id));
    return a;
}

// The order of the members matters: the store is built from settings and clock, and first is read
// from the store, so each must be declared after what it uses.
struct Room
{
    Settings settings{QString()};
    ManualClock clock;
    Collections15Store store{settings, clock};
    QList<Anime> catalogue;
    QStringList opened;
    // Taken once, while the store holds its two starting lists. Being an id and not a position, it
    // still names "Watch next" after lists are moved, renamed or copied.
    QUuid first = store.lists().at(0).id;

    // Both callbacks hold this room's address, so the room must outlive the screen. The catalogue
    // is read when the screen asks for it, and each screen opened is noted as "name subject".
    CollectionDetailScreen detail()
    {
        return CollectionDetailScreen(
            {store, [this] { return catalogue; },
             [this](const QString &screen, const QString &subject) { opened << screen + u' ' + subject; }},
            first);
    }
};

QList<qint64> ids(const QList<Anime> &titles)
{
    QList<qint64> result;
    for (const Anime &a : titles)
        result << a.id;
    return result;
}

// The list must exist: list() gives a null pointer for an id it doesn't know, and this reads
// through it unchecked.
QList<qint64> itemIds(const Collections15Store &store, const QUuid &list)
{
    QList<qint64> result;
    for (const Collection15Item &item : store.list(list)->items)
        result << item.animeID;
    return result;
}

QStringList labels(const MenuModel &menu)
{
    QStringList result;
    for (const MenuAction &action : menu.actions())
        result << action.text;
    return result;
}

} // namespace

TEST(CollectionSearch, LeavesOutHiddenTitlesTrimsTheQueryAndCapsOnlyTheUnfilteredList)
{
    QList<Anime> titles;
    // 70 titles, all named "Title n" except the third, which gives the search one name that stands
    // out.
    for (int id = 1; id <= 70; ++id)
        titles << anime(id, id == 3 ? QStringLiteral("Cowboy Bebop") : QStringLiteral("Title %1").arg(id));
    const QSet<qint64> hidden{2, 4};
    // first holds the ids expected at the start of the result and count its full length. With 2
    // and 4 hidden, 68 titles remain: an empty query stops at 60, "Title" finds 67 because number
    // 3 has another name, and "Title 4" finds 40 to 49, number 4 being hidden.
    const struct
    {
        const char *query;
        QList<qint64> first;
        qsizetype count;
    } cases[] = {
        {"", {1, 3, 5}, 60},       {" \t ", {1, 3, 5}, 60},
        {"  bEBOP\t", {3}, 1},     {"Title", {1, 5, 6}, 67}, // every match, no cap; hidden 2 and 4 are not offered
        {"Title 4", {40, 41}, 10}, {"\nBebop", {}, 0},       // line breaks are not trimmed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QList<qint64> found = ids(collectionSearch(titles, hidden, QString::fromUtf8(c.query)));
        EXPECT_EQ(found.size(), c.count);
        EXPECT_EQ(found.mid(0, c.first.size()), c.first);
    }
}

TEST(CollectionDetail, RowsRefuseInsecureCoversAndShowTagsAndRewatches)
{
    Room room;
    // Four covers, one acceptable: the others have no https, carry a user name and password, or
    // are a script instead of an address.
    room.store.addTitle(1, QStringLiteral("Safe"), QStringLiteral("https://img.example/1.jpg"), room.first);
    room.store.addTitle(2, QStringLiteral("Plain"), QStringLiteral("http://img.example/2.jpg"), room.first);
    room.store.addTitle(3, QStringLiteral("Creds"), QStringLiteral("https://user:pw@img.example/3.jpg"), room.first);
    room.store.addTitle(4, QStringLiteral("Script"), QStringLiteral("javascript:alert(1)"), room.first);
    room.store.setTags({QStringLiteral("b"), QStringLiteral("a")}, 1);
    room.store.addRewatch(1);
    room.store.addRewatch(1);
    CollectionDetailScreen screen = room.detail();
    CollectionItemRows &rows = *screen.items();
    ASSERT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(rows.items().at(0).cover, QStringLiteral("https://img.example/1.jpg"));
    // A refused cover leaves its row in place with an empty address; the title itself is still
    // listed.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(rows.items().at(i).cover, QString()) << i;
    // The tags were set as b, a and are shown in sorted order.
    EXPECT_EQ(rows.items().at(0).tags, QStringLiteral("a \u00b7 b"));
    EXPECT_EQ(rows.items().at(0).rewatches, QStringLiteral("2\u00d7 rewatched"));
    // Joining the two texts checks both at once: a title without tags or rewatches shows nothing,
    // not a zero.
    EXPECT_EQ(rows.items().at(1).tags + rows.items().at(1).rewatches, QString());
    EXPECT_EQ(screen.countText(), QStringLiteral("4 titles"));
    EXPECT_EQ(screen.title(), QStringLiteral("Watch next"));
}

TEST(CollectionDetail, TitlesMoveByKeyboardAndMenuAndTheSearchAddsEachOnce)
{
    Room room;
    room.catalogue = {anime(1, "One"), anime(2, "Two"), anime(3, "Three")};
    CollectionDetailScreen screen = room.detail();
    // Hidden before the search is presented, so two of the three catalogue titles are offered.
    room.store.toggleHidden(3);
    screen.adding()->present();
    EXPECT_EQ(screen.results()->rowCount(), 2);
    screen.addResult(QStringLiteral("1"));
    screen.addResult(QStringLiteral("2"));
    // Title 1 is already in the list, so the second request changes nothing.
    screen.addResult(QStringLiteral("1"));
    EXPECT_EQ(itemIds(room.store, room.first), (QList<qint64>{1, 2}));
    EXPECT_TRUE(screen.results()->items().at(0).added);
    // The cover comes from the catalogue entry, since addResult is handed just the id.
    EXPECT_EQ(room.store.list(room.first)->items.at(0).cover, QStringLiteral("https://img.example/1.jpg"));

    // Without Alt the key is reported as not handled and the order stays as it was.
    EXPECT_FALSE(screen.handleItemKey(QStringLiteral("1"), Qt::Key_Down, Qt::NoModifier));
    EXPECT_TRUE(screen.handleItemKey(QStringLiteral("1"), Qt::Key_Down, Qt::AltModifier));
    EXPECT_EQ(itemIds(room.store, room.first), (QList<qint64>{2, 1}));
    EXPECT_TRUE(screen.handleItemKey(QStringLiteral("1"), Qt::Key_Down, Qt::AltModifier)); // at the end: stays
    EXPECT_EQ(itemIds(room.store, room.first), (QList<qint64>{2, 1}));
    // A row let go past either end goes to that end.
    screen.dropItem(QStringLiteral("2"), 5);
    EXPECT_EQ(itemIds(room.store, room.first), (QList<qint64>{1, 2}));
    screen.dropItem(QStringLiteral("2"), -5);
    EXPECT_EQ(itemIds(room.store, room.first), (QList<qint64>{2, 1}));
    // The menu moves; a swipe offers the removal alone, before the menu opens and once it has closed.
    EXPECT_EQ(labels(*screen.itemMenu()), QStringList{"Remove"});
    // Opening the menu ties it to title 1, so the trigger below needs no id. Title 1 is at the
    // bottom by now, and "up" brings it to the top.
    screen.itemMenu()->openAt(0, 0, QStringLiteral("1"));
    EXPECT_EQ(labels(*screen.itemMenu()), (QStringList{"Move up", "Move down", "Remove"}));
    screen.itemMenu()->trigger(QStringLiteral("up"));
    EXPECT_EQ(itemIds(room.store, room.first), (QList<qint64>{1, 2}));
    EXPECT_EQ(labels(*screen.itemMenu()), QStringList{"Remove"});
    // With no menu open the row has to be named, which is how a swipe reaches the same action.
    screen.itemMenu()->trigger(QStringLiteral("remove"), QStringLiteral("2"));
    EXPECT_EQ(itemIds(room.store, room.first), QList<qint64>{1});

    screen.openItem(QStringLiteral("1"));
    EXPECT_EQ(room.opened, QStringList{QStringLiteral("LabCollectionTitle 1")});
}

TEST(CollectionDetail, TheMenuPinsExportsAllAndDeleteClosesTheScreen)
{
    Room room;
    CollectionDetailScreen screen = room.detail();
    EXPECT_EQ(labels(*screen.menu()).mid(0, 4), (QStringList{"Rename", "Add titles", "Pin", "Archive"}));
    screen.menu()->trigger(QStringLiteral("pin"));
    EXPECT_EQ(labels(*screen.menu()).at(2), QStringLiteral("Unpin"));
    // The menu entry just presents the prompt. The name changes on confirm, with the blanks around
    // it trimmed.
    screen.menu()->trigger(QStringLiteral("rename"));
    ASSERT_TRUE(screen.renamePrompt()->isPresented());
    screen.renamePrompt()->setText(QStringLiteral("  Soon  "));
    screen.renamePrompt()->confirm();
    EXPECT_EQ(screen.title(), QStringLiteral("Soon"));

    screen.menu()->trigger(QStringLiteral("export"));
    EXPECT_TRUE(screen.share()->isPresented());
    // The export holds the whole store, not the list on screen, which is why the other list's name
    // turns up in it.
    EXPECT_EQ(screen.share()->text(), room.store.exportText());
    EXPECT_TRUE(screen.share()->text().contains(QStringLiteral("All time favourites")));

    screen.menu()->trigger(QStringLiteral("duplicate"));
    EXPECT_EQ(screen.title(), QStringLiteral("Soon")) << "the screen stays on its list";
    screen.menu()->trigger(QStringLiteral("delete"));
    EXPECT_TRUE(screen.isFinished());
    EXPECT_TRUE(screen.missing());
    EXPECT_EQ(screen.title(), QStringLiteral("List"));
    // Two lists at the start, three after the duplicate, two again after the deletion. With its
    // list gone the screen finishes, and its title falls back to "List".
    EXPECT_EQ(room.store.lists().size(), 2);
}

TEST(CollectionDetail, TheNoteDraftIsReadAgainEachTimeTheScreenIsShown)
{
    Room room;
    CollectionDetailScreen screen = room.detail();
    screen.setNoteDraft(QStringLiteral("typed"));
    screen.saveNote();
    screen.setNoteDraft(QStringLiteral("not saved"));
    // Showing the screen replaces the draft with the stored note, so text that was typed but not
    // saved is lost here.
    screen.setShown(true);
    EXPECT_EQ(screen.noteDraft(), QStringLiteral("typed"));
}

TEST(CollectionTitle, DraftsTagsRewatchesAndHidden)
{
    Room room;
    room.store.addTitle(9, QStringLiteral("Nine"), std::nullopt, room.first);
    CollectionTitleScreen screen(room.store, 9);
    EXPECT_EQ(screen.title(), QStringLiteral("Nine"));
    for (const char *blank : {"", "  ", "\t \t"}) {
        screen.setTagDraft(QString::fromUtf8(blank));
        EXPECT_FALSE(screen.canAddTag()) << blank;
    }
    screen.setTagDraft(QStringLiteral("  cozy "));
    screen.addTag();
    // The first draft was trimmed to "cozy", so this one is the same tag and is not added twice.
    // The draft is emptied even so.
    screen.setTagDraft(QStringLiteral("cozy"));
    screen.addTag();
    EXPECT_EQ(screen.tags(), QStringList{QStringLiteral("cozy")});
    EXPECT_EQ(screen.tagDraft(), QString());

    // Saving a note of nothing but blanks stores no note. The draft stays until the screen is
    // shown again and reads the store.
    screen.setNoteDraft(QStringLiteral(" \n "));
    screen.saveNote();
    EXPECT_FALSE(room.store.notes().contains(9));
    EXPECT_EQ(screen.noteDraft(), QStringLiteral(" \n ")) << "the editor keeps what was typed";
    screen.setShown(true);
    EXPECT_EQ(screen.noteDraft(), QString());

    screen.addRewatch();
    screen.addRewatch();
    EXPECT_EQ(screen.rewatchText(), QStringLiteral("2"));
    screen.resetRewatches();
    EXPECT_EQ(screen.rewatchText(), QStringLiteral("0"));
    // A reset removes the entry instead of storing a zero.
    EXPECT_FALSE(room.store.rewatches().contains(9));

    screen.setHidden(true);
    // The second call asks for the state already set and must leave it alone; a plain toggle would
    // show the title again.
    screen.setHidden(true);
    EXPECT_TRUE(screen.isHidden());
    screen.setHidden(false);
    EXPECT_FALSE(room.store.hidden().contains(9));
}

TEST(CollectionsRoom, ImportSaysHowItWentAndTheCountersFollow)
{
    Room room;
    CollectionsScreen screen(room.store, [](const QString &, const QString &) {});
    EXPECT_EQ(screen.listCount(), QStringLiteral("2"));
    room.store.addTitle(1, QStringLiteral("One"), std::nullopt, room.first);
    // The copy brings its title along, and titles are counted in each list that holds them, so the
    // one title now counts as 2.
    room.store.duplicateList(room.first);
    EXPECT_EQ(screen.titleCount(), QStringLiteral("2"));
    EXPECT_EQ(screen.lists()->items().at(2).name, QStringLiteral("Watch next copy"));
    room.store.toggleArchived(room.first);
    EXPECT_EQ(screen.lists()->items().at(0).detail, QStringLiteral("1 title \u00b7 archived"));

    const QString exported = room.store.exportText();
    screen.openImport();
    // Nothing was entered, so the import is refused. The prompt closes all the same, and the three
    // lists stay.
    screen.runImport();
    EXPECT_EQ(screen.message(), QStringLiteral("That is not a valid export."));
    EXPECT_FALSE(screen.importing()->isPresented());
    EXPECT_EQ(screen.listCount(), QStringLiteral("3"));

    // Makes a fourth list that the export doesn't know. The count of 3 afterwards shows that an
    // import replaces the lists and doesn't add to them.
    room.store.createList(QStringLiteral("Extra"));
    screen.openImport();
    screen.setImportText(exported);
    screen.runImport();
    EXPECT_EQ(screen.message(), QStringLiteral("Collections imported."));
    EXPECT_EQ(screen.listCount(), QStringLiteral("3"));

    EXPECT_TRUE(screen.handleRowKey(screen.lists()->items().at(0).id, Qt::Key_Down, Qt::AltModifier));
    EXPECT_EQ(screen.lists()->items().at(1).name, QStringLiteral("Watch next"));
    // Dragged past the end, a list goes last; its swipe offers the deletion alone.
    const QString top = screen.lists()->items().at(0).name;
    // Position 9 is past the end of three lists, so the list lands at index 2.
    screen.dropList(screen.lists()->items().at(0).id, 9);
    EXPECT_EQ(screen.lists()->items().at(2).name, top);
    EXPECT_EQ(labels(*screen.rowMenu()), QStringList{"Delete"});
}

TEST(CollectionsRoom, TheLabsResetReloadsTheStoreTheLabMade)
{
    Settings settings{QString()};
    ManualClock clock;
    LabStores stores(settings, clock);
    // The store is made when it is first asked for, and later calls return the same one. The reset
    // therefore has to reload it in place, since screens may still hold a reference to it.
    EXPECT_FALSE(stores.hasCollections());
    Collections15Store &store = stores.collections();
    EXPECT_EQ(&stores.collections(), &store);
    store.createList(QStringLiteral("Kept until the reset"));
    store.toggleHidden(4);
    for (const QString &key : settings.keys())
        settings.remove(key);
    stores.reloadAll();
    ASSERT_EQ(store.lists().size(), 2);
    EXPECT_EQ(store.lists().at(0).name, QStringLiteral("Watch next"));
    EXPECT_TRUE(store.hidden().isEmpty());
    EXPECT_TRUE(settings.keys().isEmpty()) << "nothing erased is written back";
}

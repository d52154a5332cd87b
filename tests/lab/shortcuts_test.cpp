// The Shortcuts room's store and rules: pins toggled, capped at three and read back from what is stored
// (a wrong shape reads as none and is replaced at the first toggle; the lab's reset reads them again), the
// link forms and the share text, the entry to continue, and pins resolved in the catalogue. Then the
// room's side: slots, the copy labels, the links opened and the picker.

#include "app/lab-screens/shortcuts_screen.h"
#include "app/lab/lab_stores.h"
#include "app/lab/shortcuts_store.h"
#include "platform/settings.h"

#include <QJsonArray>

#include <functional>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The tests cover the pin store, the link and lookup rules, and the screen built on them, all
// sharing this one pair of scheme and web address. Store tests write to a Settings, build a store
// over it and compare both its pins and the raw stored list. Screen tests use a fixture whose
// callbacks record copied texts and opened links, so nothing leaves the process. A pin toggled on
// the store reaches the screen's slots without a further call to the screen.
const ShortcutLinks links{QStringLiteral("zodozurovov-irizod-adav"), QStringLiteral("https://orvane.test")};

// Reads the raw list past the store. When there is none it returns a list holding "absent", so a
// missing key cannot pass for a stored empty list.
QJsonArray stored(const Settings &settings)
{
    return settings.list(Shortcuts15Store::pinsKey).value_or(QJsonArray{QStringLiteral("absent")});
}

Anime titled(qint64 id, QString title)
{
    Anime anime;
    anime.id = id;
    anime.title = std::move(title);
    return anime;
}

// The completed flag and the title stay as WatchTick sets them; a test that depends on them fills
// them in itself.
WatchTick tick(double seconds, qint64 animeID = 1)
{
    WatchTick entry;
    entry.seconds = seconds;
    entry.animeID = animeID;
    entry.episode = 1;
    return entry;
}

// Reads the slots through the model's roles, as a view would. An empty slot comes out as 0.
QList<qint64> slotIds(const ShortcutSlotList &cells)
{
    QList<qint64> ids;
    // Looked up by name, so the tests do not depend on role numbers. QHash::key gives 0 for a name
    // it does not find.
    const int role = cells.roleNames().key("animeId");
    for (int row = 0; row < cells.rowCount(); ++row)
        ids << cells.index(row).data(role).toLongLong();
    return ids;
}

QStringList rowTexts(const QAbstractListModel &cells, const char *role)
{
    QStringList texts;
    const int key = cells.roleNames().key(role);
    for (int row = 0; row < cells.rowCount(); ++row)
        texts << cells.index(row).data(key).toString();
    return texts;
}

} // namespace

TEST(ShortcutsStoreTest, TogglingPinsUnpinsAndDropsOnlyTheOldest)
{
    // Lists run from the oldest pin to the newest: a new pin goes to the end and a dropped one
    // leaves from the front.
    const struct
    {
        QJsonArray before;
        qint64 toggled;
        QList<qint64> after;
    } cases[] = {
        {{}, 5, {5}},
        {{1, 2, 3}, 4, {2, 3, 4}},
        {{1, 2, 3}, 2, {1, 3}},
        // More than three cannot come from the app; one toggle drops one pin only.
        {{1, 2, 3, 4, 5}, 9, {2, 3, 4, 5, 9}},
        // Only the first of a duplicate goes.
        {{7, 8, 7}, 7, {8, 7}},
    };
    for (const auto &c : cases) {
        Settings settings{QString()};
        settings.setList(Shortcuts15Store::pinsKey, c.before);
        Shortcuts15Store store(settings);
        // With {1, 2, 3}, toggling 4 appends it and drops 1. With {1, 2, 3, 4, 5}, toggling 9 also
        // drops just the 1, so five remain. Taking a pin off drops nothing else.
        store.togglePin(c.toggled);
        EXPECT_EQ(store.pins(), c.after) << c.toggled;
        QJsonArray expected;
        for (const qint64 id : c.after)
            expected.append(id);
        // The toggle itself must have saved the list, in the same order as in memory; there is no
        // separate save step.
        EXPECT_EQ(stored(settings), expected) << c.toggled;
    }
}

TEST(ShortcutsStoreTest, AStoredValueOfAnotherShapeReadsAsNoPinsUntilTheFirstToggle)
{
    // One bad element voids the whole list: {1, "2"} reads as no pins, not as {1}. A number with a
    // fraction such as 2.5 is no id either.
    const std::function<void(Settings &)> shapes[] = {
        [](Settings &s) { s.setList(Shortcuts15Store::pinsKey, {1, QStringLiteral("2")}); },
        [](Settings &s) { s.setList(Shortcuts15Store::pinsKey, {1, 2.5}); },
        [](Settings &s) { s.setText(Shortcuts15Store::pinsKey, QStringLiteral("1,2")); },
        [](Settings &s) { s.setInteger(Shortcuts15Store::pinsKey, 4); },
    };
    for (const auto &write : shapes) {
        Settings settings{QString()};
        write(settings);
        Shortcuts15Store store(settings);
        EXPECT_TRUE(store.pins().isEmpty());
        EXPECT_TRUE(settings.contains(Shortcuts15Store::pinsKey)); // loading writes nothing back
        store.togglePin(6);
        // The toggle replaces the old value whatever its kind, and nothing of it is merged in: {1,
        // "2"} becomes {6}, not {1, 6}.
        EXPECT_EQ(stored(settings), QJsonArray{6});
    }
}

TEST(ShortcutsStoreTest, TheLabResetReadsThePinsAgainAndWritesNothingBack)
{
    Settings settings{QString()};
    LabStores stores(settings);
    // This reference is used again after reloadAll, so the reload has to refresh the same store in
    // place and not make a new one.
    Shortcuts15Store &store = stores.shortcuts();
    store.togglePin(1);
    store.togglePin(2);
    // The key goes without the store knowing, so it still holds 1 and 2 until the reload.
    settings.remove(Shortcuts15Store::pinsKey);
    stores.reloadAll();
    EXPECT_TRUE(store.pins().isEmpty());
    EXPECT_FALSE(settings.contains(Shortcuts15Store::pinsKey));
    store.togglePin(3);
    // Had the reload left the old pins in memory, this toggle would have stored {1, 2, 3}.
    EXPECT_EQ(stored(settings), QJsonArray{3});
}

TEST(ShortcutsStoreTest, LinksAndTheShareText)
{
    EXPECT_EQ(links.appLink(21).toString(), QStringLiteral("zodozurovov-irizod-adav://anime/21"));
    EXPECT_EQ(links.homeLink().toString(), QStringLiteral("zodozurovov-irizod-adav://home"));
    EXPECT_EQ(links.webLink(21).toString(), QStringLiteral("https://orvane.test/anime/21"));
    EXPECT_EQ(links.watchLink(21, 1).toString(), QStringLiteral("https://orvane.test/watch/21/1"));
    // The pattern is plain text for people to read, with a literal <id> where appLink puts the
    // number.
    EXPECT_EQ(links.appLinkPattern(), QStringLiteral("zodozurovov-irizod-adav://anime/<id>"));
    EXPECT_EQ(
        links.shareText(titled(21, QStringLiteral("Twenty-one"))),
        QStringLiteral("Twenty-one\nhttps://orvane.test/anime/21\nIn the app: zodozurovov-irizod-adav://anime/21"));

    // A link that does not parse leaves its line out.
    const ShortcutLinks broken{QStringLiteral("no scheme"), QStringLiteral("https://orvane.test")};
    // A scheme cannot contain a space, so QUrl finds the whole link invalid.
    EXPECT_FALSE(broken.appLink(21).isValid());
    // The line break goes with the line it led to, so the text ends right after the web link.
    EXPECT_EQ(broken.shareText(titled(21, QStringLiteral("Twenty-one"))),
              QStringLiteral("Twenty-one\nhttps://orvane.test/anime/21"));
}

TEST(ShortcutsStoreTest, TheEntryToContinue)
{
    // The newest entry over 30 s wins, not the longest: in {60, 31, 2} the 2 is passed over and 31
    // is chosen before 60 is reached. If none qualifies, the newest is taken whatever its length.
    const struct
    {
        QList<double> log; // oldest first
        std::optional<double> chosen;
    } cases[] = {
        {{10, 45, 5}, 45}, {{10, 5}, 5}, // nothing over 30 s: the newest
        {{30}, 30},                      // exactly 30 s does not qualify, but is the newest
        {{60, 31, 2}, 31}, {{}, std::nullopt},
    };
    for (const auto &c : cases) {
        QList<WatchTick> log;
        for (const double seconds : c.log)
            log << tick(seconds);
        const std::optional<WatchTick> entry = shortcutsContinueEntry(log);
        // This must stop the case on a mismatch, because the comparison below dereferences
        // c.chosen whenever an entry was found.
        ASSERT_EQ(entry.has_value(), c.chosen.has_value());
        if (entry)
            EXPECT_EQ(entry->seconds, *c.chosen);
    }
}

TEST(ShortcutsStoreTest, PinsResolveInPinOrderAndSkipTitlesNotLoaded)
{
    const QList<Anime> titles{titled(8, QStringLiteral("Eight")), titled(9, QStringLiteral("Nine")),
                              titled(8, QStringLiteral("Second eight"))};
    // The order follows the pins, not the titles: 9 comes first though it is loaded second, 7 has
    // no title and is skipped, and 8 follows.
    const QList<Anime> found = shortcutsPinnedTitles({9, 7, 8}, titles);
    // An ASSERT, since the at() calls below need both elements to exist.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(0).id, 9);
    EXPECT_EQ(found.at(1).title, QStringLiteral("Eight")); // the first match
}

// The order of the members matters. They are built from top to bottom and destroyed in reverse, so
// the store finds its settings ready, and the screen, declared last, never outlives the store or
// the lists its callbacks append to.
class ShortcutsScreenTest : public testing::Test
{
protected:
    Settings settings{QString()};
    Shortcuts15Store store{settings};
    QStringList copies;
    QList<QUrl> opened;
    ShortcutsScreen screen{
        {store, links, [this](const QString &text) { copies << text; }, [this](const QUrl &url) { opened << url; }}};
};

TEST_F(ShortcutsScreenTest, PinsThatAreNotLoadedLeaveEverySlotEmpty)
{
    store.togglePin(7);
    screen.setTitles({titled(8, QStringLiteral("Eight"))});
    // There are three slots whatever is pinned, and a pin without a loaded title leaves no gap of
    // its own.
    EXPECT_EQ(slotIds(*screen.pinSlots()), (QList<qint64>{0, 0, 0}));
    // The button goes by the stored pins, whereas hasFirstPin goes by the titles found for them.
    // That is why it offers a change while every slot looks empty.
    EXPECT_EQ(screen.pinsButtonText(), QStringLiteral("Change pins"));
    EXPECT_FALSE(screen.hasFirstPin());
    // Without a first pinned title there is nothing to link to, so this call and the next open
    // nothing.
    screen.testDeepLink();
    screen.openWatchPage();
    EXPECT_TRUE(opened.isEmpty());
    // An empty slot opens the picker.
    screen.activateSlot(0);
    EXPECT_TRUE(screen.picking());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ShortcutsScreenTest, OnePinnedTitleFillsTheFirstSlotAndTheLinksCard)
{
    EXPECT_EQ(screen.pinsButtonText(), QStringLiteral("Pin a title"));
    screen.setTitles({titled(8, QStringLiteral("Eight")), titled(21, QStringLiteral("Twenty-one"))});
    // The titles are already set, so the slots have to follow the store's change by themselves.
    store.togglePin(21);
    EXPECT_EQ(slotIds(*screen.pinSlots()), (QList<qint64>{21, 0, 0}));
    EXPECT_EQ(rowTexts(*screen.pinSlots(), "label"), (QStringList{"Twenty-one", "Empty", "Empty"}));
    // The spoken name of an empty slot also says what activating it does, which the visible
    // "Empty" does not.
    EXPECT_EQ(rowTexts(*screen.pinSlots(), "accessibleName"),
              (QStringList{"Open Twenty-one", "Empty slot, pin a title", "Empty slot, pin a title"}));
    EXPECT_EQ(screen.shareRowTitle(), QStringLiteral("Share Twenty-one"));

    // A filled slot opens its title's app link, where an empty one would open the picker.
    screen.activateSlot(0);
    screen.openWatchPage();
    screen.testDeepLink();
    screen.openHome();
    // The links are listed in the order of the four calls above. The watch page is a web link to
    // episode 1, and the deep link test repeats the slot's app link.
    EXPECT_EQ(opened,
              (QList<QUrl>{QUrl("zodozurovov-irizod-adav://anime/21"), QUrl("https://orvane.test/watch/21/1"),
                           QUrl("zodozurovov-irizod-adav://anime/21"), QUrl("zodozurovov-irizod-adav://home")}));

    screen.shareFirstPin();
    EXPECT_TRUE(screen.share()->isPresented());
    EXPECT_EQ(screen.share()->text(), links.shareText(titled(21, QStringLiteral("Twenty-one"))));

    // The slot's menu unpins it; an empty slot has no menu.
    screen.pinMenu()->openAt(0, 0, QString());
    EXPECT_FALSE(screen.pinMenu()->isOpen());
    // The menu receives the id as text and turns it back into a number to find the pin.
    screen.pinMenu()->openAt(0, 0, QStringLiteral("21"));
    ASSERT_TRUE(screen.pinMenu()->isOpen());
    screen.pinMenu()->trigger(QStringLiteral("unpin"));
    EXPECT_TRUE(store.pins().isEmpty());
    EXPECT_EQ(slotIds(*screen.pinSlots()), (QList<qint64>{0, 0, 0}));
}

TEST_F(ShortcutsScreenTest, OnlyTheLastCopyShowsCopied)
{
    screen.setTitles({titled(21, QStringLiteral("Twenty-one"))});
    // 600 s is well over the 30 s limit, and the completed flag set below is what puts "finished"
    // in the episode text.
    WatchTick entry = tick(600, 21);
    entry.completed = true;
    entry.title = QStringLiteral("Twenty-one");
    screen.setWatchLog({entry});
    EXPECT_EQ(screen.continueEpisode(), QStringLiteral("Episode 1 · finished"));

    // A lambda, so that both labels are read afresh after each copy.
    const auto labels = [&] { return QStringList{screen.continueCopyText(), screen.schemeCopyText()}; };
    EXPECT_EQ(labels(), (QStringList{"Copy link", "Copy scheme"}));
    screen.copyContinue();
    EXPECT_EQ(labels(), (QStringList{"Copied", "Copy scheme"}));
    EXPECT_EQ(screen.continueCopySymbol(), QStringLiteral("checkmark"));
    screen.copyScheme();
    EXPECT_EQ(labels(), (QStringList{"Copy link", "Copied"}));
    // A pin's copy has no label of its own, and takes "Copied" from the others.
    screen.pinMenu()->openAt(0, 0, QStringLiteral("21"));
    // Title 21 is loaded but not pinned in this test, and the menu copies its link all the same.
    screen.pinMenu()->trigger(QStringLiteral("copy"));
    // One value records the last copy. A pin's is "pin" followed by its id, so it matches neither
    // of the two labelled buttons.
    EXPECT_EQ(screen.copied(), QStringLiteral("pin21"));
    EXPECT_EQ(labels(), (QStringList{"Copy link", "Copy scheme"}));
    // Continue and the pin's menu both copy the web link; the scheme button copies the pattern,
    // not a link to a title.
    EXPECT_EQ(copies,
              (QStringList{"https://orvane.test/anime/21", "zodozurovov-irizod-adav://anime/<id>",
                           "https://orvane.test/anime/21"}));
}

TEST_F(ShortcutsScreenTest, ThePickerSearchesAndPinsWithoutClosing)
{
    QList<Anime> titles;
    // Every tenth id is a "Round", which makes 7 of those and 63 titles named "Title".
    for (qint64 id = 1; id <= 70; ++id)
        titles << titled(id, id % 10 == 0 ? QStringLiteral("Round %1").arg(id) : QStringLiteral("Title %1").arg(id));
    screen.setTitles(titles);
    screen.openPicker();
    ASSERT_TRUE(screen.pickerSheet()->isPresented());
    // Without a search the list stops at 60 of the 70 titles.
    EXPECT_EQ(screen.candidates()->rowCount(), 60);
    // A query of blanks alone counts as no search, so the limit of 60 still applies.
    screen.setQuery(QStringLiteral(" \t "));
    EXPECT_EQ(screen.candidates()->rowCount(), 60);
    screen.setQuery(QStringLiteral("TITLE"));
    EXPECT_EQ(screen.candidates()->rowCount(), 63); // every match, past the first 60
    // Only "Round 70" contains this text, since id 7 is named "Title 7".
    screen.setQuery(QStringLiteral("round 7"));
    ASSERT_EQ(screen.candidates()->rowCount(), 1);

    // The search still shows only title 70, so an id need not be among the visible rows to be
    // pinned. The fourth pin pushes out 1.
    for (const qint64 id : {1, 2, 3, 4})
        screen.togglePin(id);
    EXPECT_EQ(store.pins(), (QList<qint64>{2, 3, 4}));
    EXPECT_TRUE(screen.picking());
    screen.setQuery({});
    const int pinned = screen.candidates()->roleNames().key("pinned");
    // With the search cleared, row 0 is id 1, which was pushed out, and row 1 is id 2, which is
    // still pinned.
    EXPECT_FALSE(screen.candidates()->index(0).data(pinned).toBool());
    EXPECT_TRUE(screen.candidates()->index(1).data(pinned).toBool());
    EXPECT_EQ(rowTexts(*screen.candidates(), "accessibleName").mid(0, 2), (QStringList{"Title 1", "Title 2, pinned"}));

    // Opening again clears the search; a dismissed sheet closes the picker.
    screen.setQuery(QStringLiteral("round"));
    // Closed with the query still set, so the empty query below can only come from closing or
    // opening.
    screen.closePicker();
    screen.openPicker();
    EXPECT_TRUE(screen.query().isEmpty());
    // The dismissal starts at the sheet, so this checks that the screen's own picking state
    // follows it.
    screen.pickerSheet()->requestDismiss();
    EXPECT_FALSE(screen.picking());
}

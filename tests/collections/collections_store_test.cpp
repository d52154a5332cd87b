// The Collections+ store: the first launch and what it writes, stored values it cannot read (kept aside,
// never overwritten), the list and title operations, tag cleaning, the rewatch count's top, the export and
// import round trip with exact 64-bit ids, refused imports that change nothing, and the reload after the
// lab's keys are erased.

#include "app/collections/collections_store.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;

namespace {

// 9223372036854775807, far above 2^53, where a double can no longer hold each integer. Values like
// this show whether an id passes through one.
constexpr qint64 largest = std::numeric_limits<qint64>::max();

// A single change saves all five of these together, even those that are still empty.
const QStringList allKeys{Collections15Store::listsKey, Collections15Store::tagsKey, Collections15Store::notesKey,
                          Collections15Store::rewatchesKey, Collections15Store::hiddenKey};

// Settings and clock live outside the store, so a test can build a second store on the same
// settings to stand for a relaunch.
struct Fixture
{
    Settings settings{QString()};
    ManualClock clock;

    // Whatever keys the store made that are not its five.
    QStringList setAsideKeys() const
    {
        QStringList keys;
        for (const QString &key : settings.keys()) {
            // Looks for the suffix anywhere in the key, not just at its end, because a second
            // value set aside for the same key gets a name of its own.
            if (key.contains(Collections15Store::setAsideSuffix))
                keys << key;
        }
        return keys;
    }
};

QStringList names(const Collections15Store &store)
{
    QStringList result;
    for (const Collection15 &list : store.lists())
        result << list.name;
    return result;
}

// A store with two lists (the second pinned and archived), tags, a note, a count and hidden titles, ids at
// the 64-bit ends included.
void fill(Collections15Store &store)
{
    // Expects a fresh store: the new list goes after the two starting ones, and the next line
    // finds it at index 2.
    store.createList(QStringLiteral("Later"));
    const QUuid first = store.lists().at(0).id, later = store.lists().at(2).id;
    store.addTitle(largest, QStringLiteral("Far"), QStringLiteral("https://img.example/far.jpg"), first);
    store.addTitle(21, QStringLiteral("Near"), std::nullopt, first);
    // The same title in a second list, so a round trip has to keep the two entries apart.
    store.addTitle(21, QStringLiteral("Near"), std::nullopt, later);
    store.togglePinned(later);
    store.toggleArchived(later);
    store.setListNote(later, QStringLiteral("for the winter"));
    store.setTags({QStringLiteral("cozy"), QStringLiteral("Zen")}, largest);
    // The blanks around the note belong to it and must come back unchanged.
    store.setNote(QStringLiteral("  ends well  "), 21);
    store.addRewatch(21);
    store.addRewatch(21);
    store.toggleHidden(std::numeric_limits<qint64>::min());
    store.toggleHidden(9007199254740993); // above 2^53: a double would round it
}

} // namespace

TEST(CollectionsStore, AFirstLaunchSeedsTwoListsInMemoryAndWritesNothingUntilAChange)
{
    Fixture f;
    Collections15Store store(f.settings, f.clock);
    EXPECT_EQ(names(store), (QStringList{QStringLiteral("Watch next"), QStringLiteral("All time favourites")}));
    EXPECT_NE(store.lists().at(0).id, store.lists().at(1).id);
    // The time comes from the clock handed in, which stands still here, so it can be compared
    // exactly.
    EXPECT_EQ(store.lists().at(0).createdAt, f.clock.now());
    EXPECT_TRUE(store.tags().isEmpty() && store.notes().isEmpty() && store.rewatches().isEmpty());
    EXPECT_TRUE(store.hidden().isEmpty());
    // The two lists exist in memory alone so far. Looking at the store must not count as a change.
    EXPECT_TRUE(f.settings.keys().isEmpty());

    store.toggleHidden(5);
    for (const QString &key : allKeys)
        EXPECT_TRUE(f.settings.contains(key)) << key.toStdString();
    // A relaunch reads the seed lists back with the same ids.
    Collections15Store again(f.settings, f.clock);
    // The starting lists get random ids. If the first change did not save them too, the second
    // store would make lists with other ids and this would fail.
    EXPECT_EQ(again.lists(), store.lists());
    EXPECT_EQ(again.hidden(), QSet<qint64>{5});
}

TEST(CollectionsStore, StoredValuesItCannotReadAreKeptAsideAndNeverOverwritten)
{
    struct Case
    {
        const char *name;
        QString key;
        // Writes the unreadable value. Keeping it as a function lets the test write the same value
        // to several places: the store's settings, a second one to compare with, and the first
        // again later.
        std::function<void(Settings &)> store;
    };
    const QList<Case> cases{
        {"lists not JSON", Collections15Store::listsKey,
         [](Settings &s) { s.setData(Collections15Store::listsKey, "[{"); }},
        {"lists as text", Collections15Store::listsKey,
         [](Settings &s) { s.setText(Collections15Store::listsKey, "[]"); }},
        {"list without createdAt", Collections15Store::listsKey,
         [](Settings &s) {
             // Complete but for createdAt, so the missing member is the one reason the value can't
             // be read.
             s.setData(
                 Collections15Store::listsKey,
                 R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"A","note":"","items":[],"pinned":false,"archived":false}])");
         }},
        {"a tag value not texts", Collections15Store::tagsKey,
         [](Settings &s) { s.setMap(Collections15Store::tagsKey, QJsonObject{{"1", QJsonArray{"a"}}, {"2", 3}}); }},
        {"a tag key not an id", Collections15Store::tagsKey,
         [](Settings &s) {
             // The entry under "1" is fine, but "one" is no id, and that is enough for the whole
             // original map to be kept aside.
             s.setMap(Collections15Store::tagsKey, QJsonObject{{"1", QJsonArray{"a"}}, {"one", QJsonArray{"b"}}});
         }},
        {"rewatches not a map", Collections15Store::rewatchesKey,
         [](Settings &s) { s.setList(Collections15Store::rewatchesKey, QJsonArray{1}); }},
        {"hidden holds a real", Collections15Store::hiddenKey,
         [](Settings &s) { s.setList(Collections15Store::hiddenKey, QJsonArray{1, 2.5}); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.store(f.settings);
        // A separate Settings with the same value shows what the kept copy must look like once the
        // store has saved over the original key.
        Settings before{QString()};
        c.store(before);
        Collections15Store store(f.settings, f.clock);
        store.createList(QStringLiteral("New")); // saves all five keys
        const QString aside = c.key + Collections15Store::setAsideSuffix;
        // Exactly one key is set aside. The four keys with nothing stored under them count as
        // missing, not as unreadable.
        ASSERT_EQ(f.setAsideKeys(), QStringList{aside});
        // All four kinds are compared because the kind must survive too: "[]" stored as text has
        // to come back as text, not as data.
        EXPECT_EQ(f.settings.data(aside), before.data(c.key));
        EXPECT_EQ(f.settings.text(aside), before.text(c.key));
        EXPECT_EQ(f.settings.map(aside), before.map(c.key));
        EXPECT_EQ(f.settings.list(aside), before.list(c.key));
        // A second unreadable value does not replace the first one kept aside.
        c.store(f.settings);
        // The same bad value is found again. It gets a second key of its own, which leaves two
        // values set aside.
        store.reload();
        EXPECT_EQ(f.setAsideKeys().size(), 2);
    }
}

TEST(CollectionsStore, ReadableEntriesOfAStoredMapLoadAndAStoredEmptyListStaysEmpty)
{
    Fixture f;
    // "x7" is not an id, so its entry is left out while "7" loads. The tags keep their stored
    // order b, a; loading does not sort them.
    f.settings.setMap(Collections15Store::tagsKey, QJsonObject{{"7", QJsonArray{"b", "a"}}, {"x7", QJsonArray{"c"}}});
    // "+3" and "3" both read as title 3, and just one note can stay: the one under the plain "3".
    // A minus sign is fine, as ids may be negative.
    f.settings.setMap(Collections15Store::notesKey, QJsonObject{{"+3", "plus"}, {"3", "plain"}, {"-4", "neg"}});
    // A stored empty list means that the user has no lists. The starting lists appear when the key
    // is missing, not here.
    f.settings.setData(Collections15Store::listsKey, "[]");
    Collections15Store store(f.settings, f.clock);
    EXPECT_EQ(store.tags(), (QHash<qint64, QStringList>{{7, {"b", "a"}}}));
    EXPECT_EQ(store.notes(), (QHash<qint64, QString>{{3, "plain"}, {-4, "neg"}}));
    EXPECT_TRUE(store.lists().isEmpty());
}

TEST(CollectionsStore, ListOperations)
{
    Fixture f;
    Collections15Store store(f.settings, f.clock);
    const QUuid watchNext = store.lists().at(0).id;

    store.createList(QStringLiteral(" \n\t "));
    EXPECT_TRUE(f.settings.keys().isEmpty()) << "a blank name creates nothing and saves nothing";
    store.createList(QStringLiteral("  Summer  "));
    // Neither a blank new name nor an id that no list has changes anything, so the names below
    // show just the new list, with its blanks trimmed.
    store.renameList(watchNext, QStringLiteral("   "));
    store.renameList(QUuid::createUuid(), QStringLiteral("Nobody"));
    EXPECT_EQ(names(store), (QStringList{"Watch next", "All time favourites", "Summer"}));

    store.addTitle(1, QStringLiteral("One"), std::nullopt, watchNext);
    f.clock.advance(std::chrono::seconds(5));
    // The title is already in the list, so the first entry stays as it was and the new name and
    // cover are ignored.
    store.addTitle(1, QStringLiteral("One again"), QStringLiteral("c"), watchNext);
    ASSERT_EQ(store.list(watchNext)->items.size(), 1);
    EXPECT_EQ(store.list(watchNext)->items.at(0).title, QStringLiteral("One"));

    store.togglePinned(watchNext);
    store.toggleArchived(watchNext);
    store.setListNote(watchNext, QStringLiteral("n"));
    store.duplicateList(watchNext);
    // Both are copies, so the comparisons don't depend on where the store keeps its lists. The
    // duplicate takes over the archived mark, the note, the items and the creation date, but gets
    // a new id and is not pinned.
    const Collection15 source = *store.list(watchNext), copy = store.lists().last();
    EXPECT_EQ(copy.name, QStringLiteral("Watch next copy"));
    EXPECT_NE(copy.id, source.id);
    EXPECT_FALSE(copy.pinned);
    EXPECT_TRUE(copy.archived);
    EXPECT_EQ(copy.note, source.note);
    EXPECT_EQ(copy.items, source.items);
    EXPECT_EQ(copy.createdAt, source.createdAt);

    // The copy was added last, at index 3, and goes to the top while the others move down one
    // place.
    store.moveList(3, 0);
    EXPECT_EQ(names(store), (QStringList{"Watch next copy", "Watch next", "All time favourites", "Summer"}));
    store.removeTitle(99, watchNext);
    EXPECT_EQ(store.list(watchNext)->items.size(), 1);
    // One title in the list and the same title in its copy count as two; deleting the list below
    // leaves one.
    EXPECT_EQ(store.totalItems(), 2);
    store.deleteList(watchNext);
    EXPECT_EQ(store.list(watchNext), nullptr);
    EXPECT_EQ(store.totalItems(), 1);
}

TEST(CollectionsStore, TagsNotesRewatchesAndHidden)
{
    Fixture f;
    Collections15Store store(f.settings, f.clock);
    // Leaves five: the repeats of a and the blank tag go, and the two spellings of café, one with
    // a combining accent, count as the same. Spaces and tabs are trimmed but the line break is
    // not, and capitals sort first.
    const QStringList tags{" b", "a", "B", "a", "   ", "\ta\t", "caf\u00e9", "cafe\u0301", "line\n"};
    store.setTags(tags, 1);
    EXPECT_EQ(store.tags().value(1), (QStringList{"B", "a", "b", "caf\u00e9", "line\n"}));
    // Upper and lower case are different tags, so "A" matches nothing and all five stay.
    store.removeTag(QStringLiteral("A"), 1);
    EXPECT_EQ(store.tags().value(1).size(), 5);
    // When no tag is left after cleaning, the title's entry goes too, instead of staying behind as
    // an empty list.
    store.setTags({" ", "\t"}, 1);
    EXPECT_FALSE(store.tags().contains(1));
    store.addTag(QStringLiteral(" x "), 1);
    EXPECT_EQ(store.tags().value(1), QStringList{"x"});
    // Code points, not UTF-16 units: a character beyond the basic plane sorts after U+FFFD.
    EXPECT_EQ(Collections15Store::cleanTags({"\U0001F600", "\uFFFD"}), (QStringList{"\uFFFD", "\U0001F600"}));

    store.setNote(QStringLiteral("  word  "), 1);
    EXPECT_EQ(store.notes().value(1), QStringLiteral("  word  "));
    // A line break counts as blank here, though it is not trimmed from a tag. A blank note removes
    // the one that was stored.
    store.setNote(QStringLiteral(" \n "), 1);
    EXPECT_FALSE(store.notes().contains(1));

    store.addRewatch(1);
    EXPECT_EQ(store.rewatches().value(1), 1);
    store.resetRewatches(1);
    EXPECT_FALSE(store.rewatches().contains(1));

    store.toggleHidden(1);
    EXPECT_TRUE(store.hidden().contains(1));
    store.toggleHidden(1);
    EXPECT_FALSE(store.hidden().contains(1));
}

TEST(CollectionsStore, TheRewatchCountStopsAtTheLargest64BitValueThroughSaveAndExport)
{
    Fixture f;
    // One below the top: the first rewatch reaches the largest value and the second must stay
    // there, because adding to it would overflow a signed integer.
    f.settings.setMap(Collections15Store::rewatchesKey, QJsonObject{{"8", largest - 1}});
    Collections15Store store(f.settings, f.clock);
    store.addRewatch(8);
    store.addRewatch(8);
    EXPECT_EQ(store.rewatches().value(8), largest);
    Collections15Store again(f.settings, f.clock);
    EXPECT_EQ(again.rewatches().value(8), largest);
    // The count must be written out digit by digit. Passing through a double would turn it into
    // 9223372036854775808.
    EXPECT_TRUE(again.exportText().contains(QStringLiteral("\"8\": 9223372036854775807")));
}

TEST(CollectionsStore, ExportAndImportGiveBackTheSameStateWithExactIds)
{
    Fixture f;
    Collections15Store store(f.settings, f.clock);
    // The odd 234 ms give the dates that fill() makes a fraction of a second, so the round trip
    // also tests that part. The starting lists were made before this and keep the earlier time.
    f.clock.advance(std::chrono::milliseconds(1234));
    fill(store);
    const QString text = store.exportText();

    const QJsonObject payload = QJsonDocument::fromJson(text.toUtf8()).object();
    EXPECT_EQ(payload.keys(), (QStringList{"hidden", "lists", "notes", "rewatches", "tags"}));
    EXPECT_TRUE(text.startsWith(QStringLiteral("{\n    \"hidden\"")));
    EXPECT_TRUE(payload.value("lists").toArray().at(0).toObject().value("createdAt").isDouble());
    // Item 1 is "Near", added without a cover. The member is left out altogether, not written as
    // null.
    EXPECT_FALSE(
        payload.value("lists").toArray().at(0).toObject().value("items").toArray().at(1).toObject().contains("cover"));
    // Looked for in the text itself, because reading the number as a double would give
    // 9007199254740992 and hide a loss.
    EXPECT_TRUE(text.contains(QStringLiteral("9007199254740993")));
    EXPECT_TRUE(text.contains(QStringLiteral("-9223372036854775808")));

    Fixture other;
    Collections15Store target(other.settings, other.clock);
    // No value means that the import went through; a refusal returns the sentence to show.
    ASSERT_EQ(target.importText(text), std::nullopt);
    EXPECT_EQ(target.lists(), store.lists());
    EXPECT_EQ(target.tags(), store.tags());
    EXPECT_EQ(target.notes(), store.notes());
    EXPECT_EQ(target.rewatches(), store.rewatches());
    EXPECT_EQ(target.hidden(), store.hidden());
    // The same state must give the same text, so the order of the hash and set entries in the
    // export can't depend on how they were filled.
    EXPECT_EQ(target.exportText(), text);
    // The import was saved: a relaunch reads the same.
    Collections15Store relaunched(other.settings, other.clock);
    EXPECT_EQ(relaunched.lists(), store.lists());
    EXPECT_EQ(relaunched.hidden(), store.hidden());
}

TEST(CollectionsStore, ImportKeepsImportedTagsAsTheyStandAndReadsAMissingOrNullCover)
{
    Fixture f;
    Collections15Store store(f.settings, f.clock);
    // Holds both ways to have no cover, null and no member at all, along with dates on either side
    // of the reference date.
    const QString text = QStringLiteral(R"({"lists":[{"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","name":"A","note":"",
        "pinned":false,"archived":true,"createdAt":1.5,"items":[{"animeID":1,"title":"t","addedAt":0,"cover":null},
        {"animeID":2,"title":"u","addedAt":-3.25}]}],"tags":{"1":["b","a","a"]},"notes":{},"rewatches":{},"hidden":[]})");
    ASSERT_EQ(store.importText(text), std::nullopt);
    ASSERT_EQ(store.lists().size(), 1);
    EXPECT_EQ(store.lists().at(0).items.at(0).cover, std::nullopt);
    EXPECT_EQ(store.lists().at(0).items.at(1).cover, std::nullopt);
    EXPECT_EQ(store.lists().at(0).items.at(1).addedAt, collections::dateFromReference(-3.25));
    // 1.5 seconds after the reference date is 1500 ms, so the fraction is kept.
    EXPECT_EQ(store.lists().at(0).createdAt.toMSecsSinceEpoch(),
              collections::referenceDate().toMSecsSinceEpoch() + 1500);
    // Tags typed by the user are sorted and freed of repeats, but imported ones keep their order
    // and the double "a".
    EXPECT_EQ(store.tags().value(1), (QStringList{"b", "a", "a"}));
    // Map keys that are not title ids are skipped; the rest of the export comes in.
    ASSERT_EQ(store.importText(R"({"lists":[],"tags":{"x":["a"],"+7":["b"],"1 ":["c"]},"notes":{"-2":"n","":"m"},
        "rewatches":{"rewatches":3,"9223372036854775808":1,"4":2},"hidden":[5]})"),
              std::nullopt);
    // "+7" is read as 7, while "x" and "1 " with its trailing space are no ids. The tags of title
    // 1 from the first import are gone, since each import replaces what was there.
    EXPECT_EQ(store.tags(), (QHash<qint64, QStringList>{{7, {"b"}}}));
    EXPECT_EQ(store.notes(), (QHash<qint64, QString>{{-2, "n"}}));
    // "9223372036854775808" is one above the largest id, so it is skipped just like the word
    // "rewatches".
    EXPECT_EQ(store.rewatches(), (QHash<qint64, qint64>{{4, 2}}));
    EXPECT_EQ(store.hidden(), (QSet<qint64>{5}));
    // An import of no lists is kept as no lists: nothing is seeded again.
    ASSERT_EQ(store.importText(R"({"lists":[],"tags":{},"notes":{},"rewatches":{},"hidden":[]})"), std::nullopt);
    EXPECT_TRUE(Collections15Store(f.settings, f.clock).lists().isEmpty());
}

TEST(CollectionsStore, ARefusedImportSaysWhyAndChangesNothing)
{
    // A valid list with a gap for its items. Each case below fills it or alters it in one place,
    // so a refusal can be traced to that place.
    const QString list = QStringLiteral(R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"A","note":"",
        "pinned":false,"archived":false,"createdAt":0,"items":[%1]})");
    const QString item = QStringLiteral(R"({"animeID":1,"title":"t","addedAt":0})");
    // Builds an export around the lists given. The other four members are valid and empty unless a
    // case passes its own, and both gaps are filled in one step, so a percent sign in the lists is
    // not taken for a gap.
    const auto payload
        = [&](const QString &lists,
              const QString &rest = QStringLiteral(R"("tags":{},"notes":{},"rewatches":{},"hidden":[])")) {
              return QStringLiteral(R"({"lists":[%1],%2})").arg(lists, rest);
          };
    const struct
    {
        const char *name;
        QString text;
        // A part of the sentence expected, enough to show that the right place is named. Lists and
        // items are counted from 1 in it. An entry under a key that would be skipped is still
        // checked for its kind, so it can cause a refusal.
        const char *says;
    } cases[] = {
        {"empty", QString(), "not a JSON object"},
        {"an empty object", QStringLiteral("{}"), "\"lists\" is missing"},
        {"an array", QStringLiteral("[]"), "not a JSON object"},
        {"no hidden", QStringLiteral(R"({"lists":[],"tags":{},"notes":{},"rewatches":{}})"), "\"hidden\" is missing"},
        {"a date as text", payload(list.arg(QStringLiteral(R"({"animeID":1,"title":"t","addedAt":"0"})"))),
         "List 1, item 1: member \"addedAt\" must be a number"},
        {"an item without title", payload(list.arg(item + QStringLiteral(R"(,{"animeID":2,"addedAt":0})"))),
         "List 1, item 2: member \"title\" must be a text"},
        {"a fractional id", payload(list.arg(QStringLiteral(R"({"animeID":1.5,"title":"t","addedAt":0})"))),
         "member \"animeID\" must be an integer"},
        {"a cover of the wrong kind",
         payload(list.arg(QStringLiteral(R"({"animeID":1,"title":"t","addedAt":0,"cover":3})"))), "member \"cover\""},
        {"a bad list id", payload(QString(list).replace(QStringLiteral("6F9619FF"), QStringLiteral("XYZ")).arg(item)),
         "List 1: member \"id\" must be a UUID"},
        {"a second list without pinned",
         payload(
             list.arg(item)
             + QStringLiteral(
                 R"(,{"id":"6F9619FF-8B86-D011-B42D-00C04FC964F0","name":"B","note":"","archived":false,"createdAt":0,"items":[]})")),
         "List 2: member \"pinned\""},
        {"a skipped key whose entry is of the wrong kind",
         payload(list.arg(item), QStringLiteral(R"("tags":{},"notes":{},"rewatches":{"x":"y"},"hidden":[])")),
         "the entry of x must be an integer"},
        {"a tag that is no text",
         payload(list.arg(item), QStringLiteral(R"("tags":{"1":["a",2]},"notes":{},"rewatches":{},"hidden":[])")),
         "the entry of 1 must be an array of texts"},
        {"a note that is no text",
         payload(list.arg(item), QStringLiteral(R"("tags":{},"notes":{"1":true},"rewatches":{},"hidden":[])")),
         "\"notes\""},
        {"a count beyond 64 bits",
         payload(list.arg(item),
                 QStringLiteral(R"("tags":{},"notes":{},"rewatches":{"1":9223372036854775808},"hidden":[])")),
         "must be an integer"},
        {"a hidden id as text",
         payload(list.arg(item), QStringLiteral(R"("tags":{},"notes":{},"rewatches":{},"hidden":["1"])")),
         "\"hidden\" must be an array"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Collections15Store store(f.settings, f.clock);
        // Starts from a full store, so an import that had replaced some parts before it failed
        // would show up in the comparison.
        fill(store);
        const QString before = store.exportText();
        const QStringList keysBefore = f.settings.keys();
        const std::optional<QString> refused = store.importText(c.text);
        ASSERT_TRUE(refused.has_value());
        EXPECT_TRUE(refused->contains(QLatin1String(c.says))) << refused->toStdString();
        EXPECT_TRUE(refused->endsWith(u'.'));
        EXPECT_EQ(store.exportText(), before);
        // The first comparison looks at memory; this one builds a new store from the settings, so
        // it would also catch a refused import that had been saved.
        EXPECT_EQ(Collections15Store(f.settings, f.clock).exportText(), before) << "nothing was written";
        // The same keys as before also means that a refusal sets nothing aside.
        EXPECT_EQ(f.settings.keys(), keysBefore);
    }
}

TEST(CollectionsStore, AReloadAfterTheKeysAreErasedShowsTheDefaultsAndWritesNothingBack)
{
    Fixture f;
    Collections15Store store(f.settings, f.clock);
    fill(store);
    int announced = 0;
    // Connected after fill(), so its many changes are not counted. The reload reads five keys but
    // must announce itself once.
    QObject::connect(&store, &Collections15Store::changed, [&] { ++announced; });
    for (const QString &key : allKeys)
        f.settings.remove(key);
    store.reload();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(names(store), (QStringList{"Watch next", "All time favourites"}));
    EXPECT_TRUE(store.tags().isEmpty() && store.notes().isEmpty() && store.rewatches().isEmpty());
    EXPECT_TRUE(store.hidden().isEmpty());
    // The defaults stay in memory as on a first launch; saving them here would undo the erasing.
    EXPECT_TRUE(f.settings.keys().isEmpty());
    // An erased key is missing, not unreadable, so there is nothing to keep aside.
    EXPECT_TRUE(f.setAsideKeys().isEmpty());
}

TEST(CollectionsStore, IdsAndCountsStayExactThroughTheSettingsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    ManualClock clock;
    // Declared outside the block so that the text outlives the first store and can be compared
    // with what the second one reads from the file.
    QString before;
    {
        Settings settings(path);
        Collections15Store store(settings, clock);
        fill(store);
        // The smallest id is used as a map key here, where it has to be written as text and read
        // back exactly. fill() uses it as a hidden id, which is stored as a number.
        store.setTags({QStringLiteral("edge")}, std::numeric_limits<qint64>::min());
        for (int i = 0; i < 3; ++i)
            store.addRewatch(largest);
        before = store.exportText();
        // The file must be complete before the block ends and it is read again; a failed write
        // stops the test here instead of looking like a lost value.
        ASSERT_TRUE(settings.flush());
    }
    Settings reread(path);
    Collections15Store store(reread, clock);
    EXPECT_EQ(store.exportText(), before);
    EXPECT_EQ(store.rewatches().value(largest), 3);
    // fill() hid this id. Had it been rounded on its way through the file, the set would hold
    // 9007199254740992 instead.
    EXPECT_TRUE(store.hidden().contains(9007199254740993));
    EXPECT_EQ(store.tags().value(std::numeric_limits<qint64>::min()), QStringList{QStringLiteral("edge")});
}

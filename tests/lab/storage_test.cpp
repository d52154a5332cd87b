// The Storage & Data room's model: stored sizes, groups, titles and byte texts as tables, the backup that
// keeps each value's kind, the report's lines, the caches folder measured and emptied without leaving it,
// and the store's clearings, above all the lab's reset that every lab store made so far follows.

#include "test_support.h"

#include "app/collections/collections_store.h"
#include "app/credits/ledger_records.h"
#include "app/lab-screens/storage_screen.h"
#include "app/lab/health_store.h"
#include "app/lab/lab_stores.h"
#include "app/lab/queue_store.h"
#include "app/lab/reading_store.h"
#include "app/lab/session_store.h"
#include "app/lab/storage_store.h"
#include "app/lab/taste_store.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;
using namespace orvane::test;

namespace {

// Makes the parent folders first, since several tests write into subfolders that don't exist yet.
// The file closes when QFile leaves scope, so sizes and times can be read as soon as this returns.
// A failed ASSERT here ends this helper, not the test that called it.
void write(const QString &path, qsizetype bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

// Uses EXPECT because ASSERT needs a function returning void. Text that doesn't parse is printed
// in full, and the caller then gets an empty object, so its own checks fail as well.
QJsonObject parsed(const QString &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    return document.object();
}

// Waits for the store's rounds to end.
bool settled(const Storage15Store &store)
{
    // A round of measuring runs off the main thread, so figures read before this returns may
    // belong to the round before. Callers wrap it in ASSERT_TRUE to stop when the wait fails.
    return waitUntil([&] { return !store.measuring(); });
}

} // namespace

TEST(StorageRules, StoredSizesGroupsAndTitles)
{
    // Numbers and flags count 8, a date 16, text its UTF-8 length (2 + 4 for the two characters
    // here), and data its length, zero bytes included. Lists and maps add up their contents, and
    // maps their key names too: "ab", 1 and true give 2 + 8 + 8 = 18. In the nested row "a" is 1
    // and "bb" is 2, which leaves 16 for the null.
    const struct
    {
        const char *name;
        Settings::Value value;
        qint64 bytes;
    } sizes[] = {
        {"integer", qint64(20), 8},
        {"flag", true, 8},
        {"real", 2.5, 8},
        {"ascii text", QStringLiteral("abc"), 3},
        {"text in UTF-8", QStringLiteral("\u00e9\U0001F600"), 6},
        {"data", QByteArray(5, '\0'), 5},
        {"date", QDateTime::currentDateTimeUtc(), 16},
        {"list", QJsonArray{QStringLiteral("ab"), 1, true}, 18},
        {"map", QJsonObject{{QStringLiteral("a"), QStringLiteral("xy")}}, 3},
        {"nested, with a null", QJsonArray{QJsonArray{QStringLiteral("a")}, QJsonObject{{QStringLiteral("bb"), {}}}},
         19},
    };
    for (const auto &c : sizes)
        EXPECT_EQ(storage15StoredSize(c.value), c.bytes) << c.name;

    // The group is the first non-empty part between dots, so a leading dot is passed over and
    // ".x.y" gives "x". A key with no such part, like "...", is its own group, so no key ends up
    // in a nameless one.
    const struct
    {
        const char *key, *group;
    } groups[] = {{"library.favorites", "library"}, {".x.y", "x"}, {"plain", "plain"}, {"...", "..."}, {"a..b", "a"}};
    for (const auto &c : groups)
        EXPECT_EQ(storage15GroupName(QString::fromUtf8(c.key)), QString::fromUtf8(c.group)) << c.key;

    // Names the app knows get a fixed title, and others have their first letter raised, beyond
    // ASCII too. The lookup minds case: "credits" finds its title, while "Credits" isn't found and
    // stands as it is. An empty name stays empty.
    const struct
    {
        const char *name, *title;
    } titles[] = {{"credits", "Credits & watch log"},
                  {"lab15", "Orvane Lab"},
                  {"player", "Player preferences"},
                  {"catalog", "Catalogue cache"},
                  {"detail", "Title screens"},
                  {"appearance", "Appearance"},
                  {"", ""},
                  {"\u00e9t\u00e9", "\u00c9t\u00e9"},
                  {"Credits", "Credits"}};
    for (const auto &c : titles)
        EXPECT_EQ(storage15BucketTitle(QString::fromUtf8(c.name)), QString::fromUtf8(c.title)) << c.name;

    // Units are decimal, with no places for KB, one for MB and two for GB. Zero and negative
    // counts read "0 KB", but a single byte already reads "1 KB", so something stored never looks
    // like nothing. Halves round up: 1500 gives 2 KB and 1'250'000 gives 1.3 MB.
    const struct
    {
        qint64 bytes;
        const char *text;
    } counts[] = {{-5, "0 KB"},
                  {0, "0 KB"},
                  {1, "1 KB"},
                  {1499, "1 KB"},
                  {1500, "2 KB"},
                  {999'499, "999 KB"},
                  {1'250'000, "1.3 MB"},
                  {999'000'000, "999.0 MB"},
                  {1'250'000'000, "1.25 GB"}};
    for (const auto &c : counts)
        EXPECT_EQ(storage15ByteText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

TEST(StorageRules, BucketsAreLargestFirstAndEveryKeyOfTheStoreIsTheApps)
{
    // A key's share is the size of its value plus the length of its name, as the sums beside the
    // first rows show. The rows stand out of order on purpose, library.b before library.a, so the
    // sorting below has something to do.
    const SettingsSnapshot snapshot{
        {QStringLiteral("player.subtitleSize"), qint64(20)}, // 8 + 19
        {QStringLiteral("x"), QStringLiteral("abc")},        // 3 + 1
        {QStringLiteral("library.b"), QStringLiteral("0123456789")},
        {QStringLiteral("library.a"), QStringLiteral("0123456789")},
        // This store adds no keys of its own: what looks like another platform's prefix is the app's.
        {QStringLiteral("NSWindow"), true},
        {QStringLiteral("_hidden"), true},
    };
    const QList<Storage15Bucket> buckets = storage15Buckets(snapshot);
    ASSERT_EQ(buckets.size(), 5);
    // The totals come out as 38, 27, 16, 15 and 4. The library group leads because its two keys
    // are added together, and its key list is sorted whatever order the snapshot was written in.
    EXPECT_EQ(buckets.at(0),
              (Storage15Bucket{QStringLiteral("library"),
                               {QStringLiteral("library.a"), QStringLiteral("library.b")},
                               2 * (10 + 9)}));
    EXPECT_EQ(buckets.at(1), (Storage15Bucket{QStringLiteral("player"), {QStringLiteral("player.subtitleSize")}, 27}));
    EXPECT_EQ(buckets.at(2).bytes, 16); // NSWindow and _hidden, in name order
    EXPECT_EQ(buckets.at(2).name, QStringLiteral("NSWindow"));
    EXPECT_EQ(buckets.at(3).name, QStringLiteral("_hidden"));
    EXPECT_EQ(buckets.at(4), (Storage15Bucket{QStringLiteral("x"), {QStringLiteral("x")}, 4}));
    // An empty store gives no buckets at all, rather than one with a size of zero.
    EXPECT_TRUE(storage15Buckets({}).isEmpty());
}

TEST(StorageRules, TheBackupWritesJsonValuesAsThemselvesAndNamesTheKindOfTheRest)
{
    // The 345 milliseconds are there to be lost: exportedAt below is written in whole seconds and
    // in UTC, with a closing Z.
    const QDateTime at(QDate(2026, 12, 30), QTime(8, 1, 2, 345), Qt::UTC);
    const SettingsSnapshot snapshot{
        {QStringLiteral("b.integer"), qint64(4611686018427387905)}, // 2^62 + 1: no double holds it
        {QStringLiteral("b.real"), 2.5},
        {QStringLiteral("b.nan"), std::numeric_limits<double>::quiet_NaN()},
        {QStringLiteral("a.flag"), false},
        {QStringLiteral("a.text"), QStringLiteral("h\u00e9")},
        {QStringLiteral("c.data"), QByteArray("\x01\x02\x03\x04\x05", 5)},
        {QStringLiteral("c.date"), QDateTime(QDate(1970, 1, 1), QTime(0, 1, 30, 500), Qt::UTC)},
        {QStringLiteral("d.list"), QJsonArray{1, QStringLiteral("two")}},
        {QStringLiteral("d.map"), QJsonObject{{QStringLiteral("z"), 1}, {QStringLiteral("a"), 2}}},
    };
    // The text is kept beside its parsed form because QJsonObject sorts its keys itself. Only the
    // raw text can show the order in which the export wrote them.
    const QString json = storage15ExportJSON(snapshot, at);
    const QJsonObject backup = parsed(json);
    EXPECT_EQ(backup.keys(), (QStringList{"app", "build", "exportedAt", "preferences", "version"}));
    EXPECT_EQ(backup.value(u"app").toString(), QStringLiteral("OrvaneAnime"));
    // The version and build are literals here and again in the first line of the report test, so a
    // new version means changing both places.
    EXPECT_EQ(backup.value(u"version").toString(), QStringLiteral("1.5.0"));
    EXPECT_EQ(backup.value(u"build").toInteger(), 150);
    EXPECT_EQ(backup.value(u"exportedAt").toString(), QStringLiteral("2026-12-30T08:01:02Z"));

    const QJsonObject preferences = backup.value(u"preferences").toObject();
    EXPECT_EQ(preferences.size(), 9);
    // Values that are JSON already stand as themselves.
    EXPECT_EQ(preferences.value(u"b.integer").toInteger(), 4611686018427387905);
    // Checks the digits in the text itself: a detour through double would round 2^62 + 1 to 2^62
    // and lose the last digit.
    EXPECT_TRUE(json.contains(u"\"b.integer\": 4611686018427387905"));
    EXPECT_EQ(preferences.value(u"b.real"), QJsonValue(2.5));
    EXPECT_EQ(preferences.value(u"a.flag"), QJsonValue(false));
    EXPECT_EQ(preferences.value(u"a.text"), QJsonValue(QStringLiteral("h\u00e9")));
    EXPECT_EQ(preferences.value(u"d.list"), QJsonValue(QJsonArray{1, QStringLiteral("two")}));
    EXPECT_EQ(preferences.value(u"d.map"), QJsonValue(QJsonObject{{QStringLiteral("z"), 1}, {QStringLiteral("a"), 2}}));
    // Bytes and dates say what they are; a number JSON cannot write is its text.
    EXPECT_EQ(preferences.value(u"c.data").toObject(),
              (QJsonObject{{QStringLiteral("kind"), QStringLiteral("data")}, {QStringLiteral("base64"), "AQIDBAU="}}));
    EXPECT_EQ(preferences.value(u"c.date")[u"kind"].toString(), QStringLiteral("date"));
    // A date is written as seconds since the start of 1970 in UTC. One minute, 30 seconds and 500
    // milliseconds make 90.5, so here the fraction is kept, unlike in exportedAt.
    EXPECT_DOUBLE_EQ(preferences.value(u"c.date")[u"value"].toDouble(), 90.5);
    // JSON has no way to write a NaN as a number, so the value arrives as a string and the rest of
    // the backup stays readable.
    EXPECT_EQ(preferences.value(u"b.nan"), QJsonValue(QStringLiteral("nan")));
    // Sorted at every level, the map inside a value too.
    EXPECT_LT(json.indexOf(u"\"a.flag\""), json.indexOf(u"\"a.text\""));
    EXPECT_LT(json.indexOf(u"\"a.text\""), json.indexOf(u"\"b.integer\""));
    // In the snapshot "z" is written before "a", so finding "a" first shows that the order holds
    // inside nested maps too.
    EXPECT_LT(json.indexOf(u"\"a\": 2"), json.indexOf(u"\"z\": 1"));

    // With nothing to save the export must still be a document that parses, which the helper
    // checks on the way.
    EXPECT_EQ(parsed(storage15ExportJSON({}, at)).value(u"preferences").toObject(), QJsonObject());
}

TEST(StorageRules, TheReportWritesTheLastFigures)
{
    // The figures are filled in by hand, so the report's text is tested without a store, a folder
    // or a round of measuring.
    Storage15Figures figures;
    figures.capMB = 200;
    figures.autoClean = true;
    figures.cacheBytes = 2'000'000;
    figures.urlCacheBytes = 12'000;
    figures.totalBytes = 2'012'000;
    EXPECT_EQ(storage15Report(figures),
              QStringLiteral("OrvaneAnime 1.5.0 (150) storage report\n"
                             "Total: 2.0 MB\n"
                             "Preferences: 0 KB in 0 keys\n"
                             "Caches folder: 2.0 MB\n"
                             "URL cache: 12 KB\n"
                             "Cap: 200 MB \u00b7 auto clean on"));
    // The second pass covers what the first leaves out: the switch turned off and the bucket lines
    // that follow the cap line.
    figures.autoClean = false;
    figures.buckets = {{QStringLiteral("lab15"), {QStringLiteral("lab15.a"), QStringLiteral("lab15.b")}, 3000},
                       {QStringLiteral("zz"), {QStringLiteral("zz")}, 10}};
    // The total is a field of its own, so the test raises it along with the buckets. 2'012'000 +
    // 3'010 is 2'015'010, which still reads 2.0 MB.
    figures.totalBytes += 3010;
    // The heading line was checked above and is dropped here. The preferences line adds up the
    // buckets, 3000 + 10 bytes and 2 + 1 keys, while the 10 bytes of "zz" alone round up to 1 KB.
    // A single key is written "1 key".
    EXPECT_EQ(storage15Report(figures).split(u'\n').mid(1),
              (QStringList{"Total: 2.0 MB", "Preferences: 3 KB in 3 keys", "Caches folder: 2.0 MB", "URL cache: 12 KB",
                           "Cap: 200 MB \u00b7 auto clean off", "  \u00b7 Orvane Lab: 3 KB / 2 keys",
                           "  \u00b7 Zz: 1 KB / 1 key"}));
}

TEST(CacheFolderTest, MeasuresAndEmptiesOnlyWhatIsItsOwn)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString caches = home.filePath(QStringLiteral("caches"));
    // Stands beside the caches folder and is reached from it only through links. Whatever happens
    // to its files shows that a link was followed.
    const QString outside = home.filePath(QStringLiteral("outside"));
    write(caches + QStringLiteral("/native-catalog-v1.json"), 1000);
    write(caches + QStringLiteral("/.hidden"), 10);
    write(caches + QStringLiteral("/alert-art/orvane-alert-21.jpg"), 300);
    write(caches + QStringLiteral("/alert-art/deep/more.jpg"), 200);
    write(caches + QStringLiteral("/search-index.json"), 5000); // kept
    write(outside + QStringLiteral("/precious.mkv"), 7000);
    ASSERT_TRUE(QFile::link(outside, caches + QStringLiteral("/linked-folder")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/precious.mkv"), caches + QStringLiteral("/linked-file")));
    // A link one level down, so that the walk through subfolders has to pass over links as well,
    // not just the top level.
    ASSERT_TRUE(QFile::link(outside, caches + QStringLiteral("/alert-art/linked-inside")));

    // The second member names entries of the folder that are kept: they are neither counted nor
    // removed.
    const CacheFolder folder{caches, {QStringLiteral("search-index.json")}};
    EXPECT_TRUE(folder.usable());
    // The sum is 1000 + 10 + 300 + 200, so hidden and nested files count. Following a link would
    // add at least the 7000 bytes of precious.mkv.
    EXPECT_EQ(folder.size(), 1510); // no link followed, the kept index passed over
    folder.empty();
    // Hidden entries have to be asked for, or a leftover .hidden would go unseen. With the index
    // alone in the list, the subfolder and the links themselves are gone too.
    EXPECT_EQ(QDir(caches).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"search-index.json"});
    EXPECT_EQ(QFileInfo(outside + QStringLiteral("/precious.mkv")).size(), 7000);
    EXPECT_EQ(folder.size(), 0);

    // No folder, a relative one, or one that is a link: nothing is measured and nothing goes.
    write(outside + QStringLiteral("/also.txt"), 5);
    // The link leads to a real folder, so refusing it takes a look at the link itself and not at
    // what it points to.
    ASSERT_TRUE(QFile::link(outside, home.filePath(QStringLiteral("caches-link"))));
    for (const QString &path : {QString(), QStringLiteral("outside"), home.filePath(QStringLiteral("missing")),
                                home.filePath("caches-link")}) {
        const CacheFolder unusable{path, {}};
        EXPECT_FALSE(unusable.usable()) << path.toStdString();
        EXPECT_EQ(unusable.size(), 0);
        // Called although the folder is unusable, since emptying must check for itself and do
        // nothing. The files outside, looked at after the loop, would show a deletion through the
        // link.
        unusable.empty();
    }
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/also.txt")));
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/precious.mkv")));
}

TEST(CacheFolderTest, CleanOnLaunchTrimsTheOldestFilesToTheCap)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QDateTime start(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
    // The files are 1000 bytes each. The kept index is the oldest of them, so a trim that went by
    // age alone would take it first.
    const struct
    {
        const char *path;
        int daysOld;
    } files[] = {{"old.json", 30},
                 {"alert-art/older.jpg", 40},
                 {"alert-art/new.jpg", 1},
                 {"newest.json", 0},
                 {"search-index.json", 90}};
    for (const auto &file : files) {
        const QString path = home.filePath(QString::fromLatin1(file.path));
        write(path, 1000);
        // The helper's own writing stamps the present time, so the date is set afterwards through
        // a second opening. ReadWrite leaves the 1000 bytes in place, where WriteOnly would cut
        // the file to nothing.
        QFile stamped(path);
        ASSERT_TRUE(stamped.open(QIODevice::ReadWrite));
        ASSERT_TRUE(stamped.setFileTime(start.addDays(-file.daysOld), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral("old.json")), home.filePath(QStringLiteral("link"))));
    const CacheFolder folder{home.path(), {QStringLiteral("search-index.json")}};
    folder.trimTo(4000); // at the cap already: nothing goes
    EXPECT_EQ(folder.size(), 4000);
    // Whole files go, oldest first, whichever subfolder they are in: older.jpg at 40 days leaves
    // 3000, old.json at 30 days leaves 2000, and that is under 2500. The result may therefore lie
    // below the cap.
    folder.trimTo(2500);
    EXPECT_EQ(folder.size(), 2000);
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("alert-art/older.jpg"))));
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("old.json"))));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("alert-art/new.jpg"))));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("search-index.json"))));
    // The link now points to a file that was trimmed away, so QFile::exists would say false.
    // isSymLink looks at the link itself and shows that it was left alone.
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("link"))).isSymLink());

    // The trim follows the room's switch and cap.
    Settings settings{QString()};
    // With nothing stored the switch counts as on and the cap as 200 MB, a megabyte being
    // 1'000'000 bytes as in the byte texts.
    EXPECT_EQ(Storage15Store::launchTrimBytes(settings), 200'000'000);
    settings.setInteger(Storage15Store::capKey, 50);
    EXPECT_EQ(Storage15Store::launchTrimBytes(settings), 50'000'000);
    settings.setFlag(Storage15Store::autoCleanKey, false);
    // With the switch off there is no value at all, which a caller can tell apart from a cap of
    // zero bytes.
    EXPECT_EQ(Storage15Store::launchTrimBytes(settings), std::nullopt);
}

TEST(StorageStore, SettingsReadWithDefaultsKeptInRangeAndWrittenAtOnce)
{
    {
        // The settings and the clock are declared before the store so that they outlive it, since
        // locals are destroyed in reverse order.
        Settings settings{QString()};
        ManualClock clock;
        settings.setText(Storage15Store::autoCleanKey, QStringLiteral("yes")); // the wrong kind
        // The cap is held between 50 and 500 both ways: 9000 reads as 500, and the 10 set further
        // down is stored as 50.
        settings.setInteger(Storage15Store::capKey, 9000);
        Storage15Store store({settings, clock, {}, {}});
        EXPECT_TRUE(store.autoClean());
        EXPECT_EQ(store.capMB(), 500);
        EXPECT_EQ(store.lastCleanup(), std::nullopt);
        store.setAutoClean(false);
        store.setCapMB(10);
        EXPECT_EQ(settings.flag(Storage15Store::autoCleanKey), false);
        EXPECT_EQ(settings.integer(Storage15Store::capKey), 50);
        EXPECT_EQ(store.capMB(), 50);
    }
    // The store went in mid-round: its worker's wait unwinds on the next turns of the event loop.
    unwind();
}

TEST(StorageStore, MeasuresOffTheMainThreadAndClearsWhatWasAsked)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    write(home.filePath(QStringLiteral("a.json")), 4000);
    // Lies in a folder whose name is kept, so the 50 bytes inside it must not be counted, nor
    // removed later.
    write(home.filePath(QStringLiteral("run/socket")), 50);
    Settings settings{QString()};
    ManualClock clock;
    qint64 pictures = 1200;
    int dropped = 0;
    settings.setInteger(QStringLiteral("player.subtitleSize"), 20);
    settings.setText(QStringLiteral("x"), QStringLiteral("abc"));
    Storage15Store store(
        {settings,
         clock,
         Storage15Store::Device{CacheFolder{home.path(), {QStringLiteral("run")}}, [&] { return pictures; },
                                [&] {
                                    ++dropped;
                                    pictures = 0;
                                }},
         {}});
    // Making the store already starts a round, without a call to refresh.
    EXPECT_TRUE(store.measuring());
    ASSERT_TRUE(settled(store));
    EXPECT_EQ(store.buckets().size(), 2);
    EXPECT_EQ(store.cacheBytes(), 4000);
    EXPECT_EQ(store.urlCacheBytes(), 1200);
    // 27 is 8 + 19 for the subtitle size and 4 is 3 + 1 for "x". Then come the folder and the
    // pictures, 5231 in all.
    EXPECT_EQ(store.totalBytes(), 27 + 4 + 4000 + 1200);

    // A bucket goes with the keys it had when measured; a key of its group added since stays.
    const Storage15Bucket player = store.buckets().at(0);
    ASSERT_EQ(player.name, QStringLiteral("player"));
    settings.setFlag(QStringLiteral("player.newer"), true);
    // Moves the time on, so a cleanup stamped with the moment the store was made would not match.
    clock.advance(std::chrono::minutes(5));
    store.clearBucket(player);
    EXPECT_FALSE(settings.contains(QStringLiteral("player.subtitleSize")));
    EXPECT_TRUE(settings.contains(QStringLiteral("player.newer")));
    EXPECT_EQ(store.lastCleanup(), clock.now());
    EXPECT_EQ(settings.date(Storage15Store::lastCleanupKey), clock.now());
    ASSERT_TRUE(settled(store));
    const QStringList names = [&] {
        QStringList list;
        for (const Storage15Bucket &bucket : store.buckets())
            list << bucket.name;
        return list;
    }();
    // The lab15 group is new: the time of the cleanup is itself stored under a lab15 key. Its date
    // counts 16 before the key's name is added, which puts it ahead of player.newer with 8 + 12 =
    // 20.
    EXPECT_EQ(names, (QStringList{"lab15", "player", "x"}));

    // Both caches: the pictures dropped, the folder emptied but for what it keeps.
    store.clearCaches();
    ASSERT_TRUE(settled(store));
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(store.cacheBytes(), 0);
    EXPECT_EQ(store.urlCacheBytes(), 0);
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("a.json"))));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("run/socket"))));
    EXPECT_TRUE(settings.contains(QStringLiteral("x"))); // settings are not caches

    // A store made without the device's folder deletes nothing.
    write(home.filePath(QStringLiteral("b.json")), 10);
    Storage15Store bare({settings, clock, {}, {}});
    // The empty third member means no folder was handed over. The call must still end its round,
    // and b.json must outlast it.
    bare.clearCaches();
    ASSERT_TRUE(settled(bare));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("b.json"))));
}

// The lab's reset from the storage room, with every room's store made: each shows its defaults at once, and
// nothing erased comes back, neither at once nor at a store's next change. Keys outside the lab stay.
TEST(StorageStore, EveryLabStoreFollowsTheResetAndWritesNothingErasedBack)
{
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;
    LabStores stores(settings, {clock, transfer, QUrl(QStringLiteral("https://service.test"))});

    // The rooms are moved off their defaults first, as otherwise a store that ignored the reset
    // would look just like one that followed it.
    stores.taste().setMood(Taste15Mood::dark);
    stores.queue().seed({WatchTick{clock.now(), 60, false, 21, 3, QStringLiteral("Series")}});
    stores.session().setDailyCap(9);
    stores.health().setAutoCheck(true);
    stores.reading().setCanvas(Reading15Canvas::sepia);
    stores.collections().createList(QStringLiteral("Kept until the reset"));
    Storage15Store &storage = stores.storage();
    storage.setCapMB(350);
    storage.setAutoClean(false);
    settings.setText(QStringLiteral("player.quality"), QStringLiteral("1080p"));
    ASSERT_TRUE(settled(storage));
    // Taken only for the failure message further down, to show which keys were there before the
    // reset.
    const QStringList before = settings.keys();

    storage.resetLab();
    EXPECT_EQ(stores.taste().mood(), Taste15Mood::any);
    EXPECT_TRUE(stores.queue().items().isEmpty());
    EXPECT_EQ(stores.session().dailyCap(), Session15Store::defaultDailyCap);
    EXPECT_FALSE(stores.health().autoCheck());
    EXPECT_EQ(stores.reading().canvas(), Reading15Canvas::black);
    // The list made above is gone and the two that a fresh store offers are back, "Watch next"
    // first.
    ASSERT_EQ(stores.collections().lists().size(), 2);
    EXPECT_EQ(stores.collections().lists().at(0).name, QStringLiteral("Watch next"));
    // The room's own two settings stay, and so does the time of this cleanup.
    EXPECT_EQ(storage.capMB(), 350);
    EXPECT_FALSE(storage.autoClean());
    EXPECT_EQ(storage.lastCleanup(), clock.now());

    // Gathered after the getters above were called, so a store that wrote its defaults back on
    // being read would show up here as an extra key.
    QStringList lab;
    for (const QString &key : settings.keys()) {
        if (key.startsWith(u"lab15."))
            lab << key;
    }
    EXPECT_EQ(lab, (QStringList{Storage15Store::autoCleanKey, Storage15Store::capKey, Storage15Store::lastCleanupKey}))
        << before.join(u' ').toStdString();
    EXPECT_EQ(settings.text(QStringLiteral("player.quality")), QStringLiteral("1080p"));

    // A change in one room writes that setting alone, not what the room held before the reset.
    stores.reading().setDim(true);
    // Neither change touches the canvas or the mood set earlier. If a store saved all it holds at
    // each change, those two keys would return, which the next lines rule out.
    stores.taste().setMinScore(7);
    EXPECT_FALSE(settings.contains(Reading15Store::canvasKey));
    EXPECT_FALSE(settings.contains(Taste15Store::moodKey));
    ASSERT_TRUE(settled(storage));
    EXPECT_EQ(storage.buckets().at(0).name, QStringLiteral("lab15"));
}

TEST(StorageStore, ClearingTheLabBucketShowsTheRoomsDefaultsAtOnce)
{
    {
        Settings settings{QString()};
        ManualClock clock;
        LabStores stores(settings, clock);
        stores.reading().setCanvas(Reading15Canvas::sepia);
        Storage15Store &storage = stores.storage();
        storage.setCapMB(100);
        // A bucket is cleared by the keys it had when measured, so a new round is needed for the
        // canvas and the cap just set to be among them.
        storage.refresh();
        ASSERT_TRUE(settled(storage));
        const auto lab = std::find_if(storage.buckets().begin(), storage.buckets().end(),
                                      [](const Storage15Bucket &bucket) { return bucket.name == u"lab15"; });
        // Stops here if the group is missing, because the end iterator must not be dereferenced.
        ASSERT_NE(lab, storage.buckets().end());
        storage.clearBucket(*lab);
        // Unlike the lab's reset, which spares the room's own two settings, clearing the lab15
        // bucket takes them too, so the cap falls from 100 to its default.
        EXPECT_EQ(storage.capMB(), Storage15Store::defaultCapMB);
        EXPECT_TRUE(storage.autoClean());
        EXPECT_EQ(stores.reading().canvas(), Reading15Canvas::black);
        // The one key left is the time of this very cleanup.
        EXPECT_EQ(settings.keys(), QStringList{Storage15Store::lastCleanupKey});
    }
    // The store went in mid-round: its worker's wait unwinds on the next turns of the event loop.
    unwind();
}

TEST(StorageScreenTest, EveryClearingWaitsForItsDestructiveAnswer)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    write(home.filePath(QStringLiteral("a.json")), 4000);
    Settings settings{QString()};
    ManualClock clock;
    settings.setText(QStringLiteral("player.quality"), QStringLiteral("1080p"));
    settings.setText(QStringLiteral("lab15.read.canvas"), QStringLiteral("sepia"));
    // The folder comes without the two picture callbacks, so clearing both caches has to work when
    // there are no pictures to drop.
    Storage15Store store({settings, clock, {CacheFolder{home.path(), {}}, {}, {}}, {}});
    QString copied;
    // The screen hands its text to this callback, so the test can read what was copied without a
    // system clipboard.
    StorageScreen screen({store, [&](const QString &text) { copied = text; }});
    ASSERT_TRUE(settled(store));
    EXPECT_EQ(screen.lastCleanupText(), QStringLiteral("never"));
    EXPECT_EQ(screen.buckets()->items().size(), 2);

    screen.askClearBucket(QStringLiteral("player"));
    EXPECT_TRUE(screen.bucketQuestion()->isPresented());
    EXPECT_EQ(screen.bucketQuestion()->title(), QStringLiteral("Clear Player preferences?"));
    EXPECT_EQ(screen.bucketQuestion()->message(),
              QStringLiteral("This removes 1 stored keys. The app falls back to defaults."));
    screen.bucketQuestion()->choose(QStringLiteral("cancel"));
    EXPECT_TRUE(settings.contains(QStringLiteral("player.quality")));
    // The question has to be asked anew after a cancel, as the first answer closed the matter
    // without removing anything.
    screen.askClearBucket(QStringLiteral("player"));
    screen.bucketQuestion()->choose(QStringLiteral("clear"));
    EXPECT_FALSE(settings.contains(QStringLiteral("player.quality")));
    EXPECT_NE(screen.lastCleanupText(), QStringLiteral("never"));

    screen.askClearCaches();
    EXPECT_EQ(screen.cachesQuestion()->title(), QStringLiteral("Clear both caches?"));
    // Escape counts as a cancel, and the question reports the key as handled.
    EXPECT_TRUE(screen.cachesQuestion()->handleKey(Qt::Key_Escape));
    // Files are cleared in a round off the main thread. Waiting first gives a clearing started by
    // mistake the time to show, so the check that follows means something.
    ASSERT_TRUE(settled(store));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("a.json"))));
    screen.askClearCaches();
    screen.cachesQuestion()->choose(QStringLiteral("clear"));
    ASSERT_TRUE(settled(store));
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("a.json"))));

    screen.askReset();
    EXPECT_EQ(screen.resetQuestion()->title(), QStringLiteral("Reset the Lab?"));
    screen.resetQuestion()->choose(QStringLiteral("cancel"));
    EXPECT_TRUE(settings.contains(QStringLiteral("lab15.read.canvas")));
    screen.askReset();
    screen.resetQuestion()->choose(QStringLiteral("reset"));
    // Looked at without waiting, as the settings go at once, while the file above was checked only
    // after a round had ended.
    EXPECT_FALSE(settings.contains(QStringLiteral("lab15.read.canvas")));

    EXPECT_EQ(screen.copyText(), QStringLiteral("Copy storage report"));
    // The reset starts another round. The report must be copied after it, or the copied text and
    // the store's own could rest on different figures.
    ASSERT_TRUE(settled(store));
    screen.copyReport();
    EXPECT_EQ(copied, store.reportText());
    EXPECT_EQ(screen.copyText(), QStringLiteral("Report copied"));
}

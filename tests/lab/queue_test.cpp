// The Smart Queue's store: seeding from the watch log, pinning, moving, shuffling, removing and marking
// watched, that an unknown entry changes and saves nothing, the stored format with exact 64-bit numbers,
// stored values it cannot read, the lab's reset, and that a seed reaches the disk in one write.

#include "test_support.h"

#include "app/credits/ledger_records.h"
#include "app/lab/lab_stores.h"
#include "app/lab/queue_store.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;

namespace {

// Fills in only what the queue tests look at; the rest of the tick keeps its defaults.
WatchTick tick(qint64 animeID, qint64 episode, const char *title = "Series")
{
    WatchTick watched;
    watched.animeID = animeID;
    watched.episode = episode;
    watched.title = QString::fromUtf8(title);
    return watched;
}

// A key is the series and the episode around a "#", so episode 6 of series 7 gives "7#6". The list
// keeps the queue's order, which lets one comparison check both content and order.
QStringList keys(const QList<Queue15Item> &items)
{
    QStringList result;
    for (const Queue15Item &item : items)
        result << item.deliveredKey();
    return result;
}

// The store is declared after the settings and the clock it is built on, so it is also destroyed
// before them.
class QueueStore : public ::testing::Test
{
protected:
    Settings settings{QString()};
    ManualClock clock;
    Queue15Store store{settings, clock};
    QSignalSpy writes{&settings, &Settings::changed};

    // Five unpinned entries, series 1 to 5 at episode 2; the spy starts counting after them.
    void fill()
    {
        // Each tick logs episode 1, so the queue holds "1#2" to "5#2". A series whose next episode
        // is already queued adds nothing, so the full five need an empty queue.
        store.seed({tick(1, 1), tick(2, 1), tick(3, 1), tick(4, 1), tick(5, 1)});
        writes.clear();
    }
    // Returns a copy, so the id still names its entry after the queue is reordered.
    QUuid idAt(qsizetype at) const { return store.items().at(at).id; }
    // How often the stored queue changed; the settings keep no write of a value they already hold.
    qsizetype queueWrites() const
    {
        // The signal's first argument is the key that changed; writes of the delivered keys are
        // left out of this count.
        return std::count_if(writes.begin(), writes.end(), [](const QList<QVariant> &arguments) {
            return arguments.at(0) == Queue15Store::itemsKey;
        });
    }
};

} // namespace

TEST_F(QueueStore, SeedingQueuesTheEpisodeAfterTheHighestLoggedOne)
{
    // The highest episode wins and brings its title; a tie keeps the first title in log order.
    EXPECT_EQ(store.seed({tick(7, 3, "Three"), tick(7, 5, "Five"), tick(7, 4, "Four"), tick(8, 5, "First"),
                          tick(8, 5, "Second"), tick(9, 12, "Last")}),
              3);
    ASSERT_EQ(keys(store.items()), (QStringList{u"7#6"_qs, u"8#6"_qs, u"9#13"_qs}));
    EXPECT_EQ(store.items()[0].title, u"Five");
    EXPECT_EQ(store.items()[1].title, u"First");
    EXPECT_EQ(store.items()[0].addedAt, clock.now());
    EXPECT_FALSE(store.items()[0].cover);
    EXPECT_FALSE(store.items()[0].pinned);
    // Counts changes of the stored value, not disk writes: a single seed call saves after each of
    // its three additions.
    EXPECT_EQ(queueWrites(), 3); // one save per addition
    EXPECT_EQ(store.seriesCount(), 3);
    // Each entry counts as 24 minutes: 3 × 24 = 72.
    EXPECT_EQ(store.estimatedMinutes(), 72);

    // Seeding again adds and saves nothing; a grown log adds the next episode and keeps the queued one.
    writes.clear();
    EXPECT_EQ(store.seed({tick(7, 5)}), 0);
    EXPECT_EQ(store.seed({}), 0);
    EXPECT_EQ(writes.count(), 0);
    // The log now ends at 7, so episode 8 goes to the end while "7#6" stays where it was.
    EXPECT_EQ(store.seed({tick(7, 5), tick(7, 7)}), 1);
    EXPECT_EQ(keys(store.items()), (QStringList{u"7#6"_qs, u"8#6"_qs, u"9#13"_qs, u"7#8"_qs}));
    // Four entries but three series, as series 7 is queued twice.
    EXPECT_EQ(store.seriesCount(), 3);

    // A watched episode comes back while the log still ends one before it; its key stays delivered once.
    store.markWatched(idAt(0));
    EXPECT_EQ(store.played(), QSet<QString>{u"7#6"_qs});
    // Only the queue is searched for the next episode, not the delivered keys, so "7#6" is added
    // again once it has left the queue.
    EXPECT_EQ(store.seed({tick(7, 5)}), 1);
    EXPECT_EQ(store.items().last().deliveredKey(), u"7#6");
    store.markWatched(store.items().last().id);
    EXPECT_EQ(store.played(), QSet<QString>{u"7#6"_qs});

    // No episode follows the largest one, and nothing wraps round to a negative number.
    EXPECT_EQ(store.seed({tick(10, std::numeric_limits<qint64>::max())}), 0);
}

TEST_F(QueueStore, PinningMovingAndMarkingWatchedFindTheEntryById)
{
    fill();
    // Held by id because the position changes with every pin: 1 2 3 4 5 becomes 3 1 2 4 5, and
    // unpinning gives 1 2 4 5 3, not the old place.
    const QUuid third = idAt(2);
    store.togglePin(third);
    EXPECT_EQ(idAt(0), third);
    EXPECT_TRUE(store.items()[0].pinned);
    store.togglePin(third);
    EXPECT_EQ(store.items().last().id, third);
    EXPECT_FALSE(store.items().last().pinned);

    const QList<Queue15Item> before = store.items();
    store.moveToTop(idAt(0)); // already first: the same order
    EXPECT_EQ(store.items(), before);
    // The order 1 2 4 5 3 becomes 5 1 2 4 3: the entry is taken out and the others keep their
    // order behind it.
    store.moveToTop(idAt(3));
    EXPECT_EQ(store.items()[0], before[3]);
    EXPECT_EQ(store.items()[1], before[0]);

    // An entry that has left the queue changes and saves nothing.
    const Queue15Item gone = store.items()[1];
    // Removing is not watching: the entry leaves without its key being delivered. Its own save is
    // cleared from the spy before the unknown id is tried.
    store.remove(gone.id);
    EXPECT_FALSE(store.played().contains(gone.deliveredKey()));
    writes.clear();
    const QList<Queue15Item> after = store.items();
    for (auto operation :
         {&Queue15Store::togglePin, &Queue15Store::moveToTop, &Queue15Store::markWatched, &Queue15Store::remove})
        (store.*operation)(gone.id);
    EXPECT_EQ(store.items(), after);
    EXPECT_TRUE(store.played().isEmpty());
    // Counts writes of every key, so a delivered key saved for the missing entry would show here
    // too.
    EXPECT_EQ(writes.count(), 0);

    // Emptying keeps the delivered keys, clearing them keeps the queue.
    store.markWatched(idAt(0));
    store.clear();
    EXPECT_EQ(store.played().size(), 1);
    EXPECT_FALSE(store.next());
    EXPECT_EQ(store.estimatedMinutes(), 0);
    // The entry marked watched above was series 5, yet all five come back, since a delivered key
    // does not keep its episode out of a seed.
    fill();
    store.clearPlayed();
    EXPECT_EQ(store.items().size(), 5);
    EXPECT_TRUE(store.played().isEmpty());
}

TEST_F(QueueStore, ShuffleKeepsThePinnedInFrontAndSavesEvenWhenNothingMoves)
{
    fill();
    store.togglePin(idAt(3));
    // The first pin gave 4 1 2 3 5, so the last place still holds series 5; both pinned entries
    // now fill the first two places.
    store.togglePin(idAt(4));
    const QList<Queue15Item> pinned = store.items().mid(0, 2);
    // Compared as a set because a shuffle may give any order, the old one included.
    QSet<QString> all;
    for (const Queue15Item &item : store.items())
        all.insert(item.deliveredKey());
    // A shuffle that also mixed the two pinned entries would keep their order by chance about half
    // the time, so a single round could pass; twenty in a row hardly can.
    for (int round = 0; round < 20; ++round) {
        store.shuffle();
        EXPECT_EQ(store.items().mid(0, 2), pinned);
        QSet<QString> now;
        for (const Queue15Item &item : store.items())
            now.insert(item.deliveredKey());
        EXPECT_EQ(now, all);
    }
    // The loop variable only counts the three unpinned entries. Each pin moves its entry forward,
    // which brings another unpinned one to the last place.
    for (qsizetype at = 2; at < 5; ++at)
        store.togglePin(idAt(4)); // pins the unpinned one at the end each time
    const QList<Queue15Item> everyPinned = store.items();
    store.shuffle();
    EXPECT_EQ(store.items(), everyPinned);
}

TEST_F(QueueStore, MoveAndRemoveAtFollowTheListReorderingConvention)
{
    struct Case
    {
        // Indices into the list before the move, in any order: {3, 1} still puts series 2 ahead of
        // series 4.
        QList<qsizetype> positions;
        // The gap to insert at, counted before the moved entries are taken out: moving 0 to 2
        // lands series 1 between 2 and 3, and 5 means the end. A target past the end, such as 9,
        // changes nothing.
        qsizetype target;
        QStringList order; // of series 1 to 5
    };
    const QList<Case> cases{
        {{0}, 2, {u"2"_qs, u"1"_qs, u"3"_qs, u"4"_qs, u"5"_qs}},
        {{4}, 0, {u"5"_qs, u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}},
        {{0, 2}, 5, {u"2"_qs, u"4"_qs, u"5"_qs, u"1"_qs, u"3"_qs}},
        {{3, 1}, 0, {u"2"_qs, u"4"_qs, u"1"_qs, u"3"_qs, u"5"_qs}},
        {{1}, 1, {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs}},
        {{1}, 9, {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs}},
    };
    for (const Case &c : cases) {
        // Without emptying first, the seed would find all five entries queued and leave the
        // previous case's order in place.
        store.clear();
        fill();
        store.move(c.positions, c.target);
        QStringList order;
        for (const Queue15Item &item : store.items())
            order << QString::number(item.animeID);
        EXPECT_EQ(order, c.order) << c.target;
        const bool unmoved = order == QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs};
        // The last two cases end in the order they began with, so the stored value stays the same
        // and no change is counted.
        EXPECT_EQ(queueWrites(), unmoved ? 0 : 1) << c.target;
    }

    store.clear();
    fill();
    // Positions refer to the list before the removal: 4 and 0 take series 5 and 1, the repeated 0
    // does not take series 2 as well, and 7 is ignored.
    store.removeAt({4, 0, 0, 7});
    EXPECT_EQ(keys(store.items()), (QStringList{u"2#2"_qs, u"3#2"_qs, u"4#2"_qs}));
    EXPECT_TRUE(store.played().isEmpty());
}

TEST_F(QueueStore, TheStoredQueueKeepsEveryFieldAndItsNumbersExact)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // One below the largest number is the last episode that still has a next one. The second tick
    // checks that a negative series is kept as it is, giving "-4#1".
    store.seed({tick(largest, largest - 1, "Big"), tick(-4, 0, "Odd")});
    store.togglePin(idAt(0));
    store.markWatched(idAt(1));
    const QByteArray stored = *settings.data(Queue15Store::itemsKey);
    const QJsonObject first = QJsonDocument::fromJson(stored).array().at(0).toObject();
    // Ids are stored in upper case without braces, whereas QUuid writes lower case.
    EXPECT_EQ(first.value(u"id").toString(), idAt(0).toString(QUuid::WithoutBraces).toUpper());
    EXPECT_FALSE(first.contains(u"cover"));
    // Searched in the raw bytes, because a double cannot hold 2^63 - 1 and would round it to 2^63.
    EXPECT_TRUE(stored.contains("9223372036854775807"));
    // 2026-12-28 12:00 UTC is this many seconds after the reference date.
    EXPECT_DOUBLE_EQ(first.value(u"addedAt").toDouble(), 820152000.0);

    // The constructor reads what the first store saved, so this compares a full round trip.
    Queue15Store again(settings, clock);
    EXPECT_EQ(again.items(), store.items());
    EXPECT_EQ(again.items()[0].animeID, largest);
    EXPECT_EQ(again.items()[0].episode, largest);
    EXPECT_TRUE(again.items()[0].pinned);
    EXPECT_EQ(again.played(), QSet<QString>{u"-4#1"_qs});
}

TEST(QueueFormat, AnEntryWithAMissingOrWrongFieldRefusesTheWholeArray)
{
    const QJsonObject good{{u"id"_qs, u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_qs},
                           {u"animeID"_qs, 21},
                           {u"title"_qs, u"One"_qs},
                           {u"episode"_qs, 5},
                           {u"addedAt"_qs, 10.5},
                           {u"pinned"_qs, true}};
    // The entry under test follows a good one, so a refusal shows that one bad entry costs the
    // whole array.
    const auto decode
        = [&](const QJsonObject &entry) { return decodeQueue(QJsonDocument(QJsonArray{good, entry}).toJson()); };
    const std::optional<QList<Queue15Item>> read = decode(good);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->at(0).cover);
    // Times are stored as seconds from the start of 2001 in UTC, so 10.5 reads as ten seconds and
    // 500 milliseconds.
    EXPECT_EQ(read->at(0).addedAt, QDateTime(QDate(2001, 1, 1), QTime(0, 0, 10, 500), Qt::UTC));
    QJsonObject withCover = good;
    withCover.insert(u"cover"_qs, u"https://covers.example/1.jpg"_qs);
    EXPECT_EQ(decode(withCover)->at(1).cover, u"https://covers.example/1.jpg");

    // One wrong field per case; an undefined value means the field is removed. Nothing is
    // converted: a fraction, a number as text, one beyond 64 bits or 1 for true is refused. A
    // cover may be missing, but not of the wrong type.
    const QList<std::pair<const char *, QJsonValue>> wrong{
        {"pinned", QJsonValue::Undefined},
        {"id", QJsonValue::Undefined},
        {"id", u"not a uuid"_qs},
        {"animeID", 21.5},
        {"animeID", u"21"_qs},
        {"episode", 1e30},
        {"title", 3},
        {"addedAt", u"yesterday"_qs},
        {"cover", 7},
        {"pinned", 1},
    };
    for (const auto &[key, value] : wrong) {
        QJsonObject entry = good;
        if (value.isUndefined())
            entry.remove(QString::fromLatin1(key));
        else
            entry.insert(QString::fromLatin1(key), value);
        EXPECT_FALSE(decode(entry)) << key;
    }
    EXPECT_FALSE(decodeQueue("{\"id\": 1}"));
    EXPECT_FALSE(decodeQueue("not json"));
}

TEST(QueueStoreLoad, StoredValuesItCannotReadAreSetAsideOrGiveNoKeys)
{
    Settings settings{QString()};
    ManualClock clock;
    settings.setData(Queue15Store::itemsKey, "[{\"title\": \"no id\"}]");
    // One element that is not text voids the whole list, so even the readable "1#2" gives no key.
    settings.setList(Queue15Store::playedKey, QJsonArray{u"1#2"_qs, 3});
    Queue15Store store(settings, clock);
    EXPECT_TRUE(store.items().isEmpty());
    EXPECT_TRUE(store.played().isEmpty());
    // The unreadable bytes are kept unchanged under a key of their own.
    EXPECT_EQ(settings.data(Queue15Store::unreadableKey), QByteArray("[{\"title\": \"no id\"}]"));

    settings.setText(Queue15Store::playedKey, u"1#2"_qs);   // not a list at all
    settings.setList(Queue15Store::itemsKey, QJsonArray{}); // not data
    store.reload();
    EXPECT_TRUE(store.played().isEmpty());
    EXPECT_TRUE(store.items().isEmpty());
}

TEST(QueueStoreLoad, AfterTheLabResetTheQueueShowsItsDefaultsAndWritesNothingBack)
{
    Settings settings{QString()};
    ManualClock clock;
    LabStores stores(settings, clock);
    EXPECT_FALSE(stores.hasQueue());
    Queue15Store &queue = stores.queue();
    EXPECT_EQ(&stores.queue(), &queue);
    queue.seed({tick(1, 1), tick(2, 4)});
    queue.markWatched(queue.items()[0].id);
    // Without a stored queue here, the removal below would prove nothing.
    ASSERT_TRUE(settings.contains(Queue15Store::itemsKey));

    settings.remove(Queue15Store::itemsKey);
    settings.remove(Queue15Store::playedKey);
    QSignalSpy changed(&queue, &Queue15Store::changed);
    // Created after the removals, so only writes made by the reload itself are counted.
    QSignalSpy writes(&settings, &Settings::changed);
    stores.reloadAll();
    // The queue and the delivered keys are reloaded together under a single signal.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(queue.items().isEmpty());
    EXPECT_TRUE(queue.played().isEmpty());
    EXPECT_EQ(writes.count(), 0);
    EXPECT_FALSE(settings.contains(Queue15Store::itemsKey));
    EXPECT_FALSE(settings.contains(Queue15Store::playedKey));
}

TEST(QueueStoreLoad, ASeedOfManySeriesReachesTheDiskInOneWrite)
{
    // Declared first so that the folder is deleted last, after the settings that use its file.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Settings settings(folder.filePath(u"settings.json"_qs));
    ManualClock clock;
    Queue15Store store(settings, clock);
    QList<WatchTick> log;
    for (qint64 series = 1; series <= 200; ++series)
        log << tick(series, series);
    EXPECT_EQ(store.seed(log), 200);
    // A viewer's action: written before it returns, in one write for all 200 series.
    EXPECT_EQ(settings.diskWrites(), 1);
    // Reads the file while the first settings object is still alive, so the data cannot have
    // waited for its destructor.
    Settings reread(folder.filePath(u"settings.json"_qs));
    EXPECT_EQ(Queue15Store(reread, clock).items().size(), 200);
}

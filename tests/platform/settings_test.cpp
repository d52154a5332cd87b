// The settings store: typed values that survive a reload, coalesced writes, and a file that is never
// lost, neither when it cannot be read nor when the process dies in the middle of a write.

#include "child_role.h"
#include "test_support.h"

#include "platform/settings.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <csignal>
#include <limits>

using namespace orvane;
using namespace std::chrono_literals;

namespace {

class SettingsTest : public testing::Test
{
protected:
    QString path() const { return test::testHome() + QStringLiteral("/config/orvane/settings.json"); }

    // A file that cannot be opened gives the same empty bytes as an empty one, so a test that must
    // tell them apart asks QFile::exists as well.
    static QByteArray readAll(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The directory is made first because a test may have removed it. A failed assertion here
    // returns from this helper only, and the calling test goes on.
    static void writeAll(const QString &file, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

// One value of each type, with the edges that a careless encoding would bend.
struct Sample
{
    QString key;
    // The alternative held here is the type under test: its index says which getter has to find
    // the value.
    Settings::Value value;
};

// Called once to write and again to compare, so the values have to be the same on every call. Some
// sit where types blur: 9007199254740993 is 2^53 + 1, which a double would round to
// 9007199254740992, and 12.0 must come back as a real although it has no fraction.
std::vector<Sample> samples()
{
    const QDateTime date(QDate(2026, 3, 29), QTime(1, 59, 58, 123), Qt::UTC);
    QByteArray bytes;
    // Every byte value once, including zero and sequences that are not valid UTF-8, so the data
    // cannot pass through the file as plain text.
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return {
        {QStringLiteral("a.flag.false"), false},
        {QStringLiteral("a.flag.true"), true},
        {QStringLiteral("b.int.max"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("b.int.min"), std::numeric_limits<qint64>::min()},
        {QStringLiteral("b.int.past2to53"), qint64(9007199254740993)},
        {QStringLiteral("c.real.whole"), 12.0},
        {QStringLiteral("c.real.huge"), 1e300},
        {QStringLiteral("c.real.fraction"), -0.1},
        {QStringLiteral("d.text.empty"), QString()},
        {QStringLiteral("d.text.accents"), QStringLiteral("Főoldal — 12")},
        {QStringLiteral("e.data.allbytes"), bytes},
        {QStringLiteral("f.date"), date},
        {QStringLiteral("g.list"), QJsonArray{1, QStringLiteral("two"), QJsonObject{{QStringLiteral("x"), true}}}},
        {QStringLiteral("h.map"), QJsonObject{{QStringLiteral("n"), 3}, {QStringLiteral("s"), QStringLiteral("t")}}},
    };
}

// Picks the setter from the type the sample holds, so that one loop can write all the types.
void set(Settings &settings, const Sample &sample)
{
    std::visit(
        [&](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            // The branches compare exact types, and the last one takes whatever is left. A new
            // alternative in Settings::Value needs a branch of its own before that one, or it goes
            // to setMap.
            if constexpr (std::is_same_v<T, bool>)
                settings.setFlag(sample.key, v);
            else if constexpr (std::is_same_v<T, qint64>)
                settings.setInteger(sample.key, v);
            else if constexpr (std::is_same_v<T, double>)
                settings.setReal(sample.key, v);
            else if constexpr (std::is_same_v<T, QString>)
                settings.setText(sample.key, v);
            else if constexpr (std::is_same_v<T, QByteArray>)
                settings.setData(sample.key, v);
            else if constexpr (std::is_same_v<T, QDateTime>)
                settings.setDate(sample.key, v);
            else if constexpr (std::is_same_v<T, QJsonArray>)
                settings.setList(sample.key, v);
            else
                settings.setMap(sample.key, v);
        },
        sample.value);
}

// What each typed getter gives for `key`, in the order of Settings::Value; absent where the type differs.
std::vector<std::optional<Settings::Value>> readEveryType(const Settings &s, const QString &key)
{
    // Brings the getters' different optional types to one, keeping an absent value absent.
    auto wrap = [](auto optional) -> std::optional<Settings::Value> {
        if (!optional)
            return std::nullopt;
        return Settings::Value(*optional);
    };
    // The position in this list is compared with the variant's index, so the order has to follow
    // the alternatives of Settings::Value.
    return {wrap(s.flag(key)), wrap(s.integer(key)), wrap(s.real(key)), wrap(s.text(key)),
            wrap(s.data(key)), wrap(s.date(key)),    wrap(s.list(key)), wrap(s.map(key))};
}

} // namespace

TEST_F(SettingsTest, EveryTypeComesBackAsWrittenAndReadsAbsentAsAnyOtherType)
{
    {
        // The first store is gone before the file is read again, so the second can only know what
        // reached the disk.
        Settings settings(path());
        for (const Sample &sample : samples())
            set(settings, sample);
        ASSERT_TRUE(settings.flush());
    }
    const Settings reloaded(path());
    EXPECT_TRUE(reloaded.setAsidePath().isEmpty());
    for (const Sample &sample : samples()) {
        SCOPED_TRACE(sample.key.toStdString());
        const auto read = readEveryType(reloaded, sample.key);
        for (size_t type = 0; type < read.size(); ++type) {
            // Each key is asked for as every type: the getter of its own type must give the value,
            // and the other seven must give nothing rather than a conversion.
            if (type == sample.value.index()) {
                ASSERT_TRUE(read[type].has_value()) << "lost its value";
                EXPECT_TRUE(*read[type] == sample.value) << "changed on the way through the file";
            } else {
                EXPECT_FALSE(read[type].has_value()) << "also reads as type " << type;
            }
        }
    }
    // Without a fallback a missing key is absent, and with one it gives the fallback. A stored
    // false still wins over a fallback of true.
    EXPECT_FALSE(reloaded.flag(QStringLiteral("never.written")).has_value());
    EXPECT_TRUE(reloaded.flag(QStringLiteral("never.written"), true));
    EXPECT_FALSE(reloaded.flag(QStringLiteral("a.flag.false"), true));
}

// The file is written a value at a time, a large data value in pieces of its Base64: the pieces join into
// the document the JSON writer makes of the whole, and read back as written.
TEST_F(SettingsTest, ALargeDataValueIsWrittenInPiecesThatMakeTheWholeDocument)
{
    QByteArray large;
    // The index is widened because the product passes 32 bits: 1,000,000 * 7919 is about 7.9
    // thousand million. The length leaves a remainder of 2 when divided by 3, so the Base64 ends
    // in padding, which may appear only after the last piece.
    for (int i = 0; i < 1000001; ++i)
        large.append(char((qint64(i) * 7919) >> 3));
    // The quotes and the backslash have to be escaped in a key as well as in a value, and the
    // accented letter must be written as UTF-8.
    const QString quoted = QStringLiteral("z.\"quoted\" k\u00e9y\\");
    {
        Settings settings(path());
        // The keys are set out of order, while the expected document lists them sorted: a.count is
        // set last and comes first.
        settings.setData(QStringLiteral("c.large"), large);
        settings.setData(QStringLiteral("c.empty"), QByteArray());
        settings.setText(quoted, QStringLiteral("line\nbreak \u2603"));
        settings.setInteger(QStringLiteral("a.count"), 42);
        ASSERT_TRUE(settings.flush());
    }
    // Each stored value is an object whose single member is named after its type. That name is
    // what keeps an integer apart from a real, and data apart from text.
    const QJsonObject values{
        {QStringLiteral("a.count"), QJsonObject{{QStringLiteral("integer"), 42}}},
        {QStringLiteral("c.empty"), QJsonObject{{QStringLiteral("data"), QString()}}},
        {QStringLiteral("c.large"), QJsonObject{{QStringLiteral("data"), QString::fromLatin1(large.toBase64())}}},
        {quoted, QJsonObject{{QStringLiteral("text"), QStringLiteral("line\nbreak \u2603")}}},
    };
    // Compared byte for byte, so spacing, member order and escaping all have to match the JSON
    // writer's.
    EXPECT_EQ(readAll(path()),
              QJsonDocument(QJsonObject{{QStringLiteral("values"), values}, {QStringLiteral("version"), 1}})
                  .toJson(QJsonDocument::Compact));
    const Settings reloaded(path());
    EXPECT_EQ(reloaded.data(QStringLiteral("c.large")), large);
    // The value must be present and empty: an absent optional would not equal an empty array.
    EXPECT_EQ(reloaded.data(QStringLiteral("c.empty")), QByteArray());
    EXPECT_EQ(reloaded.text(quoted), QStringLiteral("line\nbreak \u2603"));
}

// A data value is read from the file's Base64 as the document holds it: each length of text that the
// document counts in a different number of bytes reads back whole, and text that is no Base64 is dropped.
TEST_F(SettingsTest, DataOfEveryLengthReadsBackFromTheFileAndBadBase64IsDropped)
{
    // Base64 of 0, 16, 24, 256, 65,536 and 262,148 characters.
    const QList<qsizetype> sizes{0, 12, 18, 192, 49152, 196611};
    // A space and an exclamation mark lie outside the Base64 alphabet, and so do accented letters.
    // Both entries have the right form otherwise, so only their text can get them dropped.
    QJsonObject values{
        {QStringLiteral("bad"), QJsonObject{{QStringLiteral("data"), QStringLiteral("no Base64!")}}},
        {QStringLiteral("accented"), QJsonObject{{QStringLiteral("data"), QStringLiteral("\u00e9t\u00e9")}}}};
    QList<QByteArray> written;
    for (const qsizetype size : sizes) {
        QByteArray bytes(size, Qt::Uninitialized);
        // The second term changes every 256 bytes, so neighbouring blocks differ and a piece read
        // from the wrong place shows up.
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char((i * 131) ^ (i >> 8));
        written.append(bytes);
        values.insert(QStringLiteral("d%1").arg(size),
                      QJsonObject{{QStringLiteral("data"), QString::fromLatin1(bytes.toBase64())}});
    }
    // Written without the store, so reading is tested apart from the store's own writer.
    writeAll(path(),
             QJsonDocument(QJsonObject{{QStringLiteral("values"), values}, {QStringLiteral("version"), 1}})
                 .toJson(QJsonDocument::Compact));
    const Settings settings(path());
    for (qsizetype i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(settings.data(QStringLiteral("d%1").arg(sizes[i])), written[i]) << sizes[i] << " bytes";
    EXPECT_FALSE(settings.contains(QStringLiteral("bad")));
    EXPECT_FALSE(settings.contains(QStringLiteral("accented")));
}

TEST_F(SettingsTest, KeysAreListedSortedAndFollowRemovalAcrossAReload)
{
    {
        // Nothing flushes this store: the reload below relies on its destructor writing what is
        // still pending.
        Settings settings(path());
        settings.setText(QStringLiteral("player.skipIntro"), QStringLiteral("x"));
        settings.setFlag(QStringLiteral("alerts.follows.v1"), true);
        settings.setInteger(QStringLiteral("lab15.queue.items"), 3);
        settings.remove(QStringLiteral("player.skipIntro"));
        // Removing a key that was never set must do no harm.
        settings.remove(QStringLiteral("not.there"));
        EXPECT_EQ(settings.keys(),
                  QStringList({QStringLiteral("alerts.follows.v1"), QStringLiteral("lab15.queue.items")}));
    }
    Settings reloaded(path());
    EXPECT_EQ(reloaded.keys(), QStringList({QStringLiteral("alerts.follows.v1"), QStringLiteral("lab15.queue.items")}));
    EXPECT_FALSE(reloaded.contains(QStringLiteral("player.skipIntro")));
}

TEST_F(SettingsTest, AThousandWritesInARowReachTheDiskAtMostTwiceThroughTheTimer)
{
    Settings settings(path());
    // Each value differs from the one before, so every call is a real change and none can be
    // skipped as already stored.
    for (int i = 1; i <= 1000; ++i)
        settings.setInteger(QStringLiteral("bench.counter"), i);
    EXPECT_EQ(settings.diskWrites(), 0) << "writes must wait for the quiet period";
    EXPECT_FALSE(QFile::exists(path()));

    // No explicit flush: the coalescing timer alone must bring the last value to disk.
    ASSERT_TRUE(test::waitUntil([&] { return settings.diskWrites() > 0; }, 5s));
    // The condition is never true, so this simply waits two quiet periods, long enough for a
    // needless further write to be counted.
    test::waitUntil([] { return false; }, std::chrono::milliseconds(2 * Settings::coalesceMilliseconds));
    EXPECT_LE(settings.diskWrites(), 2);
    // A second store reads the file, so this is the value on disk and not the one the first store
    // holds in memory.
    EXPECT_EQ(Settings(path()).integer(QStringLiteral("bench.counter")), 1000);

    // Writing what is already stored changes nothing and schedules nothing.
    const int before = settings.diskWrites();
    settings.setInteger(QStringLiteral("bench.counter"), 1000);
    // The flush would write at once if the repeated value had been marked as a change, so an
    // unmoved counter shows that nothing was pending.
    settings.flush();
    EXPECT_EQ(settings.diskWrites(), before);
}

TEST_F(SettingsTest, TheFileIsPrivateToTheUser)
{
    Settings settings(path());
    settings.setFlag(QStringLiteral("x"), true);
    ASSERT_TRUE(settings.flush());
    // The mask covers the read, write and execute bits of group and others. A file of mode 0600
    // leaves nothing under it, while 0644 would leave 0x0044.
    EXPECT_EQ(QFile::permissions(path()) & 0x0077, QFileDevice::Permissions())
        << "group or others may read the settings: " << std::hex << int(QFile::permissions(path()));
}

TEST_F(SettingsTest, AnUnreadableFileIsSetAsideAndNeverOverwritten)
{
    // The rows fail at different depths: no content, JSON cut short, a document that is not an
    // object, a version other than 1, and a values member that is not an object. The last three
    // are valid JSON, so parsing alone does not decide.
    const std::vector<std::pair<const char *, QByteArray>> unreadable = {
        {"empty", QByteArray()},
        {"not json", QByteArrayLiteral("{\"version\": 1, \"values\": {")},
        {"an array", QByteArrayLiteral("[1, 2]")},
        {"a later version", QByteArrayLiteral("{\"version\": 2, \"values\": {}}")},
        {"values of the wrong kind", QByteArrayLiteral("{\"version\": 1, \"values\": []}")},
    };
    for (const auto &[what, bytes] : unreadable) {
        SCOPED_TRACE(what);
        // Clears the file and the set-aside copy of the round before, so each round starts with
        // only its own bytes.
        QDir(QFileInfo(path()).absolutePath()).removeRecursively();
        writeAll(path(), bytes);

        Settings settings(path());
        // The store starts empty and stays usable, as the write further down shows.
        EXPECT_TRUE(settings.keys().isEmpty());
        ASSERT_FALSE(settings.setAsidePath().isEmpty());
        EXPECT_EQ(readAll(settings.setAsidePath()), bytes);

        settings.setText(QStringLiteral("after"), QStringLiteral("fresh"));
        ASSERT_TRUE(settings.flush());
        EXPECT_EQ(readAll(settings.setAsidePath()), bytes) << "the set-aside file was touched";
        // New values go to the original path, which a later store reads as usual.
        EXPECT_EQ(Settings(path()).text(QStringLiteral("after")), QStringLiteral("fresh"));
    }
}

TEST_F(SettingsTest, AFileReadAheadGivesTheSameStoreAndIsSetAsideOnlyOnceTaken)
{
    {
        Settings settings(path());
        settings.setData(QStringLiteral("blob"), QByteArray(300000, 'h'));
        settings.setText(QStringLiteral("name"), QStringLiteral("Ren\u00e9"));
        ASSERT_TRUE(settings.flush());
    }
    // The read starts here without a store. The constructor then takes the result over from the
    // future and has to end up with the same values and path as one that read the file itself.
    QFuture<Settings::Stored> ahead = Settings::readAhead(path());
    const Settings read(std::move(ahead));
    EXPECT_EQ(read.data(QStringLiteral("blob")), QByteArray(300000, 'h'));
    EXPECT_EQ(read.text(QStringLiteral("name")), QStringLiteral("Ren\u00e9"));
    EXPECT_EQ(read.filePath(), path());

    const QByteArray unreadable = QByteArrayLiteral("{\"version\": 1, \"values\": {");
    writeAll(path(), unreadable);
    QFuture<Settings::Stored> pending = Settings::readAhead(path());
    // Waiting first makes the next check meaningful: the reading is over by then, and the file
    // must still be in its place.
    pending.waitForFinished();
    EXPECT_EQ(readAll(path()), unreadable) << "the file was moved before a store took it";
    const Settings taken(std::move(pending));
    ASSERT_FALSE(taken.setAsidePath().isEmpty());
    EXPECT_EQ(readAll(taken.setAsidePath()), unreadable);
    // Taking the result moves the file away rather than copying it.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(SettingsTest, AFileIsReadAheadEvenWhileEveryThreadOfTheSharedPoolIsHeld)
{
    {
        Settings settings(path());
        settings.setText(QStringLiteral("name"), QStringLiteral("kept"));
        ASSERT_TRUE(settings.flush());
    }
    // As on a machine of one processor, whose one pool thread the stored catalogue's reader holds until the
    // first frame.
    QThreadPool *pool = QThreadPool::globalInstance();
    // The pool is shared by the whole program, so its limit is noted here and put back before the
    // test ends.
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    // Two signals: one keeps the pool's thread occupied until the test lets go, the other reports
    // that the thread really is occupied.
    QSemaphore held;
    QSemaphore holding;
    pool->start([&] {
        holding.release();
        held.acquire();
    });
    // Without this wait the read could start before the blocking task and take the only thread,
    // and the test would pass without proving anything.
    holding.acquire();
    QFuture<Settings::Stored> ahead = Settings::readAhead(path());
    const QDeadlineTimer deadline(10s);
    // Polls against a deadline, so that a read queued behind the held thread ends in a failed
    // assertion and not in a hang.
    while (!ahead.isFinished() && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    const bool read = ahead.isFinished();
    // The thread is released and the pool restored before the assertion. A failed ASSERT leaves
    // the test at once, and the blocking task still refers to the semaphores on this stack.
    held.release();
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    ASSERT_TRUE(read) << "the read waited for the held thread";
    EXPECT_EQ(Settings(std::move(ahead)).text(QStringLiteral("name")), QStringLiteral("kept"));
}

TEST_F(SettingsTest, AValueOfUnknownFormIsDroppedWhileTheOthersLoad)
{
    // Only the first entry has exactly one known type with a fitting value. The others have an
    // unknown type, a fraction where an integer is due, and two types at once. One bad entry costs
    // only itself: the file is not set aside.
    writeAll(path(),
             QByteArrayLiteral(R"({"version":1,"values":{"good":{"integer":7},"odd":{"colour":"red"},)"
                               R"("fraction":{"integer":7.5},"both":{"flag":true,"text":"x"}}})"));
    const Settings settings(path());
    EXPECT_TRUE(settings.setAsidePath().isEmpty());
    EXPECT_EQ(settings.keys(), QStringList{QStringLiteral("good")});
    EXPECT_EQ(settings.integer(QStringLiteral("good")), 7);
}

// The file writes dates in UTC with a four-digit year: one whose UTC form falls outside those years would be
// read once and lost at the next write, so it is not read at all.
TEST_F(SettingsTest, ADateTheFileCannotWriteBackIsDropped)
{
    // In UTC the first date falls at 23:00 on the last day before year 1, and the second at
    // 00:59:59.999 on the first day of year 10000. The third moves back to 22:59:59.999 on the
    // last day of 9999 and still fits.
    writeAll(path(),
             QByteArrayLiteral(R"({"version":1,"values":{"early":{"date":"0001-01-01T00:00:00+01:00"},)"
                               R"("late":{"date":"9999-12-31T23:59:59.999-01:00"},)"
                               R"("edge":{"date":"9999-12-31T23:59:59.999+01:00"}}})"));
    {
        Settings settings(path());
        EXPECT_EQ(settings.keys(), QStringList{QStringLiteral("edge")});
        // The change makes the store write the file again when it is destroyed, so the date read
        // below has been through a write as well as a read.
        settings.setFlag(QStringLiteral("written"), true);
    }
    const Settings reread(path());
    EXPECT_EQ(reread.date(QStringLiteral("edge")), QDateTime(QDate(9999, 12, 31), QTime(22, 59, 59, 999), Qt::UTC));
}

namespace {

// The child of the next test: replaces the file as fast as it can until it is killed.
int writeSettingsUntilKilled()
{
    // The path comes through the environment, because the parent test decides which file is fought
    // over.
    Settings settings(qEnvironmentVariable("ORVANE_TEST_FILE"));
    const QString padding(20000, u'x');
    for (qint64 i = 0;; ++i) {
        settings.setInteger(QStringLiteral("writer.count"), i);
        // The text ends in the counter's number, so a reader can check that both values belong to
        // one write. The padding makes each file over 20,000 bytes long.
        settings.setText(QStringLiteral("writer.padding"), padding + QString::number(i));
        // Returning is the failure path: the loop has no other way out, and the parent tells an
        // exit from a kill.
        if (!settings.flush())
            return 3;
        // Announced only after the first flush has succeeded, so the file is there when the parent
        // starts looking. The explicit fflush is needed because output to a pipe is buffered.
        if (i == 0) {
            std::puts("written");
            std::fflush(stdout);
        }
    }
}
// Runs while the program's globals are set up, before main. The test checks the result, since a
// failure here could not be reported by itself.
const bool writerRegistered = test::registerChildRole("settings-writer", writeSettingsUntilKilled);

} // namespace

TEST_F(SettingsTest, TheFileIsAlwaysAWholeDocumentEvenWhenTheWriterIsKilled)
{
    ASSERT_TRUE(writerRegistered);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANE_TEST_FILE"), path());
        test::startChild(child, "settings-writer", environment);
        // In the first round there is no file until the child has written one, and looking earlier
        // would read empty bytes and fail to parse.
        ASSERT_TRUE(test::waitForLine(child, "written")) << "the writer did not start writing";

        // Every look at the file while it is being replaced finds one complete document.
        int looks = 0;
        // Each round runs 25 ms longer than the last, from 20 to 145 ms, so the kill lands at
        // different points of the writer's work.
        QDeadlineTimer deadline(std::chrono::milliseconds(20 + round * 25));
        while (!deadline.hasExpired()) {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(readAll(path()), &error);
            ASSERT_EQ(error.error, QJsonParseError::NoError) << "a reader saw a partial file";
            // Parsing is not enough, since an empty object would also parse: the counter has to be
            // there too.
            ASSERT_TRUE(document.object().value(u"values").toObject().contains(u"writer.count"));
            ++looks;
        }
        EXPECT_GT(looks, 0);

        // SIGKILL cannot be caught, so the child runs no destructor and gets no last flush. What
        // is on disk is whatever the interrupted replacement left.
        ASSERT_EQ(::kill(pid_t(child.processId()), SIGKILL), 0);
        ASSERT_TRUE(child.waitForFinished(10000));
        // A child that returned after a failed flush would count as a normal exit, and the round
        // would then have tested no kill at all.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "the writer stopped on its own";

        const Settings reloaded(path());
        // The store itself must accept the file too, not only the JSON parser.
        EXPECT_TRUE(reloaded.setAsidePath().isEmpty());
        // With a count of 57 the text has to end in "x57". The x from the padding matters: without
        // it, text from write 157 would pass as well.
        const auto count = reloaded.integer(QStringLiteral("writer.count"));
        ASSERT_TRUE(count.has_value());
        // Both values come from the same write.
        EXPECT_TRUE(reloaded.text(QStringLiteral("writer.padding"))
                        .value_or(QString())
                        .endsWith(u'x' + QString::number(*count)));
    }
}

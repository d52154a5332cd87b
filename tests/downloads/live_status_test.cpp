// The downloads activity: the batch's figures, the quiet rule for an unchanged phase, the end with its
// outcome, and the record as another program on the bus reads it.

#include "test_support.h"

#include "app/downloads/download_live_status.h"
#include "platform/clock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using State = DownloadItem::State;

// Checks the download activity at three levels. The figures are computed by batchState alone; then
// a DownloadLiveStatus is driven by repeated sync calls with edited items under a hand-moved
// clock; last, the exported record is read back through a second bus connection. In the sync calls
// the second argument is the item being worked on, and passing none for a settled batch ends the
// activity. Items are grouped by batch ID, which this builder sets to "b1" unless told otherwise.
DownloadItem item(const QString &id, State state, double progress = 0, const QString &batch = QStringLiteral("b1"))
{
    DownloadItem result;
    result.id = id;
    result.title = QStringLiteral("Title ") + id;
    // The id doubles as the episode number, so item "4" is episode 4. An id that is not a number
    // would give 0.
    result.episode = id.toInt();
    result.state = state;
    result.progress = progress;
    result.batchID = batch;
    return result;
}

TEST(DownloadLiveStatus, BatchFigures)
{
    struct Case
    {
        const char *name;
        QList<DownloadItem> batch;
        int completed, failed;
        double progress;
    };
    // Progress is the mean over the batch. In the third row a downloaded item counts 1 despite its
    // 0.2 and the queued one 0, giving 0.5. In the last, 7 is clamped to 1 and -3 to 0, which
    // again gives 0.5. An empty batch must give 0, not a division by zero.
    const QList<Case> cases{
        {"empty", {}, 0, 0, 0},
        {"one halfway", {item("1", State::Downloading, 0.5)}, 0, 0, 0.5},
        {"downloaded counts one whatever its progress",
         {item("1", State::Downloaded, 0.2), item("2", State::Queued)},
         1,
         0,
         0.5},
        {"progress is clamped", {item("1", State::Downloading, 7), item("2", State::Failed, -3)}, 0, 1, 0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto state = batchState(c.batch, std::nullopt);
        EXPECT_EQ(state.total, c.batch.size());
        EXPECT_EQ(state.completed, c.completed);
        EXPECT_EQ(state.failed, c.failed);
        EXPECT_DOUBLE_EQ(state.progress, c.progress);
    }
    DownloadItem long_ = item("4", State::Downloading);
    long_.title = QString(300, u'x');
    // The second argument supplies title, episode and phase, which the table above leaves out by
    // passing none. The title of 300 characters is cut to 180.
    const auto state = batchState({long_}, long_);
    EXPECT_EQ(state.title.size(), 180);
    EXPECT_EQ(state.episode, 4);
    EXPECT_EQ(state.phase, QStringLiteral("Downloading"));
}

TEST(DownloadLiveStatus, StartsUpdatesQuietlyAndEndsWithItsOutcome)
{
    ManualClock clock;
    DownloadLiveStatus status(clock);
    QList<DownloadItem> items{item("1", State::Downloading, 0.1), item("2", State::Queued),
                              item("9", State::Downloaded, 1, QStringLiteral("older"))};
    status.sync(items, items[0]);
    ASSERT_TRUE(status.active());
    EXPECT_EQ(status.publishedUpdates(), 1);
    EXPECT_EQ(status.state()->total, 2); // the older batch is not counted
    // The stale date is in whole seconds since the epoch, 90 s after the update that was just
    // published.
    EXPECT_EQ(status.staleAt(), clock.now().toSecsSinceEpoch() + 90);

    // The same phase within 4 s is not sent again; after that it is, with a new stale date.
    items[0].progress = 0.6;
    clock.advance(std::chrono::seconds(3));
    status.sync(items, items[0]);
    // Only 3 s have passed since the first update, so the new progress is held back.
    EXPECT_EQ(status.publishedUpdates(), 1);
    clock.advance(std::chrono::seconds(2));
    status.sync(items, items[0]);
    // Now 5 s have passed since the last update. The progress is the mean of 0.6 and 0, which is
    // 0.3.
    EXPECT_EQ(status.publishedUpdates(), 2);
    EXPECT_DOUBLE_EQ(status.state()->progress, 0.3);
    // A new phase goes at once.
    items[0].state = State::Verifying;
    // The clock has not moved since the second update, so it is the changed phase alone that lets
    // this one through.
    status.sync(items, items[0]);
    EXPECT_EQ(status.publishedUpdates(), 3);
    EXPECT_EQ(status.state()->phase, QStringLiteral("Verifying"));

    items[0].state = State::Downloaded;
    items[1].state = State::Failed;
    // Both items are settled and none is current, so the activity ends. The one failed item
    // decides the outcome phase, and the end itself counts as the fourth update.
    status.sync(items, std::nullopt);
    EXPECT_FALSE(status.active());
    EXPECT_EQ(status.state()->phase, QStringLiteral("Finished with errors"));
    EXPECT_EQ(status.dismissAt(), clock.now().toSecsSinceEpoch() + 60);
    EXPECT_EQ(status.publishedUpdates(), 4);
    status.sync(items, std::nullopt);
    // Once ended, a further sync of the same settled batch publishes nothing.
    EXPECT_EQ(status.publishedUpdates(), 4);

    QList<DownloadItem> next{item("5", State::Queued, 0, QStringLiteral("b2"))};
    // A different batch starts the same object afresh after its end. With its only item downloaded
    // and none failed, the outcome is "Complete".
    status.sync(next, next[0]);
    next[0].state = State::Downloaded;
    status.sync(next, std::nullopt);
    EXPECT_EQ(status.state()->phase, QStringLiteral("Complete"));
}

TEST(DownloadLiveStatus, AnotherProgramReadsTheRecordFromTheBus)
{
    ManualClock clock;
    DownloadLiveStatus status(clock);
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    const QString path = QStringLiteral("/app/orvane/Downloads");
    ASSERT_TRUE(status.exportOn(bus, path));
    const QList<DownloadItem> items{item("7", State::Downloading, 0.25)};
    status.sync(items, items[0]);

    // The reader is a connection of its own, as the widget program's is; it asks without blocking, since
    // the object it asks lives on this same thread.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("widget"));
    // Reads one property by name. waitUntil lets the thread answer while the reply is pending. Get
    // wraps its value in a QDBusVariant, which is unwrapped here, and an error reply without
    // arguments becomes an invalid QVariant, so the comparisons below fail instead of reading a
    // missing argument.
    const auto property = [&](const QString &name) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            bus.baseService(), path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call << DownloadActivityAttributes::busInterface << name;
        QDBusPendingCall pending = other.asyncCall(call);
        EXPECT_TRUE(test::waitUntil([&] { return pending.isFinished(); }));
        const QDBusMessage reply = pending.reply();
        return reply.arguments().isEmpty() ? QVariant()
                                           : qvariant_cast<QDBusVariant>(reply.arguments().first()).variant();
    };
    EXPECT_EQ(property(QStringLiteral("Identifier")).toString(), QStringLiteral("offline-downloads"));
    // The State property is a string holding JSON, so it is parsed back into a ContentState and
    // compared as a whole with the one the status holds.
    const auto state = DownloadActivityAttributes::ContentState::fromJson(
        QJsonDocument::fromJson(property(QStringLiteral("State")).toString().toUtf8()).object());
    ASSERT_TRUE(state);
    EXPECT_EQ(*state, *status.state());
    EXPECT_EQ(state->title, QStringLiteral("Title 7"));
    // The session bus connection is shared by the whole process, so the path is given back; the
    // reader's own connection is closed by its name.
    bus.unregisterObject(path);
    QDBusConnection::disconnectFromBus(QStringLiteral("widget"));
}

} // namespace
} // namespace orvane

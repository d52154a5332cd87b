// The downloads activity as the widget program draws it: the texts of its forms, and following the app's
// record on the session bus from a batch's start to its dismissal, stale when the app falls silent.

#include "test_support.h"

#include "widgets/activity/activity_faces.h"
#include "widgets/activity/activity_follower.h"
#include "widgets/core/links.h"

#include "app/downloads/download_live_status.h"
#include "platform/clock.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

namespace orvane::widgets {
namespace {

using ContentState = DownloadActivityAttributes::ContentState;
using State = DownloadItem::State;
using namespace std::chrono_literals;

// Checks the downloads activity in two layers. The ActivityFaces tests turn a hand-built
// ContentState into texts and symbols, with no bus involved. The ActivityOnTheBus tests call sync
// on a DownloadLiveStatus exported at a bus path, and an ActivityFollower on a second connection
// picks up the state and derives its faces from it. Both sides share one ManualClock, so their
// time moves only through advance(), while bus delivery is real and has to be waited for with
// waitUntil before a result is read.
ContentState state(double progress, const QString &phase = QStringLiteral("Downloading"), int failed = 0)
{
    return ContentState{QStringLiteral("Orchard"), 4, 3, 10, failed, progress, phase};
}

TEST(ActivityFaces, TextsOfEveryForm)
{
    const ActivityFaces faces = activityFaces(state(0.5), false);
    EXPECT_EQ(faces.counts, QStringLiteral("3 / 10"));
    EXPECT_EQ(faces.compactCounts, QStringLiteral("3/10"));
    EXPECT_EQ(faces.episodeLine, QStringLiteral("Episode 4"));
    EXPECT_EQ(faces.phaseLine, QStringLiteral("Downloading"));
    EXPECT_EQ(faces.expandedLine, QStringLiteral("EP 4 · Downloading"));
    EXPECT_EQ(faces.percent, QStringLiteral("50%"));
    EXPECT_TRUE(faces.attention.isEmpty());
    EXPECT_EQ(faces.compactSymbol, QStringLiteral("arrow.down.circle.fill"));
    EXPECT_EQ(faces.link, widgetDownloadsUrl().toString());
}

TEST(ActivityFaces, PercentageDropsTheFractionAndStaysInRange)
{
    // Cut, not rounded: 0.999 gives 99%, so 100% needs a full 1.0 or more. Input out of range is
    // clamped, 1.7 to 100% and -0.2 to 0%, and NaN counts as 0, which a plain min/max clamp would
    // not guarantee.
    const QList<std::pair<double, const char *>> cases{
        {0.999, "99%"}, {1.0, "100%"}, {0, "0%"}, {1.7, "100%"}, {-0.2, "0%"}, {std::nan(""), "0%"},
    };
    for (const auto &[progress, percent] : cases) {
        SCOPED_TRACE(percent);
        const ActivityFaces faces = activityFaces(state(progress), false);
        EXPECT_EQ(faces.percent, QLatin1String(percent));
        EXPECT_GE(faces.progress, 0);
        EXPECT_LE(faces.progress, 1);
    }
}

TEST(ActivityFaces, PhaseFailuresAndStaleness)
{
    EXPECT_EQ(activityFaces(state(1, QStringLiteral("Complete")), false).compactSymbol,
              QStringLiteral("checkmark.circle.fill"));
    // The checkmark needs the exact phase "Complete"; a lower-case "complete" still gets the
    // arrow, even at full progress.
    for (const char *phase : {"Finished with errors", "Queued", "complete"})
        EXPECT_EQ(activityFaces(state(1, QLatin1String(phase)), false).compactSymbol,
                  QStringLiteral("arrow.down.circle.fill"));
    EXPECT_EQ(activityFaces(state(0.4, QStringLiteral("Queued"), 2), false).attention,
              QStringLiteral("2 need attention · Open Downloads to retry"));

    const ActivityFaces stale = activityFaces(state(0.4), true);
    EXPECT_EQ(stale.phaseLine, QStringLiteral("Open app for current status"));
    EXPECT_EQ(stale.expandedLine, QStringLiteral("EP 4 · Open app to update"));
    EXPECT_EQ(stale.title, QStringLiteral("Orchard"));
    EXPECT_EQ(stale.counts, QStringLiteral("3 / 10"));
    EXPECT_EQ(stale.percent, QStringLiteral("40%"));
}

// The id doubles as the episode number, so it has to be numeric: toInt() gives 0 for other text.
// One batchID puts the items of a test into the same batch.
DownloadItem item(const QString &id, State state, double progress = 0)
{
    DownloadItem result;
    result.id = id;
    result.title = QStringLiteral("Title ") + id;
    result.episode = id.toInt();
    result.state = state;
    result.progress = progress;
    result.batchID = QStringLiteral("batch");
    return result;
}

// The app's side on one connection and the widget program's follower on another, as two programs are.
class ActivityOnTheBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isConnected());
        ASSERT_TRUE(app.exportOn(bus, path));
    }
    // The follower goes first, while its connection still exists. Closing the named connection
    // last lets the next test open a new one under "widgets" instead of being handed this one.
    void TearDown() override
    {
        follower.reset();
        test::unwind(); // its stopped timers resume to unwind
        bus.unregisterObject(path);
        QDBusConnection::disconnectFromBus(QStringLiteral("widgets"));
    }
    void follow()
    {
        // A named connection gives the follower its own link to the bus. It addresses the app by
        // the unique name of the app's connection, so no service name has to be registered.
        follower = std::make_unique<ActivityFollower>(
            clock, QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("widgets")),
            bus.baseService(), path);
        follower->start();
        // Once the question about a running batch is answered, the follower hears every later signal.
        ASSERT_TRUE(test::waitUntil([&] { return follower->caughtUp(); }));
    }
    // Waits until the follower holds what the app last published.
    bool heard()
    {
        // The first condition keeps two empty states from counting as agreement before anything
        // was published.
        return test::waitUntil([&] { return app.state() && follower->state() == app.state(); });
    }
    void advance(std::chrono::milliseconds by)
    {
        clock.advance(by);
        test::unwind();
    }

    ManualClock clock;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString path = DownloadActivityAttributes::busPath(QStringLiteral("app.orvane.test"));
    DownloadLiveStatus app{clock};
    std::unique_ptr<ActivityFollower> follower;
};

TEST_F(ActivityOnTheBus, ShownFromTheStartUntilAMinuteAfterTheEnd)
{
    follow();
    EXPECT_FALSE(follower->shown());
    QList<DownloadItem> items{item("1", State::Downloading, 0.2), item("2", State::Queued)};
    app.sync(items, items[0]);
    ASSERT_TRUE(test::waitUntil([&] { return follower->shown(); }));
    // The batch's progress is the mean over its items: (0.2 + 0) / 2 is 10%, and 0.8 below makes
    // it 40%.
    EXPECT_EQ(follower->faces().percent, QStringLiteral("10%"));

    // Steps past the four seconds held between updates of one phase, so that the new progress can
    // go out at once.
    advance(5s);
    items[0].progress = 0.8;
    app.sync(items, items[0]);
    ASSERT_TRUE(test::waitUntil([&] { return follower->faces().percent == u"40%"; }));

    items[0].state = State::Downloaded;
    items[1].state = State::Downloaded;
    app.sync(items, std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return follower->faces().phaseLine == u"Complete"; }));
    EXPECT_EQ(follower->faces().compactSymbol, QStringLiteral("checkmark.circle.fill"));
    advance(59s);
    EXPECT_TRUE(follower->shown());
    EXPECT_FALSE(follower->stale()); // an ended activity is dismissed, not left to go stale
    advance(1s);
    EXPECT_FALSE(follower->shown());
}

TEST_F(ActivityOnTheBus, StaleWhenTheAppSendsNothingUntilTheStaleDate)
{
    follow();
    QList<DownloadItem> items{item("1", State::Downloading, 0.5)};
    app.sync(items, items[0]);
    ASSERT_TRUE(test::waitUntil([&] { return follower->shown(); }));
    // The stale date lies 90 s after the last update: 89 s is still current, one second more is
    // not.
    advance(89s);
    EXPECT_FALSE(follower->stale());
    advance(1s);
    EXPECT_TRUE(follower->stale());
    EXPECT_EQ(follower->faces().phaseLine, QStringLiteral("Open app for current status"));
    EXPECT_EQ(follower->faces().percent, QStringLiteral("50%"));

    // A fresh update makes it current again.
    items[0].progress = 0.75;
    app.sync(items, items[0]);
    ASSERT_TRUE(test::waitUntil([&] { return !follower->stale(); }));
    EXPECT_EQ(follower->faces().percent, QStringLiteral("75%"));
}

TEST_F(ActivityOnTheBus, AProgramStartedDuringABatchShowsItAtOnce)
{
    QList<DownloadItem> items{item("3", State::Downloading, 0.3)};
    app.sync(items, items[0]);
    // Following starts after the batch was published, so the state has to come from the follower's
    // opening question and not from a later signal.
    follow();
    ASSERT_TRUE(test::waitUntil([&] { return follower->shown(); }));
    EXPECT_EQ(follower->faces().title, QStringLiteral("Title 3"));
    EXPECT_EQ(follower->faces().percent, QStringLiteral("30%"));
}

TEST_F(ActivityOnTheBus, UpdatesWithinAPhaseArriveAtLeastFourSecondsApart)
{
    follow();
    QList<DownloadItem> items{item("1", State::Downloading, 0), item("2", State::Queued)};
    QList<qint64> arrivals; // ms on the clock, one per state the follower took
    QList<QString> phases;
    QObject::connect(follower.get(), &ActivityFollower::changed, [&] {
        // A change that comes from going stale or being hidden is no update from the app and must
        // not enter the gaps measured below.
        if (follower->shown() && !follower->stale()) {
            arrivals << clock.now().toMSecsSinceEpoch();
            phases << follower->state()->phase;
        }
    });
    // The engine reports every half second for 20 s, and changes phase once midway.
    for (int step = 0; step < 40; ++step) {
        items[0].progress = step / 40.0;
        if (step == 25)
            items[0].state = State::Verifying;
        // The count tells whether this step published anything. If it did, the follower must take
        // the update before the clock moves, so that an arrival is stamped with the time it was
        // sent.
        const int published = app.publishedUpdates();
        app.sync(items, items[0]);
        if (app.publishedUpdates() != published)
            ASSERT_TRUE(heard());
        advance(500ms);
    }
    // Too few arrivals would let the loop below pass with little or nothing compared. Updates at
    // 0, 4, 8 and 12 s and the phase change at 12.5 s already make five.
    ASSERT_GE(arrivals.size(), 5);
    int phaseChanges = 0;
    for (int i = 1; i < arrivals.size(); ++i) {
        if (phases[i] != phases[i - 1]) {
            ++phaseChanges;
            continue; // a new phase goes at once
        }
        EXPECT_GE(arrivals[i] - arrivals[i - 1], 4000) << "update " << i;
    }
    EXPECT_EQ(phaseChanges, 1);
}

} // namespace
} // namespace orvane::widgets

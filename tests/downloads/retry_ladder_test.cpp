// An item whose source could not be reached waits on the retry ladder (30 s, 2 min, 10 min) as "queued"
// and then fails with the last sentence; a refusal fails at once.

#include "test_support.h"

#include "app/client/connectivity.h"
#include "app/downloads/downloads.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/reachability.h"
#include "platform/transfer.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using State = DownloadItem::State;

// Replaces the source resolver with one that counts its calls and throws, so no network is needed,
// and moves time by hand. Each test enqueues one episode, lets the event loop run until the item
// settles, and then checks its state, note and number of tries. Connectivity, transfer and clock
// are declared before Downloads, which is built on them.
class RetryLadderTest : public testing::Test
{
protected:
    ManualClock clock;
    Reachability reachability;
    Connectivity connectivity{reachability};
    Transfer transfer;
    Downloads downloads{Downloads::Services{transfer, clock, connectivity},
                        OfflineStore(test::testHome() + QStringLiteral("/support"))};
    int calls = 0;
    Anime anime = [] {
        Anime a;
        a.id = 21;
        a.title = QStringLiteral("Kaze no Tabi");
        return a;
    }();

    DownloadItem only() const { return downloads.items().first(); }
    bool settlesAs(State state)
    {
        // Asks for the inactive flag as well as the state, so an item with an attempt still
        // running does not count as settled.
        return test::waitUntil([&] { return !only().isActive() && only().state == state; });
    }
};

TEST_F(RetryLadderTest, UnreachableSourcesClimbTheLadderThenFail)
{
    downloads.setSourceResolver([this](Anime, int, QString, std::stop_token) -> QCoro::Task<StreamInfo> {
        ++calls;
        throw TransferFailure(TransferFailure::Kind::CannotConnect);
        // Never reached, but it makes the lambda a coroutine, so the exception is held in the
        // returned task instead of leaving the call directly.
        co_return StreamInfo{};
    });
    ASSERT_EQ(downloads.enqueue(anime, {1}, QStringLiteral("hun")), 1);
    const QDateTime start = clock.now();
    // Each round begins after one failed try, checks the wait it was given, and ends when the next
    // try has started.
    for (const std::chrono::seconds wait : Downloads::retryLadder) {
        ASSERT_TRUE(settlesAs(State::Queued));
        EXPECT_EQ(only().note, QStringLiteral("Waiting for the network."));
        ASSERT_TRUE(only().retryAt);
        EXPECT_EQ(clock.now().secsTo(*only().retryAt), wait.count());
        const int before = calls;
        // One second short of the due time no new try may start; the last second added below
        // releases it.
        clock.advance(wait - std::chrono::seconds(1));
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, before); // not before its time
        clock.advance(std::chrono::seconds(1));
        ASSERT_TRUE(test::waitUntil([&] { return calls == before + 1; }));
    }
    ASSERT_TRUE(settlesAs(State::Failed));
    // The first try and one after each of the three waits.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(only().note, TransferFailure(TransferFailure::Kind::CannotConnect).text());
    EXPECT_FALSE(only().retryAt);
    // The waits add up to 30 + 120 + 600 = 750 s.
    EXPECT_GT(start.secsTo(clock.now()), 700);
    // The ladder survives a restart: the stored item says the same.
    EXPECT_EQ(OfflineStore(test::testHome() + QStringLiteral("/support")).load().items.first(), only());
}

TEST_F(RetryLadderTest, ARefusalFailsAtOnce)
{
    downloads.setSourceResolver([this](Anime, int, QString, std::stop_token) -> QCoro::Task<StreamInfo> {
        ++calls;
        throw HTTPStatusFailure(403);
        co_return StreamInfo{};
    });
    downloads.enqueue(anime, {2}, QStringLiteral("hun"));
    ASSERT_TRUE(settlesAs(State::Failed));
    // An HTTP 403 counts as an answer from the source, so there is no second try and the note
    // carries that failure's own text.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(only().note, HTTPStatusFailure(403).text());
    EXPECT_EQ(only().attempts, 1);
}

} // namespace
} // namespace orvane

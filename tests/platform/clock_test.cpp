// The injectable clock: a manual clock wakes its sleepers only when a test moves it, and every sleep
// ends with Cancelled once its stop is requested; a sleep that must last its duration never ends early.

#include "test_support.h"

#include "platform/clock.h"
#include "platform/failure.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

using namespace orvane;
using namespace std::chrono_literals;

namespace {

// Runs a sleep as a detached task and records how it ended.
struct SleepOutcome
{
    // At most one of the two flags is set; while both are false the sleep is still pending.
    bool finished = false;
    bool cancelled = false;
};

// The coroutine keeps references to the clock and the outcome across its suspension, so both must
// outlive the task. The tests declare them before it for that reason.
QCoro::Task<> sleepAndRecord(Clock &clock, std::chrono::milliseconds duration, std::stop_token stop,
                             SleepOutcome &outcome)
{
    try {
        co_await clock.sleep(duration, stop);
        outcome.finished = true;
    } catch (const Cancelled &) {
        outcome.cancelled = true;
    }
}

// Runs the event loop for about 20 ms by waiting on a condition that never holds. Tests call it
// before checking that a sleeper did not wake, so that a wrong wake-up has had time to arrive.
void spin()
{
    test::waitUntil([] { return false; }, 20ms);
}

} // namespace

TEST(ManualClock, ASleeperWakesWhenTheClockIsAdvancedPastItsDeadline)
{
    ManualClock clock;
    const QDateTime start = clock.now();
    SleepOutcome outcome;
    auto task = sleepAndRecord(clock, 5s, {}, outcome);
    spin();
    EXPECT_EQ(clock.sleepers(), 1);

    // One millisecond short of the 5 s deadline; the advance by 1 ms below lands exactly on it,
    // and that must already be enough to wake the sleeper.
    clock.advance(4999ms);
    spin();
    EXPECT_FALSE(outcome.finished);

    clock.advance(1ms);
    ASSERT_TRUE(test::waitUntil([&] { return outcome.finished; }, 2s));
    EXPECT_EQ(clock.sleepers(), 0);
    EXPECT_EQ(clock.now(), start.addSecs(5));
    // A manual clock's monotonic time starts at zero, so it reads exactly what was advanced: 4999
    // ms + 1 ms = 5 s.
    EXPECT_EQ(clock.monotonic().time_since_epoch(), 5s);
}

TEST(ManualClock, SleepersWakeInDeadlineOrderAndAZeroSleepReturnsAtOnce)
{
    ManualClock clock;
    SleepOutcome shortSleep, longSleep, noSleep;
    // The longer sleep starts first, so waking in order of arrival would fail the test.
    auto longTask = sleepAndRecord(clock, 10s, {}, longSleep);
    auto shortTask = sleepAndRecord(clock, 1s, {}, shortSleep);
    auto noTask = sleepAndRecord(clock, 0ms, {}, noSleep);
    // Checked with no event loop run in between: a zero sleep has to complete within the call
    // itself.
    EXPECT_TRUE(noSleep.finished);

    clock.advance(2s);
    ASSERT_TRUE(test::waitUntil([&] { return shortSleep.finished; }, 2s));
    EXPECT_FALSE(longSleep.finished);
    // 2 s + 8 s reaches the long sleep's 10 s deadline exactly.
    clock.advance(8s);
    ASSERT_TRUE(test::waitUntil([&] { return longSleep.finished; }, 2s));
}

TEST(ManualClock, SetNowMovesTheWallClockWithoutWakingAnyone)
{
    ManualClock clock;
    SleepOutcome outcome;
    auto task = sleepAndRecord(clock, 1s, {}, outcome);
    // Three days is far past the 1 s deadline, so a deadline kept in wall-clock time would wake
    // the sleeper here.
    clock.setNow(clock.now().addDays(3));
    spin();
    EXPECT_FALSE(outcome.finished);
    clock.advance(1s);
    EXPECT_TRUE(test::waitUntil([&] { return outcome.finished; }, 2s));
}

TEST(Clock, AStopEndsTheSleepWithCancelled)
{
    ManualClock manual;
    SystemClock &system = SystemClock::instance();
    for (Clock *clock : {static_cast<Clock *>(&manual), static_cast<Clock *>(&system)}) {
        std::stop_source source;
        SleepOutcome outcome;
        QElapsedTimer elapsed;
        elapsed.start();
        // Neither clock can reach an hour during the test, as the manual one is not advanced at
        // all, so only the stop can end this sleep.
        auto task = sleepAndRecord(*clock, 1h, source.get_token(), outcome);
        spin();
        EXPECT_FALSE(outcome.finished || outcome.cancelled);
        source.request_stop();
        ASSERT_TRUE(test::waitUntil([&] { return outcome.cancelled; }, 2s));
        EXPECT_FALSE(outcome.finished);
        EXPECT_LT(elapsed.elapsed(), 2000);
    }
    // A cancelled sleeper must also leave the manual clock's list, not just throw.
    EXPECT_EQ(manual.sleepers(), 0);
}

TEST(Clock, AnAlreadyStoppedTokenThrowsBeforeSleeping)
{
    ManualClock clock;
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(test::await(clock.sleep(1s, source.get_token())), Cancelled);
    EXPECT_THROW(test::await(SystemClock::instance().sleep(1s, source.get_token())), Cancelled);
    EXPECT_EQ(clock.sleepers(), 0);
}

TEST(SystemClock, SleepsForRealAndReportsUtc)
{
    QElapsedTimer elapsed;
    elapsed.start();
    test::await(SystemClock::instance().sleep(30ms, {}));
    // A plain sleep may end a little early, so the bound for 30 ms is 25 ms. The exact lower bound
    // belongs to sleepAtLeast, tested below.
    EXPECT_GE(elapsed.elapsed(), 25);
    EXPECT_EQ(SystemClock::instance().now().timeSpec(), Qt::UTC);
    const double seconds = SystemClock::instance().secondsSince1970();
    EXPECT_NEAR(seconds, double(QDateTime::currentMSecsSinceEpoch()) / 1000.0, 5.0);
}

// A wait that must last its duration never ends before it: sleeps of many lengths, begun at many points
// of the system's wakeup grid, are each measured on the monotonic clock.
TEST(SystemClock, ASleepThatMustLastItsDurationNeverEndsEarly)
{
    SystemClock &clock = SystemClock::instance();
    struct Measured
    {
        std::chrono::milliseconds duration;
        std::chrono::steady_clock::duration took{};
        bool done = false;
    };
    // Filled completely before the first task starts: the tasks hold references to the elements,
    // and growing the vector later could move them.
    std::vector<Measured> sleeps;
    for (int i = 0; i < 24; ++i)
        sleeps.push_back({std::chrono::milliseconds(200 + 37 * i)});
    std::vector<QCoro::Task<>> tasks;
    for (Measured &sleep : sleeps) {
        // The lambda captures nothing and takes what it needs as parameters, because the closure
        // is gone at the end of this statement while its coroutine is still suspended.
        tasks.push_back([](Clock &clock, Measured &sleep) -> QCoro::Task<> {
            const auto began = clock.monotonic();
            co_await clock.sleepAtLeast(sleep.duration, {});
            sleep.took = clock.monotonic() - began;
            sleep.done = true;
        }(clock, sleep));
        // The next one starts elsewhere in the grid.
        test::waitUntil([] { return false; }, 7ms);
    }
    // The longest sleep is 200 + 37 * 23 = 1051 ms. All must be done before the comparison, since
    // an unfinished one still has a zero duration in `took`.
    ASSERT_TRUE(test::waitUntil(
        [&] { return std::all_of(sleeps.begin(), sleeps.end(), [](const Measured &m) { return m.done; }); }, 5s));
    for (const Measured &sleep : sleeps)
        EXPECT_GE(sleep.took, sleep.duration) << sleep.duration.count() << " ms";
}

TEST(ManualClock, PlainSleepsMayEndEarlyAndMinimumsNever)
{
    ManualClock clock;
    // With 0.05 a plain 10 s sleep may end 500 ms early, at 9.5 s, which is where the first
    // advance stops. The minimum sleep has to wait for the full 9500 + 499 + 1 = 10000 ms.
    clock.setCoarseEarliness(0.05);
    SleepOutcome plain;
    SleepOutcome minimum;
    auto plainTask = sleepAndRecord(clock, 10s, {}, plain);
    auto minimumTask = [](Clock &clock, SleepOutcome &outcome) -> QCoro::Task<> {
        co_await clock.sleepAtLeast(10s, {});
        outcome.finished = true;
    }(clock, minimum);
    clock.advance(9500ms);
    spin();
    EXPECT_TRUE(plain.finished);
    EXPECT_FALSE(minimum.finished);
    clock.advance(499ms);
    spin();
    EXPECT_FALSE(minimum.finished);
    clock.advance(1ms);
    spin();
    EXPECT_TRUE(minimum.finished);
}

// TaskScope: work started by an object stops when the object goes, and nothing resumes into it afterwards.
// Run under AddressSanitizer, a resumption into the freed owner fails as a use after free.

#include "test_support.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/task_scope.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orvane;
using namespace std::chrono_literals;

namespace {

// Counts, outside any owner, how far the owners' tasks got.
struct Progress
{
    int started = 0;
    int resumed = 0;
    int finished = 0;
};

// An owner like a screen model: it starts a sleep, then writes to its own members.
class Owner
{
public:
    Owner(Clock &clock, Progress &progress) : m_clock(clock), m_progress(progress) {}

    void startWaiting(std::chrono::milliseconds duration)
    {
        m_scope.start([this, duration](std::stop_token stop) -> QCoro::Task<> {
            ++m_progress.started;
            co_await m_clock.sleep(duration, stop);
            ++m_progress.resumed;
            m_result = QStringLiteral("woke after %1 ms").arg(duration.count());
            m_history.push_back(m_result);
            ++m_progress.finished;
        });
    }
    void cancel() { m_scope.cancelAll(); }
    QString result() const { return m_result; }

private:
    Clock &m_clock;
    Progress &m_progress;
    QString m_result;
    std::vector<QString> m_history;
    TaskScope m_scope;
};

void spin()
{
    test::waitUntil([] { return false; }, 20ms);
}

} // namespace

TEST(TaskScope, WorkRunsToItsEndWhileTheOwnerLives)
{
    ManualClock clock;
    Progress progress;
    Owner owner(clock, progress);
    owner.startWaiting(3s);
    EXPECT_EQ(progress.started, 1);
    clock.advance(3s);
    ASSERT_TRUE(test::waitUntil([&] { return progress.finished == 1; }, 2s));
    EXPECT_EQ(owner.result(), QStringLiteral("woke after 3000 ms"));
}

TEST(TaskScope, DestroyingTheOwnerMidSleepResumesNothingIntoIt)
{
    ManualClock clock;
    Progress progress;
    auto owner = std::make_unique<Owner>(clock, progress);
    owner->startWaiting(10s);
    owner->startWaiting(20s);
    spin();
    EXPECT_EQ(clock.sleepers(), 2);

    owner.reset();
    // The deadline passing after the owner is gone must not bring its work back either.
    clock.advance(30s);
    ASSERT_TRUE(test::waitUntil([&] { return clock.sleepers() == 0; }, 2s)) << "the stopped sleeps never ended";
    spin();
    EXPECT_EQ(progress.started, 2);
    EXPECT_EQ(progress.resumed, 0);
    EXPECT_EQ(progress.finished, 0);
}

TEST(TaskScope, CancelAllStopsWhatRunsAndLetsLaterWorkRun)
{
    ManualClock clock;
    Progress progress;
    Owner owner(clock, progress);
    owner.startWaiting(5s);
    owner.cancel();
    ASSERT_TRUE(test::waitUntil([&] { return clock.sleepers() == 0; }, 2s));

    owner.startWaiting(1s);
    clock.advance(5s);
    ASSERT_TRUE(test::waitUntil([&] { return progress.finished == 1; }, 2s));
    EXPECT_EQ(progress.started, 2);
    EXPECT_EQ(owner.result(), QStringLiteral("woke after 1000 ms"));
}

TEST(TaskScope, AFailureThatEscapesATaskIsContainedInTheScope)
{
    TaskScope scope;
    bool after = false;
    scope.start([](std::stop_token) -> QCoro::Task<> {
        throw AppFailure(QStringLiteral("nobody is listening"));
        co_return;
    });
    scope.start([&after](std::stop_token) -> QCoro::Task<> {
        after = true;
        co_return;
    });
    EXPECT_TRUE(after);
}

#pragma once
// The one source of time. Stores and rules take a Clock so that tests move time by hand instead of
// waiting for it.

#include <QCoroTask>
#include <QDateTime>

#include <chrono>
#include <stop_token>
#include <vector>

namespace orvane {

class Clock
{
public:
    virtual ~Clock() = default;
    // Wall-clock time, UTC.
    virtual QDateTime now() const = 0;
    // Seconds since 1970-01-01 00:00:00 UTC, with the fraction.
    double secondsSince1970() const;
    // A monotonic reading for measuring intervals; unaffected by changes of the wall clock.
    virtual std::chrono::steady_clock::time_point monotonic() const = 0;
    // Suspends for `duration`; throws Cancelled when `stop` is requested first. The system may end the sleep
    // up to 5% of `duration` early or late, to bundle wakeups: right for a period, wrong for a minimum.
    virtual QCoro::Task<> sleep(std::chrono::milliseconds duration, std::stop_token stop) = 0;
    // The same for a wait that must last at least `duration` (a pause before a retry, a time-out, a timer
    // the viewer set): it never ends early.
    virtual QCoro::Task<> sleepAtLeast(std::chrono::milliseconds duration, std::stop_token stop) = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    std::chrono::steady_clock::time_point monotonic() const override;
    QCoro::Task<> sleep(std::chrono::milliseconds duration, std::stop_token stop) override;
    QCoro::Task<> sleepAtLeast(std::chrono::milliseconds duration, std::stop_token stop) override;

    // The process-wide instance, for the composition root.
    static SystemClock &instance();

private:
    static QCoro::Task<> sleepOn(Qt::TimerType type, std::chrono::milliseconds duration, std::stop_token stop);
};

// A clock that only moves when a test says so. Sleepers wake when `advance` passes their deadline.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 12, 28), QTime(12, 0), Qt::UTC));
    ~ManualClock() override;

    QDateTime now() const override;
    std::chrono::steady_clock::time_point monotonic() const override;
    QCoro::Task<> sleep(std::chrono::milliseconds duration, std::stop_token stop) override;
    QCoro::Task<> sleepAtLeast(std::chrono::milliseconds duration, std::stop_token stop) override;

    // Plain sleeps that begin from now on end this share of their duration early, as the system may end
    // them (0.05 is the most it does); sleeps that must last at least their duration are not moved.
    void setCoarseEarliness(double share) { m_coarseEarliness = share; }

    void advance(std::chrono::milliseconds by);
    void setNow(const QDateTime &now);
    int sleepers() const { return int(m_sleepers.size()); }

private:
    struct Sleeper;
    QCoro::Task<> sleepUntil(std::chrono::milliseconds deadline, std::stop_token stop);

    QDateTime m_now;
    double m_coarseEarliness = 0;
    std::chrono::milliseconds m_elapsed{0};
    std::vector<Sleeper *> m_sleepers;
};

} // namespace orvane

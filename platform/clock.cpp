/*
 * Implements two clocks behind one interface: one reads the system and sleeps on Qt timers, the
 * other keeps its own time, which moves only by hand. In both, a sleep is a coroutine waiting on a
 * Wakeup that either the deadline or a stop request fires, so the stop token is checked again
 * afterwards to tell the two apart.
 */
#include "clock.h"

#include "failure.h"
#include "task_scope.h"
#include "wakeup.h"

#include <QTimer>

#include <algorithm>

namespace orvane {

double Clock::secondsSince1970() const
{
    return double(now().toMSecsSinceEpoch()) / 1000.0;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

std::chrono::steady_clock::time_point SystemClock::monotonic() const
{
    return std::chrono::steady_clock::now();
}

QCoro::Task<> SystemClock::sleep(std::chrono::milliseconds duration, std::stop_token stop)
{
    return sleepOn(Qt::CoarseTimer, duration, std::move(stop));
}

QCoro::Task<> SystemClock::sleepAtLeast(std::chrono::milliseconds duration, std::stop_token stop)
{
    // A coarse timer may fire up to 5% early; a precise one never fires before its time.
    return sleepOn(Qt::PreciseTimer, duration, std::move(stop));
}

QCoro::Task<> SystemClock::sleepOn(Qt::TimerType type, std::chrono::milliseconds duration, std::stop_token stop)
{
    throwIfStopped(stop);
    Wakeup wakeup;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(type);
    QObject::connect(&timer, &QTimer::timeout, [&wakeup] { wakeup.fire(); });
    timer.start(duration);
    const StopWakeup onStop(stop, wakeup);
    co_await wakeup;
    // A stop requested by now throws Cancelled even if the timer fired first.
    throwIfStopped(stop);
}

SystemClock &SystemClock::instance()
{
    static SystemClock clock;
    return clock;
}

struct ManualClock::Sleeper
{
    std::chrono::milliseconds deadline;
    Wakeup wakeup;
};

ManualClock::ManualClock(QDateTime start) : m_now(std::move(start)) {}

ManualClock::~ManualClock() = default;

QDateTime ManualClock::now() const
{
    return m_now;
}

std::chrono::steady_clock::time_point ManualClock::monotonic() const
{
    return std::chrono::steady_clock::time_point(m_elapsed);
}

QCoro::Task<> ManualClock::sleep(std::chrono::milliseconds duration, std::stop_token stop)
{
    // The share is cut to whole milliseconds: 1010 ms at 0.05 gives 50 ms, so the deadline lies
    // 960 ms ahead.
    const auto early = std::chrono::milliseconds(qint64(double(duration.count()) * m_coarseEarliness));
    return sleepUntil(m_elapsed + duration - early, std::move(stop));
}

QCoro::Task<> ManualClock::sleepAtLeast(std::chrono::milliseconds duration, std::stop_token stop)
{
    return sleepUntil(m_elapsed + duration, std::move(stop));
}

QCoro::Task<> ManualClock::sleepUntil(std::chrono::milliseconds deadline, std::stop_token stop)
{
    throwIfStopped(stop);
    Sleeper sleeper{deadline, {}};
    if (deadline <= m_elapsed)
        co_return;
    // The list holds a pointer into this coroutine's frame, so the entry has to be erased before
    // the sleep ends.
    m_sleepers.push_back(&sleeper);
    {
        const StopWakeup onStop(stop, sleeper.wakeup);
        co_await sleeper.wakeup;
    }
    std::erase(m_sleepers, &sleeper);
    throwIfStopped(stop);
}

void ManualClock::advance(std::chrono::milliseconds by)
{
    // Both times move before a sleeper is woken, so code that resumes reads the new time.
    m_elapsed += by;
    m_now = m_now.addMSecs(by.count());
    for (Sleeper *sleeper : m_sleepers) {
        if (sleeper->deadline <= m_elapsed)
            sleeper->wakeup.fire();
    }
}

void ManualClock::setNow(const QDateTime &now)
{
    // Only the wall clock changes; deadlines count elapsed time, so no sleeper wakes.
    m_now = now;
}

} // namespace orvane

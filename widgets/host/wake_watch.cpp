#include "wake_watch.h"

#include <QDBusConnection>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

namespace orvane::widgets {

WakeWatch::WakeWatch(QObject *parent) : QObject(parent)
{
    m_sleep = QDBusConnection::systemBus().connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(prepareForSleep(bool)));
    // A timer on the wall clock, far in the future, that the kernel cancels when the clock is set.
    m_clockFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_clockFd >= 0) {
        armClockTimer();
        m_clockNotifier = std::make_unique<QSocketNotifier>(m_clockFd, QSocketNotifier::Read);
        connect(m_clockNotifier.get(), &QSocketNotifier::activated, this, &WakeWatch::clockSet);
    }
}

WakeWatch::~WakeWatch()
{
    m_clockNotifier.reset();
    if (m_clockFd >= 0)
        ::close(m_clockFd);
}

void WakeWatch::armClockTimer()
{
    itimerspec far{};
    far.it_value.tv_sec = std::numeric_limits<time_t>::max() / 2;
    ::timerfd_settime(m_clockFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr);
}

void WakeWatch::clockSet()
{
    std::uint64_t expirations = 0;
    // A read of a cancelled timer fails with ECANCELED: that is the clock having been set.
    if (::read(m_clockFd, &expirations, sizeof expirations) < 0 && errno == ECANCELED) {
        armClockTimer();
        emit woke();
        return;
    }
    armClockTimer();
}

void WakeWatch::prepareForSleep(bool starting)
{
    if (!starting)
        emit woke();
}

} // namespace orvane::widgets

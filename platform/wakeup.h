#pragma once
// A one-shot awaitable: the coroutine that awaits it resumes once fire() has been called, on a later turn
// of the main event loop. Resuming later rather than inside the signal that fired keeps emitters (network
// replies, timers) out of the coroutine's stack, so the coroutine may delete them freely.

#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <optional>
#include <stop_token>

namespace orvane {

class Wakeup
{
public:
    Wakeup() = default;
    Wakeup(const Wakeup &) = delete;
    Wakeup &operator=(const Wakeup &) = delete;

    bool await_ready() const noexcept { return m_fired; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { m_handle = handle; }
    void await_resume() const noexcept {}

    void fire()
    {
        if (m_fired)
            return;
        m_fired = true;
        if (const auto handle = std::exchange(m_handle, {}))
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }

    bool fired() const { return m_fired; }

private:
    bool m_fired = false;
    std::coroutine_handle<> m_handle;
};

// Fires a Wakeup when a stop is requested; lives on the awaiting coroutine's frame.
class StopWakeup
{
public:
    StopWakeup(const std::stop_token &stop, Wakeup &wakeup) : m_callback(stop, [&wakeup] { wakeup.fire(); }) {}

private:
    std::stop_callback<std::function<void()>> m_callback;
};

} // namespace orvane

#pragma once
// A one-shot awaitable: the coroutine that awaits it resumes once fire() has been called, on a later turn
// of the event loop of the thread it awaited on (the main one, but for the client's receiving thread).
// Resuming later rather than inside the signal that fired keeps emitters (network replies, timers) out of
// the coroutine's stack, so the coroutine may delete them freely. fire() belongs to that same thread.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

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
    void await_suspend(std::coroutine_handle<> handle) noexcept
    {
        m_handle = handle;
        // Off the main thread, the dispatcher is an object of the awaiting thread: the resumption is queued there.
        QCoreApplication *const app = QCoreApplication::instance();
        const bool onMain = !app || QThread::currentThread() == app->thread();
        m_resumer = onMain ? static_cast<QObject *>(app) : QThread::currentThread()->eventDispatcher();
    }
    void await_resume() const noexcept {}

    void fire()
    {
        if (m_fired)
            return;
        m_fired = true;
        if (const auto handle = std::exchange(m_handle, {}))
            QMetaObject::invokeMethod(m_resumer, [handle] { handle.resume(); }, Qt::QueuedConnection);
    }

    bool fired() const { return m_fired; }

private:
    bool m_fired = false;
    std::coroutine_handle<> m_handle;
    QObject *m_resumer = nullptr;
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

/*
 * Runs coroutines detached, each holding a token of the scope's current stop source, inside a
 * guard that drops Cancelled and logs other exceptions.
 */
#include "task_scope.h"

#include "failure.h"

#include <QLoggingCategory>

namespace orvane {

Q_LOGGING_CATEGORY(lcTasks, "orvane.tasks")

namespace {

// Held by value, `work` keeps a lambda's captures alive in this frame until the awaited task ends.
QCoro::Task<> runGuarded(std::function<QCoro::Task<>(std::stop_token)> work, std::stop_token stop)
{
    try {
        co_await work(stop);
    } catch (const Cancelled &) {
    } catch (const Failure &failure) {
        qCWarning(lcTasks) << "task ended with an unhandled failure:" << failure.text();
    } catch (const std::exception &error) {
        qCWarning(lcTasks) << "task ended with an unhandled exception:" << error.what();
    }
}

} // namespace

TaskScope::~TaskScope()
{
    m_source.request_stop();
}

void TaskScope::start(std::function<QCoro::Task<>(std::stop_token)> work)
{
    // The task object is dropped at once: QCoro then frees the coroutine when it finishes.
    runGuarded(std::move(work), m_source.get_token());
}

void TaskScope::cancelAll()
{
    m_source.request_stop();
    // A stopped source stays stopped, so without a new one later tasks would start already
    // cancelled.
    m_source = std::stop_source();
}

void throwIfStopped(const std::stop_token &stop)
{
    if (stop.stop_requested())
        throw Cancelled();
}

} // namespace orvane

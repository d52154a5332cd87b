#pragma once
// Owns the asynchronous work of one object. Destroying a QCoro task does not stop its coroutine, which
// would later resume into a destroyed owner; a TaskScope member requests a stop of every task it started
// when the owner goes, and every awaitable of the platform layer then throws Cancelled on resuming.

#include <QCoroTask>

#include <functional>
#include <stop_token>

namespace orvane {

class TaskScope
{
public:
    TaskScope() = default;
    ~TaskScope();
    TaskScope(const TaskScope &) = delete;
    TaskScope &operator=(const TaskScope &) = delete;

    // Starts `work` at once. Cancelled ends it quietly; any other escaping exception is logged, since a
    // task started here has nobody left to report to.
    void start(std::function<QCoro::Task<>(std::stop_token)> work);

    // Stops everything started so far; tasks started later run under a fresh stop source.
    void cancelAll();

    std::stop_token token() const { return m_source.get_token(); }

private:
    std::stop_source m_source;
};

// Throws Cancelled when a stop was requested.
void throwIfStopped(const std::stop_token &stop);

} // namespace orvane

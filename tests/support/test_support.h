#pragma once
// Helpers shared by the tests.

#include <QCoroTask>
#include <QDir>
#include <QString>

#include <chrono>
#include <functional>

namespace orvane::test {

// Runs `task` to its end on a nested event loop and returns its result (or throws what it threw).
template<typename T>
T await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}
inline void await(QCoro::Task<> task)
{
    QCoro::waitFor(std::move(task));
}

// Spins the event loop until `condition` holds or `timeout` passes; returns whether it held.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The private folder of this test process (its XDG folders live below it).
QString testHome();

} // namespace orvane::test

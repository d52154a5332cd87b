#pragma once
// Helpers shared by the tests.

#include <QCoroTask>
#include <QDir>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace orvane::test {

namespace detail {
// QCoro::waitFor never returns when the awaited task throws, so the exception is caught here and carried out.
template<typename T>
QCoro::Task<std::optional<T>> catching(QCoro::Task<T> task, std::exception_ptr &error)
{
    try {
        co_return co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    co_return std::nullopt;
}
inline QCoro::Task<bool> catching(QCoro::Task<> task, std::exception_ptr &error)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    co_return true;
}
} // namespace detail

// Runs `task` to its end on a nested event loop and returns its result (or throws what it threw).
template<typename T>
T await(QCoro::Task<T> task)
{
    std::exception_ptr error;
    std::optional<T> result = QCoro::waitFor(detail::catching(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}
inline void await(QCoro::Task<> task)
{
    std::exception_ptr error;
    QCoro::waitFor(detail::catching(std::move(task), error));
    if (error)
        std::rethrow_exception(error);
}

// Spins the event loop until `condition` holds or `timeout` passes; returns whether it held.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The private folder of this test process (its XDG folders live below it).
QString testHome();

} // namespace orvane::test

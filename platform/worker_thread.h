#pragma once
// Runs a piece of work on a worker thread and resumes the awaiting coroutine on the main thread with its
// result. A stop resumes the coroutine at once with Cancelled; the work itself runs to its end and its
// result is dropped.

#include "platform/task_scope.h"
#include "platform/wakeup.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>

namespace orvane {

template<typename F>
QCoro::Task<std::invoke_result_t<F>> onWorkerThread(F work, std::stop_token stop)
{
    using Result = std::invoke_result_t<F>;
    // Shared with the worker, which may finish after the coroutine has gone.
    struct State
    {
        std::optional<Result> result;
        std::exception_ptr failure;
        Wakeup wakeup;
    };
    throwIfStopped(stop);
    auto state = std::make_shared<State>();
    QThreadPool::globalInstance()->start([state, work = std::move(work)]() mutable {
        std::optional<Result> result;
        std::exception_ptr failure;
        try {
            result.emplace(work());
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [state, result = std::move(result), failure]() mutable {
                state->result = std::move(result);
                state->failure = failure;
                state->wakeup.fire();
            },
            Qt::QueuedConnection);
    });
    {
        const StopWakeup onStop(stop, state->wakeup);
        co_await state->wakeup;
    }
    throwIfStopped(stop);
    if (state->failure)
        std::rethrow_exception(state->failure);
    co_return std::move(*state->result);
}

} // namespace orvane

#pragma once
// Helpers shared by the tests.

#include <QCoroTask>
#include <QDir>
#include <QEventLoop>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace orvane::test {

// Runs `task` to its end on a nested event loop and returns its result, or rethrows what it threw.
// (QCoro::waitFor drops an exception and never returns, so it is not used.)
template<typename T>
T await(QCoro::Task<T> task)
{
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result{};
    std::exception_ptr failure;
    QEventLoop loop;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(task);
            else
                result.emplace(co_await std::move(task));
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
        loop.quit();
    };
    auto running = runner();
    if (!done)
        loop.exec();
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

// Spins the event loop until `condition` holds or `timeout` passes; returns whether it held.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Runs the event loop until it finds nothing to do: work that was stopped, or woken by a moved clock,
// resumes on a later turn and may queue a turn more; after this it has run as far as it can without a
// timer coming due or an answer arriving.
void unwind();

// The private folder of this test process (its XDG folders live below it).
QString testHome();

// `length` letters in an order that repeats nothing, the same on every run: a text from outside as long as
// a hostile reply's that the stand-in's compression cannot shrink into a bomb the transfer refuses.
inline QString scrambledLetters(qsizetype length)
{
    QString text(length, Qt::Uninitialized);
    quint32 state = 2463534242u;
    for (QChar &c : text) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = QChar(u'a' + state % 26);
    }
    return text;
}

// Names each case of a parameterised suite by the `name` its record carries, so that the test's name says
// what it tests and stays the same from run to run.
inline constexpr auto caseName = [](const auto &info) { return std::string(info.param.name); };

} // namespace orvane::test

// Lets GoogleTest print texts readably in its failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

#pragma once
// std::optional's monadic calls arrive with C++23; this is the one the code needs until then.

#include <optional>
#include <type_traits>

namespace orvane {

// `f(*value)` when `value` holds something (f returns an optional), else an empty optional of f's type.
template<typename T, typename F>
auto andThen(const std::optional<T> &value, F &&f) -> std::invoke_result_t<F, const T &>
{
    if (!value)
        return {};
    return std::forward<F>(f)(*value);
}

} // namespace orvane

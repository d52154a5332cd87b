#pragma once
// A library loaded on the first use of its functions rather than with the program: the functions that
// stand in for its own reach it through loadedOnce().

#include <mutex>

namespace orvane {

// The `Library` that `load` returns, made on the first call, from whichever thread makes it, and kept for
// the life of the process; null when it is missing or incomplete (its `complete` is false).
template<typename Library, Library (*load)()>
const Library *loadedOnce()
{
    static std::once_flag once;
    static Library loaded;
    std::call_once(once, [] { loaded = load(); });
    return loaded.complete ? &loaded : nullptr;
}

} // namespace orvane

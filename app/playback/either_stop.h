#pragma once
// A stop that is requested as soon as either of two others is: a task of the player stops when its owner
// goes (the scope's stop) or when it alone is cancelled (its own stop). Lives on the task's frame.

#include <stop_token>

namespace orvane {

class EitherStop
{
public:
    EitherStop(const std::stop_token &first, const std::stop_token &second)
        : m_first(first, Request{&m_source}), m_second(second, Request{&m_source})
    {
    }
    EitherStop(const EitherStop &) = delete;
    EitherStop &operator=(const EitherStop &) = delete;

    std::stop_token token() const { return m_source.get_token(); }

private:
    struct Request
    {
        std::stop_source *source;
        void operator()() const { source->request_stop(); }
    };
    std::stop_source m_source; // before the callbacks, which may fire while they are made
    std::stop_callback<Request> m_first;
    std::stop_callback<Request> m_second;
};

} // namespace orvane

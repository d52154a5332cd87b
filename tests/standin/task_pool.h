#pragma once
// The threads that serve one host's connections. The library holds a connection on one thread for as long
// as it stays open, so the pool makes a thread only when a connection finds every thread busy, and never more
// than its cap: at rest the stand-in holds a handful of threads, and a test that keeps many connections open
// gets them. A thread that cannot be made (the machine's task limit reached) is said once and not fatal:
// the connection waits for a thread that ends its work, or for the next connection to try again.

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace standin {

class TaskPool final : public httplib::TaskQueue
{
public:
    // `name` is the host's, for the line on standard error that tells of a thread it could not make.
    TaskPool(std::string name, std::size_t most);
    ~TaskPool() override;
    TaskPool(const TaskPool &) = delete;
    TaskPool &operator=(const TaskPool &) = delete;

    void enqueue(std::function<void()> job) override;
    // Runs the jobs left and ends every thread.
    void shutdown() override;

private:
    void work();

    const std::string m_name;
    const std::size_t m_most;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    std::size_t m_idle = 0;
    bool m_ending = false;
    bool m_toldOfFailure = false;
};

} // namespace standin

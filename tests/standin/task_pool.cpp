/*
 * Runs queued jobs on threads made on demand: enqueue queues a job and may add a thread, each
 * thread loops in work, and shutdown lets the queue drain before joining. One mutex guards the
 * queue, the threads and the counters.
 */
#include "task_pool.h"

#include <cstdio>
#include <system_error>

namespace standin {

TaskPool::TaskPool(std::string name, std::size_t most) : m_name(std::move(name)), m_most(most) {}

TaskPool::~TaskPool()
{
    shutdown();
}

void TaskPool::enqueue(std::function<void()> job)
{
    std::string failure;
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // A woken thread counts as idle until it holds the mutex again, so jobs are weighed
        // against idle threads: with one idle, a second quick job gives 2 > 1 and adds a thread.
        if (!m_ending && m_jobs.size() > m_idle && m_threads.size() < m_most) {
            try {
                m_threads.emplace_back([this] { work(); });
            } catch (const std::system_error &error) {
                if (!m_toldOfFailure) {
                    m_toldOfFailure = true;
                    failure = "orvane-standin: could not make a thread for the " + m_name + " host (" + error.what()
                        + "); its connections wait for one of its " + std::to_string(m_threads.size()) + " threads";
                }
            }
        }
    }
    m_wake.notify_one();
    if (!failure.empty())
        std::fprintf(stderr, "%s\n", failure.c_str());
}

void TaskPool::shutdown()
{
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
        // Joining happens outside the lock, because workers need the mutex to finish. A second
        // call finds no threads to join.
        threads.swap(m_threads);
    }
    m_wake.notify_all();
    for (std::thread &thread : threads)
        thread.join();
}

void TaskPool::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_wake.wait(lock, [this] { return !m_jobs.empty() || m_ending; });
        --m_idle;
        if (m_jobs.empty())
            return; // ending, with nothing left to run
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace standin

/*
 * Syncs a growing file from a second thread: grew() records the handle and size under the mutex,
 * and run() wakes once a stride is unsynced. The handle must stay open until stop() has joined
 * that thread.
 */
#include "writeback.h"

#include <QFileDevice>

#include <unistd.h>

namespace orvane {

Writeback::~Writeback()
{
    stop();
}

void Writeback::grew(QFileDevice &file, qint64 written)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_handle = file.handle();
        m_written = written;
        if (m_written - m_synced < stride)
            return;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_changed.notify_all();
}

void Writeback::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void Writeback::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_written - m_synced >= stride; });
        if (m_stopping)
            return;
        // Taken before the sync, since bytes written during it may not be covered: if 8 MiB grows
        // to 17 MiB meanwhile, 9 MiB still count as unsynced and the next round starts at once.
        m_synced = m_written;
        const int handle = m_handle;
        lock.unlock();
        // A failure only leaves the work to the final sync, which reports it.
        ::fdatasync(handle);
        lock.lock();
    }
}

} // namespace orvane

#pragma once
// Writing a large file that is made durable at its end (QSaveFile syncs it before it takes its name): a
// thread of the tracker's own syncs the file whenever another stride has been written, beside the writing,
// so that the final sync waits only for the last of it instead of for the whole file at once. A disk keeps
// what it is given in a cache of its own until it is synced, so handing the bytes on without a sync would
// leave the whole file to that last one.

#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <thread>

class QFileDevice;

namespace orvane {

class Writeback
{
public:
    // How much is gathered before it is synced.
    static constexpr qint64 stride = 8 * 1024 * 1024;

    Writeback() = default;
    ~Writeback(); // stops the syncing, without waiting for what is left
    Writeback(const Writeback &) = delete;
    Writeback &operator=(const Writeback &) = delete;

    // Tells the tracker that `file` now holds `written` bytes, with nothing of them in a buffer of its own
    // (an unbuffered file); starts a sync once a stride has gathered and none is under way. Never waits.
    void grew(QFileDevice &file, qint64 written);
    // Waits for the sync under way and starts no other: the file may be closed then.
    void stop();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    int m_handle = -1;
    qint64 m_written = 0;
    qint64 m_synced = 0; // what the last sync began with
    bool m_stopping = false;
};

} // namespace orvane

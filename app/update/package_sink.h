#pragma once
// Where an update package's body goes as it arrives: a file beside the package's final name, hashed on the
// way. The writer's thread only copies each piece into one of a few fixed buffers; a worker thread of the
// sink's own writes the full buffers to the file and hashes them, so that the disk and the SHA-256 run
// beside the network instead of between its reads. When every buffer is waiting for the worker, a write
// waits for one to come back, which holds the network back rather than letting the body pile up.
//
// Until commit() the final name is untouched; dropped uncommitted, the file is removed.

#include "platform/writeback.h"

#include <QIODevice>
#include <QSaveFile>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct evp_md_ctx_st;

namespace orvane {

// The SHA-256 of a stored package, as 64 lower-case hexadecimal digits; empty when it cannot be read. Reads
// the whole file: for a worker thread.
QString packageFileDigest(const QString &path);

class PackageSink final : public QIODevice
{
public:
    // The size of each buffer, and how many there are: the most the sink holds in memory.
    static constexpr qint64 bufferSize = 1024 * 1024;
    static constexpr int bufferCount = 4;

    explicit PackageSink(const QString &target);
    ~PackageSink() override; // drops what has not been written, and the file with it unless committed
    PackageSink(const PackageSink &) = delete;
    PackageSink &operator=(const PackageSink &) = delete;

    // Opens the file beside the target; false when it cannot be made (fileError tells why).
    bool start();
    // Hands on the last piece and waits until everything written so far is in the file and hashed. False
    // when a write failed; then, or once the worker has failed, every further write fails too.
    bool finish();
    // The SHA-256 of what was written, as 64 lower-case hexadecimal digits; empty when hashing failed.
    // Only after finish().
    QString digest();
    // Makes the file durable and gives it the target's name. Only after finish().
    bool commit();

    qint64 written() const { return m_written; }
    bool failed() const;
    QString fileError() const;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    struct Full
    {
        int buffer;
        qint64 length;
    };
    void work();
    void handOn();

    QSaveFile m_file;
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st *)> m_hash;
    bool m_hashing = false;
    Writeback m_writeback;
    std::vector<std::unique_ptr<char[]>> m_buffers;
    qint64 m_written = 0;
    int m_filling = -1; // the buffer being filled, -1 when none is
    qint64 m_filled = 0;

    // Shared with the worker, under m_mutex.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<int> m_free;
    std::deque<Full> m_full;
    bool m_closing = false;  // nothing more comes: the worker ends once the queue is empty
    bool m_dropping = false; // the worker ends at once, leaving what is queued
    bool m_failed = false;   // a write or the hash failed
    QString m_error;         // the file's description of the failed write
    std::thread m_worker;
};

} // namespace orvane

/*
 * Moves a package's bytes from the writer's thread to the disk and into a SHA-256 through a fixed
 * set of buffers, and can also hash a file already stored. Buffer numbers circulate: writeData()
 * takes one from m_free and fills it, handOn() queues it in m_full, and work() writes and hashes
 * it and gives it back. The calls run start(), writes, finish(), digest(), commit(), because the
 * last two need the hash and the file that the worker uses until finish() has joined it.
 */
#include "package_sink.h"

#include <QFile>

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>

namespace orvane {

// The digest is the crypto library's: the toolkit's own SHA-256 runs at a tenth of the speed a package
// arrives at.
PackageSink::PackageSink(const QString &target) : m_file(target), m_hash(EVP_MD_CTX_new(), &EVP_MD_CTX_free)
{
    m_hashing = m_hash && EVP_DigestInit_ex(m_hash.get(), EVP_sha256(), nullptr) == 1;
}

PackageSink::~PackageSink()
{
    // Joinable here means started but not finished. The worker must end before the members it uses
    // go, and a std::thread destroyed while joinable ends the program.
    if (m_worker.joinable()) {
        {
            const std::lock_guard lock(m_mutex);
            m_dropping = true;
        }
        m_changed.notify_all();
        m_worker.join();
    }
}

bool PackageSink::start()
{
    if (!m_hashing || !m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < bufferCount; ++i) {
        m_buffers.push_back(std::make_unique<char[]>(bufferSize));
        m_free.push_back(i);
    }
    // Started last, so that the buffers and the free list above can be filled without the lock.
    m_worker = std::thread([this] { work(); });
    return true;
}

qint64 PackageSink::writeData(const char *data, qint64 length)
{
    qint64 done = 0;
    // A write may span buffers: 2.5 MiB into a newly started sink fills and hands on two of 1 MiB
    // and leaves 512 KiB in a third.
    while (done < length) {
        if (m_filling < 0) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_free.empty() || m_failed; });
            if (m_failed)
                return -1;
            m_filling = m_free.back();
            m_free.pop_back();
            m_filled = 0;
        }
        const qint64 step = std::min(length - done, bufferSize - m_filled);
        std::memcpy(m_buffers[size_t(m_filling)].get() + m_filled, data + done, size_t(step));
        m_filled += step;
        done += step;
        if (m_filled == bufferSize)
            handOn();
    }
    if (failed())
        return -1;
    m_written += length;
    return length;
}

void PackageSink::handOn()
{
    {
        const std::lock_guard lock(m_mutex);
        m_full.push_back({m_filling, m_filled});
    }
    m_changed.notify_all();
    m_filling = -1;
    m_filled = 0;
}

bool PackageSink::finish()
{
    if (!m_worker.joinable())
        return !failed();
    if (m_filling >= 0)
        handOn();
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    m_worker.join();
    // Comes after the join because the worker calls into m_writeback. The close() below shuts only
    // this device; m_file stays open for commit().
    m_writeback.stop();
    close();
    return !failed();
}

void PackageSink::work()
{
    for (;;) {
        Full piece{};
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_dropping || !m_full.empty() || m_closing; });
            // With m_dropping unset, an empty queue here means m_closing, so after finish()
            // everything queued is handled before the worker ends.
            if (m_dropping || m_full.empty())
                return;
            piece = m_full.front();
            m_full.pop_front();
            // After a failure the queue is only emptied. No wake-up is needed, since the writer's
            // wait already ends on m_failed.
            if (m_failed) {
                m_free.push_back(piece.buffer);
                continue;
            }
        }
        // Outside the lock: this number is now in neither list, so the buffer is the worker's
        // alone and the writer can fill another meanwhile.
        const char *bytes = m_buffers[size_t(piece.buffer)].get();
        bool ok = m_file.write(bytes, piece.length) == piece.length;
        const QString error = ok ? QString() : m_file.errorString();
        ok = ok && EVP_DigestUpdate(m_hash.get(), bytes, size_t(piece.length)) == 1;
        if (ok)
            m_writeback.grew(m_file, m_file.pos());
        {
            const std::lock_guard lock(m_mutex);
            m_free.push_back(piece.buffer);
            if (!ok) {
                m_failed = true;
                m_error = error;
            }
        }
        m_changed.notify_all();
    }
}

bool PackageSink::failed() const
{
    const std::lock_guard lock(m_mutex);
    return m_failed;
}

QString PackageSink::fileError() const
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_error.isEmpty())
            return m_error;
    }
    // Without a failed write the file is the writer's own again: never started, or the worker has ended.
    return m_file.errorString();
}

QString PackageSink::digest()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!m_hashing || failed() || EVP_DigestFinal_ex(m_hash.get(), digest, &length) != 1)
        return {};
    // Finalising uses the context up, so a second call returns an empty string.
    m_hashing = false;
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

QString packageFileDigest(const QString &path)
{
    QFile file(path);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!hash || !file.open(QIODevice::ReadOnly) || EVP_DigestInit_ex(hash.get(), EVP_sha256(), nullptr) != 1)
        return {};
    QByteArray piece(int(PackageSink::bufferSize), Qt::Uninitialized);
    for (;;) {
        const qint64 read = file.read(piece.data(), piece.size());
        // A read error gives no digest at all, rather than that of the part read so far.
        if (read < 0)
            return {};
        if (read == 0)
            break;
        if (EVP_DigestUpdate(hash.get(), piece.constData(), size_t(read)) != 1)
            return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(hash.get(), digest, &length) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

bool PackageSink::commit()
{
    return m_file.commit();
}

} // namespace orvane

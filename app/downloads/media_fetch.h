#pragma once
// Saves one episode's media: a plain file, or an HLS stream as a package of our own files (best variant,
// its audio rendition, initialization sections, AES-128 keys and rewritten playlists). Bodies stream to
// disk; every finished file is renamed into place from a ".part", so a file that exists is complete and
// a transfer that starts again after a kill skips it.

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <stop_token>

namespace orvane {

class Clock;
class Transfer;

class MediaFetch
{
public:
    struct Limits
    {
        qint64 maxFileBytes = qint64(16) * 1024 * 1024 * 1024;
        qint64 maxSegmentBytes = qint64(256) * 1024 * 1024;
        qint64 maxPlaylistBytes = 4 * 1024 * 1024;
        int parallel = 4; // segments in flight at once
        int retries = 2;  // further tries of one segment before the episode fails
        std::chrono::milliseconds retryPause{300};
    };
    using Progress = std::function<void(double)>;

    MediaFetch(Transfer &transfer, Clock &clock, Limits limits);
    MediaFetch(Transfer &transfer, Clock &clock) : MediaFetch(transfer, clock, Limits{}) {}

    // Saves `url` as `target`; returns its size. Throws AppFailure with a sentence for the viewer.
    QCoro::Task<qint64> file(QUrl url, QString target, qint64 cap, Progress progress, std::stop_token stop);
    // Saves the stream at `playlist` into `folder`; returns the name of the playlist to open ("index.m3u8").
    QCoro::Task<QString> package(QUrl playlist, QString folder, Progress progress, std::stop_token stop);
    // A small body (a playlist, a caption file) in memory.
    QCoro::Task<QByteArray> text(QUrl url, qint64 cap, std::stop_token stop);

private:
    QCoro::Task<> saveOnce(QUrl url, QString target, qint64 cap, Progress progress, std::stop_token stop);

    Transfer &m_transfer;
    Clock &m_clock;
    Limits m_limits;
};

// Writes `bytes` to `path` as every file of a saved episode is written: whole under a ".part" name, then
// renamed into place, so that a file that a killed process leaves is complete or absent; readable by the user
// alone. Like the segments it is not synced on its own, which would hold up the queue for every small
// file. False when it could not.
bool writeWhole(const QString &path, const QByteArray &bytes);

} // namespace orvane

/*
 * Downloads one episode's bodies to disk, either as a single file or as an HLS stream turned into
 * a local folder. package() fetches the playlists with text(), flattens them into a job list, lets
 * a few coroutines run file() on the jobs and writes the local playlists last. file() puts the
 * retries around saveOnce(), which makes one request into a ".part" file and renames it. Failures
 * travel as exceptions: saveOnce() marks a cut transfer with a fixed text that file() recognises,
 * and package() holds back the first worker failure until its workers have ended.
 */
#include "media_fetch.h"

#include "hls_playlist.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/task_scope.h"
#include "platform/transfer.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace orvane {

namespace {

// file() compares a failure's text with this constant to decide on another try, so a cut transfer
// has to be reported with it and not with a similar sentence.
const QString cutShortText = QStringLiteral("The download was cut short.");

QString refusedText(int status)
{
    return QStringLiteral("The server refused the download (HTTP %1).").arg(status);
}

// Qt reports a full disk during a write as ResourceError, the case the viewer can mend by freeing
// space.
[[noreturn]] void throwWriteFailure(const QFile &file)
{
    if (file.error() == QFileDevice::ResourceError)
        throw AppFailure(QStringLiteral("There is not enough free space to save this episode."));
    throw AppFailure(QStringLiteral("The episode could not be written to disk."));
}

} // namespace

// Transfer and Clock are held by reference and must outlive this object and its running tasks.
MediaFetch::MediaFetch(Transfer &transfer, Clock &clock, Limits limits)
    : m_transfer(transfer), m_clock(clock), m_limits(limits)
{
}

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    // The partial file lies beside its target, so the rename stays within one folder and can
    // replace the old file in one step.
    const QString partial = path + QStringLiteral(".part");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // QFile buffers its writes. Without flush() here a full disk could show up only in close(),
    // whose result is not looked at, and a short file would be renamed into place. An error (-1)
    // or a short count from write() fails the comparison.
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // rename() replaces a file already there in one step, as a renamed segment does.
    if (!written || std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

QCoro::Task<QByteArray> MediaFetch::text(QUrl url, qint64 cap, std::stop_token stop)
{
    TransferRequest request{.url = url, .maxBytes = cap, .cookies = false};
    const TransferReply reply = co_await m_transfer.send(request, stop);
    if (!reply.isSuccess())
        throw AppFailure(refusedText(reply.status));
    co_return reply.body;
}

QCoro::Task<> MediaFetch::saveOnce(QUrl url, QString target, qint64 cap, Progress progress, std::stop_token stop)
{
    const QString partial = target + QStringLiteral(".part");
    QFile sink(partial);
    if (!sink.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throwWriteFailure(sink);
    // The request points at the local sink, which lives in this coroutine's frame and so stays
    // valid while send() is awaited.
    TransferRequest request{.url = url,
                            .idleTimeout = std::chrono::seconds(60),
                            .totalTimeout = std::chrono::hours(12),
                            .maxBytes = cap,
                            .cookies = false,
                            .sink = &sink};
    // A long plain file reports how far it got; a segment's share is counted by the package.
    if (progress)
        request.onProgress = [progress](qint64 received, qint64 total) {
            // Without a known total there is no share to report, and the division needs one above
            // zero. 25 of 100 bytes reports 0.25.
            if (total > 0)
                progress(double(received) / double(total));
        };
    TransferReply reply;
    try {
        reply = co_await m_transfer.send(request, stop);
    } catch (const TransferFailure &) {
        // Error and size are read while the sink is still open, because closing it can reset the
        // error state.
        const QFileDevice::FileError writeError = sink.error();
        const qint64 received = sink.size();
        sink.close();
        QFile::remove(partial);
        if (writeError == QFileDevice::ResourceError)
            throw AppFailure(QStringLiteral("There is not enough free space to save this episode."));
        if (writeError != QFileDevice::NoError)
            throw AppFailure(QStringLiteral("The episode could not be written to disk."));
        // A connection that broke after part of the body is a cut transfer, not a missing network.
        if (received > 0)
            throw AppFailure(cutShortText);
        // Nothing had arrived, so the failure keeps its kind and file() decides by that kind
        // whether to try again.
        throw;
    } catch (...) {
        sink.close();
        QFile::remove(partial);
        throw;
    }
    const qint64 written = sink.size();
    const bool flushed = sink.flush();
    if (!flushed || sink.error() != QFileDevice::NoError) {
        sink.close();
        QFile::remove(partial);
        throwWriteFailure(sink);
    }
    sink.close();
    if (!reply.isSuccess()) {
        QFile::remove(partial);
        throw AppFailure(refusedText(reply.status));
    }
    // A body shorter than announced is a broken transfer, never a saved file.
    bool announcedOk = false;
    // A missing or unparsable header leaves announcedOk false, and then only an empty body is
    // rejected. With 1000 bytes announced and 990 written the transfer counts as cut; with no
    // header the same 990 bytes are accepted.
    const qint64 announced = reply.header("Content-Length").toLongLong(&announcedOk);
    if ((announcedOk && announced != written) || written == 0) {
        QFile::remove(partial);
        throw AppFailure(cutShortText);
    }
    // QFile::rename() refuses to overwrite, so a file already under the target name has to go
    // first.
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        throw AppFailure(QStringLiteral("The episode could not be written to disk."));
    }
}

QCoro::Task<qint64> MediaFetch::file(QUrl url, QString target, qint64 cap, Progress progress, std::stop_token stop)
{
    // A target that exists is taken as complete: no request is made, and neither its size nor the
    // cap is checked.
    if (!QFile::exists(target)) {
        for (int attempt = 0;; ++attempt) {
            try {
                co_await saveOnce(url, target, cap, progress, stop);
                break;
            } catch (const TransferFailure &failure) {
                if (attempt >= m_limits.retries || failure.kind() == TransferFailure::Kind::TooLarge
                    || failure.kind() == TransferFailure::Kind::InsecureConnection
                    || failure.kind() == TransferFailure::Kind::InsecureRedirect)
                    throw;
            } catch (const AppFailure &failure) {
                // Of the AppFailures, just the cut transfer is worth another try; a refused status
                // or a failed write is thrown on at once.
                if (attempt >= m_limits.retries || failure.text() != cutShortText)
                    throw;
            }
            // The wait stands outside the handlers because C++ forbids co_await inside a catch
            // block. It grows with each attempt: with two retries and a 300 ms pause, the waits
            // are 300 ms and 600 ms before the third and last try.
            co_await m_clock.sleepAtLeast(m_limits.retryPause * (attempt + 1), stop);
        }
    }
    if (progress)
        progress(1);
    // The size is read from disk, so a file that was skipped reports its size too.
    co_return QFile(target).size();
}

QCoro::Task<QString> MediaFetch::package(QUrl playlist, QString folder, Progress progress, std::stop_token stop)
{
    QByteArray top = co_await text(playlist, m_limits.maxPlaylistBytes, stop);
    struct Part
    {
        QString subfolder;
        hls::MediaPlaylist media;
    };
    std::vector<Part> parts;
    QByteArray master;
    try {
        if (hls::isMasterPlaylist(top)) {
            const hls::MasterPlaylist parsed = hls::parseMaster(top, playlist);
            const hls::Variant variant = hls::bestVariant(parsed);
            const std::optional<hls::Rendition> audio = hls::audioFor(parsed, variant);
            // The video's and the audio's playlists are fetched at once. Whichever fails first keeps its
            // failure and stops the other, which is awaited before the failure is thrown.
            std::stop_source playlists;
            // Passes the caller's stop on to both playlist fetches. It is declared after the stop
            // source it refers to, so it is unregistered before that source is destroyed.
            const std::stop_callback forward(stop, [&playlists] { playlists.request_stop(); });
            std::exception_ptr failure;
            // Failures are stored, not thrown, so that the other fetch can still be awaited. The
            // coroutine uses these locals by reference, and leaving the block with a fetch still
            // running would leave it with dangling references.
            const auto fetch = [&](QUrl uri) -> QCoro::Task<QByteArray> {
                try {
                    co_return co_await text(std::move(uri), m_limits.maxPlaylistBytes, playlists.get_token());
                } catch (...) {
                    if (!failure)
                        failure = std::current_exception();
                    playlists.request_stop();
                }
                co_return {};
            };
            std::optional<QCoro::Task<QByteArray>> audioFetch;
            // A QCoro task starts running when it is created, so the audio request is already
            // under way when the video's begins.
            if (audio)
                audioFetch.emplace(fetch(audio->uri));
            const QByteArray videoText = co_await fetch(variant.uri);
            QByteArray audioText;
            if (audioFetch)
                audioText = co_await std::move(*audioFetch);
            // The caller's stop is tested first: it also makes the fetches fail, and that stored
            // failure should not hide the cancellation. Rethrowing comes before parsing because a
            // failed fetch yields an empty text.
            throwIfStopped(stop);
            if (failure)
                std::rethrow_exception(failure);
            parts.push_back({QStringLiteral("video"), hls::parseMedia(videoText, variant.uri)});
            if (audio)
                parts.push_back({QStringLiteral("audio"), hls::parseMedia(audioText, audio->uri)});
            master = hls::localMaster(variant, audio);
        } else {
            // The address led straight to a media playlist, so there is one part and no variant to
            // describe in the local master.
            parts.push_back({QStringLiteral("video"), hls::parseMedia(top, playlist)});
            master = hls::localMaster(hls::Variant{}, std::nullopt);
        }
    } catch (const hls::PlaylistError &error) {
        throw AppFailure(error.text());
    }

    struct Job
    {
        QUrl url;
        QString target;
        qint64 cap;
    };
    std::vector<Job> jobs;
    for (const Part &part : parts) {
        const QString dir = folder + u'/' + part.subfolder;
        if (!QDir().mkpath(dir))
            throw AppFailure(QStringLiteral("The episode could not be written to disk."));
        for (const hls::Resource &resource : part.media.resources) {
            // An AES-128 key is 16 bytes long, so keys get a small fixed cap in place of the
            // segment limit.
            const qint64 cap = resource.kind == hls::Resource::Kind::Key ? 4096 : m_limits.maxSegmentBytes;
            jobs.push_back({resource.uri, dir + u'/' + resource.localName, cap});
        }
    }

    // A few workers take the next job in turn. The first failure stops the others and is the one thrown.
    std::stop_source inner;
    const std::stop_callback forward(stop, [&inner] { inner.request_stop(); });
    size_t next = 0;
    size_t done = 0;
    std::exception_ptr failure;
    auto worker = [&]() -> QCoro::Task<> {
        while (next < jobs.size() && !inner.stop_requested()) {
            // Testing and advancing the index happen with no co_await between them, so workers
            // interleaving on one thread cannot take the same job. The reference survives the
            // await below because the job list no longer changes.
            const Job &job = jobs[next++];
            try {
                co_await file(job.url, job.target, job.cap, {}, inner.get_token());
            } catch (const Cancelled &) {
                // The reason for the stop is already known, from the caller or from the worker
                // that failed, so nothing is recorded.
                co_return;
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
                inner.request_stop();
                co_return;
            }
            // Files already on disk count as well, so a resumed package climbs quickly. 50 of 200
            // jobs done reports 0.25.
            ++done;
            if (progress)
                progress(double(done) / double(jobs.size()));
        }
    };
    std::vector<QCoro::Task<>> workers;
    // At least one worker starts even with a limit of zero; otherwise the playlists would be
    // written with no segments fetched.
    for (int i = 0; i < qMax(1, m_limits.parallel); ++i)
        workers.push_back(worker());
    // Each worker is awaited, even after a failure, because they all refer to locals of this
    // function.
    for (QCoro::Task<> &running : workers)
        co_await std::move(running);
    throwIfStopped(stop);
    if (failure)
        std::rethrow_exception(failure);

    // The playlists come after the segments, and the master comes last, so a first run that is
    // interrupted leaves no master pointing at missing files.
    for (const Part &part : parts) {
        if (!writeWhole(folder + u'/' + part.subfolder + QStringLiteral("/index.m3u8"), part.media.localText))
            throw AppFailure(QStringLiteral("The episode could not be written to disk."));
    }
    if (!writeWhole(folder + QStringLiteral("/index.m3u8"), master))
        throw AppFailure(QStringLiteral("The episode could not be written to disk."));
    co_return QStringLiteral("index.m3u8");
}

} // namespace orvane

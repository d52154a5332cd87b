#pragma once
// Fetches an offered build's package into the updates folder. The transfer runs on a thread of the
// download's own, which reads the package straight from its socket (sendOverSocket, not the episode
// download engine) into a PackageSink that writes and hashes it on a thread of its own; the main thread
// hears only the throttled progress and the outcome. The package is written beside its final name and
// takes that name only once it is whole and, when the manifest gives a digest, verified, so an earlier
// package of the same build stays until then and a failed download leaves nothing behind.

#include "app/update/update_manifest.h"

#include "platform/failure.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace orvane {

class ReceivingThread;

// A failure of the update flow, its sentence already in the language in force.
class UpdateFailure : public Failure
{
public:
    explicit UpdateFailure(QString message) : m_message(std::move(message)) {}
    QString text() const override { return m_message; }

private:
    QString m_message;
};

// The package's file name: "OrvaneAnime-" + version + "-" + build + ".ipa", with every "/", "\" and control
// character of the version made "_", so that the file always lies directly in its folder.
QString updatePackageFileName(const AppRelease &release);

// Whether a package address (or a redirect's target) may be fetched: https, with a host, and no user or
// password.
bool acceptablePackageAddress(const QUrl &url);

// The share of the package received: against the announced length, else the manifest's size, capped at 1;
// 0 when neither is known.
double updateProgress(qint64 written, qint64 expected, std::optional<qint64> size);

// Lets a progress report through at most every `interval`, and always the one that reaches 1.
class ProgressGate
{
public:
    static constexpr double interval = 0.12; // seconds

    // `now` in seconds on any steady scale.
    bool pass(double now, double progress);

private:
    std::optional<double> m_last;
};

struct DownloadedPackage
{
    QString file;
    bool verified = false; // a non-empty "sha256" was compared and matched
};

class UpdateDownloader
{
public:
    // Told on the main thread, at most every ProgressGate::interval.
    using Progress = std::function<void(double progress, qint64 bytes)>;

    // The largest package taken from a manifest that names no size.
    static constexpr qint64 largestPackage = qint64(4) * 1024 * 1024 * 1024;

    UpdateDownloader(AppRelease release, QString target, Progress onProgress);
    ~UpdateDownloader(); // stops the transfer under way, which leaves no file
    UpdateDownloader(const UpdateDownloader &) = delete;
    UpdateDownloader &operator=(const UpdateDownloader &) = delete;

    // Runs the download once. Throws UpdateFailure, or Cancelled once `stop` is requested.
    QCoro::Task<DownloadedPackage> run(std::stop_token stop);

private:
    AppRelease m_release;
    QString m_target;
    Progress m_onProgress;
    std::unique_ptr<ReceivingThread> m_thread;
    // Outlives the downloader for the progress reports still queued for the main thread.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace orvane

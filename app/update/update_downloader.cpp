/*
 * Downloads one package, checks it and gives it its final name. run() tests the address, then
 * hands fetchThere() to m_thread with copies of the release and target. There the bytes go from
 * the socket into a PackageSink, and the checks follow in order: file errors, status, length,
 * digest, commit. A failed check leaves that thread as a PackageFault, which run() turns into an
 * UpdateFailure. Progress comes back as queued calls guarded by the shared m_alive flag.
 */
#include "update_downloader.h"

#include "app/client/receiving_thread.h"
#include "app/update/package_sink.h"

#include "platform/language.h"
#include "platform/socket_transfer.h"
#include "platform/transfer.h"

#include <QCoreApplication>

#include <chrono>

namespace orvane {

namespace {

// The longest silence in the transfer, and the longest the whole of it may take.
constexpr std::chrono::seconds idleLimit{30};
constexpr std::chrono::seconds totalLimit{900};

// What went wrong on the download's thread. Its sentence is chosen on the main thread, where the language
// setting may be read.
struct PackageFault
{
    enum class Kind { InvalidAddress, CannotSave, ChecksumMismatch, Transfer, Status, Incomplete };
    // Decides which other fields count: detail goes with CannotSave, transfer with Transfer and
    // status with Status; otherwise they keep their defaults.
    Kind kind;
    QString detail; // the file error's description
    TransferFailure::Kind transfer = TransferFailure::Kind::Other;
    int status = 0;
};

UpdateFailure failureOf(const PackageFault &fault)
{
    const auto stopped = [](const QString &english, const QString &hungarian) {
        return UpdateFailure(bilingualText(QStringLiteral("The download stopped: ") + english,
                                           QStringLiteral("A letöltés megszakadt: ") + hungarian));
    };
    switch (fault.kind) {
    case PackageFault::Kind::InvalidAddress:
        break;
    case PackageFault::Kind::CannotSave:
        return UpdateFailure(bilingualText(QStringLiteral("The file could not be saved: ") + fault.detail,
                                           QStringLiteral("A fájl mentése nem sikerült: ") + fault.detail));
    case PackageFault::Kind::ChecksumMismatch:
        return UpdateFailure(bilingualText(QStringLiteral("The checksum does not match — the download is damaged."),
                                           QStringLiteral("Az ellenőrzőösszeg nem egyezik, a letöltés sérült.")));
    case PackageFault::Kind::Transfer: {
        const QString text = TransferFailure(fault.transfer).text();
        return UpdateFailure(
            bilingualText(QStringLiteral("The download stopped: "), QStringLiteral("A letöltés megszakadt: ")) + text);
    }
    case PackageFault::Kind::Status:
        return stopped(QStringLiteral("the server answered with status %1.").arg(fault.status),
                       QStringLiteral("a szerver %1 állapotkóddal válaszolt.").arg(fault.status));
    case PackageFault::Kind::Incomplete:
        return stopped(QStringLiteral("the package arrived incomplete."),
                       QStringLiteral("a csomag hiányosan érkezett meg."));
    }
    return UpdateFailure(
        bilingualText(QStringLiteral("The download address is invalid."), QStringLiteral("Hibás letöltési cím.")));
}

// The whole download, on the download's thread. Its sink is gone when it returns or throws.
QCoro::Task<DownloadedPackage> fetchThere(AppRelease release, QString target,
                                          std::function<void(double, qint64)> report, std::stop_token stop)
{
    PackageSink sink(target);
    if (!sink.start())
        throw PackageFault{PackageFault::Kind::CannotSave, sink.fileError()};

    TransferRequest request;
    request.url = QUrl(release.url, QUrl::StrictMode);
    request.headers = {{QByteArrayLiteral("User-Agent"), QByteArrayLiteral("OrvaneAnime-iOS")}};
    request.idleTimeout = idleLimit;
    request.totalTimeout = totalLimit;
    request.maxBytes = release.shownSize().value_or(UpdateDownloader::largestPackage);
    // The request holds a bare pointer to the sink, and onProgress refers to gate and release. All
    // three live in this coroutine's frame, which stays until the awaited transfer ends.
    request.sink = &sink;
    request.acceptRedirect = acceptablePackageAddress;
    ProgressGate gate;
    request.onProgress = [&gate, &release, report](qint64 received, qint64 announced) {
        const double progress = updateProgress(received, announced, release.shownSize());
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        if (gate.pass(now, progress))
            report(progress, received);
    };

    TransferReply reply;
    try {
        reply = co_await sendOverSocket(std::move(request), stop);
    } catch (const TransferFailure &failure) {
        // A file error is reported in preference to the transfer's own, so the viewer reads about
        // the file when both failed.
        if (!sink.finish())
            throw PackageFault{PackageFault::Kind::CannotSave, sink.fileError()};
        if (failure.kind() == TransferFailure::Kind::InsecureRedirect)
            throw PackageFault{PackageFault::Kind::InvalidAddress, {}};
        throw PackageFault{PackageFault::Kind::Transfer, {}, failure.kind()};
    }
    // The sink writes on a thread of its own, so written() and digest() are read only after
    // finish().
    if (!sink.finish())
        throw PackageFault{PackageFault::Kind::CannotSave, sink.fileError()};
    // Tested before the length, so that an error reply is reported by its status and not as an
    // incomplete package.
    if (!reply.isSuccess())
        throw PackageFault{PackageFault::Kind::Status, {}, TransferFailure::Kind::Other, reply.status};
    bool announcedOk = false;
    const qint64 announced = reply.header("Content-Length").toLongLong(&announcedOk);
    // Each known length must match exactly: with 1000 bytes announced and 900 written the package
    // is incomplete. A missing or unreadable Content-Length leaves announcedOk false, and then
    // only the manifest's size, if it has one, is compared.
    if ((announcedOk && announced != sink.written()) || (release.shownSize() && *release.shownSize() != sink.written()))
        throw PackageFault{PackageFault::Kind::Incomplete, {}};

    const bool verify = release.hasChecksum();
    const QString digest = sink.digest();
    // An empty digest counts as a file error even when there is no checksum to compare.
    if (digest.isEmpty())
        throw PackageFault{PackageFault::Kind::CannotSave, sink.fileError()};
    // Only the manifest's side is lowered, so the match relies on digest() giving lowercase
    // digits.
    if (verify && digest != release.sha256->toLower())
        throw PackageFault{PackageFault::Kind::ChecksumMismatch, {}};
    // Comes last because it gives the file its final name: each throw above leaves an earlier
    // package there untouched.
    if (!sink.commit())
        throw PackageFault{PackageFault::Kind::CannotSave, sink.fileError()};
    co_return DownloadedPackage{target, verify};
}

} // namespace

QString updatePackageFileName(const AppRelease &release)
{
    QString version = release.version;
    for (QChar &c : version) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return QStringLiteral("OrvaneAnime-") + version + u'-' + QString::number(release.build) + QStringLiteral(".ipa");
}

bool acceptablePackageAddress(const QUrl &url)
{
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty() && url.userName().isEmpty()
        && url.password().isEmpty();
}

double updateProgress(qint64 written, qint64 expected, std::optional<qint64> size)
{
    // With 50 bytes written, no announced length and a size of 200, whole is 200 and the share
    // 0.25. A size below 1 counts as unknown, which also keeps the division away from zero.
    const qint64 whole = expected > 0 ? expected : (size && *size >= 1 ? *size : 0);
    if (whole <= 0)
        return 0;
    return std::min(1.0, double(written) / double(whole));
}

bool ProgressGate::pass(double now, double progress)
{
    // After a pass at 10.00 s, a report at 10.05 s is dropped and one at 10.20 s passes. Dropped
    // reports leave m_last alone, so a steady stream of them cannot hold the gate shut.
    if (m_last && now - *m_last <= interval && progress < 1)
        return false;
    m_last = now;
    return true;
}

UpdateDownloader::UpdateDownloader(AppRelease release, QString target, Progress onProgress)
    : m_release(std::move(release)), m_target(std::move(target)), m_onProgress(std::move(onProgress))
{
}

// Clears the flag before the members go, so a report still queued, or posted while m_thread is
// being destroyed, finds it false and skips the callback. The flag is a plain bool read on the
// main thread, so the downloader must be destroyed there too.
UpdateDownloader::~UpdateDownloader()
{
    *m_alive = false;
}

QCoro::Task<DownloadedPackage> UpdateDownloader::run(std::stop_token stop)
{
    if (!acceptablePackageAddress(QUrl(m_release.url, QUrl::StrictMode)))
        throw failureOf(PackageFault{PackageFault::Kind::InvalidAddress, {}});
    if (!m_thread)
        m_thread = std::make_unique<ReceivingThread>();

    // Each report crosses to the main thread, where it is dropped once the downloader has gone.
    const auto report = [alive = m_alive, onProgress = m_onProgress](double progress, qint64 bytes) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive, onProgress, progress, bytes] {
                if (*alive && onProgress)
                    onProgress(progress, bytes);
            },
            Qt::QueuedConnection);
    };
    // The thread's job returns nothing itself, so the package comes back through this shared
    // optional.
    auto outcome = std::make_shared<std::optional<DownloadedPackage>>();
    try {
        co_await m_thread->run(
            [outcome, release = m_release, target = m_target, report](Transfer &, std::stop_token there)
                -> QCoro::Task<> { *outcome = co_await fetchThere(release, target, report, there); },
            stop);
    } catch (const PackageFault &fault) {
        throw failureOf(fault);
    }
    // Filled by now: the job either assigned it or threw, and a throw does not reach this line.
    co_return std::move(**outcome);
}

} // namespace orvane

/*
 * Carries the app's self-update through one phase value, which setPhase() replaces and announces
 * only when something in it changed. At launch one task first offers a package kept on disk and
 * then, when due, fetches the manifest, compares build numbers and ends in UpToDate, Available,
 * Ready or Failed. A download runs in a task of its own and ends in Ready or Failed. The
 * manifest's raw body is held from the offer on, so that it can be stored once its package is
 * verified. Coroutines may find the phase moved after a wait, so some test it again before acting.
 */
#include "update_center.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "platform/transfer.h"
#include "platform/worker_thread.h"

#include "package_sink.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace orvane {

bool updateCheckDue(double lastCheck, double now)
{
    // A last check at 100000 is not yet due at 121599, 21599 seconds later, but is at 121600. Zero
    // stands for no stored check.
    if (lastCheck <= 0 || lastCheck > now)
        return true;
    return now - lastCheck >= updateCheckInterval;
}

qint64 parseInstalledBuild(const QString &build)
{
    // The pattern comes first because toLongLong() alone would also take surrounding spaces. "+42"
    // gives 42 and "1.2" gives 0; "9223372036854775808" passes the pattern but overflows, so it
    // gives 0 too.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(build).hasMatch())
        return 0;
    bool ok = false;
    const qint64 value = build.toLongLong(&ok);
    return ok ? value : 0;
}

UpdateCenter::UpdateCenter(Services services, QObject *parent) : QObject(parent), m_services(std::move(services)) {}

UpdateCenter::~UpdateCenter() = default;

void UpdateCenter::setShowSheet(bool shown)
{
    if (m_showSheet == shown)
        return;
    m_showSheet = shown;
    emit showSheetChanged();
}

void UpdateCenter::setBannerHidden(bool hidden)
{
    if (m_bannerHidden == hidden)
        return;
    m_bannerHidden = hidden;
    emit bannerHiddenChanged();
}

void UpdateCenter::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = std::move(phase);
    emit phaseChanged();
}

std::optional<AppRelease> UpdateCenter::currentRelease() const
{
    switch (m_phase.kind) {
    case PhaseKind::Available:
    case PhaseKind::Downloading:
    case PhaseKind::Ready:
        return m_phase.release;
    default:
        return std::nullopt;
    }
}

std::optional<AppRelease> UpdateCenter::downloadableRelease() const
{
    // Downloading is left out on purpose of the test: it yields no release, which is what stops a
    // second download() while one runs. Ready is in, so a stored package can be fetched again.
    if (m_phase.kind == PhaseKind::Available || m_phase.kind == PhaseKind::Ready)
        return m_phase.release;
    if (m_phase.kind == PhaseKind::Failed)
        return m_failedRelease;
    return std::nullopt;
}

void UpdateCenter::checkIfDue()
{
    const double last = m_services.settings.real(lastCheckKey).value_or(0);
    const bool due = updateCheckDue(last, m_services.clock.secondsSince1970());
    m_tasks.start([this, due](std::stop_token stop) -> QCoro::Task<> {
        // Goes first because it offers only while the phase is Idle, and check() leaves Idle at
        // once.
        co_await offerStoredPackage(stop);
        if (due)
            co_await check(stop);
    });
}

QCoro::Task<std::optional<UpdateCenter::Phase>> UpdateCenter::storedPackage(AppRelease release, std::stop_token stop)
{
    // Without a checksum a file on disk cannot be matched to the release, so it is not offered.
    if (!release.hasChecksum())
        co_return std::nullopt;
    const QString file = QDir(m_services.updatesFolder).filePath(updatePackageFileName(release));
    if (!QFileInfo(file).isFile())
        co_return std::nullopt;
    // Hashing reads the whole package, so it runs off this thread; the phase may change meanwhile.
    const QString digest = co_await onWorkerThread([file] { return packageFileDigest(file); }, stop);
    if (digest.isEmpty() || digest != release.sha256->toLower())
        co_return std::nullopt;
    Phase ready = Phase::of(PhaseKind::Ready, std::move(release));
    ready.file = file;
    ready.verified = true;
    co_return ready;
}

QCoro::Task<> UpdateCenter::offerStoredPackage(std::stop_token stop)
{
    const std::optional<QByteArray> body = m_services.settings.data(readyManifestKey);
    if (!body)
        co_return;
    const std::optional<AppManifestFile> manifest = readAppManifest(*body);
    if (!manifest || !manifest->ios || manifest->ios->build <= m_services.installedBuild) {
        m_services.settings.remove(readyManifestKey); // installed since, or unreadable: nothing to offer
        co_return;
    }
    std::optional<Phase> ready = co_await storedPackage(*manifest->ios, stop);
    // A check or a download may have begun during the hashing, and its phase must not be
    // overwritten.
    if (!ready || m_phase.kind != PhaseKind::Idle)
        co_return;
    m_manifestBody = *body;
    setPhase(std::move(*ready));
    setBannerHidden(false);
}

void UpdateCenter::failCheck(const QString &english, const QString &hungarian)
{
    Phase failed;
    failed.kind = PhaseKind::Failed;
    failed.message = bilingualText(english, hungarian);
    // Cleared before the phase is set, because a listener to phaseChanged may ask for
    // downloadableRelease() at once.
    m_failedRelease.reset(); // a failed check has nothing to download again
    setPhase(std::move(failed));
}

QCoro::Task<> UpdateCenter::check(std::stop_token stop)
{
    if (m_phase.kind == PhaseKind::Downloading)
        co_return;
    setPhase(Phase::of(PhaseKind::Checking));

    TransferRequest request = appManifestRequest(m_services.serviceBase, manifestTimeout);
    request.headers.append({QByteArrayLiteral("User-Agent"), "OrvaneAnime-iOS/" + m_services.appVersion.toUtf8()});
    TransferReply reply;
    try {
        reply = co_await m_services.transfer.send(std::move(request), stop);
    } catch (const TransferFailure &) {
        failCheck(QStringLiteral("The update server could not be reached."),
                  QStringLiteral("Nem sikerült elérni a frissítés-szervert."));
        co_return;
    }
    if (!reply.isSuccess()) {
        failCheck(QStringLiteral("The update server did not answer."),
                  QStringLiteral("A frissítés-szerver nem válaszolt."));
        co_return;
    }
    const std::optional<AppManifestFile> manifest = readAppManifest(reply.body);
    if (!manifest) {
        failCheck(QStringLiteral("The update server could not be reached."),
                  QStringLiteral("Nem sikerült elérni a frissítés-szervert."));
        co_return;
    }
    // Stored only once a manifest was read, so a failed check leaves the time as it was and does
    // not put off the next one.
    m_services.settings.setReal(lastCheckKey, m_services.clock.secondsSince1970());

    // An equal build is not an update: with 120 installed, a manifest of 120 gives UpToDate and
    // one of 121 is offered.
    if (!manifest->ios || manifest->ios->build <= m_services.installedBuild) {
        setPhase(Phase::of(PhaseKind::UpToDate));
        co_return;
    }
    const AppRelease release = *manifest->ios;
    m_manifestBody = reply.body;
    // A package of this release fetched and verified before is ready as it lies: nothing to fetch again.
    std::optional<Phase> ready = co_await storedPackage(release, stop);
    if (ready)
        m_services.settings.setData(readyManifestKey, reply.body);
    const PhaseKind offered = ready ? PhaseKind::Ready : PhaseKind::Available;
    setPhase(ready ? std::move(*ready) : Phase::of(PhaseKind::Available, release));

    // With 121 stored as seen, build 121 stops here, while 122 is stored and goes on to open the
    // sheet.
    if (m_services.settings.integer(seenVersionKey).value_or(0) == release.build)
        co_return; // announced before: the banner shows, the sheet waits for a tap
    // Stored before the pause, so a build is announced once even if the app ends before the sheet
    // opens.
    m_services.settings.setInteger(seenVersionKey, release.build);
    setBannerHidden(false);
    co_await m_services.clock.sleepAtLeast(sheetDelay, stop);
    // A download begun during the pause has moved the phase to Downloading, and the sheet then
    // stays as it is.
    if (m_phase.kind == offered)
        setShowSheet(true);
}

void UpdateCenter::download()
{
    const std::optional<AppRelease> release = downloadableRelease();
    if (!release)
        return;
    setBannerHidden(true);
    QDir().mkpath(m_services.updatesFolder);
    const QString target = QDir(m_services.updatesFolder).filePath(updatePackageFileName(*release));

    // From here downloadableRelease() is empty, so no second call can replace m_downloader while
    // the task below uses it.
    setPhase(Phase::of(PhaseKind::Downloading, release));

    m_downloader = std::make_unique<UpdateDownloader>(*release, target, [this](double progress, qint64 bytes) {
        // A report that arrives after the phase has settled must not bring progress back into it.
        if (m_phase.kind != PhaseKind::Downloading)
            return;
        Phase moved = m_phase;
        moved.progress = progress;
        moved.bytes = bytes;
        setPhase(std::move(moved));
    });
    // The raw pointer stays valid for the whole run, since m_downloader is reset only by this task
    // once run() has returned or thrown.
    m_tasks.start([this, release = *release, downloader = m_downloader.get()](std::stop_token stop) -> QCoro::Task<> {
        Phase settled;
        try {
            const DownloadedPackage package = co_await downloader->run(stop);
            settled.kind = PhaseKind::Ready;
            settled.release = release;
            settled.file = package.file;
            settled.verified = package.verified;
            m_failedRelease.reset();
            // An unverified package is Ready now, but its manifest is not remembered, so a later
            // launch does not offer it from disk.
            if (package.verified)
                m_services.settings.setData(readyManifestKey, m_manifestBody);
        } catch (const Failure &failure) {
            settled.kind = PhaseKind::Failed;
            settled.message = failure.text();
            m_failedRelease = release;
        }
        // Reset before the phase is announced: a listener may call download() straight away, and a
        // reset afterwards would destroy the new downloader.
        m_downloader.reset();
        setPhase(std::move(settled));
    });
}

} // namespace orvane

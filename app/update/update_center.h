#pragma once
// The self-update model of the process: where the update flow stands (its phase), whether the update sheet
// is up and whether the banner is hidden. The launch check fetches the service's manifest and offers a
// build newer than this one; `download()` fetches its package. The window's banner and sheet only show this
// state and call these two.

#include "app/update/update_downloader.h"
#include "app/update/update_manifest.h"

#include "platform/task_scope.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace orvane {

class Clock;
class Settings;
class Transfer;

// When the launch check is due: unless the last successful check (seconds since 1970) lies less than six
// hours before `now`. One stored in the future, as after the clock was set back, is no reason to wait: the
// check runs and stores the time it ran.
inline constexpr double updateCheckInterval = 6 * 60 * 60;
bool updateCheckDue(double lastCheck, double now);

// This build's number, for the comparison with the offered one: a decimal integer with an optional sign
// within 64 bits, or 0 when it is none.
qint64 parseInstalledBuild(const QString &build);

class UpdateCenter : public QObject
{
    Q_OBJECT
public:
    enum class PhaseKind { Idle, Checking, UpToDate, Available, Downloading, Ready, Failed };

    struct Phase
    {
        PhaseKind kind = PhaseKind::Idle;
        std::optional<AppRelease> release; // in Available, Downloading and Ready
        double progress = 0;               // Downloading: 0 to 1
        qint64 bytes = 0;                  // Downloading: received so far
        QString file;                      // Ready: the stored package
        bool verified = false;             // Ready: its digest was compared and matched
        QString message;                   // Failed: already in the language in force

        static Phase of(PhaseKind kind, std::optional<AppRelease> release = std::nullopt)
        {
            Phase phase;
            phase.kind = kind;
            phase.release = std::move(release);
            return phase;
        }
        bool operator==(const Phase &) const = default;
    };

    struct Services
    {
        Settings &settings;
        Clock &clock;
        Transfer &transfer; // for the manifest
        QString serviceBase;
        QString updatesFolder; // where packages are kept, made when the first one is fetched
        QString appVersion;    // this build's marketing version
        qint64 installedBuild = 0;
    };

    static inline const QString lastCheckKey = QStringLiteral("orvane.update.lastCheck");
    static inline const QString seenVersionKey = QStringLiteral("orvane.update.seenVersion");
    // The manifest of the last package fetched and verified, so that a later launch offers it as ready
    // while the file is still there and its digest still matches.
    static inline const QString readyManifestKey = QStringLiteral("orvane.update.readyManifest");
    // The pause before a newly announced build opens the sheet by itself.
    static constexpr std::chrono::milliseconds sheetDelay{900};
    static constexpr std::chrono::seconds manifestTimeout{15};

    explicit UpdateCenter(Services services, QObject *parent = nullptr);
    ~UpdateCenter() override;

    const Phase &phase() const { return m_phase; }
    bool showSheet() const { return m_showSheet; }
    void setShowSheet(bool shown);
    bool bannerHidden() const { return m_bannerHidden; }
    // The release the phase carries (Available, Downloading, Ready), if any.
    std::optional<AppRelease> currentRelease() const;
    // The release a download would fetch: the current one, or after a failed download the one that failed.
    std::optional<AppRelease> downloadableRelease() const;
    const QString &appVersion() const { return m_services.appVersion; }
    qint64 installedBuild() const { return m_services.installedBuild; }
    QString updatesFolder() const { return m_services.updatesFolder; }

    // At launch: offers a verified package kept from an earlier launch as ready, then runs `check()` unless
    // the last successful one is recent (updateCheckDue).
    void checkIfDue();
    // Offers the package of the remembered manifest as ready when it lies in the updates folder and its
    // digest matches that manifest's; nothing once the phase has left Idle.
    QCoro::Task<> offerStoredPackage(std::stop_token stop);
    // Fetches the manifest and settles the phase, including the pause before the sheet opens. Does nothing
    // while a download runs.
    QCoro::Task<> check(std::stop_token stop);
    // Fetches the package of downloadableRelease(); nothing when there is none or one is being fetched.
    void download();

signals:
    void phaseChanged();
    void showSheetChanged();
    void bannerHiddenChanged();

private:
    void setPhase(Phase phase);
    void setBannerHidden(bool hidden);
    void failCheck(const QString &english, const QString &hungarian);
    // The release's package as Ready when it is stored and its digest matches the release's.
    QCoro::Task<std::optional<Phase>> storedPackage(AppRelease release, std::stop_token stop);

    Services m_services;
    Phase m_phase;
    bool m_showSheet = false;
    bool m_bannerHidden = false;
    // The release of the last download that failed, so that "Download update" can try it again.
    std::optional<AppRelease> m_failedRelease;
    QByteArray m_manifestBody;                      // of the check that offered the current release
    std::unique_ptr<UpdateDownloader> m_downloader; // the download under way
    TaskScope m_tasks;                              // after the downloader: stopped first
};

} // namespace orvane

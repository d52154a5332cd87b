/*
 * Turns the update centre's state into the texts, symbols and flags that the banner and sheet
 * show, and passes the viewer's actions on. The text methods read the current release and phase
 * afresh at each call, and the centre's phase and banner signals are forwarded as changed. Whether
 * the sheet is open is decided by the centre's showSheet flag: opening and closing set that flag,
 * and followShowSheet() brings the presentation into line. The model itself holds the copied
 * confirmation, which a timed task takes back.
 */
#include "update_sheet_model.h"

#include "platform/clock.h"
#include "platform/language.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace orvane {

namespace {

using Kind = UpdateCenter::PhaseKind;

constexpr qint64 kilobyte = 1000;

// Gives for example "1.4.0 (212)"; the banner title and releaseKey() share this form.
QString releaseLine(const AppRelease &release)
{
    return release.version + QStringLiteral(" (") + QString::number(release.build) + u')';
}

} // namespace

// Sizes count in thousands, with one decimal and English formatting whatever the system language:
// 12345678 gives "12.3 MB". The flag matters only below 1000 bytes: 500 is "500 bytes" with it and
// "0.5 kB" without.
QString updateSizeText(qint64 bytes, bool bytesOrMore)
{
    const QLocale english(QLocale::English);
    if (!bytesOrMore && bytes < kilobyte)
        return english.toString(double(bytes) / kilobyte, 'f', 1) + QStringLiteral(" kB");
    return english.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

UpdateSheetModel::UpdateSheetModel(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    m_sheet.setResizable(true);
    UpdateCenter &center = m_services.center;
    connect(&center, &UpdateCenter::phaseChanged, this, &UpdateSheetModel::changed);
    connect(&center, &UpdateCenter::bannerHiddenChanged, this, &UpdateSheetModel::changed);
    connect(&center, &UpdateCenter::showSheetChanged, this, &UpdateSheetModel::followShowSheet);
    // However the viewer closes the sheet, the centre hears of it.
    connect(&m_sheet, &PresentationModel::dismissed, this, [this] { m_services.center.setShowSheet(false); });
    // The signal reports only later changes, so a sheet already asked for before this model
    // existed is presented here.
    followShowSheet();
}

// Compares the wanted state with the actual one and acts only where they differ. That matters
// because a close runs in a circle: dismissed sets showSheet to false, whose change can call this
// again, and with both sides closed neither branch runs.
void UpdateSheetModel::followShowSheet()
{
    if (m_services.center.showSheet() && !m_sheet.isPresented()) {
        setSourceCopied(false); // a sheet opened again starts without the confirmation
        m_sheet.present();
    } else if (!m_services.center.showSheet() && m_sheet.isPresented()) {
        m_sheet.dismiss();
    }
}

bool UpdateSheetModel::bannerShown() const
{
    return m_services.center.currentRelease() && !m_services.center.bannerHidden();
}

QString UpdateSheetModel::bannerTitle() const
{
    const std::optional<AppRelease> release = m_services.center.currentRelease();
    return release ? QStringLiteral("Update available · ") + releaseLine(*release) : QString();
}

QString UpdateSheetModel::bannerDetail() const
{
    const std::optional<AppRelease> release = m_services.center.currentRelease();
    const QString tap = QStringLiteral("Tap to download inside the app");
    // Without a release or a known size the line stays at the bare instruction, with no dangling
    // separator.
    if (!release || !release->shownSize())
        return tap;
    return tap + QStringLiteral(" · ") + updateSizeText(*release->shownSize(), false);
}

QString UpdateSheetModel::bannerName() const
{
    const std::optional<AppRelease> release = m_services.center.currentRelease();
    return release ? QStringLiteral("Update available, version ") + release->version : QString();
}

QString UpdateSheetModel::releaseKey() const
{
    const std::optional<AppRelease> release = m_services.center.currentRelease();
    return release ? releaseLine(*release) : QString();
}

QString UpdateSheetModel::heading() const
{
    const std::optional<AppRelease> release = m_services.center.currentRelease();
    return QStringLiteral("OrvaneAnime ") + (release ? release->version : QString());
}

QString UpdateSheetModel::installedLine() const
{
    const UpdateCenter &center = m_services.center;
    QString line = QStringLiteral("Installed: ") + center.appVersion() + QStringLiteral(" (")
        + QString::number(center.installedBuild()) + u')';
    const std::optional<AppRelease> release = center.currentRelease();
    // The size is that of the offered release, not of the installed build.
    if (release && release->shownSize())
        line += QStringLiteral(" · ") + updateSizeText(*release->shownSize(), false);
    return line;
}

QStringList UpdateSheetModel::notes() const
{
    const std::optional<AppRelease> release = m_services.center.currentRelease();
    if (!release || !release->notes)
        return {};
    // The card draws each note's bullet itself; a flag line only marks a section and is no note.
    QStringList lines;
    for (const QString &line : *release->notes) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(notesHungarianFlag) || trimmed.startsWith(notesBritishFlag))
            continue;
        // Trimming serves to recognise the prefix; a line without a bullet is appended as it came,
        // blanks included.
        lines.append(trimmed.startsWith(notesBullet) ? trimmed.mid(notesBullet.size()).trimmed() : line);
    }
    return lines;
}

QString UpdateSheetModel::status() const
{
    // Idle and Available both end as "none". The kinds are listed without a default, so a compiler
    // that checks enum switches can report a new one.
    switch (m_services.center.phase().kind) {
    case Kind::Idle:
    case Kind::Available:
        break;
    case Kind::Checking:
        return QStringLiteral("checking");
    case Kind::UpToDate:
        return QStringLiteral("upToDate");
    case Kind::Downloading:
        return QStringLiteral("downloading");
    case Kind::Ready:
        return QStringLiteral("ready");
    case Kind::Failed:
        return QStringLiteral("failed");
    }
    return QStringLiteral("none");
}

QString UpdateSheetModel::statusText() const
{
    const UpdateCenter::Phase &phase = m_services.center.phase();
    switch (phase.kind) {
    case Kind::UpToDate:
        return QStringLiteral("You are on the newest build.");
    case Kind::Ready:
        // Only a digest that was compared and matched earns "verified".
        return phase.verified
            ? QStringLiteral("Downloaded and verified")
            : bilingualText(QStringLiteral("Downloaded (not verified)"), QStringLiteral("Letöltve (nem ellenőrzött)"));
    case Kind::Failed:
        return phase.message;
    // Kinds without a line of their own, such as Downloading, give an empty text.
    default:
        return {};
    }
}

QString UpdateSheetModel::statusSymbol() const
{
    switch (m_services.center.phase().kind) {
    case Kind::UpToDate:
        return QStringLiteral("checkmark.circle.fill");
    case Kind::Ready:
        return m_services.center.phase().verified ? QStringLiteral("checkmark.seal.fill")
                                                  : QStringLiteral("checkmark.circle.fill");
    case Kind::Failed:
        return QStringLiteral("exclamationmark.triangle.fill");
    default:
        return {};
    }
}

QString UpdateSheetModel::percentText() const
{
    const double share = std::clamp(progress(), 0.0, 1.0);
    // Rounds down so that 100% does not appear early: 0.999 gives 99%. The small addend makes up
    // for binary fractions: 0.29 * 100 comes out just under 29 and would otherwise show as 28%.
    return QString::number(qint64(std::floor(share * 100 + 1e-9))) + u'%';
}

QString UpdateSheetModel::bytesText() const
{
    return updateSizeText(m_services.center.phase().bytes, true);
}

QString UpdateSheetModel::fileName() const
{
    const UpdateCenter::Phase &phase = m_services.center.phase();
    return phase.kind == Kind::Ready ? QFileInfo(phase.file).fileName() : QString();
}

QString UpdateSheetModel::actions() const
{
    switch (m_services.center.phase().kind) {
    case Kind::Downloading:
        return QStringLiteral("downloading");
    case Kind::Ready:
        return QStringLiteral("ready");
    // Failed lands here too, so the download is offered again after an error, as do Idle and
    // UpToDate.
    default:
        return QStringLiteral("download");
    }
}

QString UpdateSheetModel::hint()
{
    return QStringLiteral("Packages downloaded here are not installed by the app. Share the downloaded package to a "
                          "folder or straight to your signing tool, then sign and install it there — no second "
                          "download in the browser.");
}

QString UpdateSheetModel::copyLabel() const
{
    return m_sourceCopied ? QStringLiteral("Source address copied") : QStringLiteral("Copy the sideload source");
}

void UpdateSheetModel::openSheet()
{
    // Sets only the flag; the sheet itself opens through showSheetChanged and followShowSheet(),
    // which keeps the centre's flag the one source for it.
    m_services.center.setShowSheet(true);
}

void UpdateSheetModel::close()
{
    m_services.center.setShowSheet(false);
}

void UpdateSheetModel::download()
{
    m_services.center.download();
}

void UpdateSheetModel::shareFile()
{
    const UpdateCenter::Phase &phase = m_services.center.phase();
    // In other phases there is no finished package to hand over, so the call does nothing.
    if (phase.kind == Kind::Ready)
        m_share.shareFile(QFileInfo(phase.file).fileName(), phase.file);
}

void UpdateSheetModel::openSigner()
{
    if (m_services.openUrl)
        m_services.openUrl(m_services.signerPage);
}

void UpdateSheetModel::copySource()
{
    if (m_services.copyText)
        m_services.copyText(m_services.sourceAddress.toString());
    setSourceCopied(true);
    // Every tap starts its own reset; the first one to end clears the confirmation.
    m_tasks.start([this](std::stop_token stop) -> QCoro::Task<> {
        co_await m_services.clock.sleep(copiedFor, stop);
        setSourceCopied(false);
    });
}

void UpdateSheetModel::setSourceCopied(bool copied)
{
    // A reset that ends after the confirmation is already cleared stops here, so
    // sourceCopiedChanged marks real changes only.
    if (m_sourceCopied == copied)
        return;
    m_sourceCopied = copied;
    emit sourceCopiedChanged();
}

} // namespace orvane

#pragma once
// What the update banner and the update sheet show of the update centre, and what their buttons do: the
// banner's two lines, the sheet's header, notes, status and the actions of each phase (download, share the
// stored package, open the signing page, copy the source address). The sheet is presented while the
// centre's `showSheet` is true and writes it back when the viewer closes it.

#include "app/navigation/presentation.h"
#include "app/navigation/share_model.h"
#include "app/update/update_center.h"

#include "platform/task_scope.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace orvane {

class Clock;

// A package size in the sheet's words: decimal units, one decimal. `bytesOrMore` allows bytes; without it
// a size under a kilobyte is still written in kilobytes.
QString updateSizeText(qint64 bytes, bool bytesOrMore);

class UpdateSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the composition root")
    // The banner.
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY changed FINAL)
    Q_PROPERTY(QString bannerTitle READ bannerTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString bannerDetail READ bannerDetail NOTIFY changed FINAL)
    Q_PROPERTY(QString bannerName READ bannerName NOTIFY changed FINAL)
    Q_PROPERTY(QString bannerAction READ bannerAction CONSTANT FINAL)
    // Changes with the release the banner shows, so that its coming and going animates and a change of
    // `bannerHidden` alone does not.
    Q_PROPERTY(QString releaseKey READ releaseKey NOTIFY changed FINAL)
    // The sheet.
    Q_PROPERTY(orvane::PresentationModel *sheet READ sheet CONSTANT FINAL)
    Q_PROPERTY(orvane::ShareModel *share READ share CONSTANT FINAL)
    Q_PROPERTY(QString sheetTitle READ sheetTitle CONSTANT FINAL)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT FINAL)
    Q_PROPERTY(QString heading READ heading NOTIFY changed FINAL)
    Q_PROPERTY(QString installedLine READ installedLine NOTIFY changed FINAL)
    Q_PROPERTY(QStringList notes READ notes NOTIFY changed FINAL)
    // "none", "checking", "upToDate", "downloading", "ready" or "failed".
    Q_PROPERTY(QString status READ status NOTIFY changed FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY changed FINAL)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed FINAL)
    Q_PROPERTY(QString bytesText READ bytesText NOTIFY changed FINAL)
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed FINAL)
    // "download", "downloading" or "ready".
    Q_PROPERTY(QString actions READ actions NOTIFY changed FINAL)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY changed FINAL)
    Q_PROPERTY(QString downloadLabel READ downloadLabel CONSTANT FINAL)
    Q_PROPERTY(QString downloadingLabel READ downloadingLabel CONSTANT FINAL)
    Q_PROPERTY(QString shareLabel READ shareLabel CONSTANT FINAL)
    Q_PROPERTY(QString signerLabel READ signerLabel CONSTANT FINAL)
    Q_PROPERTY(QString hint READ hint CONSTANT FINAL)
    Q_PROPERTY(bool sourceCopied READ sourceCopied NOTIFY sourceCopiedChanged FINAL)
    Q_PROPERTY(QString copyLabel READ copyLabel NOTIFY sourceCopiedChanged FINAL)
public:
    struct Services
    {
        UpdateCenter &center;
        Clock &clock;
        std::function<void(const QUrl &)> openUrl; // in the browser
        std::function<void(const QString &)> copyText;
        QUrl signerPage;    // the outside page that signs packages
        QUrl sourceAddress; // the service's source list for sideloading tools
    };

    // How long "Source address copied" stays.
    static constexpr std::chrono::milliseconds copiedFor{1800};

    explicit UpdateSheetModel(Services services, QObject *parent = nullptr);

    bool bannerShown() const;
    QString bannerTitle() const;
    QString bannerDetail() const;
    QString bannerName() const;
    static QString bannerAction() { return QStringLiteral("Update"); }
    QString releaseKey() const;

    PresentationModel *sheet() { return &m_sheet; }
    ShareModel *share() { return &m_share; }
    static QString sheetTitle() { return QStringLiteral("Update"); }
    static QString closeLabel() { return QStringLiteral("Close"); }
    QString heading() const;
    QString installedLine() const;
    QStringList notes() const;
    QString status() const;
    QString statusText() const;
    QString statusSymbol() const;
    double progress() const { return m_services.center.phase().progress; }
    QString percentText() const;
    QString bytesText() const;
    QString fileName() const;
    QString actions() const;
    bool canDownload() const { return m_services.center.downloadableRelease().has_value(); }
    static QString downloadLabel() { return QStringLiteral("Download update"); }
    static QString downloadingLabel() { return QStringLiteral("Downloading…"); }
    static QString shareLabel() { return QStringLiteral("Share / save the package"); }
    static QString signerLabel() { return QStringLiteral("Open the signer"); }
    static QString hint();
    bool sourceCopied() const { return m_sourceCopied; }
    QString copyLabel() const;

    // The banner's tap.
    Q_INVOKABLE void openSheet();
    Q_INVOKABLE void close();
    Q_INVOKABLE void download();
    Q_INVOKABLE void shareFile();
    Q_INVOKABLE void openSigner();
    Q_INVOKABLE void copySource();

signals:
    void changed();
    void sourceCopiedChanged();

private:
    void followShowSheet();
    void setSourceCopied(bool copied);

    Services m_services;
    PresentationModel m_sheet;
    ShareModel m_share;
    bool m_sourceCopied = false;
    TaskScope m_tasks;
};

} // namespace orvane

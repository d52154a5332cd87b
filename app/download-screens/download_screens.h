#pragma once
// Makes the download screens' C++ sides (QML singleton `DownloadScreens`): the library page asks for its
// own, owned by the caller's item. It also holds the engine for the
// roots (the transfer banner, the offline fallback) and the sheet in which the phone root shows the
// library. The module's install hands over the services before the first QML file loads.

#include "downloads_screen.h"

#include "app/client/anime.h"
#include "app/navigation/presentation.h"
#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class CatalogModel;
class Downloads;

struct DownloadScreensInstall;

struct DownloadScreenServices
{
    // The catalogue, for the title that the options sheet shows over the library opened alone.
    static inline InstalledPointer<CatalogModel, DownloadScreensInstall> catalog{"DownloadScreenServices::catalog"};
    static inline InstalledPointer<Downloads, DownloadScreensInstall> downloads{"DownloadScreenServices::downloads"};
    // How a saved episode is handed to the full-screen player.
    static inline InstalledValue<PlayRoute, DownloadScreensInstall> play{"DownloadScreenServices::play"};
    // The sheet in which the phone root shows the library; the composition root owns it, so that a
    // "downloads" link can open it from C++.
    static inline InstalledPointer<PresentationModel, DownloadScreensInstall> librarySheet{
        "DownloadScreenServices::librarySheet"};
};

// Puts the download screens' services in place for QML, and takes them away when it goes.
struct DownloadScreensInstall : ModuleInstall<DownloadScreensInstall>
{
    DownloadScreensInstall(CatalogModel &catalog, Downloads &downloads, PlayRoute play, PresentationModel &librarySheet)
        : ModuleInstall("DownloadScreensInstall")
    {
        DownloadScreenServices::catalog.set(&catalog);
        DownloadScreenServices::downloads.set(&downloads);
        DownloadScreenServices::play.set(std::move(play));
        DownloadScreenServices::librarySheet.set(&librarySheet);
    }
    ~DownloadScreensInstall()
    {
        DownloadScreenServices::catalog.clear();
        DownloadScreenServices::downloads.clear();
        DownloadScreenServices::play.clear();
        DownloadScreenServices::librarySheet.clear();
    }
};

class DownloadScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasActiveItem READ hasActiveItem NOTIFY itemsChanged FINAL)
    Q_PROPERTY(orvane::DownloadItem activeItem READ activeItem NOTIFY itemsChanged FINAL)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY itemsChanged FINAL)
    Q_PROPERTY(orvane::PresentationModel *librarySheet READ librarySheet CONSTANT FINAL)
    // The options sheet over the catalogue's first title, which the library opened alone with it asks for
    // (the "DownloadOptions" screen), for screenshots and flows.
    Q_PROPERTY(orvane::PresentationModel *previewSheet READ previewSheet CONSTANT FINAL)
    Q_PROPERTY(QString previewTitle READ previewTitle CONSTANT FINAL)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY previewChanged FINAL)
    Q_PROPERTY(orvane::Anime previewAnime READ previewAnime NOTIFY previewChanged FINAL)

public:
    explicit DownloadScreens(QObject *parent = nullptr);
    static DownloadScreens *create(QQmlEngine *, QJSEngine *) { return new DownloadScreens; }

    bool hasActiveItem() const;
    DownloadItem activeItem() const;
    int pendingCount() const;
    PresentationModel *librarySheet() { return DownloadScreenServices::librarySheet; }
    PresentationModel *previewSheet() { return &m_previewSheet; }
    // What assistive tools call the options sheet shown alone.
    static QString previewTitle() { return QStringLiteral("Download options"); }
    bool hasPreview() const;
    Anime previewAnime() const;

    // Presents the options sheet over the catalogue's first title, once the catalogue has one.
    Q_INVOKABLE void previewOptions();
    // The library's side, owned by `page`.
    Q_INVOKABLE orvane::DownloadsScreen *library(QObject *page);
    Q_INVOKABLE QString bannerTitle(const orvane::DownloadItem &item) const;
    Q_INVOKABLE QString bannerDetail(const orvane::DownloadItem &item, int pending) const;

signals:
    void itemsChanged();
    void previewChanged();

private:
    void showPreview();

    PresentationModel m_previewSheet;
    bool m_previewing = false;
    QMetaObject::Connection m_previewWait;
};

} // namespace orvane

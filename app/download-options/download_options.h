#pragma once
// Makes the download options sheet's side (QML singleton `DownloadOptions`) for a screen that places the
// sheet over one title: the title page, and the library opened alone for the sheet. The module's install
// hands over the engine before the first QML file loads.

#include "download_options_model.h"
#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class Downloads;

struct DownloadOptionsInstall;

struct DownloadOptionServices
{
    static inline InstalledPointer<Downloads, DownloadOptionsInstall> downloads{"DownloadOptionServices::downloads"};
};

// Puts the download engine in place for the options sheet, and takes it away when it goes.
struct DownloadOptionsInstall : ModuleInstall<DownloadOptionsInstall>
{
    explicit DownloadOptionsInstall(Downloads &downloads) : ModuleInstall("DownloadOptionsInstall")
    {
        DownloadOptionServices::downloads.set(&downloads);
    }
    ~DownloadOptionsInstall() { DownloadOptionServices::downloads.clear(); }
};

class DownloadOptions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DownloadOptions(QObject *parent = nullptr) : QObject(parent) {}
    static DownloadOptions *create(QQmlEngine *, QJSEngine *) { return new DownloadOptions; }

    // The options sheet's side for one title, owned by `owner`; nothing without an engine.
    Q_INVOKABLE orvane::DownloadOptionsModel *options(QObject *owner, const orvane::Anime &anime, int initialEpisode);
};

} // namespace orvane

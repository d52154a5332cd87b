#pragma once
// What the blocks under a title take from the app: their install fills this in before the first QML file
// loads, and the blocks that QML makes read it when they are made.

#include "platform/module_install.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <functional>

namespace orvane {

class APIClient;
class CatalogModel;
class Clock;
class TaskScope;

struct DetailExtrasInstall;

struct DetailExtrasServices
{
    static inline InstalledPointer<APIClient, DetailExtrasInstall> api{"DetailExtrasServices::api"};
    static inline InstalledPointer<CatalogModel, DetailExtrasInstall> catalog{"DetailExtrasServices::catalog"};
    static inline InstalledPointer<Clock, DetailExtrasInstall> clock{"DetailExtrasServices::clock"};
    // Outlives every title page: sends and deletes of comments finish in it.
    static inline InstalledPointer<TaskScope, DetailExtrasInstall> tasks{"DetailExtrasServices::tasks"};
    // The outside video service whose watch pages play the trailers.
    static inline QUrl trailerSite;
    // Hands an address to the desktop, which opens it outside the app; a test may put its own in place.
    static inline std::function<bool(const QUrl &)> openUrl
        = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
};

// Puts the title page's blocks' services in place for QML, and takes them away when it goes.
struct DetailExtrasInstall : ModuleInstall<DetailExtrasInstall>
{
    DetailExtrasInstall(APIClient &api, CatalogModel &catalog, Clock &clock, TaskScope &tasks, QUrl trailerSite)
        : ModuleInstall("DetailExtrasInstall")
    {
        DetailExtrasServices::trailerSite = std::move(trailerSite);
        DetailExtrasServices::api.set(&api);
        DetailExtrasServices::catalog.set(&catalog);
        DetailExtrasServices::clock.set(&clock);
        DetailExtrasServices::tasks.set(&tasks);
    }
    ~DetailExtrasInstall()
    {
        DetailExtrasServices::api.clear();
        DetailExtrasServices::catalog.clear();
        DetailExtrasServices::clock.clear();
        DetailExtrasServices::tasks.clear();
        DetailExtrasServices::trailerSite.clear();
    }
};

} // namespace orvane

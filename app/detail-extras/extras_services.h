#pragma once
// What the blocks under a title take from the app: the composition root fills this in before the first
// QML file loads, and the blocks that QML makes read it when they are made.

#include <QString>
#include <QUrl>

#include <functional>

namespace orvane {

class APIClient;
class CatalogModel;
class Clock;
class TaskScope;

struct DetailExtrasServices
{
    static inline APIClient *api = nullptr;
    static inline CatalogModel *catalog = nullptr;
    static inline Clock *clock = nullptr;
    // Outlives every title page: sends and deletes of comments finish in it.
    static inline TaskScope *tasks = nullptr;
    // The outside video service whose watch pages play the trailers.
    static inline QUrl trailerSite;
    // Hands an address to the desktop, which opens it outside the app.
    static inline std::function<bool(const QUrl &)> openUrl;
    // Whether the launch opened the blocks alone in the window.
    static inline bool launchWindow = false;
};

} // namespace orvane

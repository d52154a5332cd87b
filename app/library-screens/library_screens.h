#pragma once
// Makes the library screens' C++ sides (QML singleton `LibraryScreens`): each page asks for its own, owned
// by the page, so it goes with the page. The module's install hands over the services before the first
// QML file loads.

#include "anilist_screen.h"
#include "history_screen.h"
#include "watchlist_screen.h"

#include "app/navigation/page_lifecycle.h"
#include "platform/module_install.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class AniListModels;

struct LibraryInstall;

struct LibraryServices
{
    static inline InstalledPointer<APIClient, LibraryInstall> api{"LibraryServices::api"};
    static inline InstalledPointer<CatalogModel, LibraryInstall> catalog{"LibraryServices::catalog"};
    static inline InstalledPointer<AnimeLibrary, LibraryInstall> library{"LibraryServices::library"};
    static inline InstalledPointer<AniListModels, LibraryInstall> anilist{"LibraryServices::anilist"};
    static inline QUrl anilistSite;
};

// Puts the library screens' services in place for QML, and takes them away when it goes.
struct LibraryInstall : ModuleInstall<LibraryInstall>
{
    LibraryInstall(APIClient &api, CatalogModel &catalog, AnimeLibrary &library, AniListModels &anilist,
                   QUrl anilistSite)
        : ModuleInstall("LibraryInstall")
    {
        LibraryServices::anilistSite = std::move(anilistSite);
        LibraryServices::api.set(&api);
        LibraryServices::catalog.set(&catalog);
        LibraryServices::library.set(&library);
        LibraryServices::anilist.set(&anilist);
    }
    ~LibraryInstall()
    {
        LibraryServices::api.clear();
        LibraryServices::catalog.clear();
        LibraryServices::library.clear();
        LibraryServices::anilist.clear();
        LibraryServices::anilistSite.clear();
    }
};

class LibraryScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LibraryScreens(QObject *parent = nullptr) : QObject(parent) {}
    static LibraryScreens *create(QQmlEngine *, QJSEngine *) { return new LibraryScreens; }

    // A screen's C++ side, owned by `page`; the watchlist and the AniList screen follow `lifecycle`'s
    // showing and hiding.
    Q_INVOKABLE orvane::WatchlistScreen *watchlist(QObject *page, orvane::PageLifecycle *lifecycle);
    Q_INVOKABLE orvane::HistoryScreen *history(QObject *page);
    Q_INVOKABLE orvane::AniListScreen *anilist(QObject *page, orvane::PageLifecycle *lifecycle);
};

} // namespace orvane

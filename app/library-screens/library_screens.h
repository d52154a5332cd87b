#pragma once
// Makes the library screens' C++ sides (QML singleton `LibraryScreens`): each page asks for its own, owned
// by the page, so it goes with the page. The composition root hands over the services before the first
// QML file loads.

#include "anilist_screen.h"
#include "history_screen.h"
#include "watchlist_screen.h"

#include "app/navigation/page_lifecycle.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class AniListModels;

struct LibraryServices
{
    static inline APIClient *api = nullptr;
    static inline CatalogModel *catalog = nullptr;
    static inline AnimeLibrary *library = nullptr;
    static inline AniListModels *anilist = nullptr;
    static inline QUrl anilistSite;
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

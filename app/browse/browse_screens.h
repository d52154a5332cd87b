#pragma once
// Makes the browse screens' C++ sides (QML singleton `BrowseScreens`). A browse screen that the navigator
// opens comes with its own; a section's root page asks for one in its mode, owned by the page and shown
// and hidden with it. The module's install hands over the services before the first QML file loads.

#include "browse_screen.h"
#include "history_search.h"

#include "platform/module_install.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class AnimeLibrary;

struct BrowseInstall;

struct BrowseServices
{
    static inline InstalledPointer<BrowseCatalog, BrowseInstall> catalog{"BrowseServices::catalog"};
    static inline InstalledPointer<RecentSearches, BrowseInstall> recents{"BrowseServices::recents"};
    static inline InstalledPointer<Settings, BrowseInstall> settings{"BrowseServices::settings"};
    static inline InstalledPointer<Clock, BrowseInstall> clock{"BrowseServices::clock"};
    static inline InstalledPointer<AnimeLibrary, BrowseInstall> library{"BrowseServices::library"};
    // The text the launch types into the field of the first browse screen it shows.
    static inline QString launchQuery;

    static BrowseScreen::Services browse();
};

// Puts the browse screens' services in place for QML, and takes them away when it goes.
struct BrowseInstall : ModuleInstall<BrowseInstall>
{
    BrowseInstall(BrowseCatalog &catalog, RecentSearches &recents, Settings &settings, Clock &clock,
                  AnimeLibrary &library, QString launchQuery = {})
        : ModuleInstall("BrowseInstall")
    {
        BrowseServices::launchQuery = std::move(launchQuery);
        BrowseServices::catalog.set(&catalog);
        BrowseServices::recents.set(&recents);
        BrowseServices::settings.set(&settings);
        BrowseServices::clock.set(&clock);
        BrowseServices::library.set(&library);
    }
    ~BrowseInstall()
    {
        BrowseServices::catalog.clear();
        BrowseServices::recents.clear();
        BrowseServices::settings.clear();
        BrowseServices::clock.clear();
        BrowseServices::library.clear();
        BrowseServices::launchQuery.clear();
    }
};

class BrowseScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit BrowseScreens(QObject *parent = nullptr) : QObject(parent) {}
    static BrowseScreens *create(QQmlEngine *, QJSEngine *) { return new BrowseScreens; }

    // A new screen for the navigator, which takes it.
    static BrowseScreen *make(BrowseMode mode, const QString &initialGenre);
    // The page's own screen: its lifecycle when that is a browse screen already, else a new one in the
    // mode named `modeName`, owned by `page` and following `lifecycle`.
    Q_INVOKABLE orvane::BrowseScreen *screenFor(QObject *page, orvane::PageLifecycle *lifecycle,
                                                const QString &modeName);
    // The searchable watch history's side, owned by `page`.
    Q_INVOKABLE orvane::History8Screen *history(QObject *page);
};

} // namespace orvane

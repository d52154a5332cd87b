#include "library_screens.h"

#include "app/client/anime_library.h"

#include <QJSEngine>

namespace orvane {

namespace {

// Shown and hidden with its page; a page already on screen shows it at once.
template<typename Screen>
Screen *following(Screen *screen, PageLifecycle *lifecycle)
{
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    if (!lifecycle)
        return screen;
    QObject::connect(lifecycle, &PageLifecycle::shown, screen, &Screen::shown);
    QObject::connect(lifecycle, &PageLifecycle::hidden, screen, &Screen::hidden);
    if (lifecycle->isShown())
        screen->shown();
    return screen;
}

} // namespace

QString LibraryScreens::launchScreenOf(const QStringList &arguments)
{
    for (const QString &launchSwitch : launchSwitches) {
        if (arguments.contains(launchSwitch))
            return launchSwitch.mid(2);
    }
    return {};
}

WatchlistScreen *LibraryScreens::watchlist(QObject *page, PageLifecycle *lifecycle)
{
    return following(
        new WatchlistScreen({*LibraryServices::api, *LibraryServices::catalog, *LibraryServices::library}, page),
        lifecycle);
}

HistoryScreen *LibraryScreens::history(QObject *page)
{
    auto *screen = new HistoryScreen(*LibraryServices::library, page);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

AniListScreen *LibraryScreens::anilist(QObject *page, PageLifecycle *lifecycle)
{
    return following(new AniListScreen(*LibraryServices::anilist, LibraryServices::anilistSite, page), lifecycle);
}

} // namespace orvane

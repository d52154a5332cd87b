#include "library_screens.h"

#include "app/client/anime_library.h"
#include "app/navigation/navigator.h"

#include <QJSEngine>

#include <algorithm>
#include <limits>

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

// A title chosen on a screen opens its page, at the episode the screen names.
void openTitle(const Anime &anime, qint64 episode)
{
    if (Navigator *navigator = Navigator::instance())
        navigator->openTitle(anime, int(std::clamp<qint64>(episode, 1, std::numeric_limits<int>::max())));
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
    auto *screen
        = new WatchlistScreen({*LibraryServices::api, *LibraryServices::catalog, *LibraryServices::library}, page);
    QObject::connect(screen, &WatchlistScreen::titleRequested, screen, [](const Anime &anime) { openTitle(anime, 1); });
    return following(screen, lifecycle);
}

HistoryScreen *LibraryScreens::history(QObject *page)
{
    auto *screen = new HistoryScreen(*LibraryServices::library, page);
    // The history reopens a title at the episode the viewer reached.
    QObject::connect(screen, &HistoryScreen::titleRequested, screen, &openTitle);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

AniListScreen *LibraryScreens::anilist(QObject *page, PageLifecycle *lifecycle)
{
    return following(new AniListScreen(*LibraryServices::anilist, LibraryServices::anilistSite, page), lifecycle);
}

} // namespace orvane

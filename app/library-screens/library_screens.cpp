#include "library_screens.h"

#include "app/client/anime_library.h"
#include "app/navigation/navigator.h"
#include "app/navigation/page_lifecycle.h"

#include <QJSEngine>

#include <algorithm>
#include <limits>

namespace orvane {

namespace {

// A title chosen on a screen opens its page, at the episode the screen names.
void openTitle(const Anime &anime, qint64 episode)
{
    if (Navigator *navigator = Navigator::instance())
        navigator->openTitle(anime, int(std::clamp<qint64>(episode, 1, std::numeric_limits<int>::max())));
}

} // namespace

WatchlistScreen *LibraryScreens::watchlist(QObject *page, PageLifecycle *lifecycle)
{
    auto *screen
        = new WatchlistScreen({*LibraryServices::api, *LibraryServices::catalog, *LibraryServices::library}, page);
    QObject::connect(screen, &WatchlistScreen::titleRequested, screen, [](const Anime &anime) { openTitle(anime, 1); });
    return followPage(screen, lifecycle);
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
    return followPage(new AniListScreen(*LibraryServices::anilist, LibraryServices::anilistSite, page), lifecycle);
}

} // namespace orvane

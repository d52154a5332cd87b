#include "browse_screens.h"

#include "app/navigation/page_lifecycle.h"

#include <QJSEngine>

namespace orvane {

BrowseScreen::Services BrowseServices::browse()
{
    return {*catalog, *recents, *settings, *clock};
}

BrowseScreen *BrowseScreens::make(BrowseMode mode, const QString &initialGenre)
{
    return new BrowseScreen(BrowseServices::browse(), mode, initialGenre);
}

BrowseScreen *BrowseScreens::screenFor(QObject *page, PageLifecycle *lifecycle, const QString &modeName)
{
    if (auto *own = qobject_cast<BrowseScreen *>(lifecycle))
        return own;
    auto *screen
        = new BrowseScreen(BrowseServices::browse(), browseModeNamed(modeName).value_or(BrowseMode::Search), {}, page);
    if (lifecycle && lifecycle->index() <= 0 && !BrowseServices::launchQuery.isEmpty())
        screen->setQuery(std::exchange(BrowseServices::launchQuery, QString()));
    if (lifecycle)
        lifecycle->setLargeTitle(false);
    return followPage(screen, lifecycle);
}

} // namespace orvane

namespace orvane {

History8Screen *BrowseScreens::history(QObject *page)
{
    auto *screen = new History8Screen(*BrowseServices::library, page);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

} // namespace orvane

#include "browse_screens.h"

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
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    if (lifecycle) {
        connect(lifecycle, &PageLifecycle::shown, screen, [screen] { screen->setShown(true); });
        connect(lifecycle, &PageLifecycle::hidden, screen, [screen] { screen->setShown(false); });
        if (lifecycle->isShown())
            screen->setShown(true);
    }
    return screen;
}

} // namespace orvane

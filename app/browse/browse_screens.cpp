/*
 * Reads the launch arguments and builds the browse and history screens from the services held as
 * statics in BrowseServices. What launchScreenOf leaves in launchQuery waits there until screenFor
 * hands it to a screen. The services have to be installed before any screen is made, because
 * browse() and history() dereference them.
 */
#include "browse_screens.h"

#include "app/stats-cards/stats_cards.h"

#include <QJSEngine>

namespace orvane {

BrowseScreen::Services BrowseServices::browse()
{
    return {*catalog, *recents, *settings, *clock};
}

QString BrowseScreens::launchScreenOf(const QStringList &arguments)
{
    StatsCardServices::announceLevel = arguments.contains(QStringLiteral("--level-up"));
    // The first match in launchSwitches order wins and returns at once, so browse arguments beside
    // it are not read.
    for (const QString &launchSwitch : launchSwitches) {
        if (arguments.contains(launchSwitch))
            return launchSwitch.mid(2);
    }
    QString screen;
    for (const QString &argument : arguments) {
        // A mode that browseModeNamed does not know leaves the screen name as it was; of several
        // known ones the last counts.
        if (argument.startsWith(browseSwitch) && browseModeNamed(argument.mid(browseSwitch.size()))) {
            BrowseServices::launchMode = argument.mid(browseSwitch.size());
            screen = QStringLiteral("browse");
        } else if (argument.startsWith(browseQuerySwitch)) {
            BrowseServices::launchQuery = argument.mid(browseQuerySwitch.size());
        }
    }
    return screen;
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
    // The exchange empties launchQuery, so no later page gets the same text.
    if (lifecycle && lifecycle->index() <= 0 && !BrowseServices::launchQuery.isEmpty())
        screen->setQuery(std::exchange(BrowseServices::launchQuery, QString()));
    if (lifecycle) {
        lifecycle->setLargeTitle(false);
        connect(lifecycle, &PageLifecycle::shown, screen, [screen] { screen->setShown(true); });
        connect(lifecycle, &PageLifecycle::hidden, screen, [screen] { screen->setShown(false); });
        // The page may have been shown before the connections above existed, so its present state
        // is applied here.
        if (lifecycle->isShown())
            screen->setShown(true);
    }
    return screen;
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

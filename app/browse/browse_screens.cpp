#include "browse_screens.h"

#include "app/navigation/page_lifecycle.h"
#include "app/playback/caption_cache.h"
#include "platform/directories.h"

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

namespace {

template<typename Side>
Side *ownedByQml(Side *side)
{
    QJSEngine::setObjectOwnership(side, QJSEngine::CppOwnership);
    return side;
}

} // namespace

ProgressCards *BrowseScreens::progress(QObject *owner)
{
    auto *cards = ownedByQml(new ProgressCards(*BrowseServices::credits, *BrowseServices::clock, owner));
    if (BrowseServices::launchScreen == u"level-up")
        cards->announceCurrentLevel();
    return cards;
}

ProfileCards *BrowseScreens::profileCards(QObject *owner)
{
    return ownedByQml(new ProfileCards(*BrowseServices::credits, *BrowseServices::library, owner));
}

StorageSectionModel *BrowseScreens::storage(QObject *owner)
{
    return ownedByQml(new StorageSectionModel(captionCacheDirectory(),
                                              Directories::support() + QStringLiteral("/OfflineMedia"), owner));
}

LevelUpOverlayModel *BrowseScreens::levelUp(QObject *owner, ProgressCards *cards)
{
    return ownedByQml(cards ? new LevelUpOverlayModel(*cards, owner) : new LevelUpOverlayModel(0, owner));
}

} // namespace orvane

/*
 * Builds the three Collections+ screens from the installed services and hands a page the one it
 * should show. The make functions return a screen without a parent, while room(), list() and
 * title() first try the page's lifecycle and only build a screen when that is not one of the right
 * kind. A CollectionsInstall must have set the services before a screen is made here.
 */
#include "collection_screens.h"

#include "app/client/catalog_model.h"
#include "app/collections/collections_store.h"
#include "app/lab/lab_stores.h"

namespace orvane {

CollectionsScreen *CollectionScreens::makeRoom()
{
    return new CollectionsScreen(CollectionsServices::stores->collections(), *CollectionsServices::open);
}

CollectionDetailScreen *CollectionScreens::makeList(const QString &listID)
{
    // The lambda keeps a plain pointer to the installed catalogue and asks it for titles at each
    // call, so the catalogue has to outlive the screen.
    const CatalogModel *catalog = &*CollectionsServices::catalog;
    return new CollectionDetailScreen({CollectionsServices::stores->collections(),
                                       [catalog] { return catalog->titles(); }, *CollectionsServices::open},
                                      QUuid::fromString(listID));
}

CollectionTitleScreen *CollectionScreens::makeTitle(const QString &animeID)
{
    // Text that is not a number becomes 0, as toLongLong() reports failure that way.
    return new CollectionTitleScreen(CollectionsServices::stores->collections(), animeID.toLongLong());
}

CollectionsScreen *CollectionScreens::room(QObject *page, PageLifecycle *lifecycle)
{
    // qobject_cast gives null for a null lifecycle as well as for one of another class, so both
    // cases go on to build a screen.
    if (auto *screen = qobject_cast<CollectionsScreen *>(lifecycle))
        return screen;
    CollectionsScreen *screen = makeRoom();
    // makeRoom() left the screen without an owner; from here the page deletes it.
    screen->setParent(page);
    if (lifecycle)
        lifecycle->setLargeTitle(false);
    return followPage(screen, lifecycle);
}

CollectionDetailScreen *CollectionScreens::list(QObject *page, PageLifecycle *lifecycle)
{
    if (auto *screen = qobject_cast<CollectionDetailScreen *>(lifecycle))
        return screen;
    // Alone in a window: the first list.
    const QList<Collection15> &lists = CollectionsServices::stores->collections().lists();
    CollectionDetailScreen *screen
        = makeList(lists.isEmpty() ? QString() : lists.first().id.toString(QUuid::WithoutBraces));
    screen->setParent(page);
    if (lifecycle)
        lifecycle->setLargeTitle(false);
    return followPage(screen, lifecycle);
}

CollectionTitleScreen *CollectionScreens::title(QObject *page, PageLifecycle *lifecycle)
{
    if (auto *screen = qobject_cast<CollectionTitleScreen *>(lifecycle))
        return screen;
    // Alone in a window: the first title of the first list that holds one.
    QString first = QStringLiteral("0");
    // Empty lists are passed over: with lists of 0, 0 and 4 titles, the first title of the third
    // is taken. With no title in any list, the id stays "0".
    for (const Collection15 &list : CollectionsServices::stores->collections().lists()) {
        if (!list.items.isEmpty()) {
            first = QString::number(list.items.first().animeID);
            break;
        }
    }
    CollectionTitleScreen *screen = makeTitle(first);
    screen->setParent(page);
    if (lifecycle)
        lifecycle->setLargeTitle(false);
    return followPage(screen, lifecycle);
}

} // namespace orvane

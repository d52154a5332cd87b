#pragma once
// Makes the Collections+ screens' C++ sides for the navigator (QML singleton `CollectionScreens` of
// Orvane.CollectionScreens): the room ("LabCollections"), a list's screen opened about the list's id
// ("LabCollection") and a title's screen opened about its catalogue id ("LabCollectionTitle"). The room's
// store is the lab's, made the first time one of them opens.

#include "collection_detail_screen.h"
#include "collection_title_screen.h"
#include "collections_screen.h"

#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class CatalogModel;
class LabStores;
struct CollectionsInstall;

struct CollectionsServices
{
    using Open = std::function<void(const QString &screen, const QString &subject)>;
    static inline InstalledPointer<LabStores, CollectionsInstall> stores{"CollectionsServices::stores"};
    static inline InstalledPointer<CatalogModel, CollectionsInstall> catalog{"CollectionsServices::catalog"};
    static inline InstalledValue<Open, CollectionsInstall> open{"CollectionsServices::open"};
};

struct CollectionsInstall : ModuleInstall<CollectionsInstall>
{
    CollectionsInstall(LabStores &stores, CatalogModel &catalog, CollectionsServices::Open open)
        : ModuleInstall("CollectionsInstall")
    {
        CollectionsServices::stores.set(&stores);
        CollectionsServices::catalog.set(&catalog);
        CollectionsServices::open.set(std::move(open));
    }
    ~CollectionsInstall()
    {
        CollectionsServices::stores.clear();
        CollectionsServices::catalog.clear();
        CollectionsServices::open.clear();
    }
};

class CollectionScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit CollectionScreens(QObject *parent = nullptr) : QObject(parent) {}
    static CollectionScreens *create(QQmlEngine *, QJSEngine *) { return new CollectionScreens; }

    // With no parent: the navigator's stack takes them.
    static CollectionsScreen *makeRoom();
    static CollectionDetailScreen *makeList(const QString &listID);
    static CollectionTitleScreen *makeTitle(const QString &animeID);

    // The page's screen: its lifecycle when the navigator made it, else one of its own owned by the page
    // (a window showing the room alone).
    Q_INVOKABLE orvane::CollectionsScreen *room(QObject *page, orvane::PageLifecycle *lifecycle);
    Q_INVOKABLE orvane::CollectionDetailScreen *list(QObject *page, orvane::PageLifecycle *lifecycle);
    Q_INVOKABLE orvane::CollectionTitleScreen *title(QObject *page, orvane::PageLifecycle *lifecycle);
};

} // namespace orvane

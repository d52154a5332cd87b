#pragma once
// The process-wide models as typed QML singletons of the module Orvane.Shell. The composition root hands
// over its instances before the first QML file loads; QML never creates them.

#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/links/link_router.h"

#include <QQmlEngine>

namespace orvane {

struct QmlServices
{
    static inline CatalogModel *catalog = nullptr;
    static inline APIClient *api = nullptr;
    static inline LinkRouter *links = nullptr;
};

struct CatalogSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::CatalogModel)
    QML_NAMED_ELEMENT(Catalog)
    QML_SINGLETON
public:
    static CatalogModel *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(QmlServices::catalog, QJSEngine::CppOwnership);
        return QmlServices::catalog;
    }
};

struct ApiSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::APIClient)
    QML_NAMED_ELEMENT(Api)
    QML_SINGLETON
public:
    static APIClient *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(QmlServices::api, QJSEngine::CppOwnership);
        return QmlServices::api;
    }
};

struct LinksSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::LinkRouter)
    QML_NAMED_ELEMENT(Links)
    QML_SINGLETON
public:
    static LinkRouter *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(QmlServices::links, QJSEngine::CppOwnership);
        return QmlServices::links;
    }
};

} // namespace orvane

#pragma once
// The process-wide models as typed QML singletons of the module Orvane.Shell. The composition root hands
// over its instances before the first QML file loads; QML never creates them.

#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/links/link_router.h"
#include "app/shell/layout_chooser.h"
#include "app/shell/linked_detail_sheet.h"
#include "app/shell/phone_root.h"
#include "app/shell/shell_model.h"

#include <QQmlEngine>

namespace orvane {

struct QmlServices
{
    static inline CatalogModel *catalog = nullptr;
    static inline APIClient *api = nullptr;
    static inline LinkRouter *links = nullptr;
    static inline LinkedDetailSheet *linkedDetail = nullptr;
    static inline PhoneRootModel *phoneRoot = nullptr;
    static inline ShellModel *shell = nullptr;
    static inline LayoutChooser *layout = nullptr;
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

struct LinkedDetailSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::LinkedDetailSheet)
    QML_NAMED_ELEMENT(LinkedDetail)
    QML_SINGLETON
public:
    static LinkedDetailSheet *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(QmlServices::linkedDetail, QJSEngine::CppOwnership);
        return QmlServices::linkedDetail;
    }
};

struct PhoneRootSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::PhoneRootModel)
    QML_NAMED_ELEMENT(PhoneRoot)
    QML_SINGLETON
public:
    static PhoneRootModel *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(QmlServices::phoneRoot, QJSEngine::CppOwnership);
        return QmlServices::phoneRoot;
    }
};

struct PhoneTabListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::PhoneTabListModel)
    QML_NAMED_ELEMENT(PhoneTabListModel)
    QML_UNCREATABLE("The tabs come with the phone root.")
};

struct ShellSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::ShellModel)
    QML_NAMED_ELEMENT(Shell)
    QML_SINGLETON
public:
    static ShellModel *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(QmlServices::shell, QJSEngine::CppOwnership);
        return QmlServices::shell;
    }
};

struct LayoutSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::LayoutChooser)
    QML_NAMED_ELEMENT(RootLayout)
    QML_SINGLETON
public:
    static LayoutChooser *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(QmlServices::layout, QJSEngine::CppOwnership);
        return QmlServices::layout;
    }
};

struct SectionListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::SectionListModel)
    QML_NAMED_ELEMENT(SectionListModel)
    QML_UNCREATABLE("The sections come with the shell.")
};

} // namespace orvane

/*
 * Connects objects that C++ owns to the names QML uses for them. ShellInstall fills the static
 * slots of QmlServices, and a singleton's create function, called by the QML engine when the name
 * is first used, fetches the instance from its slot. The wrapper structs hold no state; they
 * register a foreign class under a QML name. The two list models are registered without a create
 * function, since QML reaches their instances through other objects.
 */
#pragma once
// The process-wide models as typed QML singletons of the module Orvane.Shell. The module's install
// hands over the instances before the first QML file loads; QML never creates them.

#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/links/link_router.h"
#include "app/shell/layout_chooser.h"
#include "app/shell/linked_detail_sheet.h"
#include "app/shell/phone_root.h"
#include "app/shell/shell_model.h"
#include "app/shell/window_look.h"
#include "platform/module_install.h"

#include <QQmlEngine>

namespace orvane {

// Declared ahead because the slots take it as a template argument, while its own definition needs
// the slots.
struct ShellInstall;

// The slots are inline statics, so every source file that includes this header shares the same
// ones. A new service needs a slot here, a set and a clear in ShellInstall, and a singleton
// wrapper below.
struct QmlServices
{
    static inline InstalledPointer<CatalogModel, ShellInstall> catalog{"QmlServices::catalog"};
    static inline InstalledPointer<APIClient, ShellInstall> api{"QmlServices::api"};
    static inline InstalledPointer<LinkRouter, ShellInstall> links{"QmlServices::links"};
    static inline InstalledPointer<LinkedDetailSheet, ShellInstall> linkedDetail{"QmlServices::linkedDetail"};
    static inline InstalledPointer<PhoneRootModel, ShellInstall> phoneRoot{"QmlServices::phoneRoot"};
    static inline InstalledPointer<ShellModel, ShellInstall> shell{"QmlServices::shell"};
    static inline InstalledPointer<LayoutChooser, ShellInstall> layout{"QmlServices::layout"};
    static inline InstalledPointer<WindowLook, ShellInstall> look{"QmlServices::look"};
};

// Puts the shell's services in place for QML, and takes them away when it goes.
struct ShellInstall : ModuleInstall<ShellInstall>
{
    // Stores the addresses of the references it is given and takes no ownership, so the services
    // must outlive this object.
    ShellInstall(CatalogModel &catalog, APIClient &api, LinkRouter &links, LinkedDetailSheet &linkedDetail,
                 PhoneRootModel &phoneRoot, ShellModel &shell, LayoutChooser &layout, WindowLook &look)
        : ModuleInstall("ShellInstall")
    {
        QmlServices::catalog.set(&catalog);
        QmlServices::api.set(&api);
        QmlServices::links.set(&links);
        QmlServices::linkedDetail.set(&linkedDetail);
        QmlServices::phoneRoot.set(&phoneRoot);
        QmlServices::shell.set(&shell);
        QmlServices::layout.set(&layout);
        QmlServices::look.set(&look);
    }
    // Empties each slot the constructor filled, so that no slot keeps the address of a service
    // destroyed afterwards.
    ~ShellInstall()
    {
        QmlServices::catalog.clear();
        QmlServices::api.clear();
        QmlServices::links.clear();
        QmlServices::linkedDetail.clear();
        QmlServices::phoneRoot.clear();
        QmlServices::shell.clear();
        QmlServices::layout.clear();
        QmlServices::look.clear();
    }
};

struct CatalogSingleton
{
    // Lets moc process a plain struct, which the registration macros after it need; the struct
    // itself is not a QObject.
    Q_GADGET
    QML_FOREIGN(orvane::CatalogModel)
    QML_NAMED_ELEMENT(Catalog)
    QML_SINGLETON
public:
    // The QML engine looks for a static function with exactly this name and these parameters. It
    // must stand in the wrapper, as the class is foreign, and it makes the engine take the
    // existing instance instead of constructing one.
    static CatalogModel *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(QmlServices::catalog, engine);
    }
};

// QML says Api where C++ says APIClient; renaming the element would break the QML that uses it,
// while the class can be renamed freely.
struct ApiSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::APIClient)
    QML_NAMED_ELEMENT(Api)
    QML_SINGLETON
public:
    static APIClient *create(QQmlEngine *, QJSEngine *engine) { return installedSingleton(QmlServices::api, engine); }
};

struct LinksSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::LinkRouter)
    QML_NAMED_ELEMENT(Links)
    QML_SINGLETON
public:
    static LinkRouter *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(QmlServices::links, engine);
    }
};

// One sheet serves all the roots, so the stack a view sets on it is seen through this same name
// everywhere.
struct LinkedDetailSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::LinkedDetailSheet)
    QML_NAMED_ELEMENT(LinkedDetail)
    QML_SINGLETON
public:
    static LinkedDetailSheet *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(QmlServices::linkedDetail, engine);
    }
};

// Gives QML the same PhoneRootModel that C++ drives through windowDrawn, so a tab chosen in QML
// and an offline fallback chosen in C++ change one state.
struct PhoneRootSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::PhoneRootModel)
    QML_NAMED_ELEMENT(PhoneRoot)
    QML_SINGLETON
public:
    static PhoneRootModel *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(QmlServices::phoneRoot, engine);
    }
};

// PhoneRootModel's tabs property returns a pointer to this type; the registration lets QML resolve
// and name the type, while the macro below refuses to create one.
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
    static ShellModel *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(QmlServices::shell, engine);
    }
};

// The QML name differs from the class's: LayoutChooser is RootLayout in QML, which also keeps it
// apart from the Layout attached type of Qt Quick Layouts.
struct LayoutSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::LayoutChooser)
    QML_NAMED_ELEMENT(RootLayout)
    QML_SINGLETON
public:
    static LayoutChooser *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(QmlServices::layout, engine);
    }
};

struct WindowLookSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::WindowLook)
    QML_NAMED_ELEMENT(WindowLook)
    QML_SINGLETON
public:
    static WindowLook *create(QQmlEngine *, QJSEngine *engine) { return installedSingleton(QmlServices::look, engine); }
};

// Registered for its type alone, like the phone's tab list, so QML can call refresh on an instance
// it is handed but cannot make its own.
struct SectionListModelForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::SectionListModel)
    QML_NAMED_ELEMENT(SectionListModel)
    QML_UNCREATABLE("The sections come with the shell.")
};

} // namespace orvane

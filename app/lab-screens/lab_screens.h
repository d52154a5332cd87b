#pragma once
// Makes the lab's screens' C++ sides (QML singleton `LabScreens` of Orvane.LabScreens), each owned by its
// page. The module's install hands over the rooms' stores, the credits ledger, the catalogue and the way to
// the rooms before the first QML file loads.

#include "health_screen.h"
#include "lab_hub_screen.h"
#include "queue_screen.h"
#include "reading_screen.h"
#include "session_screen.h"
#include "shortcuts_screen.h"
#include "storage_screen.h"
#include "taste_screen.h"
#include "time_machine_screen.h"

#include "app/navigation/page_lifecycle.h"
#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class CatalogModel;
class CreditStore;
class LabStores;
struct LabInstall;

struct LabServices
{
    static inline InstalledPointer<LabStores, LabInstall> stores{"LabServices::stores"};
    static inline InstalledPointer<CreditStore, LabInstall> credits{"LabServices::credits"};
    static inline InstalledPointer<CatalogModel, LabInstall> catalog{"LabServices::catalog"};
    static inline std::function<bool(const QString &)> hasScreen;
    static inline std::function<void(const QString &)> openScreen;
};

// Puts the lab's services in place for QML, and takes them away when it goes.
struct LabInstall : ModuleInstall<LabInstall>
{
    LabInstall(LabStores &stores, CreditStore &credits, CatalogModel &catalog,
               std::function<bool(const QString &)> hasScreen, std::function<void(const QString &)> openScreen)
        : ModuleInstall("LabInstall")
    {
        LabServices::stores.set(&stores);
        LabServices::credits.set(&credits);
        LabServices::catalog.set(&catalog);
        LabServices::hasScreen = std::move(hasScreen);
        LabServices::openScreen = std::move(openScreen);
    }
    ~LabInstall()
    {
        LabServices::stores.clear();
        LabServices::credits.clear();
        LabServices::catalog.clear();
        LabServices::hasScreen = {};
        LabServices::openScreen = {};
    }
};

class LabScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LabScreens(QObject *parent = nullptr) : QObject(parent) {}
    static LabScreens *create(QQmlEngine *, QJSEngine *) { return new LabScreens; }

    // The hub's side, owned by `page`, whose title `lifecycle` shows inline.
    Q_INVOKABLE orvane::LabHubScreen *hub(QObject *page, orvane::PageLifecycle *lifecycle);
    // The Taste Engine room's side over the room's shared store, made the first time the room opens.
    Q_INVOKABLE orvane::TasteScreen *taste(QObject *page, orvane::PageLifecycle *lifecycle);
    // The Smart Queue room's side over the room's shared store, made the first time the room opens.
    Q_INVOKABLE orvane::QueueScreen *queue(QObject *page, orvane::PageLifecycle *lifecycle);
    // The Session Planner room's side over the room's shared store and the watch log.
    Q_INVOKABLE orvane::SessionScreen *session(QObject *page, orvane::PageLifecycle *lifecycle);
    // The Service Health room's side over the room's shared store and the catalogue.
    Q_INVOKABLE orvane::HealthScreen *health(QObject *page, orvane::PageLifecycle *lifecycle);
    // The Reading Comfort room's side over the room's shared store, made the first time the room opens.
    Q_INVOKABLE orvane::ReadingScreen *reading(QObject *page, orvane::PageLifecycle *lifecycle);
    // The Shortcuts room's side over the room's shared store, the catalogue and the watch log.
    Q_INVOKABLE orvane::ShortcutsScreen *shortcuts(QObject *page, orvane::PageLifecycle *lifecycle);
    // The Time Machine room's side over the ledger and the room's weekly goal.
    Q_INVOKABLE orvane::TimeMachineScreen *timeMachine(QObject *page, orvane::PageLifecycle *lifecycle);
    // The Storage & Data room's side over the room's shared store and the watch log; measured afresh each
    // time the page is shown.
    Q_INVOKABLE orvane::StorageScreen *storage(QObject *page, orvane::PageLifecycle *lifecycle);
};

} // namespace orvane

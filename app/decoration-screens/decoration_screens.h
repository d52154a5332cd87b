#pragma once
// Makes the decoration screens' C++ sides (QML singleton `DecorationScreens`). Each page asks for its own
// model, owned by the page. The module's install hands over the services before the first QML file loads.

#include "app/navigation/navigation_stack.h"
#include "picker_model.h"
#include "platform/module_install.h"
#include "shop_model.h"
#include "stats_model.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class APIClient;
class Clock;
class CreditStore;
class DecorationFavourites;
class OrvanePaletteStore;

struct DecorationInstall;

struct DecorationServices
{
    static inline InstalledPointer<CreditStore, DecorationInstall> store{"DecorationServices::store"};
    static inline InstalledPointer<DecorationFavourites, DecorationInstall> favourites{
        "DecorationServices::favourites"};
    static inline InstalledPointer<APIClient, DecorationInstall> api{"DecorationServices::api"};
    static inline InstalledPointer<Clock, DecorationInstall> clock{"DecorationServices::clock"};
    static inline InstalledPointer<OrvanePaletteStore, DecorationInstall> palette{"DecorationServices::palette"};
    // The picker is the only screen of its window, which closing the picker closes.
    static inline bool pickerAlone = false;
};

// Puts the decoration screens' services in place for QML, and takes them away when it goes.
struct DecorationInstall : ModuleInstall<DecorationInstall>
{
    DecorationInstall(CreditStore &store, DecorationFavourites &favourites, APIClient &api, Clock &clock,
                      OrvanePaletteStore &palette, bool pickerAlone = false)
        : ModuleInstall("DecorationInstall")
    {
        DecorationServices::pickerAlone = pickerAlone;
        DecorationServices::store.set(&store);
        DecorationServices::favourites.set(&favourites);
        DecorationServices::api.set(&api);
        DecorationServices::clock.set(&clock);
        DecorationServices::palette.set(&palette);
    }
    ~DecorationInstall()
    {
        DecorationServices::store.clear();
        DecorationServices::favourites.clear();
        DecorationServices::api.clear();
        DecorationServices::clock.clear();
        DecorationServices::palette.clear();
        DecorationServices::pickerAlone = false;
    }
};

class DecorationScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList catalogueIds READ catalogueIds CONSTANT FINAL)
    // The shop, its redeem sheet and the statistics lie on one opaque backdrop whatever the theme, title
    // bar included: its colour, the bar's once the title has moved into it, and the title's.
    Q_PROPERTY(QColor backdrop READ backdrop CONSTANT FINAL)
    Q_PROPERTY(QColor backdropBar READ backdropBar CONSTANT FINAL)
    Q_PROPERTY(QColor backdropInk READ backdropInk CONSTANT FINAL)

public:
    explicit DecorationScreens(QObject *parent = nullptr) : QObject(parent) {}
    static DecorationScreens *create(QQmlEngine *, QJSEngine *) { return new DecorationScreens; }

    static QStringList catalogueIds();
    static QColor backdrop() { return QColor::fromRgbF(0.043f, 0.059f, 0.102f); }
    static QColor backdropBar() { return QColor::fromRgbF(0.075f, 0.094f, 0.145f); }
    static QColor backdropInk() { return QColor(Qt::white); }

    // The picker over `equipped`, owned by `page`.
    // Each follows `lifecycle`'s showing and hiding (when given).
    Q_INVOKABLE orvane::DecorationPickerModel *picker(QObject *page, orvane::PageLifecycle *lifecycle,
                                                      const QString &equipped);
    // The picker over the ledger's equipped text, as an opener without a draft of its own starts it.
    // "Done" and "Keep" go back in `navigation`; on the page at the bottom of a window opened for the
    // picker alone they close that window.
    Q_INVOKABLE orvane::DecorationPickerModel *pickerOverLedger(QObject *page, orvane::PageLifecycle *lifecycle,
                                                                orvane::NavigationStackModel *navigation);
    // A picker over `equipped` for an opener that pushes it as the page's C++ side, so that it has a
    // draft of its own (no parent: the stack takes it). "Done" and "Keep" go back in `navigation`.
    static DecorationPickerModel *pickerOf(const QString &equipped, NavigationStackModel *navigation);
    // The picker a picker page works with: the one it was pushed with, else one over the ledger.
    Q_INVOKABLE orvane::DecorationPickerModel *pickerFor(QObject *page, orvane::PageLifecycle *lifecycle,
                                                         orvane::NavigationStackModel *navigation);
    Q_INVOKABLE orvane::CreditShopModel *shop(QObject *page, orvane::PageLifecycle *lifecycle);
    Q_INVOKABLE orvane::StatisticsModel *statistics(QObject *page, orvane::PageLifecycle *lifecycle);

    Q_INVOKABLE QString decorationName(const QString &id) const;
};

} // namespace orvane

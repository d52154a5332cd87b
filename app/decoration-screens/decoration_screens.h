#pragma once
// Makes the decoration screens' C++ sides (QML singleton `DecorationScreens`) and answers the avatar's
// questions. Each page asks for its own model, owned by the page. The composition root hands over the
// services before the first QML file loads.

#include "app/navigation/navigation_stack.h"
#include "picker_model.h"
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

struct DecorationServices
{
    static inline CreditStore *store = nullptr;
    static inline DecorationFavourites *favourites = nullptr;
    static inline APIClient *api = nullptr;
    static inline Clock *clock = nullptr;
    static inline OrvanePaletteStore *palette = nullptr;
    // The picker is the only screen of its window, which closing the picker closes.
    static inline bool pickerAlone = false;
};

class DecorationScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList catalogueIds READ catalogueIds CONSTANT)
    Q_PROPERTY(double artExtent READ artExtent CONSTANT)
    // The shop, its redeem sheet and the statistics lie on one opaque backdrop whatever the theme, title
    // bar included: its colour, the bar's once the title has moved into it, and the title's.
    Q_PROPERTY(QColor backdrop READ backdrop CONSTANT)
    Q_PROPERTY(QColor backdropBar READ backdropBar CONSTANT)
    Q_PROPERTY(QColor backdropInk READ backdropInk CONSTANT)

public:
    explicit DecorationScreens(QObject *parent = nullptr) : QObject(parent) {}
    static DecorationScreens *create(QQmlEngine *, QJSEngine *) { return new DecorationScreens; }

    static QStringList catalogueIds();
    // How much larger than its drawing a decoration's item is.
    static double artExtent();
    static QColor backdrop() { return QColor::fromRgbF(0.043f, 0.059f, 0.102f); }
    static QColor backdropBar() { return QColor::fromRgbF(0.075f, 0.094f, 0.145f, 0.96f); }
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

    // The avatar's layers, bottom first: ids and their sizes as fractions of the avatar's side.
    Q_INVOKABLE QStringList layerIds(const QString &equipped) const;
    // The drawing size of a decoration in an avatar, as a share of the avatar's side.
    Q_INVOKABLE double layerSize(const QString &id) const;
    // The picture on the service an avatar text names, or empty.
    Q_INVOKABLE QString remotePicture(const QString &raw) const;
    Q_INVOKABLE QString decorationName(const QString &id) const;
};

} // namespace orvane

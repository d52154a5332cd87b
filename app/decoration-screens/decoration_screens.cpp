// The decoration screens' factory.

#include "decoration_screens.h"

#include "app/credits/credit_store.h"
#include "app/decorations/decoration.h"
#include "app/navigation/navigation_stack.h"
#include "app/navigation/page_lifecycle.h"

#include <QJSEngine>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace orvane {

QStringList DecorationScreens::catalogueIds()
{
    QStringList ids;
    for (const OrvaneDecoration &decoration : OrvaneDecoration::catalogue())
        ids.append(decoration.id);
    return ids;
}

DecorationPickerModel *DecorationScreens::picker(QObject *page, PageLifecycle *lifecycle, const QString &equipped)
{
    // The page is the model's parent and so deletes it; equipped is the draft it opens with.
    return followPage(new DecorationPickerModel({*DecorationServices::store, *DecorationServices::favourites,
                                                 *DecorationServices::clock, DecorationServices::palette},
                                                equipped, page),
                      lifecycle);
}

DecorationPickerModel *DecorationScreens::pickerOverLedger(QObject *page, PageLifecycle *lifecycle,
                                                           NavigationStackModel *navigation)
{
    // The draft starts from the ledger each time the picker opens.
    DecorationPickerModel *model = picker(page, lifecycle, DecorationServices::store->equipped());
    if (lifecycle)
        lifecycle->setLargeTitle(false); // the picker's title is inline
    // QPointer turns null when the stack is deleted, so a close request arriving later finds no
    // dangling pointer.
    QPointer<NavigationStackModel> stack = navigation;
    // A null page, or one that is no QQuickItem, leaves item null, and the window step below is
    // skipped. The plain pointer relies on the model being the page's child, so the connection
    // ends with the page.
    auto *item = qobject_cast<QQuickItem *>(page);
    connect(model, &DecorationPickerModel::closeRequested, model, [stack, item] {
        if (stack && stack->back())
            return;
        // Only the picker's own window closes; a sheet that holds the picker closes itself.
        if (DecorationServices::pickerAlone && item && item->window())
            item->window()->close();
    });
    return model;
}

DecorationPickerModel *DecorationScreens::pickerOf(const QString &equipped, NavigationStackModel *navigation)
{
    // Made without a parent, unlike the pickers above; until the stack takes it, the caller holds
    // it.
    auto *model = new DecorationPickerModel({*DecorationServices::store, *DecorationServices::favourites,
                                             *DecorationServices::clock, DecorationServices::palette},
                                            equipped);
    model->setLargeTitle(false);
    QPointer<NavigationStackModel> stack = navigation;
    connect(model, &DecorationPickerModel::closeRequested, model, [stack] {
        // Over a form it goes back to the form; as the first page of a stack of its own it leaves the stack.
        if (stack && !stack->back())
            stack->leave();
    });
    return model;
}

DecorationPickerModel *DecorationScreens::pickerFor(QObject *page, PageLifecycle *lifecycle,
                                                    NavigationStackModel *navigation)
{
    // The cast gives null for a missing lifecycle and for one that is not a picker; both fall
    // through to a new picker over the ledger.
    if (auto *own = qobject_cast<DecorationPickerModel *>(lifecycle)) {
        // QML takes ownership of a parentless object returned from an invokable method unless told
        // otherwise, and its garbage collector could then delete a picker the stack still uses.
        QJSEngine::setObjectOwnership(own, QJSEngine::CppOwnership);
        return own;
    }
    return pickerOverLedger(page, lifecycle, navigation);
}

CreditShopModel *DecorationScreens::shop(QObject *page, PageLifecycle *lifecycle)
{
    // The shop takes the API client where the picker takes the favourites.
    return followPage(new CreditShopModel({*DecorationServices::store, DecorationServices::api,
                                           *DecorationServices::clock, DecorationServices::palette},
                                          page),
                      lifecycle);
}

StatisticsModel *DecorationScreens::statistics(QObject *page, PageLifecycle *lifecycle)
{
    return followPage(new StatisticsModel(*DecorationServices::store, DecorationServices::palette, page), lifecycle);
}

QString DecorationScreens::decorationName(const QString &id) const
{
    // An id the catalogue does not know gives an empty name, so QML gets a string either way.
    const std::optional<OrvaneDecoration> decoration = OrvaneDecoration::lookup(id);
    return decoration ? decoration->name : QString();
}

} // namespace orvane

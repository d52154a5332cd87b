/*
 * Builds a DesignerScreen for each page that asks for one, from the services that DesignerInstall
 * has put in place, and ties its close request to the navigation stack or the window. It also
 * offers QML the earned badges and a column count without needing a screen.
 */
#include "designer_screens.h"

#include "app/credits/credit_store.h"

#include <QJSEngine>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

namespace orvane {

Designer::Designer(QObject *parent) : QObject(parent)
{
    // The store is looked up once, here. A Designer made before the install would get no ledger
    // signals later.
    if (DesignerServices::store)
        connect(DesignerServices::store, &CreditStore::changed, this, &Designer::earnedBadgeIdsChanged);
}

QStringList Designer::earnedBadgeIds()
{
    QStringList ids;
    if (!DesignerServices::store)
        return ids;
    for (const ProfileBadge &badge : ProfileBadge::all())
        if (DesignerServices::store->badgesEarned().contains(badge.id))
            ids << badge.id;
    return ids;
}

int Designer::columns(double width, double least, double gap)
{
    if (!(width > 0) || !(least + gap > 0))
        return 1;
    // n columns have only n − 1 gaps, so one gap is added to the width before dividing. With width
    // 500, least 150 and gap 10, 510 / 160 rounds down to 3.
    return std::max(1, int(std::floor((width + gap) / (least + gap))));
}

DesignerScreen *Designer::screen(QObject *page, NavigationStackModel *navigation)
{
    // The first four services are dereferenced, so the install must be in place by now; the
    // account is passed on as a pointer.
    auto *screen = new DesignerScreen({*DesignerServices::studio, *DesignerServices::settings, *DesignerServices::store,
                                       *DesignerServices::presets, DesignerServices::api},
                                      page);
    // The page, as parent, deletes the screen; this keeps the JavaScript garbage collector from
    // doing so as well.
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    // The lambda may run after the stack or the page's item is gone. QPointer then reads as null,
    // and that step is skipped.
    QPointer<NavigationStackModel> stack = navigation;
    QPointer<QQuickItem> item = qobject_cast<QQuickItem *>(page);
    connect(screen, &DesignerScreen::closeRequested, screen, [stack, item] {
        if (stack && stack->back())
            return;
        if (item && item->window())
            item->window()->close();
    });
    return screen;
}

} // namespace orvane

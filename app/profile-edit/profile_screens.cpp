// The profile forms' factory.

#include "profile_screens.h"

#include "app/navigation/page_lifecycle.h"

#include <QJSEngine>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace orvane {

EditProfileScreen *ProfileScreens::editProfile(QObject *page, PageLifecycle *lifecycle)
{
    return followPage(new EditProfileScreen(ProfileScreenServices::services, page), lifecycle);
}

ProfileStudioScreen *ProfileScreens::profileStudio(QObject *page, PageLifecycle *lifecycle,
                                                   NavigationStackModel *navigation)
{
    auto *screen = new ProfileStudioScreen(ProfileScreenServices::services, page);
    // A stack destroyed before the screen asks to close reads as null here, and the handler then
    // falls through to the window.
    QPointer<NavigationStackModel> stack = navigation;
    auto *item = qobject_cast<QQuickItem *>(page);
    // With the screen as context, the connection ends together with it. Since `page` owns the
    // screen, the plain `item` pointer is not used after the page is gone.
    QObject::connect(screen, &ProfileStudioScreen::closeRequested, screen, [stack, item] {
        if (stack && stack->back())
            return;
        if (item && item->window())
            item->window()->close();
    });
    return followPage(screen, lifecycle);
}

} // namespace orvane

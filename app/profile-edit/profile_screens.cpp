// The profile forms' factory.

#include "profile_screens.h"

#include <QJSEngine>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace orvane {

namespace {

// Shown and hidden with its page; a page already on screen shows it at once.
template<typename Screen>
Screen *following(Screen *screen, PageLifecycle *lifecycle)
{
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    if (!lifecycle)
        return screen;
    QObject::connect(lifecycle, &PageLifecycle::shown, screen, &Screen::shown);
    QObject::connect(lifecycle, &PageLifecycle::hidden, screen, &Screen::hidden);
    if (lifecycle->isShown())
        screen->shown();
    return screen;
}

} // namespace

QString ProfileScreens::launchScreenOf(const QStringList &arguments)
{
    if (arguments.contains(editProfileSwitch))
        return QStringLiteral("edit");
    if (arguments.contains(profileStudioSwitch))
        return QStringLiteral("studio");
    return {};
}

EditProfileScreen *ProfileScreens::editProfile(QObject *page, PageLifecycle *lifecycle)
{
    return following(new EditProfileScreen(ProfileScreenServices::services, page), lifecycle);
}

ProfileStudioScreen *ProfileScreens::profileStudio(QObject *page, PageLifecycle *lifecycle,
                                                   NavigationStackModel *navigation)
{
    auto *screen = new ProfileStudioScreen(ProfileScreenServices::services, page);
    QPointer<NavigationStackModel> stack = navigation;
    auto *item = qobject_cast<QQuickItem *>(page);
    QObject::connect(screen, &ProfileStudioScreen::closeRequested, screen, [stack, item] {
        if (stack && stack->back())
            return;
        if (item && item->window())
            item->window()->close();
    });
    return following(screen, lifecycle);
}

} // namespace orvane

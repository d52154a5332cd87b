/*
 * Builds the conversation list's screen from the installed services and hands a page the one it
 * should use, reusing the screen that came in as its lifecycle.
 */
#include "messages_screens.h"

#include "app/navigation/navigator.h"

namespace orvane {

MessagesScreen *MessagesScreens::make()
{
    auto *screen = new MessagesScreen({*MessagesServices::api, *MessagesServices::clock, [](const QString &username) {
                                           if (Navigator *navigator = Navigator::instance())
                                               navigator->openScreenAbout(QStringLiteral("Chat"), username);
                                       }});
    followCover(*screen, MessagesServices::cover.get());
    return screen;
}

MessagesScreen *MessagesScreens::list(QObject *page, PageLifecycle *lifecycle)
{
    if (auto *screen = qobject_cast<MessagesScreen *>(lifecycle))
        return screen;
    MessagesScreen *screen = make();
    // make() leaves the screen without a parent; this ties its lifetime to the page.
    screen->setParent(page);
    return followPage(screen, lifecycle);
}

} // namespace orvane

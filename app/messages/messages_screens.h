#pragma once
// Puts the conversation list's services in place (QML singleton `MessagesScreens`) and makes its C++
// side: the navigator's maker for "Messages", and the page's own for a window that shows the list alone.

#include "messages_screen.h"

#include "app/navigation/window_cover.h"
#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

struct MessagesInstall;

struct MessagesServices
{
    static inline InstalledPointer<APIClient, MessagesInstall> api{"MessagesServices::api"};
    static inline InstalledPointer<Clock, MessagesInstall> clock{"MessagesServices::clock"};
    // The player over the window, under which the list stops asking.
    static inline InstalledPointer<const WindowCover, MessagesInstall> cover{"MessagesServices::cover"};
};

struct MessagesInstall : ModuleInstall<MessagesInstall>
{
    MessagesInstall(APIClient &api, Clock &clock, const WindowCover &cover) : ModuleInstall("MessagesInstall")
    {
        MessagesServices::api.set(&api);
        MessagesServices::clock.set(&clock);
        MessagesServices::cover.set(&cover);
    }
    ~MessagesInstall()
    {
        MessagesServices::api.clear();
        MessagesServices::clock.clear();
        MessagesServices::cover.clear();
    }
};

class MessagesScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MessagesScreens(QObject *parent = nullptr) : QObject(parent) {}
    static MessagesScreens *create(QQmlEngine *, QJSEngine *) { return new MessagesScreens; }

    // The list, with no parent: the navigator's stack takes it. Its rows open "Chat" through the navigator.
    static MessagesScreen *make();
    // The page's list: its lifecycle when the navigator made it, else one of its own, owned by the page
    // and following `lifecycle`.
    Q_INVOKABLE orvane::MessagesScreen *list(QObject *page, orvane::PageLifecycle *lifecycle);
};

} // namespace orvane

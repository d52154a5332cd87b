#pragma once
// Makes the Profile tab's C++ side for its page (QML singleton `ProfileHub`). The hub's install hands
// over the shared models before the first QML file loads.

#include "profile_screen.h"

#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

struct ProfileHubInstall;

struct ProfileHubServices
{
    // The hub's shared models and where its rows lead, as the composition root has them when a hub is made.
    static inline InstalledValue<std::function<ProfileScreen::Services()>, ProfileHubInstall> services{
        "ProfileHubServices::services"};
};

// Puts the hub's services in place for QML, and takes them away when it goes.
struct ProfileHubInstall : ModuleInstall<ProfileHubInstall>
{
    explicit ProfileHubInstall(std::function<ProfileScreen::Services()> services) : ModuleInstall("ProfileHubInstall")
    {
        ProfileHubServices::services.set(std::move(services));
    }
    ~ProfileHubInstall() { ProfileHubServices::services.clear(); }
};

class ProfileHub : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The address of the "Contact" row, a build setting.
    static QString contactAddress();

    explicit ProfileHub(QObject *parent = nullptr) : QObject(parent) {}
    static ProfileHub *create(QQmlEngine *, QJSEngine *) { return new ProfileHub; }

    // The hub's model, owned by `page`, checking the badges each time `lifecycle` shows the page.
    Q_INVOKABLE orvane::ProfileScreen *hub(QObject *page, orvane::PageLifecycle *lifecycle);
    // The side of the picker that a decoration sheet just opened, made by the hub that opened it.
    Q_INVOKABLE orvane::PageLifecycle *decorationPicker(orvane::NavigationStackModel *navigation);
};

} // namespace orvane

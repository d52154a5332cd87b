#pragma once
// Makes the profile forms' C++ sides (QML singleton `ProfileScreens`): each page asks for its own, owned
// by the page, so it goes with the page. The module's install hands over the services before the first
// QML file loads.

#include "edit_profile_screen.h"
#include "profile_services.h"
#include "profile_studio_screen.h"

#include "app/navigation/navigation_stack.h"
#include "app/navigation/page_lifecycle.h"
#include "platform/module_install.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

struct ProfileScreensInstall;

struct ProfileScreenServices
{
    static inline InstalledValue<ProfileServices, ProfileScreensInstall> services{"ProfileScreenServices::services"};
};

// Puts the profile forms' services in place for QML, and takes them away when it goes.
struct ProfileScreensInstall : ModuleInstall<ProfileScreensInstall>
{
    explicit ProfileScreensInstall(ProfileServices services) : ModuleInstall("ProfileScreensInstall")
    {
        ProfileScreenServices::services.set(std::move(services));
    }
    ~ProfileScreensInstall() { ProfileScreenServices::services.clear(); }
};

class ProfileScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ProfileScreens(QObject *parent = nullptr) : QObject(parent) {}
    static ProfileScreens *create(QQmlEngine *, QJSEngine *) { return new ProfileScreens; }

    // The edit screen's side, owned by `page`, following `lifecycle`'s showing and hiding.
    Q_INVOKABLE orvane::EditProfileScreen *editProfile(QObject *page, orvane::PageLifecycle *lifecycle);
    // The studio's side; after a save it goes back in `navigation`, or closes the window on the first page.
    Q_INVOKABLE orvane::ProfileStudioScreen *profileStudio(QObject *page, orvane::PageLifecycle *lifecycle,
                                                           orvane::NavigationStackModel *navigation);
};

} // namespace orvane

#pragma once
// Puts the people screens' services in place (QML singleton `PeopleScreens`) and makes their C++ sides: the
// navigator's makers for a public profile opened about a user id and for the friends screen, and the pages'
// own for a window that shows one of them alone (the profile of the id the launch named).

#include "friends_screen.h"
#include "profile_screen.h"

#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

struct PeopleInstall;

struct PeopleServices
{
    using Open = std::function<void(const QString &screen, const QString &subject)>;
    static inline InstalledPointer<APIClient, PeopleInstall> api{"PeopleServices::api"};
    static inline InstalledPointer<Clock, PeopleInstall> clock{"PeopleServices::clock"};
    static inline InstalledPointer<Keychain, PeopleInstall> keychain{"PeopleServices::keychain"};
    static inline InstalledValue<Open, PeopleInstall> open{"PeopleServices::open"};
    // The user of a public profile shown alone in a window; 0 otherwise.
    static inline qint64 launchProfileId = 0;
};

struct PeopleInstall : ModuleInstall<PeopleInstall>
{
    PeopleInstall(APIClient &api, Clock &clock, Keychain &keychain, PeopleServices::Open open, qint64 launchProfileId)
        : ModuleInstall("PeopleInstall")
    {
        PeopleServices::api.set(&api);
        PeopleServices::clock.set(&clock);
        PeopleServices::keychain.set(&keychain);
        PeopleServices::open.set(std::move(open));
        PeopleServices::launchProfileId = launchProfileId;
    }
    ~PeopleInstall()
    {
        PeopleServices::api.clear();
        PeopleServices::clock.clear();
        PeopleServices::keychain.clear();
        PeopleServices::open.clear();
        PeopleServices::launchProfileId = 0;
    }
};

class PeopleScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PeopleScreens(QObject *parent = nullptr) : QObject(parent) {}
    static PeopleScreens *create(QQmlEngine *, QJSEngine *) { return new PeopleScreens; }

    // With no parent: the navigator's stack takes them. A subject that is no whole number shows nobody's
    // profile: its load fails as the service answers for an unknown user.
    static PublicProfileScreen *makeProfile(const QString &userId);
    static FriendsScreen *makeFriends();
    // The page's screen: its lifecycle when the navigator made it, else one of its own, owned by the page
    // and following `lifecycle` (the profile of the launch's user).
    Q_INVOKABLE orvane::PublicProfileScreen *profile(QObject *page, orvane::PageLifecycle *lifecycle);
    Q_INVOKABLE orvane::FriendsScreen *friends(QObject *page, orvane::PageLifecycle *lifecycle);
};

} // namespace orvane

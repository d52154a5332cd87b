/*
 * Builds the people screens from the pointers and the callback in PeopleServices, which a live
 * PeopleInstall must have set, as the makers dereference them. A page whose lifecycle already is
 * the wanted screen gets that object back; otherwise a new screen is made, parented to the page
 * and handed to followPage with the lifecycle.
 */
#include "people_screens.h"

namespace orvane {

PublicProfileScreen *PeopleScreens::makeProfile(const QString &userId)
{
    // toLongLong gives 0 for text that is no whole number.
    return new PublicProfileScreen({*PeopleServices::api, *PeopleServices::clock, *PeopleServices::open},
                                   userId.toLongLong());
}

FriendsScreen *PeopleScreens::makeFriends()
{
    return new FriendsScreen({*PeopleServices::api, *PeopleServices::keychain, *PeopleServices::open});
}

PublicProfileScreen *PeopleScreens::profile(QObject *page, PageLifecycle *lifecycle)
{
    if (auto *screen = qobject_cast<PublicProfileScreen *>(lifecycle))
        return screen;
    PublicProfileScreen *screen = makeProfile(QString::number(PeopleServices::launchProfileId));
    screen->setParent(page);
    if (lifecycle)
        lifecycle->setLargeTitle(false);
    return followPage(screen, lifecycle);
}

FriendsScreen *PeopleScreens::friends(QObject *page, PageLifecycle *lifecycle)
{
    if (auto *screen = qobject_cast<FriendsScreen *>(lifecycle))
        return screen;
    FriendsScreen *screen = makeFriends();
    screen->setParent(page);
    return followPage(screen, lifecycle);
}

} // namespace orvane

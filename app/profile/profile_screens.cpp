// The Profile tab's factory.

#include "profile_screens.h"

#include "platform/app_info.h"

namespace orvane {

QString ProfileScreens::contactAddress()
{
    return QStringLiteral(ORVANE_CONTACT_EMAIL);
}

ProfileScreen *ProfileScreens::hub(QObject *page, PageLifecycle *lifecycle)
{
    ProfileScreen::Services services = ProfileServices::services();
    // Filled in on this local copy before it moves into the screen, so the shared services keep
    // the values they had.
    services.contactAddress = contactAddress();
    services.version = appVersion();
    services.build = appBuild();
    auto *screen = new ProfileScreen(std::move(services), page);
    screen->follow(lifecycle);
    return screen;
}

void ProfileScreens::attachPicker(DecorationPickerModel *picker)
{
    // The owner is held in a QPointer, so a hub already deleted reads as null and the picker stays
    // unattached.
    if (ProfileScreen *hub = ProfileScreen::sheetOwner())
        hub->attachPicker(picker);
}

} // namespace orvane

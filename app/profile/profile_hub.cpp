// The Profile tab's factory.

#include "profile_hub.h"

#include "app/navigation/page_lifecycle.h"
#include "platform/app_info.h"

namespace orvane {

QString ProfileHub::contactAddress()
{
    return QStringLiteral(ORVANE_CONTACT_EMAIL);
}

ProfileScreen *ProfileHub::hub(QObject *page, PageLifecycle *lifecycle)
{
    ProfileScreen::Services services = (*ProfileHubServices::services)();
    services.contactAddress = contactAddress();
    services.version = appVersion();
    services.build = appBuild();
    auto *screen = new ProfileScreen(std::move(services), page);
    if (lifecycle)
        lifecycle->setLargeTitle(false); // the title stands inline
    return followPage(screen, lifecycle);
}

void ProfileHub::attachPicker(DecorationPickerModel *picker)
{
    if (ProfileScreen *hub = ProfileScreen::sheetOwner())
        hub->attachPicker(picker);
}

} // namespace orvane

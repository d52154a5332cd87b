// The Profile tab's factory.

#include "profile_hub.h"

#include "app/navigation/page_lifecycle.h"
#include "platform/app_info.h"

namespace orvane {

// Serves the Profile page's calls from QML: it builds a ProfileScreen from the installed services,
// and passes a request for the decoration picker to the screen that last opened its sheet.
QString ProfileHub::contactAddress()
{
    return QStringLiteral(ORVANE_CONTACT_EMAIL);
}

ProfileScreen *ProfileHub::hub(QObject *page, PageLifecycle *lifecycle)
{
    ProfileScreen::Services services = (*ProfileHubServices::services)();
    // These three fields replace whatever the installed function put there.
    services.contactAddress = contactAddress();
    services.version = appVersion();
    services.build = appBuild();
    auto *screen = new ProfileScreen(std::move(services), page);
    if (lifecycle)
        lifecycle->setLargeTitle(false); // the title stands inline
    return followPage(screen, lifecycle);
}

PageLifecycle *ProfileHub::decorationPicker(NavigationStackModel *navigation)
{
    ProfileScreen *hub = ProfileScreen::sheetOwner();
    // Without a sheet owner the caller gets null.
    return hub ? hub->decorationPicker(navigation) : nullptr;
}

} // namespace orvane

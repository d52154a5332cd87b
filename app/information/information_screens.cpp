/*
 * Builds screens from the services held in InformationServices, which must be filled beforehand
 * because each screen takes its own when made.
 */
#include "information_screens.h"

namespace orvane {

InformationScreen *InformationScreens::make(const QString &kind)
{
    const std::optional<InformationKind> known = informationKindFromText(kind);
    if (!known)
        return nullptr;
    return new InformationScreen(
        {InformationServices::contactAddress, InformationServices::contactLink, InformationServices::openUrl}, *known);
}

InformationScreen *InformationScreens::page(QObject *page, PageLifecycle *lifecycle)
{
    if (auto *screen = qobject_cast<InformationScreen *>(lifecycle))
        return screen;
    InformationScreen *screen = make(QStringLiteral("faq"));
    // An object returned to QML without a parent would belong to the JavaScript engine, which
    // could collect it.
    screen->setParent(page);
    if (lifecycle)
        lifecycle->setLargeTitle(false);
    return followPage(screen, lifecycle);
}

} // namespace orvane

#include "lab_screens.h"

#include "app/navigation/page_lifecycle.h"

#include <QJSEngine>

namespace orvane {

LabHubScreen *LabScreens::hub(QObject *page, PageLifecycle *lifecycle)
{
    if (lifecycle)
        lifecycle->setLargeTitle(false);
    auto *screen = new LabHubScreen({*LabServices::credits, LabServices::hasScreen, LabServices::openScreen}, page);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

} // namespace orvane

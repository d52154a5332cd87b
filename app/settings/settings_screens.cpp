/*
 * Builds a settings screen from the installed services; its page, as QObject parent, deletes it,
 * not the QML engine.
 */
#include "settings_screens.h"

#include <QJSEngine>

namespace orvane {

SettingsScreen *SettingsScreens::screen(QObject *page)
{
    auto *screen = new SettingsScreen({*SettingsServices::settings, *SettingsServices::library}, page);
    QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
    return screen;
}

} // namespace orvane

#pragma once
// Makes the settings screen's C++ side (QML singleton `SettingsScreens` of Orvane.Settings), owned by its
// page. The module's install hands over the services before the first QML file loads.

#include "settings_screen.h"

#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

struct SettingsInstall;

struct SettingsServices
{
    static inline InstalledPointer<Settings, SettingsInstall> settings{"SettingsServices::settings"};
    static inline InstalledPointer<AnimeLibrary, SettingsInstall> library{"SettingsServices::library"};
};

// Puts the settings screens' services in place for QML, and takes them away when it goes.
struct SettingsInstall : ModuleInstall<SettingsInstall>
{
    SettingsInstall(Settings &settings, AnimeLibrary &library) : ModuleInstall("SettingsInstall")
    {
        SettingsServices::settings.set(&settings);
        SettingsServices::library.set(&library);
    }
    ~SettingsInstall()
    {
        SettingsServices::settings.clear();
        SettingsServices::library.clear();
    }
};

class SettingsScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SettingsScreens(QObject *parent = nullptr) : QObject(parent) {}
    static SettingsScreens *create(QQmlEngine *, QJSEngine *) { return new SettingsScreens; }

    // The screen's side, owned by `page`.
    Q_INVOKABLE orvane::SettingsScreen *screen(QObject *page);
};

} // namespace orvane

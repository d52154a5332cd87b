#pragma once
// The appearance settings model as the QML singleton `AppearanceScreen` of Orvane.AppearanceSettings;
// the module's install hands over its instance before the first QML file loads.

#include "app/appearance-settings/appearance_screen.h"
#include "platform/module_install.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

namespace orvane {

struct AppearanceInstall;

struct AppearanceServices
{
    static inline InstalledPointer<AppearanceScreenModel, AppearanceInstall> model{"AppearanceServices::model"};
};

// Puts the appearance settings' services in place for QML, and takes them away when it goes.
struct AppearanceInstall : ModuleInstall<AppearanceInstall>
{
    explicit AppearanceInstall(AppearanceScreenModel &model) : ModuleInstall("AppearanceInstall")
    {
        AppearanceServices::model.set(&model);
    }
    ~AppearanceInstall() { AppearanceServices::model.clear(); }
};

struct AppearanceScreenSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::AppearanceScreenModel)
    QML_NAMED_ELEMENT(AppearanceScreen)
    QML_SINGLETON
public:
    static AppearanceScreenModel *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(AppearanceServices::model, engine);
    }
};

} // namespace orvane

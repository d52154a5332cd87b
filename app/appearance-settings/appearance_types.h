#pragma once
// The appearance settings model as the QML singleton `AppearanceScreen` of Orvane.AppearanceSettings;
// the composition root hands over its instance before the first QML file loads.

#include "app/appearance-settings/appearance_screen.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

namespace orvane {

struct AppearanceServices
{
    static inline AppearanceScreenModel *model = nullptr;
};

struct AppearanceScreenSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::AppearanceScreenModel)
    QML_NAMED_ELEMENT(AppearanceScreen)
    QML_SINGLETON
public:
    static AppearanceScreenModel *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(AppearanceServices::model, QJSEngine::CppOwnership);
        return AppearanceServices::model;
    }
};

} // namespace orvane

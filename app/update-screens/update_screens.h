#pragma once
// Puts the update banner's and sheet's model in place (QML singleton `UpdateScreens`). The composition
// root makes the install before the first QML file loads.

#include "update_sheet_model.h"

#include "platform/module_install.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

struct UpdateScreensInstall;

struct UpdateScreenServices
{
    static inline InstalledPointer<UpdateSheetModel, UpdateScreensInstall> model{"UpdateScreenServices::model"};
};

struct UpdateScreensInstall : ModuleInstall<UpdateScreensInstall>
{
    explicit UpdateScreensInstall(UpdateSheetModel &model) : ModuleInstall("UpdateScreensInstall")
    {
        UpdateScreenServices::model.set(&model);
    }
    ~UpdateScreensInstall() { UpdateScreenServices::model.clear(); }
};

class UpdateScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvane::UpdateSheetModel *model READ model CONSTANT FINAL)

public:
    explicit UpdateScreens(QObject *parent = nullptr) : QObject(parent) {}
    static UpdateScreens *create(QQmlEngine *, QJSEngine *) { return new UpdateScreens; }

    static UpdateSheetModel *model() { return &*UpdateScreenServices::model; }
};

} // namespace orvane

#pragma once
// Makes the settings screen's C++ side (QML singleton `SettingsScreens` of Orvane.Settings), owned by its
// page. The composition root hands over the services before the first QML file loads.

#include "settings_screen.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

struct SettingsServices
{
    static inline Settings *settings = nullptr;
    static inline AnimeLibrary *library = nullptr;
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

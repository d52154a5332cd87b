#pragma once
// The player settings as the QML singleton `PlayerSettings` of Orvane.PlayerOptions, and the engine's
// types this module's views take; the module's install hands over its instances before the first QML
// file loads.

#include "app/player-options/options_preview.h"
#include "app/player-options/player_settings.h"
#include "app/player-options/progress_sync.h"
#include "platform/module_install.h"

#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqml.h>

namespace orvane {

class Playback;

struct PlayerOptionsInstall;

struct PlayerOptionsServices
{
    static inline InstalledPointer<PlayerSettings, PlayerOptionsInstall> settings{"PlayerOptionsServices::settings"};
    static inline InstalledPointer<PlayerOptionsPreview, PlayerOptionsInstall> preview{
        "PlayerOptionsServices::preview"};
};

// Puts the player options' services in place for QML, and takes them away when it goes.
struct PlayerOptionsInstall : ModuleInstall<PlayerOptionsInstall>
{
    PlayerOptionsInstall(PlayerSettings &settings, PlayerOptionsPreview *preview)
        : ModuleInstall("PlayerOptionsInstall")
    {
        PlayerOptionsServices::settings.set(&settings);
        PlayerOptionsServices::preview.set(preview);
    }
    ~PlayerOptionsInstall()
    {
        PlayerOptionsServices::settings.clear();
        PlayerOptionsServices::preview.clear();
    }
};

struct PlayerSettingsSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::PlayerSettings)
    QML_NAMED_ELEMENT(PlayerSettings)
    QML_SINGLETON
public:
    static PlayerSettings *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(PlayerOptionsServices::settings, engine);
    }
};

// Only while the launch opens the sheet alone.
struct PlayerOptionsPreviewSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::PlayerOptionsPreview)
    QML_NAMED_ELEMENT(OptionsPreview)
    QML_SINGLETON
public:
    static PlayerOptionsPreview *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(PlayerOptionsServices::preview, engine);
    }
};

} // namespace orvane

#pragma once
// The player settings as the QML singleton `PlayerSettings` of Orvane.PlayerOptions, and the engine's
// types this module's views take; the composition root hands over its instances before the first QML
// file loads.

#include "app/player-options/options_preview.h"
#include "app/player-options/player_settings.h"
#include "app/player-options/progress_sync.h"

#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqml.h>

namespace orvane {

class Playback;

struct PlayerOptionsServices
{
    static inline PlayerSettings *settings = nullptr;
    static inline PlayerOptionsPreview *preview = nullptr;
};

struct PlayerSettingsSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::PlayerSettings)
    QML_NAMED_ELEMENT(PlayerSettings)
    QML_SINGLETON
public:
    static PlayerSettings *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(PlayerOptionsServices::settings, QJSEngine::CppOwnership);
        return PlayerOptionsServices::settings;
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
    static PlayerOptionsPreview *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(PlayerOptionsServices::preview, QJSEngine::CppOwnership);
        return PlayerOptionsServices::preview;
    }
};

} // namespace orvane

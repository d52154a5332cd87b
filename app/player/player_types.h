#pragma once
// The process-wide presenter as the typed QML singleton PlayerPresenter of the module Orvane.Player. The
// module's install hands over its instance before the first QML file loads.

#include "app/downloads/offline_repair.h"
#include "app/player/player_presenter.h"
#include "platform/module_install.h"

#include <QQmlEngine>

namespace orvane {

struct PlayerInstall;

struct PlayerServices
{
    static inline InstalledPointer<PlayerPresenter, PlayerInstall> presenter{"PlayerServices::presenter"};
};

// Puts the player's services in place for QML, and takes them away when it goes.
struct PlayerInstall : ModuleInstall<PlayerInstall>
{
    explicit PlayerInstall(PlayerPresenter &presenter) : ModuleInstall("PlayerInstall")
    {
        PlayerServices::presenter.set(&presenter);
    }
    ~PlayerInstall() { PlayerServices::presenter.clear(); }
};

// The end panel's repair of an offline episode, as QML reads it through the screen model.
struct OfflineRepairForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::OfflineRepair)
    QML_ANONYMOUS
};

struct PlayerPresenterSingleton
{
    Q_GADGET
    QML_FOREIGN(orvane::PlayerPresenter)
    QML_NAMED_ELEMENT(PlayerPresenter)
    QML_SINGLETON
public:
    static PlayerPresenter *create(QQmlEngine *, QJSEngine *engine)
    {
        return installedSingleton(PlayerServices::presenter, engine);
    }
};

} // namespace orvane

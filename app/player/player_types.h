#pragma once
// The process-wide presenter as the typed QML singleton PlayerPresenter of the module Orvane.Player. The
// composition root hands over its instance before the first QML file loads.

#include "app/downloads/offline_repair.h"
#include "app/player/player_presenter.h"

#include <QQmlEngine>

namespace orvane {

struct PlayerServices
{
    static inline PlayerPresenter *presenter = nullptr;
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
    static PlayerPresenter *create(QQmlEngine *, QJSEngine *)
    {
        QJSEngine::setObjectOwnership(PlayerServices::presenter, QJSEngine::CppOwnership);
        return PlayerServices::presenter;
    }
};

} // namespace orvane

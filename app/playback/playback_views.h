#pragma once
// The engine's types as QML sees them: the video surface and the player of the platform and the player's
// models, which the screen receives from C++ and never creates.

#include "app/playback/playback.h"
#include "app/playback/watch_guard.h"
#include "platform/video_surface.h"

#include <QtQml/qqmlregistration.h>

namespace orvane {

struct VideoSurfaceForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::VideoSurface)
    QML_NAMED_ELEMENT(VideoSurface)
};

struct MediaPlayerForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::MediaPlayer)
    QML_NAMED_ELEMENT(MediaPlayer)
    QML_UNCREATABLE("A platform player is made by the player screen's C++ side.")
};

struct PlaybackForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::Playback)
    QML_NAMED_ELEMENT(Playback)
    QML_UNCREATABLE("A playback is made by the player screen's C++ side.")
};

struct WatchGuardForeign
{
    Q_GADGET
    QML_FOREIGN(orvane::WatchGuard)
    QML_NAMED_ELEMENT(WatchGuard)
    QML_UNCREATABLE("A watch guard is made by the player screen's C++ side.")
};

} // namespace orvane

#pragma once
// The phase of the player: what the screen shows (a spinner, the picture, the end panel, an error).

#include <QMetaEnum>
#include <QObject>
#include <QString>

#include <optional>

namespace orvane {
namespace playback_phase {
Q_NAMESPACE

enum class PlaybackPhase { Loading, Buffering, Playing, Paused, Ended, Failed };
Q_ENUM_NS(PlaybackPhase)

} // namespace playback_phase

using playback_phase::PlaybackPhase;

// "loading", "buffering", "playing", "paused", "ended", "failed".
QString phaseName(PlaybackPhase phase);
// Only an exact, case-sensitive name gives a phase.
std::optional<PlaybackPhase> phaseFromName(QStringView name);

inline bool isLoadingPhase(PlaybackPhase phase)
{
    return phase == PlaybackPhase::Loading || phase == PlaybackPhase::Buffering;
}

} // namespace orvane

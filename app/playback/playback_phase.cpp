/*
 * Converts phases to their names and back through one array indexed by the enum's value, so the
 * array and the enum must keep the same order.
 */
#include "playback_phase.h"

#include <array>

namespace orvane {

namespace {
constexpr std::array names{u"loading", u"buffering", u"playing", u"paused", u"ended", u"failed"};
}

QString phaseName(PlaybackPhase phase)
{
    return QString::fromUtf16(names[size_t(phase)]);
}

std::optional<PlaybackPhase> phaseFromName(QStringView name)
{
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == QStringView(names[i]))
            return PlaybackPhase(i);
    }
    return std::nullopt;
}

} // namespace orvane

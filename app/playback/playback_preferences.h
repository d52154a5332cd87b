#pragma once
// The two playback preferences that the player reads at the moment of use: the speed it returns to
// whenever playback starts or resumes, and the jump length of the seek buttons and double taps.

#include <QString>

namespace orvane {

class Settings;

inline const QString defaultRateKey = QStringLiteral("player.defaultRate8");
inline const QString seekStepKey = QStringLiteral("player.seekStep8");

// The stored speed, 1 when absent or not a number of the right kind, clamped to 0.5 ... 2.
double defaultPlaybackRate(const Settings &settings);
// The stored jump length in seconds, 10 when absent, clamped to 5 ... 30.
double seekStepSeconds(const Settings &settings);

} // namespace orvane

#pragma once
// What kind of device the window is on, and how much room it has: a phone when the screen's shorter side
// is under 600 logical pixels, else a pad; a regular width class from a window width of 700. ORVANE_IDIOM
// ("phone" or "pad") overrides the idiom for development.

#include <QtGlobal>

class QScreen;

namespace orvane {

enum class DeviceIdiom { Phone, Pad };
enum class SizeClass { Compact, Regular };

inline constexpr qreal padShorterSide = 600;
inline constexpr qreal regularWidth = 700;

DeviceIdiom idiomFor(qreal shorterScreenSide);
// The idiom of the screen the window is on, or the override.
DeviceIdiom deviceIdiom(const QScreen *screen);
SizeClass horizontalSizeClass(qreal windowWidth);

} // namespace orvane

#pragma once
// The app's 17 colour themes and its four display modes: their stored texts and labels, each theme's
// preset colours, the app icon that follows it, and the rule that says whether a theme is shown in its
// dark or its light palette.

#include "platform/color_scheme.h"

#include <QColor>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace orvane {

// In the order of the swatch grid.
enum class OrvaneTheme {
    BlackRed,
    OledBlack,
    CarbonBlack,
    Obsidian,
    CrimsonNight,
    Cosmic,
    Midnight,
    Aurora,
    Graphite,
    Daylight,
    Ember,
    Sakura,
    Noir,
    Jade,
    Copper,
    Ice,
    Violet,
};

// In the order of the picker.
enum class DisplayMode { Theme, System, Dark, Light };

// Which of its two palettes a theme is shown in. Some preset colours adapt to it.
enum class Shade { Dark, Light };

inline constexpr std::array allThemes{OrvaneTheme::BlackRed, OrvaneTheme::OledBlack,    OrvaneTheme::CarbonBlack,
                                      OrvaneTheme::Obsidian, OrvaneTheme::CrimsonNight, OrvaneTheme::Cosmic,
                                      OrvaneTheme::Midnight, OrvaneTheme::Aurora,       OrvaneTheme::Graphite,
                                      OrvaneTheme::Daylight, OrvaneTheme::Ember,        OrvaneTheme::Sakura,
                                      OrvaneTheme::Noir,     OrvaneTheme::Jade,         OrvaneTheme::Copper,
                                      OrvaneTheme::Ice,      OrvaneTheme::Violet};
inline constexpr std::array allDisplayModes{DisplayMode::Theme, DisplayMode::System, DisplayMode::Dark,
                                            DisplayMode::Light};

inline constexpr OrvaneTheme defaultTheme = OrvaneTheme::BlackRed;

// The stored text ("blackRed"), and back: exact, case-sensitive, untrimmed.
QString rawValue(OrvaneTheme theme);
std::optional<OrvaneTheme> themeFromRawValue(QStringView text);
QString displayName(OrvaneTheme theme);

// The theme's own colours, read from no setting. Accent and secondary are the same in both shades except
// for the themes built on the adaptive standard hues; the background is the theme's own, used by its
// swatch and its dark palette.
QColor themeAccent(OrvaneTheme theme, Shade shade = Shade::Dark);
QColor themeSecondary(OrvaneTheme theme, Shade shade = Shade::Dark);
QColor themeBackground(OrvaneTheme theme);

// The raw value of the app icon that follows the theme ("noir", "primary", ...).
QString matchingIcon(OrvaneTheme theme);

// The five near-black themes at the head of the list, which keep a still backdrop.
bool inBlackFamily(OrvaneTheme theme);

QString rawValue(DisplayMode mode);
std::optional<DisplayMode> displayModeFromRawValue(QStringView text);
// "Match theme", "System", "Dark", "Light".
QString label(DisplayMode mode);

// The palette shade for a stored mode: "light" and "dark" force it, "system" asks the desktop (only an
// explicit light preference gives light), "theme" gives light for daylight alone. A mode text that is none
// of the four (nullopt) gives dark.
Shade shadeFor(OrvaneTheme theme, std::optional<DisplayMode> mode, DesktopAppearance::Scheme desktop);

} // namespace orvane

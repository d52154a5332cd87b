/*
 * Holds the fixed tables behind the themes and display modes, and the lookups over them. A theme
 * or mode value is the index of its row, so tables and enums must keep the same order. Colours are
 * stored as compile-time tones and become a QColor in resolve(), where the shade matters only for
 * adaptive hues. shadeFor() derives that shade from theme, mode and desktop preference, and its
 * result is what the accent and secondary lookups take.
 */
#include "theme.h"

namespace orvane {

namespace {

// The standard hues that come in a dark and a light variant: brighter on dark, deeper on light.
enum class Hue { None, Blue, Mint, Orange, Indigo, Pink, Cyan, Teal, Yellow };

struct AdaptiveHue
{
    QRgb dark;
    QRgb light;
};

// Has no default label, so a compiler that checks enum switches can point out a hue added without
// colours. None gives opaque black, though resolve() does not ask for it.
AdaptiveHue adaptive(Hue hue)
{
    switch (hue) {
    case Hue::Blue:
        return {0xFF3D8BFF, 0xFF0A64D8};
    case Hue::Mint:
        return {0xFF5EE6C8, 0xFF00A68A};
    case Hue::Orange:
        return {0xFFFF9A2E, 0xFFE07800};
    case Hue::Indigo:
        return {0xFF6E6BF2, 0xFF4B48C8};
    case Hue::Pink:
        return {0xFFFF4F7B, 0xFFE0245A};
    case Hue::Cyan:
        return {0xFF5CCBF5, 0xFF1683B8};
    case Hue::Teal:
        return {0xFF3CC4D6, 0xFF1A8A9C};
    case Hue::Yellow:
        return {0xFFFFD23F, 0xFFC89B00};
    case Hue::None:
        break;
    }
    return {0xFF000000, 0xFF000000};
}

// A preset colour: sRGB fractions, or one of the adaptive hues.
struct Tone
{
    // The fractions run from 0 to 1 and count only while hue is None; with a hue set, resolve()
    // ignores them.
    double r = 0, g = 0, b = 0;
    Hue hue = Hue::None;
};

constexpr Tone rgb(double r, double g, double b)
{
    return {r, g, b, Hue::None};
}
constexpr Tone grey(double w)
{
    return {w, w, w, Hue::None};
}
constexpr Tone hue(Hue h)
{
    return {0, 0, 0, h};
}

QColor resolve(const Tone &tone, Shade shade)
{
    if (tone.hue != Hue::None) {
        const AdaptiveHue variants = adaptive(tone.hue);
        return QColor::fromRgba(shade == Shade::Dark ? variants.dark : variants.light);
    }
    // Example: blackRed's accent (1, 0.2, 0.267) reads back in eight bits as 255, 51, 68, which is
    // FF3344.
    return QColor::fromRgbF(float(tone.r), float(tone.g), float(tone.b));
}

struct Preset
{
    // This text is what the settings hold, so renaming one orphans stored choices:
    // themeFromRawValue() then finds nothing and resolvedTheme() falls back to blackRed.
    const char16_t *raw;
    const char16_t *name;
    Tone accent;
    Tone background;
    Tone secondary;
    const char16_t *icon;
};

// In the order of OrvaneTheme.
constexpr Preset presets[] = {
    {u"blackRed", u"Orvane Black / Red", rgb(1, 0.2, 0.267), grey(0), rgb(1, 0.35, 0.39), u"noir"},
    {u"oledBlack", u"OLED Pure Black", grey(0.92), grey(0), grey(0.65), u"noir"},
    {u"carbonBlack", u"Carbon", rgb(1, 0.4, 0.33), grey(0.025), grey(0.6), u"noir"},
    {u"obsidian", u"Obsidian", rgb(0.62, 0.72, 0.86), rgb(0.018, 0.022, 0.03), grey(0.55), u"noir"},
    {u"crimsonNight", u"Crimson Night", rgb(0.95, 0.12, 0.25), rgb(0.035, 0.008, 0.015), rgb(0.85, 0.2, 0.35), u"noir"},
    {u"cosmic", u"Dark Cosmic", rgb(0.65, 0.51, 1), rgb(0.035, 0.025, 0.09), hue(Hue::Pink), u"primary"},
    {u"midnight", u"Midnight Blue", hue(Hue::Blue), rgb(0.025, 0.055, 0.11), hue(Hue::Cyan), u"midnight"},
    {u"aurora", u"Aurora", hue(Hue::Mint), rgb(0.02, 0.07, 0.065), hue(Hue::Teal), u"aurora"},
    {u"graphite", u"Graphite", hue(Hue::Orange), rgb(0.07, 0.07, 0.075), hue(Hue::Yellow), u"graphite"},
    {u"daylight", u"Solar Light", hue(Hue::Indigo), rgb(0.97, 0.96, 0.93), hue(Hue::Pink), u"daylight"},
    {u"ember", u"Ember", rgb(1, 0.48, 0.3), rgb(0.08, 0.035, 0.03), rgb(1, 0.78, 0.35), u"ember"},
    {u"sakura", u"Sakura", rgb(1, 0.48, 0.71), rgb(0.08, 0.03, 0.06), rgb(0.62, 0.72, 1), u"sakura"},
    {u"noir", u"Noir", grey(0.86), rgb(0.045, 0.045, 0.05), grey(0.55), u"noir"},
    {u"jade", u"Jade", rgb(0.2, 0.83, 0.6), rgb(0.02, 0.07, 0.055), rgb(0.64, 0.9, 0.21), u"aurora"},
    {u"copper", u"Copper", rgb(0.88, 0.54, 0.29), rgb(0.075, 0.035, 0.02), rgb(1, 0.82, 0.6), u"ember"},
    {u"ice", u"Ice", rgb(0.49, 0.83, 0.99), rgb(0.02, 0.045, 0.07), rgb(0.78, 0.91, 1), u"midnight"},
    {u"violet", u"Violet", rgb(0.65, 0.55, 0.98), rgb(0.04, 0.02, 0.08), rgb(0.94, 0.67, 0.99), u"primary"},
};
// Catches a missing or extra row only; two swapped rows still compile and give each theme the
// other's name and colours.
static_assert(std::size(presets) == allThemes.size());

const Preset &preset(OrvaneTheme theme)
{
    // The index is not checked, so the value must be one of the enumerators.
    return presets[static_cast<int>(theme)];
}

struct ModeText
{
    const char16_t *raw;
    const char16_t *label;
};

constexpr ModeText modeTexts[] = {
    {u"theme", u"Match theme"},
    {u"system", u"System"},
    {u"dark", u"Dark"},
    {u"light", u"Light"},
};
// As with the themes, only the number of rows is checked, not their order against DisplayMode.
static_assert(std::size(modeTexts) == allDisplayModes.size());

} // namespace

QString rawValue(OrvaneTheme theme)
{
    return QString::fromUtf16(preset(theme).raw);
}

std::optional<OrvaneTheme> themeFromRawValue(QStringView text)
{
    for (OrvaneTheme theme : allThemes) {
        if (text == QStringView(preset(theme).raw))
            return theme;
    }
    return std::nullopt;
}

QString displayName(OrvaneTheme theme)
{
    return QString::fromUtf16(preset(theme).name);
}

QColor themeAccent(OrvaneTheme theme, Shade shade)
{
    return resolve(preset(theme).accent, shade);
}

QColor themeSecondary(OrvaneTheme theme, Shade shade)
{
    return resolve(preset(theme).secondary, shade);
}

QColor themeBackground(OrvaneTheme theme)
{
    // The shade passed here has no effect while every background in the table is a fixed tone; one
    // built on a hue would stay on its dark variant.
    return resolve(preset(theme).background, Shade::Dark);
}

QString matchingIcon(OrvaneTheme theme)
{
    return QString::fromUtf16(preset(theme).icon);
}

bool inBlackFamily(OrvaneTheme theme)
{
    // Compares positions: CrimsonNight is 4, so values 0 to 4 are in. A theme inserted before it
    // joins the family, and moving it shifts the cut.
    return static_cast<int>(theme) <= static_cast<int>(OrvaneTheme::CrimsonNight);
}

QString rawValue(DisplayMode mode)
{
    return QString::fromUtf16(modeTexts[static_cast<int>(mode)].raw);
}

std::optional<DisplayMode> displayModeFromRawValue(QStringView text)
{
    for (DisplayMode mode : allDisplayModes) {
        if (text == QStringView(modeTexts[static_cast<int>(mode)].raw))
            return mode;
    }
    return std::nullopt;
}

QString label(DisplayMode mode)
{
    return QString::fromUtf16(modeTexts[static_cast<int>(mode)].label);
}

Shade shadeFor(OrvaneTheme theme, std::optional<DisplayMode> mode, DesktopAppearance::Scheme desktop)
{
    if (!mode)
        return Shade::Dark;
    switch (*mode) {
    case DisplayMode::Light:
        return Shade::Light;
    case DisplayMode::Dark:
        return Shade::Dark;
    case DisplayMode::System:
        return desktop == DesktopAppearance::Scheme::Light ? Shade::Light : Shade::Dark;
    case DisplayMode::Theme:
        return theme == OrvaneTheme::Daylight ? Shade::Light : Shade::Dark;
    }
    // Reached only by a value outside the enum; the cases above cover all four modes.
    return Shade::Dark;
}

} // namespace orvane

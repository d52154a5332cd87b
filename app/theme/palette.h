#pragma once
// The five colours every view draws with, and the one rule that computes them from the appearance
// settings: the custom colours when they are on, else the theme's dark or light palette as the display
// mode says. Also the conversions between a colour and the six hexadecimal digits it is stored as, and the
// contrast ratio by which text is judged readable.

#include "app/theme/theme.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace orvane {

class Settings;

struct OrvanePalette
{
    Q_GADGET
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT FINAL)
    Q_PROPERTY(QColor background MEMBER background CONSTANT FINAL)
    Q_PROPERTY(QColor panel MEMBER panel CONSTANT FINAL)
    Q_PROPERTY(QColor text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT FINAL)
    Q_PROPERTY(bool light MEMBER light CONSTANT FINAL)

public:
    QColor accent;
    QColor background;
    QColor panel;
    QColor text;
    QColor secondary;
    // Dark text on a light ground.
    bool light = false;

    // The colour of a text or mark that would be white at `opacity` on the background or a panel. White
    // cannot be read on a light ground, so there it is the text colour at the same opacity. (White on
    // pictures, video and accent fills stays white and does not come here.)
    Q_INVOKABLE QColor onSurface(qreal opacity = 1.0) const;
    // A text or mark in `tint` on the background or a panel, kept readable: the tint itself where it
    // stands out from both by `minimum` (3 for large figures and marks, 4.5 for small text), else the tint
    // moved toward the text colour just far enough, so a yellow figure on a light ground turns to a deep
    // amber, not to grey. Its opacity stays.
    Q_INVOKABLE QColor readable(const QColor &tint, qreal minimum = 4.5) const;
    // The thin ring around a picture (an avatar) that keeps it apart from the background or a panel under
    // it, its own placeholder's panel colour included: white on a dark ground, the text colour on a light
    // one, at the least opacity from 0.1 up that stands out from both by `minimum` once laid on them.
    Q_INVOKABLE QColor outline(qreal minimum = minimumOutlineContrast) const;
    // A small badge in `tint` on a tile: on a dark ground a dark capsule (black at `darkOpacity`) with the
    // tint as it is; on a light ground, where that black turns to a grey the tint cannot be read on, the
    // capsule is the ground faintly tinted and the tint deepens until it reads, as a pill's does.
    Q_INVOKABLE QColor badgeGround(const QColor &tint, qreal darkOpacity = 0.5) const;
    Q_INVOKABLE QColor badgeInk(const QColor &tint) const;
    static constexpr qreal minimumOutlineContrast = 1.4;

    friend bool operator==(const OrvanePalette &, const OrvanePalette &) = default;
};

// A theme's two palettes. In the dark palette daylight, whose own ground is near white, takes the
// graphite ground so that its near-white text stays readable.
OrvanePalette darkPalette(OrvaneTheme theme);
OrvanePalette lightPalette(OrvaneTheme theme);

// The five custom colours as stored: six hexadecimal digits each. The members start at the defaults.
struct CustomColors
{
    QString accent = QStringLiteral("FF3344");
    QString background = QStringLiteral("000000");
    QString panel = QStringLiteral("121215");
    QString text = QStringLiteral("F5F5F7");
    QString secondary = QStringLiteral("FF7788");

    // The stored text of one role ("accent", "background", "panel", "text", "secondary"); null for others.
    QString *role(QStringView name);
    const QString *role(QStringView name) const { return const_cast<CustomColors *>(this)->role(name); }

    friend bool operator==(const CustomColors &, const CustomColors &) = default;
};

inline constexpr std::array customColorRoles{u"accent", u"background", u"panel", u"text", u"secondary"};

namespace appearance_keys {
inline const QString theme = QStringLiteral("appearance.theme");
inline const QString mode = QStringLiteral("appearance.mode");
inline const QString customEnabled = QStringLiteral("appearance.custom.enabled");
inline const QString customPrefix = QStringLiteral("appearance.custom.");
} // namespace appearance_keys

// "appearance.custom." followed by the role.
QString customColorKey(QStringView role);

// What the eight appearance settings hold. An absent setting, or one of the wrong type, gives its default.
struct AppearanceSettings
{
    QString theme = QStringLiteral("blackRed"); // as stored; may name no theme
    QString mode = QStringLiteral("theme");     // as stored; may name no mode
    bool customEnabled = false;
    CustomColors custom;

    static AppearanceSettings read(const Settings &settings);
    static bool isAppearanceKey(const QString &key);

    // The stored theme, or blackRed when the text names none.
    OrvaneTheme resolvedTheme() const { return themeFromRawValue(theme).value_or(defaultTheme); }

    friend bool operator==(const AppearanceSettings &, const AppearanceSettings &) = default;
};

// The custom colours as a palette. It counts as light when its text is darker than its background.
OrvanePalette customPalette(const CustomColors &colors);

// The palette to draw with. `custom`, when given, wins over theme and mode. A mode that is none of the four
// (nullopt) gives the dark palette; "system" is light only when the desktop prefers light.
OrvanePalette currentPalette(OrvaneTheme theme, std::optional<DisplayMode> mode,
                             const std::optional<CustomColors> &custom, DesktopAppearance::Scheme desktop);
OrvanePalette currentPalette(const AppearanceSettings &settings, DesktopAppearance::Scheme desktop);

// Trims blanks at both ends, drops every "#", and reads exactly six hexadecimal digits (a leading "+"
// counts as one of the six) as an opaque sRGB colour; anything else is black.
QColor colorFromHex(QStringView text);
// Six uppercase hexadecimal digits without "#"; alpha is dropped, components are clamped to 0...1.
QString hexText(const QColor &color);

// The contrast ratio of two colours as the web accessibility guidelines define it: 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);
// The same for two stored texts, read without trimming or length check: "#" dropped, then one unsigned
// 32-bit hexadecimal number whose low 24 bits are the colour; unreadable counts as black.
double hexContrastRatio(QStringView a, QStringView b);
// The weaker of text on background and text on panel, from the stored custom texts.
double lowestTextContrast(const CustomColors &colors);

inline constexpr double minimumTextContrast = 4.5;

} // namespace orvane

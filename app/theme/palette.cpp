/*
 * Turns the appearance settings into one set of colours, and derives readable inks, badge grounds
 * and outlines from it. `AppearanceSettings::read` collects the stored texts, and `currentPalette`
 * then picks the custom colours or the theme's light or dark set. The derived colours are found by
 * trying candidates and measuring their contrast. All contrast figures, from colours or from hex
 * text, go through the same luminance and ratio helpers.
 */
#include "palette.h"

#include "platform/settings.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

QColor greyColor(float w)
{
    return QColor::fromRgbF(w, w, w);
}

// One unsigned 32-bit hexadecimal number, digits of either case, with an optional leading "+".
std::optional<quint32> readHex32(QStringView text)
{
    if (text.startsWith(u'+'))
        text = text.mid(1);
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : text) {
        // `isDigit` also accepts digits of other scripts, for which subtracting '0' would give
        // nonsense; the bound of 128 keeps to ASCII.
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
            : c >= u'a' && c <= u'f'                       ? c.unicode() - 'a' + 10
            : c >= u'A' && c <= u'F'                       ? c.unicode() - 'A' + 10
                                                           : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint64(digit);
        // Checked after each digit, so the 64-bit value cannot wrap however long the text is.
        // "FFFFFFFF" passes and "100000000" is refused; leading zeros do no harm.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return quint32(value);
}

QString withoutHashes(QStringView text)
{
    QString rest = text.toString();
    rest.remove(u'#');
    return rest;
}

double linear(double s)
{
    // Undoes the sRGB curve, because the luminance weights hold for linear light only.
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double luminance(double r, double g, double b)
{
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double luminance(const QColor &color)
{
    // Other colour models are converted first; alpha plays no part in the result.
    const QColor rgb = color.toRgb();
    return luminance(rgb.redF(), rgb.greenF(), rgb.blueF());
}

double luminance(quint32 value)
{
    return luminance(((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0);
}

double ratio(double a, double b)
{
    // Sorting the two makes the order of arguments irrelevant. The result runs from 1 for equal
    // luminance to 1.05 / 0.05 = 21 for black and white.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

QColor OrvanePalette::onSurface(qreal opacity) const
{
    QColor color = light ? text : QColor(Qt::white);
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QColor OrvanePalette::readable(const QColor &tint, qreal minimum) const
{
    // Twenty steps make each one too small to see, and the search is over before any notices it.
    constexpr int steps = 20;
    const QColor from = tint.toRgb(), to = text.toRgb();
    // Step 0 tries the tint itself, so one that already reads well comes back with its colour
    // unchanged; step 20 is the full text colour.
    for (int step = 0; step <= steps; ++step) {
        const float share = float(step) / steps;
        const auto mix = [share](float a, float b) { return a + (b - a) * share; };
        QColor color = QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                                        mix(from.blueF(), to.blueF()));
        // The weaker of the two contrasts decides, so the result can stand on the background and
        // on a panel alike.
        if (std::min(contrastRatio(color, background), contrastRatio(color, panel)) >= minimum) {
            color.setAlphaF(from.alphaF());
            return color;
        }
    }
    // Not even the text colour reaches the minimum. It is returned all the same, so `minimum` is a
    // goal and not a guarantee.
    QColor color = to;
    color.setAlphaF(from.alphaF());
    return color;
}

QColor OrvanePalette::badgeGround(const QColor &tint, qreal darkOpacity) const
{
    // In the dark the ground is translucent black and the tint is not used; the light branch below
    // returns an opaque colour.
    if (!light)
        return QColor::fromRgbF(0, 0, 0, float(std::clamp(darkOpacity, 0.0, 1.0)));
    constexpr float share = 0.13f;
    const QColor under = background.toRgb(), over = tint.toRgb();
    // Moves each channel 13 % of the way to the tint: from 0.98 towards 0 it ends at about 0.85.
    const auto mix = [](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(under.redF(), over.redF()), mix(under.greenF(), over.greenF()),
                            mix(under.blueF(), over.blueF()));
}

QColor OrvanePalette::badgeInk(const QColor &tint) const
{
    return light ? readable(tint, 5) : tint;
}

QColor OrvanePalette::outline(qreal minimum) const
{
    constexpr qreal least = 0.1, most = 0.6, step = 0.02;
    const QColor mark = onSurface();
    // Contrast ignores alpha, so a translucent line has to be blended with its ground before it
    // can be measured.
    const auto over = [&mark](const QColor &ground, qreal opacity) {
        const auto mix = [opacity](float under, float on) { return under + (on - under) * float(opacity); };
        return QColor::fromRgbF(mix(ground.redF(), mark.redF()), mix(ground.greenF(), mark.greenF()),
                                mix(ground.blueF(), mark.blueF()));
    };
    qreal opacity = least;
    // Stops at the faintest tried opacity that is visible enough on both grounds, or at the upper
    // limit if none is.
    while (opacity < most
           && std::min(contrastRatio(over(background, opacity), background), contrastRatio(over(panel, opacity), panel))
               < minimum)
        opacity += step;
    // Adding 0.02 repeatedly gathers rounding errors and can step just past 0.6, hence the cap.
    return onSurface(std::min(opacity, most));
}

OrvanePalette darkPalette(OrvaneTheme theme)
{
    // Daylight borrows Graphite's ground in the dark but keeps its own accent and secondary
    // colour.
    const OrvaneTheme ground = theme == OrvaneTheme::Daylight ? OrvaneTheme::Graphite : theme;
    return OrvanePalette{
        .accent = themeAccent(theme, Shade::Dark),
        .background = themeBackground(ground),
        .panel = greyColor(theme == OrvaneTheme::OledBlack ? 0.045f : 0.065f),
        .text = greyColor(0.96f),
        .secondary = themeSecondary(theme, Shade::Dark),
        .light = false,
    };
}

// The grounds and the text are the same greys for every theme here; only the accent and the
// secondary colour differ.
OrvanePalette lightPalette(OrvaneTheme theme)
{
    return OrvanePalette{
        .accent = themeAccent(theme, Shade::Light),
        .background = greyColor(0.98f),
        .panel = greyColor(0.93f),
        .text = greyColor(0.07f),
        .secondary = themeSecondary(theme, Shade::Light),
        .light = true,
    };
}

QString customColorKey(QStringView role)
{
    return appearance_keys::customPrefix + role.toString();
}

// The pointer leads into this object, so callers can write through it, and it must not outlive the
// object. An unknown name gives null.
QString *CustomColors::role(QStringView name)
{
    if (name == u"accent")
        return &accent;
    if (name == u"background")
        return &background;
    if (name == u"panel")
        return &panel;
    if (name == u"text")
        return &text;
    if (name == u"secondary")
        return &secondary;
    return nullptr;
}

AppearanceSettings AppearanceSettings::read(const Settings &settings)
{
    AppearanceSettings result;
    // Absent settings keep the defaults the struct starts with.
    result.theme = settings.text(appearance_keys::theme).value_or(result.theme);
    result.mode = settings.text(appearance_keys::mode).value_or(result.mode);
    result.customEnabled = settings.flag(appearance_keys::customEnabled, false);
    for (const char16_t *role : customColorRoles) {
        // Dereferenced without a check, so each entry of `customColorRoles` needs a branch in
        // `CustomColors::role`.
        QString *stored = result.custom.role(role);
        *stored = settings.text(customColorKey(role)).value_or(*stored);
    }
    return result;
}

bool AppearanceSettings::isAppearanceKey(const QString &key)
{
    if (key == appearance_keys::theme || key == appearance_keys::mode || key == appearance_keys::customEnabled)
        return true;
    if (!key.startsWith(appearance_keys::customPrefix))
        return false;
    // What follows the prefix must be exactly a known role; other keys under the prefix are not
    // taken for appearance keys.
    const QStringView role = QStringView(key).mid(appearance_keys::customPrefix.size());
    return std::any_of(customColorRoles.begin(), customColorRoles.end(), [&](const char16_t *r) { return role == r; });
}

OrvanePalette customPalette(const CustomColors &colors)
{
    OrvanePalette palette{
        .accent = colorFromHex(colors.accent),
        .background = colorFromHex(colors.background),
        .panel = colorFromHex(colors.panel),
        .text = colorFromHex(colors.text),
        .secondary = colorFromHex(colors.secondary),
    };
    // No flag is stored for custom colours, so the text being darker than the background makes the
    // palette light. Equal luminance counts as dark.
    palette.light = luminance(palette.text) < luminance(palette.background);
    return palette;
}

OrvanePalette currentPalette(OrvaneTheme theme, std::optional<DisplayMode> mode,
                             const std::optional<CustomColors> &custom, DesktopAppearance::Scheme desktop)
{
    // Custom colours win outright: theme, mode and desktop scheme are not consulted.
    if (custom)
        return customPalette(*custom);
    return shadeFor(theme, mode, desktop) == Shade::Light ? lightPalette(theme) : darkPalette(theme);
}

OrvanePalette currentPalette(const AppearanceSettings &settings, DesktopAppearance::Scheme desktop)
{
    return currentPalette(settings.resolvedTheme(), displayModeFromRawValue(settings.mode),
                          settings.customEnabled ? std::optional(settings.custom) : std::nullopt, desktop);
}

QColor colorFromHex(QStringView text)
{
    const QString digits = withoutHashes(text.trimmed());
    quint32 value = 0;
    // Only six characters left after trimming and dropping each "#" are read; other lengths and
    // unreadable digits give black. "#FF8000" becomes 255, 128, 0.
    if (digits.size() == 6)
        value = readHex32(digits).value_or(0);
    return QColor::fromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

QString hexText(const QColor &color)
{
    if (!color.isValid())
        return QStringLiteral("000000");
    // Converting to the extended form would round through half floats; only an extended colour stays one.
    const QColor rgb = color.spec() == QColor::ExtendedRgb ? color : color.toRgb();
    auto channel = [](float component) {
        // Not-a-number fails the comparison and becomes 0 too.
        const double c = component >= 0 ? std::min(double(component), 1.0) : 0.0;
        // Rounds to the nearest step: 0.5 gives 127.5, then 128, written as "80".
        return int(std::lround(c * 255));
    };
    return QString::asprintf("%02X%02X%02X", channel(rgb.redF()), channel(rgb.greenF()), channel(rgb.blueF()));
}

double contrastRatio(const QColor &a, const QColor &b)
{
    return ratio(luminance(a), luminance(b));
}

double hexContrastRatio(QStringView a, QStringView b)
{
    // Unreadable text counts as 0, which is black, so a ratio always comes out.
    auto value = [](QStringView text) { return readHex32(withoutHashes(text)).value_or(0); };
    return ratio(luminance(value(a)), luminance(value(b)));
}

double lowestTextContrast(const CustomColors &colors)
{
    // Text stands on both grounds, so the worse of the two ratios is the one reported.
    return std::min(hexContrastRatio(colors.text, colors.background), hexContrastRatio(colors.text, colors.panel));
}

} // namespace orvane

// The themes and the palette rule: the theme table, which palette every theme gets in every mode, the
// custom colours and their stored form, settings of the wrong type, and that text stays readable.

#include "test_support.h"

#include "app/theme/palette.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <map>

using namespace orvane;
using Scheme = DesktopAppearance::Scheme;

namespace {

QString hex(const QColor &color)
{
    return hexText(color);
}

TEST(ThemeTable, NamesOrderAndIcons)
{
    const QStringList raw
        = {u"blackRed"_qs, u"oledBlack"_qs, u"carbonBlack"_qs, u"obsidian"_qs, u"crimsonNight"_qs, u"cosmic"_qs,
           u"midnight"_qs, u"aurora"_qs,    u"graphite"_qs,    u"daylight"_qs, u"ember"_qs,        u"sakura"_qs,
           u"noir"_qs,     u"jade"_qs,      u"copper"_qs,      u"ice"_qs,      u"violet"_qs};
    ASSERT_EQ(allThemes.size(), size_t(raw.size()));
    std::map<QString, int> iconUse;
    for (size_t i = 0; i < allThemes.size(); ++i) {
        EXPECT_EQ(rawValue(allThemes[i]), raw[qsizetype(i)]);
        EXPECT_EQ(themeFromRawValue(raw[qsizetype(i)]), allThemes[i]);
        ++iconUse[matchingIcon(allThemes[i])];
    }
    EXPECT_EQ(iconUse,
              (std::map<QString, int>{{u"noir"_qs, 6},
                                      {u"primary"_qs, 2},
                                      {u"midnight"_qs, 2},
                                      {u"aurora"_qs, 2},
                                      {u"ember"_qs, 2},
                                      {u"graphite"_qs, 1},
                                      {u"daylight"_qs, 1},
                                      {u"sakura"_qs, 1}}));
    EXPECT_EQ(displayName(OrvaneTheme::BlackRed), u"Orvane Black / Red"_qs);
    EXPECT_EQ(displayName(OrvaneTheme::Daylight), u"Solar Light"_qs);
    EXPECT_EQ(matchingIcon(OrvaneTheme::Jade), u"aurora"_qs);
    EXPECT_EQ(matchingIcon(OrvaneTheme::Violet), u"primary"_qs);
    // Exact texts only.
    for (const QString &text : {u"BlackRed"_qs, u" noir"_qs, u"noir "_qs, u""_qs})
        EXPECT_FALSE(themeFromRawValue(text)) << text.toStdString();

    const QStringList modes = {u"theme"_qs, u"system"_qs, u"dark"_qs, u"light"_qs};
    const QStringList labels = {u"Match theme"_qs, u"System"_qs, u"Dark"_qs, u"Light"_qs};
    for (size_t i = 0; i < allDisplayModes.size(); ++i) {
        EXPECT_EQ(rawValue(allDisplayModes[i]), modes[qsizetype(i)]);
        EXPECT_EQ(label(allDisplayModes[i]), labels[qsizetype(i)]);
    }
    EXPECT_FALSE(displayModeFromRawValue(u"Light"));
}

TEST(ThemeTable, PresetColoursAsTabled)
{
    struct Row
    {
        OrvaneTheme theme;
        const char *accent, *background, *secondary;
    };
    // The themes with fixed preset colours; the others use the adaptive standard hues.
    const Row rows[] = {
        {OrvaneTheme::BlackRed, "FF3344", "000000", "FF5963"},
        {OrvaneTheme::OledBlack, "EBEBEB", "000000", "A6A6A6"},
        {OrvaneTheme::CarbonBlack, "FF6654", "060606", "999999"},
        {OrvaneTheme::Obsidian, "9EB8DB", "050608", "8C8C8C"},
        {OrvaneTheme::CrimsonNight, "F21F40", "090204", "D93359"},
        {OrvaneTheme::Ember, "FF7A4D", "140908", "FFC759"},
        {OrvaneTheme::Sakura, "FF7AB5", "14080F", "9EB8FF"},
        {OrvaneTheme::Noir, "DBDBDB", "0B0B0D", "8C8C8C"},
        {OrvaneTheme::Jade, "33D499", "05120E", "A3E636"},
        {OrvaneTheme::Copper, "E08A4A", "130905", "FFD199"},
        {OrvaneTheme::Ice, "7DD4FC", "050B12", "C7E8FF"},
        {OrvaneTheme::Violet, "A68CFA", "0A0514", "F0ABFC"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(rawValue(row.theme).toStdString());
        for (Shade shade : {Shade::Dark, Shade::Light}) {
            EXPECT_EQ(hex(themeAccent(row.theme, shade)), QLatin1String(row.accent));
            EXPECT_EQ(hex(themeSecondary(row.theme, shade)), QLatin1String(row.secondary));
        }
        EXPECT_EQ(hex(themeBackground(row.theme)), QLatin1String(row.background));
    }
    EXPECT_EQ(hex(themeBackground(OrvaneTheme::Daylight)), u"F7F5ED"_qs);
    EXPECT_EQ(hex(themeBackground(OrvaneTheme::Midnight)), u"060E1C"_qs);
    EXPECT_EQ(hex(themeAccent(OrvaneTheme::Cosmic)), u"A682FF"_qs);
    // The adaptive hues differ between the shades.
    EXPECT_NE(themeAccent(OrvaneTheme::Midnight, Shade::Dark), themeAccent(OrvaneTheme::Midnight, Shade::Light));
}

// Every theme in every mode (and in "system" for each desktop answer): which palette, and its fixed parts.
TEST(CurrentPalette, EveryThemeInEveryMode)
{
    struct ModeCase
    {
        std::optional<DisplayMode> mode;
        Scheme desktop;
        const char *name;
    };
    const ModeCase modes[] = {
        {DisplayMode::Theme, Scheme::NoPreference, "theme"},
        {DisplayMode::System, Scheme::Dark, "system/dark"},
        {DisplayMode::System, Scheme::Light, "system/light"},
        {DisplayMode::System, Scheme::NoPreference, "system/none"},
        {DisplayMode::Dark, Scheme::Light, "dark"},
        {DisplayMode::Light, Scheme::Dark, "light"},
        {std::nullopt, Scheme::Light, "unknown mode"},
    };
    for (OrvaneTheme theme : allThemes) {
        for (const ModeCase &m : modes) {
            SCOPED_TRACE(rawValue(theme).toStdString() + " / " + m.name);
            const OrvanePalette palette = currentPalette(theme, m.mode, std::nullopt, m.desktop);
            const bool light = m.mode == DisplayMode::Light
                || (m.mode == DisplayMode::System && m.desktop == Scheme::Light)
                || (m.mode == DisplayMode::Theme && theme == OrvaneTheme::Daylight);
            EXPECT_EQ(palette.light, light);
            const Shade shade = light ? Shade::Light : Shade::Dark;
            EXPECT_EQ(palette.accent, themeAccent(theme, shade));
            EXPECT_EQ(palette.secondary, themeSecondary(theme, shade));
            if (light) {
                EXPECT_EQ(hex(palette.background), u"FAFAFA"_qs);
                EXPECT_EQ(hex(palette.panel), u"EDEDED"_qs);
                EXPECT_EQ(hex(palette.text), u"121212"_qs);
            } else {
                const OrvaneTheme ground = theme == OrvaneTheme::Daylight ? OrvaneTheme::Graphite : theme;
                EXPECT_EQ(palette.background, themeBackground(ground));
                EXPECT_EQ(hex(palette.panel), theme == OrvaneTheme::OledBlack ? u"0B0B0B"_qs : u"111111"_qs);
                EXPECT_EQ(hex(palette.text), u"F5F5F5"_qs);
            }
        }
    }
}

TEST(CurrentPalette, DaylightInTheDarkPaletteTakesTheGraphiteGround)
{
    const OrvanePalette dark = currentPalette(OrvaneTheme::Daylight, DisplayMode::Dark, std::nullopt, Scheme::Dark);
    EXPECT_EQ(hex(dark.background), u"121213"_qs);
    EXPECT_GE(contrastRatio(dark.text, dark.background), minimumTextContrast);
    const OrvanePalette light = currentPalette(OrvaneTheme::Daylight, DisplayMode::Theme, std::nullopt, Scheme::Dark);
    EXPECT_EQ(hex(light.background), u"FAFAFA"_qs);
}

// Text on the ground, and on panels, for every theme in both its palettes.
TEST(CurrentPalette, TextIsReadableInEveryThemeAndShade)
{
    for (OrvaneTheme theme : allThemes) {
        for (const OrvanePalette &palette : {darkPalette(theme), lightPalette(theme)}) {
            SCOPED_TRACE(rawValue(theme).toStdString() + (palette.light ? " light" : " dark"));
            EXPECT_GE(contrastRatio(palette.text, palette.background), minimumTextContrast);
            EXPECT_GE(contrastRatio(palette.text, palette.panel), minimumTextContrast);
            // A mark that would be white on the ground is readable on it too.
            EXPECT_GE(contrastRatio(palette.onSurface(1.0), palette.background), minimumTextContrast);
        }
    }
}

// An avatar's ring, laid on the background or a panel, sets the picture apart from either in every theme and
// shade, and stays a faint ring.
TEST(CurrentPalette, AnAvatarsOutlineStandsOutFromTheGroundInEveryThemeAndShade)
{
    const auto over = [](const QColor &ground, const QColor &mark) {
        const auto mix = [&mark](float under, float on) { return under + (on - under) * mark.alphaF(); };
        return QColor::fromRgbF(mix(ground.redF(), mark.redF()), mix(ground.greenF(), mark.greenF()),
                                mix(ground.blueF(), mark.blueF()));
    };
    for (OrvaneTheme theme : allThemes) {
        for (const OrvanePalette &palette : {darkPalette(theme), lightPalette(theme)}) {
            SCOPED_TRACE(rawValue(theme).toStdString() + (palette.light ? " light" : " dark"));
            const QColor ring = palette.outline();
            EXPECT_EQ(ring.rgb(), palette.onSurface().rgb());
            EXPECT_LE(ring.alphaF(), 0.3);
            for (const QColor &ground : {palette.background, palette.panel})
                EXPECT_GE(contrastRatio(over(ground, ring), ground), OrvanePalette::minimumOutlineContrast);
        }
    }
    // A ground where no ring stands out takes the strongest one.
    CustomColors flat;
    flat.background = u"FFFFFF"_qs;
    flat.panel = u"FFFFFF"_qs;
    flat.text = u"F0F0F0"_qs;
    EXPECT_NEAR(customPalette(flat).outline().alphaF(), 0.6, 0.01);
}

TEST(CurrentPalette, WhiteMarksTakeTheTextColourInALightPalette)
{
    const OrvanePalette light = lightPalette(OrvaneTheme::Midnight);
    const QColor mark = light.onSurface(0.6);
    EXPECT_EQ(mark.rgb(), light.text.rgb());
    EXPECT_NEAR(mark.alphaF(), 0.6, 0.01);
    const QColor white = darkPalette(OrvaneTheme::Midnight).onSurface(0.6);
    EXPECT_EQ(white.rgb(), QColor(Qt::white).rgb());
    EXPECT_NEAR(white.alphaF(), 0.6, 0.01);
    // A custom palette of dark text on a light ground counts as light.
    CustomColors paper;
    paper.background = u"FFFFFF"_qs;
    paper.text = u"202020"_qs;
    EXPECT_TRUE(customPalette(paper).light);
    EXPECT_FALSE(customPalette(CustomColors()).light);
}

TEST(CurrentPalette, TintedFiguresAndLabelsStayReadableOnTheGroundInTheirOwnHue)
{
    const QColor yellow{0xff, 0xd6, 0x0a}, orange{0xff, 0x9f, 0x0a};
    for (const OrvaneTheme theme : {OrvaneTheme::BlackRed, OrvaneTheme::Midnight, OrvaneTheme::Daylight}) {
        for (const OrvanePalette &palette : {lightPalette(theme), darkPalette(theme)}) {
            for (const QColor &tint : {yellow, orange, palette.accent, palette.secondary}) {
                for (const qreal minimum : {3.0, 4.5}) {
                    SCOPED_TRACE(qPrintable(hexText(tint) + u' ' + QString::number(minimum)));
                    const QColor shown = palette.readable(tint, minimum);
                    EXPECT_GE(contrastRatio(shown, palette.background), minimum);
                    EXPECT_GE(contrastRatio(shown, palette.panel), minimum);
                    EXPECT_NEAR(shown.hsvHueF(), tint.hsvHueF(), 0.02); // the hue stays
                }
            }
        }
    }
    // Yellow on a light ground turns deep enough to read; on a dark one it stays as it is, as does a
    // tint that is readable already, at its own opacity.
    const OrvanePalette light = lightPalette(OrvaneTheme::BlackRed);
    const OrvanePalette dark = darkPalette(OrvaneTheme::BlackRed);
    EXPECT_LT(contrastRatio(yellow, light.panel), 1.5);
    EXPECT_NE(light.readable(yellow, 3).rgb(), yellow.rgb());
    EXPECT_EQ(dark.readable(yellow, 3).rgb(), yellow.rgb());
    QColor faint = light.text;
    faint.setAlphaF(0.5);
    EXPECT_EQ(light.readable(faint).rgb(), light.text.rgb());
    EXPECT_NEAR(light.readable(faint).alphaF(), 0.5, 0.01);
    // Where not even the text colour reaches the ratio, the text colour is as far as it goes.
    CustomColors murky;
    murky.background = u"808080"_qs;
    murky.panel = u"808080"_qs;
    murky.text = u"909090"_qs;
    EXPECT_EQ(customPalette(murky).readable(yellow).rgb(), colorFromHex(u"909090").rgb());
}

TEST(CustomColours, ReplaceThemeAndModeWhenOn)
{
    Settings settings(QString{});
    settings.setText(u"appearance.theme"_qs, u"daylight"_qs);
    settings.setText(u"appearance.mode"_qs, u"light"_qs);
    settings.setFlag(u"appearance.custom.enabled"_qs, true);
    settings.setText(u"appearance.custom.accent"_qs, u" #ff3344\n"_qs);
    settings.setText(u"appearance.custom.panel"_qs, u"FFF"_qs);
    settings.setText(u"appearance.custom.text"_qs, u"+12345"_qs);
    const OrvanePalette palette = currentPalette(AppearanceSettings::read(settings), Scheme::Light);
    EXPECT_EQ(hex(palette.accent), u"FF3344"_qs);
    EXPECT_EQ(hex(palette.background), u"000000"_qs); // never chosen: the default
    EXPECT_EQ(hex(palette.panel), u"000000"_qs);      // stored but unreadable: black
    EXPECT_EQ(hex(palette.text), u"012345"_qs);       // "+" and five digits
    EXPECT_EQ(hex(palette.secondary), u"FF7788"_qs);

    settings.setFlag(u"appearance.custom.enabled"_qs, false);
    EXPECT_EQ(hex(currentPalette(AppearanceSettings::read(settings), Scheme::Dark).background), u"FAFAFA"_qs);
}

TEST(CustomColours, HexReadingAndWriting)
{
    struct Case
    {
        QString text;
        QString colour;
    };
    const Case cases[] = {
        {u"FF3344"_qs, u"FF3344"_qs},   {u"ff3344"_qs, u"FF3344"_qs}, {u"  #FF3344 \n"_qs, u"FF3344"_qs},
        {u"F#F3#344"_qs, u"FF3344"_qs}, {u"+0A0B0"_qs, u"00A0B0"_qs}, {u"FFF"_qs, u"000000"_qs},
        {u"FF33445"_qs, u"000000"_qs},  {u"FF33G4"_qs, u"000000"_qs}, {u"-12345"_qs, u"000000"_qs},
        {u"FF 344"_qs, u"000000"_qs},   {u""_qs, u"000000"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hex(colorFromHex(c.text)), c.colour) << c.text.toStdString();

    EXPECT_EQ(hexText(QColor::fromRgbF(1.2f, -0.3f, 0.5f)), u"FF0080"_qs);
    EXPECT_EQ(hexText(QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.3f)), u"336699"_qs);
    EXPECT_EQ(hexText(QColor()), u"000000"_qs);
    EXPECT_EQ(hexText(QColor::fromHsvF(0, 1, 1)), u"FF0000"_qs);
}

TEST(CustomColours, ContrastOfStoredTexts)
{
    EXPECT_DOUBLE_EQ(hexContrastRatio(u"FFFFFF", u"#FFFFFF"), 1.0);
    EXPECT_NEAR(hexContrastRatio(u"000000", u"FFFFFF"), 21.0, 1e-9);
    EXPECT_NEAR(hexContrastRatio(u"767676", u"FFFFFF"), 4.54, 0.01);
    // No trimming: a blank makes the text unreadable, which counts as black.
    EXPECT_NEAR(hexContrastRatio(u" FFFFFF", u"000000"), 1.0, 1e-9);
    // Any 32-bit number reads; its low 24 bits are the colour. Beyond 32 bits is black.
    EXPECT_NEAR(hexContrastRatio(u"12FFFFFF", u"000000"), 21.0, 1e-9);
    EXPECT_NEAR(hexContrastRatio(u"1FFFFFFFF", u"000000"), 1.0, 1e-9);

    CustomColors colours;
    EXPECT_GT(lowestTextContrast(colours), minimumTextContrast);
    colours.panel = u"F0F0F0"_qs;
    EXPECT_LT(lowestTextContrast(colours), minimumTextContrast);
}

// A setting of the wrong type reads as absent: each gets its default.
TEST(AppearanceSettingsRead, WrongTypesGiveDefaults)
{
    Settings settings(QString{});
    settings.setInteger(u"appearance.theme"_qs, 9);
    settings.setFlag(u"appearance.mode"_qs, true);
    settings.setText(u"appearance.custom.enabled"_qs, u"true"_qs);
    settings.setInteger(u"appearance.custom.accent"_qs, 0x00FF00);
    settings.setReal(u"appearance.custom.text"_qs, 1.0);
    const AppearanceSettings read = AppearanceSettings::read(settings);
    EXPECT_EQ(read, AppearanceSettings());
    EXPECT_EQ(read.resolvedTheme(), OrvaneTheme::BlackRed);
    const OrvanePalette palette = currentPalette(read, Scheme::Light);
    EXPECT_EQ(palette, darkPalette(OrvaneTheme::BlackRed));

    settings.setText(u"appearance.theme"_qs, u"Midnight"_qs);
    settings.setText(u"appearance.mode"_qs, u"Light"_qs);
    const AppearanceSettings odd = AppearanceSettings::read(settings);
    EXPECT_EQ(odd.resolvedTheme(), OrvaneTheme::BlackRed);
    EXPECT_FALSE(currentPalette(odd, Scheme::Light).light); // an unknown mode gives the dark palette
}

} // namespace

// A tile's small badge: the dark capsule and the tint as they are on a dark ground; on a light one a capsule
// of the ground, faintly tinted, and the tint deepened until it reads there, in every theme.
TEST(CurrentPalette, ABadgesTintReadsOnItsCapsuleInEveryThemeAndShade)
{
    const QColor red = QColor(u"#FF3344"_qs), mint = QColor(u"#66E0C0"_qs);
    for (OrvaneTheme theme : allThemes) {
        for (const OrvanePalette &palette : {darkPalette(theme), lightPalette(theme)}) {
            SCOPED_TRACE(rawValue(theme).toStdString() + (palette.light ? " light" : " dark"));
            for (const QColor &tint : {red, mint}) {
                const QColor ground = palette.badgeGround(tint, 0.45);
                if (!palette.light) {
                    EXPECT_EQ(ground, QColor::fromRgbF(0, 0, 0, 0.45f));
                    EXPECT_EQ(palette.badgeInk(tint), tint);
                    continue;
                }
                EXPECT_EQ(ground.alphaF(), 1.0f);
                EXPECT_GE(contrastRatio(palette.badgeInk(tint), ground), minimumTextContrast);
            }
        }
    }
}

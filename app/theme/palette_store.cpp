/*
 * Keeps one snapshot of the appearance settings and the palette computed from it, and answers
 * reads from that snapshot rather than from the settings store. The actions write only to the
 * settings store; its change signal leads back to refresh(), which rebuilds both members and
 * publishes. A changed desktop scheme enters by the same method. Theme colours and the preferred
 * scheme are worked out on demand from the snapshot and the desktop's present scheme.
 */
#include "palette_store.h"

#include "platform/color_scheme.h"
#include "platform/settings.h"

namespace orvane {

// The initialisers depend on the member order in the class: m_palette is computed from m_settings
// and, through desktopScheme(), from m_desktop, so both must be declared before it.
OrvanePaletteStore::OrvanePaletteStore(Settings &settings, DesktopAppearance *desktop, QObject *parent)
    : QObject(parent), m_store(settings), m_desktop(desktop), m_settings(AppearanceSettings::read(settings)),
      m_palette(currentPalette(m_settings, desktopScheme()))
{
    // Settings emits only for real changes, on the thread that wrote; the store lives on the main thread
    // with it, so the new palette is there before the writer's call returns.
    connect(&settings, &Settings::changed, this, [this](const QString &key) {
        if (AppearanceSettings::isAppearanceKey(key))
            refresh();
    });
    if (m_desktop)
        connect(m_desktop, &DesktopAppearance::schemeChanged, this, &OrvanePaletteStore::refresh);
}

void OrvanePaletteStore::refresh()
{
    AppearanceSettings settings = AppearanceSettings::read(m_store);
    OrvanePalette palette = currentPalette(settings, desktopScheme());
    // Both halves are compared because either can change alone. With custom colours off, going
    // from "theme" to "dark" under blackRed alters the mode text but not the palette, while a
    // desktop change under "system" alters the palette but not the settings.
    if (settings == m_settings && palette == m_palette)
        return;
    // The members are replaced before the signal, so a slot that reads the store sees the new
    // state.
    m_settings = std::move(settings);
    m_palette = palette;
    ++m_revision;
    emit changed();
}

DesktopAppearance::Scheme OrvanePaletteStore::desktopScheme() const
{
    return m_desktop ? m_desktop->scheme() : DesktopAppearance::Scheme::NoPreference;
}

Shade OrvanePaletteStore::shade() const
{
    return shadeFor(m_settings.resolvedTheme(), displayModeFromRawValue(m_settings.mode), desktopScheme());
}

QColor OrvanePaletteStore::themeAccent() const
{
    return orvane::themeAccent(m_settings.resolvedTheme(), shade());
}

QColor OrvanePaletteStore::themeSecondary() const
{
    return orvane::themeSecondary(m_settings.resolvedTheme(), shade());
}

QString OrvanePaletteStore::preferredScheme() const
{
    // A stored mode that is none of the four counts as "theme" here.
    const DisplayMode mode = displayModeFromRawValue(m_settings.mode).value_or(DisplayMode::Theme);
    if (mode == DisplayMode::System)
        return {};
    return shadeFor(m_settings.resolvedTheme(), mode, desktopScheme()) == Shade::Light ? QStringLiteral("light")
                                                                                       : QStringLiteral("dark");
}

bool OrvanePaletteStore::customContrastLow() const
{
    return m_settings.customEnabled && lowestCustomTextContrast() < minimumTextContrast;
}

QList<ThemeEntry> OrvanePaletteStore::themes() const
{
    const Shade current = shade();
    QList<ThemeEntry> entries;
    entries.reserve(qsizetype(allThemes.size()));
    for (OrvaneTheme theme : allThemes) {
        entries.append({rawValue(theme), displayName(theme), orvane::themeAccent(theme, current),
                        orvane::themeSecondary(theme, current), orvane::themeBackground(theme)});
    }
    return entries;
}

QList<DisplayModeEntry> OrvanePaletteStore::modes() const
{
    QList<DisplayModeEntry> entries;
    for (DisplayMode mode : allDisplayModes)
        entries.append({rawValue(mode), label(mode)});
    return entries;
}

void OrvanePaletteStore::selectTheme(const QString &rawTheme)
{
    if (!themeFromRawValue(rawTheme))
        return;
    // Each write that changes a value runs refresh() before it returns, so one pick can publish up
    // to three times; themeSelected comes after the last of them.
    m_store.setFlag(appearance_keys::customEnabled, false);
    m_store.setText(appearance_keys::theme, rawTheme);
    m_store.setText(appearance_keys::mode, rawValue(DisplayMode::Theme));
    emit themeSelected(rawTheme);
}

void OrvanePaletteStore::setMode(const QString &mode)
{
    m_store.setText(appearance_keys::mode, mode);
}

void OrvanePaletteStore::setCustomEnabled(bool enabled)
{
    m_store.setFlag(appearance_keys::customEnabled, enabled);
}

void OrvanePaletteStore::setCustomColor(const QString &role, const QColor &color)
{
    // The default set serves only to test the name: role() gives null for an unknown one, and no
    // key is written.
    if (!CustomColors().role(role))
        return;
    m_store.setText(customColorKey(role), hexText(color));
}

void OrvanePaletteStore::resetCustomColors()
{
    const CustomColors defaults;
    for (const char16_t *role : customColorRoles)
        m_store.setText(customColorKey(role), *defaults.role(role));
}

} // namespace orvane

/*
 * Passes the user's choices to the three stores and rebuilds the screen's lists when a store
 * reports a change. The setters for stored values neither touch the lists nor emit anything
 * themselves: the store's signal comes back to the constructor's connections, which refresh the
 * lists and then emit this model's own signal. The stores are held by reference and read on
 * demand, so they have to outlive the model. Only the pending reset question is kept here, and it
 * notifies directly.
 */
#include "appearance_screen.h"

#include "app/theme/app_icon_store.h"
#include "app/theme/motion_settings.h"
#include "app/theme/palette_store.h"

namespace orvane {

namespace {

// The fixed half of a colour row; the colour itself is joined to it by position in
// refreshPaletteLists().
struct ColorRowInfo
{
    const char16_t *role;
    const char *title;
};

// In the order the rows show.
constexpr ColorRowInfo colorRowInfo[] = {
    {u"accent", "Accent"}, {u"background", "Background"},      {u"panel", "Cards and panels"},
    {u"text", "Text"},     {u"secondary", "Secondary accent"},
};

} // namespace

// Fills the lists once by hand, because the stores only report later changes. In the handlers the
// refresh comes before the signal, so that whoever reacts to the signal already finds the new
// rows.
AppearanceScreenModel::AppearanceScreenModel(OrvanePaletteStore &palette, MotionSettings &motion, AppIconStore &icons,
                                             QObject *parent)
    : QObject(parent), m_palette(palette), m_motion(motion), m_iconStore(icons)
{
    refreshPaletteLists();
    refreshIcons();
    connect(&m_palette, &OrvanePaletteStore::changed, this, [this] {
        refreshPaletteLists();
        emit paletteChanged();
    });
    connect(&m_motion, &MotionSettings::changed, this, &AppearanceScreenModel::motionChanged);
    // The three signals need the same signature, since they share one list and one loop variable.
    // Each leads to a full rebuild of the tiles.
    for (auto signal :
         {&AppIconStore::currentChanged, &AppIconStore::messageChanged, &AppIconStore::followsThemeChanged}) {
        connect(&m_iconStore, signal, this, [this] {
            refreshIcons();
            emit iconsChanged();
        });
    }
}

QString AppearanceScreenModel::customNote() const
{
    return QStringLiteral("Saved on this device. Presets stay available; turning this off restores your selected "
                          "preset.");
}

QString AppearanceScreenModel::contrastWarning() const
{
    return QStringLiteral("Low text contrast. Choose lighter text or a darker background/panel for readability.");
}

QStringList AppearanceScreenModel::modeLabels() const
{
    QStringList labels;
    for (DisplayMode mode : allDisplayModes)
        labels.append(label(mode));
    return labels;
}

// Counts places in allDisplayModes, the same order modeLabels() lists and selectMode() takes, so
// the three agree on what an index means: the first mode is 0.
int AppearanceScreenModel::modeIndex() const
{
    const auto mode = displayModeFromRawValue(m_palette.mode());
    if (!mode)
        return -1;
    return int(std::find(allDisplayModes.begin(), allDisplayModes.end(), *mode) - allDisplayModes.begin());
}

bool AppearanceScreenModel::reduceMotion() const
{
    return m_motion.reduceMotionSwitch();
}

bool AppearanceScreenModel::cardTilt() const
{
    return m_motion.cardTilt();
}

// The system setting comes first, as the switches make no visible difference while it holds
// everything still.
QString AppearanceScreenModel::motionNote() const
{
    if (m_motion.systemReduceMotion())
        return QStringLiteral("The system Reduce Motion setting is on, so every animation is already still.");
    return QStringLiteral("Reduce motion stops the background mesh, the spotlight drift and the card tilt at once.");
}

bool AppearanceScreenModel::customEnabled() const
{
    return m_palette.customEnabled();
}

QColor AppearanceScreenModel::previewAccent() const
{
    return m_palette.customAccent();
}

QColor AppearanceScreenModel::previewBackground() const
{
    return m_palette.customBackground();
}

QColor AppearanceScreenModel::previewPanel() const
{
    return m_palette.customPanel();
}

QColor AppearanceScreenModel::previewText() const
{
    return m_palette.customText();
}

// Tells only whether to show the warning; the text of contrastWarning() is constant.
bool AppearanceScreenModel::contrastWarningShown() const
{
    return m_palette.customContrastLow();
}

bool AppearanceScreenModel::followsTheme() const
{
    return m_iconStore.followsTheme();
}

QString AppearanceScreenModel::iconCaption() const
{
    return m_iconStore.caption();
}

void AppearanceScreenModel::selectTheme(const QString &rawTheme)
{
    // The store turns custom colours off, writes theme and mode and lets the icon follow.
    m_palette.selectTheme(rawTheme);
}

// The range check has to come before the cast to an unsigned index, which would turn -1 into a
// huge number.
void AppearanceScreenModel::selectMode(int index)
{
    if (index < 0 || index >= int(allDisplayModes.size()))
        return;
    m_palette.setMode(rawValue(allDisplayModes[std::size_t(index)]));
}

void AppearanceScreenModel::setReduceMotion(bool on)
{
    m_motion.setReduceMotionSwitch(on);
}

void AppearanceScreenModel::setCardTilt(bool on)
{
    m_motion.setCardTilt(on);
}

void AppearanceScreenModel::setCustomEnabled(bool on)
{
    m_palette.setCustomEnabled(on);
}

// The check sits here as well as in the interface, so a late call from a colour dialog after the
// switch went off stores nothing.
void AppearanceScreenModel::setCustomColor(const QString &role, const QColor &color)
{
    if (!m_palette.customEnabled())
        return;
    m_palette.setCustomColor(role, color);
}

void AppearanceScreenModel::requestReset()
{
    setConfirmingReset(true);
}

// Works only after requestReset(). The question is closed before the colours are written, so the
// palette's change signal finds it already gone and a second confirmation does nothing.
void AppearanceScreenModel::confirmReset()
{
    if (!m_confirmingReset)
        return;
    setConfirmingReset(false);
    m_palette.resetCustomColors();
}

void AppearanceScreenModel::dismissReset()
{
    setConfirmingReset(false);
}

void AppearanceScreenModel::selectIcon(const QString &rawChoice)
{
    m_iconStore.select(rawChoice);
}

void AppearanceScreenModel::setFollowsTheme(bool on)
{
    m_iconStore.setFollowsTheme(on);
}

// Rebuilds both lists on any palette change, whichever value it was. A stored theme that matches
// no entry leaves every swatch unselected.
void AppearanceScreenModel::refreshPaletteLists()
{
    // The check mark stays on the stored theme while custom colours are on.
    const QString selected = m_palette.theme();
    QList<ThemeCell> cells;
    for (const ThemeEntry &entry : m_palette.themes()) {
        cells.append({entry.rawValue, entry.displayName, entry.accent, entry.secondary, entry.background,
                      entry.rawValue == selected});
    }
    m_themes.setItems(cells);

    // Has to keep the order of colorRowInfo, because the loop below pairs the two by index: index
    // 1 joins "background" with customBackground(), index 4 "secondary" with customSecondary(). A
    // new row needs an entry in both.
    const QColor colors[] = {m_palette.customAccent(), m_palette.customBackground(), m_palette.customPanel(),
                             m_palette.customText(), m_palette.customSecondary()};
    QList<ColorRow> rows;
    for (std::size_t i = 0; i < std::size(colorRowInfo); ++i)
        rows.append({QString::fromUtf16(colorRowInfo[i].role), QLatin1String(colorRowInfo[i].title), colors[i]});
    m_colorRows.setItems(rows);
}

// Exactly the tiles whose raw value equals the store's current one are marked; no match leaves
// none marked.
void AppearanceScreenModel::refreshIcons()
{
    const QString current = m_iconStore.currentRawValue();
    QList<IconTile> tiles;
    for (const AppIconEntry &entry : m_iconStore.choices())
        tiles.append({entry.rawValue, entry.displayName, entry.source, entry.rawValue == current});
    m_icons.setItems(tiles);
}

// Emits only on a real change, so dismissing a question that is not open stays silent.
void AppearanceScreenModel::setConfirmingReset(bool confirming)
{
    if (confirming == m_confirmingReset)
        return;
    m_confirmingReset = confirming;
    emit confirmingResetChanged();
}

} // namespace orvane

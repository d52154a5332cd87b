#pragma once
// The shared, observable face of the appearance settings: the palette to draw with, the stored theme, mode
// and custom colours, and the actions of the appearance settings. It listens to the settings store and
// publishes `changed` the moment one of the eight appearance keys changes (whoever wrote it), or when the
// desktop's light or dark preference changes while the mode follows it. Nothing else makes it publish.

#include "app/theme/palette.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

namespace orvane {

class DesktopAppearance;
class Settings;

// One cell of the theme grid.
struct ThemeEntry
{
    Q_GADGET
    Q_PROPERTY(QString rawValue MEMBER rawValue CONSTANT FINAL)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT FINAL)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT FINAL)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT FINAL)
    Q_PROPERTY(QColor background MEMBER background CONSTANT FINAL)

public:
    QString rawValue;
    QString displayName;
    QColor accent;
    QColor secondary;
    QColor background;
};

// One row of the display mode picker.
struct DisplayModeEntry
{
    Q_GADGET
    Q_PROPERTY(QString rawValue MEMBER rawValue CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)

public:
    QString rawValue;
    QString label;
};

class OrvanePaletteStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvane::OrvanePalette palette READ palette NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed FINAL)
    Q_PROPERTY(QColor background READ background NOTIFY changed FINAL)
    Q_PROPERTY(QColor panel READ panel NOTIFY changed FINAL)
    Q_PROPERTY(QColor text READ text NOTIFY changed FINAL)
    // What is white on the background or a panel in a dark palette, and the text colour in a light one;
    // QML takes it at an opacity with Qt.alpha, so that a binding follows a change of palette.
    Q_PROPERTY(QColor surfaceMark READ surfaceMark NOTIFY changed FINAL)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed FINAL)
    Q_PROPERTY(bool light READ light NOTIFY changed FINAL)
    // Grows by one each time the store publishes.
    Q_PROPERTY(int revision READ revision NOTIFY changed FINAL)

    // The stored theme (blackRed when the stored text names none) and mode text as stored.
    Q_PROPERTY(QString theme READ theme NOTIFY changed FINAL)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY changed FINAL)
    Q_PROPERTY(QString themeDisplayName READ themeDisplayName NOTIFY changed FINAL)
    // The theme's preset colours in the shade in force, for the swatches and the tinted points of the
    // backdrop. Its opaque points and fill take `background`, which stays readable in a light palette.
    Q_PROPERTY(QColor themeAccent READ themeAccent NOTIFY changed FINAL)
    Q_PROPERTY(QColor themeSecondary READ themeSecondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor themeBackground READ themeBackground NOTIFY changed FINAL)
    Q_PROPERTY(bool blackFamily READ blackFamily NOTIFY changed FINAL)
    // The window's preferred scheme: "light", "dark", or empty to follow the desktop.
    Q_PROPERTY(QString preferredScheme READ preferredScheme NOTIFY changed FINAL)

    Q_PROPERTY(bool customEnabled READ customEnabled WRITE setCustomEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QColor customAccent READ customAccent NOTIFY changed FINAL)
    Q_PROPERTY(QColor customBackground READ customBackground NOTIFY changed FINAL)
    Q_PROPERTY(QColor customPanel READ customPanel NOTIFY changed FINAL)
    Q_PROPERTY(QColor customText READ customText NOTIFY changed FINAL)
    Q_PROPERTY(QColor customSecondary READ customSecondary NOTIFY changed FINAL)
    // Text against background and panel of the stored custom colours, and whether the warning shows.
    Q_PROPERTY(double lowestCustomTextContrast READ lowestCustomTextContrast NOTIFY changed FINAL)
    Q_PROPERTY(bool customContrastLow READ customContrastLow NOTIFY changed FINAL)

    Q_PROPERTY(QList<ThemeEntry> themes READ themes NOTIFY changed FINAL)
    Q_PROPERTY(QList<DisplayModeEntry> modes READ modes CONSTANT FINAL)

public:
    // `desktop` may be null: "system" then counts as no preference.
    OrvanePaletteStore(Settings &settings, DesktopAppearance *desktop, QObject *parent = nullptr);

    const OrvanePalette &palette() const { return m_palette; }
    QColor accent() const { return m_palette.accent; }
    QColor background() const { return m_palette.background; }
    QColor panel() const { return m_palette.panel; }
    QColor text() const { return m_palette.text; }
    QColor secondary() const { return m_palette.secondary; }
    bool light() const { return m_palette.light; }
    int revision() const { return m_revision; }

    QString theme() const { return rawValue(m_settings.resolvedTheme()); }
    QString mode() const { return m_settings.mode; }
    QString themeDisplayName() const { return displayName(m_settings.resolvedTheme()); }
    QColor themeAccent() const;
    QColor themeSecondary() const;
    QColor themeBackground() const { return orvane::themeBackground(m_settings.resolvedTheme()); }
    bool blackFamily() const { return inBlackFamily(m_settings.resolvedTheme()); }
    QString preferredScheme() const;

    bool customEnabled() const { return m_settings.customEnabled; }
    QColor customAccent() const { return colorFromHex(m_settings.custom.accent); }
    QColor customBackground() const { return colorFromHex(m_settings.custom.background); }
    QColor customPanel() const { return colorFromHex(m_settings.custom.panel); }
    QColor customText() const { return colorFromHex(m_settings.custom.text); }
    QColor customSecondary() const { return colorFromHex(m_settings.custom.secondary); }
    double lowestCustomTextContrast() const { return lowestTextContrast(m_settings.custom); }
    bool customContrastLow() const;

    QList<ThemeEntry> themes() const;
    QList<DisplayModeEntry> modes() const;

    // Picking a theme: custom colours off, the theme stored, the mode back to "theme"; then `themeSelected`
    // so that the app icon can follow. Picking the current theme again does all of it again.
    Q_INVOKABLE void selectTheme(const QString &rawTheme);
    void setMode(const QString &mode);
    void setCustomEnabled(bool enabled);
    // Stores the colour of one role as six digits; unknown roles are ignored.
    Q_INVOKABLE void setCustomColor(const QString &role, const QColor &color);
    // Writes the five default custom colours; leaves the switch as it is.
    Q_INVOKABLE void resetCustomColors();
    // The palette's rule for text and marks that would be white on the background or a panel.
    QColor onSurface(qreal opacity = 1.0) const { return m_palette.onSurface(opacity); }
    QColor surfaceMark() const { return onSurface(); }

signals:
    void changed();
    void themeSelected(const QString &rawTheme);

private:
    void refresh();
    DesktopAppearance::Scheme desktopScheme() const;
    Shade shade() const;

    Settings &m_store;
    DesktopAppearance *m_desktop;
    AppearanceSettings m_settings;
    OrvanePalette m_palette;
    int m_revision = 0;
};

} // namespace orvane

#pragma once
// The appearance settings screen: the theme swatches, the display mode, the motion switches, the custom
// palette with its preview and contrast warning, and the app icon picker. It holds no appearance state of
// its own: every value is read from the palette store, the motion settings and the icon store, and every
// change is written through them, so the whole app (this screen included) redraws from the settings. The
// one piece of its own is whether the reset of the custom colours waits for its confirmation. Its texts
// are English in both languages.

#include "appearance_lists.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

namespace orvane {

class AppIconStore;
class MotionSettings;
class OrvanePaletteStore;

class AppearanceScreenModel : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString heading READ heading CONSTANT FINAL)
    Q_PROPERTY(QString appearanceTitle READ appearanceTitle CONSTANT FINAL)
    Q_PROPERTY(QString displayModeTitle READ displayModeTitle CONSTANT FINAL)
    Q_PROPERTY(QString reduceMotionTitle READ reduceMotionTitle CONSTANT FINAL)
    Q_PROPERTY(QString cardTiltTitle READ cardTiltTitle CONSTANT FINAL)
    Q_PROPERTY(QString customTitle READ customTitle CONSTANT FINAL)
    Q_PROPERTY(QString customSwitchTitle READ customSwitchTitle CONSTANT FINAL)
    Q_PROPERTY(QString customNote READ customNote CONSTANT FINAL)
    Q_PROPERTY(QString previewTitle READ previewTitle CONSTANT FINAL)
    Q_PROPERTY(QString previewLine READ previewLine CONSTANT FINAL)
    Q_PROPERTY(QString previewButton READ previewButton CONSTANT FINAL)
    Q_PROPERTY(QString contrastWarning READ contrastWarning CONSTANT FINAL)
    Q_PROPERTY(QString resetTitle READ resetTitle CONSTANT FINAL)
    Q_PROPERTY(QString resetQuestion READ resetQuestion CONSTANT FINAL)
    Q_PROPERTY(QString resetAction READ resetAction CONSTANT FINAL)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT FINAL)
    Q_PROPERTY(QString appIconTitle READ appIconTitle CONSTANT FINAL)
    Q_PROPERTY(QString followThemeTitle READ followThemeTitle CONSTANT FINAL)

    Q_PROPERTY(orvane::ThemeCellListModel *themes READ themes CONSTANT FINAL)
    Q_PROPERTY(QStringList modeLabels READ modeLabels CONSTANT FINAL)
    // The stored display mode's place among the labels; -1 for a stored text that is none of the four.
    Q_PROPERTY(int modeIndex READ modeIndex NOTIFY paletteChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY motionChanged FINAL)
    Q_PROPERTY(bool cardTilt READ cardTilt NOTIFY motionChanged FINAL)
    // Says why the switches matter, or that the desktop already keeps everything still.
    Q_PROPERTY(QString motionNote READ motionNote NOTIFY motionChanged FINAL)

    Q_PROPERTY(bool customEnabled READ customEnabled NOTIFY paletteChanged FINAL)
    Q_PROPERTY(orvane::ColorRowListModel *colorRows READ colorRows CONSTANT FINAL)
    // The five stored custom colours, whether or not they are in use.
    Q_PROPERTY(QColor previewAccent READ previewAccent NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor previewBackground READ previewBackground NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor previewPanel READ previewPanel NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor previewText READ previewText NOTIFY paletteChanged FINAL)
    Q_PROPERTY(bool contrastWarningShown READ contrastWarningShown NOTIFY paletteChanged FINAL)
    Q_PROPERTY(bool confirmingReset READ confirmingReset NOTIFY confirmingResetChanged FINAL)

    Q_PROPERTY(orvane::IconTileListModel *icons READ icons CONSTANT FINAL)
    Q_PROPERTY(bool followsTheme READ followsTheme NOTIFY iconsChanged FINAL)
    Q_PROPERTY(QString iconCaption READ iconCaption NOTIFY iconsChanged FINAL)

public:
    AppearanceScreenModel(OrvanePaletteStore &palette, MotionSettings &motion, AppIconStore &icons,
                          QObject *parent = nullptr);

    QString heading() const { return QStringLiteral("Appearance"); }
    QString appearanceTitle() const { return QStringLiteral("Appearance"); }
    QString displayModeTitle() const { return QStringLiteral("Display mode"); }
    QString reduceMotionTitle() const { return QStringLiteral("Reduce motion"); }
    QString cardTiltTitle() const { return QStringLiteral("Card tilt on press"); }
    QString customTitle() const { return QStringLiteral("Custom palette"); }
    QString customSwitchTitle() const { return QStringLiteral("Use my own colors"); }
    QString customNote() const;
    QString previewTitle() const { return QStringLiteral("OrvaneAnime"); }
    QString previewLine() const { return QStringLiteral("Your palette, your player."); }
    QString previewButton() const { return QStringLiteral("Preview"); }
    QString contrastWarning() const;
    QString resetTitle() const { return QStringLiteral("Reset custom colors"); }
    QString resetQuestion() const { return QStringLiteral("Reset your five custom colors?"); }
    QString resetAction() const { return QStringLiteral("Reset colors"); }
    QString cancelTitle() const { return QStringLiteral("Cancel"); }
    QString appIconTitle() const { return QStringLiteral("App icon"); }
    QString followThemeTitle() const { return QStringLiteral("Follow the theme"); }

    ThemeCellListModel *themes() { return &m_themes; }
    QStringList modeLabels() const;
    int modeIndex() const;
    bool reduceMotion() const;
    bool cardTilt() const;
    QString motionNote() const;

    bool customEnabled() const;
    ColorRowListModel *colorRows() { return &m_colorRows; }
    QColor previewAccent() const;
    QColor previewBackground() const;
    QColor previewPanel() const;
    QColor previewText() const;
    bool contrastWarningShown() const;
    bool confirmingReset() const { return m_confirmingReset; }

    IconTileListModel *icons() { return &m_icons; }
    bool followsTheme() const;
    QString iconCaption() const;

    // A swatch: custom colours off, the theme stored, the mode back to "Match theme"; the app icon follows
    // when it is asked to. The theme already selected goes through all of it again.
    Q_INVOKABLE void selectTheme(const QString &rawTheme);
    // A row of the display mode picker; an index outside it changes nothing.
    Q_INVOKABLE void selectMode(int index);
    Q_INVOKABLE void setReduceMotion(bool on);
    Q_INVOKABLE void setCardTilt(bool on);
    Q_INVOKABLE void setCustomEnabled(bool on);
    // Stores a picked colour as six digits, opacity dropped. Ignored while custom colours are off, when
    // the rows cannot be edited.
    Q_INVOKABLE void setCustomColor(const QString &role, const QColor &color);
    // The reset asks first; only the confirmation writes the five defaults (the switch stays as it is).
    Q_INVOKABLE void requestReset();
    Q_INVOKABLE void confirmReset();
    Q_INVOKABLE void dismissReset();
    Q_INVOKABLE void selectIcon(const QString &rawChoice);
    Q_INVOKABLE void setFollowsTheme(bool on);

signals:
    void paletteChanged();
    void motionChanged();
    void iconsChanged();
    void confirmingResetChanged();

private:
    void refreshPaletteLists();
    void refreshIcons();
    void setConfirmingReset(bool confirming);

    OrvanePaletteStore &m_palette;
    MotionSettings &m_motion;
    AppIconStore &m_iconStore;
    ThemeCellListModel m_themes;
    ColorRowListModel m_colorRows;
    IconTileListModel m_icons;
    bool m_confirmingReset = false;
};

} // namespace orvane

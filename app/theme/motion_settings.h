#pragma once
// Whether things move: the card tilt on press and scroll, the app's own reduce-motion switch, and the
// desktop's wish for less motion. `reduceMotion` is what the animations obey: on when either the switch
// or the desktop says so; without a desktop answer, the switch alone.

#include <QObject>
#include <QString>

namespace orvane {

class DesktopAppearance;
class Settings;

class MotionSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool cardTilt READ cardTilt WRITE setCardTilt NOTIFY changed FINAL)
    // The app's own switch.
    Q_PROPERTY(bool reduceMotionSwitch READ reduceMotionSwitch WRITE setReduceMotionSwitch NOTIFY changed FINAL)
    // The desktop asks for reduced motion (false when it says nothing).
    Q_PROPERTY(bool systemReduceMotion READ systemReduceMotion NOTIFY changed FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed FINAL)
    // Cards tilt only while motion is not reduced.
    Q_PROPERTY(bool tiltActive READ tiltActive NOTIFY changed FINAL)

public:
    static inline const QString cardTiltKey = QStringLiteral("motion.card3d.v1");
    static inline const QString reduceKey = QStringLiteral("motion.reduce.v1");

    // `desktop` may be null: then only the switch counts.
    MotionSettings(Settings &settings, DesktopAppearance *desktop, QObject *parent = nullptr);

    bool cardTilt() const { return m_cardTilt; }
    bool reduceMotionSwitch() const { return m_reduceSwitch; }
    bool systemReduceMotion() const;
    bool reduceMotion() const { return m_reduceSwitch || systemReduceMotion(); }
    bool tiltActive() const { return m_cardTilt && !reduceMotion(); }

    // Each publishes the value, then stores it.
    void setCardTilt(bool on);
    void setReduceMotionSwitch(bool on);

signals:
    void changed();

private:
    void load();

    Settings &m_settings;
    DesktopAppearance *m_desktop;
    bool m_cardTilt = true;
    bool m_reduceSwitch = false;
};

} // namespace orvane

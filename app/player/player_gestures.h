#pragma once
// The gestures on the player's picture, the volume keys and the heads-up display that answers them: a
// tap shows or hides the controls once it can no longer be the first of two, a double tap jumps back on
// the left half and forward on the right and flashes its step, a double click switches the window's full
// screen, and a pan that starts sideways scrubs while one that starts upright sets the brightness (left
// half) or the volume (right half). The levels it sets live here. Taps, double taps and scrubs count as
// activity for the still-watching guard; the level pans, the volume keys and the double click do not.

#include "platform/task_scope.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>
#include <stop_token>

namespace orvane {

class Clock;
class MediaPlayer;
class Playback;
class PlayerChromeState;
class PlayerWindowState;
class Settings;
class WatchGuard;

class PlayerGestures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The player screen's model owns its gestures.")

    // The player's own dimming and the volume, each 0 ... 1.
    Q_PROPERTY(double brightness READ brightness NOTIFY brightnessChanged FINAL)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged FINAL)
    // The heads-up display of a pan or a volume key; it keeps its last content while it fades out.
    Q_PROPERTY(bool hudShown READ hudShown NOTIFY hudChanged FINAL)
    Q_PROPERTY(QString hudKind READ hudKind NOTIFY hudChanged FINAL)
    Q_PROPERTY(QString hudSymbol READ hudSymbol NOTIFY hudChanged FINAL)
    Q_PROPERTY(QString hudText READ hudText NOTIFY hudChanged FINAL)
    Q_PROPERTY(double hudLevel READ hudLevel NOTIFY hudChanged FINAL)
    // The step of a double tap, "+10" or "-10"; empty once it has cleared.
    Q_PROPERTY(QString flashText READ flashText NOTIFY flashChanged FINAL)

public:
    struct Services
    {
        Playback &playback;
        MediaPlayer &player;
        Settings &settings;
        Clock &clock;
        WatchGuard &guard;
        PlayerChromeState &chrome;
        PlayerWindowState &windowState;
    };

    static constexpr std::chrono::milliseconds hudClearDelay{1300};
    static constexpr std::chrono::milliseconds hudClearAfterScrub{500};
    static constexpr std::chrono::milliseconds flashClearDelay{700};
    static constexpr double keyVolumeStep = 0.1;

    explicit PlayerGestures(Services services, QObject *parent = nullptr);
    ~PlayerGestures() override;

    double brightness() const { return m_brightness; }
    double volume() const { return m_volume; }
    bool hudShown() const { return m_hudShown; }
    QString hudKind() const;
    QString hudSymbol() const;
    QString hudText() const { return m_hudText; }
    double hudLevel() const { return m_hudLevel; }
    QString flashText() const { return m_flashText.value_or(QString()); }

    // In the picture's own coordinates.
    Q_INVOKABLE void tapped();
    Q_INVOKABLE void doubleTapped(double x, double width);
    Q_INVOKABLE void doubleClicked();
    Q_INVOKABLE void panBegan(double translationX, double translationY, double x, double width);
    Q_INVOKABLE void panMoved(double translationX, double translationY);
    Q_INVOKABLE void panEnded();
    // Up and Down: a tenth of the range, shown on the display.
    Q_INVOKABLE void stepVolume(bool up);

    // Drops the pending tap and the display's and flash's clearing; the screen is going.
    void stop();

signals:
    void brightnessChanged();
    void volumeChanged();
    void hudChanged();
    void flashChanged();

private:
    enum class Hud { Seek, Volume, Brightness };
    enum class Pan { None, Scrub, Brightness, Volume };

    void seekBy(bool forward);
    void scrubStart();
    void scrubTo(double translationX);
    void scrubEnd();
    void cancelTap();
    void showHud(Hud kind, double level, QString text);
    void clearHudAfter(std::chrono::milliseconds delay);
    void setVolume(double level);

    Services m_services;

    double m_brightness = 1;
    double m_volume = 1;
    Hud m_hud = Hud::Seek;
    bool m_hudShown = false;
    double m_hudLevel = 0;
    QString m_hudText;
    std::optional<QString> m_flashText;
    double m_scrubAnchor = 0;
    double m_scrubPreview = 0;
    Pan m_pan = Pan::None;
    double m_levelAnchor = 0;

    std::stop_source m_hudStop;
    std::stop_source m_tapStop;
    TaskScope m_scope;
};

} // namespace orvane

#pragma once
// What the player's options sheet shows and does for one presentation: the session and default speeds,
// the quality ceiling, the sleep timer, the caption timing and track, and the episode's share link. It
// reads the screen's `Playback` and writes the stored settings through `PlayerSettings`; the sheet only
// lays it out. The session speed lives here until the player screen hands its own.

#include "app/navigation/share_model.h"
#include "app/playback/playback.h"
#include "app/player-options/player_settings.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// The web link to an episode on the service's site: "<service>/watch/<anime id>/<episode>"; empty when
// the route carries no anime.
QUrl episodeShareLink(const QUrl &serviceBase, const PlaybackRoute &route);
// The track menu's choices, in order: "Subtitles off", the route's tracks with a secure address,
// "Downloaded subtitles" for a local file with a subtitle address, "Retry subtitles".
struct TrackChoice
{
    enum class Kind { Off, Track, Downloaded, Retry };
    Kind kind;
    QString title;
    QUrl url;
};
QList<TrackChoice> trackChoices(const PlaybackRoute &route, const QString &selectedCaption);
// "+0.00 s", "-0.25 s".
QString delayText(double seconds);

class PlayerOptionsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::Playback *playback READ playback WRITE setPlayback NOTIFY playbackChanged FINAL)
    Q_PROPERTY(orvane::PlayerSettings *settings READ settings WRITE setSettings NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QUrl serviceBase MEMBER m_serviceBase NOTIFY playbackChanged FINAL)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged FINAL)
    Q_PROPERTY(QString rateLabel READ rateLabel NOTIFY rateChanged FINAL)
    Q_PROPERTY(int rateIndex READ rateIndex NOTIFY rateChanged FINAL)
    Q_PROPERTY(QStringList speedLabels READ speedLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList defaultSpeedLabels READ defaultSpeedLabels CONSTANT FINAL)
    Q_PROPERTY(QStringList qualityChoices READ qualityChoices CONSTANT FINAL)
    Q_PROPERTY(QStringList sleepChoices READ sleepChoices CONSTANT FINAL)
    Q_PROPERTY(QString sleepText READ sleepText NOTIFY sleepChanged FINAL)
    Q_PROPERTY(QString delayText READ delayText NOTIFY delayChanged FINAL)
    Q_PROPERTY(bool delayShifted READ delayShifted NOTIFY delayChanged FINAL)
    Q_PROPERTY(QString trackValue READ trackValue NOTIFY captionsChanged FINAL)
    Q_PROPERTY(QString cueText READ cueText NOTIFY captionsChanged FINAL)
    Q_PROPERTY(QStringList trackChoices READ trackChoiceTitles NOTIFY captionsChanged FINAL)
    Q_PROPERTY(bool hasSavedCaptions READ hasSavedCaptions NOTIFY captionsChanged FINAL)
    Q_PROPERTY(QString shareLink READ shareLinkText NOTIFY playbackChanged FINAL)

public:
    static constexpr double delayStep = 0.25;

    explicit PlayerOptionsModel(QObject *parent = nullptr);

    Playback *playback() const { return m_playback; }
    void setPlayback(Playback *playback);
    PlayerSettings *settings() const { return m_settings; }
    void setSettings(PlayerSettings *settings);
    double rate() const { return m_rate; }
    void setRate(double rate);
    QString rateLabel() const;
    int rateIndex() const;
    static QStringList speedLabels();
    static QStringList defaultSpeedLabels();
    static QStringList qualityChoices();
    static QStringList sleepChoices();
    QString sleepText() const;
    QString delayText() const;
    bool delayShifted() const;
    QString trackValue() const;
    QString cueText() const;
    QStringList trackChoiceTitles() const;
    bool hasSavedCaptions() const;
    QString shareLinkText() const;

    Q_INVOKABLE void chooseSpeed(int index);
    Q_INVOKABLE void chooseDefaultSpeed(int index);
    Q_INVOKABLE void chooseQuality(int index);
    Q_INVOKABLE void chooseSleep(int index);
    Q_INVOKABLE void earlier();
    Q_INVOKABLE void later();
    Q_INVOKABLE void chooseTrack(int index);
    Q_INVOKABLE void shareEpisode(orvane::ShareModel *share) const;
    Q_INVOKABLE void shareCaptions(orvane::ShareModel *share) const;

signals:
    void playbackChanged();
    void settingsChanged();
    void rateChanged();
    void sleepChanged();
    void delayChanged();
    void captionsChanged();

private:
    // The session speed now, and on the player when it is playing.
    void applySpeed(double speed);

    QPointer<Playback> m_playback;
    QPointer<PlayerSettings> m_settings;
    QUrl m_serviceBase;
    float m_rate = 1.0f;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace orvane

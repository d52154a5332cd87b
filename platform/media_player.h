#pragma once
// The platform player that the player model drives: one open item at a time, exact seeks, rate, and the
// video tracks of the item. Every report names the item it belongs to (the number that open() returned),
// so that the model can drop what a replaced item still says. One real implementation plays through
// libmpv (MpvPlayer); tests steer a fake.

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

namespace orvane {

class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    using Item = quint64; // 0 is no item

    // What the player is doing, as the model sees it.
    enum class TimeControl { Paused, Waiting, Playing };
    Q_ENUM(TimeControl)

    struct VideoTrack
    {
        qint64 id = 0;
        int width = 0;      // 0 when not known
        int height = 0;     // 0 when not known
        qint64 bitRate = 0; // the variant's announced bits per second; 0 when not known
        bool selected = false;

        friend bool operator==(const VideoTrack &, const VideoTrack &) = default;
    };

    using QObject::QObject;

    // Replaces the current item by the stream or file at `url` and returns the new item's number. The item
    // starts paused; itemReady() follows once its duration and tracks are known, or itemFailed().
    virtual Item open(const QUrl &url) = 0;
    // Starts opening `url` before anyone watches its reports: the next open() of the same address takes
    // that item on as it stands instead of opening it again, unless it has ended meanwhile. A player that
    // cannot open ahead opens it then.
    virtual void openAhead(const QUrl &url) { Q_UNUSED(url) }
    // Drops the current item and cancels whatever it was still loading.
    virtual void close() = 0;
    virtual Item currentItem() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual TimeControl timeControl() const = 0;

    // An exact seek. seekFinished() reports whether the seek that carried `ticket` reached its target.
    virtual void seek(double seconds, quint64 ticket = 0) = 0;

    virtual double rate() const = 0;
    virtual void setRate(double rate) = 0;

    // The player's own loudness, 0 to 1, and its mute; neither touches the system's mixer.
    virtual void setVolume(double level) = 0;
    virtual void setMuted(bool muted) = 0;

    // The sound outputs the player can send to, and the one it uses ("auto" lets the system choose).
    struct AudioOutput
    {
        QString name;
        QString description;

        friend bool operator==(const AudioOutput &, const AudioOutput &) = default;
    };
    virtual QList<AudioOutput> audioOutputs() const = 0;
    virtual QString audioOutput() const = 0;
    virtual void selectAudioOutput(const QString &name) = 0;

    // The picture size of the current item; empty until known.
    virtual QSize videoSize() const = 0;

    virtual QList<VideoTrack> videoTracks() const = 0;
    // 0 lets the player choose again by itself.
    virtual void selectVideoTrack(qint64 id) = 0;

signals:
    // The item can play: `duration` in seconds, 0 when not finite (live or not known).
    void itemReady(orvane::MediaPlayer::Item item, double duration);
    // The item cannot be opened or played; `message` is the platform's own description, may be empty.
    void itemFailed(orvane::MediaPlayer::Item item, const QString &message);
    // The item played to its end.
    void itemEnded(orvane::MediaPlayer::Item item);
    // The item stopped before its end without saying why (segments refused in mid-stream look like this).
    void itemInterrupted(orvane::MediaPlayer::Item item);
    // The item's playlist leads only to addresses the player will not open (http: segments or variants of
    // an https playlist): it cannot play as it is, and the player says so at once instead of waiting.
    void itemRefused(orvane::MediaPlayer::Item item, const QString &message);
    void timeControlChanged(orvane::MediaPlayer::Item item);
    // The position, about every quarter second of playback and after every jump.
    void positionChanged(orvane::MediaPlayer::Item item, double seconds, double duration);
    void seekFinished(orvane::MediaPlayer::Item item, quint64 ticket, bool finished);
    void videoSizeChanged();
    void videoTracksChanged();
    void audioOutputsChanged();
};

} // namespace orvane

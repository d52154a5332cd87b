#pragma once
// Plays one voice note at a time from its bytes, through an audio-only libmpv player that reads them
// from memory (MpvPlayer::Output::Audio). It is nobody's "now playing": the desktop's media controls
// never see it. Bytes that are no MPEG-4 audio file fail, and nothing they point to is opened.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace orvane {

class MpvPlayer;

class VoiceNotePlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged FINAL)
    Q_PROPERTY(double position READ position NOTIFY positionChanged FINAL)
public:
    // What the desktop's sound mixer calls a note that plays.
    static inline const QString streamTitle = QStringLiteral("Voice note");

    explicit VoiceNotePlayer(QObject *parent = nullptr);
    ~VoiceNotePlayer() override;

    // Replaces whatever plays by the note in `file`. started() follows once it sounds, with its length,
    // then finished() at its end; or failed() when the bytes do not play.
    void play(const QByteArray &file);
    // Ends the note that plays, without finished().
    void stop();

    // From play() until the note ends, fails or is stopped.
    bool playing() const { return m_playing; }
    // The length of the note that plays, in seconds; 0 before started().
    double duration() const { return m_duration; }
    // Seconds into the note that plays, about every quarter second; 0 when none plays.
    double position() const { return m_position; }

signals:
    void started(double duration);
    void finished();
    void failed(const QString &message);
    void playingChanged();
    void positionChanged();

private:
    void setPlaying(bool playing);
    void setPosition(double position);
    void end(quint64 item);

    // Made on the first play, since libmpv is loaded only when first needed.
    std::unique_ptr<MpvPlayer> m_player;
    quint64 m_item = 0;
    double m_duration = 0;
    double m_position = 0;
    bool m_playing = false;
};

} // namespace orvane

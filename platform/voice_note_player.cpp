/*
 * Plays a note under an item number: play() keeps the number openFile() returns, and each report
 * from the player is checked against it, so late reports of a replaced or stopped note change
 * nothing. Zero in m_item means that no note is current. A note leaves through stop(), which
 * signals only the changes of position and playing, or through end(), after which finished() or
 * failed() is emitted.
 */
#include "voice_note_player.h"

#include "mpv_player.h"

namespace orvane {

VoiceNotePlayer::VoiceNotePlayer(QObject *parent) : QObject(parent) {}

VoiceNotePlayer::~VoiceNotePlayer() = default;

void VoiceNotePlayer::play(const QByteArray &file)
{
    if (!m_player) {
        // The player is kept for later notes, so these connections are made once and not again
        // with each play().
        m_player = std::make_unique<MpvPlayer>(MpvPlayer::Output::Audio);
        connect(m_player.get(), &MediaPlayer::itemReady, this, [this](quint64 item, double duration) {
            if (item != m_item)
                return;
            m_duration = duration;
            emit started(duration);
        });
        connect(m_player.get(), &MediaPlayer::itemEnded, this, [this](quint64 item) {
            if (item != m_item)
                return;
            end(item);
            emit finished();
        });
        connect(m_player.get(), &MediaPlayer::positionChanged, this, [this](quint64 item, double seconds, double) {
            if (item == m_item)
                setPosition(seconds);
        });
        // Failed, refused and interrupted items share this ending; an empty message is replaced,
        // so failed() has a text to show.
        const auto fail = [this](quint64 item, const QString &message) {
            if (item != m_item)
                return;
            end(item);
            emit failed(message.isEmpty() ? QStringLiteral("The voice note cannot be played") : message);
        };
        connect(m_player.get(), &MediaPlayer::itemFailed, this, fail);
        connect(m_player.get(), &MediaPlayer::itemRefused, this, fail);
        connect(m_player.get(), &MediaPlayer::itemInterrupted, this,
                [fail](quint64 item) { fail(item, QStringLiteral("The voice note stopped before its end")); });
    }
    m_duration = 0;
    setPosition(0);
    m_item = m_player->openFile(file, streamTitle);
    m_player->play();
    setPlaying(true);
}

void VoiceNotePlayer::stop()
{
    if (!m_player || m_item == 0)
        return;
    m_item = 0;
    m_player->close();
    setPosition(0);
    setPlaying(false);
}

void VoiceNotePlayer::end(quint64 item)
{
    if (item != m_item)
        return;
    // Cleared before close(), so that a report raised by closing no longer matches and cannot end
    // the note twice.
    m_item = 0;
    m_player->close();
    setPosition(0);
    setPlaying(false);
}

void VoiceNotePlayer::setPlaying(bool playing)
{
    if (playing == m_playing)
        return;
    m_playing = playing;
    emit playingChanged();
}

void VoiceNotePlayer::setPosition(double position)
{
    if (position == m_position)
        return;
    m_position = position;
    emit positionChanged();
}

} // namespace orvane

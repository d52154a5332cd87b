/*
 * Plays one note on demand and derives the bubble's symbol and wording from two facts: whether the
 * player runs and whether the last attempt failed. toggle decodes the note and starts the player,
 * whose signals are passed on as stateChanged and progressChanged so that bound properties are
 * read again.
 */
#include "voice_note.h"

#include "platform/audio_data_url.h"
#include "platform/voice_note_player.h"

#include <algorithm>

namespace orvane {

VoiceNote::VoiceNote(QString dataUrl, QObject *parent) : QObject(parent), m_dataUrl(std::move(dataUrl)) {}

// Defined here, where VoiceNotePlayer is a complete type; the unique_ptr cannot delete a type that
// is only declared.
VoiceNote::~VoiceNote() = default;

bool VoiceNote::playing() const
{
    return m_player && m_player->playing();
}

double VoiceNote::progress() const
{
    // playing() is true only with a player, so the pointer can be used after it. The duration test
    // keeps the division below from dividing by zero.
    if (!playing() || m_player->duration() <= 0)
        return 0;
    return std::clamp(m_player->position() / m_player->duration(), 0.0, 1.0);
}

QString VoiceNote::symbol() const
{
    return playing() ? QStringLiteral("stop.fill") : QStringLiteral("play.fill");
}

QString VoiceNote::buttonName() const
{
    return playing() ? QStringLiteral("Stop voice note") : QStringLiteral("Play voice note");
}

QString VoiceNote::label() const
{
    return m_failed ? QStringLiteral("Can't play") : QStringLiteral("Voice");
}

QString VoiceNote::spoken() const
{
    if (m_failed)
        return QStringLiteral("Voice note, cannot be played");
    return playing() ? QStringLiteral("Voice note, playing") : QStringLiteral("Voice note");
}

void VoiceNote::toggle()
{
    if (playing()) {
        // The player's own end reports nothing more for a stopped note, so no earlier ending can turn a
        // later play's indicator off.
        m_player->stop();
        return;
    }
    const std::optional<QByteArray> file = readAudioDataUrl(m_dataUrl);
    if (!file || file->isEmpty()) {
        setFailed(true);
        return;
    }
    // The player is kept for later plays, so the connections are made once; connecting on each
    // play would repeat every signal.
    if (!m_player) {
        m_player = std::make_unique<VoiceNotePlayer>();
        connect(m_player.get(), &VoiceNotePlayer::playingChanged, this, &VoiceNote::stateChanged);
        // Progress falls to 0 when playing ends, so this change has to announce it too.
        connect(m_player.get(), &VoiceNotePlayer::playingChanged, this, &VoiceNote::progressChanged);
        connect(m_player.get(), &VoiceNotePlayer::positionChanged, this, &VoiceNote::progressChanged);
        connect(m_player.get(), &VoiceNotePlayer::started, this, [this] { setFailed(false); });
        connect(m_player.get(), &VoiceNotePlayer::failed, this, [this] { setFailed(true); });
    }
    m_player->play(*file);
}

void VoiceNote::setFailed(bool failed)
{
    if (failed == m_failed)
        return;
    m_failed = failed;
    emit stateChanged();
}

} // namespace orvane

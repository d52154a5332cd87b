#pragma once
// The call room with one other person, over the conversation's messages: the talk button records a voice
// note and sends it, the conversation is read every 3 seconds from the end of each round and the other
// person's new notes are played as they come, Mute keeps the talk button off and Deafen stops the
// reading. It counts the seconds since it opened. The chat makes one each time it presents the room and
// lets it go when the sheet closes; a note whose recording was already ended is still sent then. A photo
// picked in the room goes as a picture message, made the way every chat picture is.

#include "platform/pictures.h"
#include "platform/task_scope.h"
#include "platform/voice_note_player.h"
#include "platform/voice_recorder.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <variant>

namespace orvane {

class APIClient;
class Clock;

class CallRoom : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat when it presents the call room.")
    Q_PROPERTY(QString username READ username CONSTANT FINAL)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool deafened READ deafened WRITE setDeafened NOTIFY stateChanged FINAL)
    // Only once the recorder has started: a recorder that cannot start never shows as recording.
    Q_PROPERTY(bool recording READ recording NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString talkSymbol READ talkSymbol NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString talkName READ talkName NOTIFY stateChanged FINAL)
    // The last note or photo could not be recorded, read or sent; cleared by the next one that goes out.
    Q_PROPERTY(QString sendError READ sendError NOTIFY sendErrorChanged FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString muteText READ muteText CONSTANT FINAL)
    Q_PROPERTY(QString deafenText READ deafenText CONSTANT FINAL)
    Q_PROPERTY(QString hangUpText READ hangUpText CONSTANT FINAL)
    Q_PROPERTY(QString cameraText READ cameraText CONSTANT FINAL)
    Q_PROPERTY(QString photoPickerTitle READ photoPickerTitle CONSTANT FINAL)

public:
    struct Services
    {
        APIClient &api;
        Clock &clock;
        VoiceRecorder::SourceFactory voiceSource = desktopAudioSource;
        // A picked file as the data URL of a picture message, or none when it is no picture or too large.
        // Run on a worker thread.
        std::function<std::variant<QString, PictureRefusal>(const QByteArray &)> encodePhoto;
    };

    // A picked file larger than this is not read.
    static constexpr qint64 photoFileMost = 64LL * 1024 * 1024;

    CallRoom(Services services, QString username, QObject *parent = nullptr);
    ~CallRoom() override;

    QString username() const { return m_username; }
    bool muted() const { return m_muted; }
    void setMuted(bool muted);
    bool deafened() const { return m_deafened; }
    void setDeafened(bool deafened);
    bool recording() const { return m_recorder.recording(); }
    qint64 elapsed() const { return m_elapsed; }
    QString elapsedText() const;
    QString statusText() const;
    QString talkSymbol() const;
    QString talkName() const;
    QString sendError() const { return m_sendError; }
    // The message id up to which the conversation's notes have been handled.
    qint64 lastPlayed() const { return m_lastPlayed; }
    const VoiceNotePlayer &player() const { return m_player; }
    // Notes on their way to the service.
    int sending() const { return m_sending; }

    static QString title() { return QStringLiteral("Voice call"); }
    static QString muteText() { return QStringLiteral("Mute"); }
    static QString deafenText() { return QStringLiteral("Deafen"); }
    static QString hangUpText() { return QStringLiteral("Hang up"); }
    static QString cameraText() { return QStringLiteral("Camera"); }
    static QString photoPickerTitle() { return QStringLiteral("Send a photo"); }

    // The talk button: starts a recording, or ends the one that runs and sends it.
    Q_INVOKABLE void toggleTalk();
    // Ends a recording in progress so that it is sent, then asks the chat to close the room.
    Q_INVOKABLE void hangUp();
    // The sheet has gone: reading and playing stop, a recording still running is dropped, and the room
    // deletes itself once the notes already ended are sent.
    void close();
    // Sends the picture in a file the viewer picked.
    Q_INVOKABLE void sendPhoto(const QUrl &file);

    // One reading of the conversation, for tests to await.
    QCoro::Task<> poll(std::stop_token stop);

signals:
    void stateChanged();
    void elapsedChanged();
    void sendErrorChanged();
    // A note of the other person's started playing.
    void notePlayed(qint64 id);
    // Hang up: the chat dismisses the sheet.
    void closeRequested();

private:
    QCoro::Task<> run(std::stop_token stop);
    QCoro::Task<> count(std::stop_token stop);
    QCoro::Task<> send(QByteArray file, std::stop_token stop);
    QCoro::Task<> sendPicked(QString path, std::stop_token stop);
    void finishRecording();
    void recorded(const QByteArray &file);
    void notRecorded();
    void setSendError(const QString &error);
    void releaseWhenDone();

    APIClient &m_api;
    Clock &m_clock;
    QString m_username;
    std::function<std::variant<QString, PictureRefusal>(const QByteArray &)> m_encodePhoto;
    QDateTime m_opened;
    VoiceRecorder m_recorder;
    VoiceNotePlayer m_player;
    bool m_muted = false;
    bool m_deafened = false;
    // A recording was ended and its file is on its way: it is sent even if the room closes meanwhile.
    bool m_noteOwed = false;
    bool m_closed = false;
    int m_sending = 0;
    qint64 m_elapsed = 0;
    qint64 m_lastPlayed = 0;
    QString m_sendError;
    // The reading loop and the seconds: they end with the room's sheet.
    TaskScope m_tasks;
    // Sends outlive the sheet, not the chat that owns the room.
    TaskScope m_sends;
};

} // namespace orvane

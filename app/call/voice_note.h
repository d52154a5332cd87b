#pragma once
// One voice-note bubble of the chat: plays and stops the note of one message through a player of its
// own, tells how far it has got, and says so when the note cannot be played. The note is decoded from
// its data URL only when played, and a bubble plays alongside others.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace orvane {

class VoiceNotePlayer;

class VoiceNote : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat for a message that carries a voice note.")
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged FINAL)
    // How much of the note has played, 0 to 1; 0 while it does not play.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged FINAL)
    // The last play failed: the payload is no note, or its bytes do not play.
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString buttonName READ buttonName NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString label READ label NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString spoken READ spoken NOTIFY stateChanged FINAL)
    Q_PROPERTY(int barCount READ bars CONSTANT FINAL)

public:
    // The bars of the waveform drawn beside the button: a fixed pattern, not the note's own loudness.
    static constexpr int barCount = 18;
    Q_INVOKABLE static int barHeight(int index) { return 8 + (7 * index) % 16; }

    explicit VoiceNote(QString dataUrl, QObject *parent = nullptr);
    ~VoiceNote() override;

    bool playing() const;
    double progress() const;
    bool failed() const { return m_failed; }
    QString symbol() const;
    QString buttonName() const;
    QString label() const;
    QString spoken() const;
    int bars() const { return barCount; }

    // The round button: stops the note that plays, else plays it from the start.
    Q_INVOKABLE void toggle();

signals:
    void stateChanged();
    void progressChanged();

private:
    void setFailed(bool failed);

    QString m_dataUrl;
    // Made on the first play.
    std::unique_ptr<VoiceNotePlayer> m_player;
    bool m_failed = false;
};

} // namespace orvane

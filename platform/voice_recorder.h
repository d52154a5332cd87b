#pragma once
// Records one voice note at a time from the desktop's default audio source, encoded as MPEG-4 audio
// with AAC at 44,100 Hz, one channel (M4aEncoder). The samples are read and encoded on a thread of the
// recording's own, so that neither a slow device nor the encoder holds up a frame.
//
// Every recording reports once: started() when its source delivers, then finished() with the file or
// failed() with what went wrong. A recording that was cancelled, or replaced by a newer start(), reports
// nothing more, so only bytes of the current recording ever reach finished().

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace orvane {

// Where the samples come from: 16-bit signed, mono, 44,100 per second. Opened and read on the
// recording's thread; read() blocks until it has filled `samples`, as a device does.
class SampleSource
{
public:
    virtual ~SampleSource() = default;
    // An empty text on success, else why the source cannot record.
    virtual QString open() = 0;
    virtual QString read(std::span<int16_t> samples) = 0;
};

// The desktop's default source through the PulseAudio protocol, which PipeWire serves as well.
std::unique_ptr<SampleSource> desktopAudioSource();

class VoiceRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged FINAL)
public:
    using SourceFactory = std::function<std::unique_ptr<SampleSource>()>;

    // Samples read from the source at a time: about 23 ms, so a stop is heard promptly.
    static constexpr int chunkSamples = 1024;

    explicit VoiceRecorder(SourceFactory sources = desktopAudioSource, QObject *parent = nullptr);
    // Drops a recording in progress; its thread ends by itself once its source returns.
    ~VoiceRecorder() override;

    // Starts a new recording, dropping any earlier one that has not reported its end.
    void start();
    // Ends the current recording: finished() or failed() follows. Nothing happens when none runs.
    void stop();
    // Ends the current recording without a file.
    void cancel();

    // True from started() until the recording ends, is stopped or is cancelled.
    bool recording() const { return m_recording; }

signals:
    void started();
    void finished(const QByteArray &file);
    void failed(const QString &message);
    void recordingChanged();

private:
    struct Session;
    void setRecording(bool recording);
    void report(uint64_t generation, int kind, const QByteArray &file, const QString &message);
    void drop();

    SourceFactory m_sources;
    std::shared_ptr<Session> m_session;
    uint64_t m_generation = 0;
    bool m_recording = false;
};

} // namespace orvane

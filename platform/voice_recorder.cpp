#include "voice_recorder.h"

#include "m4a_encoder.h"

#include <QLoggingCategory>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(lcVoice, "orvane.voice")

enum Report { Started, Finished, Failed };
enum End { Running, Stop, Cancel };

} // namespace

// What a recording's thread shares with the recorder. The thread may outlive the recorder (a device can
// block a read for a while), so the recorder only lets go of it: `owner` is cleared under the lock, and
// the thread posts its reports under the same lock, so no report is posted to a recorder that is gone.
struct VoiceRecorder::Session
{
    std::mutex lock;
    VoiceRecorder *owner = nullptr;
    uint64_t generation = 0;
    std::atomic<int> end = Running;

    void post(int kind, const QByteArray &file = {}, const QString &message = {})
    {
        const std::lock_guard guard(lock);
        if (!owner)
            return;
        QMetaObject::invokeMethod(
            owner,
            [recorder = owner, generation = generation, kind, file, message] {
                recorder->report(generation, kind, file, message);
            },
            Qt::QueuedConnection);
    }

    void run(std::unique_ptr<SampleSource> source)
    {
        if (QString error = source->open(); !error.isEmpty())
            return post(Failed, {}, error);
        M4aEncoder encoder;
        if (QString error = encoder.open(); !error.isEmpty())
            return post(Failed, {}, error);
        post(Started);
        std::vector<int16_t> chunk(static_cast<size_t>(chunkSamples));
        while (end.load() == Running) {
            if (QString error = source->read(chunk); !error.isEmpty())
                return post(Failed, {}, error);
            if (QString error = encoder.write(chunk); !error.isEmpty())
                return post(Failed, {}, error);
        }
        if (end.load() == Cancel)
            return;
        if (encoder.samples() == 0)
            return post(Failed, {}, QStringLiteral("Nothing was recorded"));
        QByteArray file;
        if (QString error = encoder.finish(file); !error.isEmpty())
            return post(Failed, {}, error);
        post(Finished, file);
    }
};

VoiceRecorder::VoiceRecorder(SourceFactory sources, QObject *parent) : QObject(parent), m_sources(std::move(sources)) {}

VoiceRecorder::~VoiceRecorder()
{
    drop();
}

void VoiceRecorder::start()
{
    drop();
    setRecording(false);
    auto session = std::make_shared<Session>();
    session->owner = this;
    session->generation = ++m_generation;
    m_session = session;
    std::thread([session, source = m_sources()]() mutable { session->run(std::move(source)); }).detach();
}

void VoiceRecorder::stop()
{
    if (m_session)
        m_session->end = Stop;
}

void VoiceRecorder::cancel()
{
    drop();
    setRecording(false);
}

void VoiceRecorder::drop()
{
    if (!m_session)
        return;
    const std::shared_ptr<Session> session = std::exchange(m_session, nullptr);
    session->end = Cancel;
    const std::lock_guard guard(session->lock);
    session->owner = nullptr;
}

void VoiceRecorder::report(uint64_t generation, int kind, const QByteArray &file, const QString &message)
{
    // A report of a recording that was dropped meanwhile; the lock kept it from being posted after the
    // drop, not from being delivered after it.
    if (generation != m_generation || !m_session)
        return;
    if (kind == Started) {
        // Stopped before its source delivered: it ends at once, and was never recording.
        if (m_session->end.load() != Running)
            return;
        setRecording(true);
        emit started();
        return;
    }
    m_session.reset();
    setRecording(false);
    if (kind == Finished) {
        emit finished(file);
    } else {
        qCWarning(lcVoice).noquote() << "recording failed:" << message;
        emit failed(message);
    }
}

void VoiceRecorder::setRecording(bool recording)
{
    if (recording == m_recording)
        return;
    m_recording = recording;
    emit recordingChanged();
}

} // namespace orvane

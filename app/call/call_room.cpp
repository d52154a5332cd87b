#include "call_room.h"

#include "call_rules.h"

#include "app/client/api_client.h"
#include "app/social/social_calls.h"
#include "platform/audio_data_url.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/worker_thread.h"

#include <QFile>

namespace orvane {

CallRoom::CallRoom(Services services, QString username, QObject *parent)
    : QObject(parent), m_api(services.api), m_clock(services.clock), m_username(std::move(username)),
      m_encodePhoto(std::move(services.encodePhoto)), m_opened(m_clock.now()),
      m_recorder(std::move(services.voiceSource))
{
    connect(&m_recorder, &VoiceRecorder::recordingChanged, this, &CallRoom::stateChanged);
    connect(&m_recorder, &VoiceRecorder::finished, this, &CallRoom::recorded);
    connect(&m_recorder, &VoiceRecorder::failed, this, &CallRoom::notRecorded);
    m_tasks.start([this](std::stop_token stop) { return run(stop); });
    m_tasks.start([this](std::stop_token stop) { return count(stop); });
}

CallRoom::~CallRoom() = default;

void CallRoom::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    // A recording in progress goes on: it is sent once the viewer unmutes and taps, or hangs up.
    m_muted = muted;
    emit stateChanged();
}

void CallRoom::setDeafened(bool deafened)
{
    if (deafened == m_deafened)
        return;
    // Only the reading stops; a note that plays goes on to its end.
    m_deafened = deafened;
    emit stateChanged();
}

QString CallRoom::elapsedText() const
{
    return call::elapsedText(m_elapsed);
}

QString CallRoom::statusText() const
{
    return call::statusText(m_muted, recording());
}

QString CallRoom::talkSymbol() const
{
    return call::talkSymbol(m_muted, recording());
}

QString CallRoom::talkName() const
{
    return call::talkName(m_muted, recording());
}

QCoro::Task<> CallRoom::run(std::stop_token stop)
{
    // The first reading at once, each later one a period after the one before has ended.
    for (;;) {
        co_await poll(stop);
        co_await m_clock.sleepAtLeast(call::pollPeriod, stop);
    }
}

QCoro::Task<> CallRoom::count(std::stop_token stop)
{
    // Whole seconds since the room opened, told at each second's turn.
    for (;;) {
        const qint64 past = m_opened.msecsTo(m_clock.now());
        co_await m_clock.sleepAtLeast(std::chrono::milliseconds(1000 - past % 1000), stop);
        const qint64 elapsed = m_opened.msecsTo(m_clock.now()) / 1000;
        if (elapsed != m_elapsed) {
            m_elapsed = elapsed;
            emit elapsedChanged();
        }
    }
}

QCoro::Task<> CallRoom::poll(std::stop_token stop)
{
    if (m_deafened)
        co_return;
    QJsonObject reply;
    try {
        reply = co_await social::fetchMessagesReply(m_api, m_username, stop);
    } catch (const Failure &) {
        // The next round reads again; the room shows no error for a missed reading.
        co_return;
    }
    call::Arrivals arrivals = call::arrivals(reply, m_lastPlayed);
    m_lastPlayed = arrivals.lastPlayed;
    if (arrivals.newest) {
        m_player.play(arrivals.newest->file);
        emit notePlayed(arrivals.newest->id);
    }
}

void CallRoom::toggleTalk()
{
    if (m_closed)
        return;
    if (recording()) {
        finishRecording();
        return;
    }
    // While the last note is still being finished a tap would drop it.
    if (m_muted || m_noteOwed)
        return;
    m_recorder.start();
}

void CallRoom::finishRecording()
{
    if (!recording())
        return;
    m_noteOwed = true;
    m_recorder.stop();
}

void CallRoom::hangUp()
{
    finishRecording();
    emit closeRequested();
}

void CallRoom::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_tasks.cancelAll();
    m_player.stop();
    if (!m_noteOwed)
        m_recorder.cancel();
    releaseWhenDone();
}

void CallRoom::recorded(const QByteArray &file)
{
    m_noteOwed = false;
    ++m_sending;
    m_sends.start([this, file](std::stop_token stop) { return send(file, stop); });
}

void CallRoom::notRecorded()
{
    m_noteOwed = false;
    setSendError(QStringLiteral("The voice note could not be recorded."));
    releaseWhenDone();
}

QCoro::Task<> CallRoom::send(QByteArray file, std::stop_token stop)
{
    // A stop comes only with the room itself going: Cancelled then unwinds past the count, touching nothing.
    try {
        co_await social::sendCallAttachment(m_api, m_username, audioDataUrl(file), stop);
        setSendError({});
    } catch (const Failure &failure) {
        setSendError(QStringLiteral("The voice note was not sent: ") + failure.text());
    }
    --m_sending;
    releaseWhenDone();
}

void CallRoom::sendPhoto(const QUrl &file)
{
    if (!file.isLocalFile() || !m_encodePhoto)
        return;
    ++m_sending;
    m_sends.start([this, path = file.toLocalFile()](std::stop_token stop) { return sendPicked(path, stop); });
}

QCoro::Task<> CallRoom::sendPicked(QString path, std::stop_token stop)
{
    struct Read
    {
        std::optional<QString> dataUrl;
        QString failure;
    };
    // Reading and encoding a photo takes longer than a frame: both run on a worker thread.
    const Read read = co_await onWorkerThread(
        [path, encode = m_encodePhoto]() -> Read {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return {std::nullopt, QStringLiteral("The photo could not be opened.")};
            const QByteArray bytes = file.read(photoFileMost + 1);
            if (bytes.isEmpty() || bytes.size() > photoFileMost)
                return {std::nullopt, QStringLiteral("This photo is too large to send.")};
            std::variant<QString, PictureRefusal> encoded = encode(bytes);
            if (auto *dataUrl = std::get_if<QString>(&encoded))
                return {std::move(*dataUrl), {}};
            if (std::get<PictureRefusal>(encoded) == PictureRefusal::TooLarge)
                return {std::nullopt, QStringLiteral("This photo is too large to send.")};
            return {std::nullopt, QStringLiteral("This file is no photo that can be sent.")};
        },
        stop);
    if (read.dataUrl) {
        try {
            co_await social::sendCallAttachment(m_api, m_username, *read.dataUrl, stop);
            setSendError({});
        } catch (const Failure &failure) {
            setSendError(QStringLiteral("The photo was not sent: ") + failure.text());
        }
    } else {
        setSendError(read.failure);
    }
    --m_sending;
    releaseWhenDone();
}

void CallRoom::setSendError(const QString &error)
{
    if (error == m_sendError)
        return;
    m_sendError = error;
    emit sendErrorChanged();
}

void CallRoom::releaseWhenDone()
{
    if (m_closed && !m_noteOwed && m_sending == 0)
        deleteLater();
}

} // namespace orvane

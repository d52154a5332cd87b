/*
 * Player commands are written down in plain fields, and only the report methods and
 * setTimeControl() emit signals, so nothing happens on its own after a command. open() numbers the
 * items from 1, and the reports carry the current number. A seek leaves its ticket behind for
 * finishSeek() to answer with. A test therefore lets the model act, reads the recorded fields, and
 * then sends the report it wants the model to handle.
 */
#pragma once
// A platform player that the test steers: it records what the model asks of it and reports whatever the
// test says, for the item that the test names (the current one unless told otherwise).

#include "platform/media_player.h"

#include <QList>
#include <QUrl>

#include <optional>
#include <utility>

namespace orvane::test {

class FakePlayer final : public MediaPlayer
{
    Q_OBJECT
public:
    Item open(const QUrl &url) override
    {
        // The exchange clears the address opened ahead whether or not it matches. After
        // openAhead(B) made item 2, open(B) returns 2 and records nothing new, while open(C)
        // forgets B and makes item 3.
        if (std::exchange(ahead, std::nullopt) == url)
            return m_current;
        opened.append(url);
        m_timeControl = TimeControl::Paused;
        return m_current = ++m_last;
    }
    void openAhead(const QUrl &url) override
    {
        // open() clears ahead, so the address has to be stored after it. The new item is also
        // current from this moment.
        open(url);
        ahead = url;
    }
    void close() override
    {
        ++closes;
        // The current item is kept, so a test can still send a late report for what was closed.
        ahead.reset();
    }
    Item currentItem() const override { return m_current; }
    void play() override
    {
        ++plays;
        // The time control does not follow; the test moves it with setTimeControl().
        playing = true;
    }
    void pause() override
    {
        ++pauses;
        playing = false;
    }
    TimeControl timeControl() const override { return m_timeControl; }
    void seek(double seconds, quint64 ticket) override
    {
        seeks.append(seconds);
        // Only the latest ticket is kept: after two seeks, finishSeek() answers the second.
        lastTicket = ticket;
    }
    double rate() const override { return m_rate; }
    void setRate(double rate) override { m_rate = rate; }
    void setVolume(double level) override { volume = level; }
    void setMuted(bool value) override { muted = value; }
    QList<AudioOutput> audioOutputs() const override { return outputs; }
    QString audioOutput() const override { return output; }
    void selectAudioOutput(const QString &name) override { output = name; }
    QSize videoSize() const override { return {}; }
    QList<VideoTrack> videoTracks() const override { return tracks; }
    void selectVideoTrack(qint64 id) override { selectedTrack = id; }

    // Reports, as the platform would send them.
    void ready(double duration) { emit itemReady(m_current, duration); }
    void fail(const QString &message = {}) { emit itemFailed(m_current, message); }
    void end() { emit itemEnded(m_current); }
    void interrupt() { emit itemInterrupted(m_current); }
    void refuse(const QString &message) { emit itemRefused(m_current, message); }
    void tick(double seconds, double duration = 0) { emit positionChanged(m_current, seconds, duration); }
    void finishSeek(bool finished = true) { emit seekFinished(m_current, lastTicket, finished); }
    void setTimeControl(TimeControl control, Item item = 0)
    {
        // Stored before the signal, so a listener that asks timeControl() gets the new value. Item
        // 0 stands for the current one, which is unambiguous because real numbers start at 1.
        m_timeControl = control;
        emit timeControlChanged(item ? item : m_current);
    }

    QList<QUrl> opened;
    // The address opened ahead, which the next open() of it takes on.
    std::optional<QUrl> ahead;
    double volume = 1;
    bool muted = false;
    QList<AudioOutput> outputs;
    QString output = QStringLiteral("auto");
    QList<double> seeks;
    QList<VideoTrack> tracks;
    qint64 selectedTrack = -1;
    quint64 lastTicket = 0;
    int plays = 0;
    int pauses = 0;
    int closes = 0;
    bool playing = false;

private:
    // Only ever counts up, so a number is not used twice and a report for an old item can be told
    // from one for the new.
    Item m_last = 0;
    Item m_current = 0;
    TimeControl m_timeControl = TimeControl::Paused;
    double m_rate = 1.0;
};

} // namespace orvane::test

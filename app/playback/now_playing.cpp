/*
 * Keeps one published entry that follows the current playback and passes desktop commands back to
 * it. A playback becomes current through setCurrent(), describes its episode with setItem() and
 * then reports time and rate through update(); both writes go through publish(), which copies the
 * entry to MPRIS and emits infoChanged(). Between writes the elapsed time is not stored but worked
 * out from the last write, its rate and the monotonic clock. In the other direction MPRIS signals
 * end in later(), which looks up the current playback only when the queued call runs.
 */
#include "now_playing.h"

#include "playback.h"

#include "platform/clock.h"
#include "platform/mpris.h"
#include "platform/screen_saver.h"

#include <cmath>

namespace orvane {

NowPlaying::NowPlaying(Clock &clock, MprisService *mpris, ScreenSaverInhibitor *inhibitor, QObject *parent)
    : QObject(parent), m_clock(clock), m_mpris(mpris), m_inhibitor(inhibitor)
{
    // Without MPRIS there is nothing to connect; the entry and the command methods work the same,
    // so the checks on m_mpris elsewhere must stay.
    if (!m_mpris)
        return;
    // MPRIS counts in microseconds and this class in seconds, so 12.5 s is answered as 12500000.
    // The position is asked for on demand, which is why it need not be pushed as it advances.
    m_mpris->setPositionSource([this] { return qint64(std::llround(currentElapsed() * 1e6)); });
    connect(m_mpris, &MprisService::playPauseRequested, this, &NowPlaying::togglePlayPause);
    connect(m_mpris, &MprisService::playRequested, this, &NowPlaying::play);
    connect(m_mpris, &MprisService::pauseRequested, this, &NowPlaying::pause);
    connect(m_mpris, &MprisService::seekRequested, this, [this](qlonglong micros) { skip(double(micros) / 1e6); });
    connect(m_mpris, &MprisService::positionRequested, this,
            [this](qlonglong micros) { changePosition(double(micros) / 1e6); });
    connect(m_mpris, &MprisService::nextRequested, this, &NowPlaying::next);
    connect(m_mpris, &MprisService::previousRequested, this, &NowPlaying::previous);
}

NowPlaying::~NowPlaying() = default;

void NowPlaying::setCurrent(Playback *playback)
{
    // The old playback's connection goes first; otherwise its phase changes would keep calling
    // updateInhibition() after it lost the controls.
    disconnect(m_phaseConnection);
    m_current = playback;
    if (playback)
        m_phaseConnection = connect(playback, &Playback::phaseChanged, this, &NowPlaying::updateInhibition);
    // Called directly as well, because the new playback may already be playing, and a null one has
    // to lift the inhibition.
    updateInhibition();
}

void NowPlaying::release(Playback *playback)
{
    if (!playback || m_current != playback)
        return;
    setCurrent(nullptr);
    clear();
}

void NowPlaying::configureRemoteCommands()
{
    if (m_configured)
        return;
    m_configured = true;
    // A desktop without a session bus, or with the name taken, still plays; it just has no remote.
    if (m_mpris)
        m_mpris->registerOn(QDBusConnection::sessionBus(),
                            QStringLiteral("orvane.instance%1").arg(QCoreApplication::applicationPid()));
}

void NowPlaying::setItem(const QString &title, const QString &artist, const QUrl &artwork, bool hasNext,
                         bool hasPrevious)
{
    // Starts from the existing entry so that duration and elapsed carry over; with the rate at 0
    // below, currentElapsed() stands still until the next update().
    NowPlayingInfo info = m_info.value_or(NowPlayingInfo{});
    info.title = title;
    info.artist = artist.isEmpty() ? std::nullopt : std::optional(artist);
    info.artwork = artwork;
    info.hasNext = hasNext;
    info.hasPrevious = hasPrevious;
    info.rate = 0;
    info.writtenAt = monotonicSeconds();
    publish(info);
}

void NowPlaying::update(bool playing, double elapsed, double duration, double rate)
{
    NowPlayingInfo info = m_info.value_or(NowPlayingInfo{});
    if (std::isfinite(duration) && duration > 0)
        info.duration = duration;
    if (std::isfinite(elapsed) && elapsed >= 0)
        info.elapsed = elapsed;
    info.rate = playing ? (rate > 0 ? rate : 1.0) : 0.0;
    info.writtenAt = monotonicSeconds();
    // Must be read before publish() replaces m_info, since it is the old entry's forecast. With
    // 100 s written 5 s ago at rate 1 the forecast is 105: a report of 105.3 is normal progress,
    // one of 130 is a jump and is announced as a seek. The first entry has no forecast to differ
    // from.
    const double expected = currentElapsed();
    const bool jumped = m_info && info.elapsed && std::abs(*info.elapsed - expected) > 1.0;
    publish(info);
    if (jumped && m_mpris)
        m_mpris->announceSeek(qint64(std::llround(*info.elapsed * 1e6)));
}

void NowPlaying::clear()
{
    if (!m_info)
        return;
    m_info.reset();
    if (m_mpris)
        m_mpris->setState({});
    emit infoChanged();
}

double NowPlaying::currentElapsed() const
{
    if (!m_info || !m_info->elapsed)
        return 0;
    // At rate 1.5, an entry of 60 s written 4 s ago reads 66; a paused entry has rate 0 and stays
    // at 60. The cap below keeps a late report from running past the end.
    double elapsed = *m_info->elapsed + (monotonicSeconds() - m_info->writtenAt) * m_info->rate;
    if (m_info->duration)
        elapsed = std::min(elapsed, *m_info->duration);
    return elapsed;
}

void NowPlaying::publish(NowPlayingInfo info)
{
    // writtenAt takes part in the comparison, so an entry is dropped here only when the clock
    // reading is unchanged too.
    if (m_info == info)
        return;
    m_info = std::move(info);
    if (m_mpris) {
        MprisService::State state;
        state.status = m_info->rate > 0 ? MprisService::Status::Playing : MprisService::Status::Paused;
        state.title = m_info->title.value_or(QString());
        state.artist = m_info->artist.value_or(QString());
        state.artwork = m_info->artwork;
        state.hasNext = m_info->hasNext;
        state.hasPrevious = m_info->hasPrevious;
        state.lengthMicros = m_info->duration ? qint64(std::llround(*m_info->duration * 1e6)) : 0;
        // A paused entry has rate 0, but MPRIS is told of the pause through the status and keeps
        // the last rate it was given.
        state.rate = m_info->rate > 0 ? m_info->rate : m_mpris->state().rate;
        m_mpris->setState(state);
    }
    emit infoChanged();
}

// Each command is answered at once and acts on a later turn of the event loop, on whichever playback is
// current by then.
void NowPlaying::later(std::function<void(Playback &)> action)
{
    // `this` is the context object, so a call still queued when this object is destroyed is
    // discarded and never touches m_current.
    QMetaObject::invokeMethod(
        this,
        [this, action = std::move(action)] {
            if (m_current)
                action(*m_current);
        },
        Qt::QueuedConnection);
}

void NowPlaying::togglePlayPause()
{
    later([](Playback &playback) { playback.remoteToggle(); });
}

void NowPlaying::play()
{
    later([](Playback &playback) { playback.remotePlayPause(true); });
}

void NowPlaying::pause()
{
    later([](Playback &playback) { playback.remotePlayPause(false); });
}

void NowPlaying::skip(double delta)
{
    later([delta](Playback &playback) { playback.remoteSkip(delta); });
}

void NowPlaying::changePosition(double seconds)
{
    later([seconds](Playback &playback) { playback.remoteSeek(seconds); });
}

void NowPlaying::next()
{
    later([](Playback &playback) { playback.playNext(); });
}

void NowPlaying::previous()
{
    later([](Playback &playback) { playback.playPrevious(); });
}

void NowPlaying::updateInhibition()
{
    // Buffering and Paused count as not playing, so the screen saver may start during them.
    if (m_inhibitor)
        m_inhibitor->setInhibited(m_current && m_current->phase() == PlaybackPhase::Playing);
}

double NowPlaying::monotonicSeconds() const
{
    return std::chrono::duration<double>(m_clock.monotonic().time_since_epoch()).count();
}

} // namespace orvane

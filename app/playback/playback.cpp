/*
 * Drives one player through the life of an episode: opening, resuming, playing, recovering from
 * failures and moving to the next route. load() opens an item, handleReady() seeks to the saved
 * position or starts at once, and from then on the player's reports set the phase, position and
 * subtitle. Work that waits takes the current m_generation with it and does nothing if the number
 * has moved on, while reports about an item that is no longer owned are dropped. While
 * m_resumePending is set the starting position is not settled, so time reports are ignored and
 * nothing is saved. Failures meet in fail(), which either schedules a refresh() or ends in the
 * Failed phase.
 */
#include "playback.h"

#include "either_stop.h"
#include "now_playing.h"
#include "playback_preferences.h"
#include "quality_limit.h"

#include "app/client/anime_library.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/settings.h"

#include <QFileInfo>

#include <cmath>

namespace orvane {

namespace {

// NaN and both infinities fail, so callers can go on to compare and store the value.
bool finiteAtLeast(double value, double low)
{
    return std::isfinite(value) && value >= low;
}

// The pause before the n-th automatic recovery in a row: n × 1.4 s, at most 8 s, in whole milliseconds.
std::chrono::milliseconds recoveryDelay(int attempt)
{
    // Attempt 2 waits 2800 ms; attempt 6 would come to 8.4 s and is held to 8000 ms.
    return std::chrono::milliseconds(qint64(std::min(attempt * 1.4, 8.0) * 1000));
}

bool localFileExists(const QUrl &url)
{
    // canonicalFilePath() follows symbolic links and is empty when the target does not exist,
    // hence the emptiness check before it is used.
    const QString path = url.toLocalFile();
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return (!resolved.isEmpty() && QFileInfo::exists(resolved)) || QFileInfo::exists(path);
}

} // namespace

Playback::Playback(PlaybackRoute route, Services services, QObject *parent)
    : QObject(parent), m_player(services.player), m_settings(services.settings), m_clock(services.clock),
      m_library(services.library), m_transfer(services.transfer), m_nowPlaying(services.nowPlaying),
      m_route(std::move(route)), m_subtitleDelay(services.settings.real(subtitleDelayKey).value_or(0))
{
    connect(&m_player, &MediaPlayer::itemReady, this, &Playback::handleReady);
    connect(&m_player, &MediaPlayer::itemFailed, this, &Playback::handleItemFailed);
    connect(&m_player, &MediaPlayer::itemEnded, this, &Playback::handleEnded);
    connect(&m_player, &MediaPlayer::itemInterrupted, this, &Playback::handleInterrupted);
    connect(&m_player, &MediaPlayer::itemRefused, this, &Playback::handleRefused);
    connect(&m_player, &MediaPlayer::timeControlChanged, this, &Playback::handleTimeControl);
    connect(&m_player, &MediaPlayer::positionChanged, this, &Playback::handleTick);
    connect(&m_player, &MediaPlayer::seekFinished, this, &Playback::handleSeekFinished);
}

Playback::~Playback()
{
    // Has an effect only while this playback is still the current one; a successor's entry is left
    // alone.
    m_nowPlaying.release(this);
}

double Playback::storedResume(const Settings &settings, const QString &key)
{
    return settings.real(resumePrefix + key).value_or(0);
}

// Lifecycle.

void Playback::start()
{
    if (m_started)
        return;
    m_started = true;
    // Has to precede load(), which describes the episode to the desktop only when this playback is
    // the current one.
    m_nowPlaying.setCurrent(this);
    m_nowPlaying.configureRemoteCommands();
    load(m_route);
}

void Playback::load(PlaybackRoute route)
{
    // Must run before m_route is replaced: the position is stored under the key of the episode
    // being left.
    saveResume();
    detachItem();
    // A reload of the same episode, as recovery does, keeps the count of attempts; clearing it
    // here would let a broken stream recover without end.
    if (route.key != m_route.key) {
        m_autoRetries = 0;
        m_recoveryAnchor = -1;
    }
    if (!route.url.isLocalFile())
        m_usedRemoteFallback = false;
    // The old item is given up before the pause, so the pause is not taken for the viewer's own
    // and does not set the Paused phase.
    newGeneration();
    m_player.pause();

    m_route = std::move(route);
    emit routeChanged();
    setPhase(PlaybackPhase::Loading);
    setError(std::nullopt);
    setSubtitleNotice(m_route.subtitleMessage);
    setPosition(0);
    setDuration(0);
    // No position falls into bucket -1, so the first tick always counts as a new bucket.
    m_lastSaved = -1;
    m_resumePending = true;
    m_readyHandled = false;
    m_accountedPosition = 0;
    m_pendingSeek = PendingSeek::None;
    setCaptions({}, m_route.subtitleURL ? std::optional(m_route.subtitleURL->toString()) : std::nullopt, std::nullopt);
    setSubtitle({});
    // Every episode the player opens is what the desktop shows, not only the first one.
    if (m_nowPlaying.current() == this)
        m_nowPlaying.setItem(m_route.title, m_route.episodeLabel,
                             m_route.anime ? m_route.anime->cover.value_or(QUrl()) : QUrl(), bool(m_route.next),
                             bool(m_route.previous));

    // Checked before the player is asked to open anything; a missing file is final and uses up no
    // recovery attempts.
    if (m_route.url.isLocalFile() && !localFileExists(m_route.url)) {
        fail(Texts::offlineMissing, false);
        return;
    }
    m_item = m_player.open(m_route.url);
    startTimeout();
    if (m_route.subtitleURL)
        startCaptionLoad(*m_route.subtitleURL);
}

void Playback::stop()
{
    // The sleep timer belongs to the session and not to an episode: load() leaves it running, and
    // only stopping, expiry or a new setting ends it.
    setSleepTimer(std::nullopt);
    // Comes before the generation changes and the player closes, while position and phase still
    // describe what was watched.
    saveResume();
    newGeneration();
    m_player.pause();
    detachItem();
    m_player.close();
    m_nowPlaying.release(this);
    m_started = false;
}

void Playback::detachItem()
{
    // Ends the side work of the item being left but does not give up the item itself; load() and
    // stop() call newGeneration() for that.
    cancelTimeout();
    cancelCaptions();
    ++m_captionGeneration;
}

void Playback::newGeneration()
{
    // Retires every earlier wait and resolution at once. Clearing m_pendingSeek also makes a late
    // completion of a resume or restart seek count for nothing.
    ++m_generation;
    m_item = 0;
    m_pendingSeek = PendingSeek::None;
}

// Platform reports.

void Playback::handleReady(MediaPlayer::Item item, double duration)
{
    // Readiness is acted on once per load; a repeated report would otherwise seek back to the
    // saved position in the middle of playback.
    if (!owns(item) || m_readyHandled)
        return;
    m_readyHandled = true;
    setDuration(std::isfinite(duration) && duration > 0 ? duration : 0);
    applyResumeOrPlay();
}

void Playback::applyResumeOrPlay()
{
    const double stored = storedResume(m_settings, m_route.key);
    // A resume needs a known duration. Positions within resumeEndMargin of the end start from the
    // beginning, so that the episode does not finish as soon as it opens.
    if (finiteAtLeast(stored, minimumResume) && m_duration > 0 && stored < m_duration - resumeEndMargin) {
        // Set before the seek is issued, so the completion is recognised even if it arrives during
        // the call. Playback starts in handleSeekFinished(), not here.
        m_pendingSeek = PendingSeek::Resume;
        m_player.seek(stored, ++m_seekTicket);
        return;
    }
    beginPlaying();
}

void Playback::beginPlaying()
{
    // Cleared before play(), because handleTimeControl() ignores reports while it is set and the
    // change to Playing would be lost.
    m_resumePending = false;
    setPhase(PlaybackPhase::Buffering);
    m_player.play();
    startTimeout();
    publishNowPlaying(true);
}

void Playback::handleSeekFinished(MediaPlayer::Item item, quint64 ticket, bool finished)
{
    // Only the newest resume or restart seek passes. The viewer's ordinary seeks leave
    // m_pendingSeek at None and need no follow-up.
    if (!owns(item) || ticket != m_seekTicket || m_pendingSeek == PendingSeek::None)
        return;
    const PendingSeek kind = std::exchange(m_pendingSeek, PendingSeek::None);
    if (kind == PendingSeek::Resume) {
        if (!finished) {
            fail(Texts::resumeFailed, true);
            return;
        }
        // The time before the saved position was credited when it was watched.
        m_accountedPosition = std::max(m_accountedPosition, storedResume(m_settings, m_route.key));
        beginPlaying();
        return;
    }
    if (!finished) {
        fail(Texts::restartFailed, false);
        return;
    }
    // A restart has now really reached the beginning. m_accountedPosition is left as it was, so
    // watching the same part again adds no watched time.
    setPosition(0);
    m_lastSaved = -1;
    m_resumePending = false;
    m_player.play();
    startTimeout();
}

void Playback::handleItemFailed(MediaPlayer::Item item, const QString &message)
{
    if (!owns(item))
        return;
    const bool offline = m_route.url.isLocalFile();
    if (offline && !m_usedRemoteFallback && m_route.remoteFallback) {
        // load() clears this flag again for an online address. It stays set when the fallback is
        // itself a local file, which then fails for good instead of being opened over and over.
        m_usedRemoteFallback = true;
        // A copy, because load() replaces m_route; the episode's key is kept, so the saved
        // position still applies.
        PlaybackRoute online = m_route;
        online.url = *m_route.remoteFallback;
        online.subtitleMessage = Texts::offlineFallback;
        load(std::move(online));
        return;
    }
    if (offline) {
        fail(Texts::offlineBroken, false);
        return;
    }
    fail(message.isEmpty() ? Texts::notPlayable : Texts::notPlayable + QStringLiteral(" (") + message + u')', true);
}

void Playback::handleEnded(MediaPlayer::Item item)
{
    if (!owns(item))
        return;
    // Set first, since saveResume() refuses in this phase and so cannot write back the position
    // removed below.
    setPhase(PlaybackPhase::Ended);
    cancelTimeout();
    setSubtitle({});
    m_settings.remove(resumePrefix + m_route.key);
    recordHistory(true);
}

void Playback::handleInterrupted(MediaPlayer::Item item)
{
    if (owns(item))
        fail(Texts::interrupted, true);
}

void Playback::handleRefused(MediaPlayer::Item item, const QString &message)
{
    if (!owns(item))
        return;
    // A saved copy takes the offline road, with its fallback to the online source.
    if (m_route.url.isLocalFile()) {
        handleItemFailed(item, message);
        return;
    }
    // A fresh source of the same stream would be refused alike: no automatic recovery, Retry still asks.
    fail(Texts::insecureSource(), false);
}

QString Playback::Texts::insecureSource()
{
    // English only, like every other text of the player.
    return QStringLiteral("This episode's source includes an address that is not secure (http:), so it was not "
                          "played. Retrying asks the service for a fresh source.");
}

void Playback::handleTimeControl(MediaPlayer::Item item)
{
    // Also keeps out the pauses made by restart() while its seek is under way, and late reports
    // that would overwrite Failed or Ended.
    if (!owns(item) || m_resumePending || m_phase == PlaybackPhase::Failed || m_phase == PlaybackPhase::Ended)
        return;
    switch (m_player.timeControl()) {
    case MediaPlayer::TimeControl::Paused:
        setPhase(PlaybackPhase::Paused);
        cancelTimeout();
        // Needs the phase set above: saveResume() writes only while playing, paused or buffering.
        saveResume();
        publishNowPlaying(false);
        break;
    case MediaPlayer::TimeControl::Waiting:
        setPhase(PlaybackPhase::Buffering);
        startTimeout();
        break;
    case MediaPlayer::TimeControl::Playing: {
        setPhase(PlaybackPhase::Playing);
        cancelTimeout();
        const double rate = defaultPlaybackRate(m_settings);
        // The preferred rate is applied each time playing begins. The tolerance avoids setting a
        // rate that differs only by rounding.
        if (rate > 0 && std::abs(rate - m_player.rate()) > 0.01)
            m_player.setRate(rate);
        publishNowPlaying(true);
        break;
    }
    }
}

void Playback::handleTick(MediaPlayer::Item item, double seconds, double duration)
{
    if (!owns(item) || m_resumePending || m_phase == PlaybackPhase::Failed || m_phase == PlaybackPhase::Ended)
        return;
    if (!std::isfinite(seconds))
        return;
    setPosition(std::max(0.0, seconds));
    // m_recoveryAnchor is where the last failure happened, -1 for none. Only after the position
    // has moved far enough from it are the recovery attempts given back, so a stream that keeps
    // breaking at one spot still runs out of them.
    if (m_recoveryAnchor >= 0 && std::abs(m_position - m_recoveryAnchor) >= budgetRestoringProgress) {
        m_autoRetries = 0;
        m_recoveryAnchor = -1;
    }
    if (std::isfinite(duration) && duration > 0)
        setDuration(duration);
    updateSubtitle();
    // Time is cut into steps of saveStep whole seconds, and a save happens when the step changes.
    // A jump backwards changes it too, so the stored position follows the viewer in both
    // directions.
    const int bucket = int(std::floor(m_position)) / saveStep;
    if (bucket != m_lastSaved) {
        m_lastSaved = bucket;
        saveResume();
        publishNowPlaying(m_phase == PlaybackPhase::Playing);
    }
}

// Watchdog and recovery.

void Playback::startTimeout()
{
    // At most one watchdog counts at a time; each call starts the full wait again.
    cancelTimeout();
    const quint64 generation = m_generation;
    m_scope.start([this, generation, own = m_timeoutStop.get_token()](std::stop_token scope) -> QCoro::Task<> {
        const EitherStop stop(scope, own);
        co_await m_clock.sleepAtLeast(watchdogTime, stop.token());
        // The generation check keeps a watchdog from failing an item opened after it was started;
        // isLoading() lets it pass when loading has ended in the meantime.
        if (generation == m_generation && isLoading())
            fail(Texts::timedOut, true);
    });
}

void Playback::cancelTimeout()
{
    m_timeoutStop.request_stop();
    // A stop source cannot be reset once stop is requested, so the next watchdog needs a new one;
    // a running task keeps the token it took at its start.
    m_timeoutStop = std::stop_source();
}

void Playback::fail(const QString &message, bool retryable)
{
    // Has to come first: the phase set further down is Loading or Failed, and saveResume() writes
    // in neither.
    saveResume();
    newGeneration();
    m_player.pause();
    m_player.close();
    cancelTimeout();
    cancelCaptions();
    setSubtitle({});
    if (retryable && m_autoRetries < recoveryBudget) {
        // Counted before the delay is computed, so the first recovery waits 1.4 s. Until the
        // budget is spent the viewer sees Loading and no error.
        ++m_autoRetries;
        m_recoveryAnchor = m_position;
        setPhase(PlaybackPhase::Loading);
        setError(std::nullopt);
        const quint64 generation = m_generation;
        m_scope.start([this, generation, delay = recoveryDelay(m_autoRetries)](std::stop_token stop) -> QCoro::Task<> {
            co_await m_clock.sleepAtLeast(delay, stop);
            // A stop, another episode or a manual retry during the delay moves the generation on,
            // and this recovery then does nothing.
            if (generation == m_generation && m_phase == PlaybackPhase::Loading && !m_error)
                refresh(false);
        });
        return;
    }
    setPhase(PlaybackPhase::Failed);
    setError(message);
}

void Playback::refresh(bool resetBudget)
{
    // A recovery passes false, so that its own reload does not refill the budget that limits it.
    if (resetBudget)
        m_autoRetries = 0;
    newGeneration();
    m_player.pause();
    setPhase(PlaybackPhase::Loading);
    setError(std::nullopt);
    // Covers the wait for a fresh source; load() starts the watchdog again once there is an item
    // to open.
    startTimeout();
    if (!m_route.reload) {
        load(m_route);
        return;
    }
    loadWhenResolved(m_route.reload);
}

void Playback::loadWhenResolved(PlaybackRoute::Action resolve)
{
    // The action is taken by value because callers pass a member of m_route, which load() replaces
    // while the task is alive. If the watchdog fails the attempt first, the generation has moved
    // on and a late result is dropped.
    const quint64 generation = m_generation;
    m_scope.start([this, generation, resolve = std::move(resolve)](std::stop_token stop) -> QCoro::Task<> {
        try {
            PlaybackRoute resolved = co_await resolve(stop);
            if (generation == m_generation && !stop.stop_requested())
                load(std::move(resolved));
        } catch (const Failure &failure) {
            // A failed resolution is final for this attempt: a fresh source cannot cure it.
            if (generation == m_generation && !stop.stop_requested())
                fail(failure.text(), false);
        }
    });
}

// Resume positions, history and watched time.

void Playback::saveResume()
{
    // While the start is unsettled the position does not yet reflect the saved one, and writing it
    // would overwrite the place to resume from.
    if (m_resumePending || !finiteAtLeast(m_position, minimumResume))
        return;
    if (m_phase != PlaybackPhase::Playing && m_phase != PlaybackPhase::Paused && m_phase != PlaybackPhase::Buffering)
        return;
    m_settings.setReal(resumePrefix + m_route.key, m_position);
    recordHistory(false);
}

void Playback::recordHistory(bool completed)
{
    if (!m_route.anime)
        return;
    const double duration = finiteAtLeast(m_duration, 0) ? m_duration : 0;
    m_library.recordWatch(m_route.anime, m_route.episode, m_route.language, m_position, duration, completed);
    // Credits only progress beyond the furthest position accounted for. With 300 s accounted, a
    // report at 320 gives 20; after going back to 100 the reports give 0 until 320 is passed
    // again.
    const double delta = m_position - m_accountedPosition >= 0 ? m_position - m_accountedPosition : 0;
    m_accountedPosition = std::max(m_accountedPosition, m_position);
    emit watchReported(m_route.anime->id, m_route.anime->title, m_route.episode, completed, delta, m_duration);
}

// Transport.

bool Playback::seekTo(double seconds)
{
    // Negative, NaN and infinite targets are refused, and the return value tells callers whether
    // to announce the seek.
    if (!(seconds == 0 || (std::isfinite(seconds) && seconds > 0)))
        return false;
    if (m_phase == PlaybackPhase::Failed)
        return false;
    // With a duration of 1400, a request for 1500 goes to 1400; with the duration unknown there is
    // no upper limit.
    const double target = m_duration > 0 ? std::min(seconds, m_duration) : std::abs(seconds);
    m_player.seek(target);
    // Set at once instead of waiting for the next tick, so callers can announce m_position as the
    // new place.
    setPosition(target);
    return true;
}

void Playback::seek(double seconds)
{
    seekTo(seconds);
}

void Playback::playNext()
{
    playRoute(m_route.next);
}

void Playback::playPrevious()
{
    playRoute(m_route.previous);
}

void Playback::playRoute(const PlaybackRoute::Action &action)
{
    // Refused while something is loading, so repeated presses of Next do not start several
    // resolutions.
    if (!action || isLoading())
        return;
    // From here reports about the old item are ignored, although the player is paused only when
    // load() runs with the resolved route.
    newGeneration();
    setPhase(PlaybackPhase::Loading);
    setError(std::nullopt);
    startTimeout();
    loadWhenResolved(action);
}

void Playback::restart()
{
    if (isLoading() || m_phase == PlaybackPhase::Failed || m_item == 0)
        return;
    m_autoRetries = 0;
    m_recoveryAnchor = -1;
    m_settings.remove(resumePrefix + m_route.key);
    // Set before the pause below, whose report would otherwise set the Paused phase and store the
    // old position again. It is cleared when the seek to 0 finishes.
    m_resumePending = true;
    setPhase(PlaybackPhase::Buffering);
    setSubtitle({});
    m_player.pause();
    m_pendingSeek = PendingSeek::Restart;
    m_player.seek(0, ++m_seekTicket);
    startTimeout();
}

void Playback::setSleepTimer(std::optional<double> seconds)
{
    // The earlier timer is cancelled whatever the argument, so a null, zero, negative or
    // non-finite value simply switches it off.
    m_sleepStop.request_stop();
    m_sleepStop = std::stop_source();
    const bool runs = seconds && std::isfinite(*seconds) && *seconds > 0;
    // 1800 s gives a deadline 1800000 ms from now. The deadline is the published value; the wait
    // itself runs on the duration.
    const std::optional<QDateTime> deadline
        = runs ? std::optional(m_clock.now().addMSecs(qint64(*seconds * 1000))) : std::nullopt;
    if (deadline != m_sleepDeadline) {
        m_sleepDeadline = deadline;
        emit sleepDeadlineChanged();
    }
    if (!runs)
        return;
    const auto duration = std::chrono::milliseconds(qint64(*seconds * 1000));
    m_scope.start([this, duration, own = m_sleepStop.get_token()](std::stop_token scope) -> QCoro::Task<> {
        const EitherStop stop(scope, own);
        co_await m_clock.sleepAtLeast(duration, stop.token());
        // Nothing is checked after the wait, so this relies on a cancelled sleepAtLeast() not
        // returning normally. The generation is left out on purpose: the timer holds across
        // episodes.
        m_player.pause();
        m_sleepDeadline.reset();
        emit sleepDeadlineChanged();
    });
}

namespace {

// The segment is half open: for 60 to 150, position 149 gives 150 and position 150 gives nothing,
// so the offer disappears once taken. With a duration of 1400, an end of exactly 1400 is accepted
// only when mayRunToTheEnd is set, and an end beyond it never.
std::optional<double> skipTarget(const std::optional<StreamInfo::Skip::Segment> &segment, double position,
                                 double duration, bool mayRunToTheEnd)
{
    if (!segment || duration <= 0)
        return std::nullopt;
    const double start = segment->start;
    const double end = segment->end;
    if (!finiteAtLeast(start, 0) || !std::isfinite(end) || start >= end)
        return std::nullopt;
    if (position < start || position >= end)
        return std::nullopt;
    if (mayRunToTheEnd ? end > duration : end >= duration)
        return std::nullopt;
    return end;
}

} // namespace

std::optional<double> Playback::introSkipTarget() const
{
    if (!m_route.info || !m_route.info->skip)
        return std::nullopt;
    return skipTarget(m_route.info->skip->intro, m_position, m_duration, false);
}

std::optional<double> Playback::outroSkipTarget() const
{
    if (!m_route.info || !m_route.info->skip)
        return std::nullopt;
    return skipTarget(m_route.info->skip->outro, m_position, m_duration, true);
}

void Playback::setQualityLimit(qint64 peakBitRate, int maxWidth, int maxHeight)
{
    // The choice is made among the tracks of the open item. The limit is not stored here, so it
    // has to be given again for another item.
    if (m_item == 0)
        return;
    const QualityLimit limit{peakBitRate, maxWidth, maxHeight};
    m_player.selectVideoTrack(chooseVideoTrack(m_player.videoTracks(), limit).value_or(0));
}

void Playback::viewerPlay()
{
    m_player.play();
    emit viewerTransport(QStringLiteral("play"), m_position);
}

void Playback::viewerPause()
{
    m_player.pause();
    emit viewerTransport(QStringLiteral("pause"), m_position);
}

void Playback::viewerSeek(double seconds)
{
    // Announces m_position and not the request, so listeners get the target after it was held to
    // the duration.
    if (seekTo(seconds))
        emit viewerTransport(QStringLiteral("seek"), m_position);
}

void Playback::viewerRestart()
{
    restart();
    emit viewerTransport(QStringLiteral("seek"), 0);
}

// Remote commands.

// The desktop's media controls and keys are the viewer's too: each command that moves the player is
// announced like the screen's own.

void Playback::remotePlayPause(bool play)
{
    // While a resume or restart seek is pending, a play command would start the player before its
    // position is settled.
    if (m_phase == PlaybackPhase::Failed || m_phase == PlaybackPhase::Ended || m_resumePending)
        return;
    if (play)
        m_player.play();
    else
        m_player.pause();
    emit viewerTransport(play ? QStringLiteral("play") : QStringLiteral("pause"), m_position);
}

void Playback::remoteToggle()
{
    // Asks the player and not m_phase, so only real playing is paused; while it waits for data the
    // command means play.
    if (m_player.timeControl() == MediaPlayer::TimeControl::Playing) {
        m_player.pause();
        emit viewerTransport(QStringLiteral("pause"), m_position);
    } else {
        remotePlayPause(true);
    }
}

void Playback::remoteSkip(double delta)
{
    if (isLoading() || m_phase == PlaybackPhase::Failed || m_phase == PlaybackPhase::Ended)
        return;
    // From 5 s a step of -10 goes to 0; from 1395 s of 1400 a step of 10 goes to 1400.
    double target = std::max(0.0, m_position + delta);
    if (m_duration > 0)
        target = std::min(target, m_duration);
    m_player.seek(target);
    setPosition(target);
    emit viewerTransport(QStringLiteral("seek"), m_position);
    // Published at once and not at the next save step; NowPlaying::update() then notices the jump
    // and announces it to the desktop.
    publishNowPlaying(m_player.timeControl() == MediaPlayer::TimeControl::Playing);
}

void Playback::remoteSeek(double seconds)
{
    if (isLoading() || m_phase == PlaybackPhase::Failed || m_phase == PlaybackPhase::Ended)
        return;
    if (seekTo(seconds))
        emit viewerTransport(QStringLiteral("seek"), m_position);
    // Runs for a refused seek too, so the desktop gets the position that actually holds.
    publishNowPlaying(m_player.timeControl() == MediaPlayer::TimeControl::Playing);
}

void Playback::publishNowPlaying(bool playing)
{
    if (m_nowPlaying.current() == this)
        m_nowPlaying.update(playing, m_position, m_duration, defaultPlaybackRate(m_settings));
}

// Published state.

void Playback::setPhase(PlaybackPhase phase)
{
    // Like the setters below, this signals real changes only and stores the value before emitting,
    // so listeners read the new one. NowPlaying listens here to hold off the screen saver.
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit phaseChanged();
}

void Playback::setError(std::optional<QString> error)
{
    if (error == m_error)
        return;
    m_error = std::move(error);
    emit errorChanged();
}

void Playback::setSubtitleNotice(std::optional<QString> notice)
{
    if (notice == m_subtitleNotice)
        return;
    m_subtitleNotice = std::move(notice);
    emit subtitleNoticeChanged();
}

void Playback::setSubtitle(const QString &text)
{
    if (text == m_subtitle)
        return;
    m_subtitle = text;
    emit subtitleChanged();
}

void Playback::setPosition(double seconds)
{
    if (seconds == m_position)
        return;
    m_position = seconds;
    emit positionChanged();
}

void Playback::setDuration(double seconds)
{
    if (seconds == m_duration)
        return;
    m_duration = seconds;
    emit durationChanged();
}

} // namespace orvane

/*
 * Counts finished episodes and played time since the viewer's last sign of activity and asks
 * whether anybody is still watching once a threshold is reached. addPlayedTime() raises that
 * question by itself, while the episode count is judged only when checkEpisodes() is called. An
 * open question lives in m_asking and runs a countdown task; noteActivity() withdraws it and
 * clears the counts, and a countdown that runs out withdraws it and emits timedOut().
 */
#include "watch_guard.h"

#include "either_stop.h"

#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {
const QString unanswered
    = QStringLiteral(" without a tap. If nobody answers, OrvanePlayer pauses and closes so the screen can lock.");
}

QString WatchGuard::Reason::message() const
{
    if (kind == Kind::Episodes)
        return countedNoun(count, QStringLiteral("episode"), QStringLiteral("episodes"))
            + QStringLiteral(" played in a row") + unanswered;
    return QStringLiteral("This has been playing for ") + durationText(count) + unanswered;
}

// 45 gives minutes, 120 gives whole hours, and 150 gives "2 h 30 min".
QString WatchGuard::durationText(int minutes)
{
    if (minutes < 60)
        return countedNoun(minutes, QStringLiteral("minute"), QStringLiteral("minutes"));
    const int hours = minutes / 60;
    if (minutes % 60 != 0)
        return QStringLiteral("%1 h %2 min").arg(hours).arg(minutes % 60);
    return countedNoun(hours, QStringLiteral("hour"), QStringLiteral("hours"));
}

WatchGuard::WatchGuard(Settings &settings, Clock &clock, QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock)
{
}

bool WatchGuard::isEnabled() const
{
    return m_settings.flag(enabledKey, true);
}

int WatchGuard::episodeThreshold() const
{
    // Clamped as a 64-bit number before narrowing, so a huge stored value ends at 8 instead of
    // wrapping.
    return int(std::clamp<qint64>(m_settings.integer(episodesKey).value_or(4), 2, 8));
}

// 0 turns the long-playback question off; any positive finite value is raised to at least 30
// minutes.
double WatchGuard::longPlaybackMinutes() const
{
    std::optional<double> stored = m_settings.real(minutesKey);
    if (!stored)
        if (const auto integer = m_settings.integer(minutesKey))
            stored = double(*integer);
    const double minutes = stored.value_or(150);
    if (!std::isfinite(minutes) || minutes <= 0)
        return 0;
    return std::clamp(minutes, 30.0, 600.0);
}

void WatchGuard::ask(Reason reason)
{
    m_asking = reason;
    emit askingChanged();
    setRemaining(countdownSeconds);
    m_countdownStop.request_stop();
    m_countdownStop = std::stop_source();
    m_scope.start([this, own = m_countdownStop.get_token()](std::stop_token scope) -> QCoro::Task<> {
        const EitherStop stop(scope, own);
        while (true) {
            co_await m_clock.sleepAtLeast(std::chrono::seconds(1), stop.token());
            if (!m_asking)
                co_return;
            // The second just waited was the last one. From 3 the display goes to 2 and 1, and the
            // third wait ends here.
            if (m_remaining < 2) {
                setRemaining(0);
                // Copied because reset() clears m_asking; the signal comes last, so its listeners
                // find the question already closed.
                const Reason reason = *m_asking;
                reset();
                emit timedOut(reason);
                co_return;
            }
            setRemaining(m_remaining - 1);
        }
    });
}

// Closes the question but leaves the counts alone; noteActivity() clears those itself.
void WatchGuard::reset()
{
    m_countdownStop.request_stop();
    m_countdownStop = std::stop_source();
    if (m_asking) {
        m_asking.reset();
        emit askingChanged();
    }
    setRemaining(countdownSeconds);
}

// True while a question is open, including one opened by this call.
bool WatchGuard::checkEpisodes()
{
    if (m_asking)
        return true;
    if (!isEnabled())
        return false;
    const int finished = m_episodesFinished;
    if (finished <= 0 || finished < episodeThreshold())
        return false;
    ask({Reason::Kind::Episodes, finished});
    return true;
}

void WatchGuard::noteActivity()
{
    setCounts(0, 0);
    if (m_asking)
        reset();
}

void WatchGuard::noteEpisodeEnded()
{
    // Played time starts again with each episode, so the long-playback limit applies within a
    // single one.
    setCounts(m_episodesFinished + 1, 0);
}

void WatchGuard::addPlayedTime(double seconds)
{
    if (m_asking)
        return;
    setCounts(m_episodesFinished, m_playedSeconds + seconds);
    const double minutes = longPlaybackMinutes();
    if (minutes == 0)
        return;
    if (isEnabled() && m_playedSeconds / 60 >= minutes) {
        // Cleared before asking, so another full stretch must be played before this question can
        // return.
        setCounts(m_episodesFinished, 0);
        ask({Reason::Kind::LongPlayback, int(std::lround(minutes))});
    }
}

QString WatchGuard::countdownText() const
{
    return m_remaining >= 1 ? QStringLiteral("Pausing in %1 s").arg(m_remaining) : QStringLiteral("Pausing");
}

void WatchGuard::setRemaining(int seconds)
{
    if (seconds == m_remaining)
        return;
    m_remaining = seconds;
    emit remainingChanged();
}

void WatchGuard::setCounts(int episodes, double seconds)
{
    const bool changed = episodes != m_episodesFinished;
    m_episodesFinished = episodes;
    m_playedSeconds = seconds;
    // Played time changes without a signal; only the episode count is announced.
    if (changed)
        emit countsChanged();
}

} // namespace orvane

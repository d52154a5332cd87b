/*
 * Decides what follows when playback ends or fails, and runs the countdown to the next episode.
 * The panel and its texts are not stored but worked out from the playback's phase, its route, the
 * auto-next setting and the seconds left, so a change in one of these has to emit changed. A phase
 * change starts or cancels the countdown, with the guard asked in between; the viewer's answers
 * come in through the invokable methods.
 */
#include "player_episode_end.h"

#include "app/playback/either_stop.h"
#include "app/playback/playback.h"
#include "app/playback/watch_guard.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace orvane {

PlayerEpisodeEnd::PlayerEpisodeEnd(Services services, QObject *parent)
    : QObject(parent), m_services(services),
      m_repair(std::make_unique<OfflineRepair>(services.downloads, services.playback.route().url,
                                               services.playback.route().key))
{
    connect(&m_services.playback, &Playback::phaseChanged, this, &PlayerEpisodeEnd::handlePhaseChange);
    connect(&m_services.playback, &Playback::routeChanged, this, [this] {
        m_repair->follow(m_services.playback.route().url, m_services.playback.route().key);
        emit changed();
    });
    connect(&m_services.settings, &Settings::changed, this, [this](const QString &key) {
        if (key == autoNextKey)
            emit changed();
    });
}

PlayerEpisodeEnd::~PlayerEpisodeEnd()
{
    m_autoNextStop.request_stop();
}

bool PlayerEpisodeEnd::autoNextOn() const
{
    return m_services.settings.flag(autoNextKey, true);
}

bool PlayerEpisodeEnd::hasNext() const
{
    return bool(m_services.playback.route().next);
}

PlayerPanel PlayerEpisodeEnd::panel() const
{
    return panelFor(m_services.playback.phase(), autoNextOn(), hasNext(), m_autoNextLeft);
}

QString PlayerEpisodeEnd::panelName() const
{
    switch (panel()) {
    case PlayerPanel::End:
        return QStringLiteral("end");
    case PlayerPanel::AutoNext:
        return QStringLiteral("autoNext");
    case PlayerPanel::None:
        break;
    }
    return QStringLiteral("none");
}

bool PlayerEpisodeEnd::isEnded() const
{
    return m_services.playback.phase() == PlaybackPhase::Ended;
}

QString PlayerEpisodeEnd::endSymbol() const
{
    return isEnded() ? QStringLiteral("checkmark.circle") : QStringLiteral("exclamationmark.triangle");
}

QString PlayerEpisodeEnd::endTitle() const
{
    return isEnded() ? QStringLiteral("Episode finished") : QStringLiteral("Unable to play");
}

QString PlayerEpisodeEnd::panelTitle() const
{
    switch (panel()) {
    case PlayerPanel::End:
        return endTitle();
    case PlayerPanel::AutoNext:
        return QStringLiteral("Next episode is starting…");
    case PlayerPanel::None:
        break;
    }
    return {};
}

QString PlayerEpisodeEnd::repeatLabel() const
{
    return isEnded() ? QStringLiteral("Watch again") : QStringLiteral("Retry episode");
}

bool PlayerEpisodeEnd::offerNext() const
{
    return isEnded() && hasNext();
}

QString PlayerEpisodeEnd::autoNextLine() const
{
    if (!hasNext())
        return {};
    return QStringLiteral("Episode %1 in %2 s")
        .arg(m_services.playback.route().episode + 1)
        .arg(m_autoNextLeft.value_or(0));
}

// Runs from 0 to 1 as the seconds go down: 8 left gives 0, 2 left gives 6 / 8 = 0.75. With no
// countdown it reads 1. The cast comes before the division to keep the fraction.
double PlayerEpisodeEnd::autoNextProgress() const
{
    return double(autoNextSeconds - m_autoNextLeft.value_or(0)) / autoNextSeconds;
}

// Leaving the ended phase, for instance by a restart, drops a running countdown. The guard is told
// of the finished episode before it is asked, and when it answers true the countdown waits for
// resumeAfterGuard.
void PlayerEpisodeEnd::handlePhaseChange()
{
    emit changed();
    if (!isEnded()) {
        cancelAutoNext();
        return;
    }
    m_services.guard.noteEpisodeEnded();
    if (!autoNextOn() || !hasNext())
        return;
    if (m_services.guard.checkEpisodes())
        return;
    startAutoNext();
}

// The conditions are tested again because the phase, the setting or the route may have changed
// while the prompt was open.
void PlayerEpisodeEnd::resumeAfterGuard()
{
    if (isEnded() && autoNextOn() && hasNext())
        startAutoNext();
}

void PlayerEpisodeEnd::startAutoNext()
{
    // Stops an earlier countdown and renews the stop source, so the token taken below belongs to
    // this one alone.
    cancelAutoNext();
    setAutoNextLeft(autoNextSeconds);
    m_scope.start([this, own = m_autoNextStop.get_token()](std::stop_token scope) -> QCoro::Task<> {
        const EitherStop stop(scope, own);
        std::optional<int> left = m_autoNextLeft;
        while (left && *left > 0) {
            co_await m_services.clock.sleepAtLeast(std::chrono::seconds(1), stop.token());
            // Ends a countdown cancelled during the sleep before it can write its old number over
            // the cleared one.
            throwIfStopped(stop.token());
            setAutoNextLeft(*left - 1);
            // Read back from the member because setting it emits changed, and a listener may
            // cancel in answer. The value is then empty, which ends the loop and does not equal 0,
            // so nothing is played.
            left = m_autoNextLeft;
        }
        if (left == 0) {
            setAutoNextLeft(std::nullopt);
            m_services.playback.playNext();
        }
    });
}

void PlayerEpisodeEnd::cancelAutoNext()
{
    m_autoNextStop.request_stop();
    m_autoNextStop = std::stop_source();
    setAutoNextLeft(std::nullopt);
}

// Emits only on a real change, so cancelling when no countdown runs stays silent.
void PlayerEpisodeEnd::setAutoNextLeft(std::optional<int> left)
{
    if (left == m_autoNextLeft)
        return;
    m_autoNextLeft = left;
    emit changed();
}

void PlayerEpisodeEnd::watchAgainOrRetry()
{
    m_services.guard.noteActivity();
    if (isEnded())
        m_services.playback.restart();
    else
        m_services.playback.refresh(true);
}

void PlayerEpisodeEnd::removeBrokenDownload()
{
    // The close is asked for only when the repair reports success; otherwise the panel stays.
    if (m_repair->removeBroken())
        emit closeRequested();
}

void PlayerEpisodeEnd::downloadAgain()
{
    if (m_repair->downloadAgain())
        emit closeRequested();
}

void PlayerEpisodeEnd::autoNextPlayNow()
{
    m_services.guard.noteActivity();
    // Cancelled before playing, so the countdown cannot ask for the next episode as well.
    cancelAutoNext();
    m_services.playback.playNext();
}

void PlayerEpisodeEnd::autoNextWatchAgain()
{
    cancelAutoNext();
    m_services.playback.restart();
}

} // namespace orvane

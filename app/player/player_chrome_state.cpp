/*
 * Keeps the visible flag of the controls and one current timed hide. Showing them always goes
 * through scheduleHide, which cancels the earlier hide before arming a new one, so the delay
 * counts from the latest call.
 */
#include "player_chrome_state.h"

#include "app/playback/either_stop.h"
#include "platform/clock.h"

namespace orvane {

PlayerChromeState::PlayerChromeState(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) {}

PlayerChromeState::~PlayerChromeState()
{
    cancelHide();
}

void PlayerChromeState::toggle()
{
    if (m_visible && m_eligible) {
        setVisible(false);
        cancelHide();
        return;
    }
    show();
}

void PlayerChromeState::show()
{
    setVisible(true);
    scheduleHide();
}

void PlayerChromeState::scheduleHide()
{
    cancelHide();
    if (!m_eligible || !m_visible)
        return;
    m_armed = true;
    // The task holds the token of the source current at its start, so replacing m_hideStop later
    // does not detach it from its own cancellation.
    m_scope.start([this, own = m_hideStop.get_token()](std::stop_token scope) -> QCoro::Task<> {
        const EitherStop stop(scope, own);
        co_await m_clock.sleepAtLeast(hideDelay, stop.token());
        // The eligibility of this moment decides; a hide that fires while not eligible stays spent.
        if (m_eligible) {
            m_armed = false;
            setVisible(false);
        }
    });
}

void PlayerChromeState::cancelHide()
{
    // A source that was asked to stop stays stopped, so the next hide needs a fresh one.
    m_hideStop.request_stop();
    m_hideStop = std::stop_source();
    m_armed = false;
}

void PlayerChromeState::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

} // namespace orvane

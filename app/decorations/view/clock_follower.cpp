/*
 * Turns the conditions for moving into a subscription to the shared clock, and back. follow()
 * compares the wanted state with m_moving and acts only on a change, so it can be called
 * repeatedly without subscribing twice. While m_moving is set, each frame signal schedules a
 * redraw of the item.
 */
#include "clock_follower.h"

#include <QQuickItem>

namespace orvane {

ClockFollower::ClockFollower(QQuickItem &item, Wants wantsToMove, DecorationClock::MotionRule rule,
                             std::function<void()> starting)
    : m_item(item), m_clock(DecorationClockServices::clock.get()), m_wants(std::move(wantsToMove)), m_rule(rule),
      m_starting(std::move(starting)), m_made(!m_clock.isNull())
{
    if (!m_clock)
        return;
    connect(m_clock, &DecorationClock::frame, this, [this] {
        if (m_moving)
            m_item.update();
    });
    // The redraw matters on stopping too: no further frames redraw the item, which would keep its
    // last moving picture.
    connect(m_clock, &DecorationClock::motionChanged, this, [this] {
        follow();
        m_item.update();
    });
}

ClockFollower::~ClockFollower()
{
    // The clock keys its viewers by address; an entry left behind would outlast the item and could
    // keep the timer running.
    if (m_clock)
        m_clock->unsubscribe(&m_item);
}

double ClockFollower::now() const
{
    return m_clock ? m_clock->now() : DecorationClock::stillTime;
}

void ClockFollower::follow()
{
    if (!m_clock) {
        // Made with no clock installed, a drawing that would move says so once, and stays still.
        if (!m_made && !m_told && m_wants() && m_item.isVisible() && m_item.window()) {
            m_told = true;
            reportNotInstalled(DecorationClockServices::clock.name(), nullptr);
        }
        return;
    }
    DecorationClock &clock = *m_clock;
    const bool follow = m_wants() && m_item.isVisible() && m_item.window() && clock.motionAllowed(m_rule);
    if (follow == m_moving)
        return;
    m_moving = follow;
    if (follow) {
        if (m_starting)
            m_starting();
        clock.subscribe(&m_item, m_rule);
    } else {
        clock.unsubscribe(&m_item);
    }
    emit movingChanged();
}

} // namespace orvane

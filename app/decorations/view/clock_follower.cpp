#include "clock_follower.h"

#include <QQuickItem>

namespace orvane {

ClockFollower::ClockFollower(QQuickItem &item, Wants wantsToMove, DecorationClock::MotionRule rule,
                             std::function<void()> starting)
    : m_item(item), m_clock(&DecorationClock::shared()), m_wants(std::move(wantsToMove)), m_rule(rule),
      m_starting(std::move(starting))
{
    connect(m_clock, &DecorationClock::frame, this, [this] {
        if (m_moving)
            m_item.update();
    });
    connect(m_clock, &DecorationClock::motionChanged, this, [this] {
        follow();
        m_item.update();
    });
}

ClockFollower::~ClockFollower()
{
    if (m_clock)
        m_clock->unsubscribe(&m_item);
}

void ClockFollower::follow()
{
    if (!m_clock)
        return;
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

/*
 * Keeps an item among the shared clock's viewers while it should move, and asks it to update on
 * each frame meanwhile. The constructor connects the clock's signals without joining yet. follow()
 * decides that from the state it finds when called, so a change of visibility or window counts
 * from the next call.
 */
#include "clock_follower.h"

#include <QQuickItem>

namespace orvane {

ClockFollower::ClockFollower(QQuickItem &item, Wants wantsToMove, DecorationClock::MotionRule rule,
                             std::function<void()> starting)
    : m_item(item), m_wants(std::move(wantsToMove)), m_rule(rule), m_starting(std::move(starting))
{
    DecorationClock &clock = DecorationClock::shared();
    connect(&clock, &DecorationClock::frame, this, [this] {
        if (m_moving)
            m_item.update();
    });
    connect(&clock, &DecorationClock::motionChanged, this, [this] {
        follow();
        m_item.update();
    });
}

ClockFollower::~ClockFollower()
{
    DecorationClock::shared().unsubscribe(&m_item);
}

void ClockFollower::follow()
{
    DecorationClock &clock = DecorationClock::shared();
    const bool follow = m_wants() && m_item.isVisible() && m_item.window() && clock.motionAllowed(m_rule);
    if (follow == m_moving)
        return;
    // Set before m_starting runs, so a nested follow() with the same answer returns at the
    // comparison.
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

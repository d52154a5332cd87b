// The shared decoration clock.

#include "decoration_clock.h"

#include "app/theme/motion_settings.h"
#include "platform/clock.h"

namespace orvane {

DecorationClock::DecorationClock(MotionSettings *motion, const Clock &clock, QObject *parent)
    : QObject(parent), m_motion(motion), m_clock(clock)
{
    // Whole milliseconds: 1000 / 24 gives 41, so ticks come slightly faster than 24 a second.
    m_timer.setInterval(1000 / framesPerSecond);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DecorationClock::advanceFrame);
    m_allowed = motionAllowed();
    m_bannersAllowed = motionAllowed(MotionRule::ReducedMotionOnly);
    if (m_motion) {
        connect(m_motion, &MotionSettings::changed, this, [this] {
            const bool allowed = motionAllowed();
            const bool bannersAllowed = motionAllowed(MotionRule::ReducedMotionOnly);
            // The settings may report a change that leaves both answers as they were; followers
            // are not disturbed then.
            if (allowed == m_allowed && bannersAllowed == m_bannersAllowed)
                return;
            m_allowed = allowed;
            m_bannersAllowed = bannersAllowed;
            // Reads the two flags just stored, so it cannot move above them. Followers that answer
            // motionChanged by subscribing or unsubscribing run it again.
            reconsider();
            emit motionChanged();
        });
    }
}

bool DecorationClock::motionAllowed(MotionRule rule) const
{
    if (!m_motion)
        return true;
    return !m_motion->reduceMotion() && (rule == MotionRule::ReducedMotionOnly || m_motion->cardTilt());
}

double DecorationClock::now() const
{
    // Twelve seconds after the reference date the clock reads 978307212, which gives 12.0.
    return m_clock.secondsSince1970() - referenceOffset;
}

double DecorationClock::timeFor(bool animated, MotionRule rule) const
{
    return animated && motionAllowed(rule) ? now() : stillTime;
}

void DecorationClock::subscribe(const QObject *viewer, MotionRule rule)
{
    // A viewer has one entry: subscribing again replaces its rule, and a single unsubscribe
    // removes it. The pointer serves as a key and is not dereferenced.
    m_viewers.insert(viewer, rule);
    reconsider();
}

void DecorationClock::unsubscribe(const QObject *viewer)
{
    m_viewers.remove(viewer);
    reconsider();
}

void DecorationClock::advanceFrame()
{
    ++m_frames;
    emit frame();
}

void DecorationClock::reconsider()
{
    bool run = false;
    // One viewer whose rule allows motion is enough, so the search ends there; with no viewers
    // `run` stays false.
    for (auto viewer = m_viewers.cbegin(); viewer != m_viewers.cend() && !run; ++viewer)
        run = viewer.value() == MotionRule::Decoration ? m_allowed : m_bannersAllowed;
    // Starting an active QTimer restarts its interval, so without the check each new subscriber
    // would delay the next tick for all.
    if (run && !m_timer.isActive())
        m_timer.start();
    else if (!run && m_timer.isActive())
        m_timer.stop();
}

} // namespace orvane

// The shared decoration clock.

#include "decoration_clock.h"

#include "app/kit/kit_types.h"
#include "app/theme/motion_settings.h"
#include "platform/clock.h"

namespace orvane {

namespace {
DecorationClock *sharedClock = nullptr;
} // namespace

DecorationClock::DecorationClock(MotionSettings *motion, const Clock &clock, QObject *parent)
    : QObject(parent), m_motion(motion), m_clock(clock)
{
    // Integer division gives whole milliseconds: at 60 frames the interval would be 16, not 16.67.
    m_timer.setInterval(1000 / framesPerSecond);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &DecorationClock::advanceFrame);
    // Remembers the last answer, so a settings change that leaves it the same passes without a
    // signal.
    m_allowed = motionAllowed();
    if (m_motion) {
        connect(m_motion, &MotionSettings::changed, this, [this] {
            const bool allowed = motionAllowed();
            if (allowed == m_allowed)
                return;
            m_allowed = allowed;
            // The timer is settled before the signal, whose handlers may subscribe or unsubscribe
            // and reach reconsider() again.
            reconsider();
            emit motionChanged();
        });
    }
}

DecorationClock &DecorationClock::shared()
{
    if (sharedClock)
        return *sharedClock;
    // Without a clock from the composition root (a test, a benchmark), one lives as long as the process.
    static DecorationClock fallback(KitServices::motion, SystemClock::instance());
    return fallback;
}

// Set this before followers are made: they connect to the clock found then, but subscribe through
// a fresh shared() call.
void DecorationClock::setShared(DecorationClock *clock)
{
    sharedClock = clock;
}

bool DecorationClock::motionAllowed() const
{
    // Without settings motion is allowed.
    return !m_motion || (m_motion->cardTilt() && !m_motion->reduceMotion());
}

double DecorationClock::now() const
{
    return m_clock.secondsSince1970() - referenceOffset;
}

double DecorationClock::timeFor(bool animated) const
{
    return animated && motionAllowed() ? now() : stillTime;
}

void DecorationClock::subscribe(const QObject *viewer)
{
    m_viewers.insert(viewer);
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
    // Starting is guarded by isActive(), since QTimer::start() on a running timer restarts its
    // interval and would delay the next frame.
    const bool run = m_allowed && !m_viewers.isEmpty();
    if (run && !m_timer.isActive())
        m_timer.start();
    else if (!run && m_timer.isActive())
        m_timer.stop();
}

} // namespace orvane

#pragma once
// The one clock every moving decoration follows: a 24 Hz tick that runs only while at least one animated
// decoration is on screen and motion is allowed (the card-tilt setting on, reduced motion off). A still
// decoration never subscribes, so a screen of still art draws no frames. Animated banners follow the same
// clock, but heed reduced motion alone.

#include "platform/module_install.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace orvane {

class Clock;
class MotionSettings;

class DecorationClock : public QObject
{
    Q_OBJECT
public:
    static constexpr int framesPerSecond = 24;
    // Seconds from 1970-01-01 to 2001-01-01 UTC, the start the drawings' time counts from.
    static constexpr double referenceOffset = 978307200.0;
    // The time of every still decoration.
    static constexpr double stillTime = 12.0;

    // What may hold a subscriber still: decorations stop with the card tilt off or reduced motion on,
    // banners only with reduced motion on.
    enum class MotionRule { Decoration, ReducedMotionOnly };

    // Without motion settings (null, or gone), motion is always allowed.
    DecorationClock(MotionSettings *motion, const Clock &clock, QObject *parent = nullptr);

    bool motionAllowed(MotionRule rule = MotionRule::Decoration) const;
    // The time a moving decoration shows now, in seconds since the reference date.
    double now() const;
    // The time for a decoration that wants to move: now() when motion is allowed, else the still time.
    double timeFor(bool animated, MotionRule rule = MotionRule::Decoration) const;

    void subscribe(const QObject *viewer, MotionRule rule = MotionRule::Decoration);
    void unsubscribe(const QObject *viewer);
    int subscribers() const { return int(m_viewers.size()); }
    bool isRunning() const { return m_timer.isActive(); }
    // Frames sent since the clock was made.
    qint64 framesSent() const { return m_frames; }

    // One tick: what the timer calls.
    void advanceFrame();

signals:
    void frame();
    // Motion became allowed or stopped: every decoration redraws at its new time.
    void motionChanged();

private:
    void reconsider();

    QPointer<MotionSettings> m_motion; // the settings may go first
    const Clock &m_clock;
    QHash<const QObject *, MotionRule> m_viewers;
    QTimer m_timer;
    qint64 m_frames = 0;
    bool m_allowed = true;        // for decorations
    bool m_bannersAllowed = true; // for banners
};

struct DecorationClockInstall;

// The clock the drawings made from now on follow: the one installed.
struct DecorationClockServices
{
    static inline InstalledPointer<DecorationClock, DecorationClockInstall> clock{"DecorationClockServices::clock"};
};

// Puts the process's decoration clock in place for the drawings, and takes it away when it goes.
struct DecorationClockInstall : ModuleInstall<DecorationClockInstall>
{
    explicit DecorationClockInstall(DecorationClock &clock) : ModuleInstall("DecorationClockInstall")
    {
        DecorationClockServices::clock.set(&clock);
    }
    ~DecorationClockInstall() { DecorationClockServices::clock.clear(); }
};

} // namespace orvane

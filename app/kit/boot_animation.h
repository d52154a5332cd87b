#pragma once
// The splash that covers the app for about a second after launch: whether it shows at all, its timeline,
// and how each part of the picture follows the animation's progress (the phase, 0 to 1). The roots lay
// the picture over their content while `showing` is true; it ends once, by its timeline or by a tap.

#include "platform/task_scope.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>

namespace orvane {

class Clock;

// Off under a test runner, and for any launch with a switch ("--..."); otherwise on.
bool bootAnimationEnabled(const QStringList &arguments, const QProcessEnvironment &environment);

// The picture at phase p.
namespace boot_look {
double ringScale(double p);
double logoScale(double p);
double wordmarkOpacity(double p);
double letterSpacing(double p);
double barWidth(double p);
bool barVisible(double p);
} // namespace boot_look

class BootAnimation : public QObject
{
    Q_OBJECT
    // The splash covers the roots.
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged FINAL)
    // The phase is shown at its end at once, without animation.
    Q_PROPERTY(bool instant READ instant NOTIFY instantChanged FINAL)

public:
    // How long the picture holds once the phase is set to 1, with motion and with reduced motion.
    static constexpr std::chrono::milliseconds fullHold{1150};
    static constexpr std::chrono::milliseconds reducedHold{120};

    BootAnimation(bool enabled, Clock &clock, QObject *parent = nullptr);

    bool showing() const { return m_showing; }
    bool instant() const { return m_instant; }

    // Starts the timeline when the picture is first shown; later calls do nothing.
    Q_INVOKABLE void start(bool reduceMotion);
    // Ends the splash; only the first call counts (a tap, or the timeline's end).
    Q_INVOKABLE void finish();

    Q_INVOKABLE double ringScale(double p) const { return boot_look::ringScale(p); }
    Q_INVOKABLE double logoScale(double p) const { return boot_look::logoScale(p); }
    Q_INVOKABLE double wordmarkOpacity(double p) const { return boot_look::wordmarkOpacity(p); }
    Q_INVOKABLE double letterSpacing(double p) const { return boot_look::letterSpacing(p); }
    Q_INVOKABLE double barWidth(double p) const { return boot_look::barWidth(p); }
    Q_INVOKABLE bool barVisible(double p) const { return boot_look::barVisible(p); }

signals:
    void showingChanged();
    void instantChanged();
    // Once, when the splash ends.
    void done();

private:
    Clock &m_clock;
    TaskScope m_scope;
    bool m_showing;
    bool m_started = false;
    bool m_instant = false;
};

} // namespace orvane

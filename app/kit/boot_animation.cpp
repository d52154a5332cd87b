/*
 * Decides whether the splash shows, maps its phase to sizes and opacity, and runs its timeline.
 * start() launches a task that sleeps for the hold and then calls finish(), which a tap may reach
 * first; m_showing lets only one of them end it.
 */
#include "boot_animation.h"

#include "platform/clock.h"
#include "platform/lifecycle.h"

#include <algorithm>

namespace orvane {

namespace {
// Set by the platform's test runner for the processes it starts.
const QString testRunnerVariable = QStringLiteral("XCTestConfigurationFilePath");
constexpr double wordmarkStart = 0.12;
constexpr double barThreshold = 0.35;
constexpr double barFullWidth = 190;
} // namespace

bool bootAnimationEnabled(const QStringList &arguments, const QProcessEnvironment &environment)
{
    if (environment.contains(testRunnerVariable))
        return false;
    return !launchedWithSwitch(arguments);
}

namespace boot_look {

double ringScale(double p)
{
    return 0.92 + 0.08 * p;
}

double logoScale(double p)
{
    return 0.82 + 0.18 * p;
}

double wordmarkOpacity(double p)
{
    // Stays 0 until the phase passes wordmarkStart, then rises linearly to 1: at p = 0.56 it is
    // 0.44 / 0.88 = 0.5.
    return std::clamp((p - wordmarkStart) / (1 - wordmarkStart), 0.0, 1.0);
}

double letterSpacing(double p)
{
    return 2 + 3 * (1 - p);
}

double barWidth(double p)
{
    return std::max(barFullWidth * p, 1.0);
}

bool barVisible(double p)
{
    return p > barThreshold;
}

} // namespace boot_look

BootAnimation::BootAnimation(bool enabled, Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock), m_showing(enabled)
{
}

void BootAnimation::start(bool reduceMotion)
{
    // A splash that is disabled or already finished has m_showing false, so it can't be started.
    if (m_started || !m_showing)
        return;
    m_started = true;
    if (reduceMotion != m_instant) {
        m_instant = reduceMotion;
        emit instantChanged();
    }
    const auto hold = reduceMotion ? reducedHold : fullHold;
    m_scope.start([this, hold](std::stop_token stop) -> QCoro::Task<> {
        co_await m_clock.sleepAtLeast(hold, stop);
        finish();
    });
}

void BootAnimation::finish()
{
    if (!m_showing)
        return;
    // Cleared before the cancel and the signals, so a call to finish() made from a handler returns
    // at once and done() isn't emitted twice.
    m_showing = false;
    m_scope.cancelAll(); // a tap ends the timeline too
    emit showingChanged();
    emit done();
}

} // namespace orvane

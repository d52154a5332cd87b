/*
 * Reads the playback speed and seek step from the settings, with a default for a missing value and
 * a clamp for one out of range.
 */
#include "playback_preferences.h"

#include "platform/settings.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

double storedNumber(const Settings &settings, const QString &key, double fallback)
{
    if (const auto real = settings.real(key))
        return *real;
    // A whole number may be stored as an integer, so a step of 15 is found either way.
    if (const auto integer = settings.integer(key))
        return double(*integer);
    return fallback;
}

// A value that is not a number becomes the lower bound.
double clamped(double value, double low, double high)
{
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

} // namespace

double defaultPlaybackRate(const Settings &settings)
{
    return clamped(storedNumber(settings, defaultRateKey, 1.0), 0.5, 2.0);
}

double seekStepSeconds(const Settings &settings)
{
    return clamped(storedNumber(settings, seekStepKey, 10.0), 5.0, 30.0);
}

} // namespace orvane

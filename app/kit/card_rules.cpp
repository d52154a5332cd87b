#include "card_rules.h"

#include "remote_images.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane {

namespace {
constexpr double edgeShrink = 0.06;
constexpr double edgeFade = 0.12;
constexpr double pressedScale = 0.97;
} // namespace

int adaptiveColumns(double width, double minimum, double spacing)
{
    if (!(width > 0) || !(minimum > 0))
        return 1;
    return std::max(1, int(std::floor((width + spacing) / (minimum + spacing))));
}

double scrollPhase(double start, double length, double viewportLength)
{
    if (length <= 0)
        return 0;
    if (start < 0)
        return std::max(start / length, -1.0);
    const double overTrailing = start + length - viewportLength;
    if (overTrailing > 0)
        return std::min(overTrailing / length, 1.0);
    return 0;
}

CardTilt cardTilt(double v, double strength, bool enabled)
{
    if (!enabled || !std::isfinite(v))
        return {};
    const double reach = std::min(std::abs(v), 1.0);
    return {-strength * v, 1 - edgeShrink * reach, 1 - edgeFade * reach};
}

PressTilt pressTilt(bool pressed, double strength, bool enabled)
{
    if (!pressed || !enabled)
        return {};
    return {strength, pressedScale};
}

SpringSteps springSteps(double response, double dampingFraction)
{
    // A unit mass of natural frequency ω = 2π / response and damping ratio ζ moves each step by the factor
    // r·e^(±iθ), with r = e^(−ζωh) and θ = ω√(1 − ζ²)h. The steps of SpringAnimation,
    // v' = (1 − damping)·v − spring·e and e' = e + h·v' (e the distance left), multiply by a factor whose
    // product is 1 − damping and whose sum is 2 − damping − h·spring: equal them to the spring's.
    constexpr double step = 0.016;
    const double omega = 2 * std::numbers::pi / response;
    const double fraction = std::clamp(dampingFraction, 0.0, 0.999);
    const double r = std::exp(-fraction * omega * step);
    const double theta = omega * std::sqrt(1 - fraction * fraction) * step;
    return {(1 + r * r - 2 * r * std::cos(theta)) / step, 1 - r * r};
}

LiquidPress liquidPress(bool pressed)
{
    if (!pressed)
        return {};
    return {LiquidPress::pressedScale, LiquidPress::pressedBrightness};
}

SpringSteps liquidSteps()
{
    return springSteps(LiquidPress::response, LiquidPress::dampingFraction);
}

QString Cards::picture(const QString &address, int requestedWidth, int requestedHeight, double radius, double width,
                       int attempt) const
{
    return RemoteImageProvider::coverSource(address, QSize(requestedWidth, requestedHeight), radius, width, attempt);
}

} // namespace orvane

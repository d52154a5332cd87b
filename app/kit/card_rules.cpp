#include "card_rules.h"

#include "remote_images.h"

#include <algorithm>
#include <cmath>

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

QString Cards::picture(const QString &address, int requestedWidth, int requestedHeight, double radius,
                       double width) const
{
    return RemoteImageProvider::coverSource(address, QSize(requestedWidth, requestedHeight), radius, width);
}

} // namespace orvane

#include "lab_percent.h"

#include <cmath>
#include <limits>

namespace orvane {

qint64 labPercent(qint64 part, qint64 whole)
{
    if (whole <= 0)
        return 0;
    const double percent = std::round(double(part) / double(whole) * 100.0); // std::round: halves away from 0
    // 2^63 is exactly representable; anything at or past it would not convert.
    constexpr double limit = 9223372036854775808.0;
    if (percent >= limit)
        return std::numeric_limits<qint64>::max();
    if (percent < -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(percent);
}

} // namespace orvane

#include "lab_text.h"

#include <cmath>

namespace orvane::Lab15 {

namespace {
constexpr double secondsPerHour = 3600;
constexpr double secondsPerMinute = 60;
constexpr double wholeHoursFrom = 10;
} // namespace

QString durationText(double seconds)
{
    if (!std::isfinite(seconds))
        return QStringLiteral("0m");
    const double hours = seconds / secondsPerHour;
    if (hours < 1) {
        const double minutes = std::max(0.0, seconds / secondsPerMinute);
        return QString::number(qint64(std::trunc(minutes))) + u'm';
    }
    if (hours < wholeHoursFrom)
        return QString::number(hours, 'f', 1) + u'h';
    // A finite time of more hours than 64 bits hold still reads as its whole number.
    return QString::number(std::trunc(hours), 'f', 0) + u'h';
}

QString reorderName(const QString &row)
{
    return QStringLiteral("Reorder ") + row;
}

} // namespace orvane::Lab15

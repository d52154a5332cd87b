#pragma once
// A moment as the lab's rooms write it: the device locale's medium date with the time, in the device's
// zone, each style from one formatter made on first use.

#include <QDateTime>
#include <QString>

namespace orvane {

enum class LabTimeStyle { medium, shortTime };

// "Dec 30, 2026, 8:01:02 AM" with the medium time; "Dec 30, 2026, 8:01 AM" with the short one.
QString labTimestamp(const QDateTime &time, LabTimeStyle style);

} // namespace orvane

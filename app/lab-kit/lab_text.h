#pragma once
// The texts every lab room shares: how a watch time reads in the hub's figures and the rooms that count
// time, and what assistive tools call the grip of a row that can be dragged.

#include <QString>

namespace orvane::Lab15 {

// Under an hour, whole minutes ("59m", never below "0m"); under ten hours, hours with one decimal ("9.5h",
// and "10.0h" for a time that rounds up to ten); from ten hours on, whole hours ("25h"). The branch is
// chosen before rounding. A time that is not a finite number reads as "0m".
QString durationText(double seconds);

// "Reorder Weekend".
QString reorderName(const QString &row);

} // namespace orvane::Lab15

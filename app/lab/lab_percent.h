#pragma once
// The lab's whole-number percentage of a part in a whole, as the coverage figures show it.

#include <QtGlobal>

namespace orvane {

// 0 for a whole below 1; otherwise part / whole x 100, halves away from zero. The part is not clamped, so a
// part over the whole gives more than 100. A result beyond the 64-bit range saturates.
qint64 labPercent(qint64 part, qint64 whole);

} // namespace orvane

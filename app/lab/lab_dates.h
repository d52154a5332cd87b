#pragma once
// How the lab's rooms write a moment: in the device's locale and time zone, at one of the locale's lengths.

#include <QDateTime>
#include <QString>

namespace orvane {

enum class LabDateLength { shortLength, mediumLength };

// The moment's date and time, each at its length ("30 Dec 2026, 14:05" for medium and short in English).
QString labDateTimeText(const QDateTime &time, LabDateLength date, LabDateLength clock);

} // namespace orvane

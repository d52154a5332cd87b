#pragma once
// A subtitle drop as a row of the subtitle screens and the home screen's shelf, and the colours of the two
// subtitle languages that their badges, pills and the radar banner take.

#include "alert_rows.h"

#include "app/alerts/alert_records.h"

#include <QColor>
#include <QDateTime>

namespace orvane {

// A drop as a row: title, "Episode 7 · 5m ago", the language code in `pill`, Hungarian in `flag`.
AlertRow dropRow(const SubtitleDrop &drop, const QDateTime &now);

QColor hungarianSubtitleColor();
QColor englishSubtitleColor();
// The colour of a language code ("hu", "en", in either case); every code but English takes Hungarian's.
QColor subtitleLanguageColor(const QString &code);

} // namespace orvane

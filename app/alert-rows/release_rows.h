#pragma once
// The rules of the releases screen: the three filters, the day sections ("Today", "Yesterday", then the
// date), and the rows of the screen and of the home shelf.

#include "alert_rows.h"

#include "app/alerts/alert_records.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>

namespace orvane {

enum class ReleaseFilter { All, NewSeries, Today };

QList<OrvaneRelease> filteredReleases(const QList<OrvaneRelease> &items, ReleaseFilter filter, const QDateTime &now,
                                      const QTimeZone &zone);
QString daySectionTitle(const QDateTime &airedAt, const QDateTime &now, const QTimeZone &zone);
// The filtered items grouped by day, each day where its first item stood, items in feed order; the first
// row of a day carries the day's heading.
QList<AlertRow> releaseRows(const QList<OrvaneRelease> &items, ReleaseFilter filter, const QDateTime &now,
                            const QTimeZone &zone);
// The first `limit` items as cover cards show them: six on the home shelf, ten on the For You screen.
QList<AlertRow> releaseShelfRows(const QList<OrvaneRelease> &items, const QDateTime &now, int limit = 6);

} // namespace orvane

/*
 * Turns releases into alert rows, either grouped under day headings for the full list or cut to a
 * limit for a shelf. Both go through rowOf() for the common fields and make the keys unique last.
 * The days are calendar days in a given time zone, so filter and headings must be given the same
 * zone and the same `now` to agree.
 */
#include "release_rows.h"

#include "app/alerts/alert_rules.h"

#include <QLocale>

namespace orvane {

namespace {

AlertRow rowOf(const OrvaneRelease &release, const QDateTime &now, const QTimeZone &zone)
{
    AlertRow row;
    // Without a feed id the key is built from anime and episode: 21 and 7 give "21-7".
    row.key
        = release.feedID.isEmpty() ? QStringLiteral("%1-%2").arg(release.animeID).arg(release.episode) : release.feedID;
    row.animeId = release.animeID;
    row.title = cleanTitle(release.title);
    row.line = releaseRelativeTime(release.airedAt, now, zone);
    row.pill = QStringLiteral("EP %1").arg(release.episode);
    row.cover = release.cover.value_or(QUrl());
    // Tests the title as received, not the cleaned one in row.title.
    row.flag = isNewSeries(release.title);
    row.detail = row.flag ? QStringLiteral("NEW SERIES") : QString();
    row.accessibleName = QStringLiteral("%1, episode %2, %3").arg(row.title).arg(release.episode).arg(row.line);
    return row;
}

} // namespace

QList<OrvaneRelease> filteredReleases(const QList<OrvaneRelease> &items, ReleaseFilter filter, const QDateTime &now,
                                      const QTimeZone &zone)
{
    if (filter == ReleaseFilter::All)
        return items;
    const QDate today = now.toTimeZone(zone).date();
    QList<OrvaneRelease> kept;
    for (const OrvaneRelease &item : items) {
        // Any filter other than All and NewSeries keeps the releases of today. Both dates are
        // taken in `zone`: 23:30 UTC already counts as the next day at UTC+2.
        const bool keep = filter == ReleaseFilter::NewSeries ? isNewSeries(item.title)
                                                             : item.airedAt.toTimeZone(zone).date() == today;
        if (keep)
            kept.append(item);
    }
    return kept;
}

QString daySectionTitle(const QDateTime &airedAt, const QDateTime &now, const QTimeZone &zone)
{
    const QDate day = airedAt.toTimeZone(zone).date();
    const QDate today = now.toTimeZone(zone).date();
    if (day == today)
        return QStringLiteral("Today");
    if (day == today.addDays(-1))
        return QStringLiteral("Yesterday");
    return QLocale().toString(day, QStringLiteral("dddd, MMM d"));
}

QList<AlertRow> releaseRows(const QList<OrvaneRelease> &items, ReleaseFilter filter, const QDateTime &now,
                            const QTimeZone &zone)
{
    // A QHash has no dependable order, so this list remembers the headings as they were first met.
    // Releases of one day are brought together even if others stand between them, and nothing is
    // sorted by time.
    QList<QString> order;
    QHash<QString, QList<AlertRow>> sections;
    for (const OrvaneRelease &item : filteredReleases(items, filter, now, zone)) {
        const QString title = daySectionTitle(item.airedAt, now, zone);
        if (!sections.contains(title))
            order.append(title);
        AlertRow row = rowOf(item, now, zone);
        row.section = title;
        sections[title].append(row);
    }
    // The day's heading stands above its first row.
    QList<AlertRow> rows;
    for (const QString &title : std::as_const(order)) {
        QList<AlertRow> day = sections.value(title);
        // Starts at 1 to leave the heading on the first row only.
        for (qsizetype i = 1; i < day.size(); ++i)
            day[i].section.clear();
        rows.append(day);
    }
    // Runs over the whole list, because the same key may turn up under two different days.
    makeKeysUnique(rows);
    return rows;
}

QList<AlertRow> releaseShelfRows(const QList<OrvaneRelease> &items, const QDateTime &now, int limit)
{
    QList<AlertRow> rows;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // A limit of 0 or less gives no rows, and one beyond the list gives them all.
    for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), limit); ++i) {
        AlertRow row = rowOf(items[i], now, zone);
        // Replaces the name from rowOf() with one that leaves out the relative time.
        row.accessibleName = QStringLiteral("%1, episode %2").arg(row.title).arg(items[i].episode);
        rows.append(row);
    }
    makeKeysUnique(rows);
    return rows;
}

} // namespace orvane

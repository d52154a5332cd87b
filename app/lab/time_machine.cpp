/*
 * Computes viewing statistics from a watch log and keeps the weekly goal they are measured
 * against. The functions in `TimeMachine15` hold no state: each gets the log, and where needed the
 * moment `now`, from its caller. Those working by calendar turn every timestamp into a local date
 * first, so their day boundaries agree. For the heat map, the result of `heatDays` goes to
 * `heatScale`, whose maximum is the `scale` for `heatShade`. `TimeMachine15Store` holds the goal,
 * clamped both when set and when read.
 */
#include "time_machine.h"

#include "app/credits/credit_store.h"
#include "platform/settings.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <limits>

namespace orvane {

namespace TimeMachine15 {

namespace {

constexpr double faintestShade = 0.28;
constexpr double secondsPerHour = 3600;

QDate localDay(const QDateTime &time)
{
    return time.toLocalTime().date();
}

// The month has no leading zero, so keys serve for lookup, not for sorting: as text, "2025-10"
// comes before "2025-3".
QString monthKey(int year, int month)
{
    return QString::number(year) + u'-' + QString::number(month);
}

QString monthName(QDate first)
{
    // The stand-alone month name and the four-digit year, as "LLLL yyyy" writes them.
    return QLocale().standaloneMonthName(first.month(), QLocale::LongFormat) + u' ' + QString::number(first.year());
}

} // namespace

QList<HeatDay> heatDays(const QList<WatchTick> &watchLog, const QDateTime &now)
{
    // Sums the whole log by day first, so each slot below is a single lookup. Days outside the
    // window are summed but not read.
    QHash<QDate, double> perDay;
    for (const WatchTick &entry : watchLog)
        perDay[localDay(entry.date)] += entry.seconds;
    const QDate today = localDay(now);
    QList<HeatDay> days;
    // Run 11, slot 0 lies 7 * 11 + 6 = 83 days back; run 0, slot 6 lies 0 days back, which is
    // today.
    for (int run = runs - 1; run >= 0; --run) {
        HeatDay day{run, {}};
        for (int slot = 0; slot < daysPerRun; ++slot) {
            // Calendar days back, not multiples of 24 hours: a day of 23 or 25 hours is still one day.
            const QDate date = today.addDays(-(qint64(daysPerRun) * run + (daysPerRun - 1 - slot)));
            day.slotSeconds[size_t(slot)] = date.isValid() ? perDay.value(date, 0) : 0;
        }
        days.append(day);
    }
    return days;
}

double heatScale(const QList<HeatDay> &days)
{
    double scale = 0;
    // A run always has seven slots, so `max_element` has an element to point at. Without runs the
    // result is 0, which `heatShade` accepts.
    for (const HeatDay &day : days)
        scale = std::max(scale, *std::max_element(day.slotSeconds.cbegin(), day.slotSeconds.cend()));
    return scale;
}

std::optional<double> heatShade(double seconds, double scale)
{
    // Written as a negation so that NaN gives no shade either.
    if (!(seconds > 0))
        return std::nullopt;
    // With 1800 seconds and a scale of 7200 the share is 0.25 and the shade 0.28 + 0.72 * 0.25 =
    // 0.46. The floor of 1 for the divisor rules out dividing by zero, and the cap holds if
    // `seconds` exceeds the scale.
    const double share = std::min(1.0, seconds / (scale <= 1 ? 1.0 : scale));
    return faintestShade + (1 - faintestShade) * share;
}

QList<Month15> months(const QList<WatchTick> &watchLog, const QDateTime &now)
{
    if (watchLog.isEmpty())
        return {};
    struct Sums
    {
        double seconds = 0;
        // Sets, so an episode completed twice in a month, or a day with several entries, counts
        // once.
        QSet<QString> episodes;
        QSet<QDate> days;
    };
    QHash<QString, Sums> perMonth;
    QDate earliest, latest;
    for (const WatchTick &entry : watchLog) {
        const QDate day = localDay(entry.date);
        Sums &sums = perMonth[monthKey(day.year(), day.month())];
        sums.seconds += entry.seconds;
        if (entry.completed)
            sums.episodes.insert(CreditStore::episodeKey(entry.animeID, entry.episode));
        sums.days.insert(day);
        // Finds both ends by comparison and so doesn't depend on the order of the log.
        if (!earliest.isValid() || day < earliest)
            earliest = day;
        if (!latest.isValid() || day > latest)
            latest = day;
    }
    // An entry from a clock set ahead still has its month listed.
    const QDate today = localDay(now);
    const QDate end = std::max(QDate(today.year(), today.month(), 1), QDate(latest.year(), latest.month(), 1));
    QList<Month15> list;
    // Stepping from first to first keeps `addMonths` from shortening a date such as the 31st. With
    // entries in November and January, December gets a row of zeros, because `value` returns empty
    // sums for a missing key.
    for (QDate month(earliest.year(), earliest.month(), 1); month.isValid() && month <= end;
         month = month.addMonths(1)) {
        const QString key = monthKey(month.year(), month.month());
        const Sums sums = perMonth.value(key);
        list.append({key, monthName(month), sums.seconds, sums.episodes.size(), sums.days.size()});
    }
    return list;
}

std::optional<double> averageSession(const QList<WatchTick> &watchLog)
{
    if (watchLog.isEmpty())
        return std::nullopt;
    double sum = 0;
    for (const WatchTick &entry : watchLog)
        sum += entry.seconds;
    return sum / double(watchLog.size());
}

std::optional<WatchTick> longestSession(const QList<WatchTick> &watchLog)
{
    if (watchLog.isEmpty())
        return std::nullopt;
    // Points into the caller's list to avoid copying each candidate; only the winner is copied, on
    // return.
    const WatchTick *longest = &watchLog.first();
    for (const WatchTick &entry : watchLog) {
        if (entry.seconds > longest->seconds) // a later entry of the same length does not replace it
            longest = &entry;
    }
    return *longest;
}

QString weekdayName(const WatchTick &entry)
{
    return QLocale().dayName(localDay(entry.date).dayOfWeek(), QLocale::LongFormat);
}

GoalProgress goalProgress(const QList<WatchTick> &watchLog, const QDateTime &now, qint64 targetHours)
{
    const QDate today = localDay(now);
    // Adding 7 keeps the remainder from going negative: on a Wednesday (3) with weeks starting on
    // Sunday (7), (3 - 7 + 7) % 7 = 3 days back. `startOfDay` then gives the first moment of that
    // day, even where a clock change skips midnight.
    const int intoWeek = (today.dayOfWeek() - int(QLocale().firstDayOfWeek()) + daysPerRun) % daysPerRun;
    const QDateTime weekStart = today.addDays(-intoWeek).startOfDay();
    GoalProgress progress;
    for (const WatchTick &entry : watchLog) {
        // An entry counts in full or not at all, by its date; it is not split at the start of the
        // week.
        if (entry.date >= weekStart)
            progress.watched += entry.seconds;
    }
    const double target = double(targetHours) * secondsPerHour;
    progress.reached = progress.watched >= target;
    progress.remaining = std::max(0.0, target - progress.watched);
    return progress;
}

qint64 level(qint64 xp)
{
    return CreditStore::levelFor(xp);
}

} // namespace TimeMachine15

TimeMachine15Store::TimeMachine15Store(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    reload();
}

// Writes before comparing, so a stored value out of range is replaced even when the goal in use
// stays the same. With 99 stored the goal reads as 60; setting 60 then corrects the key without a
// signal.
void TimeMachine15Store::setTargetHours(qint64 hours)
{
    const qint64 kept = std::clamp(hours, minimumHours, maximumHours);
    m_settings.setInteger(targetKey, kept);
    if (kept == m_targetHours)
        return;
    m_targetHours = kept;
    emit changed();
}

// Signals only if the goal differs from the one held, which starts at the default.
void TimeMachine15Store::reload()
{
    const qint64 hours = std::clamp(m_settings.integer(targetKey).value_or(defaultHours), minimumHours, maximumHours);
    if (hours == m_targetHours)
        return;
    m_targetHours = hours;
    emit changed();
}

} // namespace orvane

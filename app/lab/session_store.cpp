/*
 * Works out viewing figures from a watch log, a point in time and the planner's settings, and
 * keeps those settings stored. The functions in Session15 take everything as arguments, and the
 * store's methods of the same names call them with its fields and, where time matters, the clock's
 * now. Setters pass through setInteger() or setFlag(), which ignore an unchanged value and
 * otherwise store it and signal. The keep-awake switch and the app's active state meet in
 * applyKeepAwake(), which has to run after either one changes.
 */
#include "session_store.h"

#include "app/credits/ledger_records.h"
#include "platform/clock.h"
#include "platform/screen_saver.h"
#include "platform/settings.h"

#include <QLocale>

namespace orvane {

namespace Session15 {

namespace {

constexpr qint64 msecsPerMinute = 60'000;

int completedOn(const QList<WatchTick> &log, QDate day)
{
    int count = 0;
    // Each tick is converted to local time before its date is taken, so one stored in UTC late in
    // the evening may belong to the next local day.
    for (const WatchTick &tick : log)
        if (tick.completed && tick.date.toLocalTime().date() == day)
            ++count;
    return count;
}

} // namespace

int completedToday(const QList<WatchTick> &log, const QDateTime &now)
{
    return completedOn(log, now.toLocalTime().date());
}

int completedThisWeek(const QList<WatchTick> &log, const QDateTime &now, Qt::DayOfWeek firstDay)
{
    const QDate today = now.toLocalTime().date();
    if (!today.isValid())
        return 0;
    // Days since the week began, 0 to 6; adding 7 keeps the remainder from going negative. On a
    // Wednesday (3) with Sunday (7) first it is (3 - 7 + 7) % 7 = 3, with Monday (1) first it is
    // 2.
    const int back = (today.dayOfWeek() - int(firstDay) + 7) % 7;
    const QDateTime start = today.addDays(-back).startOfDay();
    int count = 0;
    // There is no upper bound, so a tick dated later than now is counted too.
    for (const WatchTick &tick : log)
        if (tick.completed && tick.date >= start)
            ++count;
    return count;
}

int daysUnderCap(const QList<WatchTick> &log, int days, qint64 dailyCap, const QDateTime &now)
{
    const QDate today = now.toLocalTime().date();
    int under = 0;
    for (int k = 0; k < days; ++k) {
        const QDate day = today.addDays(-k);
        // A day without ticks is under any cap of 0 or more, so the validity check keeps an
        // invalid date from being counted as such a day. With a cap of 4, a day of 4 passes and
        // one of 5 does not. The whole log is scanned once per day asked for.
        if (day.isValid() && completedOn(log, day) <= dailyCap)
            ++under;
    }
    return under;
}

qint64 minutesUntilBedtime(const QDateTime &now, qint64 hour, qint64 minute)
{
    // Checked before the casts to int below, so an out-of-range stored value cannot be narrowed
    // into a plausible time.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return 0;
    const QDateTime local = now.toLocalTime();
    const QTime time{static_cast<int>(hour), static_cast<int>(minute)};
    QDateTime target(local.date(), time);
    if (!target.isValid())
        return 0;
    // At the exact bedtime the target moves to tomorrow, so the answer is a whole day and not 0.
    // The date is advanced rather than 24 hours added, which keeps the wall-clock time across a
    // clock change.
    if (target <= local) {
        const QDateTime next(local.date().addDays(1), time);
        if (next.isValid())
            target = next;
    }
    // Part minutes are dropped: from 22:30:30 to 23:00 is 29.
    return local.msecsTo(target) / msecsPerMinute;
}

qint64 episodesBeforeBed(qint64 minutesLeft, qint64 episodeMinutes)
{
    if (episodeMinutes < 1)
        return 0;
    // Integer division leaves out an episode that would not finish: 100 minutes of 24 give 4.
    // Negative minutes give 0.
    return std::max<qint64>(0, minutesLeft / episodeMinutes);
}

QString finishTime(const QDateTime &now, qint64 count, qint64 episodeMinutes)
{
    // Two episodes of 24 minutes from 23:30 end at 00:18; only the time is returned, so nothing
    // shows that the day has changed.
    const QDateTime end = now.toLocalTime().addSecs(count * episodeMinutes * 60);
    return QLocale::system().toString(end.time(), QLocale::ShortFormat);
}

QString bedtimeText(qint64 hour, qint64 minute)
{
    // Pads both parts to two digits, 7 and 5 giving "07:05". The range is not checked, so an hour
    // stored as 25 is shown as it is.
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(hour), static_cast<long long>(minute));
}

} // namespace Session15

Session15Store::Session15Store(Settings &settings, Clock &clock, ScreenSaverInhibitor *keepAwake, bool appActive,
                               QObject *parent)
    : QObject(parent), m_settings(settings), m_clock(clock), m_inhibitor(keepAwake), m_appActive(appActive)
{
    // Has to follow the initialisers, because reload() ends up reading m_inhibitor and
    // m_appActive.
    reload();
}

void Session15Store::reload()
{
    m_dailyCap = m_settings.integer(dailyCapKey).value_or(defaultDailyCap);
    m_weeklyCap = m_settings.integer(weeklyCapKey).value_or(defaultWeeklyCap);
    m_episodeMinutes = m_settings.integer(episodeMinutesKey).value_or(defaultEpisodeMinutes);
    m_bedHour = m_settings.integer(bedHourKey).value_or(defaultBedHour);
    m_bedMinute = m_settings.integer(bedMinuteKey).value_or(defaultBedMinute);
    m_keepAwake = m_settings.flag(keepAwakeKey, false);
    m_haptics = m_settings.flag(hapticsKey, true);
    // A switch left on keeps the screen awake again from the launch on, as its footnote promises.
    applyKeepAwake();
    emit changed();
}

void Session15Store::setInteger(qint64 &field, qint64 value, const QString &key)
{
    // Compares with the field, not with what is stored: with no stored cap the field holds 4, and
    // setting 4 leaves the key absent.
    if (field == value)
        return;
    field = value;
    m_settings.setInteger(key, value);
    emit changed();
}

void Session15Store::setFlag(bool &field, bool value, const QString &key)
{
    if (field == value)
        return;
    field = value;
    m_settings.setFlag(key, value);
    emit changed();
}

void Session15Store::setDailyCap(qint64 cap)
{
    setInteger(m_dailyCap, cap, dailyCapKey);
}
void Session15Store::setWeeklyCap(qint64 cap)
{
    setInteger(m_weeklyCap, cap, weeklyCapKey);
}
void Session15Store::setEpisodeMinutes(qint64 minutes)
{
    setInteger(m_episodeMinutes, minutes, episodeMinutesKey);
}
void Session15Store::setBedtimeHour(qint64 hour)
{
    setInteger(m_bedHour, hour, bedHourKey);
}
void Session15Store::setBedtimeMinute(qint64 minute)
{
    setInteger(m_bedMinute, minute, bedMinuteKey);
}
void Session15Store::setHaptics(bool on)
{
    setFlag(m_haptics, on, hapticsKey);
}

void Session15Store::setKeepAwake(bool on)
{
    setFlag(m_keepAwake, on, keepAwakeKey);
    // Runs after setFlag() has updated the field, so listeners to changed() are told before the
    // inhibitor is. It also runs when the value was unchanged.
    applyKeepAwake();
}

void Session15Store::setAppActive(bool active)
{
    // This state is neither stored nor announced through changed(); it only decides whether the
    // switch takes effect.
    m_appActive = active;
    applyKeepAwake();
}

void Session15Store::applyKeepAwake()
{
    if (m_inhibitor)
        m_inhibitor->setInhibited(m_keepAwake && m_appActive);
}

qint64 Session15Store::minutesUntilBedtime() const
{
    // The qualification is needed, as the member's own name hides the free function.
    return Session15::minutesUntilBedtime(m_clock.now(), m_bedHour, m_bedMinute);
}

qint64 Session15Store::episodesBeforeBed() const
{
    return Session15::episodesBeforeBed(minutesUntilBedtime(), m_episodeMinutes);
}

QString Session15Store::finishTime(qint64 count) const
{
    return Session15::finishTime(m_clock.now(), count, m_episodeMinutes);
}

QString Session15Store::bedtimeText() const
{
    return Session15::bedtimeText(m_bedHour, m_bedMinute);
}

int Session15Store::daysUnderCap(const QList<WatchTick> &log, int days) const
{
    return Session15::daysUnderCap(log, days, m_dailyCap, m_clock.now());
}

} // namespace orvane

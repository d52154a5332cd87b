/*
 * Turns a watch log and the settings of a session store into display figures: progress against
 * caps, time left before bed and finish times. refresh() recomputes and caches them when the store
 * changes or a new log arrives, then emits figuresChanged. Getters combine those cached figures
 * with caps read live from the store. Setters only write to the store, whose changed signal leads
 * back to refresh().
 */
#include "session_screen.h"

#include "app/credits/ledger_records.h"
#include "app/lab/session_store.h"
#include "platform/clock.h"
#include "platform/text.h"

#include <QLocale>

#include <algorithm>

namespace orvane {

namespace {

enum FinishRole { CountRole = Qt::UserRole + 1, TitleRole, DetailRole, TimeRole, AccessibleNameRole };

} // namespace

QHash<int, QByteArray> ListTraits<SessionFinishRow>::roleNames()
{
    // The names given to the view differ from the row's fields: title is served as "runText" and
    // detail as "lengthText".
    return {{CountRole, "count"},
            {TitleRole, "runText"},
            {DetailRole, "lengthText"},
            {TimeRole, "time"},
            {AccessibleNameRole, "accessibleName"}};
}

QVariant ListTraits<SessionFinishRow>::data(const SessionFinishRow &row, int role)
{
    switch (role) {
    case CountRole:
        return row.count;
    case TitleRole:
        return row.title;
    case DetailRole:
        return row.detail;
    case TimeRole:
        return row.time;
    case AccessibleNameRole:
        // Passing all three texts to one arg() call fills the places in a single pass, so a
        // percent sign inside one of them is not taken for a placeholder.
        return QStringLiteral("%1, %2, ends at %3").arg(row.title, row.detail, row.time);
    default:
        return {};
    }
}

SessionScreen::SessionScreen(Session15Store &store, QObject *parent) : QObject(parent), m_store(store)
{
    connect(&m_store, &Session15Store::changed, this, &SessionScreen::refresh);
    // Gives the figures and rows their first values before any log has been handed over.
    refresh();
}

void SessionScreen::setWatchLog(QList<WatchTick> log)
{
    m_log = std::move(log);
    refresh();
}

// The only place the cached figures are set. Those that depend on the time stay as of the last
// call, so they do not move on by themselves as minutes pass.
void SessionScreen::refresh()
{
    // Read once, so today's and this week's counts are taken at the same moment even when midnight
    // is near.
    const QDateTime now = m_store.clock().now();
    m_today = Session15::completedToday(m_log, now);
    // The system locale decides which day starts the week, so the same log can give different
    // weekly counts in different regions.
    m_week = Session15::completedThisWeek(m_log, now, QLocale::system().firstDayOfWeek());
    m_underCap = m_store.daysUnderCap(m_log, Session15Store::underCapDays);
    m_minutesLeft = m_store.minutesUntilBedtime();
    m_fit = m_store.episodesBeforeBed();
    QList<SessionFinishRow> rows;
    // Each row is one possible run of episodes. With 24 minute episodes, a count of 3 gives a
    // length of 72 minutes.
    for (int count : finishCounts)
        rows.append({count, countedNoun(count, QStringLiteral("episode"), QStringLiteral("episodes")),
                     countedNoun(count * m_store.episodeMinutes(), QStringLiteral("minute"), QStringLiteral("minutes")),
                     m_store.finishTime(count)});
    // Rows and figures are all in place before the signal, so whatever reads them in response sees
    // one consistent set.
    m_finishRows.setItems(rows);
    emit figuresChanged();
}

QString SessionScreen::todayValue() const
{
    // Three episodes today under a cap of 4 read "3/4".
    return QStringLiteral("%1/%2").arg(m_today).arg(m_store.dailyCap());
}

QString SessionScreen::todayLabel() const
{
    return overDailyCap() ? QStringLiteral("today · over cap") : QStringLiteral("today");
}

bool SessionScreen::overDailyCap() const
{
    // Reaching the cap does not count as over it: with a cap of 4, the fourth episode is still
    // within and the fifth is over.
    return m_today > m_store.dailyCap();
}
QString SessionScreen::weekValue() const
{
    return QStringLiteral("%1/%2").arg(m_week).arg(m_store.weeklyCap());
}
bool SessionScreen::overWeeklyCap() const
{
    return m_week > m_store.weeklyCap();
}

QString SessionScreen::underCapValue() const
{
    // The denominator is the same constant refresh() passes to daysUnderCap(), which keeps the two
    // halves of the fraction in step.
    return QStringLiteral("%1/%2").arg(m_underCap).arg(Session15Store::underCapDays);
}

int SessionScreen::dailyCap() const
{
    return int(m_store.dailyCap());
}
QString SessionScreen::dailyCapText() const
{
    return countedNoun(m_store.dailyCap(), QStringLiteral("episode"), QStringLiteral("episodes"))
        + QStringLiteral(" a day");
}
int SessionScreen::weeklyCap() const
{
    return int(m_store.weeklyCap());
}
QString SessionScreen::weeklyCapText() const
{
    return countedNoun(m_store.weeklyCap(), QStringLiteral("episode"), QStringLiteral("episodes"))
        + QStringLiteral(" a week");
}
int SessionScreen::episodeMinutes() const
{
    return int(m_store.episodeMinutes());
}
int SessionScreen::bedtimeHour() const
{
    return int(m_store.bedtimeHour());
}
int SessionScreen::bedtimeMinute() const
{
    return int(m_store.bedtimeMinute());
}
QString SessionScreen::bedtimeText() const
{
    return m_store.bedtimeText();
}

QString SessionScreen::minutesLeftText() const
{
    return countedNoun(m_minutesLeft, QStringLiteral("minute"), QStringLiteral("minutes"))
        + QStringLiteral(" left in the window");
}

QString SessionScreen::episodesBeforeBed() const
{
    return QString::number(m_fit);
}

QString SessionScreen::fitsName() const
{
    // Assembled from the texts that the other getters return, so a change in their wording carries
    // over here.
    return QStringLiteral("%1: %2, %3").arg(texts().fitsBeforeBed, episodesBeforeBed(), minutesLeftText());
}
bool SessionScreen::keepAwake() const
{
    return m_store.keepAwake();
}
void SessionScreen::setKeepAwake(bool on)
{
    m_store.setKeepAwake(on);
}
bool SessionScreen::haptics() const
{
    return m_store.haptics();
}
void SessionScreen::setHaptics(bool on)
{
    m_store.setHaptics(on);
}

void SessionScreen::setDailyCap(int cap)
{
    // The clamped value goes to the store alone; nothing is recomputed here, as refresh() runs on
    // the store's changed signal.
    m_store.setDailyCap(std::clamp(cap, dailyCapMin, dailyCapMax));
}

void SessionScreen::setWeeklyCap(int cap)
{
    m_store.setWeeklyCap(std::clamp(cap, weeklyCapMin, weeklyCapMax));
}

void SessionScreen::setEpisodeMinutes(int minutes)
{
    m_store.setEpisodeMinutes(std::clamp(minutes, episodeMinutesMin, episodeMinutesMax));
}

void SessionScreen::setBedtimeHour(int hour)
{
    // Clamped, not wrapped: 24 becomes 23, not midnight.
    m_store.setBedtimeHour(std::clamp(hour, 0, 23));
}
void SessionScreen::setBedtimeMinute(int minute)
{
    // Limited on its own, so a minute past the top never carries into the hour.
    m_store.setBedtimeMinute(std::clamp(minute, 0, bedMinuteMax));
}
QString SessionScreen::minutesText(int minutes) const
{
    return QString::number(minutes) + QStringLiteral(" min");
}

} // namespace orvane

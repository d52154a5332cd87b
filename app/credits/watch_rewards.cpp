// What a watch report earns, the streak, and the watch log with the figures read from it.

#include "credit_store.h"

#include "app/client/anime_library.h"
#include "platform/clock.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr qint64 dailyCredits = 25, dailyXP = 50;
constexpr qint64 startedCredits = 5, startedXP = 10;
constexpr qint64 completedCredits = 20, completedXP = 40;
constexpr qint64 seriesCredits = 120, seriesXP = 240;
constexpr double secondsPerDay = 86400;

// Watched seconds as reported: what is not a finite number of 0 or more counts as nothing.
double countable(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

// A set with more than `limit` keys keeps `keep` of them; the set has no order, so which is not defined.
void cut(QSet<QString> &keys, int limit, int keep)
{
    if (keys.size() <= limit)
        return;
    QSet<QString> kept;
    kept.reserve(keep);
    for (auto it = keys.cbegin(); it != keys.cend() && kept.size() < keep; ++it)
        kept.insert(*it);
    keys = std::move(kept);
}

// A day as the ledger stores it: "yyyy-MM-dd".
QString dayKey(QDate day)
{
    return day.toString(Qt::ISODate);
}

// The day's narrow weekday name. The C locale names weekdays by their numbers (1 to 7), which read as dates
// under the chart's bars; there the English letters are used.
QString narrowWeekday(const QDate &date)
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.dayName(date.dayOfWeek(), QLocale::NarrowFormat);
}

} // namespace

void CreditStore::payDailyReward()
{
    // Calendar days where the viewer is. Yesterday is not always 24 hours back: days around a change of
    // clocks last 23 or 25 hours.
    const QDate today = m_clock.now().toLocalTime().date();
    if (dayKey(today) == m_lastOpenDay)
        return;
    m_streakDays = m_lastOpenDay == dayKey(today.addDays(-1)) ? m_streakDays + 1 : 1;
    m_lastOpenDay = dayKey(today);
    earn(dailyCredits, QStringLiteral("Daily open"));
    addXP(dailyXP);
    save();
}

void CreditStore::recordWatch(qint64 animeId, const QString &title, qint64 episode, bool completed, double seconds,
                              double duration)
{
    const double watched = countable(seconds);
    m_totalSeconds += watched;
    payDailyReward();

    // The gain of this report, not the position, has to cover the share of the episode.
    const bool completion = completed || (duration > 0 && watched >= completionShare * duration);
    const QString key = episodeKey(animeId, episode);
    if (!m_rewardedEpisodes.contains(key)) {
        m_rewardedEpisodes.insert(key);
        ++m_episodesStarted;
        earn(startedCredits, QStringLiteral("Episode started"));
        addXP(startedXP);
        save();
    }
    if (completion && !m_completedEpisodes.contains(key)) {
        m_completedEpisodes.insert(key);
        ++m_episodesCompleted;
        earn(completedCredits, QStringLiteral("Episode completed"));
        addXP(completedXP);
        save();
        completeSeriesOf(animeId, episode);
    }
    cut(m_rewardedEpisodes, startedLimit, startedKeep);
    cut(m_completedEpisodes, completedLimit, completedKeep);

    logWatch(completion, animeId, episode, title, watched);
    if (animeId > 0 && completion && episode >= 1)
        emit aniListProgressDue(animeId, episode);
    evaluateBadges();
    save();
    emit changed();
}

void CreditStore::completeSeriesOf(qint64 animeId, qint64 episode)
{
    // The player writes the history before it reports, so the title's record is there with its count.
    const QList<WatchRecord> &history = m_library.history();
    const auto record = std::find_if(history.cbegin(), history.cend(),
                                     [&](const WatchRecord &entry) { return entry.anime.id == animeId; });
    if (record == history.cend() || record->anime.episodes <= 0 || episode < record->anime.episodes)
        return;
    const QString series = QString::number(animeId);
    if (m_completedSeries.contains(series))
        return;
    m_completedSeries.insert(series);
    ++m_seriesCompleted;
    earn(seriesCredits, QStringLiteral("Series completed"));
    addXP(seriesXP);
    save();
}

void CreditStore::logWatch(bool completed, qint64 animeId, qint64 episode, const QString &title, double seconds)
{
    const QDateTime now = m_clock.now();
    const double watched = countable(seconds);
    if (!m_watchLog.isEmpty()) {
        WatchTick &last = m_watchLog.last();
        const double age = double(last.date.msecsTo(now)) / 1000.0;
        if (age < watchLogMergeSeconds && last.animeID == animeId && last.episode == episode) {
            last.seconds += watched;
            last.completed = last.completed || completed;
            last.date = now;
            return;
        }
    }
    m_watchLog.append(WatchTick{now, watched, completed, animeId, episode, title});
    if (m_watchLog.size() > watchLogLimit)
        m_watchLog.remove(0, m_watchLog.size() - watchLogKeep);
}

bool CreditStore::isCompleted(qint64 animeId, qint64 episode) const
{
    return m_completedEpisodes.contains(episodeKey(animeId, episode));
}

double CreditStore::watchedSeconds(int days) const
{
    const QDateTime since = m_clock.now().addMSecs(-qint64(days * secondsPerDay * 1000));
    double total = 0;
    for (const WatchTick &tick : m_watchLog) {
        if (tick.date >= since)
            total += tick.seconds;
    }
    return total;
}

int CreditStore::watchCount(int days) const
{
    const QDateTime since = m_clock.now().addMSecs(-qint64(days * secondsPerDay * 1000));
    return int(std::count_if(m_watchLog.cbegin(), m_watchLog.cend(),
                             [&](const WatchTick &tick) { return tick.date >= since && tick.completed; }));
}

std::optional<WatchDay> CreditStore::watchDay(int daysBack, const QDateTime &referenceDayStart) const
{
    // Calendar days, not multiples of 24 hours.
    const QDate date = referenceDayStart.toLocalTime().date().addDays(-daysBack);
    if (!date.isValid())
        return std::nullopt;
    const QDateTime start = date.startOfDay();
    const QDateTime end = date.addDays(1).startOfDay();
    double seconds = 0;
    for (const WatchTick &tick : m_watchLog) {
        if (tick.date >= start && tick.date < end)
            seconds += tick.seconds;
    }
    return WatchDay{start, narrowWeekday(date), seconds};
}

} // namespace orvane

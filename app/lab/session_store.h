#pragma once
// What the viewer sets in the Session Planner room: a daily and a weekly cap of completed episodes, the
// length of an episode, a bedtime and two device switches. Each setting lives under its own
// "lab15.session." key: read when the store is made (and again when the lab's data is reset), written
// whenever it changes. The store does not clamp: the room's steppers keep values in range, and a value
// written by other means is used as stored. The figures are free functions of the settings, the watch log
// and the time.

#include "lab_store.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace orvane {

class Clock;
class ScreenSaverInhibitor;
class Settings;
struct WatchTick;

namespace Session15 {

// Completed ticks dated on `now`'s calendar day, in the device's time zone.
int completedToday(const QList<WatchTick> &log, const QDateTime &now);
// Completed ticks dated at or after the start of the week holding `now`; the week starts on the locale's
// first weekday.
int completedThisWeek(const QList<WatchTick> &log, const QDateTime &now, Qt::DayOfWeek firstDay);
// Of the `days` calendar days ending today, those with at most `dailyCap` completed ticks.
int daysUnderCap(const QList<WatchTick> &log, int days, qint64 dailyCap, const QDateTime &now);
// Whole minutes from `now` to the next bedtime: today's when it is still ahead, else tomorrow's. 0 when
// the hour and minute form no time of day.
qint64 minutesUntilBedtime(const QDateTime &now, qint64 hour, qint64 minute);
// How many whole episodes fit in `minutesLeft`; 0 for an episode length below 1.
qint64 episodesBeforeBed(qint64 minutesLeft, qint64 episodeMinutes);
// `now` plus `count` episodes of `episodeMinutes`, as the locale's short time.
QString finishTime(const QDateTime &now, qint64 count, qint64 episodeMinutes);
// "23:00".
QString bedtimeText(qint64 hour, qint64 minute);

} // namespace Session15

class Session15Store : public QObject, public LabStore
{
    Q_OBJECT
public:
    static constexpr qint64 defaultDailyCap = 4, defaultWeeklyCap = 20, defaultEpisodeMinutes = 24;
    static constexpr qint64 defaultBedHour = 23, defaultBedMinute = 0;
    static constexpr int underCapDays = 30;

    static inline const QString dailyCapKey = QStringLiteral("lab15.session.dailyCap");
    static inline const QString weeklyCapKey = QStringLiteral("lab15.session.weeklyCap");
    static inline const QString episodeMinutesKey = QStringLiteral("lab15.session.episodeMinutes");
    static inline const QString bedHourKey = QStringLiteral("lab15.session.bedHour");
    static inline const QString bedMinuteKey = QStringLiteral("lab15.session.bedMinute");
    static inline const QString keepAwakeKey = QStringLiteral("lab15.session.keepAwake");
    static inline const QString hapticsKey = QStringLiteral("lab15.session.haptics");

    // `keepAwake` holds the screen saver while the switch is on and the app is active; without it the
    // switch only stores its value.
    Session15Store(Settings &settings, Clock &clock, ScreenSaverInhibitor *keepAwake = nullptr, bool appActive = true,
                   QObject *parent = nullptr);

    Clock &clock() const { return m_clock; }
    qint64 dailyCap() const { return m_dailyCap; }
    qint64 weeklyCap() const { return m_weeklyCap; }
    qint64 episodeMinutes() const { return m_episodeMinutes; }
    qint64 bedtimeHour() const { return m_bedHour; }
    qint64 bedtimeMinute() const { return m_bedMinute; }
    bool keepAwake() const { return m_keepAwake; }
    bool haptics() const { return m_haptics; }

    // Each stores the value as given, tells observers and writes its key; the value already held does
    // nothing.
    void setDailyCap(qint64 cap);
    void setWeeklyCap(qint64 cap);
    void setEpisodeMinutes(qint64 minutes);
    void setBedtimeHour(qint64 hour);
    void setBedtimeMinute(qint64 minute);
    void setKeepAwake(bool on);
    void setHaptics(bool on);

    // The screen is held awake only while the app is in front.
    void setAppActive(bool active);

    // The figures at the clock's now.
    qint64 minutesUntilBedtime() const;
    qint64 episodesBeforeBed() const;
    QString finishTime(qint64 count) const;
    QString bedtimeText() const;
    int daysUnderCap(const QList<WatchTick> &log, int days) const;

    // Reads every key again, showing the defaults of what is gone, and writes nothing.
    void reload() override;

signals:
    void changed();

private:
    void setInteger(qint64 &field, qint64 value, const QString &key);
    void setFlag(bool &field, bool value, const QString &key);
    void applyKeepAwake();

    Settings &m_settings;
    Clock &m_clock;
    ScreenSaverInhibitor *m_inhibitor;
    bool m_appActive;
    qint64 m_dailyCap = defaultDailyCap;
    qint64 m_weeklyCap = defaultWeeklyCap;
    qint64 m_episodeMinutes = defaultEpisodeMinutes;
    qint64 m_bedHour = defaultBedHour;
    qint64 m_bedMinute = defaultBedMinute;
    bool m_keepAwake = false;
    bool m_haptics = true;
};

} // namespace orvane

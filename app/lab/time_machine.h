#pragma once
// The Time Machine room's figures, worked out from the credits ledger's watch log and counters at a given
// moment: the heat map of the 84 local days up to today in twelve rolling runs of seven, the months from
// the first entry's to the current one (empty months included), the habit figures and the week's
// progress against the weekly goal. Days, weeks and months are the device's calendar in its
// time zone, so a day is what the wall clock calls a day, also across a change to or from summer time.
// The weekly goal is the room's one setting, kept by `TimeMachine15Store`.

#include "lab_store.h"

#include "app/credits/ledger_records.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace orvane {

class Settings;

namespace TimeMachine15 {

inline constexpr int runs = 12;
inline constexpr int daysPerRun = 7;

// What the room reads of the ledger.
struct Ledger
{
    QList<WatchTick> watchLog; // oldest first
    double totalSeconds = 0;
    qint64 episodesCompleted = 0;
    qint64 seriesCompleted = 0;
    qint64 streakDays = 0;
    qint64 xp = 0;
};

// One column of the heat map: seven days, oldest first; `id` counts the runs back from the one that
// ends today (0) to the oldest (11).
struct HeatDay
{
    int id = 0;
    std::array<double, daysPerRun> slotSeconds{};
    friend bool operator==(const HeatDay &, const HeatDay &) = default;
};

// The twelve runs, oldest first; the newest ends with today in its last slot.
QList<HeatDay> heatDays(const QList<WatchTick> &watchLog, const QDateTime &now);
// The largest slot of the runs.
double heatScale(const QList<HeatDay> &days);
// How strongly a square of `seconds` is tinted with the accent: nothing for a day without watch time,
// else from 0.28 up to 1 for the busiest day (a scale of one second or less divides by 1).
std::optional<double> heatShade(double seconds, double scale);

struct Month15
{
    QString id;   // "2025-3"
    QString name; // "March 2025", the locale's stand-alone month name and the year
    double seconds = 0;
    qint64 episodes = 0; // distinct completed episodes
    qint64 days = 0;     // distinct local days with an entry
    friend bool operator==(const Month15 &, const Month15 &) = default;
};

// Every month from the earliest entry's to the current one, oldest first, those without entries too;
// an entry dated after the current month extends the list to its month. Empty for an empty log.
QList<Month15> months(const QList<WatchTick> &watchLog, const QDateTime &now);

// The mean seconds of an entry; nothing without entries. An entry is one sitting as the ledger merges it.
std::optional<double> averageSession(const QList<WatchTick> &watchLog);
// The longest entry, the first of equals in log order; nothing without entries.
std::optional<WatchTick> longestSession(const QList<WatchTick> &watchLog);
// The locale's full weekday name of the entry's local day.
QString weekdayName(const WatchTick &entry);

struct GoalProgress
{
    double watched = 0;   // seconds since the week began
    double remaining = 0; // to the goal, never below 0
    bool reached = false;
};
// The watch time since the start of the locale's week that holds `now` (entries dated later count too)
// against `targetHours`.
GoalProgress goalProgress(const QList<WatchTick> &watchLog, const QDateTime &now, qint64 targetHours);

// XP div 500, plus 1.
qint64 level(qint64 xp);

} // namespace TimeMachine15

// The weekly goal, in whole hours from 1 to 60 under "lab15.time.targetHours" (10 when absent). A stored
// value outside the range reads as its nearer end.
class TimeMachine15Store : public QObject, public LabStore
{
    Q_OBJECT
public:
    static constexpr qint64 minimumHours = 1, maximumHours = 60, defaultHours = 10;
    static inline const QString targetKey = QStringLiteral("lab15.time.targetHours");

    explicit TimeMachine15Store(Settings &settings, QObject *parent = nullptr);

    qint64 targetHours() const { return m_targetHours; }
    // Kept within 1 to 60 and stored at once.
    void setTargetHours(qint64 hours);

    // Reads the goal again, showing the default when it is gone, and writes nothing.
    void reload() override;

signals:
    void changed();

private:
    Settings &m_settings;
    qint64 m_targetHours = defaultHours;
};

} // namespace orvane

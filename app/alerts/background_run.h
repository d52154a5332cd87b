#pragma once
// One background run of the alerts: delivers the queued notifications that are due and, when the booked
// time of the background check has come, books the next one and runs the episode check, the subtitle
// check and the placing of reminders; last it books the desktop's timer for the next queued notification. It
// has a time budget; whatever happens it reports its completion
// exactly once, as unsuccessful when the budget ran out first.

#include "platform/task_scope.h"

#include <QObject>

#include <chrono>

namespace orvane {

class AlertCenter;
class Clock;
class NotificationCenter;
class ReleaseSchedule;
class ReminderWakeup;

class BackgroundRun : public QObject
{
    Q_OBJECT
public:
    BackgroundRun(AlertCenter &alerts, NotificationCenter &center, ReleaseSchedule &schedule, ReminderWakeup &wakeup,
                  Clock &clock, std::chrono::milliseconds budget, QObject *parent = nullptr);
    ~BackgroundRun() override;

    void start();
    bool isFinished() const { return m_finished; }
    // Whether the check itself ran (its booked time had come).
    bool checked() const { return m_checked; }

signals:
    void completed(bool success);

private:
    void complete(bool success);

    AlertCenter &m_alerts;
    NotificationCenter &m_center;
    ReleaseSchedule &m_schedule;
    ReminderWakeup &m_wakeup;
    Clock &m_clock;
    std::chrono::milliseconds m_budget;
    bool m_finished = false;
    bool m_checked = false;
    TaskScope m_work;
    TaskScope m_expiry;
};

} // namespace orvane

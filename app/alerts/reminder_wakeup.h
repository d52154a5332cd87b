#pragma once
// Keeps the desktop's timer booked for the earliest notification waiting in the queue, so that the
// windowless run is started within a second of a reminder's or a snooze's time while the app is closed.
// The periodic timer the install ships stays for the feeds; this one is booked anew whenever the earliest
// time in the queue changes, and by every windowless run before it ends.

#include "platform/task_scope.h"
#include "platform/user_timer.h"

#include <QDateTime>
#include <QObject>

#include <optional>

namespace orvane {

class NotificationCenter;

class ReminderWakeup : public QObject
{
    Q_OBJECT
public:
    ReminderWakeup(NotificationCenter &center, UserTimer timer, QObject *parent = nullptr);
    ~ReminderWakeup() override;

    // The timer's unit, beside the installed service it starts.
    static QString timerUnit();
    static QString serviceUnit();

    // Books the earliest queued time now, also when this process booked it already: a timer that elapsed
    // or a manager that restarted holds nothing any more.
    QCoro::Task<> renew(std::stop_token stop);
    // What this process last booked: nullopt before its first booking, an empty time for none.
    std::optional<std::optional<QDateTime>> booked() const { return m_booked; }

signals:
    void settled();

private:
    std::optional<QDateTime> earliest() const;
    void follow();
    QCoro::Task<> settle(std::stop_token stop);

    NotificationCenter &m_center;
    UserTimer m_timer;
    std::optional<std::optional<QDateTime>> m_booked;
    bool m_booking = false;
    TaskScope m_scope;
};

} // namespace orvane

#include "reminder_wakeup.h"

#include "notification_center.h"

#include "platform/app_info.h"

#include <QCoroSignal>

#include <algorithm>

namespace orvane {

ReminderWakeup::ReminderWakeup(NotificationCenter &center, UserTimer timer, QObject *parent)
    : QObject(parent), m_center(center), m_timer(std::move(timer))
{
    connect(&m_center, &NotificationCenter::pendingChanged, this, &ReminderWakeup::follow);
}

ReminderWakeup::~ReminderWakeup() = default;

QString ReminderWakeup::timerUnit()
{
    return appIdentifier(QStringLiteral("alerts-due.timer"));
}

QString ReminderWakeup::serviceUnit()
{
    return appIdentifier(QStringLiteral("alerts.service"));
}

std::optional<QDateTime> ReminderWakeup::earliest() const
{
    std::optional<QDateTime> first;
    for (const NotificationRequest &request : m_center.pending()) {
        if (request.fireAt && (!first || *request.fireAt < *first))
            first = request.fireAt;
    }
    return first;
}

void ReminderWakeup::follow()
{
    if (!m_booking)
        m_scope.start([this](std::stop_token stop) { return settle(stop); });
}

QCoro::Task<> ReminderWakeup::settle(std::stop_token stop)
{
    // Runs in the wakeup's own scope: it is stopped only when the wakeup goes, and then unwinds (Cancelled)
    // without touching it.
    m_booking = true;
    // The queue may change while the manager answers: book again until the booking is the queue's.
    for (std::optional<QDateTime> due = earliest(); !m_booked || *m_booked != due; due = earliest()) {
        co_await m_timer.book(due, stop);
        m_booked = due;
    }
    m_booking = false;
    emit settled();
}

QCoro::Task<> ReminderWakeup::renew(std::stop_token stop)
{
    m_booked.reset();
    follow();
    // A booking that could not reach the manager may have ended at once.
    if (m_booking)
        co_await qCoro(this, &ReminderWakeup::settled);
    throwIfStopped(stop);
}

} // namespace orvane

#include "background_run.h"

#include "alert_center.h"
#include "alert_rules.h"
#include "notification_center.h"
#include "release_schedule.h"
#include "reminder_wakeup.h"

#include "platform/clock.h"

namespace orvane {

BackgroundRun::BackgroundRun(AlertCenter &alerts, NotificationCenter &center, ReleaseSchedule &schedule,
                             ReminderWakeup &wakeup, Clock &clock, std::chrono::milliseconds budget, QObject *parent)
    : QObject(parent), m_alerts(alerts), m_center(center), m_schedule(schedule), m_wakeup(wakeup), m_clock(clock),
      m_budget(budget)
{
}

BackgroundRun::~BackgroundRun() = default;

void BackgroundRun::start()
{
    m_expiry.start([this](std::stop_token stop) -> QCoro::Task<> {
        co_await m_clock.sleep(m_budget, stop);
        // The work stops at its next wait; what it already stored stays.
        m_work.cancelAll();
        complete(false);
    });
    m_work.start([this](std::stop_token stop) -> QCoro::Task<> {
        co_await m_center.deliverDue(stop);
        const std::optional<QDateTime> due = m_alerts.refreshDue();
        if (!due || *due <= m_clock.now()) {
            m_checked = true;
            // Booked first, so that the next run is due even if this one is cut short.
            m_alerts.scheduleRefresh(refreshIntervalSeconds);
            co_await m_alerts.check(true, stop);
            co_await m_alerts.checkSubtitles(true, stop);
            co_await m_schedule.placeIfNeeded(m_alerts.follows(), stop);
            co_await m_center.deliverDue(stop);
        }
        // The timer that started this run has elapsed: the next due notification needs one of its own.
        co_await m_wakeup.renew(stop);
        m_expiry.cancelAll();
        complete(true);
    });
}

void BackgroundRun::complete(bool success)
{
    if (m_finished)
        return;
    m_finished = true;
    emit completed(success);
}

} // namespace orvane

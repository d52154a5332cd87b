#pragma once
// The alert stores wired together over one settings store, clock and transfer: what the composition
// root and the windowless run both build.

#include "alert_center.h"
#include "notification_center.h"
#include "release_feed.h"
#include "release_schedule.h"
#include "reminder_wakeup.h"
#include "rich_alert.h"
#include "subtitle_alert_settings.h"
#include "subtitle_feed.h"

#include "platform/notification_server.h"
#include "platform/transfer.h"

#include <QUrl>

namespace orvane {

class Clock;
class Settings;

struct AlertPaths
{
    QString support;                             // the feed caches and the queue of pending notifications
    QString caches;                              // the cover cache
    QString runtime;                             // the copies of covers that shown notifications read
    QString units = UserTimer::userUnitFolder(); // where the timer of the next due notification is written

    // The app's own folders.
    static AlertPaths standard();
};

class AlertServices
{
public:
    AlertServices(Settings &settings, Clock &clock, QUrl serviceBase, QUrl anilist, const AlertPaths &paths,
                  bool underTestRunner, QDBusConnection bus = QDBusConnection::sessionBus());

    // Stops what the stores started on their own, before they go.
    void stopWork()
    {
        alerts.stopWork();
        center.stopWork();
    }

    static inline const QString queueFileName = QStringLiteral("alerts-pending-v1.json");

    Transfer transfer;
    NotificationServer server;
    NotificationCenter center;
    ReminderWakeup wakeup;
    RichAlertBuilder builder;
    ReleaseFeed releases;
    SubtitleFeed subtitles;
    SubtitleAlertSettings subtitleSettings;
    ReleaseSchedule schedule;
    AlertCenter alerts;
};

} // namespace orvane

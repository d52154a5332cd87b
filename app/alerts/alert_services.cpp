/*
 * Wires the alert stores together over one settings store, clock and transfer. The constructor
 * passes each store the earlier ones it works with, ending with the alert center, which takes both
 * feeds, the schedule and the notification center.
 */
#include "alert_services.h"

#include "platform/directories.h"

namespace orvane {

AlertPaths AlertPaths::standard()
{
    return AlertPaths{Directories::support(), Directories::caches() + QStringLiteral("/alert-art"),
                      Directories::runtime() + QStringLiteral("/alert-pictures"), UserTimer::userUnitFolder()};
}

// Members are built in the order the class declares them, whatever the order here, and each store
// keeps to references to members declared before it. Moving a declaration in the header can
// therefore hand a store something not yet built. Destruction runs the other way, so the alert
// center goes first.
AlertServices::AlertServices(Settings &settings, Clock &clock, QUrl serviceBase, QUrl anilist, const AlertPaths &paths,
                             bool underTestRunner, QDBusConnection bus)
    : server(QStringLiteral("Orvane"), bus), center(settings, clock, server, paths.support + u'/' + queueFileName),
      wakeup(center,
             UserTimer(ReminderWakeup::timerUnit(), ReminderWakeup::serviceUnit(),
                       QStringLiteral("Orvane: deliver the next reminder at its time"), paths.units, bus)),
      builder(transfer, paths.caches, paths.runtime),
      releases(ReleaseFeed::Services{transfer, clock, serviceBase, anilist},
               paths.support + u'/' + ReleaseFeed::cacheFileName),
      subtitles(SubtitleFeed::Services{transfer, clock, serviceBase, anilist},
                paths.support + u'/' + SubtitleFeed::cacheFileName),
      subtitleSettings(settings),
      schedule(ReleaseSchedule::Services{settings, clock, transfer, anilist, center, builder, underTestRunner}),
      alerts(AlertCenter::Services{settings, clock, releases, subtitles, schedule, subtitleSettings, center, builder,
                                   underTestRunner})
{
}

} // namespace orvane

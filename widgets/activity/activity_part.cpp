/*
 * Creates the activity's follower when the part starts and ties a window to it: changed() makes
 * the window when an activity appears and removes it when the activity goes. Changes in between
 * leave the window alone, since it holds the follower itself.
 */
#include "activity_part.h"

#include "activity_follower.h"

#include "platform/app_info.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace orvane::widgets {

// The category is defined in activity_follower.cpp; both log under the same name.
Q_DECLARE_LOGGING_CATEGORY(lcActivity)

namespace {

const QUrl windowFile(QStringLiteral("qrc:/Orvane/Widgets/Activity/qml/ActivityWindow.qml"));

} // namespace

WidgetPart activityPart()
{
    return WidgetPart{
        .name = QStringLiteral("activity"),
        .start =
            [](QQmlEngine &engine, WidgetContext &context, QObject *parent) {
                const QString app = appIdentifier();
                auto *follower = new ActivityFollower(context.services.clock, QDBusConnection::sessionBus(), app,
                                                      DownloadActivityAttributes::busPath(app), parent);
                // The window is made when an activity shows and goes once it has gone: most of the time no
                // batch runs, and a program that runs all day need not hold a hidden window and its items.
                auto window = std::make_shared<QPointer<QObject>>();
                // One failed attempt is remembered for good. Otherwise each update of the batch
                // would try again and log the same error.
                auto failed = std::make_shared<bool>(false);
                // The lambda shares the window pointer and the flag, which must last beyond this
                // function. The QPointer clears itself if the window is destroyed elsewhere, and
                // the next change can then make a new one.
                QObject::connect(follower, &ActivityFollower::changed, follower, [&engine, follower, window, failed] {
                    if (follower->shown() && !*window && !*failed) {
                        QQmlComponent component(&engine, windowFile);
                        QObject *const made = component.createWithInitialProperties(
                            {{QStringLiteral("follower"), QVariant::fromValue(follower)}});
                        if (!made) {
                            *failed = true;
                            qCWarning(lcActivity)
                                << "the activity window could not be made:" << component.errorString();
                            return;
                        }
                        // As a child of the follower the window cannot outlive the object it draws
                        // from.
                        made->setParent(follower);
                        *window = made;
                    } else if (!follower->shown() && *window) {
                        (*window)->deleteLater();
                        *window = nullptr;
                    }
                });
                // Started after the connection is in place, so the first change finds its
                // listener.
                follower->start();
            },
    };
}

} // namespace orvane::widgets

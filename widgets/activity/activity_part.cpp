#include "activity_part.h"

#include "activity_follower.h"

#include "platform/app_info.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace orvane::widgets {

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
                QQmlComponent component(&engine, windowFile);
                QObject *window = component.createWithInitialProperties(
                    {{QStringLiteral("follower"), QVariant::fromValue(follower)}});
                if (!window) {
                    qCWarning(lcActivity) << "the activity window could not be made:" << component.errorString();
                    return;
                }
                window->setParent(follower);
                follower->start();
            },
    };
}

} // namespace orvane::widgets

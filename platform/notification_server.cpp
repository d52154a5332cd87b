/*
 * Talks to the desktop's notification server over the D-Bus connection given to the constructor,
 * which also subscribes to the server's two signals. Posting is a coroutine: it checks that a
 * server can be reached, learns what that server supports, shapes the body and actions to fit,
 * then sends the call and waits for the id. Members are read again after each wait, so the object
 * must outlive a running task. Closing and the launcher count are sent without waiting for an
 * outcome.
 */
#include "notification_server.h"

#include "failure.h"
#include "task_scope.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QUrl>

#include <qcorodbuspendingcall.h>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(lcNotifications, "orvane.notifications")

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

NotificationServer::NotificationServer(QString appName, QDBusConnection connection, QObject *parent)
    : QObject(parent), m_appName(std::move(appName)), m_connection(std::move(connection))
{
    // The slots are matched by these strings at run time, so renaming one or changing its
    // parameters still compiles but the signal no longer arrives.
    m_connection.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                         SLOT(onActionInvoked(uint, QString)));
    m_connection.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                         SLOT(onClosed(uint, uint)));
}

NotificationServer::~NotificationServer() = default;

bool NotificationServer::available() const
{
    if (!m_connection.isConnected() || !m_connection.interface())
        return false;
    QDBusConnectionInterface *bus = m_connection.interface();
    // The second test covers a server that is not running yet but that the bus starts on the first
    // call to it.
    return bus->isServiceRegistered(service).value() || bus->activatableServiceNames().value().contains(service);
}

QString NotificationServer::escapeMarkup(const QString &text)
{
    return text.toHtmlEscaped();
}

QCoro::Task<QStringList> NotificationServer::capabilities(std::stop_token stop)
{
    // Only a successful answer is kept, for the life of the object; after an error the list
    // returned is empty and the next notification asks again.
    if (m_capabilities)
        co_return *m_capabilities;
    const QDBusMessage call
        = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    QDBusPendingReply<QStringList> reply = co_await m_connection.asyncCall(call);
    throwIfStopped(stop);
    if (reply.isError())
        co_return QStringList{};
    m_capabilities = reply.value();
    co_return *m_capabilities;
}

QCoro::Task<std::optional<uint>> NotificationServer::notify(DesktopNotification notification, std::stop_token stop)
{
    if (!available())
        co_return std::nullopt;
    const QStringList caps = co_await capabilities(stop);
    const bool markup = caps.contains(QStringLiteral("body-markup"));
    QVariantMap hints;
    // The variant must hold a uchar, which travels as a D-Bus byte, the type the protocol sets for
    // urgency; an int would go out as another type.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(notification.urgency));
    if (!notification.desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), notification.desktopEntry);
    if (!notification.category.isEmpty())
        hints.insert(QStringLiteral("category"), notification.category);
    if (!notification.imagePath.isEmpty())
        hints.insert(QStringLiteral("image-path"), QUrl::fromLocalFile(notification.imagePath).toString());
    if (!notification.soundName.isEmpty())
        hints.insert(QStringLiteral("sound-name"), notification.soundName);
    QStringList actions = notification.actions;
    // An empty list may just mean that the query failed, so the actions are then kept; they are
    // dropped only when the server lists abilities without this one.
    if (!caps.isEmpty() && !caps.contains(QStringLiteral("actions")))
        actions.clear();
    // The 0 replaces no earlier notification, the empty string names no icon, and -1 leaves the
    // display time to the server.
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The summary is plain text by the protocol; only the body may be read as markup.
    call << m_appName << uint(0) << QString() << notification.summary
         << (markup ? escapeMarkup(notification.body) : notification.body) << actions << hints << int(-1);
    QDBusPendingReply<uint> reply = co_await m_connection.asyncCall(call);
    throwIfStopped(stop);
    if (reply.isError()) {
        qCWarning(lcNotifications) << "the notification server refused a notification:" << reply.error().message();
        co_return std::nullopt;
    }
    co_return reply.value();
}

void NotificationServer::close(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
    call << id;
    m_connection.asyncCall(call);
}

void NotificationServer::setBadge(int count, const QString &desktopEntry)
{
    QDBusMessage signal
        = QDBusMessage::createSignal(QStringLiteral("/app/orvane/launcher"),
                                     QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    // A count of 3 goes out as 3 and visible, 0 as 0 and hidden.
    signal << QStringLiteral("application://%1.desktop").arg(desktopEntry)
           << QVariantMap{{QStringLiteral("count"), qint64(count)}, {QStringLiteral("count-visible"), count > 0}};
    m_connection.send(signal);
}

void NotificationServer::onActionInvoked(uint id, const QString &key)
{
    // Ids are passed on unfiltered, so a listener has to compare them with those that notify()
    // returned.
    emit actionInvoked(id, key);
}

void NotificationServer::onClosed(uint id, uint reason)
{
    emit closed(id, reason);
}

} // namespace orvane

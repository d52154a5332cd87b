#pragma once
// The desktop's notification server (org.freedesktop.Notifications on the session bus): posts a
// notification with its actions, closes one, and reports the actions the viewer chose. Also carries the
// count shown on the app's launcher entry, which docks that know the launcher-entry signal display.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>
#include <stop_token>

namespace orvane {

struct DesktopNotification
{
    QString summary;
    QString body;        // plain text; escaped here for servers that read markup
    QString imagePath;   // a local picture file, or empty
    QStringList actions; // key, label, key, label ...; "default" is what a click on the notification does
    QString desktopEntry;
    QString category;
    QString soundName; // a name of the desktop's sound theme, or empty
    uchar urgency = 1; // 0 low, 1 normal, 2 critical
};

class NotificationServer : public QObject
{
    Q_OBJECT
public:
    explicit NotificationServer(QString appName, QDBusConnection connection = QDBusConnection::sessionBus(),
                                QObject *parent = nullptr);
    ~NotificationServer() override;

    // Whether a server runs, or the bus can start one.
    bool available() const;
    // Posts `notification` and returns the server's id for it, or nullopt when no server took it.
    // Throws Cancelled when `stop` is requested first.
    QCoro::Task<std::optional<uint>> notify(DesktopNotification notification, std::stop_token stop);
    void close(uint id);
    // The count on the app's launcher entry; 0 hides it.
    void setBadge(int count, const QString &desktopEntry);

    // Markup of the body understood by servers that announce "body-markup".
    static QString escapeMarkup(const QString &text);

signals:
    void actionInvoked(uint id, const QString &key);
    void closed(uint id, uint reason);

private slots:
    void onActionInvoked(uint id, const QString &key);
    void onClosed(uint id, uint reason);

private:
    QCoro::Task<QStringList> capabilities(std::stop_token stop);

    QString m_appName;
    QDBusConnection m_connection;
    std::optional<QStringList> m_capabilities;
};

} // namespace orvane

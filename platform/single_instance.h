#pragma once
// Keeps the app to one running process. The first launch claims the app's name on the session bus and
// serves org.freedesktop.Application there; a later launch finds the name taken, hands its links to the
// running process with Open (or just asks it to come forward with Activate) and then ends.

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

namespace orvane {

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role {
        Primary,     // this process runs the app
        Secondary,   // a running app took the links over; this process should end
        Unreachable, // the name is taken but its owner did not answer; this process should end
    };

    // `appId` is the bus name (the app's reverse-domain identifier).
    explicit SingleInstance(QString appId, QDBusConnection connection = QDBusConnection::sessionBus(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Claims the name, or hands `links` over to its owner. Without a session bus there is nobody to hand
    // over to, and the process runs on its own as Primary.
    Role claim(const QStringList &links);

    // The object path of the app's interfaces: the identifier with "/" for "." ("/app/orvane").
    static QString objectPath(const QString &appId);
    // The arguments of a launch that are links (a scheme and something after it), in their order; options
    // and the program name are left out.
    static QStringList linkArguments(const QStringList &arguments);

    QString appId() const { return m_appId; }

    static constexpr int handOverTimeoutMs = 25000;

public slots:
    // org.freedesktop.Application, called through the generated adaptor.
    void Activate(const QVariantMap &platformData);
    void Open(const QStringList &uris, const QVariantMap &platformData);
    void ActivateAction(const QString &actionName, const QVariantList &parameter, const QVariantMap &platformData);

signals:
    // Someone asked the app to come forward (a launch without links, or the desktop).
    void activated();
    // Links handed over by a later launch or by the desktop; the app should also come forward.
    void linksOpened(const QList<QUrl> &links);
    void actionActivated(const QString &name, const QVariantList &parameter);

private:
    bool tryRegister();
    bool handOver(const QStringList &links);

    QString m_appId;
    QDBusConnection m_connection;
    bool m_registered = false;
};

} // namespace orvane

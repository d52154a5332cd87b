/*
 * Settles at launch which process runs the app: claim() tries to take the bus name, then to pass
 * the links to the name's owner, then to take the name once more. Both sides derive the object
 * path from the same id, so a later launch finds the object the first one exported. Incoming bus
 * calls arrive through the adaptor and leave as signals, which are lost unless connected by the
 * time a call is delivered.
 */
#include "single_instance.h"

#include "application_adaptor.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLoggingCategory>
#include <QProcessEnvironment>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "orvane.instance")

constexpr auto applicationInterface = "org.freedesktop.Application";

// What the desktop needs to pass the focus on to the running window.
QVariantMap platformDataOfThisLaunch()
{
    QVariantMap data;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (const QString token = environment.value(QStringLiteral("XDG_ACTIVATION_TOKEN")); !token.isEmpty())
        data.insert(QStringLiteral("activation-token"), token);
    if (const QString startup = environment.value(QStringLiteral("DESKTOP_STARTUP_ID")); !startup.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), startup);
    return data;
}

} // namespace

SingleInstance::SingleInstance(QString appId, QDBusConnection connection, QObject *parent)
    : QObject(parent), m_appId(std::move(appId)), m_connection(std::move(connection))
{
    // Must exist before tryRegister(), which exports this object's adaptors; as a child it is
    // deleted with this object.
    new ApplicationAdaptor(this);
}

SingleInstance::~SingleInstance()
{
    if (m_registered) {
        m_connection.unregisterService(m_appId);
        m_connection.unregisterObject(objectPath(m_appId));
    }
}

QString SingleInstance::objectPath(const QString &appId)
{
    // Bus names may contain "-", object paths may not: "org.foo-bar.App" gives "/org/foo_bar/App".
    QString path = u'/' + appId;
    path.replace(u'.', u'/').replace(u'-', u'_');
    return path;
}

QStringList SingleInstance::linkArguments(const QStringList &arguments)
{
    QStringList links;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument.startsWith(u'-'))
            continue;
        const QUrl url(argument, QUrl::StrictMode);
        // The size test drops a bare scheme: "mailto:" has 7 characters, not more than 6 + 1,
        // while "mailto:a" has 8 and stays. A plain path such as "/tmp/x" has no scheme and is
        // dropped too.
        if (url.isValid() && !url.scheme().isEmpty() && argument.size() > url.scheme().size() + 1)
            links.append(argument);
    }
    return links;
}

SingleInstance::Role SingleInstance::claim(const QStringList &links)
{
    if (!m_connection.isConnected()) {
        qCWarning(lcInstance) << "no session bus; running without the single-instance check";
        return Role::Primary;
    }
    if (tryRegister())
        return Role::Primary;
    if (handOver(links))
        return Role::Secondary;
    // The owner may have quit between our attempt and the call; then this launch becomes the app.
    if (tryRegister())
        return Role::Primary;
    qCWarning(lcInstance) << "the running app does not answer; ending this launch";
    return Role::Unreachable;
}

bool SingleInstance::tryRegister()
{
    const QString path = objectPath(m_appId);
    // The object goes up first, so that a call that arrives the moment the name is ours finds it.
    if (!m_connection.registerObject(path, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcInstance) << "could not export" << path << m_connection.lastError().message();
        return false;
    }
    // Without queueing, a taken name is reported at once instead of being granted later, when this
    // launch may already have handed over. Refusing replacement keeps a later launch from taking
    // the name from a running app.
    const auto reply = m_connection.interface()->registerService(m_appId, QDBusConnectionInterface::DontQueueService,
                                                                 QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_registered = true;
        return true;
    }
    // Frees the path again, since claim() may call this a second time and registerObject() fails
    // on an occupied path.
    m_connection.unregisterObject(path);
    return false;
}

bool SingleInstance::handOver(const QStringList &links)
{
    QDBusMessage call;
    if (links.isEmpty()) {
        call = QDBusMessage::createMethodCall(m_appId, objectPath(m_appId), QLatin1String(applicationInterface),
                                              QStringLiteral("Activate"));
        call << platformDataOfThisLaunch();
    } else {
        call = QDBusMessage::createMethodCall(m_appId, objectPath(m_appId), QLatin1String(applicationInterface),
                                              QStringLiteral("Open"));
        call << links << platformDataOfThisLaunch();
    }
    // Blocks this thread until the owner answers or the timeout passes; a timeout also comes back
    // as an error message, which sends claim() to its second attempt.
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, handOverTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCWarning(lcInstance) << "could not hand over to the running app:" << reply.errorMessage();
        return false;
    }
    return true;
}

void SingleInstance::Activate(const QVariantMap &)
{
    emit activated();
}

void SingleInstance::Open(const QStringList &uris, const QVariantMap &)
{
    QList<QUrl> links;
    links.reserve(uris.size());
    // Text that strict parsing rejects stays in the list as an invalid QUrl, so receivers can tell
    // it by isValid().
    for (const QString &uri : uris)
        links.append(QUrl(uri, QUrl::StrictMode));
    emit linksOpened(links);
}

void SingleInstance::ActivateAction(const QString &actionName, const QVariantList &parameter, const QVariantMap &)
{
    emit actionActivated(actionName, parameter);
}

} // namespace orvane

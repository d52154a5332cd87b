/*
 * Answers the portal's OpenFile call in two steps: the call records the question and returns a
 * request path, then a queued timer sends a Response signal on that path. The constructor claims a
 * bus name and exports the slots, and registered() is true only if both worked. The destructor
 * gives these up again.
 */
#include "portal_standin.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QTimer>

namespace orvane::test {

namespace {
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");

QString freshService()
{
    // The counter keeps names apart within one process: process 4211 gets "p4211.n1", then
    // "p4211.n2". The letters are needed because no element of a bus name may start with a digit.
    static int portals = 0;
    return QStringLiteral("org.orvane.test.chooser.p%1.n%2").arg(QCoreApplication::applicationPid()).arg(++portals);
}

// The glob patterns of the portal's filters, a(sa(us)).
QStringList patternsOf(const QVariant &filters)
{
    QStringList patterns;
    // An absent filters option gives an invalid variant, and so an empty list.
    if (!filters.canConvert<QDBusArgument>())
        return patterns;
    const QDBusArgument argument = filters.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QString name;
        argument.beginStructure();
        argument >> name;
        argument.beginArray();
        while (!argument.atEnd()) {
            uint kind = 0;
            QString pattern;
            argument.beginStructure();
            argument >> kind >> pattern;
            argument.endStructure();
            patterns.append(pattern);
        }
        argument.endArray();
        argument.endStructure();
    }
    argument.endArray();
    return patterns;
}
} // namespace

PortalStandin::PortalStandin(QUrl answer)
    : m_answer(std::move(answer)), m_service(freshService()),
      m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_service))
{
    if (!m_bus.isConnected())
        return;
    // The object goes first, so whoever sees the name appear already finds it there.
    m_registered
        = m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots) && m_bus.registerService(m_service);
}

PortalStandin::~PortalStandin()
{
    m_bus.unregisterService(m_service);
    m_bus.unregisterObject(path);
    QDBusConnection::disconnectFromBus(m_service);
}

QDBusObjectPath PortalStandin::OpenFile(const QString &parentWindow, const QString &title, const QVariantMap &options)
{
    m_questions.append({parentWindow, title, patternsOf(options.value(QStringLiteral("filters")))});
    // The caller derives the same path from its unique name: ":1.42" with token "t" gives
    // ".../request/1_42/t".
    QString sender = message().service().mid(1);
    sender.replace(u'.', u'_');
    const QString request = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                .arg(sender, options.value(QStringLiteral("handle_token")).toString());
    // The viewer answers after the question has been replied to, as a real chooser's would.
    QTimer::singleShot(0, this, [this, request] {
        QDBusMessage response = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"),
                                                           QStringLiteral("Response"));
        // Read when the timer fires, so setAnswer() still counts until then.
        const bool chosen = !m_answer.isEmpty();
        QVariantMap results;
        if (chosen)
            results.insert(QStringLiteral("uris"), QStringList{m_answer.toString()});
        response << uint(chosen ? 0 : 1) << results;
        m_bus.send(response);
    });
    return QDBusObjectPath(request);
}

} // namespace orvane::test

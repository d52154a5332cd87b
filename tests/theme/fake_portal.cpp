/*
 * Plays a settings portal on the session bus: set() fills a table of values, and the two read
 * slots answer bus calls from it through find(). Each instance uses one generated name both for
 * its private connection and as its bus service. Setting up can fail without an exception, so a
 * test checks registered() first.
 */
#include "fake_portal.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace orvane::test {

namespace {
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");

// A new name for every portal, so that no portal of an earlier test in the process answers for a later one.
QString freshService()
{
    static int portals = 0;
    return QStringLiteral("org.orvane.test.portal.p%1.n%2").arg(QCoreApplication::applicationPid()).arg(++portals);
}
} // namespace

FakePortal::FakePortal(bool modern)
    : m_modern(modern), m_service(freshService()),
      m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_service))
{
    if (!m_bus.isConnected())
        return;
    // The object goes up before the name, so a client that sees the name finds the object already
    // there.
    m_registered
        = m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots) && m_bus.registerService(m_service);
}

FakePortal::~FakePortal()
{
    m_bus.unregisterService(m_service);
    m_bus.unregisterObject(path);
    QDBusConnection::disconnectFromBus(m_service);
}

void FakePortal::set(const QString &group, const QString &key, const QVariant &value, bool announce)
{
    m_values.insert({group, key}, value);
    if (!announce)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("SettingChanged"));
    // Wrapped so that the third argument travels as a variant; a bare 2u would go out as a plain
    // uint32.
    signal << group << key << QVariant::fromValue(QDBusVariant(value));
    m_bus.send(signal);
}

std::optional<QVariant> FakePortal::find(const QString &group, const QString &key)
{
    // Misses count too, but not a ReadOne refused by the old portal, which returns before this.
    ++m_reads;
    const auto it = m_values.constFind({group, key});
    if (it == m_values.constEnd()) {
        // The error reply takes the place of the slot's return value, so the empty variant
        // returned afterwards is not sent.
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
        return std::nullopt;
    }
    return *it;
}

QDBusVariant FakePortal::ReadOne(const QString &group, const QString &key)
{
    if (!m_modern) {
        sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("no ReadOne here"));
        return {};
    }
    const auto value = find(group, key);
    return value ? QDBusVariant(*value) : QDBusVariant();
}

QDBusVariant FakePortal::Read(const QString &group, const QString &key)
{
    const auto value = find(group, key);
    if (!value)
        return {};
    // For 1u the modern portal returns variant(1), the old one variant(variant(1)).
    return m_modern ? QDBusVariant(*value) : QDBusVariant(QVariant::fromValue(QDBusVariant(*value)));
}

QString absentService()
{
    return QStringLiteral("org.orvane.test.nobody.p%1").arg(QCoreApplication::applicationPid());
}

} // namespace orvane::test

#pragma once
// A stand-in for the user's service manager on a test's own bus: it answers the calls that book a timer
// and records each of them, with the calendar time the timer's unit file held when it was armed.

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QStringList>

namespace orvane::test {

class FakeServiceManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")
public:
    FakeServiceManager(QDBusConnection bus, QString unitFolder) : m_bus(std::move(bus)), m_folder(std::move(unitFolder))
    {
        m_bus.registerObject(QStringLiteral("/org/freedesktop/systemd1"), this, QDBusConnection::ExportAllSlots);
        m_registered = m_bus.registerService(QStringLiteral("org.freedesktop.systemd1"));
    }
    ~FakeServiceManager() override
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.systemd1"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/systemd1"));
    }

    bool registered() const { return m_registered; }
    // "Reload", "RestartUnit <unit> <OnCalendar of its file>", "StopUnit <unit>", in the order received.
    QStringList calls;

public slots:
    void Reload() { calls.append(QStringLiteral("Reload")); }
    QDBusObjectPath RestartUnit(const QString &unit, const QString &)
    {
        QFile file(m_folder + u'/' + unit);
        file.open(QIODevice::ReadOnly);
        const auto match = QRegularExpression(QStringLiteral("^OnCalendar=(.*)$"), QRegularExpression::MultilineOption)
                               .match(QString::fromUtf8(file.readAll()));
        calls.append(QStringLiteral("RestartUnit ") + unit + u' ' + match.captured(1));
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/1"));
    }
    QDBusObjectPath StopUnit(const QString &unit, const QString &)
    {
        calls.append(QStringLiteral("StopUnit ") + unit);
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/2"));
    }

private:
    QDBusConnection m_bus;
    QString m_folder;
    bool m_registered = false;
};

} // namespace orvane::test

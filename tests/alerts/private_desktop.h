#pragma once
// A session bus of the test's own with a real notification server (dunst) on it, so that tests running
// side by side never share one server. The server's context menu is answered by a small script that
// picks the action whose title the test wrote into `pick`.

#include "test_support.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUuid>

#include <gtest/gtest.h>

namespace orvane::test {

class PrivateDesktop
{
public:
    explicit PrivateDesktop(bool withServer = true)
    {
        m_dir = testHome() + QStringLiteral("/desktop");
        QDir().mkpath(m_dir);
        // The desktop's own session bus, less the folders it starts services from: the server runs only when
        // the test starts it.
        QFile sessionConfig(QStringLiteral("/usr/share/dbus-1/session.conf"));
        sessionConfig.open(QIODevice::ReadOnly);
        QString config = QString::fromUtf8(sessionConfig.readAll());
        config.replace(QStringLiteral("<standard_session_servicedirs />"), QString());
        config.replace(QStringLiteral("unix:tmpdir=/tmp"), QStringLiteral("unix:tmpdir=") + socketDir());
        QFile busConfig(m_dir + QStringLiteral("/bus.conf"));
        busConfig.open(QIODevice::WriteOnly);
        busConfig.write(config.toUtf8());
        busConfig.close();
        m_bus.setProgram(QStringLiteral("dbus-daemon"));
        m_bus.setArguments({QStringLiteral("--config-file=") + busConfig.fileName(), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address=1")});
        m_bus.start();
        if (!m_bus.waitForReadyRead(10000))
            return;
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        m_name = QStringLiteral("test-bus-") + QUuid::createUuid().toString(QUuid::Id128);
        m_connection = QDBusConnection::connectToBus(m_address, m_name);
        if (withServer)
            startServer();
    }

    ~PrivateDesktop()
    {
        QDBusConnection::disconnectFromBus(m_name);
        for (QProcess *process : {&m_server, &m_bus}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(3000))
                    process->kill();
                process->waitForFinished(2000);
            }
        }
    }

    void startServer()
    {
        const QString script = m_dir + QStringLiteral("/pick.sh");
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("#!/bin/sh\ngrep -m1 -F \"$(cat '%1/pick')\"\n").arg(m_dir).toUtf8());
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile config(m_dir + QStringLiteral("/dunstrc"));
        config.open(QIODevice::WriteOnly);
        config.write(QStringLiteral("[global]\n    dmenu = %1\n    timeout = 0\n").arg(script).toUtf8());
        config.close();
        m_server.setProcessEnvironment(environment());
        m_server.start(QStringLiteral("dunst"), {QStringLiteral("-conf"), config.fileName()});
        ASSERT_TRUE(waitUntil([&] {
            return m_connection.interface()
                ->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications"))
                .value();
        })) << "dunst did not come up";
    }

    // Socket paths are short: the private runtime folder of the session, where there is one.
    static QString socketDir()
    {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        return runtime.isEmpty() ? QDir::tempPath() : runtime;
    }

    QDBusConnection connection() const { return m_connection; }
    QString address() const { return m_address; }

    // The environment of a process that should live on this desktop.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        return env;
    }

    // Runs dunstctl with `arguments` and returns what it printed.
    QByteArray control(const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral("dunstctl"), arguments);
        process.waitForFinished(10000);
        return process.readAllStandardOutput();
    }
    int displayed() const { return control({QStringLiteral("count"), QStringLiteral("displayed")}).trimmed().toInt(); }
    // Opens the context menu of the newest notification and picks the action with this title.
    void choose(const QString &title) const
    {
        QFile pick(m_dir + QStringLiteral("/pick"));
        pick.open(QIODevice::WriteOnly);
        pick.write(title.toUtf8());
        pick.close();
        control({QStringLiteral("context")});
    }

private:
    QString m_dir;
    QProcess m_bus;
    QProcess m_server;
    QString m_address;
    QString m_name;
    QDBusConnection m_connection{QString()};
};

} // namespace orvane::test

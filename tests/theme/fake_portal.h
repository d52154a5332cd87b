#pragma once
// A settings portal on the session bus, under a name of this test process, on a connection of its own so
// that the code under test reaches it over the bus as it would reach the desktop's.

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QPair>

#include <optional>

namespace orvane::test {

class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // `modern`: offers ReadOne; otherwise ReadOne is an unknown method and only the old Read answers, with
    // the value wrapped twice.
    explicit FakePortal(bool modern = true);
    ~FakePortal() override;

    bool registered() const { return m_registered; }
    QString service() const { return m_service; }
    // Sets a value; `announce` sends SettingChanged as the desktop does on a change.
    void set(const QString &group, const QString &key, const QVariant &value, bool announce = false);
    int reads() const { return m_reads; }

public slots:
    QDBusVariant ReadOne(const QString &group, const QString &key);
    QDBusVariant Read(const QString &group, const QString &key);

private:
    std::optional<QVariant> find(const QString &group, const QString &key);

    bool m_modern;
    bool m_registered = false;
    QString m_service;
    QDBusConnection m_bus;
    QHash<QPair<QString, QString>, QVariant> m_values;
    int m_reads = 0;
};

// A bus name that nobody owns, for the case without a portal.
QString absentService();

} // namespace orvane::test

#pragma once
// A timer of the user's service manager (systemd) booked for one moment: a unit file in the user's unit
// folder names the moment and the installed service it starts, and the manager on the session bus
// (org.freedesktop.systemd1) reads it again and arms it. So a program that is not running is started within
// a second of that moment, where a periodic timer would start it up to a whole period late.

#include <QDBusConnection>
#include <QDateTime>
#include <QString>

#include <QCoroTask>

#include <optional>
#include <stop_token>

namespace orvane {

class UserTimer
{
public:
    // `timerUnit` is the name of the timer ("<id>.x.timer"), `serviceUnit` the installed service it starts.
    UserTimer(QString timerUnit, QString serviceUnit, QString description, QString unitFolder,
              QDBusConnection bus = QDBusConnection::sessionBus());

    // The folder of the user's own units: $XDG_CONFIG_HOME/systemd/user.
    static QString userUnitFolder();
    // The calendar time systemd reads for `at`, in UTC and rounded up to the whole second, so that the timer
    // never elapses before `at`.
    static QString calendarTime(const QDateTime &at);

    // Books the timer for `at`, or stops it and removes its file for nullopt. True when the manager took it;
    // false without a manager (the file is still written, for the next time the manager reads its units).
    QCoro::Task<bool> book(std::optional<QDateTime> at, std::stop_token stop);

    QString unitPath() const;

private:
    QCoro::Task<bool> call(QString method, QVariantList arguments, std::stop_token stop);

    QString m_timerUnit;
    QString m_serviceUnit;
    QString m_description;
    QString m_unitFolder;
    QDBusConnection m_bus;
};

} // namespace orvane

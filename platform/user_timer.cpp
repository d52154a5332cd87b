/*
 * Keeps one systemd user timer in step with a requested moment: book() writes or deletes the unit
 * file, and call() sends the matching request to the manager over D-Bus. Booking goes from file to
 * Reload to RestartUnit, and each step runs only if the one before succeeded. Both coroutines read
 * members after they resume, so the UserTimer has to outlive the tasks it returns.
 */
#include "user_timer.h"

#include "task_scope.h"

#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDir>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <qcorodbuspendingcall.h>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(lcUserTimer, "orvane.usertimer")

const QString manager = QStringLiteral("org.freedesktop.systemd1");
const QString managerPath = QStringLiteral("/org/freedesktop/systemd1");
const QString managerInterface = QStringLiteral("org.freedesktop.systemd1.Manager");

} // namespace

UserTimer::UserTimer(QString timerUnit, QString serviceUnit, QString description, QString unitFolder,
                     QDBusConnection bus)
    : m_timerUnit(std::move(timerUnit)), m_serviceUnit(std::move(serviceUnit)), m_description(std::move(description)),
      m_unitFolder(std::move(unitFolder)), m_bus(std::move(bus))
{
}

QString UserTimer::userUnitFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/systemd/user");
}

QString UserTimer::calendarTime(const QDateTime &at)
{
    QDateTime utc = at.toUTC();
    // For example, 12:00:00.250 gets 750 ms added and becomes 12:00:01, while a time already on a
    // whole second is unchanged.
    if (utc.time().msec() != 0)
        utc = utc.addMSecs(1000 - utc.time().msec());
    return utc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");
}

QString UserTimer::unitPath() const
{
    return m_unitFolder + u'/' + m_timerUnit;
}

QCoro::Task<bool> UserTimer::call(QString method, QVariantList arguments, std::stop_token stop)
{
    QDBusMessage message = QDBusMessage::createMethodCall(manager, managerPath, managerInterface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = co_await m_bus.asyncCall(message);
    // The stop is looked at only once the reply is in, so the manager may already have acted on
    // the request when this throws.
    throwIfStopped(stop);
    // An unreachable bus or manager also arrives as an error message, so it ends in false rather
    // than an exception.
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCInfo(lcUserTimer) << "the user's service manager refused" << method << m_timerUnit << reply.errorMessage();
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> UserTimer::book(std::optional<QDateTime> at, std::stop_token stop)
{
    if (!at) {
        // Without its file the timer was never booked, or was stopped already.
        if (!QFile::remove(unitPath()))
            co_return true;
        co_return co_await call(QStringLiteral("StopUnit"), {m_timerUnit, QStringLiteral("replace")}, stop);
    }
    // AccuracySec: systemd otherwise lets a timer elapse up to a minute late, to wake the machine less often.
    const QString unit = QStringLiteral("[Unit]\nDescription=%1\n\n[Timer]\nOnCalendar=%2\nAccuracySec=1s\nUnit=%3\n")
                             .arg(m_description, calendarTime(*at), m_serviceUnit);
    // A folder that cannot be created shows up as a failed open just below, so the result is not
    // needed here.
    QDir().mkpath(m_unitFolder);
    QSaveFile file(unitPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(unit.toUtf8()) < 0 || !file.commit()) {
        qCWarning(lcUserTimer) << "the timer" << unitPath() << "cannot be written:" << file.errorString();
        co_return false;
    }
    // The manager reads a changed unit file only when told to; restarting the timer arms it anew.
    if (!co_await call(QStringLiteral("Reload"), {}, stop))
        co_return false;
    // Restarted rather than started, since starting a timer that is already active would leave the
    // earlier moment armed.
    co_return co_await call(QStringLiteral("RestartUnit"), {m_timerUnit, QStringLiteral("replace")}, stop);
}

} // namespace orvane

/*
 * Keeps at most one screen saver inhibition in step with what the caller last asked for.
 * setInhibited records the wish and sync compares it with the cookie, whose presence means that an
 * inhibition is held. Asking is asynchronous and the reply brings the cookie, while releasing
 * sends the cookie back and forgets it at once. When the reply arrives, sync runs again to catch
 * up with a wish that changed meanwhile.
 */
#include "screen_saver.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace orvane {

namespace {
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString screenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QString applicationName, QDBusConnection connection, QString service,
                                           QString reason, QObject *parent)
    : QObject(parent), m_applicationName(std::move(applicationName)), m_connection(std::move(connection)),
      m_service(std::move(service)), m_reason(std::move(reason))
{
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    if (m_cookie) {
        QDBusMessage release = QDBusMessage::createMethodCall(m_service, screenSaverPath, screenSaverInterface,
                                                              QStringLiteral("UnInhibit"));
        release << *m_cookie;
        m_connection.send(release);
    }
}

void ScreenSaverInhibitor::setInhibited(bool inhibited)
{
    if (inhibited == m_wanted)
        return;
    m_wanted = inhibited;
    sync();
}

// One call at a time: a change of mind while a call runs is settled when it answers.
void ScreenSaverInhibitor::sync()
{
    // With a call under way the cookie is not known yet, so there is nothing to release and a
    // second Inhibit would bring a second cookie to keep track of.
    if (m_asking || m_wanted == m_cookie.has_value())
        return;
    if (!m_wanted) {
        QDBusMessage release = QDBusMessage::createMethodCall(m_service, screenSaverPath, screenSaverInterface,
                                                              QStringLiteral("UnInhibit"));
        release << *m_cookie;
        m_connection.send(release);
        // The release is not waited for: with the cookie gone, a later wish to inhibit can ask for
        // a new one straight away.
        m_cookie.reset();
        emit holdingChanged();
        return;
    }
    QDBusMessage inhibit
        = QDBusMessage::createMethodCall(m_service, screenSaverPath, screenSaverInterface, QStringLiteral("Inhibit"));
    inhibit << m_applicationName << m_reason;
    m_asking = true;
    // The watcher is a child of this object, so the reply is no longer handled once the inhibitor
    // is destroyed.
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(inhibit), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_asking = false;
        const QDBusPendingReply<uint> reply = *watcher;
        // Returning before sync matters: the wish is still unmet, so sync would ask the failing
        // service again and again.
        if (reply.isError())
            return; // no screen saver to ask: nothing to hold
        m_cookie = reply.value();
        emit holdingChanged();
        // If setInhibited(false) came while the call ran, the cookie just stored no longer matches
        // the wish, and this call releases it.
        sync();
    });
}

} // namespace orvane

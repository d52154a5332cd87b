#pragma once
// Keeps the screen awake through org.freedesktop.ScreenSaver on the session bus, for one reason: the
// player's hold while a video plays is one instance, the lab's keep-awake switch another, each with a
// cookie of its own. A desktop without that service simply keeps its own timer.

#include <QDBusConnection>
#include <QObject>

#include <optional>

namespace orvane {

class ScreenSaverInhibitor : public QObject
{
    Q_OBJECT
public:
    static constexpr auto defaultService = "org.freedesktop.ScreenSaver";
    static constexpr auto playingReason = "Playing a video";

    ScreenSaverInhibitor(QString applicationName, QDBusConnection connection = QDBusConnection::sessionBus(),
                         QString service = QString::fromLatin1(defaultService),
                         QString reason = QString::fromLatin1(playingReason), QObject *parent = nullptr);
    ~ScreenSaverInhibitor() override;

    void setInhibited(bool inhibited);
    bool wanted() const { return m_wanted; }
    // Whether the service holds an inhibition of ours now.
    bool holding() const { return m_cookie.has_value(); }

signals:
    void holdingChanged();

private:
    void sync();

    QString m_applicationName;
    QDBusConnection m_connection;
    QString m_service;
    QString m_reason;
    bool m_wanted = false;
    bool m_asking = false;
    std::optional<uint> m_cookie;
};

} // namespace orvane

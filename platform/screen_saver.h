#pragma once
// Keeps the screen awake while a video plays, through org.freedesktop.ScreenSaver on the session bus. A
// desktop without that service simply keeps its own timer.

#include <QDBusConnection>
#include <QObject>

#include <optional>

namespace orvane {

class ScreenSaverInhibitor : public QObject
{
    Q_OBJECT
public:
    static constexpr auto defaultService = "org.freedesktop.ScreenSaver";

    ScreenSaverInhibitor(QString applicationName, QDBusConnection connection = QDBusConnection::sessionBus(),
                         QString service = QString::fromLatin1(defaultService), QObject *parent = nullptr);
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
    bool m_wanted = false;
    bool m_asking = false;
    std::optional<uint> m_cookie;
};

} // namespace orvane

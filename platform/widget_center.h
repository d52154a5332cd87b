#pragma once
// The reload-by-kind call between the app and the widget program, over the session bus. The widget program
// serves it; the app calls it when it becomes active, without starting the program when it is not running
// and without a word when nobody answers.

#include <QDBusConnection>
#include <QString>
#include <QStringList>

namespace orvane {

class WidgetCenter
{
public:
    // The widget program's bus name ("app.orvane.orvane.widgets"), its object path and its interface.
    static QString busName();
    static QString objectPath();
    static QString interfaceName();
    static constexpr auto reloadMethod = "ReloadTimelines";
    // The four widget kinds, in the order the app asks for them when it becomes active.
    static QStringList appReloadOrder();

    explicit WidgetCenter(QDBusConnection connection = QDBusConnection::sessionBus());

    // Asks the running widget program to reload the widgets of `kinds`, in that order. Sends and forgets:
    // the call never starts the program and no answer is awaited.
    void reloadTimelines(const QStringList &kinds) const;

private:
    QDBusConnection m_connection;
};

} // namespace orvane

/*
 * Derives the bus path and interface from one bus name and sends the reload call to them, so a
 * change of that name moves all three together.
 */
#include "widget_center.h"

#include "app_info.h"

#include <QDBusMessage>

namespace orvane {

QString WidgetCenter::busName()
{
    return appIdentifier(QStringLiteral("widgets"));
}

QString WidgetCenter::objectPath()
{
    // A D-Bus path allows only letters, digits and underscores between its slashes, hence the
    // second replacement: "app.orvane.orvane.widgets" becomes "/app/orvane/orvane/widgets", and a
    // "-" would become "_".
    QString path = busName();
    path.replace(u'.', u'/').replace(u'-', u'_');
    return u'/' + path;
}

QString WidgetCenter::interfaceName()
{
    return busName() + QStringLiteral(".Timelines");
}

QStringList WidgetCenter::appReloadOrder()
{
    return {QStringLiteral("OrvaneLatestEpisodes"), QStringLiteral("OrvaneNewReleases"),
            QStringLiteral("OrvaneTrending"), QStringLiteral("OrvaneSubtitleRadar")};
}

WidgetCenter::WidgetCenter(QDBusConnection connection) : m_connection(std::move(connection)) {}

void WidgetCenter::reloadTimelines(const QStringList &kinds) const
{
    // An empty list sends no call at all, rather than one that names no kinds.
    if (!m_connection.isConnected() || kinds.isEmpty())
        return;
    QDBusMessage call
        = QDBusMessage::createMethodCall(busName(), objectPath(), interfaceName(), QString::fromLatin1(reloadMethod));
    call << kinds;
    // Never starts the program: a widget program that is not running has no widgets to reload.
    call.setAutoStartService(false);
    m_connection.send(call);
}

} // namespace orvane

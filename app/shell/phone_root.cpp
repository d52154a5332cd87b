/*
 * Folds the catalogue's and the device's state into one offline flag and runs the root's loads.
 * Changes of that flag bring tab 0 to the front or start a catalogue reload. The refresh of a
 * showing belongs to m_viewTasks and is cancelled on hiding, while reloads begun on activation or
 * on coming back online run in the background scope and outlast that. The calls shown and
 * windowDrawn may come in either order; whichever completes the pair starts the refresh and emits
 * appeared.
 */
#include "phone_root.h"

#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/client/connectivity.h"
#include "platform/clock.h"
#include "platform/widget_center.h"

#include <QGuiApplication>

namespace orvane {

PhoneRootModel::PhoneRootModel(Services services, QObject *parent) : QObject(parent), m_services(services)
{
    // Set before the connections are made, so a launch that is already offline emits no change;
    // m_tab starts at 0 anyway.
    m_offline = computeOfflineMode(m_services.connectivity.isOffline(), m_services.catalog.networkUnavailable(),
                                   m_services.catalog.error().has_value(), m_services.catalog.trending().isEmpty());
    const auto update = [this] { updateOfflineMode(); };
    connect(&m_services.connectivity, &Connectivity::isOfflineChanged, this, update);
    connect(&m_services.catalog, &CatalogModel::networkUnavailableChanged, this, update);
    connect(&m_services.catalog, &CatalogModel::errorChanged, this, update);
    connect(&m_services.catalog, &CatalogModel::trendingChanged, this, update);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            activated();
    });
}

bool PhoneRootModel::computeOfflineMode(bool deviceOffline, bool networkUnavailable, bool hasError, bool trendingEmpty)
{
    if (deviceOffline || networkUnavailable)
        return true;
    if (!hasError)
        return false;
    // A failed load counts as offline while there is nothing to show: an error with an empty
    // trending list gives true, an error with titles still held gives false.
    return trendingEmpty;
}

QString PhoneRootModel::offlineBanner()
{
    return QStringLiteral("Offline library \u00b7 Saved episodes");
}

void PhoneRootModel::select(int index)
{
    if (index < 0 || index >= tabCount)
        return;
    // Choosing tab 2 from a mask of 1 gives 1 | 4 = 5. Both members are stored before the one
    // signal they share, so its handlers find the page marked as visited.
    const int visited = m_visited | (1 << index);
    if (visited == m_visited && index == m_tab)
        return;
    m_visited = visited;
    m_tab = index;
    emit tabChanged();
}

void PhoneRootModel::shown()
{
    m_shown = true;
    if (m_windowDrawn) {
        refresh();
        emit appeared();
    }
}

void PhoneRootModel::windowDrawn()
{
    if (m_windowDrawn)
        return;
    m_windowDrawn = true;
    if (m_shown) {
        refresh();
        emit appeared();
    }
}

void PhoneRootModel::refresh()
{
    m_viewTasks.start([this](std::stop_token stop) -> QCoro::Task<> {
        if (m_services.connectivity.isOffline())
            co_return;
        co_await m_services.catalog.load(stop);
        // Ends the task here if the root was hidden during the catalogue load, before the account
        // request goes out.
        throwIfStopped(stop);
        co_await m_services.api.refreshAccount(stop);
    });
}

void PhoneRootModel::hidden()
{
    m_shown = false;
    m_viewTasks.cancelAll();
}

void PhoneRootModel::activated()
{
    if (m_services.connectivity.isOffline())
        return;
    // A catalogue updated within the last five minutes is fresh enough.
    if (const auto &updated = m_services.catalog.updated();
        updated && updated->secsTo(m_services.clock.now()) <= reloadAfterSeconds)
        return;
    // An age of 300 seconds has returned above; 301, or no update yet, gets here.
    if (m_services.reloadWidgets)
        m_services.reloadWidgets(WidgetCenter::appReloadOrder());
    // The task captures the catalogue rather than this, because it may outlive the root.
    CatalogModel &catalog = m_services.catalog;
    m_services.background.start([&catalog](std::stop_token stop) { return catalog.load(stop); });
}

void PhoneRootModel::updateOfflineMode()
{
    const bool offline
        = computeOfflineMode(m_services.connectivity.isOffline(), m_services.catalog.networkUnavailable(),
                             m_services.catalog.error().has_value(), m_services.catalog.trending().isEmpty());
    // Several signals can follow from one load; only a changed result goes further.
    if (offline == m_offline)
        return;
    m_offline = offline;
    emit offlineModeChanged();
    if (offline) {
        select(0); // the saved episodes come to the front
    } else {
        CatalogModel &catalog = m_services.catalog;
        m_services.background.start([&catalog](std::stop_token stop) { return catalog.load(stop); });
    }
}

} // namespace orvane

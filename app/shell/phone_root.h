#pragma once
// The state and the start-up and activation work of the phone layout's root: five tabs whose pages are
// built on first selection and then kept, the offline fallback to the saved episodes, and the catalogue and
// account refreshes when the root is shown and when the app becomes active.

#include "sections.h"

#include "platform/task_scope.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace orvane {

class APIClient;
class CatalogModel;
class Clock;
class Connectivity;

class PhoneRootModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged FINAL)
    Q_PROPERTY(int visitedTabs READ visitedTabs NOTIFY tabChanged FINAL)
    Q_PROPERTY(bool offlineMode READ offlineMode NOTIFY offlineModeChanged FINAL)
    // The line over the saved episodes while they stand in for Home.
    Q_PROPERTY(QString offlineBanner READ offlineBanner CONSTANT FINAL)
    Q_PROPERTY(orvane::PhoneTabListModel *tabs READ tabs CONSTANT FINAL)
public:
    static constexpr int tabCount = 5;
    static constexpr qint64 reloadAfterSeconds = 300;

    struct Services
    {
        CatalogModel &catalog;
        APIClient &api;
        Connectivity &connectivity;
        Clock &clock;
        // Work that outlives the root: the reloads started on activation and when the device comes back.
        TaskScope &background;
        // Asks the widget program, if it runs, to reload the widgets of these kinds.
        std::function<void(const QStringList &kinds)> reloadWidgets;
    };

    explicit PhoneRootModel(Services services, QObject *parent = nullptr);

    int tab() const { return m_tab; }
    // A bit per tab whose page has been built; it only grows.
    int visitedTabs() const { return m_visited; }
    Q_INVOKABLE bool isVisited(int index) const { return m_visited & (1 << index); }
    bool offlineMode() const { return m_offline; }
    static QString offlineBanner();
    PhoneTabListModel *tabs() { return &m_tabs; }

    // Every change of tab goes through here: the page is built from now on, then shown.
    Q_INVOKABLE void select(int index);
    // The root appeared: refresh what it shows unless the device is offline. Stopped when it goes. The
    // refresh waits for the window's first frame, so that a launch paints from the stored catalogue before
    // the network and its TLS set-up take their turn.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    void windowDrawn();
    // The app became active.
    void activated();

    // The rule of the offline fallback, from the device and the last catalogue load.
    static bool computeOfflineMode(bool deviceOffline, bool networkUnavailable, bool hasError, bool trendingEmpty);

signals:
    void tabChanged();
    // The root is on screen with the window drawn: at its first showing after the first frame, and at
    // each later one.
    void appeared();
    void offlineModeChanged();

private:
    void updateOfflineMode();
    void refresh();

    Services m_services;
    TaskScope m_viewTasks;
    bool m_shown = false;
    bool m_windowDrawn = false;
    int m_tab = 0;
    int m_visited = 1;
    bool m_offline = false;
    PhoneTabListModel m_tabs;
};

} // namespace orvane

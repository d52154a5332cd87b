#pragma once
// The alerts screen's side in C++: the permission state and its three buttons, the reminders queued while
// the app is closed, the followed series with their switches, titles to follow while nothing is
// followed, the episodes already announced, and the explanation. Everything lives in the alert stores;
// the screen keeps only whether its own "Check now" runs.

#include "app/alert-rows/alert_rows.h"
#include "app/navigation/page_lifecycle.h"

namespace orvane {

class AlertServices;
class CatalogModel;
class Clock;
class TaskScope;

class AlertsScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AlertScreens.")
    // The page title, as QML reads it from the screen.
    Q_PROPERTY(QString heading READ title CONSTANT FINAL)
    // What assistive tools call the row of titles offered while nothing is followed.
    Q_PROPERTY(QString suggestionsName READ suggestionsName CONSTANT FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)
    Q_PROPERTY(bool authorized READ authorized NOTIFY changed FINAL)
    Q_PROPERTY(QString lastCheckLine READ lastCheckLine NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(QString checkTitle READ checkTitle NOTIFY changed FINAL)
    Q_PROPERTY(int queuedCount READ queuedCount NOTIFY changed FINAL)
    Q_PROPERTY(bool following READ following NOTIFY changed FINAL)
    Q_PROPERTY(orvane::AlertRowModel *queued READ queued CONSTANT FINAL)
    Q_PROPERTY(orvane::AlertRowModel *follows READ follows CONSTANT FINAL)
    Q_PROPERTY(orvane::AlertRowModel *suggestions READ suggestions CONSTANT FINAL)
    Q_PROPERTY(orvane::AlertRowModel *announced READ announced CONSTANT FINAL)
    Q_PROPERTY(QStringList howItWorks READ howItWorks NOTIFY changed FINAL)
    Q_PROPERTY(bool hasAnnounced READ hasAnnounced NOTIFY changed FINAL)

public:
    AlertsScreen(AlertServices &alerts, CatalogModel &catalog, Clock &clock, TaskScope &buttons,
                 QObject *parent = nullptr);

    QString statusText() const;
    bool authorized() const;
    QString lastCheckLine() const;
    bool busy() const { return m_busy; }
    QString checkTitle() const { return m_busy ? QStringLiteral("Checking…") : QStringLiteral("Check now"); }
    int queuedCount() const { return m_queuedCount; }
    bool following() const;
    AlertRowModel *queued() { return &m_queued; }
    AlertRowModel *follows() { return &m_follows; }
    AlertRowModel *suggestions() { return &m_suggestions; }
    AlertRowModel *announced() { return &m_announced; }
    static QStringList howItWorks();
    static QString suggestionsName() { return QStringLiteral("Series to follow"); }
    bool hasAnnounced() const { return m_announced.count() > 0; }

    Q_INVOKABLE void enable();
    Q_INVOKABLE void sendTest();
    Q_INVOKABLE void checkNow();
    Q_INVOKABLE void unfollow(qint64 animeId);
    Q_INVOKABLE void setNotifications(qint64 animeId, bool on);
    Q_INVOKABLE void followSuggestion(qint64 animeId);

    static constexpr int queuedShown = 5;
    static constexpr int suggestionLimit = 8;

signals:
    void changed();

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    void rebuild();

    AlertServices &m_alerts;
    CatalogModel &m_catalog;
    Clock &m_clock;
    TaskScope &m_buttons;
    bool m_busy = false;
    int m_queuedCount = 0;
    AlertRowModel m_queued;
    AlertRowModel m_follows;
    AlertRowModel m_suggestions;
    AlertRowModel m_announced;
};

} // namespace orvane

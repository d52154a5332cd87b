#pragma once
// The airing schedule's side in C++: the broadcasts of the coming week, fetched afresh on every showing,
// pull and Retry, from the service's airing cache and, when that holds nothing usable, from AniList. A
// failed AniList request shows its sentence above the rows of the last good load, which stay.

#include "airing_schedule.h"

#include "app/alert-rows/alert_rows.h"
#include "app/navigation/page_lifecycle.h"
#include "app/navigation/refresh_control.h"

namespace orvane {

class APIClient;
class Clock;

class ScheduleScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AlertScreens.")
    // The page title, as QML reads it from the screen.
    Q_PROPERTY(QString heading READ title CONSTANT FINAL)
    Q_PROPERTY(QString note READ note CONSTANT FINAL)
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    // No rows, no load running and no error.
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY changed FINAL)
    Q_PROPERTY(orvane::AlertRowModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(orvane::RefreshControl *refresher READ refresher CONSTANT FINAL)

public:
    static inline const QString cachePath = QStringLiteral("/api/al-cache");

    ScheduleScreen(APIClient &api, Clock &clock, QObject *parent = nullptr);
    ~ScheduleScreen() override;

    static QString note()
    {
        return QStringLiteral("Upcoming episodes in your device's local time. Airing dates do not guarantee a "
                              "playable stream or subtitle availability.");
    }
    static QString loadingText() { return QStringLiteral("Loading schedule…"); }
    static QString emptyTitle() { return QStringLiteral("No upcoming episodes returned"); }
    bool loading() const { return m_loads > 0; }
    QString error() const { return m_error; }
    bool showEmpty() const { return m_entries.isEmpty() && !loading() && m_error.isEmpty(); }
    AlertRowModel *rows() { return &m_rows; }
    RefreshControl *refresher() { return &m_refresher; }
    const QList<AiringEntry> &entries() const { return m_entries; }

    // One load; never throws but `Cancelled`, which leaves the state as it was.
    QCoro::Task<> load(std::stop_token stop);
    // Retry of the error block: a load of its own that nobody waits for.
    Q_INVOKABLE void retry();
    // Opens the title of the row at `index` at its first episode.
    Q_INVOKABLE void open(int index);

signals:
    void changed();
    void titleRequested(const orvane::Anime &anime, qint64 episode);

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    QCoro::Task<QList<AiringEntry>> fetch(std::stop_token stop);
    void setEntries(QList<AiringEntry> entries);

    APIClient &m_api;
    Clock &m_clock;
    QList<AiringEntry> m_entries;
    QString m_error;
    // Loads may overlap (a showing, a pull, Retry): the screen is loading while any of them runs, and the
    // one that ends last decides what stays.
    int m_loads = 0;
    AlertRowModel m_rows;
    TaskScope m_retries;
    // Declared last: it goes first and stops its load before the rows go.
    RefreshControl m_refresher;
};

} // namespace orvane

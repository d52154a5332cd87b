#pragma once
// The downloads activity that the desktop's widget program draws: the state of the running batch,
// published on the session bus as the shared activity record. Started with the first item of a batch,
// updated as it goes (at most once per 4 s for an unchanged phase, stale 90 s after each update), and
// ended when the batch is through, to be dismissed 60 s later.

#include "download_item.h"

#include "shared/download_activity_attributes.h"

#include <QDateTime>
#include <QObject>

#include <optional>

class QDBusConnection;

namespace orvane {

class Clock;

// The content of the batch's activity; `inWork` is the item that names the phase.
DownloadActivityAttributes::ContentState batchState(const QList<DownloadItem> &batch,
                                                    const std::optional<DownloadItem> &inWork);

class DownloadLiveStatus : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.orvane.DownloadActivity")
    Q_PROPERTY(QString Identifier READ identifier FINAL)
    Q_PROPERTY(bool Active READ active FINAL)
    Q_PROPERTY(QString State READ stateJson FINAL)
    Q_PROPERTY(qlonglong StaleAt READ staleAt FINAL)
    Q_PROPERTY(qlonglong DismissAt READ dismissAt FINAL)
public:
    static constexpr qint64 staleAfterSeconds = DownloadActivityAttributes::staleAfterSeconds;
    static constexpr qint64 samePhaseQuietMs = 4000;
    static constexpr qint64 dismissAfterSeconds = DownloadActivityAttributes::dismissAfterSeconds;
    static inline const QString completeText = QStringLiteral("Complete");
    static inline const QString finishedWithErrorsText = QStringLiteral("Finished with errors");

    explicit DownloadLiveStatus(Clock &clock, QObject *parent = nullptr);

    // Where the app serves the activity: below the app's own object path.
    static QString objectPath(const QString &appId);
    // Serves the activity at `path` of `bus`; false when the bus refused.
    bool exportOn(QDBusConnection bus, const QString &path);

    // Brings the activity in step with the engine's items.
    void sync(const QList<DownloadItem> &items, const std::optional<DownloadItem> &activeItem);

    QString identifier() const { return DownloadActivityAttributes::activityIdentifier; }
    bool active() const { return m_active; }
    const std::optional<DownloadActivityAttributes::ContentState> &state() const { return m_state; }
    QString stateJson() const;
    qlonglong staleAt() const { return m_staleAt; }     // seconds since 1970; 0 when none
    qlonglong dismissAt() const { return m_dismissAt; } // seconds since 1970; 0 while running
    int publishedUpdates() const { return m_updates; }

signals:
    // Sent on the bus, with the state as the record's JSON.
    void Started(const QString &attributes, const QString &state, qlonglong staleAt);
    void Updated(const QString &state, qlonglong staleAt);
    void Ended(const QString &state, qlonglong dismissAt);

private:
    Clock &m_clock;
    QString m_batch;
    bool m_active = false;
    std::optional<DownloadActivityAttributes::ContentState> m_state;
    qint64 m_lastUpdateMs = 0;
    qlonglong m_staleAt = 0;
    qlonglong m_dismissAt = 0;
    int m_updates = 0;
};

} // namespace orvane

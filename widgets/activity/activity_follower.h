#pragma once
// Follows the app's downloads activity on the session bus: the record the app publishes when a batch
// starts, as it goes and when it ends. The activity is shown from its start until its dismissal (60 s after
// the end), and turns stale when the app has sent nothing until the stale date of its last update.

#include "activity_faces.h"

#include "platform/task_scope.h"

#include <QDBusConnection>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace orvane {
class Clock;
}

namespace orvane::widgets {

class ActivityFollower : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the widget program")
    Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
    Q_PROPERTY(bool stale READ stale NOTIFY changed FINAL)
    Q_PROPERTY(orvane::widgets::ActivityFaces faces READ faces NOTIFY changed FINAL)
public:
    // The app serves the activity as `service` at `path` of `bus`.
    ActivityFollower(Clock &clock, QDBusConnection bus, QString service, QString path, QObject *parent = nullptr);
    ~ActivityFollower() override;

    // Subscribes to the activity's signals and asks for the state of a batch already running.
    void start();

    bool shown() const { return m_state.has_value(); }
    // Whether the question about a batch already running has been answered (whatever the answer).
    bool caughtUp() const { return m_caughtUp; }
    bool stale() const { return m_stale; }
    ActivityFaces faces() const;
    const std::optional<DownloadActivityAttributes::ContentState> &state() const { return m_state; }

signals:
    void changed();

private slots:
    void started(const QString &attributes, const QString &state, qlonglong staleAt);
    void updated(const QString &state, qlonglong staleAt);
    void ended(const QString &state, qlonglong dismissAt);

private:
    void readRunning();
    // A new state from the app: shown, fresh, and stale again at `staleAt` unless another arrives.
    void take(const QString &stateJson, qlonglong staleAt);
    void hide();

    Clock &m_clock;
    QDBusConnection m_bus;
    QString m_service;
    QString m_path;
    std::optional<DownloadActivityAttributes::ContentState> m_state;
    bool m_stale = false;
    bool m_caughtUp = false;
    TaskScope m_timers; // the pending stale or dismissal time; replaced by each message
    TaskScope m_reads;
};

} // namespace orvane::widgets

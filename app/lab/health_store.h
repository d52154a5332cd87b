#pragma once
// The Service Health room's model: five endpoints of the service, each probed by a real timed request on
// demand, their last results, a pass or fail mark per completed run (at most 40 after a run) and the time
// of the last run, both kept in the "lab15.health." keys, and the plain-text report a viewer can send.

#include "lab_store.h"

#include "app/client/anime.h"
#include "platform/task_scope.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUrl>

#include <optional>
#include <stop_token>

namespace orvane {

class Clock;
class Settings;
class Transfer;

struct Health15Probe
{
    QString id;
    QString name;
    QString path; // absolute on the service
    std::optional<int> status;
    std::optional<qint64> milliseconds;
    std::optional<QString> error;
    std::optional<QDateTime> checkedAt;

    // An answer from 200 to 399.
    bool passes() const { return status && *status >= 200 && *status <= 399; }
    friend bool operator==(const Health15Probe &, const Health15Probe &) = default;
};

// The five probes in their order, with no results.
QList<Health15Probe> health15Probes();
// Every probe passes (so does an empty list).
bool health15Passes(const QList<Health15Probe> &probes);
// The sum of the probes' times over their number, cut toward zero; none without a time.
std::optional<qint64> health15AverageLatency(const QList<Health15Probe> &probes);
// The passing share of the history as a whole percentage, halves away from zero; 0 when empty.
qint64 health15SuccessRate(const QList<bool> &history);
// A time as the report and the room show it: the device locale's medium date and medium time, in the
// device's zone, from one formatter made on first use.
QString healthTimestamp(const QDateTime &time);

class Health15Store : public QObject, public LabStore
{
    Q_OBJECT
public:
    static constexpr int historyLimit = 40;
    static constexpr std::chrono::milliseconds timeout{12000};
    static inline const QByteArray userAgent = QByteArrayLiteral("OrvaneLab/1.5.0");
    static inline const QString autoKey = QStringLiteral("lab15.health.auto");
    static inline const QString historyKey = QStringLiteral("lab15.health.history");
    static inline const QString lastKey = QStringLiteral("lab15.health.last");

    struct Services
    {
        Settings &settings;
        Clock &clock;
        // The service's own transfer, so that the probes carry its session cookie.
        Transfer &transfer;
        QUrl base; // the service base address
    };

    explicit Health15Store(Services services, QObject *parent = nullptr);

    const QList<Health15Probe> &probes() const { return m_probes; }
    bool running() const { return m_running; }
    const QList<bool> &history() const { return m_history; }
    std::optional<QDateTime> lastRun() const { return m_lastRun; }
    bool autoCheck() const { return m_autoCheck; }
    void setAutoCheck(bool on);

    std::optional<qint64> averageLatency() const { return health15AverageLatency(m_probes); }
    qint64 successRate() const { return health15SuccessRate(m_history); }

    // One run over every probe, one request after another; returns at once when a run is under way. A
    // stop ends the run with `running` cleared and the probes, the history and the last run as they were.
    QCoro::Task<> runAll(std::stop_token stop);
    // A run that goes on whoever asked for it, until the store goes.
    void startRun();
    // Empties the history and the last run, keys included; the probes keep their results.
    void clearHistory();

    // The report over the catalogue's titles, its lines joined by line feeds.
    QString reportText(const QList<Anime> &titles) const;

    void reload() override;

signals:
    void changed();

private:
    QCoro::Task<Health15Probe> check(Health15Probe probe, std::stop_token stop);

    Services m_services;
    QList<Health15Probe> m_probes = health15Probes();
    bool m_running = false;
    QList<bool> m_history;
    std::optional<QDateTime> m_lastRun;
    bool m_autoCheck = false;
    TaskScope m_runs;
};

} // namespace orvane

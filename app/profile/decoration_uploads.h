#pragma once
// Sends the signed-in account's equipped decorations to the service. Uploads go one at a time: while one
// is on its way, a newer value waits, and a still newer one takes its place, so the service always ends
// with the latest value and never with an older one that arrived last. After the last one the service took,
// the account is refreshed, so that its record wears the same decorations.

#include "platform/task_scope.h"

#include <QObject>
#include <QString>

#include <optional>

namespace orvane {

class APIClient;

class DecorationUploads : public QObject
{
    Q_OBJECT
public:
    static inline const QString path = QStringLiteral("/api/user/profile");

    explicit DecorationUploads(APIClient &api, QObject *parent = nullptr);

    // Queues `value` (the whole equipped text) to be sent after the upload on its way, if any.
    void upload(const QString &value);
    bool busy() const { return m_running; }

signals:
    // One upload ended, whether the service took it or not; failures are not shown.
    void uploadEnded(const QString &value);

private:
    QCoro::Task<> drain(std::stop_token stop);

    APIClient &m_api;
    std::optional<QString> m_waiting;
    bool m_running = false;
    TaskScope m_scope;
};

} // namespace orvane

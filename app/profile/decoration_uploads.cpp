// The queue of decoration uploads.

#include "decoration_uploads.h"

#include "app/client/api_client.h"
#include "platform/failure.h"

#include <QJsonDocument>

namespace orvane {

DecorationUploads::DecorationUploads(APIClient &api, QObject *parent) : QObject(parent), m_api(api) {}

void DecorationUploads::upload(const QString &value)
{
    m_waiting = value;
    if (m_running)
        return;
    m_running = true;
    m_scope.start([this](std::stop_token stop) { return drain(stop); });
}

QCoro::Task<> DecorationUploads::drain(std::stop_token stop)
{
    bool taken = false;
    while (m_waiting) {
        const QString value = *std::exchange(m_waiting, std::nullopt);
        try {
            const QByteArray reply
                = co_await m_api.request(path, "PATCH", {}, QJsonObject{{QStringLiteral("decoration"), value}}, stop);
            // The reply is read and dropped; the ledger stays as it is.
            (void)QJsonDocument::fromJson(reply).isObject();
            taken = true;
        } catch (const Failure &) {
            // Uploads fail without a word; the decorations stay equipped on this device.
        }
        emit uploadEnded(value);
        // Once the service wears the latest value, the account is read again, so that the screens that
        // start from it (the edit form, the studio) show what the viewer wears rather than what they wore.
        if (!m_waiting && std::exchange(taken, false))
            co_await m_api.refreshAccount(stop);
    }
    m_running = false;
}

} // namespace orvane

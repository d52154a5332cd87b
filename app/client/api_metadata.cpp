// Metadata queries: AniList first; on failures that look temporary, the service's own proxy, and AniList
// is left alone for a minute so that a slow or rate-limiting AniList costs one time-out per minute.

#include "api_client.h"
#include "connectivity.h"
#include "reply_reading.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/text.h"
#include "platform/transfer.h"

#include <QJsonDocument>

namespace orvane {

namespace {

constexpr int messageLimit = 200;
constexpr qint64 metadataReplyLimit = 32 * 1024 * 1024;

const QStringList knownSources{QStringLiteral("AniList"), QStringLiteral("Kitsu"),
                               QStringLiteral("Saved catalog + Kitsu")};

bool isTemporaryStatus(int status)
{
    // These send the query on to the proxy. Another status, such as 400 or 404, is reported to the
    // caller, because asking elsewhere would not mend the query.
    return status == 403 || status == 408 || status == 429 || (status >= 500 && status <= 599);
}

// The first error message of a GraphQL reply, if there is one.
std::optional<QString> firstErrorMessage(const std::optional<QJsonObject> &object)
{
    if (!object)
        return std::nullopt;
    // GraphQL can report errors in a reply whose HTTP status is 200, so the status alone does not
    // show success.
    const auto errors = json::objects(*object, u"errors");
    if (!errors || errors->isEmpty())
        return std::nullopt;
    return json::text(errors->first(), u"message");
}

} // namespace

QCoro::Task<QJsonObject> APIClient::queryMetadata(QString query, QJsonObject variables, std::stop_token stop)
{
    if (m_services.connectivity.isOffline())
        throw TransferFailure(TransferFailure::Kind::NotConnected);
    throwIfStopped(stop);
    const QJsonObject body{{QStringLiteral("query"), query}, {QStringLiteral("variables"), variables}};
    const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);

    // The retry time starts out invalid, which means AniList is tried. After a failure at 12:00:00
    // queries go straight to the proxy until 12:01:00, when AniList gets its next chance.
    bool useProxy = m_metadataRetryAt.isValid() && m_services.clock.now() < m_metadataRetryAt;
    if (!useProxy) {
        TransferRequest direct;
        direct.url = m_anilist;
        direct.method = "POST";
        direct.body = bytes;
        direct.idleTimeout = std::chrono::seconds(12);
        direct.totalTimeout = std::chrono::seconds(12);
        direct.maxBytes = metadataReplyLimit;
        direct.cookies = false; // the session cookie is the service's alone
        direct.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};

        // Stays empty when the transfer fails in a way that permits the fallback. C++ allows no
        // co_await inside a catch block, so the handler just falls through and the proxy is asked
        // after it.
        std::optional<TransferReply> reply;
        try {
            reply = co_await m_services.transfer.send(std::move(direct), stop);
        } catch (const TransferFailure &failure) {
            // A stop can surface as a transfer failure. It is turned into Cancelled first, so that
            // a cancelled query neither starts the cooldown nor reaches the proxy.
            if (stop.stop_requested())
                throw Cancelled();
            // Kinds that do not count as offline go to the caller, with no cooldown and no second
            // attempt.
            if (!failure.isOfflineKind())
                throw;
        }
        if (!reply) {
            m_metadataRetryAt = m_services.clock.now().addSecs(metadataCooldown.count());
            useProxy = true;
        } else if (isTemporaryStatus(reply->status)) {
            m_metadataRetryAt = m_services.clock.now().addSecs(metadataCooldown.count());
            useProxy = true;
        } else {
            const auto object = json::parseObject(reply->body);
            // Comes before the status check, so a 400 with a GraphQL message shows that message
            // instead of a bare status.
            if (const auto message = firstErrorMessage(object))
                throw AppFailure(QStringLiteral("AniList: ") + firstGraphemes(*message, messageLimit));
            if (reply->isSuccess()) {
                const auto data = object ? json::object(*object, u"data") : std::nullopt;
                if (!data)
                    throw AppFailure(QStringLiteral("AniList metadata is temporarily unavailable."));
                publishMetadata(QStringLiteral("AniList"), false);
                co_return *data;
            }
            if (reply->status == 0)
                throw AppFailure(QStringLiteral("Invalid server response."));
            throw HTTPStatusFailure(reply->status);
        }
    }

    // The stop may have come while AniList was being asked, so it is checked again before a second
    // request is sent.
    throwIfStopped(stop);
    // Goes through request(), so unlike the direct query it carries the session cookies and
    // follows the service's address checks and time limits. It takes the JSON object and
    // serialises it itself.
    const QByteArray proxied = co_await request(QStringLiteral("/api/metadata/graphql"), "POST", {}, body, stop);
    const QJsonObject object = replyObject(proxied);
    if (const auto message = firstErrorMessage(object))
        throw AppFailure(firstGraphemes(*message, messageLimit));
    const auto data = json::object(object, u"data");
    if (!data)
        throw AppFailure(QStringLiteral("Backup metadata is temporarily unavailable."));
    const QJsonObject extensions = json::object(object, u"extensions").value_or(QJsonObject());
    const QString reported = json::text(extensions, u"metadataSource").value_or(QString());
    // A source name outside the known list is shown as "Saved metadata", so no arbitrary text from
    // the reply reaches the screen. A missing fallback flag counts as true, since this answer did
    // not come from AniList directly.
    publishMetadata(knownSources.contains(reported) ? reported : QStringLiteral("Saved metadata"),
                    json::flag(extensions, u"fallback").value_or(true));
    co_return *data;
}

} // namespace orvane

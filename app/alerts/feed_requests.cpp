/*
 * Sends the two kinds of request the feeds need, both over https only, without cookies and with a
 * size limit. They differ in how they fail: fetchFeedBody throws, so the caller can tell what
 * happened, while postAniList answers a failed lookup with nothing.
 */
#include "feed_requests.h"

#include "platform/failure.h"
#include "platform/task_scope.h"
#include "platform/transfer.h"

namespace orvane {

QString feedUnavailableText()
{
    return QStringLiteral("The release feed is unavailable right now.");
}

// The address and user agent are taken by value because a coroutine outlives the call that started
// it; the transfer is only referenced and must exist until the task ends.
QCoro::Task<QByteArray> fetchFeedBody(Transfer &transfer, QUrl url, QByteArray userAgent, qint64 maxBytes,
                                      std::stop_token stop)
{
    if (!url.isValid() || url.scheme() != u"https")
        throw AppFailure(feedUnavailableText());
    TransferRequest request;
    request.url = url;
    request.headers = {{QByteArrayLiteral("User-Agent"), userAgent}};
    request.cookies = false;
    request.maxBytes = maxBytes;
    request.idleTimeout = std::chrono::seconds(12);
    request.totalTimeout = std::chrono::seconds(60);
    TransferReply reply;
    try {
        reply = co_await transfer.send(request, stop);
    } catch (const TransferFailure &failure) {
        // An oversized or malformed reply is reported as an unavailable feed; other transfer
        // failures reach the caller unchanged, with their kind.
        if (failure.kind() == TransferFailure::Kind::TooLarge || failure.kind() == TransferFailure::Kind::BadReply)
            throw AppFailure(feedUnavailableText());
        throw;
    }
    // A stop may be asked for while the reply is arriving; its body must not be used after that.
    throwIfStopped(stop);
    if (!reply.isSuccess() || reply.body.size() > maxBytes)
        throw AppFailure(feedUnavailableText());
    co_return reply.body;
}

QCoro::Task<std::optional<QByteArray>> postAniList(Transfer &transfer, QUrl endpoint, QByteArray body, qint64 maxBytes,
                                                   std::chrono::milliseconds timeout, std::stop_token stop)
{
    if (!endpoint.isValid() || endpoint.scheme() != u"https")
        co_return std::nullopt;
    TransferRequest request;
    request.url = endpoint;
    request.method = QByteArrayLiteral("POST");
    request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")},
                       {QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")}};
    request.body = body;
    request.cookies = false;
    request.maxBytes = maxBytes;
    request.idleTimeout = timeout;
    // The timeout limits silence on the line, while the whole request gets at least a minute: 12
    // seconds gives 12 and 60, and 90 seconds gives 90 for both.
    request.totalTimeout = std::max(timeout, std::chrono::milliseconds(60000));
    try {
        const TransferReply reply = co_await transfer.send(request, stop);
        throwIfStopped(stop);
        if (!reply.isSuccess())
            co_return std::nullopt;
        co_return reply.body;
    } catch (const Failure &) {
        co_return std::nullopt;
    }
}

} // namespace orvane

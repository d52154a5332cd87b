#pragma once
// Every HTTP transfer of the app: one awaitable call with an idle and a total time-out, a size cap that is
// enforced while the body arrives, cookies on or off per call, and no redirect away from https. Failures
// are TransferFailure with our own kinds and sentences; a reply with any HTTP status is a reply.

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <chrono>
#include <functional>
#include <stop_token>

class QIODevice;
class QNetworkAccessManager;

namespace orvane {

struct TransferRequest
{
    QUrl url;
    QByteArray method = QByteArrayLiteral("GET");
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Longest silence between two pieces of the reply.
    std::chrono::milliseconds idleTimeout{30000};
    // Longest time for the whole transfer.
    std::chrono::milliseconds totalTimeout{45000};
    // Largest body accepted; a longer one fails with TooLarge as soon as it passes the cap.
    qint64 maxBytes = 8 * 1024 * 1024;
    // Whether stored cookies are sent and reply cookies stored.
    bool cookies = true;
    // When set, the body is written here as it arrives instead of being kept in memory.
    QIODevice *sink = nullptr;
    // When set, asked about every redirect's target (already https); one it refuses ends the transfer with
    // InsecureRedirect.
    std::function<bool(const QUrl &target)> acceptRedirect;
    // When set, told the bytes received so far and the announced length (-1 when none) as the body arrives.
    std::function<void(qint64 received, qint64 total)> onProgress;
};

struct TransferReply
{
    int status = 0; // 0 when the peer's reply carried no HTTP status
    QByteArray body;
    QUrl url; // after redirects
    QList<QPair<QByteArray, QByteArray>> headers;

    QByteArray header(const QByteArray &name) const;
    bool isSuccess() const { return status >= 200 && status <= 299; }
};

// The cookie storage of one Transfer; the service client copies its session cookies to the keychain.
class CookieStore : public QNetworkCookieJar
{
    Q_OBJECT
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> all() const { return allCookies(); }
};

class Transfer : public QObject
{
    Q_OBJECT
public:
    explicit Transfer(QObject *parent = nullptr);
    ~Transfer() override;

    // Throws TransferFailure, or Cancelled once `stop` is requested.
    QCoro::Task<TransferReply> send(TransferRequest request, std::stop_token stop);

    CookieStore &cookies() { return *m_cookies; }
    // How many sends are under way: none once the app has heard every answer it asked for.
    int sending() const { return *m_sending; }

    // Adds the authority named by ORVANE_CA_FILE, if any, to the trusted ones of every connection. Called
    // once by the composition root before the first transfer. Verification itself is never turned off.
    static void trustConfiguredAuthority();

private:
    QNetworkAccessManager *m_manager;
    CookieStore *m_cookies;
    // Shared with the sends, which may unwind after the transfer has gone.
    std::shared_ptr<int> m_sending = std::make_shared<int>(0);
};

} // namespace orvane

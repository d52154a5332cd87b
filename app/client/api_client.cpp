/*
 * Turns a path, a query and an optional JSON body into a checked request, sends it, and turns an
 * unsuccessful reply into an exception. serviceRequest builds the request for both routes: request
 * sends it through the shared transfer, while receiveOffMainThread hands it to a receiving thread
 * and carries the session cookies by hand in both directions. Both end in throwUnlessSuccess, so
 * they report failures alike. The setters hold the account and metadata state and signal just real
 * changes.
 */
#include "api_client.h"

#include "connectivity.h"
#include "receiving_thread.h"

#include "platform/failure.h"
#include "platform/json.h"
#include "platform/text.h"
#include "platform/transfer.h"

#include <QJsonDocument>
#include <QNetworkCookie>
#include <QPointer>

namespace orvane {

namespace {

// A QPointer clears itself when its object is destroyed, so current() returns null after the
// latest client is gone, not a dangling pointer.
QPointer<APIClient> g_current;

constexpr qint64 serviceReplyLimit = 64 * 1024 * 1024;
constexpr int errorTextLimit = 200;

// The home feed and the metadata proxy must answer quickly or be skipped; other calls may take longer.
std::chrono::milliseconds requestTimeout(const QString &path)
{
    if (path == u"/api/home-live" || path == u"/api/metadata/graphql")
        return std::chrono::seconds(12);
    return std::chrono::seconds(60);
}

// A reply outside 200-299 as its failure. The service's own sentence, when it gave one, says more than the
// status.
void throwUnlessSuccess(const TransferReply &reply)
{
    if (reply.isSuccess())
        return;
    // The body is looked at before the status, so a sentence from the service wins even when the
    // status is 0.
    if (const auto object = json::parseObject(reply.body)) {
        if (const auto text = json::text(*object, u"error"))
            throw AppFailure(firstGraphemes(*text, errorTextLimit));
    }
    if (reply.status == 0)
        throw AppFailure(QStringLiteral("Invalid server response."));
    throw HTTPStatusFailure(reply.status);
}

} // namespace

APIClient::APIClient(QUrl base, QUrl anilist, Services services, QObject *parent)
    : QObject(parent), m_base(std::move(base)), m_anilist(std::move(anilist)), m_services(services)
{
    g_current = this;
    // The task runs in m_tasks and uses this client through the captured pointer;
    // cookiesRestored() tells when the saved cookies have been read.
    m_tasks.start([this](std::stop_token stop) { return restoreCookies(stop); });
}

APIClient::~APIClient() = default;

APIClient *APIClient::current()
{
    return g_current.data();
}

QVariant APIClient::userValue() const
{
    return m_user ? QVariant::fromValue(*m_user) : QVariant();
}

QUrl APIClient::endpointURL(const QString &path, const Query &query) const
{
    const auto invalidPath = [] { return AppFailure(QStringLiteral("Invalid API path.")); };
    // A path that starts with "//" would read as a host in an address, and some parsers treat a
    // backslash as a slash. Both are refused before an address is built.
    if (!path.startsWith(u'/') || path.startsWith(u"//") || path.contains(u'\\'))
        throw invalidPath();
    if (!m_base.isValid())
        throw invalidPath();

    // Only the base's scheme, host and port take part; the call's path replaces any path of the base.
    QUrl url;
    url.setScheme(m_base.scheme());
    url.setHost(m_base.host());
    url.setPort(m_base.port());
    url.setPath(path);
    if (!query.isEmpty()) {
        // Encoded by hand: QUrlQuery would leave "+" as it is, which servers read as a space.
        QStringList pairs;
        // A value "a+b" becomes "a%2Bb". Names and values are encoded separately, so an "&" or "="
        // inside one cannot split the pair.
        for (auto it = query.begin(); it != query.end(); ++it)
            pairs.append(
                QString::fromLatin1(QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value())));
        url.setQuery(pairs.join(u'&'), QUrl::StrictMode);
    }
    // Checks the finished address, not its parts: a base with another scheme than https is refused
    // here, so no request is built for it.
    if (!url.isValid() || url.scheme() != u"https" || url.host() != m_base.host())
        throw AppFailure(QStringLiteral("A secure API address is required."));
    return url;
}

TransferRequest APIClient::serviceRequest(const QString &path, const QByteArray &method, const Query &query,
                                          const std::optional<QJsonObject> &body) const
{
    if (m_services.connectivity.isOffline())
        throw TransferFailure(TransferFailure::Kind::NotConnected);
    TransferRequest transfer;
    transfer.url = endpointURL(path, query);
    transfer.method = method;
    const auto timeout = requestTimeout(path);
    // The shorter limit wins. The home feed gets 12 seconds for both; a path with the 60 second
    // timeout ends up with 30 seconds idle and 45 in total.
    transfer.idleTimeout = std::min<std::chrono::milliseconds>(timeout, std::chrono::seconds(30));
    transfer.totalTimeout = std::min<std::chrono::milliseconds>(timeout, std::chrono::seconds(45));
    transfer.maxBytes = serviceReplyLimit;
    transfer.headers.append(qMakePair(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")));
    if (body) {
        transfer.body = QJsonDocument(*body).toJson(QJsonDocument::Compact);
        transfer.headers.append(qMakePair(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")));
    }
    return transfer;
}

// The parameters are taken by value because a coroutine can outlive the caller's arguments while
// it is suspended.
QCoro::Task<QByteArray> APIClient::request(QString path, QByteArray method, Query query,
                                           std::optional<QJsonObject> body, std::stop_token stop)
{
    TransferReply reply = co_await m_services.transfer.send(serviceRequest(path, method, query, body), stop);
    throwUnlessSuccess(reply);
    co_return std::move(reply.body);
}

QCoro::Task<> APIClient::receiveOffMainThread(QString path, QByteArray method, Query query,
                                              std::optional<QJsonObject> body,
                                              std::function<void(const QByteArray &)> read, std::stop_token stop)
{
    TransferRequest transfer = serviceRequest(path, method, query, body);
    // The session lives in the main thread's jar: its cookies go with the request as a header, and the
    // receiving thread's own transfer keeps none.
    CookieStore &jar = m_services.transfer.cookies();
    transfer.cookies = false;
    QList<QByteArray> sent;
    // A Cookie header carries names and values alone; attributes such as the path and expiry stay
    // in the jar, which has already used them to choose the cookies for this address.
    for (const QNetworkCookie &cookie : jar.cookiesForUrl(transfer.url))
        sent.append(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
    if (!sent.isEmpty())
        transfer.headers.append(qMakePair(QByteArrayLiteral("Cookie"), sent.join("; ")));
    // Copied now because the request is moved away below, and the address is still needed if the
    // reply reports none.
    const QUrl url = transfer.url;

    // Created once and kept, so later calls share the same receiving thread.
    if (!m_receiving)
        m_receiving = std::make_unique<ReceivingThread>();
    const TransferReply reply = co_await m_receiving->receive(std::move(transfer), std::move(read), stop);
    // Qt gives every Set-Cookie of a reply as one header, its values on separate lines.
    for (const auto &[name, value] : reply.headers) {
        // The cookies are stored before the status is checked, so those of a failed reply are kept
        // as well. The reply's own address comes first, since a redirect may have changed the host
        // that set them.
        if (name.compare("Set-Cookie", Qt::CaseInsensitive) == 0)
            jar.setCookiesFromUrl(QNetworkCookie::parseCookies(value), reply.url.isValid() ? reply.url : url);
    }
    throwUnlessSuccess(reply);
}

void APIClient::setAuthState(AuthState state)
{
    // Without this comparison, bindings would be evaluated again for a state that has not changed.
    // The other setters follow the same rule.
    if (m_authState == state)
        return;
    m_authState = std::move(state);
    emit authStateChanged();
}

void APIClient::setUser(std::optional<NativeUser> user)
{
    if (m_user == user)
        return;
    m_user = std::move(user);
    emit userChanged();
}

void APIClient::setAccountError(std::optional<QString> text)
{
    if (m_accountError == text)
        return;
    m_accountError = std::move(text);
    emit accountErrorChanged();
}

void APIClient::setSessionValidated(bool validated)
{
    if (m_sessionValidated == validated)
        return;
    m_sessionValidated = validated;
    emit sessionValidatedChanged();
}

void APIClient::publishMetadata(const QString &source, bool backup)
{
    // Both values share one signal, so they are compared and set together, and a listener never
    // sees a new source with the old backup flag.
    if (m_metadataSource == source && m_metadataUsingBackup == backup)
        return;
    m_metadataSource = source;
    m_metadataUsingBackup = backup;
    emit metadataChanged();
}

} // namespace orvane

// The sign-in state machine of the service client: saved cookies, validation, sign-in, registration,
// sign-out, and the account-side calls that follow an account load.

#include "anime_library.h"
#include "api_client.h"
#include "reply_reading.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/keychain.h"
#include "platform/language.h"
#include "platform/optional.h"
#include "platform/transfer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkCookie>

namespace orvane {

namespace {

// Saved cookie expiries are seconds since 2001-01-01 00:00:00 UTC.
const QDateTime referenceDate(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// A session cookie is saved without "expires", and decodeSavedCookies relies on that absence to
// rebuild it as a session cookie. A cookie that expires at 2001-01-02 00:00:00 UTC is saved with
// 86400.0; the division by 1000.0 keeps milliseconds as a fraction.
QJsonObject savedCookie(const QNetworkCookie &cookie)
{
    QJsonObject object{{QStringLiteral("name"), QString::fromUtf8(cookie.name())},
                       {QStringLiteral("value"), QString::fromUtf8(cookie.value())},
                       {QStringLiteral("domain"), cookie.domain()},
                       {QStringLiteral("path"), cookie.path()},
                       {QStringLiteral("secure"), cookie.isSecure()}};
    if (!cookie.isSessionCookie())
        object.insert(QStringLiteral("expires"), double(referenceDate.msecsTo(cookie.expirationDate())) / 1000.0);
    return object;
}

// The saved cookies, strictly read; nullopt when the item is not a list of saved cookies.
std::optional<QList<QNetworkCookie>> decodeSavedCookies(const QString &text)
{
    const auto value = json::parse(text.toUtf8());
    if (!value || !value->isArray())
        return std::nullopt;
    QList<QNetworkCookie> cookies;
    try {
        for (const QJsonValue &item : value->toArray()) {
            const QJsonObject object = json::strict::asObject(item);
            QNetworkCookie cookie(json::strict::text(object, u"name").toUtf8(),
                                  json::strict::text(object, u"value").toUtf8());
            cookie.setDomain(json::strict::text(object, u"domain"));
            cookie.setPath(json::strict::text(object, u"path"));
            cookie.setSecure(json::strict::flag(object, u"secure"));
            // Turns the seconds back into a date, to the millisecond: 86400.5 becomes 86400500 ms
            // after the reference date. Without the number no date is set, and the cookie lasts
            // for the session only.
            if (const auto expires = json::strict::optionalNumber(object, u"expires"))
                cookie.setExpirationDate(referenceDate.addMSecs(qint64(*expires * 1000.0)));
            cookies.append(cookie);
        }
    } catch (const json::JsonError &) {
        // One malformed entry discards the whole list, so a half-read session is never put to use.
        return std::nullopt;
    }
    return cookies;
}

// A cookie for a whole domain may carry a leading dot; without the dots ".example.org" compares
// equal to the host "example.org".
QString trimmedDots(QString domain)
{
    while (domain.startsWith(u'.'))
        domain.remove(0, 1);
    while (domain.endsWith(u'.'))
        domain.chop(1);
    return domain;
}

// An exception_ptr can only be examined by throwing it again. It must not be null, so callers test
// it first.
bool isCancellation(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled &) {
        return true;
    } catch (...) {
        return false;
    }
}

QString textOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return failureText(e);
    } catch (...) {
        return failureText(std::runtime_error("unknown"));
    }
}

// 401 or 403 without a sentence of the service's own: the saved session was refused.
bool isSessionRefusal(const std::exception_ptr &error)
{
    // A failure of any other type, such as a broken connection, gives false, so the callers report
    // an error and not an expired session.
    try {
        std::rethrow_exception(error);
    } catch (const HTTPStatusFailure &failure) {
        return failure.status() == 401 || failure.status() == 403;
    } catch (...) {
        return false;
    }
}

// saveCookies and signOut both select cookies through this address, so what is kept for the next
// launch and what is deleted at sign-out are chosen alike.
QUrl cookieScope(QUrl base)
{
    base.setPath(QStringLiteral("/"));
    return base;
}

} // namespace

// Moves the saved cookies from the keychain into the transfer's jar and then asks the service
// whether they still hold. A missing item and an unreadable one both end in SignedOut. On either
// path the state is set before cookiesRestoredChanged goes out, so listeners already see the
// matching state.
QCoro::Task<> APIClient::restoreCookies(std::stop_token stop)
{
    const std::optional<QString> item = co_await m_services.keychain.read(cookieKey, stop);
    const auto cookies = item ? decodeSavedCookies(*item) : std::nullopt;
    m_cookiesRestored = true;
    if (!cookies) {
        setAuthState({AuthKind::SignedOut});
        emit cookiesRestoredChanged();
        co_return;
    }
    const QDateTime now = m_services.clock.now();
    CookieStore &jar = m_services.transfer.cookies();
    for (const QNetworkCookie &cookie : *cookies) {
        // The match is exact apart from outer dots: for the host "example.org" a cookie of
        // ".example.org" passes and one of "api.example.org" is left out.
        if (trimmedDots(cookie.domain()) != m_base.host())
            continue; // the session belongs to the service host alone
        // A cookie whose expiry is exactly now counts as expired.
        if (!cookie.isSessionCookie() && now >= cookie.expirationDate())
            continue;
        jar.insertCookie(cookie);
    }
    // An empty saved list gets here as well, since it decodes to a list without entries. Unknown
    // is also the state in which restoreSession starts a validation.
    setAuthState({AuthKind::Unknown});
    emit cookiesRestoredChanged();
    co_await validateSession(stop);
}

// A body makes this a POST, none a GET. Request failures come out as exceptions, while nullopt
// means a reply without a usable "user". Each caller reads that nullopt its own way:
// validateSession as an expired session, refreshAccount as signed out, signIn as a failure.
QCoro::Task<std::optional<NativeUser>> APIClient::fetchAccount(QString path, std::optional<QJsonObject> body,
                                                               std::stop_token stop)
{
    const QJsonObject reply = co_await requestObject(path, body ? "POST" : "GET", body, stop);
    co_return andThen(json::object(reply, u"user"), [](const QJsonObject &user) { return NativeUser::parse(user); });
}

QCoro::Task<QJsonObject> APIClient::requestObject(QString path, QByteArray method, std::optional<QJsonObject> body,
                                                  std::stop_token stop)
{
    const QByteArray bytes = co_await request(path, method, {}, body, stop);
    co_return replyObject(bytes);
}

// For a session that was already held: unlike acceptNewSession it leaves the epoch and the
// keychain alone. The user has to be set before syncWatchlist, which returns at once without one.
QCoro::Task<> APIClient::applySignedIn(NativeUser user, std::stop_token stop)
{
    setUser(user);
    setAuthState({AuthKind::SignedIn, user, {}});
    emit accountLoaded(user.credits);
    co_await syncWatchlist(stop);
}

// The common end of signIn and registerAccount, reached once the reply has given an account. The
// cookies saved here are those the jar holds after that reply.
QCoro::Task<> APIClient::acceptNewSession(NativeUser user, std::stop_token stop)
{
    // A new session, like a sign-out, makes every account reply still on its way stale: a refresh that
    // asked before the sign-in would otherwise sign the new account out.
    ++m_sessionEpoch;
    // The account shows at once; the session is kept for the next launch before anything else happens.
    setUser(user);
    setAuthState({AuthKind::SignedIn, user, {}});
    co_await saveCookies(stop);
    emit accountLoaded(user.credits);
    co_await syncWatchlist(stop);
}

QCoro::Task<> APIClient::validateSession(std::stop_token stop)
{
    // Other account calls can run while this one is suspended. The epoch is noted before the first
    // wait and compared after each one, so an answer that belongs to an earlier session is
    // dropped.
    const quint64 epoch = m_sessionEpoch;
    const std::optional<QString> item = co_await m_services.keychain.read(cookieKey, stop);
    if (epoch != m_sessionEpoch)
        co_return;
    if (!item) {
        setAuthState({AuthKind::SignedOut});
        setSessionValidated(false);
        co_return;
    }
    const QDateTime start = m_services.clock.now();
    // Only a successful check sets m_lastValidation, so without one the service is asked. With an
    // interval of 60 s, for example, a check begun at 12:00:00 still answers a call at 12:00:59,
    // and a call at 12:01:00 asks again.
    if (m_lastValidation && m_lastValidation->msecsTo(start) < std::chrono::milliseconds(validationInterval).count()) {
        setSessionValidated(true);
        co_return;
    }

    std::optional<NativeUser> account;
    std::exception_ptr failure;
    // The failure is carried out of the handler, so that cancellation can be sorted out first,
    // before any member is read.
    try {
        account = co_await fetchAccount(QStringLiteral("/api/auth/me"), std::nullopt, stop);
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancelled fetch may have gone with this client: it touches nothing. A reply that arrives after a
    // sign-out, or into a stopped task, changes nothing.
    if (failure && isCancellation(failure))
        std::rethrow_exception(failure);
    if (epoch != m_sessionEpoch || stop.stop_requested())
        co_return;
    if (failure) {
        setAuthState(isSessionRefusal(failure) ? AuthState{AuthKind::SessionExpired}
                                               : AuthState{AuthKind::Error, std::nullopt, textOf(failure)});
        setSessionValidated(false);
        co_return;
    }
    // The service answered, but without an account that can be read; this counts as an expired
    // session and not as an error.
    if (!account) {
        setAuthState({AuthKind::SessionExpired});
        setSessionValidated(false);
        co_return;
    }
    setSessionValidated(true);
    // Recorded after success alone, so a failed check is repeated at the next call. The time is
    // that of the start, which leaves the duration of the request inside the interval.
    m_lastValidation = start;
    co_await applySignedIn(*account, stop);
}

// Validates only when a session is saved and the state is still Unknown; once the state is
// settled, the result simply says whether there is a user.
QCoro::Task<bool> APIClient::restoreSession(std::stop_token stop)
{
    const std::optional<QString> item = co_await m_services.keychain.read(cookieKey, stop);
    if (item && m_authState.kind == AuthKind::Unknown)
        co_await validateSession(stop);
    co_return m_user.has_value();
}

// Asks the service each time, without the interval that validateSession observes. A failure other
// than cancellation also clears the user, unless the epoch has moved on or a stop was requested;
// in those cases nothing changes.
QCoro::Task<> APIClient::refreshAccount(std::stop_token stop)
{
    const quint64 epoch = m_sessionEpoch;
    std::optional<NativeUser> account;
    std::exception_ptr failure;
    try {
        account = co_await fetchAccount(QStringLiteral("/api/auth/me"), std::nullopt, stop);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && isCancellation(failure))
        std::rethrow_exception(failure);
    if (epoch != m_sessionEpoch || stop.stop_requested())
        co_return;
    if (failure) {
        const QString text = textOf(failure);
        setUser(std::nullopt);
        setAuthState(isSessionRefusal(failure) ? AuthState{AuthKind::SessionExpired}
                                               : AuthState{AuthKind::Error, std::nullopt, text});
        setAccountError(text);
        co_return;
    }
    setAccountError(std::nullopt);
    if (account) {
        co_await applySignedIn(*account, stop);
    } else {
        // Here a good reply without an account means signed out, where validateSession would
        // report an expired session.
        setUser(std::nullopt);
        setAuthState({AuthKind::SignedOut});
        co_await syncWatchlist(stop);
    }
}

// A failure is both shown in the state and thrown on, so the caller learns of it as well. Nothing
// is rethrown until the state has left SigningIn.
QCoro::Task<> APIClient::signIn(QString email, QString password, std::stop_token stop)
{
    const AuthState before = m_authState;
    setAuthState({AuthKind::SigningIn});
    std::exception_ptr failure;
    try {
        const auto account = co_await fetchAccount(
            QStringLiteral("/api/auth/login"),
            QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}}, stop);
        if (!account)
            throw AppFailure(QStringLiteral("Sign-in did not return an account."));
        co_await acceptNewSession(*account, stop);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // A stop request counts as abandoning even when the failure is of another type. The test for
    // SigningIn matters when the stop comes during saveCookies: acceptNewSession has set SignedIn
    // by then, and the earlier state must not replace it.
    if (isCancellation(failure) || stop.stop_requested()) {
        // A sign-in that the viewer abandoned leaves the state as it found it.
        if (m_authState.kind == AuthKind::SigningIn)
            setAuthState(before);
    } else {
        setAuthState({AuthKind::Error, std::nullopt, textOf(failure)});
    }
    std::rethrow_exception(failure);
}

// Returns true when the address must be verified first; the state is then SignedOut and no session
// is taken over. False means that the new account is signed in.
QCoro::Task<bool> APIClient::registerAccount(QString username, QString email, QString password, std::stop_token stop)
{
    setAuthState({AuthKind::SigningIn});
    std::exception_ptr failure;
    bool verificationRequired = false;
    try {
        const QJsonObject reply = co_await requestObject(QStringLiteral("/api/auth/register"), "POST",
                                                         QJsonObject{{QStringLiteral("username"), username},
                                                                     {QStringLiteral("email"), email},
                                                                     {QStringLiteral("password"), password}},
                                                         stop);
        // A missing flag does not equal true and leads to the account branch, where a reply
        // without a user is a failure.
        if (json::flag(reply, u"requireVerification") == true) {
            setAuthState({AuthKind::SignedOut});
            verificationRequired = true;
        } else {
            const auto account = andThen(json::object(reply, u"user"),
                                         [](const QJsonObject &user) { return NativeUser::parse(user); });
            if (!account)
                throw AppFailure(QStringLiteral("Registration did not return an account."));
            co_await acceptNewSession(*account, stop);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return verificationRequired;
    // Unlike signIn, a cancelled registration ends in Error with its own text and not in the
    // earlier state. If acceptNewSession has already shown the account, a later failure leaves
    // SignedIn in place but is still thrown on.
    if (m_authState.kind == AuthKind::SigningIn) {
        const QString text = isCancellation(failure)
            ? bilingualText(QStringLiteral("Registration was cancelled."), QStringLiteral("A regisztráció megszakadt."))
            : textOf(failure);
        setAuthState({AuthKind::Error, std::nullopt, text});
    }
    std::rethrow_exception(failure);
}

namespace {

// The verification calls read nothing of their reply, but it must be an object.
void requireObject(const QByteArray &body)
{
    if (!json::parseObject(body))
        throw AppFailure(QStringLiteral("Unsupported server response."));
}

} // namespace

QCoro::Task<> APIClient::verifyEmail(QString email, QString code, std::stop_token stop)
{
    const QByteArray body
        = co_await request(QStringLiteral("/api/auth/verify-email"), "POST", {},
                           QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("code"), code}}, stop);
    // Throws before the epoch and the saved cookies are touched, so an unsupported reply changes
    // neither.
    requireObject(body);
    // A confirmed address may come with a session: account replies asked for before it are stale.
    ++m_sessionEpoch;
    co_await saveCookies(stop);
}

QCoro::Task<> APIClient::resendVerificationCode(QString email, std::stop_token stop)
{
    const QByteArray body = co_await request(QStringLiteral("/api/auth/resend-code"), "POST", {},
                                             QJsonObject{{QStringLiteral("email"), email}}, stop);
    requireObject(body);
}

// Overwrites the keychain item with the jar's present cookies. With none it stores "[]", which
// decodeSavedCookies reads as an empty list and not as a missing item.
QCoro::Task<> APIClient::saveCookies(std::stop_token stop)
{
    QJsonArray saved;
    for (const QNetworkCookie &cookie : m_services.transfer.cookies().cookiesForUrl(cookieScope(m_base)))
        saved.append(savedCookie(cookie));
    const QString text = QString::fromUtf8(QJsonDocument(saved).toJson(QJsonDocument::Compact));
    co_await m_services.keychain.save(text, cookieKey, stop);
}

QCoro::Task<> APIClient::signOut(std::stop_token stop)
{
    // The session ends on the device whatever the service answers, also offline.
    ++m_sessionEpoch;
    try {
        co_await request(QStringLiteral("/api/auth/logout"), "POST", {}, std::nullopt, stop);
    } catch (const Failure &) {
    } catch (const json::JsonError &) {
    }
    // The cookies go only after the logout call, which is made while the jar still holds them. Jar
    // and keychain are both cleared, since restoreCookies would otherwise bring the session back
    // at the next start.
    CookieStore &jar = m_services.transfer.cookies();
    for (const QNetworkCookie &cookie : jar.cookiesForUrl(cookieScope(m_base)))
        jar.deleteCookie(cookie);
    co_await m_services.keychain.remove(cookieKey, stop);
    setUser(std::nullopt);
    setAuthState({AuthKind::SignedOut});
    setSessionValidated(false);
}

// Adds the service's list to the library's favourites. Failed requests and unreadable replies end
// it quietly with the library untouched, so that loading an account does not fail over its
// watchlist.
QCoro::Task<> APIClient::syncWatchlist(std::stop_token stop)
{
    if (!m_user)
        co_return;
    QByteArray body;
    try {
        body = co_await request(QStringLiteral("/api/watchlist"), "GET", {}, std::nullopt, stop);
    } catch (const Failure &) {
        co_return;
    }
    const auto reply = json::parseObject(body);
    if (!reply)
        co_return;
    const auto items = json::objects(*reply, u"items");
    if (!items)
        co_return;
    QSet<qint64> ids;
    for (const QJsonObject &item : *items) {
        // Entries without an integer id are passed over, and the set folds duplicates: the ids 5,
        // 7, 5 are merged as 5 and 7.
        if (const auto id = json::integer(item, u"animeId"))
            ids.insert(*id);
    }
    m_services.library.mergeFavorites(ids);
}

// A number missing from the reply is returned as 0, so 0 does not prove that the service sent one.
// Request failures reach the caller.
QCoro::Task<APIClient::Redemption> APIClient::redeemCreditCode(QString code, std::stop_token stop)
{
    const QJsonObject reply = co_await requestObject(QStringLiteral("/api/credits/redeem"), "POST",
                                                     QJsonObject{{QStringLiteral("code"), code}}, stop);
    co_return Redemption{json::integer(reply, u"amount").value_or(0), json::integer(reply, u"balance").value_or(0)};
}

} // namespace orvane

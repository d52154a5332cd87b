#pragma once
// The one client of the service: builds and sends every call, keeps the session cookies in the keychain
// across launches, and tracks whether the viewer is signed in. It also runs the metadata queries, with
// AniList first and the service's own proxy as the fallback.

#include "native_user.h"

#include "platform/task_scope.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>

namespace orvane {

class AnimeLibrary;
class Clock;
class Connectivity;
class Keychain;
class ReceivingThread;
class Transfer;
struct TransferReply;
struct TransferRequest;

class APIClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AuthKind authKind READ authKind NOTIFY authStateChanged FINAL)
    Q_PROPERTY(QString authErrorText READ authErrorText NOTIFY authStateChanged FINAL)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY authStateChanged FINAL)
    Q_PROPERTY(QVariant user READ userValue NOTIFY userChanged FINAL)
    Q_PROPERTY(QString accountError READ accountErrorText NOTIFY accountErrorChanged FINAL)
    Q_PROPERTY(QString metadataSource READ metadataSource NOTIFY metadataChanged FINAL)
    Q_PROPERTY(bool metadataUsingBackup READ metadataUsingBackup NOTIFY metadataChanged FINAL)
    Q_PROPERTY(bool sessionValidated READ sessionValidated NOTIFY sessionValidatedChanged FINAL)
public:
    enum class AuthKind { SignedIn, Error, Unknown, SignedOut, SigningIn, SessionExpired };
    Q_ENUM(AuthKind)

    struct AuthState
    {
        AuthState() = default;
        AuthState(AuthKind kind, std::optional<NativeUser> user = std::nullopt, QString text = {})
            : kind(kind), user(std::move(user)), text(std::move(text))
        {
        }
        AuthKind kind = AuthKind::Unknown;
        std::optional<NativeUser> user; // with SignedIn
        QString text;                   // with Error
        friend bool operator==(const AuthState &, const AuthState &) = default;
    };

    struct Services
    {
        Transfer &transfer;
        Keychain &keychain;
        Connectivity &connectivity;
        Clock &clock;
        AnimeLibrary &library;
    };

    using Query = QMap<QString, QString>; // ordered by name, as the address lists them

    static inline const QString cookieKey = QStringLiteral("native-port.session.v1");
    static constexpr std::chrono::seconds validationInterval{300};
    static constexpr std::chrono::seconds metadataCooldown{60};

    // `base` is the service's https address; `anilist` the AniList GraphQL endpoint. Reads the saved
    // cookies from the keychain and, when there are some, validates them with the service.
    APIClient(QUrl base, QUrl anilist, Services services, QObject *parent = nullptr);
    ~APIClient() override;

    // The most recently created client, for code that has none at hand.
    static APIClient *current();

    QUrl base() const { return m_base; }

    // Every call to the service. Returns the body of a 2xx reply; throws AppFailure, HTTPStatusFailure,
    // TransferFailure or Cancelled.
    QCoro::Task<QByteArray> request(QString path, QByteArray method, Query query, std::optional<QJsonObject> body,
                                    std::stop_token stop);
    // The same call for a reply of megabytes: received and handed to `read` on the client's receiving thread,
    // so that only what `read` returns reaches the main thread. The same address, headers, session cookies
    // (any the reply sets are stored as usual), time-outs and failures as request(). `read` runs on that
    // thread: it may throw a Failure, and it must own everything it reads besides the body.
    template<typename Read>
    QCoro::Task<std::invoke_result_t<Read, const QByteArray &>>
    requestOffMainThread(QString path, QByteArray method, Query query, std::optional<QJsonObject> body, Read read,
                         std::stop_token stop)
    {
        using Result = std::invoke_result_t<Read, const QByteArray &>;
        auto result = std::make_shared<std::optional<Result>>();
        co_await receiveOffMainThread(
            std::move(path), std::move(method), std::move(query), std::move(body),
            [result, read = std::move(read)](const QByteArray &reply) { result->emplace(read(reply)); }, stop);
        co_return std::move(**result);
    }
    // The checked absolute address of a call; throws AppFailure.
    QUrl endpointURL(const QString &path, const Query &query) const;

    // Sign-in state.
    QCoro::Task<> validateSession(std::stop_token stop);
    QCoro::Task<bool> restoreSession(std::stop_token stop);
    QCoro::Task<> refreshAccount(std::stop_token stop);
    QCoro::Task<> signIn(QString email, QString password, std::stop_token stop);
    // Returns true when the service asks for the e-mailed code before the account is usable.
    QCoro::Task<bool> registerAccount(QString username, QString email, QString password, std::stop_token stop);
    // Sends the code mailed for a new account; a confirmed address may open a session, which is kept in
    // the keychain. The caller refreshes the account to learn whether the viewer is signed in now.
    QCoro::Task<> verifyEmail(QString email, QString code, std::stop_token stop);
    // Asks the service to mail a new code for an account that waits for verification.
    QCoro::Task<> resendVerificationCode(QString email, std::stop_token stop);
    QCoro::Task<> saveCookies(std::stop_token stop);
    QCoro::Task<> signOut(std::stop_token stop);
    QCoro::Task<> syncWatchlist(std::stop_token stop);

    struct Redemption
    {
        qint64 amount = 0;
        qint64 balance = 0;
    };
    QCoro::Task<Redemption> redeemCreditCode(QString code, std::stop_token stop);

    // A GraphQL query: AniList directly, or the service's proxy while AniList is failing. Returns "data".
    QCoro::Task<QJsonObject> queryMetadata(QString query, QJsonObject variables, std::stop_token stop);

    const AuthState &authState() const { return m_authState; }
    AuthKind authKind() const { return m_authState.kind; }
    QString authErrorText() const { return m_authState.text; }
    bool signedIn() const { return m_authState.kind == AuthKind::SignedIn; }
    const std::optional<NativeUser> &user() const { return m_user; }
    QVariant userValue() const;
    const std::optional<QString> &accountError() const { return m_accountError; }
    QString accountErrorText() const { return m_accountError.value_or(QString()); }
    QString metadataSource() const { return m_metadataSource; }
    bool metadataUsingBackup() const { return m_metadataUsingBackup; }
    bool sessionValidated() const { return m_sessionValidated; }
    std::optional<QDateTime> lastValidation() const { return m_lastValidation; }
    QDateTime metadataRetryAt() const { return m_metadataRetryAt; }

    // Resolves once the saved cookies have been read at start (the keychain answers asynchronously).
    bool cookiesRestored() const { return m_cookiesRestored; }

signals:
    void authStateChanged();
    void userChanged();
    void accountErrorChanged();
    void metadataChanged();
    void sessionValidatedChanged();
    void cookiesRestoredChanged();
    // An account was loaded from the service; the credit ledger raises its balance to the server's.
    void accountLoaded(qint64 serverCredits);

private:
    TransferRequest serviceRequest(const QString &path, const QByteArray &method, const Query &query,
                                   const std::optional<QJsonObject> &body) const;
    QCoro::Task<> receiveOffMainThread(QString path, QByteArray method, Query query, std::optional<QJsonObject> body,
                                       std::function<void(const QByteArray &)> read, std::stop_token stop);
    QCoro::Task<> restoreCookies(std::stop_token stop);
    QCoro::Task<std::optional<NativeUser>> fetchAccount(QString path, std::optional<QJsonObject> body,
                                                        std::stop_token stop);
    QCoro::Task<QJsonObject> requestObject(QString path, QByteArray method, std::optional<QJsonObject> body,
                                           std::stop_token stop);
    QCoro::Task<> applySignedIn(NativeUser user, std::stop_token stop);
    QCoro::Task<> acceptNewSession(NativeUser user, std::stop_token stop);
    void setAuthState(AuthState state);
    void setUser(std::optional<NativeUser> user);
    void setAccountError(std::optional<QString> text);
    void setSessionValidated(bool validated);
    void publishMetadata(const QString &source, bool backup);

    QUrl m_base;
    QUrl m_anilist;
    Services m_services;
    TaskScope m_tasks;
    std::unique_ptr<ReceivingThread> m_receiving; // started by the first call that asks for it

    std::optional<NativeUser> m_user;
    std::optional<QString> m_accountError;
    QString m_metadataSource = QStringLiteral("AniList");
    bool m_metadataUsingBackup = false;
    AuthState m_authState;
    bool m_sessionValidated = false;
    QDateTime m_metadataRetryAt; // invalid: the distant past
    std::optional<QDateTime> m_lastValidation;
    bool m_cookiesRestored = false;
    // Bumped by every sign-out and sign-in, so that an account reply that arrives after it changes nothing.
    quint64 m_sessionEpoch = 0;
};

} // namespace orvane

#pragma once
// Accounts of the stand-in service with their cookie sessions, watchlists and redeemed credit codes.
// Shared by every request thread behind one lock.

#include <QJsonObject>
#include <QString>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace standin {

struct WatchEntry
{
    qint64 animeId = 0;
    qint64 addedAt = 0;
    QString status; // "watching", "planned", ... as the app sent it; may be empty
};

struct Account
{
    qint64 id = 0;
    QString username;
    QString email; // lower case
    QByteArray salt;
    QByteArray passwordHash;
    qint64 credits = 0;
    QString bio;
    QString accent;
    // The public profile's pictures, status line and worn decorations, as the account saved them.
    QString avatar;
    QString banner;
    QString status = QStringLiteral("online");
    QString decoration;
    bool emailVerified = false;
    std::vector<WatchEntry> watchlist;
    std::set<QString> redeemedCodes;
};

class Accounts
{
public:
    static constexpr const char *cookieName = "orvane_session";
    static constexpr qint64 sessionLifetime = 30LL * 24 * 3600;

    Accounts(const QString &demoEmail, const QString &demoPassword);

    // The account id behind a session cookie value, if the session is alive.
    std::optional<qint64> sessionAccount(const QString &token, qint64 now);
    // A new session for the account; returns the cookie value.
    QString openSession(qint64 accountId, qint64 now);
    void closeSession(const QString &token);

    // The account id when e-mail and password match.
    std::optional<qint64> checkPassword(const QString &email, const QString &password);
    // Creates an account; absent when the e-mail is taken.
    std::optional<qint64> create(const QString &username, const QString &email, const QString &password);
    // Remembers a code mailed for an account that still waits for verification. Only a salted hash of the
    // password is kept, as for a finished account.
    void holdForVerification(const QString &username, const QString &email, const QString &password,
                             const QString &code);
    enum class Verification { Verified, WrongCode, NothingPending };
    // Turns the waiting account into a real one when `code` is the one last mailed; sets `accountId` then.
    Verification verify(const QString &email, const QString &code, qint64 *accountId);
    // Replaces the code of a waiting account; false when no account waits for that address.
    bool renewCode(const QString &email, const QString &code);
    // The code last mailed to the address, while its account waits.
    std::optional<QString> mailedCode(const QString &email);
    bool emailTaken(const QString &email);

    QJsonObject userJson(qint64 accountId);
    bool hasAccount(qint64 accountId);
    // The account of a username, matched exactly.
    std::optional<qint64> findUsername(const QString &username);
    // The accounts whose usernames contain `text`, ignoring case, by id.
    std::vector<qint64> searchUsernames(const QString &text);

    // Runs `change` on the account under the lock.
    template<typename F>
    auto withAccount(qint64 accountId, F change)
    {
        const std::lock_guard lock(m_mutex);
        Account &account = m_accounts.at(accountId);
        const QString username = account.username;
        // Restores the index whether `change` returns or throws.
        const struct Reindex
        {
            Accounts &accounts;
            const Account &account;
            const QString &before;
            ~Reindex()
            {
                if (account.username != before)
                    accounts.indexUsernamesLocked();
            }
        } reindex{*this, account, username};
        return change(account);
    }

private:
    struct Session
    {
        qint64 accountId = 0;
        qint64 expiresAt = 0;
    };
    struct Pending
    {
        QString username;
        QByteArray salt;
        QByteArray passwordHash;
        QString code;
    };
    qint64 createLocked(const QString &username, const QString &email, const QString &password);
    qint64 insertLocked(const QString &username, const QString &email, QByteArray salt, QByteArray passwordHash);

    // The first account of each username and of each e-mail, by id, for lookups that would otherwise go
    // through every account: the benchmarks seed tens of thousands.
    void indexUsernamesLocked();
    std::optional<qint64> byEmailLocked(const QString &email) const;

    std::mutex m_mutex;
    std::map<qint64, Account> m_accounts;
    std::map<QString, qint64> m_byUsername;
    std::map<QString, qint64> m_byEmail; // lowercased
    std::map<QString, Session> m_sessions;
    std::map<QString, Pending> m_pending; // by e-mail
    qint64 m_nextId = 1;
};

// A random token of `bytes` bytes in hexadecimal.
QString randomToken(int bytes);

} // namespace standin

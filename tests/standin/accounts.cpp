/*
 * Keeps accounts, sessions and sign-ups awaiting verification in ordered maps, all in memory. A
 * sign-up becomes an account either directly through create, or through holdForVerification and
 * then verify; both paths end in insertLocked, which assigns the id and fills the lookup indexes.
 * Methods ending in Locked expect the caller to hold m_mutex, and since that mutex is not
 * recursive, they must not call the public methods that take it. E-mail addresses are lowercased
 * before being stored or looked up, whereas usernames keep their case.
 */
#include "accounts.h"

#include <QCryptographicHash>

#include <openssl/rand.h>

namespace standin {

namespace {

constexpr qint64 demoCredits = 250;

// The salt's bytes come first, then the password as UTF-8. Creating and checking an account both
// go through here, so the two digests can be compared directly.
QByteArray hashPassword(const QByteArray &salt, const QString &password)
{
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

// Each byte becomes two hexadecimal digits, so the text is twice as long as the count: 8 bytes
// give 16 characters and 24 give 48.
QString randomToken(int bytes)
{
    QByteArray data(bytes, '\0');
    RAND_bytes(reinterpret_cast<unsigned char *>(data.data()), bytes);
    return QString::fromLatin1(data.toHex());
}

Accounts::Accounts(const QString &demoEmail, const QString &demoPassword)
{
    // No lock is taken, because no other thread can reach the object while it is being
    // constructed.
    const qint64 id = createLocked(QStringLiteral("demo"), demoEmail, demoPassword);
    Account &demo = m_accounts.at(id);
    demo.credits = demoCredits;
    demo.bio = QStringLiteral("Sorozatfüggő, főleg esti epizódokkal.");
    demo.accent = QStringLiteral("#7c5cff");
}

// Leaves the duplicate check to the caller: create looks the e-mail up first, under the same lock.
// The salt is the hexadecimal text itself, 16 characters, not the 8 bytes behind it.
qint64 Accounts::createLocked(const QString &username, const QString &email, const QString &password)
{
    QByteArray salt = randomToken(8).toLatin1();
    QByteArray hash = hashPassword(salt, password);
    return insertLocked(username, email, std::move(salt), std::move(hash));
}

qint64 Accounts::insertLocked(const QString &username, const QString &email, QByteArray salt, QByteArray passwordHash)
{
    Account account;
    account.id = m_nextId++;
    account.username = username;
    account.email = email.toLower();
    account.salt = std::move(salt);
    account.passwordHash = std::move(passwordHash);
    // try_emplace leaves an existing entry alone, so a repeated username or e-mail still adds an
    // account but the index goes on naming the earlier one.
    m_byUsername.try_emplace(account.username, account.id);
    m_byEmail.try_emplace(account.email, account.id);
    m_accounts.emplace(account.id, account);
    return account.id;
}

void Accounts::indexUsernamesLocked()
{
    // Walking the accounts in ascending id order gives a shared username to its lowest id. A full
    // rebuild is needed after a rename, since the old name may now belong to a later account that
    // was hidden behind the renamed one.
    m_byUsername.clear();
    for (const auto &[id, account] : m_accounts)
        m_byUsername.try_emplace(account.username, id);
}

std::optional<qint64> Accounts::byEmailLocked(const QString &email) const
{
    const auto it = m_byEmail.find(email.toLower());
    return it == m_byEmail.end() ? std::nullopt : std::optional(it->second);
}

std::optional<qint64> Accounts::sessionAccount(const QString &token, qint64 now)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_sessions.find(token);
    if (it == m_sessions.end())
        return std::nullopt;
    // A session ends at the very second it expires: opened at 1000, it lasts until 2593000 and is
    // refused from then on. Expired sessions are dropped here, when their token is next presented,
    // and not by a timer.
    if (it->second.expiresAt <= now) {
        m_sessions.erase(it);
        return std::nullopt;
    }
    return it->second.accountId;
}

QString Accounts::openSession(qint64 accountId, qint64 now)
{
    const QString token = randomToken(24);
    const std::lock_guard lock(m_mutex);
    m_sessions[token] = {accountId, now + sessionLifetime};
    return token;
}

void Accounts::closeSession(const QString &token)
{
    const std::lock_guard lock(m_mutex);
    m_sessions.erase(token);
}

std::optional<qint64> Accounts::checkPassword(const QString &email, const QString &password)
{
    const std::lock_guard lock(m_mutex);
    const std::optional<qint64> id = byEmailLocked(email);
    if (!id)
        return std::nullopt;
    // The reference points into the map, so the hash is computed while the lock is still held.
    const Account &account = m_accounts.at(*id);
    return account.passwordHash == hashPassword(account.salt, password) ? id : std::nullopt;
}

bool Accounts::emailTaken(const QString &email)
{
    const std::lock_guard lock(m_mutex);
    return byEmailLocked(email).has_value();
}

std::optional<qint64> Accounts::create(const QString &username, const QString &email, const QString &password)
{
    const std::lock_guard lock(m_mutex);
    if (byEmailLocked(email))
        return std::nullopt;
    return createLocked(username, email, password);
}

void Accounts::holdForVerification(const QString &username, const QString &email, const QString &password,
                                   const QString &code)
{
    // The hash is computed before locking to keep the lock short. A second sign-up for the same
    // address replaces the first, including its password and code.
    QByteArray salt = randomToken(8).toLatin1();
    QByteArray hash = hashPassword(salt, password);
    const std::lock_guard lock(m_mutex);
    m_pending[email.toLower()] = {username, std::move(salt), std::move(hash), code};
}

Accounts::Verification Accounts::verify(const QString &email, const QString &code, qint64 *accountId)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_pending.find(email.toLower());
    if (it == m_pending.end())
        return Verification::NothingPending;
    // A wrong code leaves the entry waiting, so the user can try again.
    if (it->second.code != code)
        return Verification::WrongCode;
    // Moved out before the erase, which destroys the map's entry.
    Pending pending = std::move(it->second);
    m_pending.erase(it);
    *accountId = insertLocked(pending.username, email, std::move(pending.salt), std::move(pending.passwordHash));
    return Verification::Verified;
}

bool Accounts::renewCode(const QString &email, const QString &code)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_pending.find(email.toLower());
    if (it == m_pending.end())
        return false;
    it->second.code = code;
    return true;
}

std::optional<QString> Accounts::mailedCode(const QString &email)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_pending.find(email.toLower());
    return it == m_pending.end() ? std::nullopt : std::optional(it->second.code);
}

QJsonObject Accounts::userJson(qint64 accountId)
{
    const std::lock_guard lock(m_mutex);
    // Throws std::out_of_range for an unknown id; hasAccount tells beforehand whether the id
    // exists.
    const Account &account = m_accounts.at(accountId);
    QJsonObject user{{QStringLiteral("id"), account.id},
                     {QStringLiteral("username"), account.username},
                     {QStringLiteral("email"), account.email},
                     {QStringLiteral("credits"), account.credits},
                     {QStringLiteral("emailVerified"), account.emailVerified}};
    const std::pair<const char *, const QString *> texts[]
        = {{"bio", &account.bio},       {"accent", &account.accent}, {"avatar", &account.avatar},
           {"banner", &account.banner}, {"status", &account.status}, {"decoration", &account.decoration}};
    // Empty texts are left out of the object altogether. A new account still reports its status,
    // which starts as "online".
    for (const auto &[key, value] : texts) {
        if (!value->isEmpty())
            user.insert(QLatin1String(key), *value);
    }
    return user;
}

bool Accounts::hasAccount(qint64 accountId)
{
    const std::lock_guard lock(m_mutex);
    return m_accounts.contains(accountId);
}

std::optional<qint64> Accounts::findUsername(const QString &username)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_byUsername.find(username);
    return it == m_byUsername.end() ? std::nullopt : std::optional(it->second);
}

std::vector<qint64> Accounts::searchUsernames(const QString &text)
{
    const std::lock_guard lock(m_mutex);
    std::vector<qint64> found;
    // An empty text is contained in every username, so it returns all the accounts.
    for (const auto &[id, account] : m_accounts) {
        if (account.username.contains(text, Qt::CaseInsensitive))
            found.push_back(id);
    }
    return found;
}

} // namespace standin

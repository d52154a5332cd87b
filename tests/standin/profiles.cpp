/*
 * Answers the profile routes: handle() picks the route by path, checks the method and the sign-in,
 * and passes on to the method that does the work. It expects a path that handles() has accepted.
 * The profile fields live in Accounts and are changed through withAccount(); the state kept here
 * is the map of pending codes, guarded by m_mutex. sendCode() has to run for an account before
 * verifyCode() can succeed, which uses the code up and marks the e-mail address as verified.
 */
#include "profiles.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace standin {

namespace {

// Counts what a reader sees as one character: an "e" followed by a combining accent is two QChars
// but counts as 1. The finder returns -1 past the last boundary, so an empty text gives 0.
int graphemes(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// An avatar or banner as the service accepts it: nothing, an https address, a path of its own, or a
// photo as a data text; a banner may also name a preset.
bool acceptablePicture(const QString &text, bool banner)
{
    if (text.isEmpty() || text.startsWith(u'/'))
        return true;
    // The limit counts the whole data text, prefix and encoding included, not the bytes of the
    // photo inside.
    if (text.startsWith(QLatin1String("data:image/")))
        return text.size() <= Profiles::pictureMaximum;
    if (banner && text.startsWith(QLatin1String("preset:")))
        return true;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty() && url.userInfo().isEmpty();
}

bool acceptableAccent(const QString &text)
{
    // Built once, on the first call, and shared after that. An empty text passes as well, which
    // lets a save clear the accent.
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return text.isEmpty() || hex.match(text).hasMatch();
}

const QRegularExpression &userPath()
{
    // At most 18 digits, so the largest id is 999999999999999999, which fits a qint64: the
    // conversion in handle() cannot overflow.
    static const QRegularExpression path(QStringLiteral(R"(^/api/user/(\d{1,18})$)"));
    return path;
}

} // namespace

bool Profiles::handles(const std::string &path)
{
    return path == "/api/user/profile" || path == "/api/auth/profile-send-code"
        || path == "/api/auth/profile-verify-code" || userPath().match(QString::fromStdString(path)).hasMatch();
}

Reply Profiles::handle(const httplib::Request &request, std::optional<qint64> account, Accounts &accounts)
{
    // The method is checked before the account, so a wrong method gets 405 even from a caller who
    // is not signed in.
    const std::string &path = request.path;
    const bool get = request.method == "GET" || request.method == "HEAD";
    if (path == "/api/user/profile") {
        if (request.method != "PATCH")
            return errorReply(405, QStringLiteral("Method not allowed."));
        if (!account)
            return errorReply(401, QStringLiteral("Please sign in to edit your profile."));
        return save(request, *account, accounts);
    }
    if (path == "/api/auth/profile-send-code" || path == "/api/auth/profile-verify-code") {
        if (request.method != "POST")
            return errorReply(405, QStringLiteral("Method not allowed."));
        if (!account)
            return errorReply(401, QStringLiteral("Please sign in to verify your e-mail."));
        return path == "/api/auth/profile-send-code" ? sendCode(*account, accounts)
                                                     : verifyCode(request, *account, accounts);
    }
    // The path is taken to be "/api/user/<id>" by now. For a path that handles() refuses, nothing
    // would be captured and the id would read as 0.
    const auto match = userPath().match(QString::fromStdString(path));
    if (!get)
        return errorReply(405, QStringLiteral("Method not allowed."));
    return publicRecord(match.captured(1).toLongLong(), accounts);
}

Reply Profiles::save(const httplib::Request &request, qint64 account, Accounts &accounts)
{
    // A body that fails to parse gives a null document, which is no object and so gets the 400
    // below.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    if (!document.isObject())
        return errorReply(400, QStringLiteral("The profile must be a JSON object."));
    const QJsonObject body = document.object();
    static const char *const keys[] = {"username", "bio", "avatar", "banner", "status", "accent", "decoration"};
    for (const char *key : keys) {
        // A missing key is undefined and passes; an explicit null is neither undefined nor a
        // string, so it is refused.
        const QJsonValue value = body.value(QLatin1String(key));
        if (!value.isUndefined() && !value.isString())
            return errorReply(400, QStringLiteral("%1 must be a text.").arg(QLatin1String(key)));
    }
    const auto text = [&](const char *key) { return body.value(QLatin1String(key)).toString(); };
    // Tells a key left out from one sent empty, since text() gives "" for both: the first leaves
    // the field as it is, the second clears it where the checks allow.
    const auto given = [&](const char *key) { return body.contains(QLatin1String(key)); };
    if (given("username")) {
        // Trimmed before counting, as it is when stored, so spaces around a name cannot make up
        // the minimum: "  ab  " counts 2 and is refused.
        const int length = graphemes(text("username").trimmed());
        if (length < usernameMinimum || length > usernameMaximum)
            return errorReply(
                400,
                QStringLiteral("The username needs %1 to %2 characters.").arg(usernameMinimum).arg(usernameMaximum));
    }
    if (given("bio") && graphemes(text("bio")) > bioMaximum)
        return errorReply(400, QStringLiteral("The bio can hold at most %1 characters.").arg(bioMaximum));
    if (given("status") && graphemes(text("status")) > statusMaximum)
        return errorReply(400, QStringLiteral("The status can hold at most %1 characters.").arg(statusMaximum));
    if (given("avatar") && !acceptablePicture(text("avatar"), false))
        return errorReply(400, QStringLiteral("The avatar must be an https address or a photo."));
    if (given("banner") && !acceptablePicture(text("banner"), true))
        return errorReply(400, QStringLiteral("The banner must be an https address, a preset or a photo."));
    if (given("accent") && !acceptableAccent(text("accent")))
        return errorReply(400, QStringLiteral("The accent must be # and six hexadecimal digits."));

    // Nothing is written until every check has passed, so a refused save leaves the account
    // unchanged. A new field needs its place in `keys`, any check above, and an entry here.
    accounts.withAccount(account, [&](Account &owner) {
        if (given("username"))
            owner.username = text("username").trimmed();
        const std::pair<const char *, QString *> fields[]
            = {{"bio", &owner.bio},       {"avatar", &owner.avatar}, {"banner", &owner.banner},
               {"status", &owner.status}, {"accent", &owner.accent}, {"decoration", &owner.decoration}};
        for (const auto &[key, field] : fields) {
            if (given(key))
                *field = text(key);
        }
        return 0;
    });
    return jsonReply(200,
                     QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("user"), accounts.userJson(account)}});
}

Reply Profiles::publicRecord(qint64 id, Accounts &accounts)
{
    if (!accounts.hasAccount(id))
        return errorReply(404, QStringLiteral("No such user."));
    // What anyone may see: no address, no credits.
    QJsonObject user = accounts.userJson(id);
    // userJson() is also what the owner gets back after a save, so a private key added there must
    // be added to this list as well.
    for (const char *hidden : {"email", "credits", "emailVerified"})
        user.remove(QLatin1String(hidden));
    return jsonReply(200, QJsonObject{{QStringLiteral("user"), user}});
}

Reply Profiles::sendCode(qint64 account, Accounts &accounts)
{
    // Four random bytes are read as a hexadecimal number and cut to six digits, with zeros in
    // front: a remainder of 4217 becomes "004217".
    const QString code
        = QStringLiteral("%1").arg(randomToken(4).toULongLong(nullptr, 16) % 1000000, 6, 10, QLatin1Char('0'));
    {
        // The block ends the lock before Accounts is called, so m_mutex is not held during that
        // call. A new code replaces the account's earlier one.
        const std::lock_guard lock(m_mutex);
        m_codes[account] = code;
    }
    const QString email = accounts.withAccount(account, [](Account &owner) { return owner.email; });
    m_say(QStringLiteral("Profile verification code mailed to %1: %2").arg(email, code));
    return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
}

Reply Profiles::verifyCode(const httplib::Request &request, qint64 account, Accounts &accounts)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    const QJsonValue code = document.isObject() ? document.object().value(u"code") : QJsonValue();
    if (!code.isString() || code.toString().isEmpty())
        return errorReply(400, QStringLiteral("Enter the code from the e-mail."));
    {
        // Looking up, comparing and erasing happen under one lock, so of two requests with the
        // same code only one can succeed. A code that does not match leaves the entry in place.
        const std::lock_guard lock(m_mutex);
        const auto it = m_codes.find(account);
        if (it == m_codes.end())
            return errorReply(400, QStringLiteral("Ask for a code first."));
        if (it->second != code.toString().trimmed())
            return errorReply(400, QStringLiteral("That code is not right."));
        m_codes.erase(it);
    }
    accounts.withAccount(account, [](Account &owner) { return owner.emailVerified = true; });
    return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("verified"), true}});
}

} // namespace standin

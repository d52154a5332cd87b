/*
 * Answers the three verification paths. verificationRoute picks the handler by path and method;
 * verify and resend read a JSON body, lastMailed reads the query, and all three reduce the address
 * to the same trimmed lower-case form before asking Accounts. The pending codes live in Accounts,
 * and signing in and printing are left to the functions passed in.
 */
#include "verification.h"

#include <QJsonDocument>

namespace standin {

namespace {

// Malformed JSON and a top-level array both give nothing, which the callers answer with 400.
std::optional<QJsonObject> bodyObject(const httplib::Request &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// Addresses are compared as the registration stored them.
QString addressOf(const QJsonObject &body)
{
    return body.value(u"email").toString().trimmed().toLower();
}

// Signs in only on a verified code. A wrong code gets 400, and an address with nothing pending
// gets 404.
Reply verify(const httplib::Request &request, Accounts &accounts, const std::function<Reply(qint64)> &signIn)
{
    const std::optional<QJsonObject> body = bodyObject(request);
    if (!body || !body->value(u"email").isString() || !body->value(u"code").isString())
        return errorReply(400, QStringLiteral("E-mail and code are required."));
    // Passed to accounts.verify as an output and read only in the Verified case.
    qint64 account = 0;
    // The code is trimmed, so spaces around a pasted one do not count as an error.
    switch (accounts.verify(addressOf(*body), body->value(u"code").toString().trimmed(), &account)) {
    case Accounts::Verification::Verified:
        return signIn(account);
    case Accounts::Verification::WrongCode:
        return errorReply(400, QStringLiteral("This code is not valid. Check the latest e-mail."));
    case Accounts::Verification::NothingPending:
        break;
    }
    return errorReply(404, QStringLiteral("No account waits for verification at this address."));
}

Reply resend(const httplib::Request &request, Accounts &accounts, const std::function<void(const QString &)> &say)
{
    const std::optional<QJsonObject> body = bodyObject(request);
    if (!body || !body->value(u"email").isString())
        return errorReply(400, QStringLiteral("An e-mail address is required."));
    const QString email = addressOf(*body);
    const QString code = mailCode();
    // The code is announced only after the account has taken it, so an address with nothing
    // pending gets no printed code.
    if (!accounts.renewCode(email, code))
        return errorReply(404, QStringLiteral("No account waits for verification at this address."));
    say(QStringLiteral("Verification code mailed to %1: %2").arg(email, code));
    return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
}

Reply lastMailed(const httplib::Request &request, Accounts &accounts)
{
    const QString email = QString::fromStdString(request.get_param_value("email")).trimmed().toLower();
    const std::optional<QString> code = accounts.mailedCode(email);
    if (!code)
        return errorReply(404, QStringLiteral("Nothing was mailed to this address."));
    return jsonReply(200, QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("code"), *code}});
}

} // namespace

// Reads the random token as a hexadecimal number, keeps its last six decimal digits and pads with
// zeros on the left: f4250 is 1000016, which leaves 16 and gives "000016".
QString mailCode()
{
    return QStringLiteral("%1").arg(randomToken(4).toULongLong(nullptr, 16) % 1000000, 6, 10, QLatin1Char('0'));
}

// A known path with the wrong method is answered here with 405; only an unknown path returns
// nothing, which leaves the request to the caller.
std::optional<Reply> verificationRoute(const httplib::Request &request, Accounts &accounts,
                                       const std::function<void(const QString &)> &say,
                                       const std::function<Reply(qint64)> &signIn)
{
    const std::string &path = request.path;
    const bool post = request.method == "POST";
    if (path == "/api/auth/verify-email")
        return post ? verify(request, accounts, signIn) : errorReply(405, QStringLiteral("Method not allowed."));
    if (path == "/api/auth/resend-code")
        return post ? resend(request, accounts, say) : errorReply(405, QStringLiteral("Method not allowed."));
    if (path == "/__standin/mail")
        return request.method == "GET" ? lastMailed(request, accounts)
                                       : errorReply(405, QStringLiteral("Method not allowed."));
    return std::nullopt;
}

} // namespace standin

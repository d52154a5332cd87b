#pragma once
// The public profile on the stand-in service: saving the fields the app edits (with the service's own
// checks), the public record of an account by id, and confirming an account's e-mail address by a code
// that the stand-in "mails" by printing it. Shared by every request thread behind one lock.

#include "accounts.h"
#include "reply.h"

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>

namespace standin {

class Profiles
{
public:
    static constexpr int usernameMinimum = 3;
    static constexpr int usernameMaximum = 32;
    static constexpr int bioMaximum = 300;   // characters as people count them
    static constexpr int statusMaximum = 80; // likewise
    // A photo arrives as a data text; the service keeps it as it is, up to this many characters.
    static constexpr qsizetype pictureMaximum = 800000;

    explicit Profiles(std::function<void(const QString &)> say) : m_say(std::move(say)) {}

    // PATCH "/api/user/profile", GET "/api/user/<id>", POST "/api/auth/profile-send-code" and
    // "/api/auth/profile-verify-code".
    static bool handles(const std::string &path);
    Reply handle(const httplib::Request &request, std::optional<qint64> account, Accounts &accounts);

private:
    Reply save(const httplib::Request &request, qint64 account, Accounts &accounts);
    Reply publicRecord(qint64 id, Accounts &accounts);
    Reply sendCode(qint64 account, Accounts &accounts);
    Reply verifyCode(const httplib::Request &request, qint64 account, Accounts &accounts);

    std::function<void(const QString &)> m_say;
    std::mutex m_mutex;
    std::map<qint64, QString> m_codes; // the last code mailed to each account
};

} // namespace standin

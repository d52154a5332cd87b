#pragma once
// The stand-in's e-mail verification: confirming the code mailed for a new account (which signs the
// account in), mailing a new code, and a control path from which tests read the code last mailed, as a
// person would read it from the stand-in's output.

#include "accounts.h"
#include "reply.h"

#include <httplib.h>

#include <functional>
#include <optional>

namespace standin {

// The answer of a verification path, or nothing for any other path. `say` prints the mailed codes;
// `signIn` answers with the account and a new session cookie.
std::optional<Reply> verificationRoute(const httplib::Request &request, Accounts &accounts,
                                       const std::function<void(const QString &)> &say,
                                       const std::function<Reply(qint64)> &signIn);

// A new six-digit code.
QString mailCode();

} // namespace standin

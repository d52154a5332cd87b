#pragma once
// The decoration uploads of the stand-in service: PATCH "/api/user/profile" with only a "decoration" text
// stores it for the signed-in account and answers with the account; "/__standin/decorations" lists every
// accepted upload in the order it arrived, so that tests can see what reached the service.

#include "reply.h"

#include <httplib.h>

#include <QJsonArray>

#include <mutex>
#include <optional>

namespace standin {

class ProfileDecorations
{
public:
    static constexpr int maxLength = 200;

    // Whether the request is one of the routes here (a profile change that carries only the decoration).
    static bool handles(const httplib::Request &request);
    Reply handle(const httplib::Request &request, std::optional<qint64> account);

private:
    std::mutex m_mutex;
    QJsonArray m_uploads; // {"account", "decoration"}, oldest first
};

} // namespace standin

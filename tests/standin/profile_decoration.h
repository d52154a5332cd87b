#pragma once
// The decoration uploads that reached the stand-in service: every profile change that carried only a
// "decoration" text and was taken, in the order it arrived. "/__standin/decorations" lists them, so that
// tests can see what the service was left with and in which order.

#include "reply.h"

#include <httplib.h>

#include <QJsonArray>

#include <mutex>
#include <optional>

namespace standin {

class ProfileDecorations
{
public:
    static inline const std::string listPath = "/__standin/decorations";

    // Notes `request` when it is a decoration upload that the profile route answered with success.
    void note(const httplib::Request &request, std::optional<qint64> account, const Reply &reply);
    Reply list();

private:
    std::mutex m_mutex;
    QJsonArray m_uploads; // {"account", "decoration"}, oldest first
};

} // namespace standin

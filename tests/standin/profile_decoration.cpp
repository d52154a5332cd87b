#include "profile_decoration.h"

namespace standin {

namespace {
std::optional<QJsonObject> bodyOf(const httplib::Request &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}
} // namespace

bool ProfileDecorations::handles(const httplib::Request &request)
{
    if (request.path == "/__standin/decorations")
        return true;
    if (request.path != "/api/user/profile" || request.method != "PATCH")
        return false;
    const std::optional<QJsonObject> body = bodyOf(request);
    return body && body->size() == 1 && body->contains(QStringLiteral("decoration"));
}

Reply ProfileDecorations::handle(const httplib::Request &request, std::optional<qint64> account)
{
    if (request.path == "/__standin/decorations") {
        const std::lock_guard lock(m_mutex);
        return jsonReply(200, QJsonObject{{QStringLiteral("uploads"), m_uploads}});
    }
    if (!account)
        return errorReply(401, QStringLiteral("Please sign in."));
    const QJsonValue value = bodyOf(request)->value(QStringLiteral("decoration"));
    if (!value.isString() || value.toString().size() > maxLength)
        return errorReply(400, QStringLiteral("Invalid decoration."));
    const std::lock_guard lock(m_mutex);
    m_uploads.append(QJsonObject{{QStringLiteral("account"), *account}, {QStringLiteral("decoration"), value}});
    return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("decoration"), value}});
}

} // namespace standin

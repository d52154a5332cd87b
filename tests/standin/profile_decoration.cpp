/*
 * Keeps a list, under one lock, of the decoration texts that accounts uploaded with success:
 * note() filters a request by its reply and appends, list() returns the entries as JSON.
 */
#include "profile_decoration.h"

namespace standin {

void ProfileDecorations::note(const httplib::Request &request, std::optional<qint64> account, const Reply &reply)
{
    if (request.path != "/api/user/profile" || request.method != "PATCH" || !account || reply.status < 200
        || reply.status > 299)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    const QJsonObject body = document.object();
    // A body that is no JSON object reads as an empty one here, so its size of 0 ends the matter.
    if (body.size() != 1 || !body.value(QStringLiteral("decoration")).isString())
        return;
    const std::lock_guard lock(m_mutex);
    m_uploads.append(QJsonObject{{QStringLiteral("account"), *account},
                                 {QStringLiteral("decoration"), body.value(QStringLiteral("decoration"))}});
}

Reply ProfileDecorations::list()
{
    const std::lock_guard lock(m_mutex);
    return jsonReply(200, QJsonObject{{QStringLiteral("uploads"), m_uploads}});
}

} // namespace standin

#pragma once
// What a route of the stand-in answers: a status, a body and its type, and extra headers. Routes build
// one of these; the host writes it out, or bends it first when a fault is set for the path.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace standin {

struct Reply
{
    int status = 200;
    QByteArray body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
};

// A body made while it is sent, for one too large to hold or one that comes slowly. `produce` fills up to
// `roomSize` bytes of `room` with the body from `offset` on and returns how many it wrote: 0 at the end, or
// -1 to drop the connection there.
struct StreamedBody
{
    qint64 size = -1; // announced as the length; -1 sends chunks with no length
    std::function<qint64(qint64 offset, char *room, qint64 roomSize)> produce;
};

inline Reply jsonReply(int status, const QJsonObject &object)
{
    return {status, QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json", {}};
}

inline Reply jsonReply(int status, const QJsonArray &array)
{
    return {status, QJsonDocument(array).toJson(QJsonDocument::Compact), "application/json", {}};
}

// The service's error shape: the app shows the "error" text as it comes.
inline Reply errorReply(int status, const QString &text)
{
    return jsonReply(status, QJsonObject{{QStringLiteral("error"), text}});
}

} // namespace standin

#pragma once
// What a route of the stand-in answers: a status, a body and its type, and extra headers. Routes build
// one of these; the host writes it out, or bends it first when a fault is set for the path.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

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

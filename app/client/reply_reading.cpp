/*
 * Turns a reply body into a JSON object or throws an AppFailure, and turns a caught exception into
 * a sentence for the viewer.
 */
#include "reply_reading.h"

#include "platform/failure.h"
#include "platform/json.h"
#include "platform/language.h"

namespace orvane {

QJsonObject replyObject(const QByteArray &body)
{
    const auto value = json::parse(body);
    if (!value)
        throw AppFailure(bilingualText(QStringLiteral("The server's reply could not be read."),
                                       QStringLiteral("A szerver válasza nem olvasható.")));
    if (!value->isObject())
        throw AppFailure(QStringLiteral("Unsupported server response."));
    return value->toObject();
}

QString failureText(const std::exception &error)
{
    // The cast goes by the object's real type, so a failure caught as std::exception still gives
    // its own text.
    if (const auto *failure = dynamic_cast<const Failure *>(&error))
        return failure->text();
    return bilingualText(QStringLiteral("Something went wrong. Try again."),
                         QStringLiteral("Valami hiba történt. Próbáld újra."));
}

} // namespace orvane

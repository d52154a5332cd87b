#pragma once
// How the client reads the bodies of the service's replies.

#include <QByteArray>
#include <QJsonObject>

#include <exception>

namespace orvane {

// The reply's top-level object. A body that is not JSON fails with "The server's reply could not be
// read."; JSON of another shape with "Unsupported server response.".
QJsonObject replyObject(const QByteArray &body);

// The viewer's sentence for any failure: a Failure's own text, else a general one.
QString failureText(const std::exception &error);

} // namespace orvane

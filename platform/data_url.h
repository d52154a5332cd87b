#pragma once
// The text form in which a whole file travels inside a message or a profile field: "data:<type>;base64,"
// and the standard Base64 of the file, without line breaks. Every such text is read here, strictly.

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>

namespace orvane {

// `prefix` (up to and with its comma) followed by the Base64 of `file`.
QString dataUrl(QLatin1StringView prefix, const QByteArray &file);
// The bytes after the first comma, decoded as strict Base64: nothing when there is no comma, or the text
// holds anything outside the Base64 alphabet and its padding (a line break or a space included).
std::optional<QByteArray> readDataUrl(QStringView payload);
// `encoded` as strict Base64, by the same rule.
std::optional<QByteArray> readBase64(QStringView encoded);

} // namespace orvane

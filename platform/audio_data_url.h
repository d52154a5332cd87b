#pragma once
// The text form in which a voice note travels in a message's picture field: "data:audio/mp4;base64,"
// and the standard Base64 of the recorded file, without line breaks.

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvane {

// Any payload that starts with this is taken for a voice note.
inline constexpr QLatin1StringView audioDataUrlPrefix{"data:audio"};

bool isAudioDataUrl(const QString &payload);
QString audioDataUrl(const QByteArray &file);
// The bytes after the first comma, decoded as strict Base64; nothing when the payload is no voice
// note, has no comma, or holds anything outside the Base64 alphabet (a line break included).
std::optional<QByteArray> readAudioDataUrl(const QString &payload);

} // namespace orvane

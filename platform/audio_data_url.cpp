#include "audio_data_url.h"

namespace orvane {

bool isAudioDataUrl(const QString &payload)
{
    return payload.startsWith(audioDataUrlPrefix);
}

QString audioDataUrl(const QByteArray &file)
{
    return QStringLiteral("data:audio/mp4;base64,") + QString::fromLatin1(file.toBase64());
}

std::optional<QByteArray> readAudioDataUrl(const QString &payload)
{
    if (!isAudioDataUrl(payload))
        return std::nullopt;
    const qsizetype comma = payload.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    const QStringView encoded = QStringView(payload).mid(comma + 1);
    // Base64 is ASCII: anything wider cannot be part of it, and Latin-1 would fold it into something that is.
    for (const QChar c : encoded) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    auto decoded = QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded);
}

} // namespace orvane

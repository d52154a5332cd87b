#include "data_url.h"

namespace orvane {

QString dataUrl(QLatin1StringView prefix, const QByteArray &file)
{
    return QString(prefix) + QString::fromLatin1(file.toBase64());
}

std::optional<QByteArray> readDataUrl(QStringView payload)
{
    const qsizetype comma = payload.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    return readBase64(payload.mid(comma + 1));
}

std::optional<QByteArray> readBase64(QStringView encoded)
{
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

#include "load_form.h"

#include <QJsonDocument>

#include <cmath>

namespace orvane::widgets {

namespace {

// A JPEG thumbnail is far smaller; this only keeps a wrong member from being decoded at any size.
constexpr qsizetype artworkTextLimit = 4 * 1024 * 1024;
constexpr int accentLimit = 0xFFFFFF;
// The range of dates QDateTime keeps to the millisecond, well within a double's exact integers.
constexpr double dateLimitMs = 8.64e15;

} // namespace

QByteArray writeLoadForm(const QString &kind, QJsonObject body)
{
    body.insert(QStringLiteral("version"), loadFormVersion);
    body.insert(QStringLiteral("kind"), kind);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

std::optional<QJsonObject> readLoadForm(const QByteArray &bytes, const QString &kind)
{
    std::optional<QJsonObject> body = json::parseObject(bytes);
    if (!body || json::integer(*body, u"version") != loadFormVersion || json::text(*body, u"kind") != kind)
        return std::nullopt;
    return body;
}

namespace load_form {

std::optional<QByteArray> readArtwork(const QJsonValue &value)
{
    if (value.isUndefined())
        return QByteArray();
    if (!value.isString() || value.toString().size() > artworkTextLimit)
        return std::nullopt;
    // Decoded from a named array, so into a new one of the picture's size: decoding a temporary would reuse
    // its buffer, and each thumbnail would keep the room of its text twice over (the text in UTF-16).
    const QByteArray text = value.toString().toLatin1();
    QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return std::move(decoded.decoded);
}

std::optional<int> readAccent(const QJsonValue &value)
{
    if (value.isUndefined())
        return -1;
    const std::optional<qint64> accent = json::integer(value);
    if (!accent || *accent < 0 || *accent > accentLimit)
        return std::nullopt;
    return int(*accent);
}

std::optional<QDateTime> readDate(const QJsonValue &value)
{
    const std::optional<qint64> ms = json::integer(value);
    if (!ms || std::abs(double(*ms)) > dateLimitMs)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
}

} // namespace load_form

} // namespace orvane::widgets

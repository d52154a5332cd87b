#pragma once
// What every fuzz target shares: ending the run on a broken promise, and reading the input as JSON or text.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace orvane::fuzz {

// Ends the run on a broken promise, saying which, so that the saved input comes with its reason.
inline void require(bool condition, const char *promise)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// The input's bytes, without a copy; valid while the input is.
inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline QString textOf(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input as a JSON object, when it is one.
inline std::optional<QJsonObject> objectOf(const uint8_t *data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytesOf(data, size));
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace orvane::fuzz

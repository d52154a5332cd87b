#pragma once
// The two ways JSON is read. Remote replies are read leniently: a member that is missing, null or of the
// wrong kind counts as absent, and the caller tries its next name or a default. Records that the app wrote
// itself are read strictly: a wrong member fails the whole record with JsonError.
//
// QJsonValue::toInt and friends quietly turn a wrong type into 0; use these instead.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

namespace orvane::json {

// Parses `bytes` and returns the document's top-level value; nullopt when it is not JSON. Nesting deeper
// than Qt's own limit also counts as not JSON.
std::optional<QJsonValue> parse(const QByteArray &bytes);
// The same, when the top level must be an object.
std::optional<QJsonObject> parseObject(const QByteArray &bytes);

// Reads the elements of a top-level JSON array in order, handing each to `take` until it returns false or
// the array ends; what follows the last element taken is never parsed, so that a long stored list read only
// as far as its start costs that start alone. Broken when the text up to there is not the start of an array
// of JSON values (the elements already taken stay taken); Stopped when `take` ended the read before the
// array's end.
enum class ArrayRead { Whole, Stopped, Broken };
ArrayRead readArrayElements(const QByteArray &bytes, const std::function<bool(const QJsonValue &)> &take);

// Lenient readers.
std::optional<QString> text(const QJsonObject &object, QStringView key);
// A JSON number that converts exactly to a signed 64-bit integer (12 and 12.0, not 12.5 or 1e300).
std::optional<qint64> integer(const QJsonValue &value);
std::optional<qint64> integer(const QJsonObject &object, QStringView key);
std::optional<double> number(const QJsonObject &object, QStringView key);
std::optional<bool> flag(const QJsonObject &object, QStringView key);
std::optional<QJsonObject> object(const QJsonObject &object, QStringView key);
std::optional<QJsonArray> array(const QJsonObject &object, QStringView key);
// An array whose every element is a text; otherwise absent.
std::optional<QStringList> texts(const QJsonObject &object, QStringView key);
// An array whose every element is an object; otherwise absent.
std::optional<QList<QJsonObject>> objects(const QJsonObject &object, QStringView key);
std::optional<QList<QJsonObject>> objects(const QJsonValue &value);

// Strict reading of our own records.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace strict {
QString text(const QJsonObject &object, QStringView key);
qint64 integer(const QJsonObject &object, QStringView key);
double number(const QJsonObject &object, QStringView key);
bool flag(const QJsonObject &object, QStringView key);
QJsonObject object(const QJsonObject &object, QStringView key);
QJsonArray array(const QJsonObject &object, QStringView key);
QStringList texts(const QJsonObject &object, QStringView key);
// Optional members: absent or null give nullopt, any other wrong kind throws.
std::optional<QString> optionalText(const QJsonObject &object, QStringView key);
std::optional<qint64> optionalInteger(const QJsonObject &object, QStringView key);
std::optional<double> optionalNumber(const QJsonObject &object, QStringView key);
std::optional<bool> optionalFlag(const QJsonObject &object, QStringView key);
QJsonObject asObject(const QJsonValue &value);
} // namespace strict

} // namespace orvane::json

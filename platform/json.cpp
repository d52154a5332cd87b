/*
 * Reads JSON without converting between types: a number written as text is not a number here. The
 * plain functions answer a missing or mistyped member with nullopt; their namesakes in `strict`
 * call them and throw a JsonError instead. `parse` builds a whole document, while
 * `readArrayElements` cuts a top-level array into elements and parses them one by one, so the
 * caller can stop early and the whole tree is never held at once.
 */
#include "json.h"

#include <QJsonDocument>
#include <QVariant>

#include <cmath>

namespace orvane::json {

std::optional<QJsonValue> parse(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Empty input is a parse error and ends here too. What passes is an object or an array, the
    // two forms a QJsonDocument can hold.
    if (error.error != QJsonParseError::NoError || document.isNull())
        return std::nullopt;
    if (document.isObject())
        return QJsonValue(document.object());
    return QJsonValue(document.array());
}

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the value that starts at `from` ends: the first comma or closing bracket outside a string and
// outside any array or object it opens; -1 when the text ends first. The value itself is checked by the
// parser afterwards.
qsizetype valueEnd(const QByteArray &bytes, qsizetype from)
{
    // In {"a":[1,2]},3] read from 0, the comma at 7 is passed over at depth 2, and the one at 11,
    // back at depth 0, is the end.
    qsizetype depth = 0;
    bool inText = false;
    for (qsizetype i = from; i < bytes.size(); ++i) {
        // Single bytes can be compared because in UTF-8 every byte of a non-ASCII character is
        // above 0x7f, so none can pass for a quote or a bracket.
        const char c = bytes[i];
        if (inText) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // At depth 0 a square bracket closes the surrounding array and so ends the value,
            // while a brace closes nothing that was opened.
            if (depth == 0)
                return c == ']' ? i : -1;
            // The two kinds of bracket are counted together; a mismatch such as [1} is left for
            // the parser to refuse.
            --depth;
        } else if (c == ',' && depth == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

ArrayRead readArrayElements(const QByteArray &bytes, const std::function<bool(const QJsonValue &)> &take)
{
    // Steps over a UTF-8 byte order mark, which would otherwise fail the test for the opening
    // bracket.
    qsizetype at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const auto skipSpace = [&] {
        while (at < bytes.size() && isJsonSpace(bytes[at]))
            ++at;
    };
    skipSpace();
    if (at == bytes.size() || bytes[at] != '[')
        return ArrayRead::Broken;
    ++at;
    skipSpace();
    // The empty array is settled before the loop, where an element without content counts as
    // broken.
    if (at < bytes.size() && bytes[at] == ']')
        return ArrayRead::Whole;
    while (true) {
        const qsizetype end = valueEnd(bytes, at);
        if (end < 0)
            return ArrayRead::Broken;
        // The element alone, in an array of its own: the same nesting as in the whole.
        QByteArray alone;
        // Two more bytes for the brackets: in [1,22] the second element runs from 3 to 5, so 4
        // bytes hold [22].
        alone.reserve(end - at + 2);
        alone.append('[').append(QByteArrayView(bytes).sliced(at, end - at)).append(']');
        QJsonParseError error{};
        const QJsonDocument element = QJsonDocument::fromJson(alone, &error);
        // The size test catches an element of nothing but space, as after the last comma in [1,]:
        // it parses as an empty array without an error.
        if (error.error != QJsonParseError::NoError || element.array().size() != 1)
            return ArrayRead::Broken;
        // Elements are handed over before the rest has been checked: [1,2,x] calls `take` twice
        // and then returns Broken, so the caller must be ready to discard what it took.
        const bool more = take(element.array().first());
        // Tested before `more`, so a caller that stops at the last element still gets Whole.
        if (bytes[end] == ']')
            return ArrayRead::Whole;
        if (!more)
            return ArrayRead::Stopped;
        at = end + 1;
    }
}

std::optional<QJsonObject> parseObject(const QByteArray &bytes)
{
    const auto value = parse(bytes);
    if (!value || !value->isObject())
        return std::nullopt;
    return value->toObject();
}

std::optional<QString> text(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<qint64> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // toInteger gives its fallback for a fraction or a value out of range; two different fallbacks tell
    // that case apart from a stored integer equal to one of them.
    const qint64 first = value.toInteger(0);
    // A stored 7 returns at once and a stored 0 gives 0 both times, but 1.5 gives 0 and then 1,
    // which means nullopt.
    if (first != 0 || value.toInteger(1) == 0)
        return first;
    return std::nullopt;
}

std::optional<qint64> integer(const QJsonObject &object, QStringView key)
{
    // A missing key yields an undefined value, which is not a number, so it needs no test of its
    // own.
    return integer(object.value(key));
}

std::optional<double> number(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

std::optional<bool> flag(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<QJsonObject> object(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

std::optional<QJsonArray> array(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        return std::nullopt;
    return value.toArray();
}

std::optional<QStringList> texts(const QJsonObject &object, QStringView key)
{
    const auto items = array(object, key);
    if (!items)
        return std::nullopt;
    QStringList result;
    result.reserve(items->size());
    for (const QJsonValue &item : *items) {
        // One item of another type refuses the whole list, so the caller never gets a shortened
        // one. An empty array gives an empty list, not nullopt.
        if (!item.isString())
            return std::nullopt;
        result.append(item.toString());
    }
    return result;
}

std::optional<QList<QJsonObject>> objects(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray items = value.toArray();
    QList<QJsonObject> result;
    result.reserve(items.size());
    for (const QJsonValue &item : items) {
        if (!item.isObject())
            return std::nullopt;
        result.append(item.toObject());
    }
    return result;
}

std::optional<QList<QJsonObject>> objects(const QJsonObject &object, QStringView key)
{
    return objects(object.value(key));
}

namespace strict {

namespace {
// Being noreturn lets the functions below end in this call without a return statement.
[[noreturn]] void fail(QStringView key, const char *expected)
{
    throw JsonError(QStringLiteral("member \"%1\" must be %2").arg(key).arg(QLatin1String(expected)).toStdString());
}
// An explicit null counts the same as a missing member.
bool absent(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    return value.isUndefined() || value.isNull();
}
} // namespace

QString text(const QJsonObject &object, QStringView key)
{
    // The json:: qualifier is needed: a plain `text` would find this function itself.
    if (auto value = json::text(object, key))
        return *value;
    fail(key, "a text");
}

qint64 integer(const QJsonObject &object, QStringView key)
{
    if (auto value = json::integer(object, key))
        return *value;
    fail(key, "an integer");
}

double number(const QJsonObject &object, QStringView key)
{
    if (auto value = json::number(object, key))
        return *value;
    fail(key, "a number");
}

bool flag(const QJsonObject &object, QStringView key)
{
    if (auto value = json::flag(object, key))
        return *value;
    fail(key, "a boolean");
}

QJsonObject object(const QJsonObject &object, QStringView key)
{
    if (auto value = json::object(object, key))
        return *value;
    fail(key, "an object");
}

QJsonArray array(const QJsonObject &object, QStringView key)
{
    if (auto value = json::array(object, key))
        return *value;
    fail(key, "an array");
}

QStringList texts(const QJsonObject &object, QStringView key)
{
    if (auto value = json::texts(object, key))
        return *value;
    fail(key, "an array of texts");
}

std::optional<QString> optionalText(const QJsonObject &object, QStringView key)
{
    // Only absence gives nullopt. A member that is present with the wrong type still throws,
    // through the strict `text`.
    return absent(object, key) ? std::nullopt : std::optional(text(object, key));
}

std::optional<qint64> optionalInteger(const QJsonObject &object, QStringView key)
{
    return absent(object, key) ? std::nullopt : std::optional(integer(object, key));
}

std::optional<double> optionalNumber(const QJsonObject &object, QStringView key)
{
    return absent(object, key) ? std::nullopt : std::optional(number(object, key));
}

std::optional<bool> optionalFlag(const QJsonObject &object, QStringView key)
{
    return absent(object, key) ? std::nullopt : std::optional(flag(object, key));
}

QJsonObject asObject(const QJsonValue &value)
{
    if (!value.isObject())
        throw JsonError("expected an object");
    return value.toObject();
}

} // namespace strict
} // namespace orvane::json

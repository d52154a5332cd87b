/*
 * Converts collections to and from JSON, strictly on the way in: a missing or wrongly typed member
 * throws a JsonError and no partial result is returned. listsFromJson() reads the lists,
 * listFromJson() their items, and each level adds its place to an error, so the message can say
 * which list and item is at fault. Dates travel as seconds counted from the start of 2001 in UTC.
 * idFromKey() stands apart and reads a title id from the text of a key.
 */
#include "collection_records.h"

#include "platform/json.h"

#include <cmath>

namespace orvane::collections {

namespace {

const QString idKey = QStringLiteral("id");
const QString nameKey = QStringLiteral("name");
const QString noteKey = QStringLiteral("note");
const QString itemsKey = QStringLiteral("items");
const QString pinnedKey = QStringLiteral("pinned");
const QString archivedKey = QStringLiteral("archived");
const QString createdAtKey = QStringLiteral("createdAt");
const QString animeIDKey = QStringLiteral("animeID");
const QString titleKey = QStringLiteral("title");
const QString coverKey = QStringLiteral("cover");
const QString addedAtKey = QStringLiteral("addedAt");

// Builds messages such as "List 2, item 3: must be an object." and adds the final full stop
// itself, so callers pass the reason without one.
[[noreturn]] void fail(const QString &where, const QString &what)
{
    throw json::JsonError((where + QStringLiteral(": ") + what + QLatin1Char('.')).toStdString());
}

// A date must be a finite number; a date written as text is refused like any other wrong kind.
QDateTime strictDate(const QJsonObject &object, const QString &key)
{
    // The limit also protects the conversion that follows: 1e13 seconds is 1e16 milliseconds, well
    // inside a qint64, whereas an infinite or huge value could not be rounded to an integer.
    const double seconds = json::strict::number(object, key);
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e13)
        throw json::JsonError(QStringLiteral("member \"%1\" must be a date").arg(key).toStdString());
    return dateFromReference(seconds);
}

Collection15Item itemFromJson(const QJsonObject &object)
{
    Collection15Item item;
    item.animeID = json::strict::integer(object, animeIDKey);
    item.title = json::strict::text(object, titleKey);
    item.cover = json::strict::optionalText(object, coverKey);
    item.addedAt = strictDate(object, addedAtKey);
    return item;
}

Collection15 listFromJson(const QJsonObject &object, const QString &where)
{
    Collection15 list;
    const QUuid id = QUuid::fromString(json::strict::text(object, idKey));
    // QUuid::fromString() returns a null UUID for text it cannot parse, so this one test refuses
    // malformed ids and the null UUID alike.
    if (id.isNull())
        fail(where, QStringLiteral("member \"id\" must be a UUID"));
    list.id = id;
    list.name = json::strict::text(object, nameKey);
    list.note = json::strict::text(object, noteKey);
    list.pinned = json::strict::flag(object, pinnedKey);
    list.archived = json::strict::flag(object, archivedKey);
    list.createdAt = strictDate(object, createdAtKey);
    const QJsonArray items = json::strict::array(object, itemsKey);
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Places count from 1 for the reader, so index 2 of the second list reads "List 2, item
        // 3".
        const QString itemWhere = where + QStringLiteral(", item %1").arg(i + 1);
        if (!items.at(i).isObject())
            fail(itemWhere, QStringLiteral("must be an object"));
        // Errors from itemFromJson() name only the member; the item's place is added here. The
        // check for an object stands outside the try because its error already has the place.
        try {
            list.items.append(itemFromJson(items.at(i).toObject()));
        } catch (const json::JsonError &error) {
            fail(itemWhere, QString::fromUtf8(error.what()));
        }
    }
    return list;
}

} // namespace

QDateTime referenceDate()
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

double secondsSinceReference(const QDateTime &date)
{
    return double(referenceDate().msecsTo(date)) / 1000.0;
}

QDateTime dateFromReference(double seconds)
{
    // Rounds to the nearest millisecond, because a decimal fraction may be held as slightly less
    // than its value and cutting it off would lose a millisecond. 1.5 seconds becomes 1500.
    return referenceDate().addMSecs(std::llround(seconds * 1000.0));
}

QJsonObject toJson(const Collection15Item &item)
{
    QJsonObject object{
        {animeIDKey, item.animeID},
        {titleKey, item.title},
        {addedAtKey, secondsSinceReference(item.addedAt)},
    };
    // Without a cover the member is left out altogether rather than written as null or empty text.
    if (item.cover)
        object.insert(coverKey, *item.cover);
    return object;
}

QJsonObject toJson(const Collection15 &list)
{
    QJsonArray items;
    for (const Collection15Item &item : list.items)
        items.append(toJson(item));
    // The id is written in capitals without braces. Reading it back gives the same UUID, as
    // parsing ignores case.
    return QJsonObject{
        {idKey, list.id.toString(QUuid::WithoutBraces).toUpper()},
        {nameKey, list.name},
        {noteKey, list.note},
        {itemsKey, items},
        {pinnedKey, list.pinned},
        {archivedKey, list.archived},
        {createdAtKey, secondsSinceReference(list.createdAt)},
    };
}

QJsonArray toJson(const QList<Collection15> &lists)
{
    QJsonArray array;
    for (const Collection15 &list : lists)
        array.append(toJson(list));
    return array;
}

QList<Collection15> listsFromJson(const QJsonValue &value)
{
    if (!value.isArray())
        throw json::JsonError("\"lists\" must be an array of lists.");
    const QJsonArray array = value.toArray();
    QList<Collection15> lists;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString where = QStringLiteral("List %1").arg(i + 1);
        if (!array.at(i).isObject())
            fail(where, QStringLiteral("must be an object"));
        // Two kinds of error arrive here: one that names just a member, which gets "List 2: " put
        // in front, and one that already starts with its place, which is passed on unchanged so
        // the place is not given twice.
        try {
            lists.append(listFromJson(array.at(i).toObject(), where));
        } catch (const json::JsonError &error) {
            const QString what = QString::fromUtf8(error.what());
            // Errors from an item already carry their place.
            if (what.startsWith(where))
                throw;
            fail(where, what);
        }
    }
    return lists;
}

// Accepts an optional single sign and ASCII digits: "12" and "+12" give 12, "-5" gives -5, while
// "", "+", "+-5" and "1a" give nothing. Leading zeros are allowed, so "007" and "7" give the same
// id.
std::optional<qint64> idFromKey(QStringView key)
{
    QStringView digits = key;
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.mid(1);
    if (digits.isEmpty())
        return std::nullopt;
    // Checked by hand because toLongLong() would let surrounding spaces through.
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    // toLongLong does not take a leading "+"; the sign is read by hand.
    const qint64 value = key.startsWith(u'+') ? digits.toLongLong(&ok) : key.toLongLong(&ok);
    // With the form already checked, this catches numbers outside the 64-bit range, such as
    // 9223372036854775808.
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace orvane::collections

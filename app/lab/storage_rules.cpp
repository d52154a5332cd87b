/*
 * Turns a snapshot of the settings into the sizes, groups and texts that the room shows. A value's
 * size comes from visiting its variant type, with JSON walked recursively, and these sizes plus
 * the key lengths add up into one bucket per group, which the report later prints under a readable
 * title. The backup takes the same snapshot but converts values to JSON instead of measuring them.
 * Nothing here keeps state besides constant tables, so the result depends only on the arguments,
 * and the buckets can be computed on a worker from a copy.
 */
#include "storage_rules.h"

#include "lab_dates.h"
#include "lab_tools.h"

#include "platform/numbers.h"
#include "platform/text.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr qint64 numberBytes = 8;
constexpr qint64 otherBytes = 16;
constexpr int labBuild = 150;
constexpr double kilo = 1000;

// Counts encoded bytes, not QString's UTF-16 units: "é" has size 1 as a QString but counts 2 here.
qint64 utf8Length(const QString &text)
{
    return text.toUtf8().size();
}

// Declared ahead because lists and maps call it for their members while it calls them for nested
// values.
qint64 jsonSize(const QJsonValue &value);

// Adds up the elements only. Brackets and commas count nothing, so an empty list is 0.
qint64 jsonArraySize(const QJsonArray &array)
{
    qint64 total = 0;
    for (const QJsonValue &element : array)
        total = saturatingAdd(total, jsonSize(element));
    return total;
}

// Each member counts its key and its value: {"a": 1, "b": "xy"} gives (1 + 8) + (1 + 2) = 12. Sums
// saturate at every level, so a huge nested value cannot wrap to a negative size.
qint64 jsonObjectSize(const QJsonObject &object)
{
    qint64 total = 0;
    for (auto it = object.begin(); it != object.end(); ++it)
        total = saturatingAdd(total, saturatingAdd(utf8Length(it.key()), jsonSize(it.value())));
    return total;
}

qint64 jsonSize(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
    case QJsonValue::Double:
        return numberBytes;
    case QJsonValue::String:
        return utf8Length(value.toString());
    case QJsonValue::Array:
        return jsonArraySize(value.toArray());
    case QJsonValue::Object:
        return jsonObjectSize(value.toObject());
    // Null and undefined end here.
    default:
        return otherBytes;
    }
}

// A preference as the backup holds it: a value that is already JSON as itself, bytes and dates as an object
// that names their kind, and anything else (a number JSON cannot write) as its text.
QJsonValue exported(const Settings::Value &value)
{
    // The explicit return type lets every branch yield a QJsonValue although each builds something
    // different. The branches are chosen at compile time, since a call such as toBase64 exists for
    // one type only. A date is written in seconds with its milliseconds as the fraction, so 1500
    // ms becomes 1.5. Infinity and NaN have no JSON number, hence their text form.
    return std::visit(
        [](const auto &v) -> QJsonValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QByteArray>)
                return QJsonObject{{QStringLiteral("kind"), QStringLiteral("data")},
                                   {QStringLiteral("base64"), QString::fromLatin1(v.toBase64())}};
            else if constexpr (std::is_same_v<T, QDateTime>)
                return QJsonObject{{QStringLiteral("kind"), QStringLiteral("date")},
                                   {QStringLiteral("value"), double(v.toMSecsSinceEpoch()) / 1000.0}};
            else if constexpr (std::is_same_v<T, double>)
                return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QString::number(v));
            else
                return QJsonValue(v);
        },
        value);
}

// Fixed notation keeps large counts out of exponent form. The decimals are always written, so 2
// with one decimal reads "2.0".
QString units(double count, const char *unit, int decimals)
{
    return QString::number(count, 'f', decimals) + u' ' + QLatin1String(unit);
}

} // namespace

// The list is empty, so no key counts as a system key at present. Measuring and exporting both ask
// through storage15IsSystemKey, so a prefix added here leaves both at once.
const QStringList &storage15SystemPrefixes()
{
    static const QStringList none;
    return none;
}

bool storage15IsSystemKey(const QString &key)
{
    const QStringList &prefixes = storage15SystemPrefixes();
    // Over an empty list any_of is false. The match is case-sensitive and takes the prefix as
    // plain text, with no regard for dots.
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&key](const QString &prefix) { return key.startsWith(prefix, Qt::CaseSensitive); });
}

QString storage15GroupName(const QString &key)
{
    // Empty pieces are skipped: "player.volume" and ".player.volume" both give "player". A key
    // made only of dots has no piece and forms a group under its own full text, and an empty key
    // gives an empty name.
    const QStringList pieces = key.split(u'.', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? key : pieces.first();
}

qint64 storage15StoredSize(const Settings::Value &value)
{
    return std::visit(
        [](const auto &v) -> qint64 {
            using T = std::decay_t<decltype(v)>;
            // Bytes count at their raw length, not at the longer Base64 length they take in the
            // backup. The last branch takes whatever type is left as a map, so a type added to
            // Settings::Value needs a branch of its own above it.
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, qint64> || std::is_same_v<T, double>)
                return numberBytes;
            else if constexpr (std::is_same_v<T, QString>)
                return utf8Length(v);
            else if constexpr (std::is_same_v<T, QByteArray>)
                return v.size();
            else if constexpr (std::is_same_v<T, QDateTime>)
                return otherBytes;
            else if constexpr (std::is_same_v<T, QJsonArray>)
                return jsonArraySize(v);
            else
                return jsonObjectSize(v);
        },
        value);
}

// Collects the keys in a hash by group name, then moves the groups into a list and sorts it. An
// empty snapshot gives an empty list.
QList<Storage15Bucket> storage15Buckets(const SettingsSnapshot &snapshot)
{
    QHash<QString, Storage15Bucket> groups;
    for (auto it = snapshot.begin(); it != snapshot.end(); ++it) {
        if (storage15IsSystemKey(it.key()))
            continue;
        const QString name = storage15GroupName(it.key());
        // The first key of a group creates its bucket with 0 bytes. The reference holds only until
        // the next insertion into the hash, so it is taken anew for each key.
        Storage15Bucket &bucket = groups[name];
        bucket.name = name;
        bucket.keys.append(it.key());
        // A number under "player.volume" adds 8 for the value and 13 for the key, 21 in all.
        bucket.bytes
            = saturatingAdd(bucket.bytes, saturatingAdd(storage15StoredSize(it.value()), utf8Length(it.key())));
    }
    QList<Storage15Bucket> buckets;
    buckets.reserve(groups.size());
    // Iterated by non-const reference so that each bucket can be moved out; the hash is not read
    // again afterwards.
    for (Storage15Bucket &bucket : groups) {
        // The snapshot is a hash with no order of its own, so without this sort the key lists of
        // two equal rounds could differ.
        bucket.keys.sort();
        buckets.append(std::move(bucket));
    }
    // Largest first; the name only keeps buckets of one size in the same order from one round to the next.
    std::sort(buckets.begin(), buckets.end(), [](const Storage15Bucket &a, const Storage15Bucket &b) {
        // Names are unique among the buckets, so no two compare equal and the order is fully
        // determined.
        return a.bytes != b.bytes ? a.bytes > b.bytes : a.name < b.name;
    });
    return buckets;
}

QString storage15BucketTitle(const QString &name)
{
    // Built once and looked up by the exact, case-sensitive group name.
    static const QHash<QString, QString> titles{
        {QStringLiteral("credits"), QStringLiteral("Credits & watch log")},
        {QStringLiteral("lab15"), QStringLiteral("Orvane Lab")},
        {QStringLiteral("motion"), QStringLiteral("Motion & effects")},
        {QStringLiteral("player"), QStringLiteral("Player preferences")},
        {QStringLiteral("decor"), QStringLiteral("Decorations")},
        {QStringLiteral("subs"), QStringLiteral("Subtitle cache")},
        {QStringLiteral("chat"), QStringLiteral("Chat state")},
        {QStringLiteral("catalog"), QStringLiteral("Catalogue cache")},
        {QStringLiteral("library"), QStringLiteral("Library & history")},
        {QStringLiteral("auth"), QStringLiteral("Account")},
        {QStringLiteral("detail"), QStringLiteral("Title screens")},
    };
    if (const auto it = titles.constFind(name); it != titles.constEnd())
        return *it;
    // An empty key gives such a name, and at(0) below needs at least one character.
    if (name.isEmpty())
        return name;
    // The first character as a whole, so that a surrogate pair is upper-cased together.
    const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    // Only the start changes: "myList" becomes "MyList".
    return name.left(first).toUpper() + name.mid(first);
}

// The unit is chosen from the exact count before any rounding, so 999,600 is still under a
// megabyte and reads "1000 KB".
QString storage15ByteText(qint64 bytes)
{
    const double count = double(std::max<qint64>(bytes, 0));
    if (count < kilo * kilo) {
        // Under a megabyte in whole kilobytes; a few bytes still read as one, not as nothing.
        const double kb = std::round(count / kilo);
        // 0 reads "0 KB", while 400 rounds to 0 and is lifted to "1 KB"; 1,600 reads "2 KB".
        return units(count > 0 && kb < 1 ? 1 : kb, "KB", 0);
    }
    // 3,400,000 / 1,000,000 reads "3.4 MB".
    if (count < kilo * kilo * kilo)
        return units(count / (kilo * kilo), "MB", 1);
    // The largest unit: 1,250,000,000 reads "1.25 GB", and bigger counts just grow in front of the
    // point.
    return units(count / (kilo * kilo * kilo), "GB", 2);
}

QString storage15CleanupText(const QDateTime &time)
{
    return labDateTimeText(time, LabDateLength::mediumLength, LabDateLength::shortLength);
}

QString storage15ExportJSON(const SettingsSnapshot &snapshot, const QDateTime &now)
{
    QJsonObject preferences;
    for (auto it = snapshot.begin(); it != snapshot.end(); ++it) {
        // The same test as in storage15Buckets, so the backup holds exactly the keys that the
        // buckets count.
        if (!storage15IsSystemKey(it.key()))
            preferences.insert(it.key(), exported(it.value()));
    }
    // The time is turned to UTC before it is written, so the text does not depend on the device's
    // zone.
    const QJsonObject backup{
        {QStringLiteral("app"), QStringLiteral("OrvaneAnime")},
        {QStringLiteral("version"), QLatin1String(Lab15::version)},
        {QStringLiteral("build"), labBuild},
        {QStringLiteral("exportedAt"), now.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("preferences"), preferences},
    };
    // A JSON object keeps its members in key order at every level.
    return QString::fromUtf8(QJsonDocument(backup).toJson(QJsonDocument::Indented));
}

QString storage15Report(const Storage15Figures &figures)
{
    // The preferences' share is added up from the buckets, while the total is printed as the
    // caller measured it, caches included.
    qint64 preferenceBytes = 0, keys = 0;
    for (const Storage15Bucket &bucket : figures.buckets) {
        preferenceBytes = saturatingAdd(preferenceBytes, bucket.bytes);
        keys += bucket.keys.size();
    }
    QStringList lines{
        QStringLiteral("OrvaneAnime ") + QLatin1String(Lab15::version) + QStringLiteral(" (")
            + QString::number(labBuild) + QStringLiteral(") storage report"),
        QStringLiteral("Total: ") + storage15ByteText(figures.totalBytes),
        QStringLiteral("Preferences: ") + storage15ByteText(preferenceBytes) + QStringLiteral(" in ")
            + countedNoun(keys, QStringLiteral("key"), QStringLiteral("keys")),
        QStringLiteral("Caches folder: ") + storage15ByteText(figures.cacheBytes),
        QStringLiteral("URL cache: ") + storage15ByteText(figures.urlCacheBytes),
        QStringLiteral("Cap: ") + QString::number(figures.capMB) + QStringLiteral(" MB \u00b7 auto clean ")
            + (figures.autoClean ? QStringLiteral("on") : QStringLiteral("off")),
    };
    // Keeps the order of the buckets as given, so after a measurement the largest comes first.
    // With no buckets the report ends at the cap line.
    for (const Storage15Bucket &bucket : figures.buckets) {
        lines.append(QStringLiteral("  \u00b7 ") + storage15BucketTitle(bucket.name) + QStringLiteral(": ")
                     + storage15ByteText(bucket.bytes) + QStringLiteral(" / ")
                     + countedNoun(bucket.keys.size(), QStringLiteral("key"), QStringLiteral("keys")));
    }
    return lines.join(u'\n');
}

} // namespace orvane

/*
 * Turns the ledger's records into compact JSON and back. decodeRecords() parses the array and
 * hands each element to the record's fromJson(), which throws on a missing or mistyped member; the
 * exception is caught there and becomes nullopt, so one bad record reaches the caller as an
 * unreadable list. encodeRecords() goes the other way through toJson() and keeps the order of the
 * list.
 */
#include "ledger_records.h"

#include "app/client/watch_record.h"
#include "platform/json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orvane {

namespace {

// A member can be a number and still give no valid date, so the result is checked apart from the
// member's type.
QDateTime strictDate(const QJsonObject &object, QStringView key)
{
    const QDateTime date = dateFromReferenceSeconds(json::strict::number(object, key));
    if (!date.isValid())
        throw json::JsonError("member \"date\" must be a date");
    return date;
}

} // namespace

QJsonObject CreditTx::toJson() const
{
    return {
        {QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("amount"), amount},
        {QStringLiteral("note"), note},
        {QStringLiteral("date"), secondsSinceReferenceDate(date)},
    };
}

CreditTx CreditTx::fromJson(const QJsonObject &object)
{
    namespace strict = json::strict;
    CreditTx tx;
    // QUuid::fromString() gives a null id for text it cannot parse rather than throwing, so the
    // failure has to be raised here.
    tx.id = QUuid::fromString(strict::text(object, u"id"));
    if (tx.id.isNull())
        throw json::JsonError("member \"id\" must be a UUID");
    tx.amount = strict::integer(object, u"amount");
    tx.note = strict::text(object, u"note");
    tx.date = strictDate(object, u"date");
    return tx;
}

// Merging a report into an entry moves its date, so the identity changes with it. Milliseconds
// become three decimals: 1700000000123 gives 1700000000.123.
QString WatchTick::identity() const
{
    return QStringLiteral("%1#%2#%3")
        .arg(animeID)
        .arg(episode)
        .arg(double(date.toMSecsSinceEpoch()) / 1000.0, 0, 'f', 3);
}

QJsonObject WatchTick::toJson() const
{
    return {
        {QStringLiteral("date"), secondsSinceReferenceDate(date)},
        {QStringLiteral("seconds"), seconds},
        {QStringLiteral("completed"), completed},
        {QStringLiteral("animeID"), animeID},
        {QStringLiteral("episode"), episode},
        {QStringLiteral("title"), title},
    };
}

WatchTick WatchTick::fromJson(const QJsonObject &object)
{
    namespace strict = json::strict;
    WatchTick tick;
    tick.date = strictDate(object, u"date");
    tick.seconds = strict::number(object, u"seconds");
    tick.completed = strict::flag(object, u"completed");
    tick.animeID = strict::integer(object, u"animeID");
    tick.episode = strict::integer(object, u"episode");
    tick.title = strict::text(object, u"title");
    return tick;
}

template<typename Record>
std::optional<QList<Record>> decodeRecords(const QByteArray &data)
{
    const auto value = json::parse(data);
    if (!value || !value->isArray())
        return std::nullopt;
    try {
        // An empty array is readable and gives an empty list, not nullopt.
        QList<Record> records;
        for (const QJsonValue &item : value->toArray())
            records.append(Record::fromJson(json::strict::asObject(item)));
        return records;
    } catch (const json::JsonError &) {
        return std::nullopt;
    }
}

template<typename Record>
QByteArray encodeRecords(const QList<Record> &records)
{
    QJsonArray array;
    for (const Record &record : records)
        array.append(record.toJson());
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The templates are defined in this source file, so other files can link only to the types
// instantiated here; a new record type needs its own pair of lines.
template std::optional<QList<CreditTx>> decodeRecords(const QByteArray &);
template std::optional<QList<WatchTick>> decodeRecords(const QByteArray &);
template QByteArray encodeRecords(const QList<CreditTx> &);
template QByteArray encodeRecords(const QList<WatchTick> &);

} // namespace orvane

#pragma once
// The records of the Collections+ room, and their JSON form: the same objects in the stored lists value
// and in the export text. Dates are written as seconds since 2001-01-01 00:00:00 UTC, with the fraction.

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace orvane {

// One title in a list: its name and cover as they were when it was added.
struct Collection15Item
{
    qint64 animeID = 0;
    QString title;
    std::optional<QString> cover;
    QDateTime addedAt;

    friend bool operator==(const Collection15Item &, const Collection15Item &) = default;
};

struct Collection15
{
    QUuid id;
    QString name;
    QString note;
    QList<Collection15Item> items;
    bool pinned = false;
    bool archived = false;
    QDateTime createdAt;

    friend bool operator==(const Collection15 &, const Collection15 &) = default;
};

namespace collections {

// The reference date of the stored and exported dates.
QDateTime referenceDate();
double secondsSinceReference(const QDateTime &date);
QDateTime dateFromReference(double seconds);

QJsonObject toJson(const Collection15Item &item);
QJsonObject toJson(const Collection15 &list);
QJsonArray toJson(const QList<Collection15> &lists);

// Reads an array of list objects; every key but "cover" is required and of its kind. Throws
// json::JsonError with a sentence naming the list and item at fault.
QList<Collection15> listsFromJson(const QJsonValue &value);

// A map key read as a catalogue id: an optional sign and decimal digits, nothing else, within 64 bits.
std::optional<qint64> idFromKey(QStringView key);

} // namespace collections

} // namespace orvane

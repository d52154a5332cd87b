#pragma once
// The records of the credits ledger: a credit transaction, a merged entry of the watch log and the watch
// time of one calendar day. The first two are stored as JSON with their dates in seconds since
// 2001-01-01 00:00:00 UTC; the day is worked out on demand.

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

namespace orvane {

struct CreditTx
{
    QUuid id;          // new for each transaction; its identity
    qint64 amount = 0; // credits in when positive, out when negative
    QString note;      // English only
    QDateTime date;

    // Strict: fromJson throws json::JsonError unless all four members are there and of their kind.
    QJsonObject toJson() const;
    static CreditTx fromJson(const QJsonObject &object);

    friend bool operator==(const CreditTx &, const CreditTx &) = default;
};

struct WatchTick
{
    QDateTime date;     // of the last report merged into it
    double seconds = 0; // watched
    bool completed = false;
    qint64 animeID = 0;
    qint64 episode = 0;
    QString title; // as it was at the first report

    // Anime id, episode and the date in seconds since 1970, joined by "#".
    QString identity() const;

    // Strict: fromJson throws json::JsonError unless all six members are there and of their kind.
    QJsonObject toJson() const;
    static WatchTick fromJson(const QJsonObject &object);

    friend bool operator==(const WatchTick &, const WatchTick &) = default;
};

struct WatchDay
{
    Q_GADGET
    Q_PROPERTY(QDateTime day MEMBER day CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(double seconds MEMBER seconds CONSTANT FINAL)

public:
    QDateTime day; // where the day starts; its identity
    QString label; // the narrow weekday name in the viewer's language
    double seconds = 0;

    friend bool operator==(const WatchDay &, const WatchDay &) = default;
};

// A stored list of records: nullopt when the data is not a JSON array of complete records, so that one
// bad element makes the whole list unreadable.
template<typename Record>
std::optional<QList<Record>> decodeRecords(const QByteArray &data);
template<typename Record>
QByteArray encodeRecords(const QList<Record> &records);

} // namespace orvane

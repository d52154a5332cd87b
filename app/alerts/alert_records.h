#pragma once
// The plain records of the alerts: followed series, the hits of a check, the rows of the release and
// subtitle feeds, the coming broadcasts, and the description of one notification. The records the app
// stores itself are written and read strictly here; dates in them count seconds since 2001-01-01 UTC.

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace orvane {

// Sorts `list` by `less`, keeping the order of equal elements.
template<typename T, typename Less>
void stableSortBy(QList<T> &list, Less less)
{
    std::vector<qsizetype> order(size_t(list.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        if (less(list[a], list[b]))
            return true;
        if (less(list[b], list[a]))
            return false;
        return a < b;
    });
    QList<T> sorted;
    sorted.reserve(list.size());
    for (qsizetype index : order)
        sorted.append(list[index]);
    list = std::move(sorted);
}

// The moment a stored date counts from, in seconds after 1970-01-01 UTC.
inline constexpr double referenceDateOffset = 978307200.0;
double secondsSince2001(const QDateTime &date);
QDateTime dateFromSeconds2001(double seconds);
QDateTime dateFromSeconds1970(double seconds);

enum class SubtitleLanguage { Hungarian, English };
QString rawValue(SubtitleLanguage language);    // "hu", "en"
QString englishName(SubtitleLanguage language); // "Hungarian", "English"
std::optional<SubtitleLanguage> subtitleLanguageFromRaw(const QString &raw);
inline size_t qHash(SubtitleLanguage language, size_t seed = 0) noexcept
{
    return ::qHash(int(language), seed);
}

struct FollowedSeries
{
    qint64 animeID = 0;
    QString title;
    std::optional<QString> cover;
    qint64 lastEpisode = 0;
    QDateTime followedAt;
    bool notificationsOn = true;

    bool operator==(const FollowedSeries &) const = default;
    QJsonObject toJson() const;
    static FollowedSeries fromJson(const QJsonObject &object); // throws json::JsonError
};
QByteArray encodeFollows(const QList<FollowedSeries> &follows);
// Absent, unreadable or partly wrong data gives an empty list.
QList<FollowedSeries> decodeFollows(const QByteArray &data);

struct EpisodeAlertHit
{
    qint64 animeID = 0;
    QString title;
    qint64 episode = 0;
    QDateTime at;

    bool operator==(const EpisodeAlertHit &) const = default;
    QString id() const; // "21-7"
};

struct OrvaneRelease
{
    QString feedID;
    qint64 animeID = 0;
    qint64 episode = 0;
    QString title;
    QDateTime airedAt;
    std::optional<QUrl> cover;

    bool operator==(const OrvaneRelease &) const = default;
    QJsonObject toJson() const;
    static OrvaneRelease fromJson(const QJsonObject &object); // throws json::JsonError
};

struct SubtitleDrop
{
    QString id;
    qint64 animeID = 0;
    qint64 episode = 0;
    SubtitleLanguage language = SubtitleLanguage::Hungarian;
    QString title;
    QDateTime at;
    std::optional<QUrl> cover;

    bool operator==(const SubtitleDrop &) const = default;
    QJsonObject toJson() const;
    static SubtitleDrop fromJson(const QJsonObject &object); // throws json::JsonError
};

// One coming broadcast of a followed series.
struct AiringSlot
{
    qint64 animeID = 0;
    qint64 episode = 0;
    QDateTime airingAt;

    bool operator==(const AiringSlot &) const = default;
    QString reminderID() const; // "airing-21-1100"
    QJsonObject toJson() const;
    static AiringSlot fromJson(const QJsonObject &object); // throws json::JsonError
};

// A list of stored records as one JSON array, and back; a record that fails makes the whole list fail
// (nullopt), so a damaged file is never half read.
template<typename Record>
QJsonArray recordsToJson(const QList<Record> &records)
{
    QJsonArray array;
    for (const Record &record : records)
        array.append(record.toJson());
    return array;
}
template<typename Record>
std::optional<QList<Record>> recordsFromJson(const QByteArray &bytes);

inline const QString episodeCategory = QStringLiteral("ORVANE_EPISODE");
inline const QString subtitleCategory = QStringLiteral("ORVANE_SUBTITLE");
inline const QString playAction = QStringLiteral("ORVANE_PLAY");
inline const QString laterAction = QStringLiteral("ORVANE_LATER");
inline const QString muteAction = QStringLiteral("ORVANE_MUTE");

// Everything one notification says, as its callers describe it.
struct RichAlert
{
    qint64 animeID = 0;
    QString title;
    std::optional<qint64> episode;
    std::optional<QString> kicker;
    QString body;
    std::optional<QUrl> deepLink;
    std::optional<QUrl> cover;
    QString category;
    QString identifier;
    std::optional<qint64> badge;
};

// The link a tap on an alert opens: the app's own title link.
QUrl animeLink(qint64 animeID);

} // namespace orvane

Q_DECLARE_METATYPE(orvane::OrvaneRelease)
Q_DECLARE_METATYPE(orvane::SubtitleDrop)

/*
 * Converts the alert records to JSON and back and builds their ids and links. Reading starts in
 * recordsFromJson, which parses the bytes, passes each element to the record's fromJson and
 * catches a JsonError thrown there. Dates go through one pair of conversions between Qt's
 * milliseconds and the stored seconds. Keys and language codes are spelled out on both sides, so
 * they have to change together.
 */
#include "alert_records.h"

#include "platform/app_info.h"
#include "platform/json.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <cmath>

namespace orvane {

// Milliseconds survive as the fraction: a date 1,500 ms after the reference moment gives 1.5, and
// an earlier date gives a negative number.
double secondsSince2001(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0 - referenceDateOffset;
}

// The offset goes on before dateFromSeconds1970 checks the value, so a NaN comes back as
// 1970-01-01, not as 2001-01-01.
QDateTime dateFromSeconds2001(double seconds)
{
    return dateFromSeconds1970(seconds + referenceDateOffset);
}

QDateTime dateFromSeconds1970(double seconds)
{
    // Far beyond any real moment: held to the years 0 ... 9999 that dates can hold.
    constexpr double limit = 253402300799.0;
    // The finite test has to come first, because std::clamp passes NaN through and llround has no
    // meaningful result for it. Infinities also become 0 and are not held to the limit.
    const double clamped = std::isfinite(seconds) ? std::clamp(seconds, -limit, limit) : 0.0;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(clamped * 1000.0)), QTimeZone::utc());
}

// subtitleLanguageFromRaw must know each text returned here, or saved drops can no longer be read.
QString rawValue(SubtitleLanguage language)
{
    return language == SubtitleLanguage::English ? QStringLiteral("en") : QStringLiteral("hu");
}

QString englishName(SubtitleLanguage language)
{
    return language == SubtitleLanguage::English ? QStringLiteral("English") : QStringLiteral("Hungarian");
}

// Matches exactly, so "HU" gives nullopt, which SubtitleDrop::fromJson turns into an error.
std::optional<SubtitleLanguage> subtitleLanguageFromRaw(const QString &raw)
{
    if (raw == u"hu")
        return SubtitleLanguage::Hungarian;
    if (raw == u"en")
        return SubtitleLanguage::English;
    return std::nullopt;
}

QJsonObject FollowedSeries::toJson() const
{
    QJsonObject object{{QStringLiteral("animeID"), animeID},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("lastEpisode"), lastEpisode},
                       {QStringLiteral("followedAt"), secondsSince2001(followedAt)},
                       {QStringLiteral("notificationsOn"), notificationsOn}};
    if (cover)
        object.insert(QStringLiteral("cover"), *cover);
    return object;
}

FollowedSeries FollowedSeries::fromJson(const QJsonObject &object)
{
    FollowedSeries series;
    series.animeID = json::strict::integer(object, u"animeID");
    series.title = json::strict::text(object, u"title");
    series.cover = json::strict::optionalText(object, u"cover");
    series.lastEpisode = json::strict::integer(object, u"lastEpisode");
    series.followedAt = dateFromSeconds2001(json::strict::number(object, u"followedAt"));
    series.notificationsOn = json::strict::flag(object, u"notificationsOn");
    return series;
}

QByteArray encodeFollows(const QList<FollowedSeries> &follows)
{
    return QJsonDocument(recordsToJson(follows)).toJson(QJsonDocument::Compact);
}

QList<FollowedSeries> decodeFollows(const QByteArray &data)
{
    // After this, unreadable data and a truly empty list look the same; call recordsFromJson where
    // the difference matters.
    return recordsFromJson<FollowedSeries>(data).value_or(QList<FollowedSeries>{});
}

// mergeRecent tells hits apart by this text alone, so a changed title or time does not make a
// second hit.
QString EpisodeAlertHit::id() const
{
    return QStringLiteral("%1-%2").arg(animeID).arg(episode);
}

QJsonObject OrvaneRelease::toJson() const
{
    QJsonObject object{{QStringLiteral("feedID"), feedID},
                       {QStringLiteral("animeID"), animeID},
                       {QStringLiteral("episode"), episode},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("airedAt"), secondsSince2001(airedAt)}};
    if (cover)
        object.insert(QStringLiteral("cover"), cover->toString(QUrl::FullyEncoded));
    return object;
}

OrvaneRelease OrvaneRelease::fromJson(const QJsonObject &object)
{
    OrvaneRelease release;
    release.feedID = json::strict::text(object, u"feedID");
    release.animeID = json::strict::integer(object, u"animeID");
    release.episode = json::strict::integer(object, u"episode");
    release.title = json::strict::text(object, u"title");
    release.airedAt = dateFromSeconds2001(json::strict::number(object, u"airedAt"));
    // A text that StrictMode refuses gives an invalid QUrl and no exception, so the release is
    // kept with a cover that is set but not valid.
    if (const auto cover = json::strict::optionalText(object, u"cover"))
        release.cover = QUrl(*cover, QUrl::StrictMode);
    return release;
}

QJsonObject SubtitleDrop::toJson() const
{
    QJsonObject object{{QStringLiteral("id"), id},           {QStringLiteral("animeID"), animeID},
                       {QStringLiteral("episode"), episode}, {QStringLiteral("language"), rawValue(language)},
                       {QStringLiteral("title"), title},     {QStringLiteral("at"), secondsSince2001(at)}};
    if (cover)
        object.insert(QStringLiteral("cover"), cover->toString(QUrl::FullyEncoded));
    return object;
}

SubtitleDrop SubtitleDrop::fromJson(const QJsonObject &object)
{
    SubtitleDrop drop;
    drop.id = json::strict::text(object, u"id");
    drop.animeID = json::strict::integer(object, u"animeID");
    drop.episode = json::strict::integer(object, u"episode");
    const auto language = subtitleLanguageFromRaw(json::strict::text(object, u"language"));
    // Throws instead of keeping the default Hungarian, so one unknown code makes recordsFromJson
    // give up the list.
    if (!language)
        throw json::JsonError("unknown subtitle language");
    drop.language = *language;
    drop.title = json::strict::text(object, u"title");
    drop.at = dateFromSeconds2001(json::strict::number(object, u"at"));
    if (const auto cover = json::strict::optionalText(object, u"cover"))
        drop.cover = QUrl(*cover, QUrl::StrictMode);
    return drop;
}

// reminderAlert uses this as its identifier. The airing time is left out, so a moved broadcast
// keeps its id.
QString AiringSlot::reminderID() const
{
    return QStringLiteral("airing-%1-%2").arg(animeID).arg(episode);
}

QJsonObject AiringSlot::toJson() const
{
    return QJsonObject{{QStringLiteral("animeID"), animeID},
                       {QStringLiteral("episode"), episode},
                       {QStringLiteral("airingAt"), secondsSince2001(airingAt)}};
}

AiringSlot AiringSlot::fromJson(const QJsonObject &object)
{
    return AiringSlot{json::strict::integer(object, u"animeID"), json::strict::integer(object, u"episode"),
                      dateFromSeconds2001(json::strict::number(object, u"airingAt"))};
}

template<typename Record>
std::optional<QList<Record>> recordsFromJson(const QByteArray &bytes)
{
    const auto value = json::parse(bytes);
    // A root other than an array is a failure too, while "[]" succeeds with an empty list.
    if (!value || !value->isArray())
        return std::nullopt;
    QList<Record> records;
    try {
        for (const QJsonValue &element : value->toArray())
            records.append(Record::fromJson(json::strict::asObject(element)));
    } catch (const json::JsonError &) {
        return std::nullopt;
    }
    return records;
}

// The template body is visible in this file alone, so a new record type needs its own line here to
// link.
template std::optional<QList<FollowedSeries>> recordsFromJson<FollowedSeries>(const QByteArray &);
template std::optional<QList<OrvaneRelease>> recordsFromJson<OrvaneRelease>(const QByteArray &);
template std::optional<QList<SubtitleDrop>> recordsFromJson<SubtitleDrop>(const QByteArray &);
template std::optional<QList<AiringSlot>> recordsFromJson<AiringSlot>(const QByteArray &);

// Does not check the id; episodeAlert and testBanner test for at least 1 before they call it.
QUrl animeLink(qint64 animeID)
{
    return QUrl(QStringLiteral("%1://anime/%2").arg(urlScheme()).arg(animeID));
}

} // namespace orvane

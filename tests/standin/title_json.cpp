/*
 * Turns a catalogue title into JSON objects for the replies. anilistMedia builds the nested shape,
 * which homeFeedEntry copies and re-keys, while serviceTitle builds a flat shape of its own. An
 * unknown value is null in the nested shape, but its member is left out of the flat one. Nothing
 * is kept between calls: the caller passes the time and the host addresses.
 */
#include "title_json.h"

#include <QJsonArray>

namespace standin {

namespace {

// Zero and negative numbers stand for "unknown" and become null, so a score of 0 is not sent as a
// real score.
QJsonValue optionalInt(int value)
{
    return value > 0 ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QJsonValue nextAiringJson(const Title &title, qint64 now)
{
    const std::optional<Airing> next = title.nextAiring(now);
    if (!next)
        return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("episode"), next->episode}, {QStringLiteral("airingAt"), next->airingAt}};
}

} // namespace

// For title 21 the large picture is "/covers/21.jpg" and the other "/covers/21-medium.jpg", both
// under the media address.
QString coverUrl(const Addresses &addresses, const Title &title, bool large)
{
    return QStringLiteral("%1/covers/%2%3.jpg").arg(addresses.media).arg(title.id).arg(large ? "" : "-medium");
}

QString bannerUrl(const Addresses &addresses, const Title &title)
{
    return QStringLiteral("%1/banners/%2.jpg").arg(addresses.media).arg(title.id);
}

// Every member is present whatever the title lacks. The member "large" carries the "-medium"
// picture, and "extraLarge" the one coverUrl calls large.
QJsonObject anilistMedia(const Addresses &addresses, const Title &title, qint64 now)
{
    return QJsonObject{
        {QStringLiteral("id"), title.id},
        {QStringLiteral("title"),
         QJsonObject{
             {QStringLiteral("english"), title.english.isEmpty() ? QJsonValue(QJsonValue::Null) : title.english},
             {QStringLiteral("romaji"), title.romaji}}},
        {QStringLiteral("coverImage"),
         QJsonObject{{QStringLiteral("large"), coverUrl(addresses, title, false)},
                     {QStringLiteral("extraLarge"), coverUrl(addresses, title, true)}}},
        {QStringLiteral("bannerImage"),
         title.hasBanner ? QJsonValue(bannerUrl(addresses, title)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("description"), title.synopsis},
        {QStringLiteral("episodes"), title.episodes ? QJsonValue(*title.episodes) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("status"), title.status},
        {QStringLiteral("averageScore"), optionalInt(title.averageScore)},
        {QStringLiteral("genres"), QJsonArray::fromStringList(title.genres)},
        {QStringLiteral("seasonYear"), optionalInt(title.seasonYear)},
        {QStringLiteral("format"), title.format},
        {QStringLiteral("nextAiringEpisode"), nextAiringJson(title, now)},
        {QStringLiteral("type"), QStringLiteral("ANIME")},
        {QStringLiteral("isAdult"), title.isAdult},
    };
}

QJsonObject homeFeedEntry(const Addresses &addresses, const Title &title, qint64 now)
{
    QJsonObject entry = anilistMedia(addresses, title, now);
    entry.insert(QStringLiteral("anilistId"), title.id);
    // Inserting under an existing key replaces its value: the number 21 that anilistMedia put in
    // "id" becomes the text "al:21", and the number stays readable as "anilistId".
    entry.insert(QStringLiteral("id"), QStringLiteral("al:%1").arg(title.id));
    entry.insert(QStringLiteral("hasHungarianSubtitles"), title.hasHungarian);
    return entry;
}

// The position alone decides which variant of a member name or address an entry gets, so the same
// list order gives the same mix. Position 9 has a path as cover (9 % 5 is 4), "totalEpisodes" (9 %
// 3 is 0) and "hasHungarianSubtitles" (9 % 7 is 2); position 6 has "hasHungarianSub".
QJsonObject serviceTitle(const Addresses &addresses, const Title &title, qint64 now, int position)
{
    QJsonObject entry{
        {QStringLiteral("anilistId"), title.id},
        {QStringLiteral("id"), QStringLiteral("al:%1").arg(title.id)},
        {QStringLiteral("title"), title.displayTitle()},
        {QStringLiteral("synopsis"), title.synopsis},
        {QStringLiteral("status"), title.status},
        {QStringLiteral("genres"), QJsonArray::fromStringList(title.genres)},
        {QStringLiteral("format"), title.format},
    };
    // Every fifth entry names its cover by a path on the service host.
    entry.insert(QStringLiteral("cover"),
                 position % 5 == 4 ? QStringLiteral("/covers/%1.jpg").arg(title.id) : coverUrl(addresses, title, true));
    if (title.hasBanner)
        entry.insert(QStringLiteral("banner"), bannerUrl(addresses, title));
    if (title.episodes)
        entry.insert(position % 3 == 0 ? QStringLiteral("totalEpisodes") : QStringLiteral("totalPlannedEpisodes"),
                     *title.episodes);
    entry.insert(QStringLiteral("airedEpisodes"), title.airedEpisodes(now));
    if (const std::optional<Airing> next = title.nextAiring(now)) {
        entry.insert(QStringLiteral("nextEpisode"), next->episode);
        entry.insert(QStringLiteral("nextEpisodeAt"), next->airingAt);
    }
    entry.insert(position % 7 == 6 ? QStringLiteral("hasHungarianSub") : QStringLiteral("hasHungarianSubtitles"),
                 title.hasHungarian);
    // Dividing by 10.0 keeps the decimal: 84 becomes 8.4, where an integer division would give 8.
    if (title.averageScore > 0)
        entry.insert(QStringLiteral("score"), title.averageScore / 10.0);
    if (title.seasonYear > 0)
        entry.insert(QStringLiteral("year"), title.seasonYear);
    return entry;
}

} // namespace standin

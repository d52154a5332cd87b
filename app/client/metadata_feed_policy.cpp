/*
 * Decides whether a home feed received as JSON may be used at a given moment, and builds the texts
 * of two AniList queries. The validate function checks the feed's own fields first, then what its
 * source has to declare, then the identity of each title, and last the age. The first check that
 * fails ends it with nullopt, so a Context exists only for a feed that passed them all. The age
 * rests on parseInternetDateTime, a strict reader built on two bounds-checked helpers. Both
 * queries embed the same selection text, so a field added there is requested by both.
 */
#include "metadata_feed_policy.h"

#include "platform/json.h"

#include <QDate>
#include <QTime>

namespace orvane::MetadataFeedPolicy {

namespace {

// A fetch time up to this far ahead of the local clock is still accepted, so slightly differing
// clocks do not refuse a fresh feed.
constexpr qint64 futureToleranceSeconds = 60;
constexpr qint64 backupMaximumAgeSeconds = 3600;
constexpr qint64 anilistMaximumAgeSeconds = 86400;

QString expectedSeason(int month)
{
    // Seasons are whole calendar quarters, so December belongs to the fall of its own year:
    // 2024-12-31 expects fall 2024, and the next day winter 2025.
    if (month <= 3)
        return QStringLiteral("winter");
    if (month <= 6)
        return QStringLiteral("spring");
    if (month <= 9)
        return QStringLiteral("summer");
    return QStringLiteral("fall");
}

bool textIs(const QJsonObject &object, QStringView key, QStringView expected)
{
    const auto value = json::text(object, key);
    return value && *value == expected;
}

bool flagIsTrue(const QJsonObject &object, QStringView key)
{
    // A missing flag counts as false, so the feed has to state it outright.
    return json::flag(object, key).value_or(false);
}

// Every title carries its AniList id twice: as "anilistId" and as the text "al:<id>".
bool hasAnilistIdentity(const QJsonObject &title)
{
    if (title.isEmpty())
        return false;
    const auto id = json::integer(title, u"anilistId");
    if (!id || *id < 1)
        return false;
    // With an anilistId of 21 the text must be exactly "al:21"; "al:021" or "21" is refused.
    return textIs(title, u"id", QStringLiteral("al:%1").arg(*id));
}

// Reads exactly `count` ASCII digits at `at`.
std::optional<int> digits(QStringView text, qsizetype at, qsizetype count)
{
    // Checked before any character is read, so a short text gives nullopt instead of an index past
    // the end.
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        // Compared with the ASCII range because QChar::isDigit would also accept the digits of
        // other scripts.
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

bool charIs(QStringView text, qsizetype at, char16_t expected)
{
    // A position past the end is simply no match, which lets the parser probe for optional parts
    // without checking the length first.
    return at < text.size() && text[at] == expected;
}

} // namespace

const QString &mediaSelection()
{
    static const QString selection
        = QStringLiteral("id title{english romaji} coverImage{large extraLarge} bannerImage description episodes "
                         "status averageScore genres seasonYear format nextAiringEpisode{episode airingAt}");
    return selection;
}

std::optional<QDateTime> parseInternetDateTime(QStringView text)
{
    // date "T" time [fraction] zone, where the zone is "Z" or a signed hours:minutes offset.
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    const auto second = digits(text, 17, 2);
    // Once this passes, the text holds at least 19 characters and the optional fraction or the
    // zone starts at index 19.
    if (!year || !month || !day || !hour || !minute || !second || !charIs(text, 4, u'-') || !charIs(text, 7, u'-')
        || !charIs(text, 10, u'T') || !charIs(text, 13, u':') || !charIs(text, 16, u':'))
        return std::nullopt;
    qsizetype at = 19;
    int milliseconds = 0;
    if (charIs(text, at, u'.')) {
        ++at;
        const qsizetype first = at;
        int scale = 100;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
            // The digits weigh 100, 10 and 1 ms, then the scale becomes 0: ".25" gives 250, and
            // ".1239" gives 123, its fourth digit accepted but without effect.
            milliseconds += scale * (text[at].unicode() - u'0');
            scale /= 10;
            ++at;
        }
        if (at == first)
            return std::nullopt;
    }
    int offsetSeconds = 0;
    if (charIs(text, at, u'Z')) {
        ++at;
    } else if (charIs(text, at, u'+') || charIs(text, at, u'-')) {
        const int sign = text[at] == u'-' ? -1 : 1;
        const auto offsetHours = digits(text, at + 1, 2);
        const auto offsetMinutes = digits(text, at + 4, 2);
        if (!offsetHours || !offsetMinutes || !charIs(text, at + 3, u':') || *offsetHours > 23 || *offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = sign * (*offsetHours * 3600 + *offsetMinutes * 60);
        at += 6;
    } else {
        return std::nullopt;
    }
    // Anything left after the zone refuses the whole text.
    if (at != text.size())
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second, milliseconds);
    // The digits alone allow impossible values; this refuses 2023-02-29, hour 24 and second 60.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Local time minus its offset is UTC: 12:00:00+02:00 has an offset of 7200 seconds and becomes
    // 10:00:00 UTC.
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

std::optional<Context> validate(const QJsonObject &feed, const QDateTime &now)
{
    // The season of the calendar at UTC, not of the device's zone.
    const QDate today = now.toUTC().date();
    if (!textIs(feed, u"season", expectedSeason(today.month())))
        return std::nullopt;
    // An absent year is an empty optional, which equals no number, so it is refused here too.
    if (json::integer(feed, u"year") != qint64(today.year()))
        return std::nullopt;
    const auto source = json::text(feed, u"source");
    if (!source)
        return std::nullopt;
    const auto trending = json::objects(feed, u"trending");
    if (!trending || trending->isEmpty())
        return std::nullopt;
    // An empty list passes here but is refused in the AniList branch, so only a Kitsu feed may
    // come without seasonal titles.
    const auto seasonal = json::objects(feed, u"seasonal");
    if (!seasonal)
        return std::nullopt;
    const auto fetchedAt = json::text(feed, u"fetchedAt");
    if (!fetchedAt)
        return std::nullopt;

    bool backup = false;
    if (*source == u"Kitsu") {
        if (!flagIsTrue(feed, u"fallback") || !flagIsTrue(feed, u"partial")
            || !textIs(feed, u"identity", u"ANILIST_MAPPED") || !textIs(feed, u"seasonalScope", u"START_DATE_QUARTER")
            || !textIs(feed, u"ranking", u"POPULARITY_ASC"))
            return std::nullopt;
        backup = true;
    } else if (*source == u"AniList") {
        if (!textIs(feed, u"ranking", u"TRENDING_DESC") || seasonal->isEmpty())
            return std::nullopt;
    } else {
        return std::nullopt;
    }

    // One title without a matching identity refuses the whole feed; titles are not dropped singly.
    for (const auto *list : {&*trending, &*seasonal}) {
        for (const QJsonObject &title : *list) {
            if (!hasAnilistIdentity(title))
                return std::nullopt;
        }
    }

    const auto fetched = parseInternetDateTime(*fetchedAt);
    if (!fetched)
        return std::nullopt;
    // Milliseconds, so that a feed one millisecond past its limit is already too old.
    const qint64 ageMs = fetched->msecsTo(now);
    const qint64 limitSeconds = backup ? backupMaximumAgeSeconds : anilistMaximumAgeSeconds;
    // The age is negative for a fetch time in the future. A backup aged 3600000 ms passes and one
    // aged 3600001 ms does not; at the other end -60000 ms is the last value accepted.
    if (ageMs < -futureToleranceSeconds * 1000 || ageMs > limitSeconds * 1000)
        return std::nullopt;
    return Context{*source, backup, *fetched};
}

const QString &seasonQuery()
{
    // The aliases "trending" and "seasonal" name the two lists in the reply. The braces span the
    // joined pieces: "}}" closes the first media and its page, "}}}" the second pair and the
    // query.
    static const QString query
        = QStringLiteral("query($s:MediaSeason,$y:Int){trending:Page(page:1,perPage:25){media(type:ANIME,"
                         "sort:TRENDING_DESC,status:RELEASING,isAdult:false){")
        + mediaSelection()
        + QStringLiteral("}}seasonal:Page(page:1,perPage:24){media(type:ANIME,season:$s,seasonYear:$y,"
                         "sort:POPULARITY_DESC,isAdult:false){")
        + mediaSelection() + QStringLiteral("}}}");
    return query;
}

const QString &detailQuery()
{
    // Sorted by latest time with one entry per page, the "aired" part returns just the most recent
    // episode already aired.
    static const QString query = QStringLiteral("query($id:Int){Media(id:$id,type:ANIME){") + mediaSelection()
        + QStringLiteral("} aired:Page(page:1,perPage:1){airingSchedules(mediaId:$id,notYetAired:false,"
                         "sort:TIME_DESC){episode airingAt}}}");
    return query;
}

} // namespace orvane::MetadataFeedPolicy

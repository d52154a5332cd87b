/*
 * Checks the rules that decide whether a metadata feed may be used, along with the date parser and
 * the query texts that belong to them. Two builders give an AniList feed and a Kitsu feed that
 * pass at a fixed time, and a helper changes one key in a copy. A refusal in the table can
 * therefore be put down to the one changed key. The later tests move the clock or the fetch time
 * to find the edges of the season and age rules.
 */
#include "test_support.h"

#include "app/client/metadata_feed_policy.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <functional>

using namespace orvane;
namespace policy = orvane::MetadataFeedPolicy;

namespace {

// The time is fixed because season, year and age are all judged against it. In May 2024 a feed has
// to say "spring" and 2024.
const QDateTime now = QDateTime(QDate(2024, 5, 10), QTime(12, 0), Qt::UTC);

// The numeric id and the "al:" text have to name the same title. Validation compares them, so both
// are made from one argument.
QJsonObject title(qint64 id)
{
    return {{"anilistId", id}, {"id", QStringLiteral("al:%1").arg(id)}, {"title", "T"}};
}

QJsonObject anilistFeed()
{
    return {{"season", "spring"},
            {"year", 2024},
            {"source", "AniList"},
            {"ranking", "TRENDING_DESC"},
            {"trending", QJsonArray{title(21), title(22)}},
            {"seasonal", QJsonArray{title(30)}},
            {"fetchedAt", "2024-05-10T11:00:00.250Z"}};
}

// Starts from the AniList feed, so season, year and titles are the same, and replaces or adds what
// a Kitsu feed has to declare. The fetch time is half an hour before the fixed time because Kitsu
// feeds are allowed only one hour of age.
QJsonObject kitsuFeed()
{
    QJsonObject feed = anilistFeed();
    feed.insert("source", "Kitsu");
    feed.insert("ranking", "POPULARITY_ASC");
    feed.insert("fallback", true);
    feed.insert("partial", true);
    feed.insert("identity", "ANILIST_MAPPED");
    feed.insert("seasonalScope", "START_DATE_QUARTER");
    feed.insert("fetchedAt", "2024-05-10T11:30:00Z");
    return feed;
}

// The feed is taken by value, so the caller's object stays as it was and calls can be nested. An
// undefined value takes the key out; JSON null would be inserted like other values.
QJsonObject with(QJsonObject feed, const QString &key, const QJsonValue &value)
{
    if (value.isUndefined())
        feed.remove(key);
    else
        feed.insert(key, value);
    return feed;
}

TEST(MetadataFeedPolicy, acceptsCurrentFeeds)
{
    const auto anilist = policy::validate(anilistFeed(), now);
    ASSERT_TRUE(anilist);
    EXPECT_EQ(anilist->source, "AniList");
    EXPECT_FALSE(anilist->backup);
    // The quarter second of the fetch time must survive parsing, so the expected date includes 250
    // milliseconds.
    EXPECT_EQ(anilist->date, QDateTime(QDate(2024, 5, 10), QTime(11, 0, 0, 250), Qt::UTC));

    const auto kitsu = policy::validate(kitsuFeed(), now);
    ASSERT_TRUE(kitsu);
    EXPECT_EQ(kitsu->source, "Kitsu");
    EXPECT_TRUE(kitsu->backup);
    // A Kitsu feed may have an empty seasonal list, though the key must be there. The same empty
    // list is refused in an AniList feed.
    EXPECT_TRUE(policy::validate(with(kitsuFeed(), "seasonal", QJsonArray()), now));
}

struct RefusedCase
{
    const char *name;
    // A function and not a finished object, so the feed is built inside the running test.
    std::function<QJsonObject()> feed;
};

class MetadataFeedRefusalTest : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(MetadataFeedRefusalTest, refuses)
{
    EXPECT_FALSE(policy::validate(GetParam().feed(), now));
}

// Passed to the helper above to remove a key, so that an absent value can be tested apart from a
// wrong one.
const QJsonValue missing(QJsonValue::Undefined);

// Texts are compared with their exact letter case, so "Spring" and "kitsu" fail, and numbers must
// be JSON numbers, so the year "2024" fails. A single bad entry refuses the whole feed, as with
// the 3 next to a good title. The Kitsu flags must be present and true. The fetch time must be
// text with a zone: 1715338800 is the same moment as 11:00 UTC on 10 May 2024, but as a number it
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Rules, MetadataFeedRefusalTest,
    testing::Values(
        RefusedCase{"capitalSeason", [] { return with(anilistFeed(), "season", "Spring"); }},
        RefusedCase{"upperSeason", [] { return with(anilistFeed(), "season", "SPRING"); }},
        RefusedCase{"wrongSeason", [] { return with(anilistFeed(), "season", "summer"); }},
        RefusedCase{"wrongYear", [] { return with(anilistFeed(), "year", 2023); }},
        RefusedCase{"yearAsText", [] { return with(anilistFeed(), "year", "2024"); }},
        RefusedCase{"noSource", [] { return with(anilistFeed(), "source", missing); }},
        RefusedCase{"lowerKitsu", [] { return with(kitsuFeed(), "source", "kitsu"); }},
        RefusedCase{"otherSource", [] { return with(anilistFeed(), "source", "MAL"); }},
        RefusedCase{"emptyTrending", [] { return with(anilistFeed(), "trending", QJsonArray()); }},
        RefusedCase{"trendingNotObjects", [] { return with(anilistFeed(), "trending", QJsonArray{title(21), 3}); }},
        RefusedCase{"seasonalMissing", [] { return with(kitsuFeed(), "seasonal", missing); }},
        RefusedCase{"anilistEmptySeasonal", [] { return with(anilistFeed(), "seasonal", QJsonArray()); }},
        RefusedCase{"anilistWrongRanking", [] { return with(anilistFeed(), "ranking", "POPULARITY_ASC"); }},
        RefusedCase{"kitsuPartialFalse", [] { return with(kitsuFeed(), "partial", false); }},
        RefusedCase{"kitsuPartialMissing", [] { return with(kitsuFeed(), "partial", missing); }},
        RefusedCase{"kitsuFallbackMissing", [] { return with(kitsuFeed(), "fallback", missing); }},
        RefusedCase{"kitsuIdentity", [] { return with(kitsuFeed(), "identity", "KITSU"); }},
        RefusedCase{"kitsuScope", [] { return with(kitsuFeed(), "seasonalScope", "SEASON"); }},
        RefusedCase{"kitsuRanking", [] { return with(kitsuFeed(), "ranking", "TRENDING_DESC"); }},
        RefusedCase{"mismatchedId",
                    [] { return with(anilistFeed(), "trending", QJsonArray{with(title(21), "id", "al:22")}); }},
        RefusedCase{"missingId",
                    [] { return with(anilistFeed(), "trending", QJsonArray{with(title(21), "id", missing)}); }},
        RefusedCase{"idAsText",
                    [] { return with(anilistFeed(), "seasonal", QJsonArray{with(title(21), "anilistId", "21")}); }},
        RefusedCase{"zeroId", [] { return with(anilistFeed(), "seasonal", QJsonArray{title(0)}); }},
        RefusedCase{"emptyTitle", [] { return with(anilistFeed(), "seasonal", QJsonArray{QJsonObject()}); }},
        RefusedCase{"dateOnly", [] { return with(anilistFeed(), "fetchedAt", "2024-05-10"); }},
        RefusedCase{"noZone", [] { return with(anilistFeed(), "fetchedAt", "2024-05-10T11:00:00"); }},
        RefusedCase{"offsetWithoutColon", [] { return with(anilistFeed(), "fetchedAt", "2024-05-10T11:00:00+0200"); }},
        RefusedCase{"impossibleDay", [] { return with(anilistFeed(), "fetchedAt", "2024-02-30T11:00:00Z"); }},
        RefusedCase{"fetchedAtAsNumber", [] { return with(anilistFeed(), "fetchedAt", 1715338800); }}),
    test::caseName);

TEST(MetadataFeedPolicy, internetDateTimes)
{
    EXPECT_EQ(policy::parseInternetDateTime(u"2024-05-10T11:00:00.250Z"),
              QDateTime(QDate(2024, 5, 10), QTime(11, 0, 0, 250), Qt::UTC));
    // The offset is taken off to reach UTC: 13:00 at +02:00 is 11:00.
    EXPECT_EQ(policy::parseInternetDateTime(u"2024-05-10T13:00:00+02:00"),
              QDateTime(QDate(2024, 5, 10), QTime(11, 0), Qt::UTC));
    // A negative offset is added, so 09:30 at -01:30 is also 11:00. The fraction ".5" means half a
    // second, 500 milliseconds, and not 5.
    EXPECT_EQ(policy::parseInternetDateTime(u"2024-05-10T09:30:00.5-01:30"),
              QDateTime(QDate(2024, 5, 10), QTime(11, 0, 0, 500), Qt::UTC));
    // In order: a point without digits, a blank in place of the T, hour 24, text after the zone, a
    // month of one digit, and no text at all.
    for (const char16_t *refused : {u"2024-05-10T11:00:00.Z", u"2024-05-10 11:00:00Z", u"2024-05-10T24:00:00Z",
                                    u"2024-05-10T11:00:00Zx", u"2024-5-10T11:00:00Z", u""})
        EXPECT_FALSE(policy::parseInternetDateTime(refused)) << QString::fromUtf16(refused).toStdString();
}

TEST(MetadataFeedPolicy, seasonFollowsTheUtcCalendar)
{
    // 01:00 on 1 April two hours east of UTC is still 31 March at UTC: winter.
    const QDateTime localEarlyApril(QDate(2024, 4, 1), QTime(1, 0), Qt::OffsetFromUTC, 2 * 3600);
    // The given time is 23:00 UTC on 31 March, so this fetch time is half an hour old and age
    // cannot be the reason for a refusal.
    QJsonObject feed = with(anilistFeed(), "fetchedAt", "2024-03-31T22:30:00Z");
    EXPECT_FALSE(policy::validate(with(feed, "season", "spring"), localEarlyApril));
    EXPECT_TRUE(policy::validate(with(feed, "season", "winter"), localEarlyApril));
    // One hour later it is midnight UTC on 1 April and the season turns to spring. The feed was
    // still fetched in March, so the season follows the time of the check and not the fetch time.
    const QDateTime later(QDate(2024, 4, 1), QTime(2, 0), Qt::OffsetFromUTC, 2 * 3600);
    EXPECT_TRUE(policy::validate(with(feed, "season", "spring"), later));
}

TEST(MetadataFeedPolicy, ageLimitsAreInclusive)
{
    // This format writes whole seconds and a Z for UTC. The fixed time has no milliseconds, so no
    // part of an age is lost and the limits can be tested to the second.
    const auto at = [](const QDateTime &fetched) { return fetched.toString(Qt::ISODate); };
    // A negative age puts the fetch time after the fixed time, as with a device clock that runs
    // behind.
    const auto anilistFetched = [&](qint64 ageSeconds) {
        return policy::validate(with(anilistFeed(), "fetchedAt", at(now.addSecs(-ageSeconds))), now).has_value();
    };
    const auto kitsuFetched = [&](qint64 ageSeconds) {
        return policy::validate(with(kitsuFeed(), "fetchedAt", at(now.addSecs(-ageSeconds))), now).has_value();
    };
    // An AniList feed may be 86400 seconds old, one day, and a Kitsu feed 3600 seconds, one hour.
    // One second more is refused.
    EXPECT_TRUE(anilistFetched(86400));
    EXPECT_FALSE(anilistFetched(86401));
    EXPECT_TRUE(kitsuFetched(3600));
    EXPECT_FALSE(kitsuFetched(3601));
    EXPECT_TRUE(anilistFetched(-59));
    // A fetch time up to 60 seconds in the future is still accepted.
    EXPECT_TRUE(anilistFetched(-60));
    EXPECT_FALSE(anilistFetched(-61));
}

TEST(MetadataFeedPolicy, queryTexts)
{
    // The same field list is expected three times, for trending, seasonal and detail, so a field
    // added to one of them has to be added to all.
    const QString selection
        = "id title{english romaji} coverImage{large extraLarge} bannerImage description "
          "episodes status averageScore genres seasonYear format nextAiringEpisode{episode airingAt}";
    // The texts are compared character by character, blanks included. Only the seasonal part uses
    // $s and $y; the trending part takes no variables.
    EXPECT_EQ(policy::seasonQuery(),
              "query($s:MediaSeason,$y:Int){trending:Page(page:1,perPage:25){media(type:ANIME,sort:TRENDING_DESC,"
              "status:RELEASING,isAdult:false){"
                  + selection
                  + "}}seasonal:Page(page:1,perPage:24){media(type:ANIME,season:$s,seasonYear:$y,"
                    "sort:POPULARITY_DESC,isAdult:false){"
                  + selection + "}}}");
    EXPECT_EQ(policy::detailQuery(),
              "query($id:Int){Media(id:$id,type:ANIME){" + selection
                  + "} aired:Page(page:1,perPage:1){airingSchedules(mediaId:$id,notYetAired:false,sort:TIME_DESC)"
                    "{episode airingAt}}}");
}

} // namespace

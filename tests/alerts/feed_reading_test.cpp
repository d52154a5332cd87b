// Reading the two service feeds strictly and the AniList answers leniently.

#include "app/alerts/feed_reading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace orvane;

// A row is dropped without failing the reply when its aid, ep or ts is zero or negative; a value
// of the wrong type is treated differently, as the next test shows.
TEST(ReleaseFeedReading, RowsThatNameNoEpisodeAreDroppedTheRestKeepOrderAndRepeats)
{
    // Eight rows go in and four come out: zero aid, zero ep, zero ts and ts -5 each cost one row.
    // The first two rows name the same episode, 21/1100, and both stay, so repeats are not merged
    // here. An "ok" of false does not reject the reply.
    const QByteArray body = R"({"ok":false,"items":[
        {"id":"a","aid":21,"ep":1100,"title":"  One Piece \n","ts":1798400000000},
        {"aid":21,"ep":1100,"ts":1798400000},
        {"id":"","aid":5,"ep":2,"title":"   ","ts":1000000000000},
        {"aid":0,"ep":1,"ts":1},{"aid":1,"ep":0,"ts":1},{"aid":1,"ep":1,"ts":0},{"aid":1,"ep":1,"ts":-5},
        {"aid":7,"ep":3,"ts":1798400000,"title":null,"id":null,"extra":true}]})";
    const QList<OrvaneRelease> rows = readReleaseFeed(body);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].feedID, QStringLiteral("a"));
    EXPECT_EQ(rows[0].title, QStringLiteral("One Piece"));
    EXPECT_EQ(rows[0].airedAt, rows[1].airedAt); // milliseconds and seconds of one moment
    // This row has no id and no title, so both are built from its numbers: "21-1100" from aid and
    // ep, "Episode 1100" from ep.
    EXPECT_EQ(rows[1].feedID, QStringLiteral("21-1100"));
    EXPECT_EQ(rows[1].title, QStringLiteral("Episode 1100"));
    // An id that is present but empty stays empty, and a blank title is trimmed to nothing. Only a
    // missing or null id is built from the numbers, as rows 1 and 3 show.
    EXPECT_EQ(rows[2].feedID, QString());
    EXPECT_EQ(rows[2].title, QString());
    // Read as milliseconds, 10^12 would fall in 2001, so a year above 9000 proves the seconds
    // reading was chosen.
    EXPECT_GT(rows[2].airedAt.date().year(), 9000); // exactly 10^12 reads as seconds, held to a real date
    EXPECT_EQ(rows[3].feedID, QStringLiteral("7-3"));
}

TEST(ReleaseFeedReading, OneRowOfTheWrongShapeFailsTheWholeReply)
{
    // Each body breaks the shape in one place: a number sent as text, a missing or null ts, a
    // wrong type for ok, items or title, no items, an array at the root, or no JSON. A ts of 0
    // above only drops its row, while a missing ts fails everything.
    const char *bad[] = {R"({"items":[{"aid":"21","ep":1,"ts":1}]})",
                         R"({"items":[{"aid":21,"ep":1}]})",
                         R"({"items":[{"aid":21,"ep":1,"ts":null}]})",
                         R"({"ok":"yes","items":[]})",
                         R"({"items":{}})",
                         R"({})",
                         R"([1])",
                         "not json",
                         R"({"items":[{"aid":21,"ep":1,"ts":1,"title":5}]})"};
    for (const char *body : bad)
        EXPECT_THROW(readReleaseFeed(body), FeedFormatError) << body;
}

TEST(SubtitleFeedReading, LanguageAndIdentity)
{
    // Four rows give three drops: -1e300 is a number, so the shape holds, but it is negative and
    // far outside a 64-bit integer, and its row is left out.
    const QList<SubtitleDrop> drops = readSubtitleFeed(R"({"items":[
        {"aid":21,"ep":7,"lang":"EN","ts":1798400000},{"aid":21,"ep":7,"lang":"de","ts":1798400000},
        {"aid":21,"ep":3,"ts":1798400000,"title":"   "},{"aid":21,"ep":3,"ts":-1e300}]})");
    ASSERT_EQ(drops.size(), 3);
    EXPECT_EQ(drops[0].language, SubtitleLanguage::English);
    EXPECT_EQ(drops[0].id, QStringLiteral("21-7-en"));
    // An unknown language code counts as Hungarian, and the id carries the mapped code "hu", not
    // the "de" that was sent. A lang that is not text throws, as the last check shows.
    EXPECT_EQ(drops[1].language, SubtitleLanguage::Hungarian);
    EXPECT_EQ(drops[1].id, QStringLiteral("21-7-hu"));
    EXPECT_EQ(drops[2].title, QString());
    EXPECT_THROW(readSubtitleFeed(R"({"items":[{"aid":21,"ep":7,"lang":1,"ts":1}]})"), FeedFormatError);
}

TEST(FeedReading, LongTitlesAreElided)
{
    const QString huge(2 * 1024 * 1024, u't');
    const QByteArray body
        = QJsonDocument(
              QJsonObject{
                  {"items", QJsonArray{QJsonObject{{"aid", 21}, {"ep", 7}, {"ts", 1798400000}, {"title", huge}}}}})
              .toJson(QJsonDocument::Compact);
    // The limit counts the kept characters without the ellipsis, so an elided title is one
    // character longer than feedTitleLimit.
    const QString elided = QString(feedTitleLimit, u't') + QChar(0x2026);
    EXPECT_EQ(readReleaseFeed(body).value(0).title, elided);
    EXPECT_EQ(readSubtitleFeed(body).value(0).title, elided);
}

TEST(AniListReading, CoversPreferTheLargerAndSkipWhatIsMalformed)
{
    // Of five entries, id 3 has no usable cover and id "4" is text, so both are skipped without an
    // error. The second entry for id 1 replaces the first, even though it offers only the large
    // size.
    const QHash<qint64, QString> covers = readCoverMap(R"({"data":{"Page":{"media":[
        {"id":1,"coverImage":{"large":"https://a/1l","extraLarge":"https://a/1x"}},
        {"id":2,"coverImage":{"large":"https://a/2l","extraLarge":null}},
        {"id":3,"coverImage":{"large":null,"extraLarge":null}},
        {"id":"4","coverImage":{"large":"https://a/4"}},
        {"id":1,"coverImage":{"large":"https://a/1again"}}]}}})");
    EXPECT_EQ(covers.size(), 2);
    EXPECT_EQ(covers.value(1), QStringLiteral("https://a/1again"));
    EXPECT_EQ(covers.value(2), QStringLiteral("https://a/2l"));
    EXPECT_TRUE(readCoverMap(R"({"data":{"Page":{"media":{}}}})").isEmpty());
    // With a limit of 2, 3 is kept, 0 and the second 3 are passed over, and 1 fills the list
    // before 2 is reached.
    EXPECT_EQ(distinctIds({3, 0, 3, 1, -2, 2}, 2), (QList<qint64>{3, 1}));
}

TEST(AniListReading, AiringSlotsNextEpisodeFirstWithoutRepeats)
{
    // Episode 3 is both the next episode and the first node, and comes out once. Episode "5" is
    // text, episode 6 has no time, and the last entry has no id, so none of them yields a slot.
    const QList<AiringSlot> airings = readAiringSlots(R"({"data":{"Page":{"media":[
        {"id":5,"nextAiringEpisode":{"episode":3,"airingAt":1798500000},
         "airingSchedule":{"nodes":[{"episode":3,"airingAt":1798500000},{"episode":4,"airingAt":1799100000},
            {"episode":"5","airingAt":1},{"episode":6,"airingAt":0}]}},
        {"id":6,"nextAiringEpisode":null,"airingSchedule":{"nodes":[]}},
        {"nextAiringEpisode":{"episode":1,"airingAt":1798500000}}]}}})");
    ASSERT_EQ(airings.size(), 2);
    EXPECT_EQ(airings[0].reminderID(), QStringLiteral("airing-5-3"));
    EXPECT_EQ(airings[1].reminderID(), QStringLiteral("airing-5-4"));
    EXPECT_TRUE(readAiringSlots("[]").isEmpty());
}

TEST(StoredRecords, FollowsReadStrictly)
{
    const QList<FollowedSeries> loaded = decodeFollows(
        R"([{"animeID":5,"title":"A","lastEpisode":3,"followedAt":1.5,"notificationsOn":true,"extra":1}])");
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_FALSE(loaded[0].cover);
    EXPECT_EQ(decodeFollows(encodeFollows(loaded)), loaded);
    // A missing lastEpisode gives an empty list instead of an exception, unlike the feed readers.
    EXPECT_TRUE(decodeFollows(R"([{"animeID":5,"title":"A","followedAt":1,"notificationsOn":true}])").isEmpty());
}

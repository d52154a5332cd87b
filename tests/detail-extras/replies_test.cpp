// How the replies of the comments, credits and extras calls are read: fields, nonsense, missing parts
// and huge lists.

#include "tests/support/anime_ids.h"
#include "tests/support/test_support.h"

#include "app/client/service_url.h"
#include "app/detail-extras/comments.h"
#include "app/detail-extras/credits.h"
#include "app/detail-extras/extras.h"
#include "platform/app_info.h"
#include "platform/failure.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

// Reads a literal from a test's table. A literal that is not an object is reported with its text,
// and the test goes on with an empty object.
QJsonObject object(const char *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    EXPECT_TRUE(document.isObject()) << text;
    return document.object();
}

// Wraps the fields the way the parsers expect them, as the "Media" member of the reply's data.
QJsonObject media(const QJsonObject &fields)
{
    return QJsonObject{{QStringLiteral("Media"), fields}};
}

// A minimal title that the extras parser accepts; 5 becomes id 5 with the title "T5".
QJsonObject title(qint64 id)
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("title"), QStringLiteral("T%1").arg(id)}};
}

// A fixed time for parseExtras(), so that no result depends on when the tests run.
constexpr double now = 1.8e9;

} // namespace

// Only the id decides whether an entry survives. Any other field that is missing or of the wrong
// type takes its default: "User" for the name, an empty text, 0 for the user id.
TEST(CommentReply, EntriesNeedAnIntegerIdAndTakeDefaultsForTheRest)
{
    struct Case
    {
        const char *body;
        QList<NativeComment> comments;
    };
    // The expected values are id, name, text and user id in that order. In the third body, five
    // entries shrink to ids 3 and 5, and the numeric username 9 becomes "User". A user id written
    // as the text "42" reads as 0. The harshest rule is the one for null: a single entry that is
    // not an object costs the whole list, even the good entry beside it.
    const Case cases[] = {
        {R"({"comments":[{"id":1,"text":"hi"}]})", {{1, QStringLiteral("User"), QStringLiteral("hi"), 0}}},
        {R"({"comments":[{"id":7,"username":"Ann","text":"<b>x</b>","userId":42}]})",
         {{7, QStringLiteral("Ann"), QStringLiteral("<b>x</b>"), 42}}},
        // An id written as text or with a fraction drops the entry; the others stay in order.
        {R"({"comments":[{"id":"2","text":"a"},{"id":3},{"id":4.5},{"text":"b"},{"id":5,"username":9}]})",
         {{3, QStringLiteral("User"), QString(), 0}, {5, QStringLiteral("User"), QString(), 0}}},
        {R"({"comments":[{"id":6,"userId":"42"}]})", {{6, QStringLiteral("User"), QString(), 0}}},
        // A list holding anything but objects, or no list at all, is no comments.
        {R"({"comments":[{"id":1},null]})", {}},
        {R"({"comments":{"id":1}})", {}},
        {R"({"items":[{"id":1}]})", {}},
        {R"({"comments":[]})", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseCommentsReply(c.body), c.comments) << c.body;
}

// Valid JSON of the wrong shape and text that is no JSON get different sentences. An empty body
// belongs to the second kind.
TEST(CommentReply, AReplyThatIsNoObjectFails)
{
    const struct
    {
        const char *body;
        QString text;
    } cases[] = {
        {R"([{"id":1}])", QStringLiteral("Unsupported server response.")},
        {"<html>busy</html>", QStringLiteral("The server's reply could not be read.")},
        {"", QStringLiteral("The server's reply could not be read.")},
    };
    for (const auto &c : cases) {
        // The parser reports by throwing. The line after the call is reached only when it did not,
        // and without it such a case would pass unnoticed.
        try {
            parseCommentsReply(c.body);
            ADD_FAILURE() << "no failure for " << c.body;
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.text(), c.text) << c.body;
        }
    }
}

// Checks three separate rules: whether a draft can be sent, what of it is sent, and whose comment
// it is.
TEST(CommentRules, WhatIsSentWhoMayDelete)
{
    EXPECT_FALSE(commentSendable(QStringLiteral(" \n\t \r\n")));
    EXPECT_TRUE(commentSendable(QStringLiteral("  a \n")));
    // Cut to 500 characters as people count them, as typed (not trimmed).
    EXPECT_EQ(commentToSend(QString(600, u'x')), QString(500, u'x'));
    // White space around the text counts when it is judged sendable, but it is not removed from
    // what is sent.
    EXPECT_EQ(commentToSend(QStringLiteral("  hi  ")), QStringLiteral("  hi  "));
    // One visible character made of three emoji and two joiners, which takes 8 UTF-16 units in a
    // QString.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // 500 of these are 4000 units. A cut at 500 units would keep 62 families and half of another.
    EXPECT_EQ(commentToSend(family.repeated(501)), family.repeated(500));

    // User id 0 is also what a reply without a user id reads as.
    const NativeComment byZero{1, QStringLiteral("User"), QString(), 0};
    const NativeComment by42{2, QStringLiteral("Ann"), QString(), 42};
    // Being signed out is a missing value, not 0. If it were passed as 0, the viewer would own
    // every comment without a user id, as the next line shows for an account whose id is 0.
    EXPECT_FALSE(ownsComment(std::nullopt, byZero)); // signed out owns nothing
    EXPECT_TRUE(ownsComment(0, byZero));
    EXPECT_TRUE(ownsComment(42, by42));
    EXPECT_FALSE(ownsComment(42, byZero));
}

// Of six staff edges three remain: the one without a node, the one whose id is text and the plain
// string are dropped. Unlike in the comments reply, an entry that is not an object costs only
// itself.
TEST(CreditsReply, StaffAndCastSkipEntriesWithoutAnIntegerIdAndNameTheNameless)
{
    const CreditsData credits = parseCredits(media(object(R"({
        "staff": {"edges": [
            {"role": "Director", "node": {"id": 1, "name": {"full": "Aoi Kuroda"}}},
            {"role": "Music"},
            {"role": "Music", "node": {"id": "2", "name": {"full": "Text Id"}}},
            {"node": {"id": 3, "name": {"full": null}}},
            "not an edge",
            {"role": "Storyboard", "node": {"id": 1, "name": {"full": "Aoi Kuroda"}}}
        ]},
        "characters": {"edges": [
            {"role": "MAIN", "node": {"id": 10, "name": {"full": "Rena"}},
             "voiceActors": [{"name": {"full": "A"}}, {"name": {}}, {"name": {"full": "B"}}, {"name": {"full": "C"}}]},
            {"node": {"id": 11, "name": {}}},
            {"role": "MAIN", "node": {"name": {"full": "No id"}}}
        ]}
    })")));
    // Stops the test here if the count is wrong, since the lines below index into the list.
    ASSERT_EQ(credits.staff.size(), 3);
    EXPECT_EQ(credits.staff[0], (CreditPerson{1, QStringLiteral("Aoi Kuroda"), QStringLiteral("Director"), {}}));
    // A null name becomes "Staff" and a missing role an empty text.
    EXPECT_EQ(credits.staff[1], (CreditPerson{3, QStringLiteral("Staff"), QString(), {}}));
    // The same person in a second role is a second entry.
    EXPECT_EQ(credits.staff[2].role, QStringLiteral("Storyboard"));
    ASSERT_EQ(credits.cast.size(), 2);
    // The voice actor without a name is skipped and the others keep their order.
    EXPECT_EQ(credits.cast[0].voices, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(credits.cast[1], (NativeFullCast{11, QStringLiteral("Character"), QString(), {}, {}}));
}

// Two rules meet here. Main studios are taken as listed, even twice, while the others are added
// only if their name is not there yet.
TEST(CreditsReply, MainStudiosStayAsListedAndOthersJoinOnlyWhenNew)
{
    // In the first row B and A are already main studios, so only C joins. In the second the
    // repeated A stays, and the number and the nameless node are skipped. The third shows that
    // names are compared with their case: "c" and "C" are two studios, the second "c" is not new.
    // The last has a text and an object where an object and a list belong, and gives none.
    const struct
    {
        const char *media;
        QStringList studios;
    } cases[] = {
        {R"({"mainStudios":{"nodes":[{"name":"A"},{"name":"B"}]},"subStudios":{"nodes":[{"name":"B"},{"name":"C"},{"name":"A"}]}})",
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
        {R"({"mainStudios":{"nodes":[{"name":"A"},{"name":"A"},{"name":7},{}]}})",
         {QStringLiteral("A"), QStringLiteral("A")}},
        {R"({"subStudios":{"nodes":[{"name":"c"},{"name":"C"},{"name":"c"}]}})",
         {QStringLiteral("c"), QStringLiteral("C")}},
        {R"({"mainStudios":"Kairo","subStudios":{"nodes":{"name":"X"}}})", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseCredits(media(object(c.media))).studios, c.studios) << c.media;
}

// Each level of the reply may be missing or of another type, from the media down to a single edge.
// The comparison is with a default-made value, so no half-read part may remain.
TEST(CreditsReply, NonsenseAndMissingPartsReadAsNoCredits)
{
    const char *cases[] = {
        R"({})",
        R"({"Media": null})",
        R"({"Media": []})",
        R"({"Media": {"staff": "lots", "characters": {"edges": {"role": "MAIN"}}}})",
        R"({"Media": {"staff": {"edges": [1, 2, null]}, "characters": null}})",
    };
    for (const char *c : cases)
        EXPECT_EQ(parseCredits(object(c)), CreditsData()) << c;
}

TEST(CreditsReply, PortraitsPassTheAddressCheck)
{
    const CreditsData credits = parseCredits(media(object(R"({"staff":{"edges":[
        {"node":{"id":1,"image":{"large":"https://img.example/1.jpg"}}},
        {"node":{"id":2,"image":{"large":"http://img.example/2.jpg"}}},
        {"node":{"id":3,"image":{"large":"https://user:pw@img.example/3.jpg"}}},
        {"node":{"id":4,"image":{"large":"/people/4.jpg"}}},
        {"node":{"id":5,"image":{"large":""}}}
    ]}})")));
    // A refused portrait costs only the picture; all five people stay in the list.
    ASSERT_EQ(credits.staff.size(), 5);
    EXPECT_EQ(credits.staff[0].image, QStringLiteral("https://img.example/1.jpg"));
    // Plain http is refused, and so is the https address below it that carries a user name and
    // password.
    EXPECT_EQ(credits.staff[1].image, std::nullopt);
    EXPECT_EQ(credits.staff[2].image, std::nullopt);
    // A path is an address on the service's own host.
    EXPECT_EQ(credits.staff[3].image,
              QUrl(serviceBaseUrl()).resolved(QUrl(QStringLiteral("/people/4.jpg"))).toString());
    // An empty address must be handled before resolving, since resolved against the service's
    // address it would give that address itself.
    EXPECT_EQ(credits.staff[4].image, std::nullopt);
}

TEST(CreditsReply, AHugeListIsReadWhole)
{
    QJsonArray edges;
    // The ids count from 1, so the last one equals the size and shows that the end of the list was
    // read.
    for (int i = 0; i < 20000; ++i)
        edges.append(QJsonObject{{QStringLiteral("role"), QStringLiteral("Key Animation")},
                                 {QStringLiteral("node"), QJsonObject{{QStringLiteral("id"), i + 1}}}});
    const CreditsData credits
        = parseCredits(media(QJsonObject{{QStringLiteral("staff"), QJsonObject{{QStringLiteral("edges"), edges}}}}));
    ASSERT_EQ(credits.staff.size(), 20000);
    EXPECT_EQ(credits.staff.last().id, 20000);
    // Reading sets no limit; the tiles are where the list is cut to the number asked for.
    EXPECT_EQ(staffTiles(credits.staff, 12).size(), 12);
}

// Texts that speak of the query are replaced by one sentence a viewer can act on. The notices of
// unavailability already can be read as they are and pass unchanged, although one of them begins
// with "AniList" as well.
TEST(CreditsErrorText, AniListsQueryErrorsBecomeOneSentence)
{
    const QString fixed = QStringLiteral("AniList did not return the credits for this title just now. Tap Retry.");
    const struct
    {
        QString description;
        QString shown;
    } cases[] = {
        {QStringLiteral("AniList: Not Found."), fixed},
        {QStringLiteral("GraphQL request failed"), fixed},
        {QStringLiteral("Field \"staff\" is unknown"), fixed},
        {QStringLiteral("AniList metadata is temporarily unavailable."),
         QStringLiteral("AniList metadata is temporarily unavailable.")},
        {QStringLiteral("Backup metadata is temporarily unavailable."),
         QStringLiteral("Backup metadata is temporarily unavailable.")},
        {QStringLiteral("field missing"), QStringLiteral("field missing")}, // the tests are case-sensitive
    };
    for (const auto &c : cases)
        EXPECT_EQ(creditsErrorText(c.description), c.shown) << c.description.toStdString();
}

// The limit is given by the caller: 14 leaves all three tiles, 2 cuts the last.
TEST(CreditTiles, VoicesTakeThePlaceOfTheRole)
{
    const QList<NativeFullCast> cast{
        {1, QStringLiteral("Rena"), QStringLiteral("MAIN"), {}, {QStringLiteral("A"), QStringLiteral("B")}},
        {2, QStringLiteral("Ren"), QStringLiteral("SUPPORTING"), QStringLiteral("https://img.example/2.jpg"), {}},
        {3, QStringLiteral("Oto"), QString(), {}, {}},
    };
    const QList<CreditTile> tiles = castTiles(cast, 14);
    ASSERT_EQ(tiles.size(), 3);
    // The tile's first number is its place in the list, 0 here, not the character's id 1. The
    // voices are joined with a comma and replace "MAIN".
    EXPECT_EQ(tiles[0], (CreditTile{0, QStringLiteral("Rena"), QString(), QStringLiteral("A, B"), false}));
    EXPECT_EQ(tiles[1],
              (CreditTile{1, QStringLiteral("Ren"), QStringLiteral("https://img.example/2.jpg"),
                          QStringLiteral("SUPPORTING"), true}));
    // Neither voices nor a role leaves the line empty, with no filler text.
    EXPECT_EQ(tiles[2].subtitle, QString());
    EXPECT_EQ(castTiles(cast, 2).size(), 2);
}

// Title 5 is related twice, as sequel and as alternative, and counts once at its first place. The
// node with id 0, the edge without a node and the plain string are skipped, which leaves 5 and 6.
TEST(ExtrasReply, ShelvesKeepEachTitleOnceAtItsFirstPlace)
{
    const QJsonObject data = media(QJsonObject{
        {QStringLiteral("relations"),
         QJsonObject{{QStringLiteral("edges"),
                      QJsonArray{QJsonObject{{QStringLiteral("relationType"), QStringLiteral("SEQUEL")},
                                             {QStringLiteral("node"), title(5)}},
                                 QJsonObject{{QStringLiteral("relationType"), QStringLiteral("PREQUEL")},
                                             {QStringLiteral("node"), title(6)}},
                                 QJsonObject{{QStringLiteral("relationType"), QStringLiteral("ALTERNATIVE")},
                                             {QStringLiteral("node"), title(5)}},
                                 QJsonObject{{QStringLiteral("node"), QJsonObject{{QStringLiteral("id"), 0}}}},
                                 QJsonObject{{QStringLiteral("relationType"), QStringLiteral("SEQUEL")}},
                                 QStringLiteral("nonsense")}}}},
        {QStringLiteral("recommendations"),
         QJsonObject{{QStringLiteral("nodes"),
                      QJsonArray{QJsonObject{{QStringLiteral("mediaRecommendation"), title(6)}},
                                 QJsonObject{{QStringLiteral("mediaRecommendation"), QJsonValue::Null}},
                                 QJsonObject{{QStringLiteral("mediaRecommendation"), title(8)}},
                                 QJsonObject{{QStringLiteral("mediaRecommendation"), title(6)}}}}}},
    });
    const std::optional<DetailExtras> extras = parseExtras(data, now);
    ASSERT_TRUE(extras);
    EXPECT_EQ(idsOf(extras->related), (QList<qint64>{5, 6}));
    // A related title may be recommended as well.
    EXPECT_EQ(idsOf(extras->recommended), (QList<qint64>{6, 8}));
    // A reply without a trailer gives no id, not an empty one.
    EXPECT_EQ(extras->trailerId, std::nullopt);
}

// The two outcomes must stay apart. No media object at all gives no value, so a caller can keep
// what it has; a media object full of nonsense gives a value with empty shelves and no trailer.
TEST(ExtrasReply, NoMediaChangesNothingAndNonsenseGivesEmptyShelves)
{
    EXPECT_EQ(parseExtras(QJsonObject(), now), std::nullopt);
    EXPECT_EQ(parseExtras(object(R"({"Media":null})"), now), std::nullopt);
    // A text in place of the object counts as no media, even though it looks like an id.
    EXPECT_EQ(parseExtras(object(R"({"Media":"4005"})"), now), std::nullopt);
    const auto empty
        = parseExtras(object(R"({"Media":{"relations":[1],"recommendations":{"nodes":"x"},"trailer":"dQw"}})"), now);
    // The next line reads the value, so the test has to stop here if there is none.
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, DetailExtras());
}

TEST(ExtrasReply, AHugeListIsReadWhole)
{
    QJsonArray edges;
    // Each title has its own id, so dropping repeats removes none and the full count is expected.
    for (int i = 0; i < 5000; ++i)
        edges.append(QJsonObject{{QStringLiteral("node"), title(i + 1)}});
    const auto extras = parseExtras(
        media(QJsonObject{{QStringLiteral("relations"), QJsonObject{{QStringLiteral("edges"), edges}}}}), now);
    ASSERT_TRUE(extras);
    EXPECT_EQ(extras->related.size(), 5000);
}

// An id opens only if the site is exactly "youtube" in small letters and the id is a text of 6 to
// 20 letters, digits, hyphens or underscores.
TEST(Trailer, OnlyTheVideoServicesSafeIdsOpen)
{
    // The lengths are tested on both sides of each limit: 6 and 20 characters pass, 5 and 21 do
    // not. An ampersand is refused because it would start another parameter in the address the id
    // goes into. The number 1234567 is refused for its type, as the same digits in quotes would
    // fit. The line break is a JSON escape, so the parser sees a real one at the end of the id.
    const struct
    {
        const char *trailer;
        std::optional<QString> id;
    } cases[] = {
        {R"({"site":"youtube","id":"aB3_-x9Zk0Q"})", QStringLiteral("aB3_-x9Zk0Q")},
        {R"({"site":"youtube","id":"abcdef"})", QStringLiteral("abcdef")},
        {R"({"site":"youtube","id":"abcdefghij0123456789"})", QStringLiteral("abcdefghij0123456789")},
        {R"({"site":"YouTube","id":"aB3_-x9Zk0Q"})", std::nullopt},
        {R"({"site":"dailymotion","id":"aB3_-x9Zk0Q"})", std::nullopt},
        {R"({"id":"aB3_-x9Zk0Q"})", std::nullopt},
        {R"({"site":"youtube","id":"abcde"})", std::nullopt},
        {R"({"site":"youtube","id":"abcdefghij0123456789x"})", std::nullopt},
        {R"({"site":"youtube","id":"abc def"})", std::nullopt},
        {R"({"site":"youtube","id":"abc.def"})", std::nullopt},
        {R"({"site":"youtube","id":"abcdefg&list=x"})", std::nullopt},
        {R"({"site":"youtube","id":"abcdefgh\n"})", std::nullopt}, // a final line break is no id character
        {R"({"site":"youtube","id":1234567})", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(trailerIdOf(object(c.trailer)), c.id) << c.trailer;

    // The id becomes the "v" parameter of /watch on the given base.
    EXPECT_EQ(trailerWatchUrl(QUrl(QStringLiteral("https://www.youtube.com")), QStringLiteral("aB3_-x9Zk0Q")),
              QUrl(QStringLiteral("https://www.youtube.com/watch?v=aB3_-x9Zk0Q")));
    // The base keeps its port, and its trailing slash is not doubled.
    EXPECT_EQ(trailerWatchUrl(QUrl(QStringLiteral("https://127.0.0.3:8443/")), QStringLiteral("abcdef")),
              QUrl(QStringLiteral("https://127.0.0.3:8443/watch?v=abcdef")));
    // A base that is not https gives an empty address, and so does a missing one, so a caller can
    // tell from the address alone that there is nothing to open.
    EXPECT_TRUE(trailerWatchUrl(QUrl(QStringLiteral("http://www.youtube.com")), QStringLiteral("abcdef")).isEmpty());
    EXPECT_TRUE(trailerWatchUrl(QUrl(), QStringLiteral("abcdef")).isEmpty());
}

// The readers of the social rows and replies, by tables of rows as the service writes them: what each
// reader requires, what takes its default, and ids and times that must come through exactly.

#include "app/social/social_calls.h"
#include "platform/failure.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Turns a literal into the object a reader takes. Its top level must be an object, because
// QJsonDocument::object() hands back an empty one for anything else.
QJsonObject row(const char *json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value. A
    // mistyped literal therefore fails the test by name and goes on as an empty object.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

// QDateTime equality compares the instant, not the zone, so expected values built here also match
// the same moment held in another zone.
QDateTime utc(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

} // namespace

TEST(SocialRecords, AUserRowNeedsAWholeIdAndAUsername)
{
    // The whole-number "id" wins over "requester_id": 5 and 7 give 5. A text "id" counts as none,
    // so "5" with 7 gives 7, and "5" alone refuses the row. 9007199254740993 is 2^53 + 1, which a
    // double would round to 9007199254740992.
    const struct
    {
        const char *row;
        // nullopt means the row is refused as a whole. A bad avatar does not go that far: the
        // number 3 only leaves the avatar unset.
        std::optional<SocialUser> expected;
    } cases[] = {
        {R"({"requester_id": 7, "username": "mei"})", SocialUser{7, "mei", std::nullopt}},
        {R"({"id": 5, "requester_id": 7, "username": "mei"})", SocialUser{5, "mei", std::nullopt}},
        {R"({"id": "5", "username": "mei"})", std::nullopt},
        {R"({"id": "5", "requester_id": 7, "username": "mei"})", SocialUser{7, "mei", std::nullopt}},
        {R"({"id": 5.5, "username": "mei"})", std::nullopt},
        {R"({"id": 5})", std::nullopt},
        {R"({"id": 5, "username": null})", std::nullopt},
        {R"({"id": 5, "username": 12})", std::nullopt},
        {R"({"id": 9007199254740993, "username": "big", "avatar": "data:image/png;base64,AAAA"})",
         SocialUser{9007199254740993LL, "big", QStringLiteral("data:image/png;base64,AAAA")}},
        {R"({"id": 5, "username": "mei", "avatar": 3})", SocialUser{5, "mei", std::nullopt}},
        {R"({"id": 5, "username": "mei", "avatar": ""})", SocialUser{5, "mei", QString()}},
    };
    for (const auto &test : cases) {
        // All cases fail on the same source line, so the trace adds the row's own text to tell
        // them apart.
        SCOPED_TRACE(test.row);
        EXPECT_EQ(SocialUser::parse(row(test.row)), test.expected);
    }
    // An empty avatar is not the default picture: the two records differ, and so do their hashes.
    const SocialUser without{5, "mei", std::nullopt};
    // A null QString equals an empty one in Qt, so it stands for the avatar "" here. What matters
    // is that the optional holds a value at all.
    const SocialUser empty{5, "mei", QString()};
    EXPECT_NE(without, empty);
    // Unequal records may share a hash in general. This pair differs only in the avatar, so equal
    // hashes would mean the avatar was left out of the hash.
    EXPECT_NE(qHash(without), qHash(empty));
}

TEST(SocialRecords, AThreadRowTakesItsDefaultsAndWholeSecondsOnly)
{
    const ChatThread bare = *ChatThread::parse(row(R"({"id": 3, "username": "mei"})"));
    // The braces follow the order id, username, avatar, last text, last time, mine, unread. The
    // last five are what a row with just the two required fields gets.
    EXPECT_EQ(bare, (ChatThread{3, "mei", std::nullopt, QString(), std::nullopt, false, 0}));

    const ChatThread full = *ChatThread::parse(row(
        R"({"id": 3, "username": "mei", "avatar": "https://a.test/p.png", "last": "hi", "last_at": 1700000000,
            "mine": true, "unread": 4})"));
    EXPECT_EQ(full.lastAt, utc(1700000000));
    // Checked as text because equality ignores the zone: the "t" prints the zone's name, so a time
    // kept in local time would fail here although it passes the line before.
    EXPECT_EQ(full.lastAt->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t")),
              QStringLiteral("2023-11-14 22:13:20 UTC"));
    EXPECT_EQ(full, (ChatThread{3, "mei", QStringLiteral("https://a.test/p.png"), "hi", utc(1700000000), true, 4}));

    // Each of these rows is still accepted. A field of the wrong type or range falls back on its
    // own and does not take the thread with it.
    const struct
    {
        const char *row;
        // 1700000000.5 is not whole and 1e300 is far past 64 bits. 9223372036854775807 does fit,
        // but QDateTime counts in milliseconds, and a thousand times that value would overflow.
        std::optional<QDateTime> lastAt;
        // Numbers count as flags, 1 as true and 0 as false, while the text "true" does not.
        bool mine;
        // Text and fractions read as 0, but a whole negative number is kept as it came: -1 stays
        // -1.
        qint64 unread;
    } cases[] = {
        {R"({"id": 3, "username": "m", "last_at": 1700000000.5})", std::nullopt, false, 0},
        {R"({"id": 3, "username": "m", "last_at": "1700000000"})", std::nullopt, false, 0},
        {R"({"id": 3, "username": "m", "last_at": 1e300})", std::nullopt, false, 0},
        {R"({"id": 3, "username": "m", "last_at": 9223372036854775807})", std::nullopt, false, 0},
        {R"({"id": 3, "username": "m", "mine": 1, "unread": "2"})", std::nullopt, true, 0},
        {R"({"id": 3, "username": "m", "mine": 0, "unread": 2.5})", std::nullopt, false, 0},
        {R"({"id": 3, "username": "m", "mine": "true", "unread": -1})", std::nullopt, false, -1},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.row);
        const auto thread = ChatThread::parse(row(test.row));
        // ASSERT leaves the test here, before the lines below would dereference an empty optional.
        ASSERT_TRUE(thread);
        EXPECT_EQ(thread->lastAt, test.lastAt);
        EXPECT_EQ(thread->mine, test.mine);
        EXPECT_EQ(thread->unread, test.unread);
    }
    EXPECT_FALSE(ChatThread::parse(row(R"({"id": 3})")));
    EXPECT_FALSE(ChatThread::parse(row(R"({"username": "m"})")));
    EXPECT_NE(qHash(bare), qHash(full));
}

TEST(SocialRecords, AMessageRowNeedsOnlyAWholeIdAndIsDelivered)
{
    using Delivery = ChatMessage::Delivery;
    const struct
    {
        const char *row;
        // The braces follow the order id, body, image, mine, time, delivery. A body that is not
        // text becomes empty and a time sent as text is dropped, yet the message stays.
        // 9223372036854775807 is the largest qint64, so one more makes the id unusable and the row
        // is refused.
        std::optional<ChatMessage> expected;
    } cases[] = {
        {R"({"id": 8, "image": "data:image/png;base64,iVBO"})",
         ChatMessage{8, QString(), QStringLiteral("data:image/png;base64,iVBO"), false, std::nullopt, Delivery::Sent}},
        {R"({"id": 8, "body": "szia", "mine": true, "created_at": 1700000000})",
         ChatMessage{8, "szia", std::nullopt, true, utc(1700000000), Delivery::Sent}},
        {R"({"id": 8, "body": 4, "image": null, "mine": null, "created_at": "1700000000"})",
         ChatMessage{8, QString(), std::nullopt, false, std::nullopt, Delivery::Sent}},
        // Ids beyond a double's exact range and a pending copy's 13 digits come through unrounded.
        {R"({"id": 9223372036854775807, "body": "x"})",
         ChatMessage{9223372036854775807LL, "x", std::nullopt, false, std::nullopt, Delivery::Sent}},
        {R"({"id": -1735520000123, "body": "x", "mine": 1})",
         ChatMessage{-1735520000123LL, "x", std::nullopt, true, std::nullopt, Delivery::Sent}},
        {R"({"body": "no id"})", std::nullopt},
        {R"({"id": "8", "body": "text id"})", std::nullopt},
        {R"({"id": null})", std::nullopt},
        {R"({"id": 9223372036854775808, "body": "past 64 bits"})", std::nullopt},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.row);
        EXPECT_EQ(ChatMessage::parse(row(test.row)), test.expected);
    }
}

// Two grades of damage are told apart: an element that is no object empties the whole list, while
// an object lacking a required field drops only itself.
TEST(SocialReplies, AListHoldingAnythingButObjectsIsEmptyAndBadRowsAreSkipped)
{
    const struct
    {
        const char *reply;
        // Ids are enough here, since the fields of a row have their own tests. The comparison
        // covers order and repeats, so {3, 2, 3} would not match {2, 3}.
        QList<qint64> ids;
    } cases[] = {
        {R"({"users": [{"id": 1, "username": "a"}, null, {"id": 2, "username": "b"}]})", {}},
        {R"({"users": []})", {}},
        {R"({})", {}},
        {R"({"users": "a, b"})", {}},
        {R"({"users": {"id": 1, "username": "a"}})", {}},
        // Kept in the service's order, repeats and all; the row without a username goes.
        {R"({"users": [{"id": 3, "username": "c"}, {"id": 1}, {"id": 2, "username": "b"}, {"id": 3, "username": "c"}]})",
         {3, 2, 3}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.reply);
        QList<qint64> ids;
        for (const SocialUser &user : social::readUsers(row(test.reply), u"users"))
            ids.append(user.id);
        EXPECT_EQ(ids, test.ids);
    }
    EXPECT_EQ(social::readThreads(row(R"({"threads": [{"id": 1, "username": "a"}, {"id": 2}]})")).size(), 1);
    // The text id "2" costs only its own row, leaving 1 and 3. In the next check the bare number 2
    // empties the list, although its first row is good.
    EXPECT_EQ(social::readMessages(row(R"({"messages": [{"id": 1}, {"id": "2"}, {"id": 3}]})")).size(), 2);
    EXPECT_TRUE(social::readMessages(row(R"({"messages": [{"id": 1}, 2]})")).isEmpty());
}

// A watchlist entry is known by "animeId" or "anilist_id", never by its plain "id", so the entry
// with 99 is left out and two of three remain.
TEST(SocialReplies, APublicProfileReadsItsUserListsAndRelation)
{
    const double now = 1700000000;
    const PublicProfile profile = social::readPublicProfile(row(R"({"user": {"id": 4, "username": "mei", "bio": "hi"},
                "watchlist": [{"animeId": 21, "title": "One"}, {"id": 99, "title": "Only its own id"},
                              {"anilist_id": 22, "title": "Two"}],
                "activity": [{}, {"title": "Frieren", "episode": 4}, {"title": 5, "episode": "4"}]})"),
                                                            now);
    EXPECT_EQ(profile.user.id, 4);
    EXPECT_EQ(profile.user.bio, QStringLiteral("hi"));
    // Must stop the test on a wrong size, because at() below needs both indexes to exist.
    ASSERT_EQ(profile.watchlist.size(), 2);
    EXPECT_EQ(profile.watchlist.at(0).id, 21);
    EXPECT_EQ(profile.watchlist.at(1).id, 22);
    // Activity entries are not dropped for missing or mistyped fields. The title falls back to
    // "Anime" and the episode to 1, each by itself, so {} and {"title": 5, "episode": "4"} give
    // the same line.
    EXPECT_EQ(profile.activity,
              (QStringList{QStringLiteral("Anime · Episode 1"), QStringLiteral("Frieren · Episode 4"),
                           QStringLiteral("Anime · Episode 1")}));
    // The first reply carries no "friendStatus", which reads as "none"; a given one is passed on.
    EXPECT_EQ(profile.friendStatus, QStringLiteral("none"));
    EXPECT_EQ(social::readPublicProfile(row(R"({"user": {"id": 4, "username": "m"}, "friendStatus": "incoming"})"), now)
                  .friendStatus,
              QStringLiteral("incoming"));

    // No profile can be shown without its user: the reply is of the wrong shape.
    for (const char *reply :
         {R"({})", R"({"user": null})", R"({"user": [1]})", R"({"user": {"id": "4", "username": "m"}})"}) {
        SCOPED_TRACE(reply);
        try {
            social::readPublicProfile(row(reply), now);
            // Reached only when the reader returns normally. Without it, a reply wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << "expected a failure";
        } catch (const AppFailure &failure) {
            EXPECT_EQ(failure.text(), QStringLiteral("Unsupported server response."));
        }
    }

    // A count that is missing or sent as text reads as 0 and does not throw, unlike a missing
    // user.
    EXPECT_EQ(social::readFriendCount(row(R"({"friends": 12})")), 12);
    EXPECT_EQ(social::readFriendCount(row(R"({"friends": "12"})")), 0);
    EXPECT_EQ(social::readFriendCount(row(R"({})")), 0);
}

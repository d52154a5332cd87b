// The counts at the end of the hub's "Messages" and "Friends & user search" rows: what each reads of a
// reply (a table of shapes, the sum saturating at the ends of the 64-bit range), and the badge's fetch
// against the stand-in: nothing asked while signed out, and only a good reply replacing the count.

#include "../client/client_fixture.h"

#include "app/profile/count_badge.h"
#include "app/social/social_calls.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

using namespace orvane;
using namespace orvane::test;

namespace {

QJsonObject reply(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(CountReaders, UnreadSumsTheWholeNumbersAndRequestsCountTheRows)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    struct Case
    {
        const char *json;
        std::optional<qint64> unread;
        std::optional<qint64> requests;
    };
    const Case cases[] = {
        {R"({"threads": [{"unread": 2}, {"unread": 3}], "requests": []})", 5, 0},
        {R"({"threads": [{"unread": 0}, {"unread": 0}], "requests": [{}, {"a": 1}, {"id": 4}]})", 0, 3},
        // A row without a whole number adds nothing.
        {R"({"threads": [{"unread": "4"}, {}, {"unread": 1.5}, {"unread": 2}]})", 2, std::nullopt},
        {R"({"threads": [{"unread": -3}, {"unread": 1}]})", -2, std::nullopt},
        // A list with anything but objects, or none at all, gives no count.
        {R"({"threads": [{"unread": 2}, 7], "requests": [{}, "x"]})", std::nullopt, std::nullopt},
        {R"({"threads": {"unread": 2}, "requests": 3})", std::nullopt, std::nullopt},
        {R"({})", std::nullopt, std::nullopt},
        // Beyond the 64-bit range the sum stops at its end.
        {R"({"threads": [{"unread": 9.2e18}, {"unread": 9.2e18}]})", most, std::nullopt},
        {R"({"threads": [{"unread": -9.2e18}, {"unread": -9.2e18}]})", std::numeric_limits<qint64>::min(),
         std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(social::readUnreadTotal(reply(c.json)), c.unread) << c.json;
        EXPECT_EQ(social::readRequestTotal(reply(c.json)), c.requests) << c.json;
    }
}

namespace {

class CountBadgeTest : public ClientFixture
{
protected:
    qsizetype logged(const QString &path) const { return standin->requests(QStringLiteral("service"), path).size(); }
    void load(CountBadge &badge) { await(badge.load({})); }
};

} // namespace

TEST_F(CountBadgeTest, SignedOutNothingIsAskedAndNothingDrawn)
{
    waitForSettledAuth();
    CountBadge unread(*api, CountBadge::Kind::UnreadMessages);
    CountBadge requests(*api, CountBadge::Kind::FriendRequests);
    load(unread);
    load(requests);
    EXPECT_EQ(logged("/api/messages/threads") + logged("/api/friends/requests"), 0);
    EXPECT_FALSE(unread.shown());
    EXPECT_EQ(unread.spokenText(), QStringLiteral("No unread messages"));
    EXPECT_EQ(requests.spokenText(), QStringLiteral("No friend requests"));
}

TEST_F(CountBadgeTest, OnlyAGoodReplyReplacesTheCount)
{
    signInDemo();
    CountBadge unread(*api, CountBadge::Kind::UnreadMessages);
    CountBadge requests(*api, CountBadge::Kind::FriendRequests);
    const QString threads = QStringLiteral("/api/messages/threads");
    standin->setFault({.path = threads, .status = 200, .body = R"({"threads": [{"unread": 2}, {"unread": 3}]})"});
    load(unread);
    EXPECT_TRUE(unread.shown());
    EXPECT_EQ(unread.text(), QStringLiteral("5"));
    EXPECT_EQ(unread.spokenText(), QStringLiteral("5 unread messages"));

    // A failure, a reply of the wrong shape and a list without its key keep what is shown.
    for (const Fault &fault :
         {Fault{.path = threads, .status = 500}, Fault{.path = threads, .status = 200, .body = "[1]"},
          Fault{.path = threads, .status = 200, .body = "not json"},
          Fault{.path = threads, .status = 200, .body = R"({"threads": [{"unread": 1}, 2]})"},
          Fault{.path = threads, .status = 200, .body = "{}"}}) {
        standin->setFault(fault);
        load(unread);
        EXPECT_EQ(unread.count(), 5) << fault.body.value_or("").toStdString();
    }

    // A negative sum counts as none: nothing drawn, and the label says so.
    standin->setFault({.path = threads, .status = 200, .body = R"({"threads": [{"unread": -4}]})"});
    load(unread);
    EXPECT_FALSE(unread.shown());
    EXPECT_EQ(unread.spokenText(), QStringLiteral("No unread messages"));

    // The requests are counted from the stand-in's own list.
    const qint64 waiting = await(social::fetchFriendRequests(*api, {})).size();
    standin->seedSocial(QJsonObject{{"users", QJsonArray{QJsonObject{{"username", "asker"}}}},
                                    {"requests", QJsonArray{QJsonValue(QJsonArray{"asker", "demo"})}}});
    load(requests);
    EXPECT_EQ(requests.count(), waiting + 1);
    EXPECT_EQ(requests.spokenText(),
              waiting == 0 ? QStringLiteral("1 friend request")
                           : QString::number(waiting + 1) + QStringLiteral(" friend requests"));
}

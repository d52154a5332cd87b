// Every social call against the stand-in: what goes over the wire, how the service's state answers a
// friend request, an acceptance, a sent and a deleted message for both sides, how failures read, and
// that a stopped call ends as a cancellation and not as a failure.

#include "tests/client/client_fixture.h"

#include "app/social/social_calls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

using namespace orvane;
using namespace orvane::test;

namespace {

// Turns a call that yields a value into one that yields none, so that calls of either sort fit the
// same function type in the table below. A failure still comes through, because nothing is caught
// here.
template<typename T>
QCoro::Task<> discard(QCoro::Task<T> task)
{
    // The task is moved into the await, since a QCoro task can't be copied.
    co_await std::move(task);
}

// Starts each test signed in as the demo account and lets it change to another person, so that one
// API client can show both sides of a friendship or a conversation. The helpers turn replies into
// plain lists and look people up by name.
class SocialCalls : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        signInDemo();
    }

    // Signs the client out and in again as one of the people on the stand-in.
    void signInAs(const QString &username, const QString &password = StandinProcess::peoplePassword())
    {
        await(api->signOut({}));
        await(api->signIn(StandinProcess::peopleEmail(username), password, {}));
        ASSERT_EQ(api->authKind(), APIClient::AuthKind::SignedIn);
        ASSERT_EQ(api->user()->username, username);
    }

    // Keeps the order of the reply, so comparing with a list also checks how the service sorts.
    static QStringList names(const QList<SocialUser> &users)
    {
        QStringList result;
        for (const SocialUser &user : users)
            result.append(user.name);
        return result;
    }
    static QStringList texts(const QList<ChatMessage> &messages)
    {
        QStringList result;
        for (const ChatMessage &message : messages)
            result.append(message.text);
        return result;
    }
    // Asks the service anew each time, so a call after a change sees the new unread count and last
    // message. Gives nullopt if there is no conversation with that person.
    std::optional<ChatThread> threadWith(const QString &username)
    {
        for (const ChatThread &thread : await(social::fetchThreads(*api, {}))) {
            if (thread.username == username)
                return thread;
        }
        return std::nullopt;
    }
    // Finds an id through the search and takes only an exact name, as a search may return others
    // too. The service leaves the viewer out of the results, so the signed-in user's own id has to
    // come from api->user(). A missing name fails the test but does not end it, and gives 0.
    qint64 idOf(const QString &username)
    {
        for (const SocialUser &user : await(social::searchUsers(*api, username, {}))) {
            if (user.name == username)
                return user.id;
        }
        ADD_FAILURE() << "no user " << username.toStdString();
        return 0;
    }
    // The fixture's clock and not the system's, so times worked out from it don't depend on when
    // the test runs.
    double now() const { return clock.secondsSince1970(); }
};

} // namespace

TEST_F(SocialCalls, EachCallSendsItsMethodPathQueryAndBody)
{
    const QString awkward = QStringLiteral("a+b c&d=é");
    // The calls are wrapped in functions so that none is sent before the loop reaches it. The long
    // id, 9007199254740993, is 2^53 + 1, which a double can't hold: it would become
    // 9007199254740992. Any step that passes it through floating point shows up as a wrong path or
    // body.
    const struct
    {
        const char *name;
        std::function<QCoro::Task<>()> call;
        const char *method;
        QString path;
        // Left empty for a call without a query, and compared all the same, so a stray parameter
        // fails the case.
        QJsonObject query;
        // With nullopt the request must carry no body at all, which is stricter than an empty
        // object.
        std::optional<QJsonObject> body;
    } cases[] = {
        {"search",
         [&] { return discard(social::searchUsers(*api, awkward, {})); },
         "GET",
         QStringLiteral("/api/user/search"),
         {{"q", awkward}},
         std::nullopt},
        {"friends",
         [&] { return discard(social::fetchFriends(*api, {})); },
         "GET",
         QStringLiteral("/api/friends"),
         {},
         std::nullopt},
        {"requests",
         [&] { return discard(social::fetchFriendRequests(*api, {})); },
         "GET",
         QStringLiteral("/api/friends/requests"),
         {},
         std::nullopt},
        {"ask",
         [&] { return social::sendFriendRequest(*api, QStringLiteral("aurora.w"), {}); },
         "POST",
         QStringLiteral("/api/friends/request"),
         {},
         QJsonObject{{"username", "aurora.w"}}},
        {"accept",
         [&] { return social::acceptFriendRequest(*api, 9007199254740993LL, {}); },
         "POST",
         QStringLiteral("/api/friends/accept"),
         {},
         QJsonObject{{"requesterId", 9007199254740993LL}}},
        {"remove",
         [&] { return social::removeFriend(*api, 9007199254740993LL, {}); },
         "DELETE",
         QStringLiteral("/api/friends/9007199254740993"),
         {},
         std::nullopt},
        {"profile",
         [&] { return discard(social::fetchPublicProfile(*api, 42, now(), {})); },
         "GET",
         QStringLiteral("/api/user/42"),
         {},
         std::nullopt},
        {"stats",
         [&] { return discard(social::fetchFriendCount(*api, 42, {})); },
         "GET",
         QStringLiteral("/api/user/stats"),
         {{"id", "42"}},
         std::nullopt},
        {"threads",
         [&] { return discard(social::fetchThreads(*api, {})); },
         "GET",
         QStringLiteral("/api/messages/threads"),
         {},
         std::nullopt},
        {"messages",
         [&] { return discard(social::fetchMessages(*api, awkward, {})); },
         "GET",
         QStringLiteral("/api/messages"),
         {{"with", awkward}},
         std::nullopt},
        {"read",
         [&] { return social::markRead(*api, awkward, {}); },
         "POST",
         QStringLiteral("/api/messages/read"),
         {},
         QJsonObject{{"with", awkward}}},
        {"text",
         [&] { return social::sendText(*api, QStringLiteral("Bence"), QStringLiteral("<b>hi</b>"), {}); },
         "POST",
         QStringLiteral("/api/messages"),
         {},
         QJsonObject{{"to", "Bence"}, {"body", "<b>hi</b>"}}},
        {"picture",
         [&] {
             // A picture goes with its receiver and image only. The objects are compared whole, so
             // an added body key would fail the case.
             return social::sendPicture(*api, QStringLiteral("Bence"), QStringLiteral("data:image/png;base64,AA"), {});
         },
         "POST",
         QStringLiteral("/api/messages"),
         {},
         QJsonObject{{"to", "Bence"}, {"image", "data:image/png;base64,AA"}}},
        {"call attachment",
         [&] {
             // Uses the same image key as a picture, though the data is audio, but sends a body
             // key along with it.
             return social::sendCallAttachment(*api, QStringLiteral("Bence"),
                                               QStringLiteral("data:audio/mp4;base64,AA"), {});
         },
         "POST",
         QStringLiteral("/api/messages"),
         {},
         QJsonObject{{"to", "Bence"}, {"body", ""}, {"image", "data:audio/mp4;base64,AA"}}},
        {"delete",
         [&] { return social::deleteMessage(*api, 9007199254740993LL, {}); },
         "DELETE",
         QStringLiteral("/api/messages/9007199254740993"),
         {},
         std::nullopt},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Signing in has already put requests in the record, so only those after this count belong
        // to the case.
        const qsizetype before = standin->requests().size();
        try {
            await(test.call());
        } catch (const Failure &) { // the service may refuse made-up ids; the request is what counts here
        }
        const QList<QJsonObject> sent = standin->requests().mid(before);
        // Exactly one: a call that asked twice, or made some other request first, would fail here.
        ASSERT_EQ(sent.size(), 1);
        const QJsonObject &request = sent.first();
        EXPECT_EQ(request.value(u"method").toString(), QLatin1String(test.method));
        EXPECT_EQ(request.value(u"path").toString(), test.path);
        EXPECT_EQ(request.value(u"query").toObject(), test.query);
        // Holds for reads and writes alike, as all these calls act for the signed-in viewer.
        EXPECT_TRUE(request.value(u"hasCookie").toBool());
        if (test.body)
            EXPECT_EQ(request.value(u"body").toObject(), *test.body);
        else
            EXPECT_FALSE(request.contains(u"body"));
    }
}

// Follows one friendship through its states, seen from both accounts: none, sent (incoming for the
// other side), friends, and removed again. The steps build on each other, so their order matters.
TEST_F(SocialCalls, FriendRequestsReachTheOtherUserAndAcceptingMakesFriends)
{
    // The demo account starts with two friends, one request to answer and one of its own waiting.
    EXPECT_EQ(names(await(social::fetchFriends(*api, {}))), (QStringList{"hikari_fan", "Bence"}));
    const QList<SocialUser> asking = await(social::fetchFriendRequests(*api, {}));
    ASSERT_EQ(names(asking), QStringList{"tsuki_no"});
    EXPECT_EQ(asking.first().id, idOf(QStringLiteral("tsuki_no"))); // read from "requester_id"
    // Searching finds others, never the viewer.
    EXPECT_EQ(names(await(social::searchUsers(*api, QStringLiteral("AURORA"), {}))), QStringList{"aurora.w"});
    EXPECT_TRUE(await(social::searchUsers(*api, QStringLiteral("demo"), {})).isEmpty());

    // Kept for later, when aurora.w is signed in and has to look up, accept and remove this
    // account by its id.
    const qint64 demo = api->user()->id;
    const qint64 aurora = idOf(QStringLiteral("aurora.w"));
    EXPECT_EQ(await(social::fetchPublicProfile(*api, aurora, now(), {})).friendStatus, QStringLiteral("none"));
    await(social::sendFriendRequest(*api, QStringLiteral("aurora.w"), {}));
    EXPECT_EQ(await(social::fetchPublicProfile(*api, aurora, now(), {})).friendStatus, QStringLiteral("sent"));
    // A second request to the same person is refused, and so is one to somebody who is already a
    // friend. Each has its own text.
    EXPECT_EQ(failureOf(social::sendFriendRequest(*api, QStringLiteral("aurora.w"), {})),
              QStringLiteral("Friend request already sent."));
    EXPECT_EQ(failureOf(social::sendFriendRequest(*api, QStringLiteral("Bence"), {})),
              QStringLiteral("You are already friends."));

    // From here the same client acts for the person who was asked, and what demo sent shows up as
    // a request to answer.
    signInAs(QStringLiteral("aurora.w"));
    EXPECT_EQ(names(await(social::fetchFriendRequests(*api, {}))), QStringList{"demo"});
    const PublicProfile demoSeen = await(social::fetchPublicProfile(*api, demo, now(), {}));
    EXPECT_EQ(demoSeen.user.username, QStringLiteral("demo"));
    EXPECT_EQ(demoSeen.friendStatus, QStringLiteral("incoming"));
    // A waiting request does not count as a friend: still the two from the start, and three once
    // it is accepted.
    EXPECT_EQ(await(social::fetchFriendCount(*api, demo, {})), 2);
    await(social::acceptFriendRequest(*api, demo, {}));
    EXPECT_TRUE(await(social::fetchFriendRequests(*api, {})).isEmpty());
    EXPECT_EQ(names(await(social::fetchFriends(*api, {}))), QStringList{"demo"});
    EXPECT_EQ(await(social::fetchFriendCount(*api, demo, {})), 3);
    EXPECT_EQ(await(social::fetchPublicProfile(*api, demo, now(), {})).friendStatus, QStringLiteral("friends"));
    // Accepting uses the request up, so a second acceptance finds none.
    EXPECT_EQ(failureOf(social::acceptFriendRequest(*api, demo, {})), QStringLiteral("No such friend request."));

    // Removing ends it for both; declining a request is the same call.
    await(social::removeFriend(*api, demo, {}));
    EXPECT_TRUE(await(social::fetchFriends(*api, {})).isEmpty());
    // The friendship is already gone, and removing it again is reported as a failure, not passed
    // over.
    EXPECT_EQ(failureOf(social::removeFriend(*api, demo, {})), QStringLiteral("You are not friends with this user."));
    // Signed in only to learn this person's id; the request is then declined from the demo
    // account, which received it.
    signInAs(QStringLiteral("tsuki_no"));
    const qint64 tsuki = api->user()->id;
    signInDemo();
    // No friendship exists here, only tsuki_no's request, so the call that ends a friendship takes
    // the request away instead.
    await(social::removeFriend(*api, tsuki, {}));
    EXPECT_TRUE(await(social::fetchFriendRequests(*api, {})).isEmpty());
    // The two friends from the start are still there, and aurora.w, removed from the other side,
    // is not.
    EXPECT_EQ(names(await(social::fetchFriends(*api, {}))), (QStringList{"hikari_fan", "Bence"}));
}

TEST_F(SocialCalls, APublicProfileCarriesTheWatchlistAndActivity)
{
    const qint64 hikari = idOf(QStringLiteral("hikari_fan"));
    const PublicProfile profile = await(social::fetchPublicProfile(*api, hikari, now(), {}));
    EXPECT_EQ(profile.user.username, QStringLiteral("hikari_fan"));
    EXPECT_FALSE(profile.user.email); // what anyone may see holds no address
    EXPECT_EQ(profile.friendStatus, QStringLiteral("friends"));
    EXPECT_EQ(profile.watchlist.size(), 4);
    ASSERT_EQ(profile.activity.size(), 2);
    EXPECT_TRUE(profile.activity.first().endsWith(QStringLiteral(" · Episode 12")));
    EXPECT_EQ(await(social::fetchFriendCount(*api, hikari, {})), 2);
    // An id that nobody has comes back as a failure with the service's text, not as an empty
    // profile.
    EXPECT_EQ(failureOf(social::fetchPublicProfile(*api, 987654, now(), {})), QStringLiteral("No such user."));
}

// Goes through a conversation from the demo account, then from the other side, then from demo
// again to delete. Later counts depend on the messages sent earlier in the test.
TEST_F(SocialCalls, MessagesReachBothSidesWithTheirReadMarkers)
{
    // Checked before it is read, as the lookup gives nullopt for a missing conversation. The
    // preview, the unread count and the mine flag together describe its last state before anything
    // is sent.
    const std::optional<ChatThread> hikari = threadWith(QStringLiteral("hikari_fan"));
    ASSERT_TRUE(hikari);
    EXPECT_EQ(hikari->last, QStringLiteral("Tell me when you're done."));
    EXPECT_FALSE(hikari->mine);
    EXPECT_EQ(hikari->unread, 2);
    ASSERT_TRUE(hikari->lastAt);
    // Newest conversation first; the picture-only message leaves an empty preview.
    const QList<ChatThread> threads = await(social::fetchThreads(*api, {}));
    ASSERT_EQ(threads.size(), 2);
    EXPECT_EQ(threads.at(0).username, QStringLiteral("hikari_fan"));
    EXPECT_EQ(threads.at(1).last, QString());

    const QList<ChatMessage> pictures = await(social::fetchMessages(*api, QStringLiteral("Bence"), {}));
    ASSERT_EQ(pictures.size(), 3);
    // An image is optional in a message; value_or makes a missing one fail the comparison instead
    // of being read.
    EXPECT_TRUE(pictures.last().image.value_or(QString()).startsWith(QStringLiteral("data:image/png;base64,")));

    EXPECT_EQ(texts(await(social::fetchMessages(*api, QStringLiteral("hikari_fan"), {}))),
              (QStringList{"Did you see the new episode yet?", "Not yet, tonight!", "No spoilers then 🤐",
                           "Tell me when you're done."}));
    await(social::markRead(*api, QStringLiteral("hikari_fan"), {}));
    // The list is fetched again, so this is the service's own count after the call and not one
    // kept by the client.
    EXPECT_EQ(threadWith(QStringLiteral("hikari_fan"))->unread, 0);

    await(social::sendText(*api, QStringLiteral("hikari_fan"), QStringLiteral("Done! <img src=x>"), {}));
    await(social::sendCallAttachment(*api, QStringLiteral("hikari_fan"), QStringLiteral("data:audio/mp4;base64,AAAA"),
                                     {}));
    QList<ChatMessage> mine = await(social::fetchMessages(*api, QStringLiteral("hikari_fan"), {}));
    // Four messages were there and two were sent, so the new ones are at 4 and 5, in the order of
    // sending.
    ASSERT_EQ(mine.size(), 6);
    // A copy, because the list is fetched anew after the deletion while the id and text are still
    // needed.
    const ChatMessage sent = mine.at(4);
    // Markup is carried as plain characters: neither the sending nor the reading escapes or strips
    // it.
    EXPECT_EQ(sent.text, QStringLiteral("Done! <img src=x>"));
    EXPECT_TRUE(sent.mine);
    EXPECT_TRUE(sent.at);
    EXPECT_EQ(mine.at(5).image, QStringLiteral("data:audio/mp4;base64,AAAA"));
    EXPECT_EQ(mine.at(5).text, QString());
    // The newest message is now the viewer's own; the flag was false at the start of the test.
    EXPECT_EQ(threadWith(QStringLiteral("hikari_fan"))->mine, true);

    // The other side sees them as someone else's, unread, and cannot delete them.
    signInAs(QStringLiteral("hikari_fan"));
    const std::optional<ChatThread> theirs = threadWith(QStringLiteral("demo"));
    ASSERT_TRUE(theirs);
    // Just the two messages sent above are unread for the receiver, the text and the attachment.
    EXPECT_EQ(theirs->unread, 2);
    EXPECT_FALSE(theirs->mine);
    const QList<ChatMessage> seen = await(social::fetchMessages(*api, QStringLiteral("demo"), {}));
    // The flag depends on who is asking, while the id, checked next, is the same for both sides.
    // That is what lets the receiver try to delete the very same message.
    EXPECT_FALSE(seen.at(4).mine);
    EXPECT_EQ(seen.at(4).id, sent.id);
    EXPECT_EQ(failureOf(social::deleteMessage(*api, sent.id, {})),
              QStringLiteral("You can only delete your own messages."));

    signInDemo();
    // The sender may delete what the receiver was refused, with the same id.
    await(social::deleteMessage(*api, sent.id, {}));
    mine = await(social::fetchMessages(*api, QStringLiteral("hikari_fan"), {}));
    // Six less the deleted one: the attachment sent after it stays.
    EXPECT_EQ(mine.size(), 5);
    EXPECT_FALSE(texts(mine).contains(sent.text));
    // Deleting twice is a failure too, with a text that differs from the one for somebody else's
    // message.
    EXPECT_EQ(failureOf(social::deleteMessage(*api, sent.id, {})), QStringLiteral("This message does not exist."));
    // Blanks and line breaks alone don't count as a message.
    EXPECT_EQ(failureOf(social::sendText(*api, QStringLiteral("hikari_fan"), QStringLiteral("  \n"), {})),
              QStringLiteral("Write something first."));
    EXPECT_EQ(failureOf(social::fetchMessages(*api, QStringLiteral("nobody_here"), {})),
              QStringLiteral("No such user."));
}

// Shows what seedSocial takes, for tests that need people of their own: users, friendships,
// requests and messages, each of which can be read back through the ordinary calls.
TEST_F(SocialCalls, ATestSeedsItsOwnPeopleAndMessages)
{
    // Pairs are given by name, the asker first in a request. Only the username is given for lena,
    // so password and avatar may be left out. The ids come back by name, with demo among them
    // although it is not in the list of users.
    const QHash<QString, qint64> ids = standin->seedSocial(QJsonObject{
        {"users",
         QJsonArray{QJsonObject{{"username", "kai"}, {"password", "kai-secret-1"}, {"avatar", "https://a.test/k.png"}},
                    QJsonObject{{"username", "lena"}}}},
        {"friends", QJsonArray{QJsonValue(QJsonArray{"kai", "demo"})}}, // a list in a list, not a copy
        {"requests", QJsonArray{QJsonValue(QJsonArray{"lena", "kai"})}},
        {"messages",
         QJsonArray{
             QJsonObject{
                 {"id", 9007199254740993LL}, {"from", "kai"}, {"to", "demo"}, {"body", "big id"}, {"at", 1700000000}},
             QJsonObject{{"from", "demo"}, {"to", "kai"}, {"body", "read"}, {"read", true}, {"at", 1700000100}}}},
    });
    ASSERT_TRUE(ids.contains("kai") && ids.contains("lena") && ids.contains("demo"));
    EXPECT_TRUE(names(await(social::fetchFriends(*api, {}))).contains("kai"));

    const QList<ChatMessage> messages = await(social::fetchMessages(*api, QStringLiteral("kai"), {}));
    ASSERT_EQ(messages.size(), 2);
    // 2^53 + 1 again, this time on the way in: the id must survive the seeding, the service's
    // reply and the client's parsing without being rounded to an even number.
    EXPECT_EQ(messages.first().id, 9007199254740993LL);
    // The service's times are whole seconds since 1970 and are read as UTC.
    EXPECT_EQ(messages.first().at, QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc()));
    const std::optional<ChatThread> thread = threadWith(QStringLiteral("kai"));
    ASSERT_TRUE(thread);
    EXPECT_EQ(thread->avatar, QStringLiteral("https://a.test/k.png"));
    // kai's message was seeded without the read flag, so it is the one that counts as unread for
    // demo.
    EXPECT_EQ(thread->unread, 1);
    // demo's reply is 100 seconds later than kai's message, so it is the last one and the thread
    // counts as the viewer's.
    EXPECT_TRUE(thread->mine);

    signInAs(QStringLiteral("kai"), QStringLiteral("kai-secret-1"));
    const QList<SocialUser> asking = await(social::fetchFriendRequests(*api, {}));
    ASSERT_EQ(asking.size(), 1);
    // The id handed back by the seeding is the one that the service gives out in its replies.
    EXPECT_EQ(asking.first().id, ids.value("lena"));
}

// What the viewer reads when a reply is an error or can't be used. Most cases go through the list
// of conversations; the sends and the signed-out client follow at the end.
TEST_F(SocialCalls, FailuresBecomeTheViewersText)
{
    const QString path = QStringLiteral("/api/messages/threads");
    // Longer than the 200 characters that an error text may have: the first row expects exactly
    // 200 of these 250, with no ellipsis after them.
    const QString longError(250, u'x');
    // An error status gives the service's own text if it sent one, and otherwise a text made from
    // the status. With status 200 it is the shape that counts: a list is an unsupported reply,
    // while an empty body or a bare string can't be read at all.
    const struct
    {
        const char *name;
        Fault fault;
        QString text;
    } cases[] = {
        {"an error text, cut",
         {.path = path, .status = 403, .body = QJsonDocument(QJsonObject{{"error", longError}}).toJson()},
         QString(200, u'x')},
        {"a status alone", {.path = path, .status = 500, .body = QByteArray()}, HTTPStatusFailure(500).text()},
        {"an array",
         {.path = path, .status = 200, .body = QByteArray("[]")},
         QStringLiteral("Unsupported server response.")},
        {"an empty body",
         {.path = path, .status = 200, .body = QByteArray()},
         QStringLiteral("The server's reply could not be read.")},
        {"a bare string",
         {.path = path, .status = 200, .body = QByteArray("\"ok\"")},
         QStringLiteral("The server's reply could not be read.")},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // The rows are const, so the fault is copied before its count is set. It is used up by a
        // single request and can't reach the next case.
        Fault fault = test.fault;
        fault.times = 1;
        standin->setFault(fault);
        EXPECT_EQ(failureOf(social::fetchThreads(*api, {})), test.text);
    }
    // An object reply is all a send needs; a list in its place is the wrong shape.
    standin->setFault({.path = QStringLiteral("/api/messages"), .status = 200, .body = QByteArray("[1]"), .times = 1});
    // The status is 200, so only the shape of the reply can make this send fail.
    EXPECT_EQ(failureOf(social::sendText(*api, QStringLiteral("Bence"), QStringLiteral("hi"), {})),
              QStringLiteral("Unsupported server response."));
    // Marking read does not look at the reply at all.
    standin->setFault(
        {.path = QStringLiteral("/api/messages/read"), .status = 200, .body = QByteArray("[1]"), .times = 1});
    // Would throw, and so fail the test, if the reply were checked as it is for a send; the fault
    // is the same list.
    await(social::markRead(*api, QStringLiteral("Bence"), {}));

    await(api->signOut({}));
    // No fault is set for this one: having signed out is enough to get the request to sign in.
    EXPECT_EQ(failureOf(social::fetchFriends(*api, {})), QStringLiteral("Please sign in to use friends and messages."));
}

// Each kind of text has a limit of its own, and each reply below puts an oversized one in its
// place. The last reply shows the other side, that a long but permitted message is not cut.
TEST_F(SocialCalls, TextsPastTheirLimitsArriveElided)
{
    // Ten mebibytes of one name or message: read whole, they would be laid out whole by the lists.
    const QString huge = scrambledLetters(10 * 1024 * 1024);
    const QString large = huge.left(1024 * 1024); // for a reply that carries several
    // The text expected from a cut: the first limit characters and then one ellipsis, U+2026, so
    // the result is one character longer than the limit.
    const auto elided = [&](int limit) { return huge.left(limit) + QChar(0x2026); };
    // Builds one JSON object from pairs of key and value, to keep the rows below short.
    const auto row = [](std::initializer_list<QPair<QString, QJsonValue>> members) {
        QJsonObject object;
        for (const auto &[key, value] : members)
            object.insert(key, value);
        return object;
    };
    // Wraps a single row in a list under the given key, the shape that the friends, threads and
    // messages replies share.
    const auto body = [](const char *key, const QJsonObject &row) {
        return QJsonDocument(QJsonObject{{QLatin1String(key), QJsonArray{row}}}).toJson(QJsonDocument::Compact);
    };
    standin->setFault({.path = QStringLiteral("/api/friends"),
                       .status = 200,
                       .body = body("friends", row({{"id", 7}, {"username", huge}})),
                       .times = 1});
    const QList<SocialUser> friends = await(social::fetchFriends(*api, {}));
    ASSERT_EQ(friends.size(), 1);
    // The name is cut while the reply is read, before the list gets it, and the thread below uses
    // the same limit for its name.
    EXPECT_EQ(friends.first().name, elided(socialNameLimit));

    standin->setFault({.path = QStringLiteral("/api/messages/threads"),
                       .status = 200,
                       .body = body("threads", row({{"id", 3}, {"username", huge}, {"last", huge}})),
                       .times = 1});
    const QList<ChatThread> threads = await(social::fetchThreads(*api, {}));
    ASSERT_EQ(threads.size(), 1);
    EXPECT_EQ(threads.first().username, elided(socialNameLimit));
    // The preview in the list of conversations has its own limit, apart from the one for a message
    // in an open conversation, checked next.
    EXPECT_EQ(threads.first().last, elided(chatPreviewLimit));

    standin->setFault({.path = QStringLiteral("/api/messages"),
                       .status = 200,
                       .body = body("messages", row({{"id", 9}, {"body", huge}})),
                       .times = 1});
    const QList<ChatMessage> messages = await(social::fetchMessages(*api, QStringLiteral("Bence"), {}));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().text, elided(chatMessageLimit));

    standin->setFault(
        {.path = QStringLiteral("/api/user/42"),
         .status = 200,
         .body
         = QJsonDocument(QJsonObject{{"user", row({{"id", 42}, {"username", huge}, {"bio", large}, {"status", large}})},
                                     {"activity", QJsonArray{row({{"title", large}})}}})
               .toJson(QJsonDocument::Compact),
         .times = 1});
    // One reply with four oversized texts, each of which must be cut to its own limit.
    const PublicProfile profile = await(social::fetchPublicProfile(*api, 42, now(), {}));
    EXPECT_EQ(profile.user.username, elided(socialNameLimit));
    EXPECT_EQ(profile.user.bio, elided(profileBioLimit));
    EXPECT_EQ(profile.user.status, elided(profileStatusLimit));
    // The title is cut first and the episode added after it, so the ending stays readable however
    // long the title is. The row gives no episode number, and it is read as 1.
    EXPECT_EQ(profile.activity, QStringList{elided(Anime::titleLimit) + QStringLiteral(" · Episode 1")});

    // A message as long as the app may send comes whole.
    const QString longest = QStringLiteral("> ") + QString(80, u'q') + u'\n' + QString(2000, u'a');
    standin->setFault({.path = QStringLiteral("/api/messages"),
                       .status = 200,
                       .body = body("messages", row({{"id", 9}, {"body", longest}})),
                       .times = 1});
    EXPECT_EQ(texts(await(social::fetchMessages(*api, QStringLiteral("Bence"), {}))), QStringList{longest});
}

// Tried on a call that returns a list and on one that returns nothing, each stopped while its
// request is waiting for an answer.
TEST_F(SocialCalls, AStoppedCallEndsAsACancellationNotAFailure)
{
    for (const QString &path : {QStringLiteral("/api/messages"), QStringLiteral("/api/friends/request")}) {
        SCOPED_TRACE(path.toStdString());
        standin->setFault({.path = path, .hang = true, .times = 1});
        // Made anew for each path, because a stop source that was once told to stop stays that
        // way.
        std::stop_source source;
        // None means still running; the other three are the ways that a call can end, so a wrong
        // ending shows up as what it was.
        enum class End { None, Returned, Failed, Cancelled } end = End::None;
        // Runs the call and notes how it ended, with nothing thrown further. The function is taken
        // by value, so it lives in the coroutine's own frame for as long as the call is suspended.
        const auto run = [&](std::function<QCoro::Task<>()> call) -> QCoro::Task<> {
            try {
                co_await call();
                end = End::Returned;
            } catch (const Cancelled &) {
                end = End::Cancelled;
            } catch (const Failure &) {
                end = End::Failed;
            }
        };
        // Started but not awaited, so that the test can go on and stop it. The first lambda is
        // wrapped in a std::function by name, because two different lambdas have no common type
        // for the conditional to yield; the second then converts to it.
        const auto running = run(path == u"/api/messages"
                                     ? std::function<QCoro::Task<>()>([&] {
                                           return discard(social::fetchMessages(*api, "Bence", source.get_token()));
                                       })
                                     : [&] { return social::sendFriendRequest(*api, "aurora.w", source.get_token()); });
        // The stop has to come after the request has reached the service; earlier, it would only
        // show that a call can be stopped before it sends anything.
        ASSERT_TRUE(waitUntil([&] { return !standin->requests(QStringLiteral("service"), path).isEmpty(); }));
        // Still waiting, so the ending seen below is brought about by the stop and not by a reply
        // or an error.
        EXPECT_EQ(end, End::None);
        source.request_stop();
        // The ending may come a little later than the request to stop, so it is waited for before
        // it is compared.
        ASSERT_TRUE(waitUntil([&] { return end != End::None; }));
        EXPECT_EQ(end, End::Cancelled);
    }
}

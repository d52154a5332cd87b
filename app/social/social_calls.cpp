/*
 * Carries out the social requests (friends, profiles, threads and messages) and turns their
 * replies into records. Apart from markRead and fetchMessagesBody, which call the client directly,
 * each request goes through requestObject, and the fetches then hand its object to a synchronous
 * read function that needs no network. Those readers skip rows they can't use and fill in absent
 * fields, but a profile without a user throws. Nothing is kept between calls, and the stop token
 * is checked again after each reply.
 */
#include "social_calls.h"

#include "app/client/api_client.h"
#include "app/client/reply_reading.h"
#include "app/watchlist/watchlist_model.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/task_scope.h"
#include "platform/text.h"

#include <limits>

namespace orvane::social {

namespace {

// Rows keep the order of the reply, and a row that Record::parse turns down is left out without
// failing the rest. A list that can't be read gives an empty result, so the caller can't tell it
// from a list with no rows.
template<typename Record>
QList<Record> readRows(const QJsonObject &reply, QStringView key)
{
    QList<Record> records;
    for (const QJsonObject &row : json::objects(reply, key).value_or(QList<QJsonObject>())) {
        if (auto record = Record::parse(row))
            records.append(std::move(*record));
    }
    return records;
}

QString decimal(qint64 id)
{
    return QString::number(id);
}

// A call whose reply must be an object.
QCoro::Task<QJsonObject> requestObject(APIClient &api, QString path, QByteArray method, APIClient::Query query,
                                       std::optional<QJsonObject> body, std::stop_token stop)
{
    const QByteArray reply
        = co_await api.request(std::move(path), std::move(method), std::move(query), std::move(body), stop);
    // The stop may have come while the reply was on its way, so it is checked after the await and
    // before the reply is read.
    throwIfStopped(stop);
    co_return replyObject(reply);
}

// The object is dropped, but waiting for it lets a failure in the request or in reading its reply
// reach the sender.
QCoro::Task<> postMessage(APIClient &api, QJsonObject body, std::stop_token stop)
{
    co_await requestObject(api, QStringLiteral("/api/messages"), "POST", {}, std::move(body), stop);
}

} // namespace

QList<SocialUser> readUsers(const QJsonObject &reply, QStringView key)
{
    return readRows<SocialUser>(reply, key);
}

QList<ChatThread> readThreads(const QJsonObject &reply)
{
    return readRows<ChatThread>(reply, u"threads");
}

QList<ChatMessage> readMessages(const QJsonObject &reply)
{
    return readRows<ChatMessage>(reply, u"messages");
}

// Unlike readThreads, this keeps a reply without a thread list (no value) apart from one with
// nothing unread (0). A thread without an unread count adds 0.
std::optional<qint64> readUnreadTotal(const QJsonObject &reply)
{
    const std::optional<QList<QJsonObject>> threads = json::objects(reply, u"threads");
    if (!threads)
        return std::nullopt;
    qint64 total = 0;
    for (const QJsonObject &thread : *threads) {
        const qint64 unread = json::integer(thread, u"unread").value_or(0);
        // The builtin stores the wrapped sum even when it reports an overflow, so total has to be
        // replaced. Only two numbers of the same sign can overflow, so the sign of unread tells
        // which limit was passed: the maximum plus 1 wraps to the minimum and is set back to the
        // maximum.
        if (__builtin_add_overflow(total, unread, &total))
            total = unread > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return total;
}

std::optional<qint64> readRequestTotal(const QJsonObject &reply)
{
    const std::optional<QList<QJsonObject>> requests = json::objects(reply, u"requests");
    if (!requests)
        return std::nullopt;
    // Rows are counted without being parsed, so the total can be larger than the list that
    // readUsers makes of the same reply.
    return qint64(requests->size());
}

QString activityLine(const QJsonObject &row)
{
    // The title is cut before the episode is added, so a long title never pushes the number out. A
    // row with neither field reads "Anime · Episode 1".
    const QString title
        = elideGraphemes(json::text(row, u"title").value_or(QStringLiteral("Anime")), Anime::titleLimit);
    const qint64 episode = json::integer(row, u"episode").value_or(1);
    return title + QStringLiteral(" · Episode ") + QString::number(episode);
}

// The user is the one part that must be there: unreadable lists leave the watchlist and the
// activity empty, and an absent friendStatus reads as "none".
PublicProfile readPublicProfile(const QJsonObject &reply, double nowSeconds)
{
    const auto object = json::object(reply, u"user");
    const auto user = object ? NativeUser::parse(*object) : std::nullopt;
    // Without the user there is no profile to show, only a reply of the wrong shape.
    if (!user)
        throw AppFailure(QStringLiteral("Unsupported server response."));
    PublicProfile profile{*user, {}, {}, json::text(reply, u"friendStatus").value_or(QStringLiteral("none"))};
    // Another person's texts, as long as the service sends them: cut before the profile page lays them out.
    profile.user.username = elideGraphemes(profile.user.username, socialNameLimit);
    // An absent bio or status stays unset and does not become an empty text.
    if (profile.user.bio)
        profile.user.bio = elideGraphemes(*profile.user.bio, profileBioLimit);
    if (profile.user.status)
        profile.user.status = elideGraphemes(*profile.user.status, profileStatusLimit);
    for (const QJsonObject &row : json::objects(reply, u"watchlist").value_or(QList<QJsonObject>())) {
        // Items for which no anime comes back are left out, so the list can be shorter than the
        // one in the reply.
        if (auto anime = watchlistItemAnimeID(row, nowSeconds))
            profile.watchlist.append(std::move(*anime));
    }
    for (const QJsonObject &row : json::objects(reply, u"activity").value_or(QList<QJsonObject>()))
        profile.activity.append(activityLine(row));
    return profile;
}

// A missing count reads as 0 here, while the two totals above return no value for a missing list.
qint64 readFriendCount(const QJsonObject &reply)
{
    return json::integer(reply, u"friends").value_or(0);
}

// The client is held by reference across the await, so it must outlive the task. The text and the
// stop token are taken by value and live in the coroutine, so a caller may pass temporaries.
QCoro::Task<QList<SocialUser>> searchUsers(APIClient &api, QString text, std::stop_token stop)
{
    const QJsonObject reply = co_await requestObject(api, QStringLiteral("/api/user/search"), "GET",
                                                     {{QStringLiteral("q"), text}}, {}, stop);
    co_return readUsers(reply, u"users");
}

QCoro::Task<QList<SocialUser>> fetchFriends(APIClient &api, std::stop_token stop)
{
    const QJsonObject reply = co_await requestObject(api, QStringLiteral("/api/friends"), "GET", {}, {}, stop);
    co_return readUsers(reply, u"friends");
}

QCoro::Task<QList<SocialUser>> fetchFriendRequests(APIClient &api, std::stop_token stop)
{
    const QJsonObject reply = co_await requestObject(api, QStringLiteral("/api/friends/requests"), "GET", {}, {}, stop);
    co_return readUsers(reply, u"requests");
}

// A request names the other person by username, while accepting and removing go by numeric id.
QCoro::Task<> sendFriendRequest(APIClient &api, QString username, std::stop_token stop)
{
    co_await requestObject(api, QStringLiteral("/api/friends/request"), "POST", {},
                           QJsonObject{{QStringLiteral("username"), username}}, stop);
}

QCoro::Task<> acceptFriendRequest(APIClient &api, qint64 requesterId, std::stop_token stop)
{
    co_await requestObject(api, QStringLiteral("/api/friends/accept"), "POST", {},
                           QJsonObject{{QStringLiteral("requesterId"), requesterId}}, stop);
}

QCoro::Task<> removeFriend(APIClient &api, qint64 userId, std::stop_token stop)
{
    co_await requestObject(api, QStringLiteral("/api/friends/") + decimal(userId), "DELETE", {}, {}, stop);
}

QCoro::Task<PublicProfile> fetchPublicProfile(APIClient &api, qint64 userId, double nowSeconds, std::stop_token stop)
{
    const QJsonObject reply
        = co_await requestObject(api, QStringLiteral("/api/user/") + decimal(userId), "GET", {}, {}, stop);
    co_return readPublicProfile(reply, nowSeconds);
}

QCoro::Task<qint64> fetchFriendCount(APIClient &api, qint64 userId, std::stop_token stop)
{
    const QJsonObject reply = co_await requestObject(api, QStringLiteral("/api/user/stats"), "GET",
                                                     {{QStringLiteral("id"), decimal(userId)}}, {}, stop);
    co_return readFriendCount(reply);
}

QCoro::Task<QList<ChatThread>> fetchThreads(APIClient &api, std::stop_token stop)
{
    const QJsonObject reply = co_await requestObject(api, QStringLiteral("/api/messages/threads"), "GET", {}, {}, stop);
    co_return readThreads(reply);
}

// Asks the same path as fetchThreads but sums the raw rows, so a thread that ChatThread::parse
// would turn down still counts.
QCoro::Task<std::optional<qint64>> fetchUnreadTotal(APIClient &api, std::stop_token stop)
{
    co_return readUnreadTotal(
        co_await requestObject(api, QStringLiteral("/api/messages/threads"), "GET", {}, {}, stop));
}

QCoro::Task<std::optional<qint64>> fetchRequestTotal(APIClient &api, std::stop_token stop)
{
    co_return readRequestTotal(
        co_await requestObject(api, QStringLiteral("/api/friends/requests"), "GET", {}, {}, stop));
}

QCoro::Task<QJsonObject> fetchMessagesReply(APIClient &api, QString username, std::stop_token stop)
{
    co_return co_await requestObject(api, QStringLiteral("/api/messages"), "GET", {{QStringLiteral("with"), username}},
                                     {}, stop);
}

// Returns the bytes unread, even if they hold no object. That is left to parseMessages, which uses
// neither the client nor the stop token and so can run apart from the request.
QCoro::Task<QByteArray> fetchMessagesBody(APIClient &api, QString username, std::stop_token stop)
{
    const QByteArray reply
        = co_await api.request(QStringLiteral("/api/messages"), "GET", {{QStringLiteral("with"), username}}, {}, stop);
    throwIfStopped(stop);
    co_return reply;
}

// Run on the result of fetchMessagesBody, this gives what fetchMessages does in one step.
QList<ChatMessage> parseMessages(const QByteArray &body)
{
    return readMessages(replyObject(body));
}

QCoro::Task<QList<ChatMessage>> fetchMessages(APIClient &api, QString username, std::stop_token stop)
{
    co_return readMessages(co_await fetchMessagesReply(api, std::move(username), stop));
}

QCoro::Task<> markRead(APIClient &api, QString username, std::stop_token stop)
{
    // The reply is dropped without being read, so its shape doesn't matter here, unlike in the
    // calls that go through requestObject.
    co_await api.request(QStringLiteral("/api/messages/read"), "POST", {},
                         QJsonObject{{QStringLiteral("with"), username}}, stop);
    // A stop noticed here doesn't undo the request: the service has already answered it.
    throwIfStopped(stop);
}

QCoro::Task<> sendText(APIClient &api, QString to, QString body, std::stop_token stop)
{
    co_await postMessage(api, QJsonObject{{QStringLiteral("to"), to}, {QStringLiteral("body"), body}}, stop);
}

QCoro::Task<> sendPicture(APIClient &api, QString to, QString dataURL, std::stop_token stop)
{
    co_await postMessage(api, QJsonObject{{QStringLiteral("to"), to}, {QStringLiteral("image"), dataURL}}, stop);
}

// Differs from sendPicture in that the message carries a body field beside the image.
QCoro::Task<> sendCallAttachment(APIClient &api, QString to, QString dataURL, std::stop_token stop)
{
    co_await postMessage(api,
                         QJsonObject{{QStringLiteral("to"), to},
                                     {QStringLiteral("body"), QLatin1String("")},
                                     {QStringLiteral("image"), dataURL}},
                         stop);
}

// The id travels in the path and no body is sent, yet the reply must still be an object.
QCoro::Task<> deleteMessage(APIClient &api, qint64 messageId, std::stop_token stop)
{
    co_await requestObject(api, QStringLiteral("/api/messages/") + decimal(messageId), "DELETE", {}, {}, stop);
}

} // namespace orvane::social

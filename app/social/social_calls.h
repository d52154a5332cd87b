#pragma once
// Every call of friends and messages, each through the one service client with the viewer's cookies,
// and the readers of their replies. A call throws what APIClient::request throws, AppFailure "Unsupported
// server response." for JSON that is not an object, and Cancelled once its stop was requested. Inside an
// accepted reply nothing fails: a missing or malformed list reads as empty and a malformed row is skipped.

#include "social_records.h"

#include "app/client/anime.h"
#include "app/client/native_user.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <stop_token>

namespace orvane {

class APIClient;

// One user's public profile, as the profile screen shows it.
struct PublicProfile
{
    NativeUser user;
    QList<Anime> watchlist;
    QStringList activity; // finished lines: "<title> · Episode <n>"
    QString friendStatus; // "incoming", "sent", "friends"; "none" or anything else for no relation

    friend bool operator==(const PublicProfile &, const PublicProfile &) = default;
};

namespace social {

// The rows under `key` read by the record's reader, in the service's order. A key that is missing, holds
// no array, or holds an array with anything but objects gives no rows at all.
QList<SocialUser> readUsers(const QJsonObject &reply, QStringView key);
QList<ChatThread> readThreads(const QJsonObject &reply);
QList<ChatMessage> readMessages(const QJsonObject &reply);
// GET "/api/user/<id>"; a reply without a readable "user" is of the wrong shape and throws AppFailure.
// `nowSeconds` dates the watchlist's titles as the catalogue does.
PublicProfile readPublicProfile(const QJsonObject &reply, double nowSeconds);
// One activity row as its line; the title defaults to "Anime" and the episode to 1.
QString activityLine(const QJsonObject &row);
// GET "/api/user/stats": "friends" when it is a whole number, else 0.
qint64 readFriendCount(const QJsonObject &reply);
// The counts of the hub's two badges, read from the whole reply: the "unread" whole numbers of every
// conversation summed (a row without one adds nothing; the sum stops at the ends of the 64-bit range),
// and the number of requests. Absent when the list is missing or holds anything but objects: a badge
// then keeps the count it shows.
std::optional<qint64> readUnreadTotal(const QJsonObject &reply);
std::optional<qint64> readRequestTotal(const QJsonObject &reply);

// Users whose names match `text`, sent as it is.
QCoro::Task<QList<SocialUser>> searchUsers(APIClient &api, QString text, std::stop_token stop);
QCoro::Task<QList<SocialUser>> fetchFriends(APIClient &api, std::stop_token stop);
// The users who have asked the viewer for friendship.
QCoro::Task<QList<SocialUser>> fetchFriendRequests(APIClient &api, std::stop_token stop);
QCoro::Task<> sendFriendRequest(APIClient &api, QString username, std::stop_token stop);
QCoro::Task<> acceptFriendRequest(APIClient &api, qint64 requesterId, std::stop_token stop);
// Ends a friendship, or declines that user's request: the service treats both alike.
QCoro::Task<> removeFriend(APIClient &api, qint64 userId, std::stop_token stop);
QCoro::Task<PublicProfile> fetchPublicProfile(APIClient &api, qint64 userId, double nowSeconds, std::stop_token stop);
QCoro::Task<qint64> fetchFriendCount(APIClient &api, qint64 userId, std::stop_token stop);

QCoro::Task<QList<ChatThread>> fetchThreads(APIClient &api, std::stop_token stop);
// The badges' counts, by the readers above.
QCoro::Task<std::optional<qint64>> fetchUnreadTotal(APIClient &api, std::stop_token stop);
QCoro::Task<std::optional<qint64>> fetchRequestTotal(APIClient &api, std::stop_token stop);
// The conversation with `username`, oldest first: read into messages, or as the reply object for a caller
// that reads the rows by its own rules.
QCoro::Task<QList<ChatMessage>> fetchMessages(APIClient &api, QString username, std::stop_token stop);
QCoro::Task<QJsonObject> fetchMessagesReply(APIClient &api, QString username, std::stop_token stop);
// The same reply as the service sent it, for a caller that reads it off the main thread with
// `parseMessages`, which throws what the other readers of a reply throw.
QCoro::Task<QByteArray> fetchMessagesBody(APIClient &api, QString username, std::stop_token stop);
QList<ChatMessage> parseMessages(const QByteArray &body);
// Marks the conversation read. The reply is not looked at; only the call's own failures are thrown.
QCoro::Task<> markRead(APIClient &api, QString username, std::stop_token stop);
// A text, or a share card in its text form.
QCoro::Task<> sendText(APIClient &api, QString to, QString body, std::stop_token stop);
// A chat picture as a data URL, with no text.
QCoro::Task<> sendPicture(APIClient &api, QString to, QString dataURL, std::stop_token stop);
// A voice note or photo of the call room: an empty text beside the data URL.
QCoro::Task<> sendCallAttachment(APIClient &api, QString to, QString dataURL, std::stop_token stop);
QCoro::Task<> deleteMessage(APIClient &api, qint64 messageId, std::stop_token stop);

} // namespace social

} // namespace orvane

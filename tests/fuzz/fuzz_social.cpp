// The readers of the friends and messages replies over any JSON object: a list holding anything but objects
// reads as empty and otherwise keeps no more rows than it was sent, a record never comes half filled, the
// badges' counts are the saturated sum and the count of the rows, a public profile is either whole or a
// failure, no text is longer than its field's limit and its ellipsis, and every share card read from a
// message reads back the same from its own text.

#include "fuzz_support.h"

#include "app/social/share_card.h"
#include "app/social/social_calls.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/text.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

using namespace orvane;
using orvane::fuzz::require;

namespace {

constexpr double now = 1767225600; // 2026-01-01 00:00 UTC, so that a run is repeatable

// The rows under `key`, or none when the key holds no array of objects alone.
std::optional<qsizetype> objectRows(const QJsonObject &reply, const QString &key)
{
    const QJsonValue value = reply.value(key);
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray rows = value.toArray();
    for (const QJsonValue &row : rows) {
        if (!row.isObject())
            return std::nullopt;
    }
    return rows.size();
}

template<typename Record>
void requireRowBound(const QList<Record> &records, const QJsonObject &reply, const QString &key)
{
    const std::optional<qsizetype> rows = objectRows(reply, key);
    require(rows ? records.size() <= *rows : records.isEmpty(),
            "a list keeps at most its rows, and none unless every row is an object");
}

void requireCardRoundTrip(const QString &body)
{
    const std::optional<ShareCard> card = ShareCard::parse(body);
    if (!card)
        return;
    require(ShareCard::parse(card->text()) == card, "a card reads back the same from its own text");
}

void checkUsers(const QJsonObject &reply)
{
    for (const QString &key : {QStringLiteral("users"), QStringLiteral("friends"), QStringLiteral("requests")}) {
        const QList<SocialUser> users = social::readUsers(reply, key);
        requireRowBound(users, reply, key);
        for (const SocialUser &user : users) {
            require(qHash(user) == qHash(SocialUser(user)), "a user hashes as its copy");
            require(graphemeCount(user.name) <= socialNameLimit + 1, "a user name keeps to its limit");
        }
    }
}

void checkThreads(const QJsonObject &reply)
{
    const QList<ChatThread> threads = social::readThreads(reply);
    requireRowBound(threads, reply, QStringLiteral("threads"));
    for (const ChatThread &thread : threads) {
        require(!thread.lastAt || thread.lastAt->isValid(), "a thread's latest time is valid when present");
        requireCardRoundTrip(thread.last);
        require(graphemeCount(thread.username) <= socialNameLimit + 1, "a thread's name keeps to its limit");
        require(graphemeCount(thread.last) <= chatPreviewLimit + 1, "a thread's preview keeps to its limit");
    }

    // The unread badge: the sum of every whole "unread", held at the ends of the 64-bit range.
    const std::optional<qint64> unread = social::readUnreadTotal(reply);
    const std::optional<qsizetype> rows = objectRows(reply, QStringLiteral("threads"));
    require(unread.has_value() == rows.has_value(), "the unread count is there exactly when the threads are");
    if (unread) {
        __int128 sum = 0;
        for (const QJsonValue &row : reply.value(u"threads").toArray()) {
            sum += json::integer(row.toObject(), u"unread").value_or(0);
            sum = std::clamp<__int128>(sum, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
        }
        require(*unread == qint64(sum), "the unread count is the rows' sum, held at the ends of the 64-bit range");
    }

    const std::optional<qint64> requests = social::readRequestTotal(reply);
    const std::optional<qsizetype> requestRows = objectRows(reply, QStringLiteral("requests"));
    require(requests == (requestRows ? std::optional<qint64>(*requestRows) : std::nullopt),
            "the request count is the number of request rows");
}

void checkMessages(const QJsonObject &reply, const QByteArray &body)
{
    const QList<ChatMessage> messages = social::readMessages(reply);
    requireRowBound(messages, reply, QStringLiteral("messages"));
    for (const ChatMessage &message : messages) {
        require(message.delivery == ChatMessage::Delivery::Sent, "a message from the service is delivered");
        require(!message.at || message.at->isValid(), "a message's time is valid when present");
        requireCardRoundTrip(message.text);
        require(graphemeCount(message.text) <= chatMessageLimit + 1, "a message keeps to its limit");
    }
    require(social::parseMessages(body) == messages, "the reply's bytes read as its object does");
}

void checkProfile(const QJsonObject &reply)
{
    try {
        const PublicProfile profile = social::readPublicProfile(reply, now);
        require(reply.value(u"user").isObject(), "a profile comes only with its user");
        require(profile.activity.size() == objectRows(reply, QStringLiteral("activity")).value_or(0),
                "every activity row is one line");
        for (const Anime &title : profile.watchlist)
            require(title.id >= 1, "a watchlist title has an id of 1 or more");
    } catch (const AppFailure &) {
        // A reply without a readable user is of the wrong shape.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzz::bytesOf(data, size);
    const std::optional<QJsonObject> reply = fuzz::objectOf(data, size);
    if (!reply) {
        // The messages reader takes the bytes; anything but an object is a reply of the wrong shape.
        try {
            (void)social::parseMessages(body);
            require(false, "a body that is no JSON object is refused");
        } catch (const AppFailure &) {
        }
        return 0;
    }
    checkUsers(*reply);
    checkThreads(*reply);
    checkMessages(*reply, body);
    checkProfile(*reply);
    (void)social::readFriendCount(*reply);
    return 0;
}

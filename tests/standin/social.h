#pragma once
// Friends and messages on the stand-in service: user search, friendships and friend requests, public
// counters, conversations with read markers, pictures and deletion. A few people with accounts of their
// own are there from the start, some already friends of the demo account, one asking to be, one asked,
// with conversations to read. A test adds its own through the control path. Shared by every request
// thread behind one lock.

#include "accounts.h"
#include "catalog.h"
#include "reply.h"
#include "title_json.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace standin {

class Social
{
public:
    static constexpr int messageMaximum = 2000; // characters as people count them
    static constexpr int searchMaximum = 20;
    // The password of every account that is there from the start.
    static constexpr const char *peoplePassword = "orvane-friend-2024";
    static constexpr const char *seedPath = "/__standin/social";

    Social(const Catalog &catalog, Accounts &accounts, const Addresses &addresses, qint64 now);

    // "/api/user/search", "/api/user/stats", "/api/friends…" and "/api/messages…".
    static bool handles(const std::string &path);
    Reply handle(const httplib::Request &request, std::optional<qint64> viewer, qint64 now);

    // What the public profile of `shown` adds to its user: the watchlist, the recent activity and how the
    // viewer stands to them ("friendStatus").
    void addToProfile(QJsonObject &reply, qint64 shown, std::optional<qint64> viewer, qint64 now);
    // A title the account watched, for its activity.
    void noteWatched(qint64 account, qint64 animeId, qint64 episode, qint64 now);

    // POST of the control path: {"users": [{"username", "password", "email"?, "avatar"?}],
    // "friends": [[a, b]], "requests": [[from, to]], "messages": [{"from", "to", "body"?, "image"?,
    // "at"?, "read"?, "id"?}]}, people named by username. Answers {"users": {username: id}}.
    Reply seed(const httplib::Request &request, qint64 now);

private:
    struct Message
    {
        qint64 id = 0;
        qint64 from = 0;
        qint64 to = 0;
        QString body;
        std::optional<QString> image;
        qint64 at = 0;
        bool read = false; // by its recipient
    };
    struct Activity
    {
        qint64 animeId = 0;
        qint64 episode = 1;
        qint64 at = 0;
    };
    using Pair = std::pair<qint64, qint64>;
    static Pair couple(qint64 a, qint64 b) { return {std::min(a, b), std::max(a, b)}; }

    void seedPeople(qint64 now);
    qint64 addPerson(const QString &username, const QString &password, const QString &email);
    void addMessageLocked(Message message);
    QJsonObject userRow(qint64 id);
    QJsonObject messageRow(const Message &message, qint64 viewer);
    QString relationLocked(qint64 viewer, qint64 shown) const;

    Reply search(const httplib::Request &request, qint64 viewer);
    Reply stats(const httplib::Request &request);
    Reply friends(qint64 viewer);
    Reply requests(qint64 viewer);
    Reply askFriend(const httplib::Request &request, qint64 viewer, qint64 now);
    Reply accept(const httplib::Request &request, qint64 viewer);
    Reply removeFriend(qint64 viewer, qint64 other);
    Reply threads(qint64 viewer);
    Reply messages(const httplib::Request &request, qint64 viewer);
    Reply markRead(const httplib::Request &request, qint64 viewer);
    Reply send(const httplib::Request &request, qint64 viewer, qint64 now);
    Reply deleteMessage(qint64 viewer, qint64 id);

    const Catalog &m_catalog;
    Accounts &m_accounts;
    const Addresses &m_addresses;
    std::mutex m_mutex;
    std::set<Pair> m_friends;                           // the lower id first
    std::map<Pair, qint64> m_requests;                  // (asking, asked) to when
    std::vector<Message> m_messages;                    // in the order written
    std::map<Pair, qint64> m_threadIds;                 // one conversation row per couple
    std::map<qint64, std::vector<Activity>> m_activity; // newest last
    qint64 m_nextMessageId = 1;
    qint64 m_nextThreadId = 1;
};

} // namespace standin

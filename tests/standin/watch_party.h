#pragma once
// The watch-party rooms of the stand-in service: a room is made for one episode of a title and named by
// a six-character code; its members are the names that made, joined or polled it; it keeps a short chat,
// the latest reactions, and the newest play, pause or seek with the time it applies to, the client that
// sent it and an "updatedAt" that starts at 0 and rises by one with each control. Nobody needs to be
// signed in. Anyone may post to a room, so a test acts as another member by posting with a client id and
// a name of its own. Shared by every request thread behind one lock.

#include "catalog.h"
#include "reply.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <vector>

namespace standin {

class WatchParties
{
public:
    static constexpr int codeLength = 6;
    static constexpr int nameLimit = 30;        // characters kept of a member's name
    static constexpr int messageLimit = 300;    // characters kept of a chat line
    static constexpr size_t messagesKept = 100; // the oldest lines go first
    static constexpr size_t reactionsKept = 20;

    explicit WatchParties(const Catalog &catalog);

    static bool handles(const std::string &path);
    Reply handle(const httplib::Request &request);

private:
    struct Line
    {
        QString name;
        QString text;
    };
    struct Room
    {
        qint64 animeId = 0;
        qint64 episode = 0;
        QStringList members;
        std::vector<Line> messages;
        std::vector<Line> reactions; // name and emoji
        qint64 updatedAt = 0;
        QString lastClient;
        QString action;
        double time = 0;
    };

    Reply create(const QJsonObject &body);
    Reply join(const QJsonObject &body);
    Reply state(const httplib::Request &request);
    Reply messages(const httplib::Request &request);
    Reply postMessage(const QJsonObject &body);
    Reply control(const QJsonObject &body);
    Reply reaction(const QJsonObject &body);

    // The room of that code, under the lock; null when there is none.
    Room *find(const QString &code);
    static void addMember(Room &room, const QString &name);
    static QJsonObject entered(const QString &code, const Room &room);

    const Catalog &m_catalog;
    std::mutex m_mutex;
    std::map<QString, Room> m_rooms;
};

} // namespace standin

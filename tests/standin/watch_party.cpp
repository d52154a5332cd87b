/*
 * Keeps watch party rooms in memory and answers the calls on them. handle splits a request by the
 * last part of its path, reads the JSON body of a POST and passes it to one method per call. Those
 * methods check their input first, then take the mutex, look the room up by its code and change or
 * report it. Clients learn of each other's actions by asking for state and messages.
 */
#include "watch_party.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTextBoundaryFinder>

namespace standin {

namespace {

const QString roomPrefix = QStringLiteral("/api/watchparty/");
// No 0, O, 1 or I: a code is read aloud and typed again.
const QString codeAlphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");

// Counts characters as a reader sees them, so a limit never splits one: a flag emoji is four
// QChars but one grapheme, and a count of 1 keeps all four.
QString firstGraphemes(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        // A negative boundary means the text ended before the count was reached; end then already
        // covers all of it.
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

// Accepts 3 and 3.0 alike, since JSON does not tell them apart. For 3.5 toInteger gives 0, the
// comparison fails and there is no value.
std::optional<qint64> integerOf(const QJsonValue &value)
{
    if (value.isDouble() && value.toDouble() == static_cast<double>(value.toInteger()))
        return value.toInteger();
    return std::nullopt;
}

std::optional<QJsonObject> bodyObject(const httplib::Request &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// Each call that takes a name passes it through here, so the same input gives the same member.
// Trimming comes before the cut, so leading spaces do not use up the limit. A value that is not a
// string ends as "Guest".
QString memberName(const QJsonValue &value)
{
    const QString name = firstGraphemes(value.toString().trimmed(), WatchParties::nameLimit);
    return name.isEmpty() ? QStringLiteral("Guest") : name;
}

Reply noRoom()
{
    return errorReply(404, QStringLiteral("This watch party does not exist."));
}

} // namespace

WatchParties::WatchParties(const Catalog &catalog) : m_catalog(catalog) {}

bool WatchParties::handles(const std::string &path)
{
    return QString::fromStdString(path).startsWith(roomPrefix);
}

// Expects a path that handles has accepted, because it cuts off the prefix by length without
// checking it again.
Reply WatchParties::handle(const httplib::Request &request)
{
    const QString call = QString::fromStdString(request.path).mid(roomPrefix.size());
    const bool get = request.method == "GET" || request.method == "HEAD";
    const bool post = request.method == "POST";
    if (get && call == u"state")
        return state(request);
    if (get && call == u"messages")
        return messages(request);
    if (!post) {
        // Tells a known call with the wrong method (405) from a call that does not exist (404). A
        // new call must be added here as well as to the dispatch below.
        const bool known = call == u"state" || call == u"messages" || call == u"create" || call == u"join"
            || call == u"control" || call == u"reaction";
        return known ? errorReply(405, QStringLiteral("Method not allowed."))
                     : errorReply(404, QStringLiteral("Not found."));
    }
    // The body is read before the call is chosen, so a POST to an unknown call gets 400 if its
    // body is not an object, and 404 otherwise.
    const std::optional<QJsonObject> body = bodyObject(request);
    if (!body)
        return errorReply(400, QStringLiteral("A JSON object is required."));
    if (call == u"create")
        return create(*body);
    if (call == u"join")
        return join(*body);
    if (call == u"messages")
        return postMessage(*body);
    if (call == u"control")
        return control(*body);
    if (call == u"reaction")
        return reaction(*body);
    return errorReply(404, QStringLiteral("Not found."));
}

// The caller must hold m_mutex and keep it for as long as it uses the pointer, which leads into
// m_rooms itself. The code must match exactly, letter case included.
WatchParties::Room *WatchParties::find(const QString &code)
{
    const auto it = m_rooms.find(code);
    return it == m_rooms.end() ? nullptr : &it->second;
}

// Members are known by name alone: two people called "Guest" share one entry. The list keeps the
// order in which names first appeared. The caller holds the mutex.
void WatchParties::addMember(Room &room, const QString &name)
{
    if (!room.members.contains(name))
        room.members.append(name);
}

QJsonObject WatchParties::entered(const QString &code, const Room &room)
{
    return QJsonObject{{QStringLiteral("roomId"), code},
                       {QStringLiteral("animeId"), room.animeId},
                       {QStringLiteral("episode"), room.episode}};
}

Reply WatchParties::create(const QJsonObject &body)
{
    const std::optional<qint64> animeId = integerOf(body.value(u"animeId"));
    const std::optional<qint64> episode = integerOf(body.value(u"episode"));
    if (!animeId || !episode || *episode < 1)
        return errorReply(400, QStringLiteral("animeId and episode are required."));
    if (!m_catalog.find(*animeId))
        return errorReply(404, QStringLiteral("Unknown title."));
    // Held from the search for a free code until the room is stored, so two calls at the same time
    // cannot take the same code.
    const std::lock_guard lock(m_mutex);
    QString code;
    do {
        // Without this, a retry after a taken code would append to it and give a code of double
        // length.
        code.clear();
        for (int i = 0; i < codeLength; ++i)
            code += codeAlphabet.at(QRandomGenerator::global()->bounded(int(codeAlphabet.size())));
    } while (m_rooms.contains(code));
    // The subscript creates the room; the loop has made sure that no room has this code yet.
    Room &room = m_rooms[code];
    room.animeId = *animeId;
    room.episode = *episode;
    addMember(room, memberName(body.value(u"name")));
    return jsonReply(200, entered(code, room));
}

Reply WatchParties::join(const QJsonObject &body)
{
    const QString code = body.value(u"roomId").toString();
    const std::lock_guard lock(m_mutex);
    Room *room = find(code);
    if (!room)
        return noRoom();
    // Joining again under the same name changes nothing and gets the same reply, so a client may
    // repeat the call.
    addMember(*room, memberName(body.value(u"name")));
    return jsonReply(200, entered(code, *room));
}

Reply WatchParties::state(const httplib::Request &request)
{
    const QString code = QString::fromStdString(request.get_param_value("roomId"));
    const std::lock_guard lock(m_mutex);
    Room *room = find(code);
    if (!room)
        return noRoom();
    // Asking for the state with a name also enters that member, so this GET can change the room.
    // Without a name it only reads.
    if (request.has_param("name"))
        addMember(*room, memberName(QString::fromStdString(request.get_param_value("name"))));
    // The reactions kept are sent whole each time and not removed, so a client that asks
    // repeatedly sees the same ones again.
    QJsonArray reactions;
    for (const Line &line : room->reactions)
        reactions.append(QJsonObject{{QStringLiteral("name"), line.name}, {QStringLiteral("emoji"), line.text}});
    QJsonObject reply{{QStringLiteral("members"), QJsonArray::fromStringList(room->members)},
                      {QStringLiteral("reactions"), reactions},
                      {QStringLiteral("updatedAt"), room->updatedAt},
                      {QStringLiteral("time"), room->time}};
    // Until somebody acts there is no action and no client to name.
    if (!room->action.isEmpty()) {
        reply.insert(QStringLiteral("action"), room->action);
        reply.insert(QStringLiteral("lastClient"), room->lastClient);
    }
    return jsonReply(200, reply);
}

// Only reads the room: unlike state, it takes no name and adds no member.
Reply WatchParties::messages(const httplib::Request &request)
{
    const QString code = QString::fromStdString(request.get_param_value("roomId"));
    const std::lock_guard lock(m_mutex);
    Room *room = find(code);
    if (!room)
        return noRoom();
    QJsonArray lines;
    for (const Line &line : room->messages)
        lines.append(QJsonObject{{QStringLiteral("name"), line.name}, {QStringLiteral("text"), line.text}});
    return jsonReply(200, QJsonObject{{QStringLiteral("messages"), lines}});
}

Reply WatchParties::postMessage(const QJsonObject &body)
{
    const QString text = firstGraphemes(body.value(u"text").toString(), messageLimit);
    // The check runs on the shortened text, so a message with nothing but spaces within the limit
    // is refused even if words follow. The text is stored with its outer spaces.
    if (text.trimmed().isEmpty())
        return errorReply(400, QStringLiteral("Write something first."));
    const std::lock_guard lock(m_mutex);
    Room *room = find(body.value(u"roomId").toString());
    if (!room)
        return noRoom();
    const QString name = memberName(body.value(u"name"));
    // Posting makes the sender a member even without a join before it.
    addMember(*room, name);
    room->messages.push_back({name, text});
    // Each call adds one line, so dropping the oldest one is enough to hold the list at
    // messagesKept.
    if (room->messages.size() > messagesKept)
        room->messages.erase(room->messages.begin());
    return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
}

// Records what was done and where in the playback, for the others to read through state. The three
// checks come before the lock, so a refused call leaves the room unchanged.
Reply WatchParties::control(const QJsonObject &body)
{
    const QString action = body.value(u"action").toString();
    if (action != u"play" && action != u"pause" && action != u"seek")
        return errorReply(400, QStringLiteral("action must be play, pause or seek."));
    const QJsonValue time = body.value(u"time");
    if (!time.isDouble() || time.toDouble() < 0)
        return errorReply(400, QStringLiteral("time must be a number of seconds, not negative."));
    if (!body.value(u"clientId").isString())
        return errorReply(400, QStringLiteral("clientId is required."));
    const std::lock_guard lock(m_mutex);
    Room *room = find(body.value(u"roomId").toString());
    if (!room)
        return noRoom();
    room->action = action;
    room->time = time.toDouble();
    room->lastClient = body.value(u"clientId").toString();
    // A counter, not a clock time: it grows by one with each accepted action, so a second pause at
    // the same second still shows as a change. The reply carries the new count to the client that
    // acted.
    ++room->updatedAt;
    return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("updatedAt"), room->updatedAt}});
}

Reply WatchParties::reaction(const QJsonObject &body)
{
    const QString emoji = body.value(u"emoji").toString();
    if (emoji.isEmpty())
        return errorReply(400, QStringLiteral("emoji is required."));
    const std::lock_guard lock(m_mutex);
    Room *room = find(body.value(u"roomId").toString());
    if (!room)
        return noRoom();
    // The sender is named but not added to the members, unlike in postMessage.
    room->reactions.push_back({memberName(body.value(u"name")), emoji});
    // Holds the list at reactionsKept in the same way as the messages, oldest out first.
    if (room->reactions.size() > reactionsKept)
        room->reactions.erase(room->reactions.begin());
    return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
}

} // namespace standin

/*
 * Keeps friendships, friend requests, messages and recent watch activity in memory and answers the
 * routes that read and change them. The constructor fills in a small cast of people; after that
 * handle picks the route, with the user counters open to everyone and the rest only for a
 * signed-in viewer. Names are resolved through Accounts first, then m_mutex is taken and held
 * while the shared lists are read or changed. Friendships are stored under the order-free key from
 * couple, whereas requests are stored as asker and asked, and relationLocked relies on that
 * difference. Profile and progress routes elsewhere use addToProfile and noteWatched.
 */
#include "social.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace standin {

namespace {

// Only digits match, so fixed names such as "requests" below the same prefix are not taken for an
// id. Eighteen digits at most keep the value within a signed 64-bit integer.
const QRegularExpression &friendPath()
{
    static const QRegularExpression path(QStringLiteral(R"(^/api/friends/(\d{1,18})$)"));
    return path;
}

// Follows the same digit rule as friendPath, so "threads" and "read" cannot match and the id
// cannot overflow.
const QRegularExpression &messagePath()
{
    static const QRegularExpression path(QStringLiteral(R"(^/api/messages/(\d{1,18})$)"));
    return path;
}

// Counts characters as a reader sees them, not UTF-16 units: one emoji made of two units counts as
// 1, and so does a letter followed by a combining accent. At the end toNextBoundary returns -1,
// which stops the loop, so an empty text gives 0.
int graphemes(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

std::optional<QJsonObject> bodyObject(const httplib::Request &request)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// Accepts a JSON number only if it is whole: 3.0 gives 3, while 3.5 and the string "3" give
// nothing.
std::optional<qint64> integerOf(const QJsonValue &value)
{
    if (value.isDouble() && value.toDouble() == static_cast<double>(value.toInteger()))
        return value.toInteger();
    return std::nullopt;
}

// Keeps an absent parameter apart from an empty one: "?q=" gives an empty string, no q at all
// gives nullopt. search answers the two differently.
std::optional<QString> parameter(const httplib::Request &request, const char *name)
{
    if (!request.has_param(name))
        return std::nullopt;
    return QString::fromStdString(request.get_param_value(name));
}

Reply methodNotAllowed()
{
    return errorReply(405, QStringLiteral("Method not allowed."));
}

// "ok" is inserted after the extra members, so it is true even if they contain a member of that
// name.
Reply ok(QJsonObject extra = {})
{
    extra.insert(QStringLiteral("ok"), true);
    return jsonReply(200, extra);
}

// A small picture as the chat carries one, in one flat colour.
QString pictureDataUrl(QRgb colour)
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer writes into the byte array in memory and must be open before the image can be
    // saved to it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

} // namespace

// Seeding happens during construction, before another thread can reach the object, which is why it
// runs without taking m_mutex. The demo account has to exist in Accounts by then if it is to get
// friends and messages.
Social::Social(const Catalog &catalog, Accounts &accounts, const Addresses &addresses, qint64 now)
    : m_catalog(catalog), m_accounts(accounts), m_addresses(addresses)
{
    seedPeople(now);
}

// Friends and messages are matched by prefix, so the paths with an id are covered too. Paths below
// the prefixes that no route knows are also claimed and get their answer from handle.
bool Social::handles(const std::string &path)
{
    return path == "/api/user/search" || path == "/api/user/stats" || path.starts_with("/api/friends")
        || path.starts_with("/api/messages");
}

// An existing username is reused as it is: its password and e-mail stay unchanged and the ones
// passed in are ignored. 0 means that the account could not be created, so callers that care must
// test for it.
qint64 Social::addPerson(const QString &username, const QString &password, const QString &email)
{
    if (const auto existing = m_accounts.findUsername(username))
        return *existing;
    return m_accounts.create(username, email, password).value_or(0);
}

// Creates the people first, because the lists, friendships and messages below refer to their ids.
// All times are offsets back from `now`, so the data looks recent whenever the program starts.
void Social::seedPeople(qint64 now)
{
    const QString password = QString::fromLatin1(peoplePassword);
    const auto person = [&](const char *name) {
        const QString username = QString::fromUtf8(name);
        return addPerson(username, password, username.toLower() + QStringLiteral("@people.orvane.test"));
    };
    // Optional on purpose: everything that involves this account comes after the check further
    // down, and the other people are created in either case.
    const std::optional<qint64> demo = m_accounts.findUsername(QStringLiteral("demo"));
    const qint64 hikari = person("hikari_fan");
    const qint64 bence = person("Bence");
    const qint64 tsuki = person("tsuki_no");
    const qint64 zsofi = person("Zsofi_K");
    person("aurora.w"); // known to nobody yet: someone to find by searching
    m_accounts.withAccount(bence, [](Account &account) {
        account.bio = QStringLiteral("Esti sorozatok, hétvégi maratonok.");
        return 0;
    });

    // The first titles that anyone may watch fill the people's lists and what they watched lately.
    std::vector<qint64> shown;
    // Takes up to four titles. With a smaller catalogue the list is shorter, and the code below
    // checks its size before using a position.
    for (const Title &title : m_catalog.titles()) {
        if (!title.isAdult && shown.size() < 4)
            shown.push_back(title.id);
    }
    m_accounts.withAccount(hikari, [&](Account &account) {
        for (const qint64 id : shown)
            account.watchlist.push_back({id, now - 86400, QStringLiteral("watching")});
        return 0;
    });
    // The first title gets episode 3 + 9 * 0 = 3 and the second episode 3 + 9 * 1 = 12. Adding i
    // to the time makes the second one second newer, which agrees with the rule that later entries
    // in the list are the more recent ones.
    for (size_t i = 0; i < shown.size() && i < 2; ++i)
        m_activity[hikari].push_back({shown[i], static_cast<qint64>(3 + 9 * i), now - 7200 + static_cast<qint64>(i)});
    if (shown.size() > 2)
        m_activity[bence].push_back({shown[2], 1, now - 3600});

    // The id 0 asks addMessageLocked to assign the next free one, and `ago` is given in seconds
    // before `now`.
    const auto message = [&](qint64 from, qint64 to, const char *body, qint64 ago, bool read,
                             std::optional<QString> image = std::nullopt) {
        addMessageLocked({0, from, to, QString::fromUtf8(body), std::move(image), now - ago, read});
    };
    message(bence, hikari, "Láttad már az új részt?", 5400, true);
    // Without the demo account seeding stops here, with the people, their lists and one message in
    // place but no friendships or requests.
    if (!demo)
        return;
    m_friends.insert(couple(*demo, hikari));
    m_friends.insert(couple(*demo, bence));
    m_friends.insert(couple(bence, hikari));
    // The key is asker first, asked second. The demo account therefore sees this request as
    // incoming and the next one as sent.
    m_requests[{tsuki, *demo}] = now - 600;
    m_requests[{*demo, zsofi}] = now - 1800;
    message(hikari, *demo, "Did you see the new episode yet?", 7200, true);
    message(*demo, hikari, "Not yet, tonight!", 6600, true);
    // This message and the next are unread, so the demo account starts with an unread count of 2
    // in this thread.
    message(hikari, *demo, "No spoilers then 🤐", 6000, false);
    message(hikari, *demo, "Tell me when you're done.", 1200, false);
    message(*demo, bence, "Szia! Nézünk ma valamit együtt?", 90000, true);
    message(bence, *demo, "Persze, este nyolckor?", 86000, true);
    // An empty body with a picture is a valid message, the same case that send allows.
    message(bence, *demo, "", 85000, true, pictureDataUrl(qRgb(0x7c, 0x5c, 0xff)));
}

// The caller must hold m_mutex, except during construction. An id of 0 or below is replaced by the
// next free one, while a given id pushes the counter past itself: with 5 as the next id, storing
// 40 makes the next one 41, and storing 3 leaves it at 5. Duplicate ids are not looked for here,
// so seed removes an old message first.
void Social::addMessageLocked(Message message)
{
    if (message.id <= 0)
        message.id = m_nextMessageId;
    m_nextMessageId = std::max(m_nextMessageId, message.id + 1);
    const Pair pair = couple(message.from, message.to);
    // A couple gets its thread id with its first message, whichever side wrote it, and keeps it
    // for later ones.
    if (!m_threadIds.contains(pair))
        m_threadIds[pair] = m_nextThreadId++;
    // Must stay the last step, because the message is moved from and its sender and receiver are
    // read above.
    m_messages.push_back(std::move(message));
}

// The avatar is left out when there is none, so clients test for the member and not for an empty
// text. friends, requests and threads call this while holding m_mutex, so the account access is
// nested inside that lock.
QJsonObject Social::userRow(qint64 id)
{
    return m_accounts.withAccount(id, [](Account &account) {
        QJsonObject row{{QStringLiteral("id"), account.id}, {QStringLiteral("username"), account.username}};
        if (!account.avatar.isEmpty())
            row.insert(QStringLiteral("avatar"), account.avatar);
        return row;
    });
}

// The same message gives different rows to its two sides, because "mine" depends on the viewer.
// The sender's name is looked up afresh for each row and not stored with the message.
QJsonObject Social::messageRow(const Message &message, qint64 viewer)
{
    QJsonObject row{{QStringLiteral("id"), message.id},
                    {QStringLiteral("body"), message.body},
                    {QStringLiteral("mine"), message.from == viewer},
                    {QStringLiteral("created_at"), message.at},
                    {QStringLiteral("sender"), userRow(message.from).value(u"username")}};
    if (message.image)
        row.insert(QStringLiteral("image"), *message.image);
    return row;
}

// Describes the relation from the viewer's side, and the caller must hold m_mutex. With a request
// stored as {3, 9}, viewer 9 looking at 3 gets "incoming" and viewer 3 looking at 9 gets "sent".
// Friendship is tested before requests and therefore wins if both are stored.
QString Social::relationLocked(qint64 viewer, qint64 shown) const
{
    if (viewer == shown)
        return QStringLiteral("self");
    if (m_friends.contains(couple(viewer, shown)))
        return QStringLiteral("friends");
    if (m_requests.contains({shown, viewer}))
        return QStringLiteral("incoming");
    if (m_requests.contains({viewer, shown}))
        return QStringLiteral("sent");
    return QStringLiteral("none");
}

Reply Social::handle(const httplib::Request &request, std::optional<qint64> viewer, qint64 now)
{
    const std::string &path = request.path;
    const std::string &method = request.method;
    const bool get = method == "GET" || method == "HEAD";
    // A user's counters are as public as their profile; everything else is the signed-in viewer's.
    if (path == "/api/user/stats")
        return get ? stats(request) : methodNotAllowed();
    // From here on a viewer is certain, so the handlers below take a plain id. An unknown path
    // also gets this 401 when nobody is signed in, and the 404 only with a session.
    if (!viewer)
        return errorReply(401, QStringLiteral("Please sign in to use friends and messages."));
    const QString text = QString::fromStdString(path);

    if (path == "/api/user/search")
        return get ? search(request, *viewer) : methodNotAllowed();
    if (path == "/api/friends")
        return get ? friends(*viewer) : methodNotAllowed();
    if (path == "/api/friends/requests")
        return get ? requests(*viewer) : methodNotAllowed();
    if (path == "/api/friends/request")
        return method == "POST" ? askFriend(request, *viewer, now) : methodNotAllowed();
    if (path == "/api/friends/accept")
        return method == "POST" ? accept(request, *viewer) : methodNotAllowed();
    // A path with an id serves DELETE only. The fixed names above have already returned, and the
    // pattern would not match them anyway.
    if (const auto match = friendPath().match(text); match.hasMatch())
        return method == "DELETE" ? removeFriend(*viewer, match.captured(1).toLongLong()) : methodNotAllowed();
    if (path == "/api/messages/threads")
        return get ? threads(*viewer) : methodNotAllowed();
    if (path == "/api/messages/read")
        return method == "POST" ? markRead(request, *viewer) : methodNotAllowed();
    if (path == "/api/messages") {
        if (get)
            return messages(request, *viewer);
        return method == "POST" ? send(request, *viewer, now) : methodNotAllowed();
    }
    if (const auto match = messagePath().match(text); match.hasMatch())
        return method == "DELETE" ? deleteMessage(*viewer, match.captured(1).toLongLong()) : methodNotAllowed();
    return errorReply(404, QStringLiteral("Not found."));
}

// An empty search text is answered with an empty list and not with every user.
Reply Social::search(const httplib::Request &request, qint64 viewer)
{
    const std::optional<QString> text = parameter(request, "q");
    if (!text)
        return errorReply(400, QStringLiteral("q is required."));
    QJsonArray users;
    if (!text->isEmpty()) {
        for (const qint64 id : m_accounts.searchUsernames(*text)) {
            // The viewer is skipped before the row is counted, so finding oneself does not use up
            // one of the searchMaximum places.
            if (id != viewer && users.size() < searchMaximum)
                users.append(userRow(id));
        }
    }
    return jsonReply(200, QJsonObject{{QStringLiteral("users"), users}});
}

Reply Social::stats(const httplib::Request &request)
{
    bool valid = false;
    // A missing id becomes an empty string, which fails to convert, so it gets the same 400 as a
    // malformed one.
    const qint64 id = parameter(request, "id").value_or(QString()).toLongLong(&valid);
    if (!valid)
        return errorReply(400, QStringLiteral("id is required."));
    if (!m_accounts.hasAccount(id))
        return errorReply(404, QStringLiteral("No such user."));
    const std::lock_guard lock(m_mutex);
    // A friendship is stored once for both sides, so the id is looked for at either end and each
    // friend counts once. Open requests do not count.
    const auto count = std::count_if(m_friends.begin(), m_friends.end(),
                                     [&](const Pair &pair) { return pair.first == id || pair.second == id; });
    return jsonReply(200, QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("friends"), qint64(count)}});
}

// Each pair that contains the viewer yields the other end: for the pair 3 and 9, viewer 9 gets the
// row of 3.
Reply Social::friends(qint64 viewer)
{
    const std::lock_guard lock(m_mutex);
    QJsonArray rows;
    for (const auto &[low, high] : m_friends) {
        if (low == viewer || high == viewer)
            rows.append(userRow(low == viewer ? high : low));
    }
    return jsonReply(200, QJsonObject{{QStringLiteral("friends"), rows}});
}

// Lists only the requests that others have sent to the viewer. Those the viewer has sent are
// skipped and show up as "sent" in the profile's friendStatus.
Reply Social::requests(qint64 viewer)
{
    const std::lock_guard lock(m_mutex);
    QJsonArray rows;
    for (const auto &[pair, at] : m_requests) {
        if (pair.second != viewer)
            continue;
        // The service names the asking user as the requester, beside the request's own time.
        QJsonObject row = userRow(pair.first);
        // take removes "id" from the row while its value moves to the new name, so the row does
        // not carry both.
        row.insert(QStringLiteral("requester_id"), row.take(u"id"));
        row.insert(QStringLiteral("created_at"), at);
        rows.append(row);
    }
    return jsonReply(200, QJsonObject{{QStringLiteral("requests"), rows}});
}

// The answer depends on the relation that exists already: friends and repeated requests are
// refused, a crossing request becomes a friendship, and only "none" stores a new request.
Reply Social::askFriend(const httplib::Request &request, qint64 viewer, qint64 now)
{
    const QJsonValue username = bodyObject(request).value_or(QJsonObject()).value(u"username");
    if (!username.isString())
        return errorReply(400, QStringLiteral("username is required."));
    const std::optional<qint64> other = m_accounts.findUsername(username.toString());
    if (!other)
        return errorReply(404, QStringLiteral("No such user."));
    if (*other == viewer)
        return errorReply(400, QStringLiteral("You cannot add yourself."));
    // The relation is read and changed under one lock. Otherwise two people asking each other at
    // the same moment could both find "none" and leave two open requests instead of a friendship.
    const std::lock_guard lock(m_mutex);
    const QString relation = relationLocked(viewer, *other);
    if (relation == u"friends")
        return errorReply(409, QStringLiteral("You are already friends."));
    if (relation == u"sent")
        return errorReply(409, QStringLiteral("Friend request already sent."));
    if (relation == u"incoming") {
        // Asking someone who has asked you already is saying yes.
        m_requests.erase({*other, viewer});
        m_friends.insert(couple(viewer, *other));
        return ok({{QStringLiteral("status"), QStringLiteral("friends")}});
    }
    m_requests[{viewer, *other}] = now;
    return ok({{QStringLiteral("status"), QStringLiteral("sent")}});
}

// The viewer is the second part of the key, so only the person who was asked can accept; the asker
// trying the same gets a 404. erase tests for the request and removes it in one step, so a second
// accept finds nothing.
Reply Social::accept(const httplib::Request &request, qint64 viewer)
{
    const std::optional<qint64> requester
        = integerOf(bodyObject(request).value_or(QJsonObject()).value(u"requesterId"));
    if (!requester)
        return errorReply(400, QStringLiteral("requesterId is required."));
    const std::lock_guard lock(m_mutex);
    if (!m_requests.erase({*requester, viewer}))
        return errorReply(404, QStringLiteral("No such friend request."));
    m_friends.insert(couple(viewer, *requester));
    return ok({{QStringLiteral("status"), QStringLiteral("friends")}});
}

Reply Social::removeFriend(qint64 viewer, qint64 other)
{
    const std::lock_guard lock(m_mutex);
    // Ending a friendship and declining or withdrawing a request are one call.
    const size_t removed = m_friends.erase(couple(viewer, other)) + m_requests.erase({other, viewer})
        + m_requests.erase({viewer, other});
    if (!removed)
        return errorReply(404, QStringLiteral("You are not friends with this user."));
    return ok();
}

// Builds one summary per conversation partner in a single pass over all messages, then sorts the
// newest conversation to the front. The summaries point into m_messages, so the lock has to be
// held until the rows are finished.
Reply Social::threads(qint64 viewer)
{
    const std::lock_guard lock(m_mutex);
    struct Summary
    {
        const Message *latest = nullptr;
        qint64 unread = 0;
    };
    std::map<qint64, Summary> byOther;
    for (const Message &message : m_messages) {
        if (message.from != viewer && message.to != viewer)
            continue;
        Summary &summary = byOther[message.from == viewer ? message.to : message.from];
        // Messages of the same second are told apart by their id: of (100, 7) and (100, 9) the
        // second is the latest.
        if (!summary.latest || std::pair(message.at, message.id) > std::pair(summary.latest->at, summary.latest->id))
            summary.latest = &message;
        if (message.to == viewer && !message.read)
            ++summary.unread;
    }
    // The map is ordered by the partner's id, so its entries are copied into a vector for sorting
    // by time. Each summary was created together with a message, so `latest` is not null here.
    std::vector<std::pair<qint64, Summary>> ordered(byOther.begin(), byOther.end());
    std::sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        return std::pair(a.second.latest->at, a.second.latest->id)
            > std::pair(b.second.latest->at, b.second.latest->id);
    });
    QJsonArray rows;
    for (const auto &[other, summary] : ordered) {
        QJsonObject row = userRow(other);
        // Replaces the user id that userRow put under "id" with the id of the thread. The lookup
        // finds an entry because addMessageLocked gives one to the couple of each message it
        // stores.
        row.insert(QStringLiteral("id"), m_threadIds.at(couple(viewer, other)));
        row.insert(QStringLiteral("last"), summary.latest->body);
        row.insert(QStringLiteral("last_at"), summary.latest->at);
        row.insert(QStringLiteral("mine"), summary.latest->from == viewer);
        row.insert(QStringLiteral("unread"), summary.unread);
        rows.append(row);
    }
    return jsonReply(200, QJsonObject{{QStringLiteral("threads"), rows}});
}

// Gives the whole conversation with one user, oldest message first, the reverse of the thread
// list. Reading it does not change the read marks; the client calls the read route for that.
Reply Social::messages(const httplib::Request &request, qint64 viewer)
{
    const std::optional<QString> with = parameter(request, "with");
    if (!with)
        return errorReply(400, QStringLiteral("with is required."));
    const std::optional<qint64> other = m_accounts.findUsername(*with);
    if (!other)
        return errorReply(404, QStringLiteral("No such user."));
    const std::lock_guard lock(m_mutex);
    std::vector<const Message *> shown;
    for (const Message &message : m_messages) {
        // Comparing couples catches both directions of the conversation. Asking for a conversation
        // with oneself gives an empty list, because the second test drops messages whose sender
        // and receiver are the same.
        if (couple(message.from, message.to) == couple(viewer, *other) && message.from != message.to)
            shown.push_back(&message);
    }
    std::sort(shown.begin(), shown.end(),
              [](const Message *a, const Message *b) { return std::pair(a->at, a->id) < std::pair(b->at, b->id); });
    QJsonArray rows;
    for (const Message *message : shown)
        rows.append(messageRow(*message, viewer));
    return jsonReply(200, QJsonObject{{QStringLiteral("messages"), rows}});
}

// Marks only what the other user wrote to the viewer, since the viewer's own messages are for the
// other side to read. The count covers messages that were unread until now, so a second call
// reports 0.
Reply Social::markRead(const httplib::Request &request, qint64 viewer)
{
    const QJsonValue with = bodyObject(request).value_or(QJsonObject()).value(u"with");
    if (!with.isString())
        return errorReply(400, QStringLiteral("with is required."));
    const std::optional<qint64> other = m_accounts.findUsername(with.toString());
    if (!other)
        return errorReply(404, QStringLiteral("No such user."));
    const std::lock_guard lock(m_mutex);
    qint64 marked = 0;
    for (Message &message : m_messages) {
        if (message.from == *other && message.to == viewer && !message.read) {
            message.read = true;
            ++marked;
        }
    }
    return ok({{QStringLiteral("read"), marked}});
}

// All checks run before the lock is taken, and nothing is stored when one fails.
Reply Social::send(const httplib::Request &request, qint64 viewer, qint64 now)
{
    const std::optional<QJsonObject> body = bodyObject(request);
    if (!body || !body->value(u"to").isString())
        return errorReply(400, QStringLiteral("to is required."));
    const QJsonValue text = body->value(u"body");
    const QJsonValue image = body->value(u"image");
    // Either member may be missing, but one that is present must be a string; a JSON null is
    // neither and is refused.
    if ((!text.isUndefined() && !text.isString()) || (!image.isUndefined() && !image.isString()))
        return errorReply(400, QStringLiteral("body and image must be texts."));
    const std::optional<qint64> other = m_accounts.findUsername(body->value(u"to").toString());
    if (!other)
        return errorReply(404, QStringLiteral("No such user."));
    if (*other == viewer)
        return errorReply(400, QStringLiteral("You cannot message yourself."));
    const QString written = text.toString();
    // An empty image string counts as no attachment, so it does not help an empty text past the
    // next check.
    const bool attached = image.isString() && !image.toString().isEmpty();
    // Trimming serves this test only. A text of nothing but spaces is refused unless something is
    // attached, and a text that passes is stored with its spaces.
    if (written.trimmed().isEmpty() && !attached)
        return errorReply(400, QStringLiteral("Write something first."));
    if (graphemes(written) > messageMaximum)
        return errorReply(400, QStringLiteral("Messages are limited to %1 characters.").arg(messageMaximum));
    if (attached && !image.toString().startsWith(QLatin1String("data:image/"))
        && !image.toString().startsWith(QLatin1String("data:audio/")))
        return errorReply(400, QStringLiteral("Only pictures and voice notes can be attached."));
    // The lock stays until the reply is built, because the last element of m_messages is this
    // message only as long as nobody else can add one. The row returned then carries the id that
    // was just assigned.
    const std::lock_guard lock(m_mutex);
    addMessageLocked(
        {0, viewer, *other, written, attached ? std::optional(image.toString()) : std::nullopt, now, false});
    return jsonReply(200, QJsonObject{{QStringLiteral("message"), messageRow(m_messages.back(), viewer)}});
}

// A message between two other people gets the same 404 as one that does not exist. The receiver
// can see the message and so gets a 403, and only the sender can delete it.
Reply Social::deleteMessage(qint64 viewer, qint64 id)
{
    const std::lock_guard lock(m_mutex);
    const auto it = std::find_if(m_messages.begin(), m_messages.end(), [&](const Message &m) { return m.id == id; });
    if (it == m_messages.end() || (it->from != viewer && it->to != viewer))
        return errorReply(404, QStringLiteral("This message does not exist."));
    if (it->from != viewer)
        return errorReply(403, QStringLiteral("You can only delete your own messages."));
    // The thread id of the couple stays, so a later message continues under the same id even if
    // this was their only one.
    m_messages.erase(it);
    return ok();
}

// Adds to a profile what this class knows about its user. The watchlist is gathered before the
// lock is taken, since it needs only the accounts and the catalogue.
void Social::addToProfile(QJsonObject &reply, qint64 shown, std::optional<qint64> viewer, qint64 now)
{
    const std::vector<WatchEntry> entries
        = m_accounts.withAccount(shown, [](Account &owner) { return owner.watchlist; });
    QJsonArray watchlist;
    int position = 0;
    for (const WatchEntry &entry : entries) {
        // Entries without a catalogue title are left out and do not advance the position. The
        // activity below keeps such entries and gives them an empty title.
        if (const Title *title = m_catalog.find(entry.animeId)) {
            QJsonObject row = serviceTitle(m_addresses, *title, now, position++);
            row.insert(QStringLiteral("animeId"), entry.animeId);
            watchlist.append(row);
        }
    }
    const std::lock_guard lock(m_mutex);
    QJsonArray activity;
    // A user without activity gets an empty list created here, which gives an empty array in the
    // reply.
    const std::vector<Activity> &watched = m_activity[shown];
    // New entries are appended, so walking backwards puts the latest first.
    for (auto it = watched.rbegin(); it != watched.rend(); ++it) {
        const Title *title = m_catalog.find(it->animeId);
        activity.append(QJsonObject{{QStringLiteral("animeId"), it->animeId},
                                    {QStringLiteral("title"), title ? title->displayTitle() : QString()},
                                    {QStringLiteral("episode"), it->episode},
                                    {QStringLiteral("at"), it->at}});
    }
    reply.insert(QStringLiteral("watchlist"), watchlist);
    reply.insert(QStringLiteral("activity"), activity);
    // Without a signed-in viewer there is no relation to describe, so the answer is "none". On the
    // viewer's own profile it is "self".
    reply.insert(QStringLiteral("friendStatus"), viewer ? relationLocked(*viewer, shown) : QStringLiteral("none"));
}

void Social::noteWatched(qint64 account, qint64 animeId, qint64 episode, qint64 now)
{
    const std::lock_guard lock(m_mutex);
    std::vector<Activity> &watched = m_activity[account];
    // One line per title: the episode reached last.
    std::erase_if(watched, [&](const Activity &entry) { return entry.animeId == animeId; });
    // Appending after the removal moves the title to the end, which addToProfile shows first. With
    // title 5 at episode 3 followed by title 8 at episode 1, watching episode 4 of title 5 leaves
    // title 8 and then title 5 at episode 4.
    watched.push_back({animeId, episode, now});
}

// Loads people, friendships, requests and messages from one JSON object. Users come first so that
// the other lists can name them, and each list may be missing, since a missing member counts as an
// empty array. The three later lists are checked completely before the first of them is stored,
// whereas users created up to an error remain.
Reply Social::seed(const httplib::Request &request, qint64 now)
{
    if (request.method != "POST")
        return methodNotAllowed();
    const std::optional<QJsonObject> body = bodyObject(request);
    if (!body)
        return errorReply(400, QStringLiteral("The seed must be a JSON object."));
    QJsonObject ids;
    for (const QJsonValue value : body->value(u"users").toArray()) {
        const QJsonObject user = value.toObject();
        const QString username = user.value(u"username").toString();
        if (username.isEmpty())
            return errorReply(400, QStringLiteral("Every user needs a username."));
        const QString email = user.value(u"email").toString(username.toLower() + QStringLiteral("@people.orvane.test"));
        // A username that exists already is reused, and the password and e-mail given for it have
        // no effect. An avatar in the seed is still applied to it below.
        const qint64 id
            = addPerson(username, user.value(u"password").toString(QString::fromLatin1(peoplePassword)), email);
        if (!id)
            return errorReply(409, QStringLiteral("The e-mail of %1 is taken.").arg(username));
        if (user.value(u"avatar").isString()) {
            m_accounts.withAccount(id, [&](Account &account) {
                account.avatar = user.value(u"avatar").toString();
                return 0;
            });
        }
        ids.insert(username, id);
    }
    // Besides finding the id, this notes it for the reply, so names that appear only in
    // friendships, requests or messages are reported as well.
    const auto idOf = [&](const QJsonValue &name) -> std::optional<qint64> {
        const auto id = m_accounts.findUsername(name.toString());
        if (id)
            ids.insert(name.toString(), *id);
        return id;
    };
    // Reading past the end of a JSON array gives an undefined value and no error, so the length
    // can be tested after both lookups. The order of the names is kept because it tells who asked
    // whom; friendships pass through couple afterwards.
    const auto pairOf = [&](const QJsonValue &value) -> std::optional<Pair> {
        const QJsonArray names = value.toArray();
        const auto first = idOf(names.at(0));
        const auto second = idOf(names.at(1));
        if (names.size() != 2 || !first || !second || *first == *second)
            return std::nullopt;
        return Pair{*first, *second};
    };
    std::vector<Pair> friendships;
    std::vector<Pair> asked;
    std::vector<Message> written;
    for (const QJsonValue value : body->value(u"friends").toArray()) {
        const auto pair = pairOf(value);
        if (!pair)
            return errorReply(400, QStringLiteral("Friends are two known, different usernames."));
        friendships.push_back(couple(pair->first, pair->second));
    }
    for (const QJsonValue value : body->value(u"requests").toArray()) {
        const auto pair = pairOf(value);
        if (!pair)
            return errorReply(400, QStringLiteral("A request is two known, different usernames."));
        asked.push_back(*pair);
    }
    for (const QJsonValue value : body->value(u"messages").toArray()) {
        const QJsonObject row = value.toObject();
        const auto from = idOf(row.value(u"from"));
        const auto to = idOf(row.value(u"to"));
        if (!from || !to || *from == *to)
            return errorReply(400, QStringLiteral("A message goes between two known, different usernames."));
        // Defaults for a row: without an id the next free one is assigned, without a time the
        // message is dated now, and without a read mark it is unread.
        Message message{integerOf(row.value(u"id")).value_or(0),
                        *from,
                        *to,
                        row.value(u"body").toString(),
                        std::nullopt,
                        integerOf(row.value(u"at")).value_or(now),
                        row.value(u"read").toBool()};
        if (row.value(u"image").isString())
            message.image = row.value(u"image").toString();
        written.push_back(std::move(message));
    }
    // Taken only after all names are resolved and all rows are checked, so other requests see
    // either none of the new relations and messages or the whole set.
    const std::lock_guard lock(m_mutex);
    m_friends.insert(friendships.begin(), friendships.end());
    // Assigning also resets the time of a request that is already open.
    for (const Pair &pair : asked)
        m_requests[pair] = now;
    for (Message &message : written) {
        // A message with a given id replaces the stored one, so the same seed can be sent twice
        // without doubling it. Messages without an id are added again each time.
        if (message.id > 0)
            std::erase_if(m_messages, [&](const Message &m) { return m.id == message.id; });
        addMessageLocked(std::move(message));
    }
    return jsonReply(200, QJsonObject{{QStringLiteral("users"), ids}});
}

} // namespace standin

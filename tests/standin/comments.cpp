/*
 * Keeps the comments in memory in the order they were added and answers the HTTP calls that read,
 * add, delete or mass-produce them. The form of the input is checked before the mutex is taken,
 * and the mutex is then held until the reply is built. The constructor, handle and seed draw ids
 * from one counter, so ids rise through the vector and the id of a deleted comment is not given
 * out again.
 */
#include "comments.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QTextBoundaryFinder>
#include <QTimeZone>

#include <algorithm>

namespace standin {

namespace {

// Writers of the comments that are there from the start; their ids are above any account's.
constexpr qint64 firstGuestId = 9001;

// An "e" followed by a combining accent is two QChars but counts once. The finder starts at 0 and
// returns -1 past the end, which stops the loop, so empty text gives 0.
int graphemes(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

std::optional<qint64> integerOf(const QJsonValue &value)
{
    if (value.isDouble() && value.toDouble() == static_cast<double>(value.toInteger()))
        return value.toInteger();
    return std::nullopt;
}

// A missing parameter, text that is no number and a number too large for 64 bits all give nullopt,
// so callers answer them alike.
std::optional<qint64> queryInteger(const httplib::Request &request, const char *name)
{
    if (!request.has_param(name))
        return std::nullopt;
    bool ok = false;
    const qint64 value = QString::fromStdString(request.get_param_value(name)).toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

Comments::Comments(const Catalog &catalog) : m_catalog(catalog)
{
    // The first titles have something to read already; one comment holds markup, shown as written.
    const struct
    {
        const char *username;
        const char *text;
    } seeds[] = {
        {"kestrel_88", "The soundtrack in the third episode gave me chills. Subtitles were spot on too."},
        {"Mireille", "Végre magyar felirattal! Köszi a fordítóknak."},
        {"night_owl", "<b>Not bold</b> & not a link: <a href=\"https://example.invalid\">click</a>"},
    };
    // On the first two titles of the Hungarian catalogue, which the app opens first.
    int seeded = 0;
    for (const Title &title : m_catalog.titles()) {
        if (!title.hasHungarian || title.isAdult)
            continue;
        // The first title gets all three seeds and the second only the first two (3 - 1). The
        // subtraction is unsigned, so the number of seeded titles must not grow past the number of
        // seeds.
        for (size_t i = 0; i < std::size(seeds) - static_cast<size_t>(seeded); ++i)
            m_comments.push_back({m_nextId++, title.id, firstGuestId + static_cast<qint64>(i),
                                  QString::fromUtf8(seeds[i].username), QString::fromUtf8(seeds[i].text), 0});
        if (++seeded == 2)
            break;
    }
}

// Times are stored as seconds and sent as UTC text: the seeds' 0 becomes 1970-01-01T00:00:00Z.
QJsonObject Comments::toJson(const Comment &comment) const
{
    return QJsonObject{
        {QStringLiteral("id"), comment.id},
        {QStringLiteral("animeId"), comment.animeId},
        {QStringLiteral("userId"), comment.userId},
        {QStringLiteral("username"), comment.username},
        {QStringLiteral("text"), comment.text},
        {QStringLiteral("createdAt"),
         QDateTime::fromSecsSinceEpoch(comment.createdAt, QTimeZone::utc()).toString(Qt::ISODate)},
    };
}

// The caller must hold m_mutex; locking it here as well would deadlock, as std::mutex is not
// recursive. A title without comments gives an empty array, not an error.
Reply Comments::list(qint64 animeId)
{
    QJsonArray items;
    for (const Comment &comment : m_comments) {
        if (comment.animeId == animeId)
            items.append(toJson(comment));
    }
    return jsonReply(200, QJsonObject{{QStringLiteral("comments"), items}});
}

Reply Comments::handle(const httplib::Request &request, std::optional<qint64> account, Accounts &accounts, qint64 now)
{
    const std::string &method = request.method;
    if (method == "GET" || method == "HEAD") {
        const std::optional<qint64> animeId = queryInteger(request, "animeId");
        if (!animeId)
            return errorReply(400, QStringLiteral("animeId is required."));
        const std::lock_guard lock(m_mutex);
        return list(*animeId);
    }
    if (method != "POST" && method != "DELETE")
        return errorReply(405, QStringLiteral("Method not allowed."));
    if (!account)
        return errorReply(401, QStringLiteral("Please sign in to comment."));

    if (method == "POST") {
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
        // Malformed JSON gives an empty object, so it ends in the same 400 as missing fields.
        const QJsonObject body = document.object();
        const std::optional<qint64> animeId = integerOf(body.value(u"animeId"));
        if (!animeId || !body.value(u"text").isString())
            return errorReply(400, QStringLiteral("animeId and text are required."));
        const QString text = body.value(u"text").toString();
        // Trimming serves this test only; the text is stored with its outer spaces.
        if (text.trimmed().isEmpty())
            return errorReply(400, QStringLiteral("Write something first."));
        if (graphemes(text) > maxLength)
            return errorReply(400, QStringLiteral("Comments are limited to %1 characters.").arg(maxLength));
        if (!m_catalog.find(*animeId))
            return errorReply(404, QStringLiteral("Unknown title."));
        // Runs before m_mutex is taken, so the comments are not locked during the account lookup.
        // The name is copied into the comment and later listings need no account.
        const QString username = accounts.withAccount(*account, [](Account &owner) { return owner.username; });
        const std::lock_guard lock(m_mutex);
        const Comment comment{m_nextId++, *animeId, *account, username, text, now};
        m_comments.push_back(comment);
        return jsonReply(200, QJsonObject{{QStringLiteral("comment"), toJson(comment)}});
    }

    const std::optional<qint64> id = queryInteger(request, "id");
    if (!id)
        return errorReply(400, QStringLiteral("id is required."));
    // Held from the search to the erase, so that no other request can move the elements under the
    // iterator.
    const std::lock_guard lock(m_mutex);
    const auto it = std::find_if(m_comments.begin(), m_comments.end(), [&](const Comment &c) { return c.id == *id; });
    if (it == m_comments.end())
        return errorReply(404, QStringLiteral("This comment does not exist."));
    if (it->userId != *account)
        return errorReply(403, QStringLiteral("You can only delete your own comments."));
    m_comments.erase(it);
    return jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}});
}

Reply Comments::seed(const httplib::Request &request, qint64 now)
{
    if (request.method != "POST")
        return errorReply(405, QStringLiteral("Method not allowed."));
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    const std::optional<qint64> animeId = integerOf(body.value(u"animeId"));
    const std::optional<qint64> count = integerOf(body.value(u"count"));
    if (!animeId || !count || *count < 1 || *count > mostSeeded)
        return errorReply(400, QStringLiteral("animeId and a count from 1 to %1 are required.").arg(mostSeeded));
    if (!m_catalog.find(*animeId))
        return errorReply(404, QStringLiteral("Unknown title."));
    // One lock for the whole batch keeps its ids consecutive.
    const std::lock_guard lock(m_mutex);
    // Forty writers take turns: n = 1 and n = 41 are both guest_1 with user id 9102. The times are
    // a second apart and end at now; a count of 3 gives now - 2, now - 1 and now.
    for (qint64 n = 1; n <= *count; ++n)
        m_comments.push_back({m_nextId++, *animeId, firstGuestId + 100 + n % 40, QStringLiteral("guest_%1").arg(n % 40),
                              QStringLiteral("Comment %1 of a long thread.").arg(n), now - *count + n});
    return jsonReply(200, QJsonObject{{QStringLiteral("count"), *count}});
}

} // namespace standin

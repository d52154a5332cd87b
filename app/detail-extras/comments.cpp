/*
 * Turns a reply about comments into records and holds the rules of the compose row. A body passes
 * through parseCommentsReply, which hands its entries to NativeComment::parse; the model then
 * joins the records with the answer of ownsComment into CommentRow items, and the roles below
 * carry those to the list.
 */
#include "comments.h"

#include "app/client/reply_reading.h"
#include "platform/json.h"
#include "platform/text.h"

namespace orvane {

std::optional<NativeComment> NativeComment::parse(const QJsonObject &object)
{
    const auto id = json::integer(object, u"id");
    if (!id)
        return std::nullopt;
    NativeComment comment;
    comment.id = *id;
    comment.author = elideGraphemes(json::text(object, u"username").value_or(QStringLiteral("User")), authorLimit);
    comment.text = elideGraphemes(json::text(object, u"text").value_or(QString()), commentLengthLimit);
    comment.userID = json::integer(object, u"userId").value_or(0);
    return comment;
}

QList<NativeComment> parseCommentsReply(const QByteArray &body)
{
    const QJsonObject reply = replyObject(body);
    QList<NativeComment> comments;
    // A list holding anything but objects is read as empty, as a whole.
    for (const QJsonObject &entry : json::objects(reply, u"comments").value_or(QList<QJsonObject>())) {
        // An entry without an integer id is dropped alone and the rest stay, since the id is the
        // row's key.
        if (auto comment = NativeComment::parse(entry))
            comments.append(std::move(*comment));
    }
    return comments;
}

QString commentToSend(const QString &draft)
{
    // Nothing is trimmed here: "  hi " goes out with its spaces, and a draft of 510 characters
    // loses its last 10.
    return firstGraphemes(draft, commentLengthLimit);
}

bool commentSendable(const QString &draft)
{
    return !draft.trimmed().isEmpty();
}

bool ownsComment(const std::optional<qint64> &viewerID, const NativeComment &comment)
{
    // A signed-out viewer has no id and so owns no comment.
    return viewerID && *viewerID == comment.userID;
}

QHash<int, QByteArray> ListTraits<CommentRow>::roleNames()
{
    return {{IdRole, "commentId"}, {AuthorRole, "author"}, {TextRole, "text"}, {OwnRole, "own"}};
}

QVariant ListTraits<CommentRow>::data(const CommentRow &row, int role)
{
    switch (role) {
    case IdRole:
        return row.comment.id;
    case AuthorRole:
        return row.comment.author;
    case TextRole:
        return row.comment.text;
    case OwnRole:
        return row.own;
    default:
        return {};
    }
}

} // namespace orvane

#pragma once
// The comments viewers write under a title, as the service lists them, and the rules of the compose row:
// what a reply holds, what may be sent and whose comment may be deleted.

#include "platform/keyed_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace orvane {

struct NativeComment
{
    qint64 id = 0; // the service's id; the list is keyed by it
    // The longest author name kept, in grapheme clusters; a longer one, and a text past
    // `commentLengthLimit`, is elided as it is read.
    static constexpr int authorLimit = 100;

    QString author;
    QString text;
    qint64 userID = 0; // the writer's account; 0 when the service named none

    // One entry of a reply; absent without an integer "id" (a number written as text does not count).
    static std::optional<NativeComment> parse(const QJsonObject &object);

    friend bool operator==(const NativeComment &, const NativeComment &) = default;
};

// The list of a GET reply's body. A body that is not JSON, or JSON that is not an object, throws
// AppFailure; a "comments" member that is missing or not a list of objects reads as no comments.
QList<NativeComment> parseCommentsReply(const QByteArray &body);

// The longest comment the service takes, in user-perceived characters.
inline constexpr int commentLengthLimit = 500;
// The text a send posts: the draft as typed, cut to the limit.
QString commentToSend(const QString &draft);
// Whether the draft holds anything but white space and line breaks.
bool commentSendable(const QString &draft);
// Only the signed-in author of a comment is offered its deletion.
bool ownsComment(const std::optional<qint64> &viewerID, const NativeComment &comment);

// A comment as its row shows it: with whether the viewer wrote it, which offers "Delete".
struct CommentRow
{
    NativeComment comment;
    bool own = false;

    friend bool operator==(const CommentRow &, const CommentRow &) = default;
};

template<>
struct ListTraits<CommentRow>
{
    enum Role { IdRole = Qt::UserRole + 1, AuthorRole, TextRole, OwnRole };
    using Key = qint64;
    static Key key(const CommentRow &row) { return row.comment.id; }
    static QHash<int, QByteArray> roleNames();
    static QVariant data(const CommentRow &row, int role);
};

class CommentListModel : public KeyedListModel<CommentRow>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comments come from a CommentsModel.")
public:
    using KeyedListModel<CommentRow>::KeyedListModel;
};

} // namespace orvane

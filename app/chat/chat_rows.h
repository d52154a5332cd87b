#pragma once
// The rules of one conversation as the chat shows it: the entries of its list (day headers between the
// messages), the header texts, the search filter, how a reply carries its quote, and what the composer
// lets through. Pure functions of the messages, the text and the time.

#include "app/social/social_records.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace orvane {

// One entry of the message list: a day header or a message.
struct ChatRow
{
    enum class Kind { Day, Message };

    Kind kind = Kind::Message;
    QString id;          // "day-<start seconds>.0" or "m-<message id>"
    QString dayLabel;    // a header's text
    ChatMessage message; // a message entry's message

    friend bool operator==(const ChatRow &, const ChatRow &) = default;
};

namespace chat {

constexpr int textMaximum = 2000; // characters as people count them, after trimming
constexpr int counterFrom = 1601; // the composer shows its counter from this many characters as typed
constexpr int quoteMaximum = 80;  // characters of the answered message a reply quotes
inline const QString replyMarker = QStringLiteral("> ");

QString messageRowId(qint64 messageId);
QString dayRowId(const QDateTime &dayStart);

// The messages with a header before each run of one day (`at`, else `now`, in `zone`). Days are compared
// with the message just before only, so a list out of time order may repeat a header.
QList<ChatRow> rows(const QList<ChatMessage> &messages, const QDateTime &now, const QTimeZone &zone,
                    const QLocale &locale);
// "TODAY", "YESTERDAY", else the weekday, day and month in the locale's own order, upper-cased.
QString dayLabel(const QDateTime &dayStart, const QDateTime &now, const QTimeZone &zone, const QLocale &locale);
// The messages whose text holds `search`, letter case aside; all of them for an empty search.
QList<ChatMessage> matching(const QList<ChatMessage> &messages, const QString &search);

// A text that begins with "> " is a reply: the rest of its first line is the quote, the rest the body.
struct ReplyParts
{
    QString quote;
    QString body;
};
ReplyParts replyParts(const QString &text);
// What an assistive tool reads of a message's text: "Replying: <quote>. <body>" for a reply, else the text.
QString spokenText(const QString &text);
// The word that marks a reply, in the banner above the composer and in what is read of a reply.
inline QString replyingText()
{
    return QStringLiteral("Replying");
}
// The text a send of `typed` (trimmed already) carries when it answers `answered`.
QString replyText(const QString &answered, const QString &typed);

// The draft as a send takes it: trimmed of white space and line breaks at both ends.
QString trimmedDraft(const QString &draft);
bool canSend(const QString &draft);

} // namespace chat

} // namespace orvane

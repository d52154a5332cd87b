#pragma once
// The rules of the conversation list and the new message sheet as free functions: a conversation's row
// (its preview and how long ago its latest message was written) and when a typed name is searched for.

#include "app/social/social_records.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace orvane::messages {

// One conversation as its row shows it.
struct ConversationRow
{
    ChatThread thread;
    QString preview;
    QString timeText; // empty when the service gave no time

    friend bool operator==(const ConversationRow &, const ConversationRow &) = default;
};

// The latest message, or what its card shows when it is a shared card, with "You: " before it when the
// viewer wrote it.
QString previewText(const ChatThread &thread);
// How long before (or after) `now` the instant lies, in the locale's abbreviated units: "5 min. ago".
QString relativeTimeText(const QDateTime &at, const QDateTime &now, const QLocale &locale);
QList<ConversationRow> conversationRows(const QList<ChatThread> &threads, const QDateTime &now, const QLocale &locale);

// A search is made once the text, without spaces and tabs at its ends, holds this many characters.
constexpr int searchMinimum = 2;
// Whether the text is searched for; the search sends it as typed, untrimmed.
bool searches(const QString &text);
// Whether the "To" section lists the search's results rather than the friends.
bool listsFound(const QString &text);

} // namespace orvane::messages

#pragma once
// The rules of the call room as free functions: the time since it opened, its status line and talk
// symbol, and which of the conversation's messages are the other person's new voice notes to play.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <chrono>
#include <optional>

namespace orvane::call {

// The conversation is read again this long after the end of each round.
inline constexpr std::chrono::milliseconds pollPeriod{3000};

// "mm:ss" of whole seconds; the minutes are not capped (6000 s is "100:00").
QString elapsedText(qint64 seconds);
QString statusText(bool muted, bool recording);
// The talk button's symbol, and what an assistive tool reads of it.
QString talkSymbol(bool muted, bool recording);
QString talkName(bool muted, bool recording);

// One of the other person's voice notes, decoded.
struct IncomingNote
{
    qint64 id = 0;
    QByteArray file;
};

struct Arrivals
{
    // The newest playable note after the last handled one: each would replace the one before as it
    // starts, so the newest is the one heard.
    std::optional<IncomingNote> newest;
    // The id up to which the conversation is handled now.
    qint64 lastPlayed = 0;
};

// Reads a reply of the conversation. A row counts when its "id" is a whole number above `lastPlayed`, its
// "image" is a voice note that decodes, and its "mine" says plainly that it is not the viewer's (false or
// 0; a row without it is never played). Before anything was handled (`lastPlayed` 0) and with no note
// found, the conversation counts as handled up to its last row, so that old messages are never played.
Arrivals arrivals(const QJsonObject &reply, qint64 lastPlayed);

} // namespace orvane::call

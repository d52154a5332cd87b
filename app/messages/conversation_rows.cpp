/*
 * Builds the texts of a conversation's row and decides when a typed name counts as a search.
 * conversationRows() keeps the order of the threads and measures every time from the same `now`.
 * The functions hold no state between calls.
 */
#include "conversation_rows.h"

#include "app/social/share_card.h"
#include "platform/text.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

#include <cmath>
#include <memory>

namespace orvane::messages {

namespace {

// The table of these is searched from the top and the first match wins, so its entries must stay
// ordered from largest to smallest.
struct Unit
{
    qint64 seconds;
    URelativeDateTimeUnit unit;
};

// The largest unit that the span fills at least once, as a relative date formatter picks it.
constexpr Unit units[] = {
    {365 * 86400, UDAT_REL_UNIT_YEAR}, {30 * 86400, UDAT_REL_UNIT_MONTH}, {7 * 86400, UDAT_REL_UNIT_WEEK},
    {86400, UDAT_REL_UNIT_DAY},        {3600, UDAT_REL_UNIT_HOUR},        {60, UDAT_REL_UNIT_MINUTE},
};

} // namespace

QString previewText(const ChatThread &thread)
{
    // A shared card reads as the card shows it, never as the text form it travels in.
    const std::optional<ShareCard> card = ShareCard::parse(thread.last);
    const QString shown = card ? card->summary() : thread.last;
    return thread.mine ? QStringLiteral("You: ") + shown : shown;
}

QString relativeTimeText(const QDateTime &at, const QDateTime &now, const QLocale &locale)
{
    const qint64 offset = now.secsTo(at); // negative for the past
    const qint64 span = offset < 0 ? -offset : offset;
    double amount = double(offset);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Unit &candidate : units) {
        if (span >= candidate.seconds) {
            // Rounds toward zero, so a unit counts only once it is full: 119 seconds ago is an
            // offset of -119 and gives -1 minute, not -2.
            amount = std::trunc(double(offset) / double(candidate.seconds));
            unit = candidate.unit;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toLatin1().constData());
    icu::RelativeDateTimeFormatter formatter(icuLocale, nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE,
                                             status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    formatter.formatNumeric(amount, unit, text, status);
    if (U_FAILURE(status))
        return {};
    // Both libraries hold UTF-16, so the units are copied as they are. The length is passed
    // because getBuffer() promises no terminating null.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QList<ConversationRow> conversationRows(const QList<ChatThread> &threads, const QDateTime &now, const QLocale &locale)
{
    QList<ConversationRow> rows;
    rows.reserve(threads.size());
    for (const ChatThread &thread : threads)
        rows.append(
            {thread, previewText(thread), thread.lastAt ? relativeTimeText(*thread.lastAt, now, locale) : QString()});
    return rows;
}

bool searches(const QString &text)
{
    return graphemeCount(trimSpacesAndTabs(text).toString()) >= searchMinimum;
}

bool listsFound(const QString &text)
{
    // One character is enough here, while searches() needs two: with "a" typed the friends already
    // give way, though no search is made yet.
    return !trimSpacesAndTabs(text).isEmpty();
}

} // namespace orvane::messages

/*
 * Builds the chat's list entries from its messages and handles the text of replies and drafts.
 * rows() turns each message's time into a calendar day in the given zone and puts a header, worded
 * by dayLabel(), wherever the day changes. replyText() writes the quoted form that replyParts()
 * takes apart, and spokenText() builds on the latter, so the marker and the line break between
 * quote and body must stay the same in both. The one state kept between calls is the day formatter
 * of each thread.
 */
#include "chat_rows.h"

#include "platform/text.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace orvane::chat {

namespace {

QDate dayIn(const QDateTime &instant, const QTimeZone &zone)
{
    return instant.toTimeZone(zone).date();
}

// The first moment of the day in the zone, which is later than midnight where a clock change skips
// midnight.
QDateTime startOf(QDate day, const QTimeZone &zone)
{
    return day.startOfDay(zone);
}

// The format of a day header's weekday, day of the month and month, in the order and with the separators
// of the locale. Making one reads the locale's calendar data, which takes far longer than using it, and a
// long conversation has a header for every day: each thread keeps the one it made last, for its locale and
// zone. None when the locale's data cannot be read.
const icu::SimpleDateFormat *dayFormat(const QTimeZone &zone, const QLocale &locale)
{
    struct Made
    {
        QString locale;
        QByteArray zone;
        std::unique_ptr<icu::SimpleDateFormat> format;
    };
    // The returned pointer belongs to this cache: it is valid until the same thread asks for
    // another locale or zone.
    thread_local Made made;
    const QString localeName = locale.name();
    const QByteArray zoneId = zone.id();
    if (made.format && made.locale == localeName && made.zone == zoneId)
        return made.format.get();
    // Dropped first, so a failure below leaves no formatter and the next call tries again.
    made.format.reset();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(localeName.toLatin1().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale, status));
    if (U_FAILURE(status))
        return nullptr;
    // The skeleton names only the fields wanted; the generator picks their order and separators,
    // such as the month before the day for US English. ICU calls do nothing once status holds a
    // failure, so the one check below covers this call and the constructor.
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString("EEEEdMMMM"), status);
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, icuLocale, status);
    if (U_FAILURE(status))
        return nullptr;
    // The formatter takes ownership of the zone. It is needed because an instant is formatted, not
    // a date: midnight in Tokyo is still 15:00 of the day before in UTC, which would name the
    // wrong day.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.constData())));
    made = {localeName, zoneId, std::move(format)};
    return made.format.get();
}

QString weekdayDayMonth(const QDateTime &dayStart, const QTimeZone &zone, const QLocale &locale)
{
    const icu::SimpleDateFormat *format = dayFormat(zone, locale);
    if (!format)
        return locale.toString(dayStart.toTimeZone(zone).date(), QStringLiteral("dddd d MMMM"));
    icu::UnicodeString text;
    format->format(UDate(dayStart.toMSecsSinceEpoch()), text);
    // Both types are 16-bit UTF-16 units. The length is passed because ICU's buffer need not end
    // in a zero, and QString copies the text before the local string goes.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

QString messageRowId(qint64 messageId)
{
    return QStringLiteral("m-") + QString::number(messageId);
}

QString dayRowId(const QDateTime &dayStart)
{
    // A day starts on a whole second: written as a real number, it keeps its ".0".
    return QStringLiteral("day-") + QString::number(dayStart.toSecsSinceEpoch()) + QStringLiteral(".0");
}

QList<ChatRow> rows(const QList<ChatMessage> &messages, const QDateTime &now, const QTimeZone &zone,
                    const QLocale &locale)
{
    QList<ChatRow> result;
    // Enough for the worst case, where each message falls on its own day and brings a header.
    result.reserve(messages.size() * 2);
    std::optional<QDate> previous;
    for (const ChatMessage &message : messages) {
        // A message without a time counts as sent now, so it falls under today.
        const QDate day = dayIn(message.at.value_or(now), zone);
        // The first message finds previous empty and gets a header. Two messages on 3 May and one
        // on 4 May give five entries: header, message, message, header, message.
        if (!previous || *previous != day) {
            const QDateTime start = startOf(day, zone);
            result.append({ChatRow::Kind::Day, dayRowId(start), dayLabel(start, now, zone, locale), {}});
            previous = day;
        }
        result.append({ChatRow::Kind::Message, messageRowId(message.id), {}, message});
    }
    return result;
}

QString dayLabel(const QDateTime &dayStart, const QDateTime &now, const QTimeZone &zone, const QLocale &locale)
{
    const QDate day = dayIn(dayStart, zone);
    const QDate today = dayIn(now, zone);
    if (day == today)
        return QStringLiteral("TODAY");
    // Steps by calendar day, not by 24 hours, so days made longer or shorter by a clock change
    // still count as one.
    if (day == today.addDays(-1))
        return QStringLiteral("YESTERDAY");
    return weekdayDayMonth(dayStart, zone, locale).toUpper();
}

QList<ChatMessage> matching(const QList<ChatMessage> &messages, const QString &search)
{
    if (search.isEmpty())
        return messages;
    QList<ChatMessage> kept;
    for (const ChatMessage &message : messages) {
        if (message.text.contains(search, Qt::CaseInsensitive))
            kept.append(message);
    }
    return kept;
}

ReplyParts replyParts(const QString &text)
{
    if (!text.startsWith(replyMarker))
        return {{}, text};
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    // A reply without a line break is all quote, with an empty body.
    if (lineEnd < 0)
        return {text.mid(replyMarker.size()), {}};
    // For "> hi\nyes" the marker is 2 long and the break is at 4: the quote is the 2 characters
    // from 2, "hi", and the body starts at 5, "yes".
    return {text.mid(replyMarker.size(), lineEnd - replyMarker.size()), text.mid(lineEnd + 1)};
}

QString spokenText(const QString &text)
{
    const ReplyParts parts = replyParts(text);
    if (parts.quote.isEmpty())
        return parts.body;
    return replyingText() + QStringLiteral(": ") + parts.quote + QStringLiteral(". ") + parts.body;
}

QString replyText(const QString &answered, const QString &typed)
{
    QString quote = firstGraphemes(answered, quoteMaximum);
    // replyParts() ends the quote at the first line break, so one left in would push the rest of
    // the quote into the body. Answering "> hi\nyes" with "ok" gives "> > hi yes\nok", which reads
    // back as the quote "> hi yes" and the body "ok".
    quote.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return replyMarker + quote + QLatin1Char('\n') + typed;
}

QString trimmedDraft(const QString &draft)
{
    return draft.trimmed();
}

bool canSend(const QString &draft)
{
    const QString trimmed = trimmedDraft(draft);
    // Counted after trimming: a draft of spaces alone cannot be sent, while 2000 characters
    // followed by spaces can.
    return !trimmed.isEmpty() && graphemeCount(trimmed) <= textMaximum;
}

} // namespace orvane::chat

// The chat's rules: the rows with their day headers and identities, the header texts, the search, the
// reply form both ways, and what the composer lets through.

#include "app/chat/chat_rows.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

const QTimeZone utc = QTimeZone::utc();
const QLocale english(QLocale::English, QLocale::UnitedStates);
// A Wednesday, at noon.
const QDateTime now(QDate(2026, 12, 30), QTime(12, 0), Qt::UTC);

ChatMessage message(qint64 id, QString text, std::optional<QDateTime> at)
{
    ChatMessage m;
    m.id = id;
    m.text = std::move(text);
    m.at = std::move(at);
    return m;
}

QStringList ids(const QList<ChatRow> &rows)
{
    QStringList result;
    for (const ChatRow &row : rows)
        result.append(row.id);
    return result;
}

} // namespace

TEST(ChatRows, HeadersComeBeforeEachRunOfADayWithTheirIdentities)
{
    const QDateTime older(QDate(2026, 12, 20), QTime(9, 30), Qt::UTC);
    const QDateTime yesterday(QDate(2026, 12, 29), QTime(23, 59), Qt::UTC);
    const QList<ChatMessage> messages{message(7, "a", older), message(8, "b", older.addSecs(60)),
                                      message(9, "c", yesterday), message(-1798632000000, "d", std::nullopt),
                                      message(10, "e", older)};
    const QList<ChatRow> rows = chat::rows(messages, now, utc, english);
    // A message without a time lies in today; a day that comes back after another gets its header again.
    EXPECT_EQ(ids(rows),
              (QStringList{"day-1797724800.0", "m-7", "m-8", "day-1798502400.0", "m-9", "day-1798588800.0",
                           "m--1798632000000", "day-1797724800.0", "m-10"}));
    EXPECT_EQ(rows[0].dayLabel, "SUNDAY, DECEMBER 20");
    EXPECT_EQ(rows[3].dayLabel, "YESTERDAY");
    EXPECT_EQ(rows[5].dayLabel, "TODAY");
    EXPECT_EQ(rows[6].message, messages[3]);
    // The day is the viewer's: 23:59 UTC is already the next day two hours east.
    const QList<ChatRow> east = chat::rows({messages[2]}, now, QTimeZone(7200), english);
    EXPECT_EQ(east[0].dayLabel, "TODAY");
    // Other locales order the parts their own way.
    const QString hungarian = chat::dayLabel(older, now, utc, QLocale(QLocale::Hungarian, QLocale::Hungary));
    EXPECT_TRUE(hungarian.contains(QStringLiteral("VASÁRNAP")) && hungarian.contains(QStringLiteral("DECEMBER")))
        << hungarian.toStdString();
}

TEST(ChatRows, SearchIgnoresLetterCaseOnlyAndLooksAtTextAlone)
{
    ChatMessage picture = message(4, "", now);
    picture.image = QStringLiteral("data:image/png;base64,SGVsbG8=");
    const QList<ChatMessage> messages{message(1, "Hello there", now), message(2, "hello", now), message(3, "café", now),
                                      picture};
    const auto matched = [&](const QString &search) {
        QList<qint64> result;
        for (const ChatMessage &m : chat::matching(messages, search))
            result.append(m.id);
        return result;
    };
    EXPECT_EQ(matched(""), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(matched("HELLO"), (QList<qint64>{1, 2}));
    EXPECT_EQ(matched(" "), (QList<qint64>{1}));
    EXPECT_EQ(matched("cafe"), QList<qint64>{});
    EXPECT_EQ(matched("CAFÉ"), (QList<qint64>{3}));
    EXPECT_EQ(matched("SGVs"), QList<qint64>{});
}

TEST(ChatRows, RepliesAreReadAndWrittenWithTheQuoteAsTheirFirstLine)
{
    // Each text as its parts and as an assistive tool reads it.
    struct Case
    {
        QString text, quote, body, spoken;
    };
    for (const Case &c :
         {Case{"> Hello\nThanks", "Hello", "Thanks", "Replying: Hello. Thanks"},
          Case{">Hello\nThanks", "", ">Hello\nThanks", ">Hello\nThanks"},
          Case{"> only a quote", "only a quote", "", "Replying: only a quote. "}, Case{"> ", "", "", ""},
          Case{"> q\nline one\nline two", "q", "line one\nline two", "Replying: q. line one\nline two"},
          Case{"plain", "", "plain", "plain"}}) {
        SCOPED_TRACE(c.text.toStdString());
        const chat::ReplyParts parts = chat::replyParts(c.text);
        EXPECT_EQ(parts.quote, c.quote);
        EXPECT_EQ(parts.body, c.body);
        EXPECT_EQ(chat::spokenText(c.text), c.spoken);
    }
    // The quote holds the first 80 characters, line breaks turned to spaces, and reads back whole.
    const QString answered = QStringLiteral("line\nbreak ") + QString(100, QLatin1Char('x'));
    const QString sent = chat::replyText(answered, QStringLiteral("Sure\nthing"));
    EXPECT_EQ(sent, QStringLiteral("> line break ") + QString(69, QLatin1Char('x')) + QStringLiteral("\nSure\nthing"));
    EXPECT_EQ(chat::replyParts(sent).body, QStringLiteral("Sure\nthing"));
    EXPECT_EQ(chat::replyText(QString(), QStringLiteral("hi")), QStringLiteral("> \nhi"));
    // An emoji of several code points is one character of the quote.
    const QString family = QStringLiteral("👨‍👩‍👧");
    EXPECT_EQ(chat::replyText(family.repeated(81), "a"), "> " + family.repeated(80) + "\na");
}

TEST(ChatRows, ADraftIsSentTrimmedUpToTwoThousandCharacters)
{
    const QString family = QStringLiteral("👨‍👩‍👧");
    struct Case
    {
        const char *name;
        QString draft;
        bool sends;
    };
    for (const Case &c :
         {Case{"spaces and breaks", " \n\t \n", false}, Case{"empty", "", false},
          Case{"2000", QString(2000, 'a'), true}, Case{"2001", QString(2001, 'a'), false},
          Case{"2000 and spaces", QString(2000, 'a') + "   ", true}, Case{"2000 emoji", family.repeated(2000), true},
          Case{"2001 emoji", family.repeated(2001), false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chat::canSend(c.draft), c.sends);
    }
    EXPECT_EQ(chat::trimmedDraft("  two\nlines \n"), "two\nlines");
}

// Every header is written for the locale and zone it is asked in, whichever were asked before it.
TEST(ChatRows, HeadersFollowTheLocaleAndZoneOfEachCall)
{
    const QDateTime sunday(QDate(2026, 12, 20), QTime(0, 0), Qt::UTC);
    const QTimeZone newYork("America/New_York");
    ASSERT_TRUE(newYork.isValid());
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(chat::dayLabel(sunday, now, utc, english), "SUNDAY, DECEMBER 20");
        EXPECT_TRUE(chat::dayLabel(sunday, now, utc, hungarian).contains(QStringLiteral("VASÁRNAP")));
        // Midnight in London is the evening before in New York.
        EXPECT_EQ(chat::dayLabel(sunday, now, newYork, english), "SATURDAY, DECEMBER 19");
    }
}

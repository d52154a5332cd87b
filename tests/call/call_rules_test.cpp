// The call room's rules: the time since it opened, its status line and talk button, and which of the
// conversation's rows are the other person's new voice notes.

#include "app/call/call_rules.h"
#include "platform/audio_data_url.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace orvane;

TEST(CallRules, ElapsedTimeIsMinutesAndSecondsWithUncappedMinutes)
{
    // Both parts are padded to two digits, and there is no hours part: 3599 s is 59 × 60 + 59,
    // while 6000 s is 100 × 60 and simply gets a third minutes digit.
    const std::pair<qint64, const char *> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {61, "01:01"}, {3599, "59:59"}, {6000, "100:00"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(call::elapsedText(seconds), QLatin1String(text)) << seconds;
}

TEST(CallRules, MutedWinsOverRecordingInTheStatusLineAndTheTalkButton)
{
    struct Case
    {
        bool muted, recording;
        const char *status, *symbol;
    };
    // All four combinations are listed. Once muted is true, the recording flag changes neither the
    // text nor the symbol.
    const Case cases[] = {
        {false, false, "Hold to talk", "mic.fill"},
        {false, true, "Release to send", "waveform"},
        {true, false, "Muted — the button is off", "mic.slash.fill"},
        {true, true, "Muted — the button is off", "mic.slash.fill"},
    };
    for (const Case &c : cases) {
        // The status is read as UTF-8 because the muted text contains a dash outside Latin-1.
        EXPECT_EQ(call::statusText(c.muted, c.recording), QString::fromUtf8(c.status));
        EXPECT_EQ(call::talkSymbol(c.muted, c.recording), QLatin1String(c.symbol));
    }
}

namespace {

const QString note = audioDataUrl(QByteArray("note-bytes"));

// Takes loose JSON values so that cases can pass ids and flags of the wrong type. An undefined
// image or mine leaves the key out altogether, which is how a missing field is tested.
QJsonObject row(QJsonValue id, QJsonValue image, QJsonValue mine)
{
    QJsonObject object{{"id", id}, {"body", ""}};
    if (!image.isUndefined())
        object.insert("image", image);
    if (!mine.isUndefined())
        object.insert("mine", mine);
    return object;
}

QJsonObject reply(QJsonArray rows)
{
    return QJsonObject{{"messages", rows}};
}

} // namespace

TEST(CallRules, TheNewestOfTheOtherPersonsNewNotesIsPlayed)
{
    struct Case
    {
        const char *name;
        QJsonObject reply;
        // The highest id handled so far, with 0 standing for a conversation not read yet.
        qint64 lastPlayed;
        std::optional<qint64> played;
        // The mark to pass as lastPlayed next time. It can move without a note being played, as in
        // the first reading that ends at row 9.
        qint64 handledTo;
    };
    const QJsonValue none = QJsonValue::Undefined;
    // A row counts as the other person's when mine is false or 0; true, 1, "no" or a missing mine
    // rule it out. In the first case row 4 is newer but its image is no note, so 3 is both played
    // and the new mark. Only a first reading without notes moves the mark to the last row; later
    // ones leave it, as with 10 and 29. An id equal to the mark is old, so with 20 handled only 21
    // plays. A single element that is not an object voids the whole reply, including the good note
    // in row 8.
    const Case cases[] = {
        {"first reading: each note in turn, the newest heard",
         reply({row(1, none, false), row(2, note, false), row(3, note, 0), row(4, "hello", false)}), 0, 3, 3},
        {"first reading without notes: handled to the last row", reply({row(5, none, false), row(9, none, true)}), 0,
         std::nullopt, 9},
        {"an empty conversation stays unhandled", reply({}), 0, std::nullopt, 0},
        {"no messages at all", QJsonObject{}, 0, std::nullopt, 0},
        {"messages that are not all objects", QJsonObject{{"messages", QJsonArray{row(8, note, false), 3}}}, 0,
         std::nullopt, 0},
        {"own notes, and notes without a plain mine, are never played",
         reply({row(11, note, true), row(12, note, 1), row(13, note, none), row(14, note, "no")}), 10, std::nullopt,
         10},
        {"only notes after the last handled one", reply({row(20, note, false), row(21, note, false)}), 20, 21, 21},
        {"ids that are not whole numbers are skipped", reply({row(30.5, note, false), row("31", note, false)}), 29,
         std::nullopt, 29},
        {"a note whose Base64 breaks a line does not play",
         reply({row(40, QStringLiteral("data:audio/mp4;base64,bm90\nZQ=="), false),
                row(41, QStringLiteral("data:audio/mp4;base64"), false)}),
         39, std::nullopt, 39},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const call::Arrivals arrivals = call::arrivals(c.reply, c.lastPlayed);
        EXPECT_EQ(arrivals.newest ? std::optional(arrivals.newest->id) : std::nullopt, c.played);
        EXPECT_EQ(arrivals.lastPlayed, c.handledTo);
        // Cases that play nothing have no file to compare. Where there is one, it must be the
        // decoded bytes, not the data URL.
        if (arrivals.newest)
            EXPECT_EQ(arrivals.newest->file, QByteArray("note-bytes"));
    }
}

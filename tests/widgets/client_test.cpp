// The fetch client's readers: which rows become items, which are skipped and which spoil the whole reply.

#include "widgets/core/widget_client.h"

#include "tests/support/picture_files.h"
#include "tests/support/test_support.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace orvane::widgets;

namespace {

// Builds reply bodies in memory, hands them straight to the parsing functions and checks the
// items, thumbnails or exceptions that come back. Small builders make one usable row each, and a
// test then changes a field or two, so that a dropped row or a throw can be traced to that change.
// Builder arguments are often QJsonValue, which lets a test put null, text or an oversized number
// where a plain number belongs. The tests share no changing state, only this fixed time in Unix
// seconds, which stands in for the clock in the schedule and release tests.
constexpr double now = 1800000000;

// The defaults pass every filter of the schedule reader, so a test changes only what it is about.
// The romaji title has a default too: a test that wants a row with no title at all must null both
// names.
QJsonObject media(qint64 id, const QJsonValue &english, const QJsonValue &romaji = QStringLiteral("Romaji"))
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("type"), QStringLiteral("ANIME")},
        {QStringLiteral("isAdult"), false},
        {QStringLiteral("title"),
         QJsonObject{{QStringLiteral("english"), english}, {QStringLiteral("romaji"), romaji}}},
        {QStringLiteral("coverImage"), QJsonObject{{QStringLiteral("large"), QStringLiteral("https://c.test/1.jpg")}}}};
}

QJsonObject schedule(const QJsonObject &media, const QJsonValue &airingAt, qint64 episode = 3)
{
    return {
        {QStringLiteral("episode"), episode}, {QStringLiteral("airingAt"), airingAt}, {QStringLiteral("media"), media}};
}

// Undefined leaves the "errors" key out altogether, which differs from sending it as an empty
// array; the failure test needs both forms.
QByteArray scheduleReply(const QJsonArray &schedules, const QJsonValue &errors = QJsonValue::Undefined)
{
    QJsonObject root{
        {QStringLiteral("data"),
         QJsonObject{{QStringLiteral("Page"), QJsonObject{{QStringLiteral("airingSchedules"), schedules}}}}}};
    if (!errors.isUndefined())
        root.insert(QStringLiteral("errors"), errors);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Keeps the order of the items, so comparing with a list checks the order as well as the
// selection.
QList<qint64> ids(const QList<AiringItem> &items)
{
    QList<qint64> out;
    for (const AiringItem &item : items)
        out.append(item.id);
    return out;
}

TEST(AiringSchedule, KeepsTheFirstUsableScheduleOfEachTitle)
{
    // Three rows that each differ from a usable one in a single field. The one without "isAdult"
    // must be dropped as well: a missing key is not read as false.
    QJsonObject adult = media(2, QStringLiteral("Adult"));
    adult.insert(QStringLiteral("isAdult"), true);
    QJsonObject noAdultKey = media(3, QStringLiteral("No key"));
    noAdultKey.remove(QStringLiteral("isAdult"));
    QJsonObject manga = media(4, QStringLiteral("Manga"));
    manga.insert(QStringLiteral("type"), QStringLiteral("MANGA"));
    const QJsonArray schedules{
        schedule(media(1, QStringLiteral("Airs now")), now),        // not after now
        schedule(media(1, QStringLiteral("A second on")), now + 1), // kept: the first usable of title 1
        schedule(media(1, QStringLiteral("Later")), now + 60),      // a second of title 1
        schedule(adult, now + 10),
        schedule(noAdultKey, now + 10),
        schedule(manga, now + 10),
        schedule(media(5, QStringLiteral(" \n "), QJsonValue::Null), now + 10), // no title: takes no id
        schedule(media(5, QStringLiteral("  Five  ")), now + 20),
        schedule(media(6, QStringLiteral("Zero episode")), now + 30, 0),
        schedule(media(0, QStringLiteral("Zero id")), now + 30),
        schedule(media(7, QStringLiteral("Time as text")), QStringLiteral("1800000100")),
        // A time or id past the signed 64-bit range is skipped, not wrapped.
        schedule(media(8, QStringLiteral("Far")), 1e19),
        schedule(QJsonObject{{QStringLiteral("id"), 1e19}}, now + 30),
        schedule(media(9, QJsonValue::Null, QStringLiteral("Only romaji")), now + 40),
    };
    const QList<AiringItem> items = readAiringSchedule(scheduleReply(schedules), now);
    // Title 1 comes from its second row, because the first airs exactly at now and the bound is
    // strict. Title 5 comes from its second row too: the blank one before it was skipped without
    // claiming the id.
    EXPECT_EQ(ids(items), (QList<qint64>{1, 5, 9}));
    EXPECT_EQ(items[0].title, QStringLiteral("A second on"));
    EXPECT_EQ(items[1].title, QStringLiteral("Five"));
    // A null English title falls back to the romaji one.
    EXPECT_EQ(items[2].title, QStringLiteral("Only romaji"));
    EXPECT_EQ(items[0].cover, QStringLiteral("https://c.test/1.jpg"));
    EXPECT_DOUBLE_EQ(items[0].airedAt, now + 1);
}

TEST(AiringSchedule, CutsLongTitlesOnCharacterBoundaries)
{
    // 179 letters and then a flag, which is one character of two code points on each side.
    const QString title = QString(179, u'a') + QStringLiteral("\U0001F1ED\U0001F1FA") + QString(20, u'b');
    // The limit counts whole characters, not UTF-16 units: 179 letters and the flag make 180,
    // although the QString kept is 183 units long. A cut by units would split the flag.
    const QList<AiringItem> items = readAiringSchedule(scheduleReply({schedule(media(1, title), now + 5)}), now);
    EXPECT_EQ(items[0].title, QString(179, u'a') + QStringLiteral("\U0001F1ED\U0001F1FA"));

    // A cut that ends at a space leaves the title without it.
    const QString spaced = QString(179, u'a') + QStringLiteral("  tail");
    // The 180th character is the first of the two spaces, so the cut text ends in a space and
    // trimming leaves 179 letters.
    EXPECT_EQ(readAiringSchedule(scheduleReply({schedule(media(1, spaced), now + 5)}), now)[0].title,
              QString(179, u'a'));
}

TEST(AiringSchedule, FailsOnErrorsOrMissingStructure)
{
    // One usable row, so a failure below comes from what surrounds the rows and not from the rows
    // themselves.
    const QJsonArray good{schedule(media(1, QStringLiteral("Good")), now + 5)};
    EXPECT_THROW(readAiringSchedule(scheduleReply(good, QJsonArray{QJsonObject{{"message", "x"}}}), now),
                 WidgetFetchError);
    // Errors of another shape, or none, leave good data alone.
    EXPECT_EQ(readAiringSchedule(scheduleReply(good, QJsonArray{}), now).size(), 1);
    EXPECT_EQ(readAiringSchedule(scheduleReply(good, QStringLiteral("odd")), now).size(), 1);
    // Valid JSON of the wrong shape is a fetch error, while text that does not parse at all is a
    // decode error.
    EXPECT_THROW(readAiringSchedule("[]", now), WidgetFetchError);
    EXPECT_THROW(readAiringSchedule("{\"data\":{}}", now), WidgetFetchError);
    EXPECT_THROW(readAiringSchedule("not json", now), WidgetDecodeError);
    // An empty schedule list is a failure, not an empty result.
    EXPECT_THROW(readAiringSchedule(scheduleReply({}), now), WidgetFetchError);
    // The cap: exactly 1,000,000 bytes is read, one more is refused.
    QByteArray padded = scheduleReply(good);
    // JSON allows white space after the root value, so the padding changes the length of the body
    // and nothing else.
    padded.append(QByteArray(airingScheduleCap - padded.size(), ' '));
    EXPECT_EQ(readAiringSchedule(padded, now).size(), 1);
    EXPECT_THROW(readAiringSchedule(padded + ' ', now), WidgetFetchError);
}

// The release and subtitle feeds share this envelope, so both groups of tests use it.
QByteArray feed(const QJsonArray &rows)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("items"), rows}})
        .toJson(QJsonDocument::Compact);
}

// An Undefined title leaves the key out. The row's own "id" is the same text each time: the
// release reader needs it to be there, but items are told apart by "aid".
QJsonObject release(const QJsonValue &aid, const QJsonValue &ep, const QJsonValue &ts,
                    const QJsonValue &title = QJsonValue::Undefined)
{
    QJsonObject row{{QStringLiteral("id"), QStringLiteral("r")},
                    {QStringLiteral("aid"), aid},
                    {QStringLiteral("ep"), ep},
                    {QStringLiteral("ts"), ts}};
    if (!title.isUndefined())
        row.insert(QStringLiteral("title"), title);
    return row;
}

TEST(ReleaseFeed, ReadsMillisecondsAndKeepsTheHourAhead)
{
    // The feed gives its times in milliseconds, while the reader takes now, and returns airedAt,
    // in seconds.
    const double ms = now * 1000;
    const QJsonArray rows{
        release(1, 7, ms - 86400000),                             // the past: kept, "Episode 7"
        release(2, 1, ms + 3600000, QStringLiteral("  Edge \n")), // an hour ahead: kept
        release(3, 1, ms + 3600001, QStringLiteral("Too soon")),  // a millisecond more: dropped
        release(4, 0, ms, QStringLiteral("No episode")),
        release(5, 1, 0, QStringLiteral("No time")),
        release(6, 2, ms, QStringLiteral("   ")),                  // a blank title stays blank
        release(9.3e18, 1, ms, QStringLiteral("Id past 64 bits")), // skipped, not wrapped
        release(7, 1, 9.3e18, QStringLiteral("Time past 64 bits")),
        release(8, 1, ms, QJsonValue::Null), // null counts as absent
    };
    // Rows 1, 2, 6 and 8 remain. 9.3e18 is just above the largest signed 64-bit value, about
    // 9.22e18, so it tests the range check closely.
    const QList<ReleaseItem> items = readReleaseFeed(feed(rows), now);
    // Stops the test on a wrong count, since the indexing below would otherwise run past the end
    // of the list.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].title, QStringLiteral("Episode 7"));
    EXPECT_DOUBLE_EQ(items[0].airedAt, now - 86400);
    EXPECT_EQ(items[1].title, QStringLiteral("Edge"));
    EXPECT_EQ(items[2].title, QString());
    EXPECT_EQ(items[3].title, QStringLiteral("Episode 1"));
}

TEST(ReleaseFeed, CutsLongTitlesAsTheAiringsDo)
{
    // As long as the feed's cap lets a title be: cut to the airings' length, and trimmed after the cut.
    const QString title = QString(titleLimit - 1, u'a') + QStringLiteral(" ") + QString(300000, u'b');
    const QList<ReleaseItem> items = readReleaseFeed(feed({release(1, 2, now * 1000, title)}), now);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].title, QString(titleLimit - 1, u'a'));
}

TEST(ReleaseFeed, WrongTypesSpoilTheBodyAndLaterRowsAreNeverRead)
{
    const double ms = now * 1000;
    QJsonObject withoutId = release(1, 1, ms);
    withoutId.remove(QStringLiteral("id"));
    // A value of the wrong type or a missing required key throws, unlike a number out of range,
    // which only costs its own row. A null episode is refused although a null title is accepted.
    for (const QJsonObject &bad :
         {withoutId, release(QStringLiteral("1"), 1, ms), release(1, 1.5, ms), release(1, 1, QStringLiteral("0")),
          release(1, 1, ms, 5), release(1, QJsonValue::Null, ms)}) {
        // The bad row follows a good one, which shows that the good item is not returned on its
        // own.
        EXPECT_THROW(readReleaseFeed(feed({release(2, 1, ms), bad}), now), WidgetDecodeError)
            << QJsonDocument(bad).toJson().constData();
    }
    EXPECT_THROW(readReleaseFeed(R"({"ok":"yes","items":[]})", now), WidgetDecodeError);
    EXPECT_THROW(readReleaseFeed(R"({"ok":true})", now), WidgetDecodeError);
    // Rows after the 24th are not looked at, even when all of the first 24 are skipped.
    QJsonArray rows;
    for (int i = 0; i < 24; ++i)
        rows.append(release(1, 0, ms));
    // This 25th row is usable, so reading it would give one item; the expected failure shows that
    // the reader stopped before it.
    rows.append(release(1, 1, ms));
    EXPECT_THROW(readReleaseFeed(feed(rows), now), WidgetFetchError);
}

// Has no "id" key, unlike a release row, and an Undefined language is left out.
QJsonObject drop(const QJsonValue &aid, const QJsonValue &lang, const QJsonValue &ts, qint64 ep = 1)
{
    QJsonObject row{{QStringLiteral("aid"), aid}, {QStringLiteral("ep"), ep}, {QStringLiteral("ts"), ts}};
    if (!lang.isUndefined())
        row.insert(QStringLiteral("lang"), lang);
    return row;
}

TEST(SubtitleFeed, OneItemPerTitleAndLanguage)
{
    const QJsonArray rows{
        drop(4, QStringLiteral("hu"), 1700000000.0),                    // seconds
        drop(4, QStringLiteral("en"), 1700000000000.0),                 // milliseconds
        drop(4, QStringLiteral("hu"), 1700000000.0, 2),                 // a second Hungarian of title 4
        drop(5, QStringLiteral("EN"), 1000000000000.0),                 // exactly the bound: seconds; Hungarian id
        drop(6, QJsonValue::Undefined, 1700000000.0),                   // no language: "hu"
        drop(922337203685477581LL, QStringLiteral("hu"), 1700000000.0), // × 10 does not fit
    };
    // An item's id is the title's id times ten, plus one for "en": title 4 gives 40 and 41. The
    // match is case-sensitive, so "EN" gets 50 but keeps its text. The last row would need
    // 9223372036854775810, three more than a signed 64-bit integer holds, and is dropped.
    const QList<SubtitleItem> items = readSubtitleFeed(feed(rows));
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].id, 40);
    EXPECT_DOUBLE_EQ(items[0].at, 1700000000);
    EXPECT_EQ(items[1].id, 41);
    // Above 1000000000000 a time is taken as milliseconds and divided by 1000, so both rows of
    // title 4 end up at the same second.
    EXPECT_DOUBLE_EQ(items[1].at, 1700000000);
    EXPECT_EQ(items[2].id, 50);
    EXPECT_EQ(items[2].lang, QStringLiteral("EN"));
    EXPECT_DOUBLE_EQ(items[2].at, 1000000000000.0);
    EXPECT_EQ(items[3].lang, QStringLiteral("hu"));
    EXPECT_EQ(items[3].title, QStringLiteral("Episode 1"));
    // A row without "id" is fine here; a text "aid" is not.
    EXPECT_THROW(readSubtitleFeed(feed({drop(QStringLiteral("4"), QStringLiteral("hu"), 1.0)})), WidgetDecodeError);
}

TEST(Covers, PrefersTheLargestHttpsAddress)
{
    const auto entry = [](const QJsonValue &id, const QJsonValue &extraLarge, const QJsonValue &large) {
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("coverImage"),
                            QJsonObject{{QStringLiteral("extraLarge"), extraLarge}, {QStringLiteral("large"), large}}}};
    };
    const QJsonArray mediaList{
        entry(1, QJsonValue::Null, QStringLiteral("https://c.test/1-l.jpg")),
        entry(2, QStringLiteral("https://c.test/2-xl.jpg"), QStringLiteral("https://c.test/2-l.jpg")),
        entry(3, QStringLiteral("http://c.test/3.jpg"), QJsonValue::Null),
        entry(QStringLiteral("4"), QStringLiteral("https://c.test/4.jpg"), QJsonValue::Null),
        entry(1, QStringLiteral("https://c.test/1-again.jpg"), QJsonValue::Null)};
    const QByteArray body
        = QJsonDocument(
              QJsonObject{{QStringLiteral("data"),
                           QJsonObject{{QStringLiteral("Page"), QJsonObject{{QStringLiteral("media"), mediaList}}}}}})
              .toJson(QJsonDocument::Compact);
    const QHash<qint64, QString> covers = readCovers(body);
    // Title 3 has only an http address and the fourth row's id is text, so neither gets a cover,
    // yet the other rows are still read.
    EXPECT_EQ(covers.size(), 2);
    // The later row for title 1 replaces the earlier one, where the schedule reader keeps the
    // first.
    EXPECT_EQ(covers.value(1), QStringLiteral("https://c.test/1-again.jpg"));
    EXPECT_EQ(covers.value(2), QStringLiteral("https://c.test/2-xl.jpg"));
    // A body without usable covers gives an empty map and no exception, unlike the feed readers.
    EXPECT_TRUE(readCovers("{\"data\":null}").isEmpty());
    EXPECT_TRUE(readCovers("nonsense").isEmpty());

    EXPECT_TRUE(coverLookupIds({0, -3}).isEmpty());
    QList<qint64> many;
    for (qint64 id = 1; id <= 25; ++id)
        many.append(id);
    many.append(1);
    // The 25 different ids are cut to 20 for one lookup.
    EXPECT_EQ(coverLookupIds(many).size(), 20);
    // Repeats and ids below one are dropped, and the rest keep the order in which they first came.
    EXPECT_EQ(coverLookupIds({3, 3, 0, 2}), (QList<qint64>{3, 2}));
}

TEST(Artwork, OnlySafeAddressesAndScaledJpegs)
{
    EXPECT_TRUE(isDownloadableCover(QStringLiteral("https://c.test/1.jpg")));
    // Refused are other schemes, an address without a host, and one carrying a user name, with or
    // without a password.
    for (const char *refused : {"http://c.test/1.jpg", "https:///1.jpg", "https://user@c.test/1.jpg",
                                "https://u:p@c.test/1.jpg", "ftp://c.test/1.jpg", "not a url", ""})
        EXPECT_FALSE(isDownloadableCover(QString::fromLatin1(refused))) << refused;

    QImage wide(800, 400, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "PNG");
    const std::optional<QByteArray> jpeg = thumbnailJpeg(png, 240);
    ASSERT_TRUE(jpeg);
    // Naming the format makes decoding fail unless the PNG really was turned into a JPEG.
    const QImage thumbnail = QImage::fromData(*jpeg, "JPEG");
    // The longer side is brought to 240, a factor of 0.3, so 800 by 400 becomes 240 by 120.
    EXPECT_EQ(thumbnail.size(), QSize(240, 120));
    EXPECT_EQ(thumbnailJpeg("not a picture", 240), std::nullopt);

    // Headers that promise more than their frames: read first, refused past the bound, scaled otherwise.
    for (const orvane::test::PromisingPicture &picture : orvane::test::promisingPictures()) {
        SCOPED_TRACE(picture.name);
        const std::optional<QByteArray> made = thumbnailJpeg(picture.bytes, 240);
        // The product is taken in 64 bits, as large promised sides could overflow an int. A
        // picture exactly at the bound is still scaled.
        if (qint64(picture.shown.width()) * picture.shown.height() > coverSourcePixels) {
            EXPECT_EQ(made, std::nullopt);
            continue;
        }
        ASSERT_TRUE(made);
        const QImage shown = QImage::fromData(*made, "JPEG");
        // Only the longer side is checked, because these pictures have different shapes.
        EXPECT_LE(std::max(shown.width(), shown.height()), 240);
    }
}

} // namespace

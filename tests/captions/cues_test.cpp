/*
 * Checks the path from caption text to the words shown at a given moment. Tables of cases drive
 * parseCueTimestamp() for single times and parseCues() for whole files, whose result join()
 * flattens into one string to compare. Separate tests cover a single block and very long input.
 * The CueTimeline tests build timelines from cues made by hand, without the parser, and check
 * lookup by time, the order of cues and the running maximum of their ends.
 */
#include "test_support.h"

#include "app/captions/cues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;

namespace {

struct TimestampCase
{
    const char *name;
    const char *text;
    // Empty when the text must be refused. Values are compared exactly, without a tolerance, which
    // works because the expected seconds are whole or end in .5 and so have exact binary forms.
    std::optional<double> seconds;
};

class CueTimestampTest : public testing::TestWithParam<TimestampCase>
{
};

TEST_P(CueTimestampTest, reads)
{
    EXPECT_EQ(parseCueTimestamp(QString::fromUtf8(GetParam().text)), GetParam().seconds) << GetParam().text;
}

// Two or three parts are accepted, and each is a decimal number: 1:2:3 is 3600 + 120 + 3 = 3723.
// Minutes and seconds must stay below 60, even when minutes lead. Spaces and tabs around the text
// are dropped, but a line feed is not. A sign is refused even on a zero, as in "-0". 1e306 hours
// is a finite number, but times 3600 it exceeds the range of a double.
INSTANTIATE_TEST_SUITE_P(Timestamps, CueTimestampTest,
                         testing::Values(TimestampCase{"hoursWithPoint", "00:01:02.500", 62.5},
                                         TimestampCase{"hoursWithComma", "00:01:02,500", 62.5},
                                         TimestampCase{"minutesOnly", "01:02.5", 62.5},
                                         TimestampCase{"singleDigits", "1:2:3", 3723},
                                         TimestampCase{"manyHours", "125:00:00.000", 450000},
                                         TimestampCase{"surroundingBlanks", " \t00:00:01.000\t ", 1},
                                         TimestampCase{"lastSecondOfAnHour", "00:59:59.5", 3599.5},
                                         TimestampCase{"fractionalParts", "0.5:0.5:0.5", 1800 + 30 + 0.5},
                                         TimestampCase{"secondsAlone", "62.5", std::nullopt},
                                         TimestampCase{"minuteOfSixty", "00:60:00.000", std::nullopt},
                                         TimestampCase{"leadingMinuteOfSixty", "60:00.000", std::nullopt},
                                         TimestampCase{"secondOfSixty", "00:00:60.000", std::nullopt},
                                         TimestampCase{"negativeMinutes", "-00:01.000", std::nullopt},
                                         TimestampCase{"negativeMiddle", "00:-0:01.000", std::nullopt},
                                         TimestampCase{"emptyPart", "00::01.000", std::nullopt},
                                         TimestampCase{"trailingLetter", "00:01.000x", std::nullopt},
                                         TimestampCase{"blankInside", "00: 01.000", std::nullopt},
                                         TimestampCase{"fourParts", "0:0:0:1", std::nullopt},
                                         TimestampCase{"empty", "", std::nullopt},
                                         TimestampCase{"infinity", "inf:00:00", std::nullopt},
                                         TimestampCase{"notANumber", "nan:00", std::nullopt},
                                         TimestampCase{"leadingLineFeed", "\n00:01.000", std::nullopt},
                                         TimestampCase{"arabicDigit", "00:0١", std::nullopt},
                                         // Hours have no limit, but no start may become infinite.
                                         TimestampCase{"infiniteStart", "1e306:00:00", std::nullopt}),
                         test::caseName);

QString join(const QList<Cue> &cues)
{
    QStringList parts;
    // The text is filled in last, because a later arg() would replace a place marker such as %1
    // inside it. Whole seconds print without decimals, so a cue from 1 to 2.5 reads "1-2.5:Hello".
    for (const Cue &cue : cues)
        parts.append(QStringLiteral("%1-%2:%3").arg(cue.start).arg(cue.end).arg(cue.text));
    return parts.join(u" | ");
}

// An empty `cues` means that the file yields no cue, since join() of an empty list is an empty
// string.
struct FileCase
{
    const char *name;
    const char *text;
    const char *cues; // as join() writes them
};

class ParseCuesTest : public testing::TestWithParam<FileCase>
{
};

TEST_P(ParseCuesTest, parses)
{
    // The conversion to std::string makes this compare characters; two char pointers would be
    // compared by address.
    EXPECT_EQ(join(parseCues(QString::fromUtf8(GetParam().text))).toStdString(), GetParam().cues);
}

// A block needs one arrow, an end after its start, and text left once tags are removed; otherwise
// it is dropped and the rest of the file still counts. NOTE, STYLE and REGION are matched in upper
// case, so "note" is an ordinary identifier line. References are decoded once: "&amp;lt;" gives
// "&lt;". A "<" without a ">" stays, as does "<>". A one-line text is taken for a thumbnail when
// the image extension ends it or is followed by "?" or "#", but not by a space. Sorting looks at
// the start alone, so 1-3 stays ahead of 1-2.
INSTANTIATE_TEST_SUITE_P(
    Files, ParseCuesTest,
    testing::Values(
        FileCase{"empty", "", ""}, FileCase{"signatureOnly", "WEBVTT\n", ""},
        FileCase{"webvtt", "WEBVTT\n\n1\n00:00:01.000 --> 00:00:02.500\nHello\nthere\n\n00:03.000 --> 00:04.000\nBye\n",
                 "1-2.5:Hello\nthere | 3-4:Bye"},
        FileCase{"srt", "1\n00:00:01,000 --> 00:00:02,500\nHello\nthere\n\n2\n00:00:03,000 --> 00:00:04,000\nBye\n",
                 "1-2.5:Hello\nthere | 3-4:Bye"},
        FileCase{"headerDirectlyBeforeTiming", "WEBVTT\n00:00:01.000 --> 00:00:02.000\nHi", "1-2:Hi"},
        FileCase{"carriageReturns", "WEBVTT\r\rA\r00:01.000 --> 00:02.000\rone\rtwo\r\r00:03.000 --> 00:04.000\rB",
                 "1-2:one\ntwo | 3-4:B"},
        FileCase{
            "crlfAndMarks",
            "\xEF\xBB\xBFWEBVTT\r\n\r\n00:01.000 --> 00:02.000\r\none\xEF\xBB\xBF\r\n\r\n00:03.000 --> 00:04.000\r\nB",
            "1-2:one | 3-4:B"},
        // A line of spaces does not end a block: the second cue becomes part of the first one's text.
        FileCase{"spacesDoNotSeparate", "00:01.000 --> 00:02.000\nA\n  \n2\n00:03.000 --> 00:04.000\nB",
                 "1-2:A\n  \n2\n00:03.000 --> 00:04.000\nB"},
        FileCase{"threeLineFeeds", "00:01.000 --> 00:02.000\nA\n\n\n00:03.000 --> 00:04.000\nB", "1-2:A | 3-4:B"},
        FileCase{"skippedBlocks",
                 "NOTE 00:01.000 --> 00:02.000\nx\n\nSTYLE\n00:01.000 --> 00:02.000\n::cue{}\n\n"
                 "REGION\n00:01.000 --> 00:02.000\nr\n\nnote\n00:05.000 --> 00:06.000\nkept",
                 "5-6:kept"},
        FileCase{"settingsAndTightArrow",
                 "00:00:01.000 --> 00:00:02.000 align:start position:10%\nA\n\n00:00:03.000-->00:00:04.000\nB",
                 "1-2:A | 3-4:B"},
        FileCase{"badTimings",
                 "00:01.000 --> 00:01.000\nsame\n\n00:02.000 --> 00:01.000\nbackwards\n\n"
                 "00:01.000 --> 00:02.000 --> 00:03.000\ntwo arrows\n\n00:01.000 -->\nno end\n\nno timing",
                 ""},
        FileCase{"emptyAfterCleaning",
                 "00:01.000 --> 00:02.000\n<i></i>\n\n00:03.000 --> 00:04.000\n   \n\n"
                 "00:05.000 --> 00:06.000",
                 ""},
        FileCase{"markupAndReferences",
                 "00:01.000 --> 00:02.000\n<i>Tom</i> &amp; <b>Jerry</b>\n\n00:03.000 --> 00:04.000\n&amp;lt; &eacute; "
                 "&quot;q&quot; &#39;a&#39;&nbsp;b &lt;c&gt;\n\n"
                 "00:05.000 --> 00:06.000\n<v Roger>a<00:05.500> <c.loud>b</c> <> <ruby>c<rt>d</rt></ruby> 1 < 2",
                 "1-2:Tom & Jerry | 3-4:&lt; &eacute; \"q\" 'a' b <c> | 5-6:a b <> cd 1 < 2"},
        FileCase{"thumbnails",
                 "00:01.000 --> 00:02.000\nsprite.jpg#xywh=0,0,160,90\n\n"
                 "00:03.000 --> 00:04.000\nhttps://cdn.example/Thumbnails/1.jpg\n\n"
                 "00:05.000 --> 00:06.000\nPREVIEW.PNG\n\n"
                 "00:07.000 --> 00:08.000\nframe.webp?t=1 size 2\n\n"
                 "00:09.000 --> 00:10.000\nWe saw sprites dancing\n\n"
                 "00:11.000 --> 00:12.000\ncover.png is the file\n\n"
                 "00:13.000 --> 00:14.000\na.png?x\nsecond line",
                 "9-10:We saw sprites dancing | 11-12:cover.png is the file | 13-14:a.png?x\nsecond line"},
        FileCase{"sortedStably",
                 "00:05.000 --> 00:06.000\nlate\n\n00:01.000 --> 00:03.000\nfirst\n\n00:01.000 --> 00:02.000\nsecond",
                 "1-3:first | 1-2:second | 5-6:late"}),
    test::caseName);

TEST(ParseCueBlock, keepsBlankLinesInsideTheText)
{
    // The block is passed in whole, so the empty line does not end it as it would in parseCues().
    // It is trimmed from the front of the text, while the line with a space further down is kept.
    const auto cue = parseCueBlock(u"id\n00:01.000 --> 00:02.000\n\nafter a blank line");
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->text, "after a blank line");
    EXPECT_EQ(parseCueBlock(u"00:01.000 --> 00:02.000\none\n \ntwo")->text, "one\n \ntwo");
}

TEST(ParseCues, scalesLinearly)
{
    // Long runs of "<" without a ">" and of dots before an image extension are the inputs that a
    // backtracking scan turns quadratic.
    const QString hostile = QStringLiteral("00:01.000 --> 00:02.000\n") + QString(400'000, u'<')
        + QString(400'000, u'.') + QStringLiteral(".png and words");
    // A quadratic scan would need about 160 billion steps for either run and show up as an
    // extremely long test. The cue itself is kept: no tag closes, and the words after ".png" mean
    // it is no thumbnail.
    EXPECT_EQ(parseCues(hostile).size(), 1);
}

Cue cue(double start, double end, const char *text)
{
    return Cue{start, end, QString::fromUtf8(text)};
}

TEST(CueTimeline, lookupRespectsTheHalfOpenRange)
{
    // The start belongs to the cue and the end does not, so at 2 seconds "a" is already gone.
    // Times in a gap, before the first cue or after the last give an empty text, as do NaN,
    // infinity and a timeline without cues.
    const auto timeline = CueTimeline::build({cue(1, 2, "a"), cue(3, 4, "b")});
    EXPECT_EQ(timeline.textAt(1), "a");
    EXPECT_EQ(timeline.textAt(1.999), "a");
    EXPECT_EQ(timeline.textAt(2), "");
    EXPECT_EQ(timeline.textAt(0.5), "");
    EXPECT_EQ(timeline.textAt(-1), "");
    EXPECT_EQ(timeline.textAt(5), "");
    EXPECT_EQ(timeline.textAt(std::nan("")), "");
    EXPECT_EQ(timeline.textAt(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(CueTimeline().textAt(1), "");
}

TEST(CueTimeline, overlappingCuesJoinInStartOrder)
{
    // Sorted by start the cues are A, B, C. At 46 the cue that started last, B, has ended while A
    // still runs, so a lookup that stopped at the latest start would lose A.
    const auto timeline = CueTimeline::build({cue(48, 52, "C"), cue(0, 100, "A"), cue(40, 45, "B")});
    EXPECT_EQ(timeline.textAt(50), "A\nC");
    EXPECT_EQ(timeline.textAt(46), "A");
    EXPECT_EQ(timeline.textAt(44), "A\nB");
    // Entry i is the largest end among cues 0 to i. A ends at 100 and comes first, so the ends 45
    // and 52 change nothing.
    EXPECT_EQ(timeline.maximumEnd(), (QList<double>{100, 100, 100}));
}

TEST(CueTimeline, equalStartsKeepTheirOrder)
{
    // Ordering equal starts by their end would put "second" (7) before "first" (9); the input
    // order has to win.
    const auto timeline = CueTimeline::build({cue(5, 9, "first"), cue(1, 2, "x"), cue(5, 7, "second")});
    EXPECT_EQ(timeline.textAt(6), "first\nsecond");
    EXPECT_EQ(timeline.cues(), (QList<Cue>{cue(1, 2, "x"), cue(5, 9, "first"), cue(5, 7, "second")}));
}

TEST(CueTimeline, runningMaximumStartsAtZeroAndNeverFalls)
{
    const auto timeline = CueTimeline::build({cue(-5, -3, "before"), cue(1, 10, "long"), cue(2, 3, "short")});
    // The end of -3 is below the floor of 0, then 10 raises the maximum and the later end of 3
    // leaves it there.
    EXPECT_EQ(timeline.maximumEnd(), (QList<double>{0, 10, 10}));
    // "short" started later but ended at 3, so the lookup must reach back past it to "long".
    EXPECT_EQ(timeline.textAt(5), "long");
}

TEST(CueTimeline, unsortedInputGivesTheSameTimeline)
{
    // The starts differ, so there is a single sorted order; with equal starts the shuffled input
    // could rightly give another timeline.
    const QList<Cue> sorted{cue(1, 5, "a"), cue(2, 3, "b"), cue(4, 9, "c")};
    const auto fromSorted = CueTimeline::build(sorted);
    const auto fromShuffled = CueTimeline::build({sorted[2], sorted[0], sorted[1]});
    EXPECT_EQ(fromSorted.cues(), fromShuffled.cues());
    EXPECT_EQ(fromSorted.maximumEnd(), fromShuffled.maximumEnd());
}

} // namespace

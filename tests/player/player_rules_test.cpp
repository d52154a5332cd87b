// The player screen's rules: the time format, the chapter markers and the chapter in force, which skip
// button and which panel show, the caption size, the video's value for assistive tools, the pans, and
// where the scrubber draws its parts.

#include "test_support.h"

#include "app/player/player_rules.h"
#include "app/player/scrubber_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvane {
namespace {

PlaybackRoute routeWith(std::optional<StreamInfo::Skip::Segment> intro, std::optional<StreamInfo::Skip::Segment> outro)
{
    PlaybackRoute route;
    StreamInfo info;
    info.skip = StreamInfo::Skip{intro, outro};
    route.info = info;
    return route;
}

QStringList titles(const QList<ChapterMarker> &markers)
{
    QStringList list;
    for (const ChapterMarker &marker : markers)
        list.append(marker.title);
    return list;
}

TEST(PlayerRulesTest, TimeTextSwitchesToHoursAfterTheLastSecondOfTheFirstHour)
{
    const struct
    {
        double seconds;
        const char *text;
    } cases[] = {
        {0, "00:00"},
        {75, "01:15"},
        {1440, "24:00"},
        {3599.9, "59:59"},
        {3600, "1:00:00"},
        {3725, "1:02:05"},
        {5400, "1:30:00"},
        {-4, "00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00"},
        {std::numeric_limits<double>::infinity(), "00:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(playerTimeText(c.seconds), QLatin1String(c.text)) << c.seconds;
}

TEST(PlayerRulesTest, ChaptersComeFromSoundRangesInTheirOwnOrder)
{
    EXPECT_EQ(titles(chapterMarkers(PlaybackRoute{})), QStringList{QStringLiteral("Beginning")});

    const QList<ChapterMarker> full = chapterMarkers(routeWith({{85, 175}}, {{1300, 1390}}));
    EXPECT_EQ(full,
              (QList<ChapterMarker>{{QStringLiteral("Beginning"), 0},
                                    {QStringLiteral("Intro"), 85},
                                    {QStringLiteral("After the intro"), 175},
                                    {QStringLiteral("Outro"), 1300},
                                    {QStringLiteral("Ending"), 1390}}));
    EXPECT_EQ(currentChapterName(full, 100), QStringLiteral("Intro"));
    EXPECT_EQ(currentChapterName(full, 84.6), QStringLiteral("Intro")); // half a second early
    EXPECT_EQ(currentChapterName(full, 84.4), QStringLiteral("Beginning"));
    EXPECT_EQ(currentChapterName(full, 1395), QStringLiteral("Ending"));
    EXPECT_EQ(currentChapterName(full, -1), QStringLiteral("Episode"));

    // An empty, negative or unknown intro adds nothing; the outro is judged on its own.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const StreamInfo::Skip::Segment bad : {StreamInfo::Skip::Segment{90, 90}, {-5, 60}, {nan, 60}}) {
        EXPECT_EQ(titles(chapterMarkers(routeWith(bad, {{1300, 1390}}))),
                  (QStringList{QStringLiteral("Beginning"), QStringLiteral("Outro"), QStringLiteral("Ending")}));
    }
    // An outro that starts before the intro ends keeps the list's order.
    const QList<ChapterMarker> overlapping = chapterMarkers(routeWith({{10, 100}}, {{50, 120}}));
    EXPECT_EQ(currentChapterName(overlapping, 110), QStringLiteral("Outro"));
}

TEST(PlayerRulesTest, SkipButtonIsOfferedOnlyBeforeTheEndWithTheIntroFirst)
{
    using Kind = SkipPrompt::Kind;
    const struct
    {
        PlaybackPhase phase;
        bool intro, outro;
        std::optional<SkipPrompt> expected;
    } cases[] = {
        {PlaybackPhase::Playing, true, true, SkipPrompt{Kind::Intro, 175}},
        {PlaybackPhase::Paused, false, true, SkipPrompt{Kind::Outro, 1390}},
        {PlaybackPhase::Buffering, true, false, SkipPrompt{Kind::Intro, 175}},
        {PlaybackPhase::Playing, false, false, std::nullopt},
        {PlaybackPhase::Ended, true, true, std::nullopt},
        {PlaybackPhase::Failed, true, true, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(skipPromptFor(c.phase, c.intro, c.outro, 175, 1390), c.expected) << phaseName(c.phase).toStdString();
    EXPECT_EQ(skipPromptFor(PlaybackPhase::Playing, true, true, std::nullopt, 1390), (SkipPrompt{Kind::Outro, 1390}));
}

TEST(PlayerRulesTest, PanelFollowsThePhaseAndTheCountdown)
{
    EXPECT_EQ(panelFor(PlaybackPhase::Failed, true, true, 5), PlayerPanel::End);
    EXPECT_EQ(panelFor(PlaybackPhase::Ended, true, true, 5), PlayerPanel::AutoNext);
    EXPECT_EQ(panelFor(PlaybackPhase::Ended, true, true, std::nullopt), PlayerPanel::End); // cancelled
    EXPECT_EQ(panelFor(PlaybackPhase::Ended, false, true, 5), PlayerPanel::End);
    EXPECT_EQ(panelFor(PlaybackPhase::Ended, true, false, 5), PlayerPanel::End);
    for (const auto phase :
         {PlaybackPhase::Loading, PlaybackPhase::Buffering, PlaybackPhase::Playing, PlaybackPhase::Paused})
        EXPECT_EQ(panelFor(phase, true, true, 5), PlayerPanel::None);
}

TEST(PlayerRulesTest, SmallRulesOfTheScreen)
{
    EXPECT_EQ(clampedSubtitleSize(50), 40);
    EXPECT_EQ(clampedSubtitleSize(5), 14);
    EXPECT_EQ(clampedSubtitleSize(std::numeric_limits<double>::quiet_NaN()), 20);
    EXPECT_EQ(clampedSubtitleSize(std::nullopt), 20);
    EXPECT_EQ(clampedSubtitleSize(26), 26);

    // The picture says what plays and what it does in the viewer's words, never the phase's raw name.
    EXPECT_EQ(videoAccessibleName(QStringLiteral("Frieren"), QStringLiteral("Episode 3")),
              QStringLiteral("Frieren, Episode 3"));
    EXPECT_EQ(videoAccessibleName(QStringLiteral("Frieren"), QString()), QStringLiteral("Frieren"));
    EXPECT_EQ(videoAccessibleName(QString(), QString()), QStringLiteral("Video"));
    EXPECT_EQ(videoAccessibleValue(PlaybackPhase::Playing, 61.9, 1420, false),
              QStringLiteral("Playing, 01:01 of 23:40"));
    EXPECT_EQ(videoAccessibleValue(PlaybackPhase::Ended, 35, 35, true),
              QStringLiteral("Ended, 00:35 of 00:35, downloaded"));
    EXPECT_EQ(videoAccessibleValue(PlaybackPhase::Loading, 0, 0, false), QStringLiteral("Loading, 00:00"));
    EXPECT_EQ(videoAccessibleValue(PlaybackPhase::Failed, 12, std::nan(""), false),
              QStringLiteral("Could not play, 00:12"));

    // 320 points upwards from 0.3 by half: 0.8; and never past either end.
    EXPECT_DOUBLE_EQ(panLevel(0.3, -160), 0.8);
    EXPECT_DOUBLE_EQ(panLevel(0.3, -400), 1.0);
    EXPECT_DOUBLE_EQ(panLevel(0.3, 200), 0.0);

    // 120 points right from 600 s: 610; left from 3 s: 0; before the duration is known: at most 1 s.
    EXPECT_DOUBLE_EQ(scrubTarget(600, 120, 1400), 610);
    EXPECT_DOUBLE_EQ(scrubTarget(3, -120, 1400), 0);
    EXPECT_DOUBLE_EQ(scrubTarget(0, 120, 0), 1);
}

TEST(ScrubberGeometryTest, TicksThumbAndValuesStayInsideTheTrack)
{
    ScrubberGeometry geometry;
    geometry.setWidth(284);
    geometry.setChapters({0, 85, 175, 1300, 1390});
    geometry.setDuration(1420);
    EXPECT_EQ(geometry.tickPositions().size(), 4); // none at 0
    geometry.setDuration(1390);
    EXPECT_EQ(geometry.tickPositions().size(), 3); // none at the end either
    EXPECT_DOUBLE_EQ(geometry.tickPositions().first(), 85 * 284 / 1390.0);

    geometry.setValue(5000); // past the end: full, thumb inside
    EXPECT_DOUBLE_EQ(geometry.progressWidth(), 284);
    EXPECT_DOUBLE_EQ(geometry.thumbX(), 284 - 13);
    geometry.setDragging(true);
    EXPECT_DOUBLE_EQ(geometry.thumbX(), 284 - 18);
    EXPECT_EQ(geometry.trackHeight(), 8);

    geometry.setValue(1380);
    EXPECT_DOUBLE_EQ(geometry.steppedValue(true), 1390); // not beyond the end
    EXPECT_DOUBLE_EQ(geometry.steppedValue(false), 1365);
    EXPECT_DOUBLE_EQ(geometry.valueAt(142), 695);
    EXPECT_DOUBLE_EQ(geometry.valueAt(-20), 0);

    // Before the duration is known: nothing drawn, the thumb at the start, a drag still writes up to 1 s.
    geometry.setDuration(0);
    EXPECT_TRUE(geometry.tickPositions().isEmpty());
    EXPECT_DOUBLE_EQ(geometry.progressWidth(), 0);
    EXPECT_DOUBLE_EQ(geometry.thumbX(), 0);
    EXPECT_DOUBLE_EQ(geometry.valueAt(284), 1);
}

} // namespace
} // namespace orvane

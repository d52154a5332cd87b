/*
 * Checks how PlayerSettings turns raw stored values into what the settings screen shows, and how
 * its choices are written back. Most tests write to a Settings store directly and read through
 * PlayerSettings, or the other way round, so both directions are checked against the raw keys. A
 * recurring rule is that an index of -1 means no entry matches the stored value, while the value
 * in effect still falls back or is clamped.
 */
#include "app/playback/caption_style.h"
#include "app/playback/playback_preferences.h"
#include "app/playback/watch_guard.h"
#include "app/player-options/player_settings.h"
#include "platform/settings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace orvane {
namespace {

namespace cs = caption_style;

using Store = std::function<void(Settings &)>;

// One table row: store fills the settings before PlayerSettings is built, and the remaining fields
// are the expected readings. It is a function because rows write texts, flags, integers and reals
// under the same keys.
struct CaptionCase
{
    const char *name;
    Store store;
    QColor color;
    int colorIndex;
    int backgroundIndex;
    bool box;
    int positionIndex;
    double bottom;
    double size;
    QString sizeText;
};

TEST(PlayerSettingsTest, CaptionSettingsReadByTheSharedRules)
{
    const QColor white = QColor::fromRgbF(1, 1, 1);
    const QColor amber = QColor::fromRgbF(1.0, 0.82, 0.35);
    // Nothing stored and an unknown text differ: the first selects the default entries (0, 0 and
    // 1), the second selects none (-1). Both still give white, a box and a bottom of 36.
    const CaptionCase cases[] = {
        {"nothing stored", [](Settings &) {}, white, 0, 0, true, 1, 36, 20, "20 pt"},
        {"exact raw values",
         [](Settings &s) {
             // Exact texts select their entries. The size 31.6 takes effect unrounded, while its
             // label drops the fraction and reads "31 pt".
             s.setText(cs::colorKey, "amber");
             s.setText(cs::backgroundKey, "outline");
             s.setText(cs::positionKey, "high");
             s.setReal(cs::sizeKey, 31.6);
         },
         amber, 1, 1, false, 2, 56, 31.6, "31 pt"},
        {"capitalised or padded texts name nothing",
         [](Settings &s) {
             // Neither case nor padding is forgiven, so all three indices become -1. The size 55
             // is clamped to 40.
             s.setText(cs::colorKey, "Amber");
             s.setText(cs::backgroundKey, "box ");
             s.setText(cs::positionKey, "LOW");
             s.setReal(cs::sizeKey, 55);
         },
         white, -1, -1, true, -1, 36, 40, "40 pt"},
        {"a size below the range and texts of other types",
         [](Settings &s) {
             // A flag or a number where a text belongs counts as an unknown value, not as a
             // missing one. An integer is still accepted as a size, and 5 is raised to 14.
             s.setFlag(cs::colorKey, true);
             s.setInteger(cs::backgroundKey, 3);
             s.setText(cs::positionKey, "low");
             s.setInteger(cs::sizeKey, 5);
         },
         white, -1, -1, true, 0, 10, 14, "14 pt"},
        {"a size that is no number",
         [](Settings &s) {
             // An unreadable size gives the default 20, not the lower limit 14.
             s.setText(cs::sizeKey, "big");
             s.setText(cs::backgroundKey, "none");
         },
         white, 0, 2, false, 1, 36, 20, "20 pt"},
    };
    for (const CaptionCase &c : cases) {
        // The rows share the same assertions, so a failure has to name its row.
        SCOPED_TRACE(c.name);
        Settings settings{QString()};
        c.store(settings);
        const PlayerSettings player(settings);
        EXPECT_EQ(player.textColor(), c.color);
        EXPECT_EQ(player.colorIndex(), c.colorIndex);
        EXPECT_EQ(player.backgroundIndex(), c.backgroundIndex);
        EXPECT_EQ(player.boxBackground(), c.box);
        EXPECT_EQ(player.positionIndex(), c.positionIndex);
        EXPECT_EQ(player.previewBottom(), c.bottom);
        EXPECT_DOUBLE_EQ(player.effectiveSize(), c.size);
        EXPECT_EQ(player.sizeText(), c.sizeText);
    }
}

TEST(PlayerSettingsTest, CaptionValuesAndTexts)
{
    EXPECT_EQ(cs::paletteColor("cyan"), QColor::fromRgbF(0.45, 0.9, 1.0));
    EXPECT_EQ(cs::paletteColor("ice"), QColor::fromRgbF(0.78, 0.88, 1.0));
    EXPECT_EQ(cs::plateText(0.8), "Plate 80% opaque");
    EXPECT_EQ(cs::plateText(0.35), "Plate 35% opaque");
    EXPECT_EQ(cs::plateText(1.0), "Plate 100% opaque");
    EXPECT_EQ(cs::previewDescription("outline", "high"), "Subtitle preview: Outline background, High position");
    // "middle" is no known position and is described as the default, Standard.
    EXPECT_EQ(cs::previewDescription("Box", "middle"), "Subtitle preview: Box background, Standard position");
    // The order is part of the contract, as colorIndex and chooseColor count in this list: 1 is
    // amber, 4 is rose, and 6 is one past the end.
    EXPECT_EQ(PlayerSettings::colorValues(), QStringList({"white", "amber", "cyan", "lime", "rose", "ice"}));

    Settings settings{QString()};
    const PlayerSettings player(settings);
    const QList<std::pair<QString, double>> margins{{"narrow", 54}, {"standard", 16}, {"wide", 4}, {"huge", 16}};
    for (const auto &[width, margin] : margins) {
        // The store changes behind a player that already exists, so sideMargin has to follow the
        // current value. The unknown "huge" gives 16, as "standard" does.
        settings.setText(cs::widthKey, width);
        EXPECT_EQ(player.sideMargin(), margin) << width.toStdString();
    }
}

TEST(PlayerSettingsTest, WritesReachEveryViewAndResetWritesTheDefaults)
{
    Settings settings{QString()};
    PlayerSettings player(settings);
    QSignalSpy color(&player, &PlayerSettings::captionColorChanged);
    QSignalSpy size(&player, &PlayerSettings::subtitleSizeChanged);
    QSignalSpy preview(&player, &PlayerSettings::captionPreviewChanged);

    player.chooseColor(4);
    player.chooseBackground(2);
    player.setCaptionBold(false);
    player.setCaptionPlate(0.45);
    player.chooseWidth(0);
    player.choosePosition(0);
    // Sizes are clamped when written too: 90 is stored as 40.
    player.setSubtitleSize(90);
    EXPECT_EQ(settings.text(cs::colorKey), "rose");
    EXPECT_EQ(settings.text(cs::backgroundKey), "none");
    EXPECT_EQ(settings.real(cs::sizeKey), 40.0);
    EXPECT_EQ(color.count(), 1);
    EXPECT_EQ(size.count(), 1);
    // Seven setters ran, but the preview signal fired twice. Background and position, the two
    // inputs of previewDescription, changed once each.
    EXPECT_EQ(preview.count(), 2);
    player.chooseColor(6); // no such entry: nothing is written
    EXPECT_EQ(settings.text(cs::colorKey), "rose");
    // NaN fails every ordered comparison, so limits alone would not catch it; the default 20 is
    // stored instead.
    player.setSubtitleSize(std::nan(""));
    EXPECT_EQ(settings.real(cs::sizeKey), 20.0);

    player.resetCaptions();
    // These checks read the store, because the getters of player would show the same defaults for
    // missing entries.
    EXPECT_EQ(settings.text(cs::colorKey), "white");
    EXPECT_EQ(settings.flag(cs::boldKey), true);
    EXPECT_EQ(settings.real(cs::plateKey), 0.8);
    EXPECT_EQ(settings.text(cs::widthKey), "standard");
    EXPECT_EQ(settings.text(cs::backgroundKey), "box");
    EXPECT_EQ(settings.text(cs::positionKey), "standard");
    EXPECT_EQ(settings.real(cs::sizeKey), 20.0);

    // The size is already 20 after resetCaptions, so it must move away first or the reset below
    // would prove nothing.
    settings.setReal(cs::sizeKey, 33);
    player.resetSubtitleSize();
    EXPECT_EQ(settings.real(cs::sizeKey), 20.0);
}

TEST(PlayerSettingsTest, PlaybackExtrasSelectOnlyExactValues)
{
    Settings settings{QString()};
    PlayerSettings player(settings);
    EXPECT_EQ(player.rateIndex(), 2);
    EXPECT_EQ(player.seekStepIndex(), 1);
    EXPECT_EQ(PlayerSettings::rateLabels().at(2), "1×");
    EXPECT_EQ(PlayerSettings::seekStepLabels(), QStringList({"5 s", "10 s", "15 s", "30 s"}));

    // 1.1 and 20 lie between entries, and the nearest one is not selected in their place.
    settings.setReal(defaultRateKey, 1.1);
    settings.setInteger(seekStepKey, 20);
    EXPECT_EQ(player.rateIndex(), -1);
    EXPECT_EQ(player.seekStepIndex(), -1);
    settings.setInteger(seekStepKey, 30);
    EXPECT_EQ(player.seekStepIndex(), 3);

    player.chooseRate(4);
    EXPECT_EQ(defaultPlaybackRate(settings), 1.5);
    // The spies start after chooseRate, so they count only the reset. The rate is 1.5 and the step
    // 30 by then, so both really change.
    QSignalSpy rate(&player, &PlayerSettings::defaultRate8Changed);
    QSignalSpy step(&player, &PlayerSettings::seekStep8Changed);
    player.resetExtras();
    EXPECT_EQ(settings.real(defaultRateKey), 1.0);
    EXPECT_EQ(settings.real(seekStepKey), 10.0);
    EXPECT_EQ(player.rateIndex(), 2);
    EXPECT_EQ(player.seekStepIndex(), 1);
    EXPECT_EQ(rate.count(), 1);
    EXPECT_EQ(step.count(), 1);
}

TEST(PlayerSettingsTest, WatchGuardRowsShowWhatTheGuardApplies)
{
    struct Case
    {
        std::optional<qint64> stored;
        QString text;
        int marked; // -1: no choice marked
    };
    // Out-of-range counts are clamped, 1 to 2 and 12 to 8. 7 is within range and applies, but it
    // is not among the choices, so the text shows it and no row is marked.
    const Case episodes[]
        = {{std::nullopt, "4 episodes", 2}, {1, "2 episodes", 0}, {12, "8 episodes", 5}, {7, "7 episodes", -1}};
    for (const Case &c : episodes) {
        Settings settings{QString()};
        if (c.stored)
            settings.setInteger(WatchGuard::episodesKey, *c.stored);
        const PlayerSettings player(settings);
        EXPECT_EQ(player.guardEpisodesText(), c.text);
        const QStringList choices = player.guardEpisodeChoices();
        // Going through every row also catches a second mark, and -1 equals no index, so it
        // demands that none is marked.
        for (int i = 0; i < choices.size(); ++i)
            EXPECT_EQ(choices.at(i).endsWith(" · Selected"), i == c.marked) << choices.at(i).toStdString();
    }

    struct MinuteCase
    {
        std::optional<double> stored;
        QString text;
        int marked;
    };
    // With nothing stored the limit is 150 minutes. Zero and negative values both mean "Off", the
    // last choice, while 45 applies without being a choice.
    const MinuteCase minutes[] = {{std::nullopt, "2 h 30 min", 3},
                                  {45, "45 minutes", -1},
                                  {60, "1 hour", 0},
                                  {0, "Off", 6},
                                  {-5, "Off", 6},
                                  {240, "4 hours", 5}};
    for (const MinuteCase &c : minutes) {
        Settings settings{QString()};
        if (c.stored)
            settings.setReal(WatchGuard::minutesKey, *c.stored);
        const PlayerSettings player(settings);
        EXPECT_EQ(player.guardMinutesText(), c.text);
        const QStringList choices = player.guardMinuteChoices();
        // A wrong size stops the test here, before last() could run on an empty list.
        ASSERT_EQ(choices.size(), 7);
        EXPECT_EQ(choices.last().startsWith("Off"), true);
        for (int i = 0; i < choices.size(); ++i)
            EXPECT_EQ(choices.at(i).endsWith(" · Selected"), i == c.marked) << choices.at(i).toStdString();
    }

    Settings settings{QString()};
    PlayerSettings player(settings);
    // Index 6 is "Off" and is stored as 0, the value the table above reads back as "Off".
    player.chooseGuardMinutes(6);
    EXPECT_EQ(settings.real(WatchGuard::minutesKey), 0.0);
    player.chooseGuardEpisodes(5);
    EXPECT_EQ(settings.integer(WatchGuard::episodesKey), 8);
}

} // namespace
} // namespace orvane

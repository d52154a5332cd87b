// The subtitle planner, the summary line and the window queries.

#include "app/alerts/subtitle_rules.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// A fixed moment, so ages and window edges do not depend on when the test runs.
const QDateTime now(QDate(2026, 12, 28), QTime(12, 0), QTimeZone::utc());

// `ago` is in seconds before `now`, so a larger value means an older drop. The id is built from
// series and episode alone, without the language.
SubtitleDrop drop(qint64 id, qint64 episode, SubtitleLanguage language = SubtitleLanguage::Hungarian, qint64 ago = 60,
                  QString title = QStringLiteral("t"))
{
    return SubtitleDrop{
        QStringLiteral("%1-%2").arg(id).arg(episode), id, episode, language, title, now.addSecs(-ago), std::nullopt};
}

} // namespace

TEST(SubtitlePlanner, FirstRunOnlyLearns)
{
    QList<SubtitleDrop> drops;
    for (int i = 1; i <= 10; ++i)
        drops.append(drop(i, i));
    // The empty seen map is what makes this a first run: every drop is recorded, none announced.
    const SubtitlePlan plan = planSubtitleAlerts(drops, {}, {}, {});
    EXPECT_TRUE(plan.firstRun);
    EXPECT_TRUE(plan.hits.isEmpty());
    EXPECT_EQ(plan.seen.size(), 10);
    // Keys join the language code and the series id; the value is the highest episode seen, kept
    // as a floating-point number.
    EXPECT_EQ(plan.seen.value(QStringLiteral("hu-3")), 3.0);
}

TEST(SubtitlePlanner, AnnouncesOnlyTheHighestNewEpisodePerLanguageAndSeries)
{
    // Having a record means this is not a first run. Episode 6 is not above the recorded 6 but 7
    // is, so there is one hit and the record moves to 7.
    const SeenMap seen{{QStringLiteral("hu-5"), 6.0}};
    SubtitlePlan plan = planSubtitleAlerts({drop(5, 6), drop(5, 7)}, {}, {}, seen);
    ASSERT_EQ(plan.hits.size(), 1);
    EXPECT_EQ(plan.hits[0].episode, 7);
    EXPECT_EQ(plan.seen.value(QStringLiteral("hu-5")), 7.0);

    // The planner returns the new record in the plan and leaves `seen` at 6. Episode 4 is below
    // that, so it is not announced and the record does not move back.
    plan = planSubtitleAlerts({drop(5, 4)}, {}, {}, seen);
    EXPECT_TRUE(plan.hits.isEmpty());
    EXPECT_EQ(plan.seen.value(QStringLiteral("hu-5")), 6.0);

    // Two rows of one episode: the first one's title and time.
    plan = planSubtitleAlerts({drop(5, 8, SubtitleLanguage::Hungarian, 10, QStringLiteral("first")),
                               drop(5, 8, SubtitleLanguage::Hungarian, 5, QStringLiteral("second"))},
                              {}, {}, seen);
    ASSERT_EQ(plan.hits.size(), 1);
    EXPECT_EQ(plan.hits[0].title, QStringLiteral("first"));
}

TEST(SubtitlePlanner, FollowedOnlyStillRecordsAndFiveLatestWin)
{
    // An unrelated series, present only so that the map is not empty and the planner does not take
    // this for a first run.
    const SeenMap seen{{QStringLiteral("hu-99"), 1.0}};
    SubtitleAlertPreferences followedOnly;
    followedOnly.followedOnly = true;
    // No series is followed, so nothing is announced, yet both are recorded. Episode 3 of series 6
    // would therefore not be announced later if the preference were switched off.
    SubtitlePlan plan = planSubtitleAlerts({drop(5, 2), drop(6, 3)}, followedOnly, {}, seen);
    EXPECT_TRUE(plan.hits.isEmpty());
    EXPECT_EQ(plan.seen.value(QStringLiteral("hu-6")), 3.0);

    // Series 1 and 2 are 100 s old, series 3 to 7 are 103 to 107 s old. Newest first with a limit
    // of five keeps 1 to 5 and leaves out 6 and 7.
    QList<SubtitleDrop> drops;
    for (int i = 1; i <= 7; ++i)
        drops.append(drop(i, 1, SubtitleLanguage::Hungarian, i < 3 ? 100 : 100 + i));
    plan = planSubtitleAlerts(drops, {}, {}, seen);
    ASSERT_EQ(plan.hits.size(), 5);
    EXPECT_EQ(plan.hits[0].animeID, 1); // equal times: the smaller id first
    EXPECT_EQ(plan.hits[1].animeID, 2);
    EXPECT_EQ(plan.hits[4].animeID, 5);

    // English switched on later: the English keys have no record, so they are announced.
    SubtitleAlertPreferences both;
    both.english = true;
    plan = planSubtitleAlerts({drop(5, 9, SubtitleLanguage::English)}, both, {}, seen);
    ASSERT_EQ(plan.hits.size(), 1);
    // A hit's id puts the language first, then series and episode, unlike the drop's own id "5-9".
    EXPECT_EQ(plan.hits[0].id(), QStringLiteral("en-5-9"));
    // Disabled: nothing announced, the record still moves.
    both.enabled = false;
    // `seen` still has no English key here, so only the disabled switch holds the alert back.
    plan = planSubtitleAlerts({drop(5, 9, SubtitleLanguage::English)}, both, {}, seen);
    EXPECT_TRUE(plan.hits.isEmpty());
    EXPECT_EQ(plan.seen.value(QStringLiteral("en-5")), 9.0);
}

TEST(SubtitlePreferences, SummaryAndStoredForm)
{
    // Being switched off wins over whatever else is selected.
    EXPECT_EQ((SubtitleAlertPreferences{false, true, true, true}.summary()), QStringLiteral("Off"));
    EXPECT_EQ((SubtitleAlertPreferences{true, false, false, false}.summary()), QStringLiteral("No language selected"));
    EXPECT_EQ((SubtitleAlertPreferences{true, true, true, true}.summary()),
              QStringLiteral("Hungarian + English · followed series"));
    EXPECT_EQ(SubtitleAlertPreferences{}.summary(), QStringLiteral("Hungarian · every series"));
    // Differs from the default preferences, so a decode that merely fell back to them would fail
    // the comparison.
    const SubtitleAlertPreferences chosen{true, false, true, true};
    EXPECT_EQ(SubtitleAlertPreferences::decode(chosen.encode()), chosen);
    // An incomplete stored form gives the defaults as a whole; its single "enabled" value is not
    // taken over.
    EXPECT_EQ(SubtitleAlertPreferences::decode(QByteArray(R"({"enabled":false})")), SubtitleAlertPreferences{});
    // A value that is not a number empties the record, and an empty record makes the planner's
    // next run a first run, which learns without announcing.
    EXPECT_TRUE(decodeSeen(QByteArray(R"({"hu-5":"six"})")).isEmpty());
}

TEST(SubtitleWindow, CountsAndRecentDropsIncludeTheWindowStart)
{
    // Series 1 is exactly seven days old and counts; series 2 is one second older and does not.
    // That leaves series 1 and 4 for Hungarian and series 3 for English.
    const QList<SubtitleDrop> drops{
        drop(1, 1, SubtitleLanguage::Hungarian, 7 * 86400), drop(2, 1, SubtitleLanguage::Hungarian, 7 * 86400 + 1),
        drop(3, 1, SubtitleLanguage::English, 10), drop(4, 1, SubtitleLanguage::Hungarian, 5)};
    EXPECT_EQ(dropCount(drops, SubtitleLanguage::Hungarian, 7, now), 2);
    EXPECT_EQ(dropCount(drops, SubtitleLanguage::English, 7, now), 1);
    const auto recent = recentDrops(drops, 7, {SubtitleLanguage::Hungarian, SubtitleLanguage::English}, 120, now);
    ASSERT_EQ(recent.size(), 3);
    // Newest first: series 4 at 5 s, series 3 at 10 s, then series 1 at the edge of the window.
    EXPECT_EQ(recent[0].animeID, 4);
    EXPECT_EQ(recent[2].animeID, 1);
    EXPECT_TRUE(recentDrops(drops, 7, {SubtitleLanguage::Hungarian}, 0, now).isEmpty());
    // An empty language set selects nothing, not every language.
    EXPECT_TRUE(recentDrops(drops, 7, {}, 10, now).isEmpty());
}

TEST(SubtitleAlert, TextsAndIdentity)
{
    const RichAlert alert = subtitleAlert({5, 6, SubtitleLanguage::English, QStringLiteral("T"), now}, std::nullopt);
    // The identifier is "subtitle-" followed by language, series and episode, so each language of
    // an episode has its own.
    EXPECT_EQ(alert.identifier, QStringLiteral("subtitle-en-5-6"));
    EXPECT_EQ(alert.category, QStringLiteral("ORVANE_SUBTITLE"));
    EXPECT_TRUE(alert.deepLink.has_value());
}

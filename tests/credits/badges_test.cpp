// Badges: which are awarded, what they pay, and the progress toward each.

#include "credit_fixture.h"

#include <functional>

using namespace orvane;
using namespace orvane::test;

using Badges = Ledger;

namespace {

// An id that `all()` does not hold still gets a badge, carrying that id and 0 in the last field,
// so the progress test can ask about "made_up".
ProfileBadge badge(const QString &id)
{
    for (const ProfileBadge &candidate : ProfileBadge::all()) {
        if (candidate.id == id)
            return candidate;
    }
    return ProfileBadge{id, {}, {}, {}, 0};
}

} // namespace

TEST_F(Badges, TheFixedSetInItsOrder)
{
    QStringList ids;
    for (const ProfileBadge &candidate : ProfileBadge::all())
        ids.append(candidate.id);
    // Lists compare element by element, so moving a badge fails here as surely as adding or
    // dropping one.
    EXPECT_EQ(ids,
              (QStringList{"first", "ep10", "ep50", "ep100", "series1", "series5", "streak7", "level5", "level10",
                           "collector", "decor8", "hours24", "wardrobe", "legendary", "devoted"}));
    EXPECT_EQ(ProfileBadge::all().at(8), (ProfileBadge{"level10", "Veteran", "Reach level 10", "crown.fill", 3}));
}

TEST_F(Badges, EachIsAwardedOnceAndPays)
{
    // The store reads the settings when it is built, so the state has to be written before
    // `open()`.
    settings->setInteger(CreditStore::episodesCompletedKey, 1);
    CreditStore &credits = open();
    credits.evaluateBadges();
    EXPECT_EQ(credits.badgesEarned(), QSet<QString>{"first"});
    EXPECT_EQ(credits.balance(), 40);
    EXPECT_EQ(credits.xp(), 80);
    EXPECT_EQ(notes(), QStringList{"Badge earned"});
    credits.evaluateBadges();
    EXPECT_EQ(credits.balance(), 40);

    // Earned stays earned when the rule no longer holds.
    settings->setInteger(CreditStore::episodesCompletedKey, 0);
    // `open()` replaces the store the fixture holds, so `credits` refers to a destroyed object
    // from here on. The 40 credits found below come from the settings.
    CreditStore &later = open();
    later.evaluateBadges();
    EXPECT_EQ(later.badgesEarned(), QSet<QString>{"first"});
    EXPECT_EQ(later.balance(), 40);
}

TEST_F(Badges, OnePassCanReachTheLevelBadge)
{
    settings->setInteger(CreditStore::episodesCompletedKey, 1);
    // 1950 XP is level 4. The 80 XP of "first" make it 2030, past the 2000 that level 5 needs, so
    // "level5" must be checked after "first" has paid. Notes run newest first: the badge, the
    // level's reward, then the second badge.
    settings->setInteger(CreditStore::xpKey, 1950);
    CreditStore &credits = open();
    credits.evaluateBadges();
    EXPECT_EQ(credits.badgesEarned(), (QSet<QString>{"first", "level5"}));
    EXPECT_EQ(notes(), (QStringList{"Badge earned", "Level 5 reward", "Badge earned"}));
    EXPECT_EQ(credits.xp(), 1950 + 80 + 80);
    EXPECT_EQ(credits.balance(), 40 + 150 + 40);
}

TEST_F(Badges, RulesReadTheLedger)
{
    // Each set is the exact result, so a rule that awards too much fails too. Level 9 starts from
    // 4100 XP because "level5" pays 80 more, and 4180 stays under the 4500 of level 10.
    const struct
    {
        const char *name;
        std::function<void()> state;
        QSet<QString> earned;
    } cases[] = {
        {"ten episodes", [this] { settings->setInteger(CreditStore::episodesCompletedKey, 10); }, {"first", "ep10"}},
        {"five series", [this] { settings->setInteger(CreditStore::seriesCompletedKey, 5); }, {"series1", "series5"}},
        {"a week's streak", [this] { settings->setInteger(CreditStore::streakKey, 7); }, {"streak7"}},
        {"level 10", [this] { settings->setInteger(CreditStore::xpKey, 4500); }, {"level5", "level10"}},
        {"level 9", [this] { settings->setInteger(CreditStore::xpKey, 4100); }, {"level5"}},
        {"three bought", [this] { storeTexts(CreditStore::unlockedKey, {"frame_royal", "a", "b"}); }, {"collector"}},
        {"a legendary one", [this] { storeTexts(CreditStore::unlockedKey, {"frame_galaxy"}); }, {"legendary"}},
        {"a day watched",
         [this] {
             // Without this mark the one-time repair would cut the seconds on loading, as no
             // episode is recorded as started, and the day would never be reached.
             settings->setFlag(CreditStore::secondsRepairedKey, true);
             settings->setReal(CreditStore::secondsKey, 86400);
         },
         {"hours24"}},
        {"nothing yet", [this] { settings->setReal(CreditStore::secondsKey, 86399); }, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reopenSettings();
        // The rows share one settings object, so whatever an earlier row or its store wrote must
        // go before the next state is set.
        for (const QString &key : settings->keys())
            settings->remove(key);
        c.state();
        CreditStore &credits = open();
        credits.evaluateBadges();
        EXPECT_EQ(credits.badgesEarned(), c.earned);
    }
}

TEST_F(Badges, ProgressIsTheRulesFigureAgainstItsTarget)
{
    settings->setFlag(CreditStore::secondsRepairedKey, true);
    // 43200 seconds are 12 hours, which "hours24" and "devoted" measure against 24 and 100.
    settings->setReal(CreditStore::secondsKey, 43200);
    settings->setInteger(CreditStore::xpKey, 2000);
    // Four ids against a target of three give 4 of 3: the figure is not cut to the target. None of
    // the four counts as legendary.
    storeTexts(CreditStore::unlockedKey, {"frame_royal", "glow_fire", "glow_gold", "glow_thunder"});
    const CreditStore &credits = open();
    const struct
    {
        QString id;
        BadgeProgress progress;
    } cases[] = {
        {"hours24", {12, 24}}, {"devoted", {12, 100}}, {"level5", {5, 5}}, {"level10", {5, 10}},
        {"collector", {4, 3}}, {"legendary", {0, 1}},  {"first", {0, 1}},  {"made_up", {0, 1}},
    };
    // `evaluateBadges()` is not called, so progress is worked out from the loaded state alone. An
    // unknown id reads 0 of 1 and does not fail.
    for (const auto &c : cases)
        EXPECT_EQ(credits.badgeProgress(badge(c.id)), c.progress) << c.id.toStdString();
}

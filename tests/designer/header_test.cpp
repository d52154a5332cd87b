// The profile header's rules: the measures of the four layouts, the link chips, the pinned badges it can
// show, and the counters with their texts; and the header's model following the look and the ledger.

#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/credits/credit_store.h"
#include "app/profile-look/view/header_rules.h"
#include "app/profile-look/view/profile_header.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;

// The fractional measures follow from the banner's height: the drop is 0.42 of it (120 gives 50.4,
// 178 gives 74.76, 152 gives 63.84) and the cinematic inset is 0.16 of it (152 gives 24.32).
// Compact has no banner, so its drop and inset are 0 as well.
TEST(HeaderRules, LayoutMeasures)
{
    const struct
    {
        ProfileLayout8 layout;
        bool banner;
        double height, avatar, below, drop, inset;
    } cases[] = {
        {ProfileLayout8::classic, true, 120, 92, 42, 50.4, 0},
        {ProfileLayout8::poster, true, 178, 108, 58, 74.76, 0},
        {ProfileLayout8::compact, false, 0, 74, 0, 0, 0},
        {ProfileLayout8::cinematic, true, 152, 96, 42, 63.84, 24.32},
    };
    for (const auto &c : cases) {
        const HeaderMetrics m = headerMetrics(c.layout);
        // The rows share the same checks, so the trace adds the layout's stored text to a failure.
        SCOPED_TRACE(rawValue(c.layout).toStdString());
        EXPECT_EQ(m.banner, c.banner);
        EXPECT_DOUBLE_EQ(m.bannerHeight, c.height);
        EXPECT_DOUBLE_EQ(m.avatarSize, c.avatar);
        EXPECT_DOUBLE_EQ(m.spaceBelow, c.below);
        // Drop and inset are products of fractions and need not land on the very double the table
        // spells, hence the small tolerance.
        EXPECT_NEAR(m.avatarDrop, c.drop, 1e-9);
        EXPECT_NEAR(m.nameInset, c.inset, 1e-9);
        EXPECT_EQ(m.nameOverBanner, c.layout == ProfileLayout8::cinematic);
    }
    // The block keeps room for the level pill below the avatar's square: 4 below it, less the stack's 10.
    EXPECT_DOUBLE_EQ(headerMetrics(ProfileLayout8::classic).reservedBelow(), 50.4 + 4 - 10);
    EXPECT_DOUBLE_EQ(headerMetrics(ProfileLayout8::poster).reservedBelow(), 74.76 + 4 - 10);
    EXPECT_DOUBLE_EQ(headerMetrics(ProfileLayout8::cinematic).reservedBelow(), 63.84 + 4 - 10);
    // Without a banner nothing is reserved at all; the sum used above would give 0 + 4 - 10, a
    // negative height.
    EXPECT_EQ(headerMetrics(ProfileLayout8::compact).reservedBelow(), 0);
    // The cinematic name stays at 0.16 of the banner where it has room beside the avatar, and rises above
    // the avatar's square where it has not.
    const HeaderMetrics cinematic = headerMetrics(ProfileLayout8::cinematic);
    EXPECT_NEAR(cinematic.nameInsetFor(720), 24.32, 1e-9);
    // At 358 wide the inset becomes 58.16 instead of 24.32, so the name moves up by about 34.
    EXPECT_NEAR(cinematic.nameInsetFor(358), 116 - 63.84 + 6, 1e-9);
    // The narrow width matters only to a name that lies over the banner; classic keeps 0.
    EXPECT_EQ(headerMetrics(ProfileLayout8::classic).nameInsetFor(358), 0);
}

// The arguments come in the chips' order. The first is shown bare, the second and third get their
// service's name in front. Only an empty text drops its chip: a single space still makes one.
TEST(HeaderRules, LinkChipsKeepTheirOrderAndAreNotTrimmed)
{
    EXPECT_TRUE(linkChips({}, {}, {}).isEmpty());
    EXPECT_EQ(linkChips(QStringLiteral(" "), QStringLiteral("kai"), QStringLiteral("kai_m")),
              (QList<ProfileLink8>{{QStringLiteral("bubble.left.and.bubble.right.fill"), QStringLiteral(" ")},
                                   {QStringLiteral("a.circle.fill"), QStringLiteral("AniList · kai")},
                                   {QStringLiteral("m.circle.fill"), QStringLiteral("MAL · kai_m")}}));
    EXPECT_EQ(linkChips({}, {}, QStringLiteral("x")).size(), 1);
}

TEST(HeaderRules, PinnedBadgesShowOnlyEarnedOnesInPinnedOrder)
{
    // The ids go in with the streak first and come out with it second, so the earned list alone
    // cannot give the pinned order.
    const QList<ProfileBadge> earned = earnedBadges({QStringLiteral("streak7"), QStringLiteral("first")});
    ASSERT_EQ(earned.size(), 2);
    EXPECT_EQ(earned[0].id, QStringLiteral("first")); // in the catalogue's order
    // The result follows the list of pins and takes each badge's data from the earned list. An id
    // not found there is dropped without leaving a gap, so four pins give two badges.
    const QList<ProfileBadge> shown = pinnedBadgeItems(
        {QStringLiteral("streak7"), QStringLiteral("legendary"), QStringLiteral("nonsense"), QStringLiteral("first")},
        earned);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].id, QStringLiteral("streak7"));
    EXPECT_EQ(shown[1].name, QStringLiteral("First Steps"));
    EXPECT_TRUE(pinnedBadgeItems({QStringLiteral("legendary")}, earned).isEmpty());
}

TEST(HeaderRules, CountersFollowTheSwitchesAndTheStreak)
{
    Settings settings{QString()};
    Studio8 studio(settings, nullptr);
    // The numbers are points, streak and episodes in that order. Points are written without a
    // thousands separator.
    HeaderCounters all = headerCounters(studio, 1250, 1, 12);
    EXPECT_TRUE(all.row && all.points && all.streak && all.episodes);
    EXPECT_EQ(all.pointsText, QStringLiteral("1250"));
    EXPECT_EQ(all.streakText, QStringLiteral("1 day streak"));
    EXPECT_EQ(all.episodesText, QStringLiteral("Watched: 12 eps"));
    EXPECT_FALSE(headerCounters(studio, 0, 0, 0).streak); // no flame without a streak
    studio.setShowPoints(false);
    studio.setShowEpisodes(false);
    // Points and episodes are 5 here, so only the switches hide them, while the streak goes
    // because it is 0. The row itself does not depend on what it holds.
    const HeaderCounters empty = headerCounters(studio, 5, 0, 5);
    EXPECT_TRUE(empty.row); // present, with nothing in it
    EXPECT_FALSE(empty.points || empty.streak || empty.episodes);
    studio.setShowPoints(true);
    // Hiding the stats outranks the switches: points are on again and the streak is 3, yet the
    // result equals a default-made value.
    studio.setHideStats(true);
    EXPECT_EQ(headerCounters(studio, 5, 3, 5), HeaderCounters{});
}

TEST(HeaderModel, FollowsTheLookAndTheEquippedDecorations)
{
    Settings settings{QString()};
    ManualClock clock;
    AnimeLibrary library(settings, clock);
    CreditStore store(settings, clock, library);
    Studio8 studio(settings, nullptr);
    // The header is built on the studio and the store, so it is declared after both and destroyed
    // before them.
    ProfileHeaderModel header(studio, &store);
    EXPECT_EQ(header.equipped(), QStringLiteral("none"));
    EXPECT_FALSE(header.compact());
    EXPECT_FALSE(header.genresAndLinks());

    // The spies are attached after the starting state is checked, so they count only the changes
    // made below.
    QSignalSpy look(&header, &ProfileHeaderModel::lookChanged);
    QSignalSpy equipped(&header, &ProfileHeaderModel::equippedChanged);
    studio.setLayout(ProfileLayout8::compact);
    studio.toggleGenre(QStringLiteral("Slice of Life"));
    studio.setMal(QStringLiteral("kai"));
    // One signal for each of the three setters; a change reported twice, or not at all, shows in
    // the sum.
    EXPECT_EQ(look.size(), 3);
    EXPECT_TRUE(header.compact());
    EXPECT_EQ(header.avatarSize(), 74);
    // The chip is in capitals while the genre was toggled in mixed case.
    EXPECT_EQ(header.genreChips(), QStringList{QStringLiteral("SLICE OF LIFE")});
    EXPECT_TRUE(header.genresAndLinks());
    store.setEquipped(QStringLiteral("frame_ocean|aura_ember"));
    EXPECT_EQ(equipped.size(), 1);
    EXPECT_EQ(header.equipped(), QStringLiteral("frame_ocean|aura_ember"));

    header.setLevel(3);
    header.setBalance(1e30); // held to 64 bits, never undefined
    // NaN compares false with every number, so a plain check against limits would let it through
    // to the integer conversion. Here it ends as no streak.
    header.setStreak(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(header.levelText(), QStringLiteral("Level 3"));
    // Doubles just below 2^63 are 1024 apart, so the largest one that fits 64 bits is 2^63 - 1024,
    // which is the integer maximum less 1023.
    EXPECT_EQ(header.pointsText(), QString::number(std::numeric_limits<qint64>::max() - 1023));
    EXPECT_FALSE(header.streakShown());
    header.setBadges({QStringLiteral("first")});
    studio.setPinnedBadges({QStringLiteral("ep10"), QStringLiteral("first")});
    // The badge "ep10" is pinned but was not among those given to the header, so only the other
    // one shows.
    ASSERT_EQ(header.pinnedBadges().size(), 1);
    EXPECT_EQ(header.pinnedBadges().first().icon, QStringLiteral("sparkles"));
}

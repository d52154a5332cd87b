// The item records' texts, their identities and their layout in the cache files.

#include "widgets/core/items.h"
#include "widgets/core/links.h"
#include "widgets/core/provider.h"

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvane::widgets;

namespace {

constexpr double now = 1800000000;

struct TextCase
{
    const char *name;
    double offset; // seconds from now to the item's time
    const char *expected;
};

class Countdown : public testing::TestWithParam<TextCase>
{
};

TEST_P(Countdown, Reads)
{
    EXPECT_EQ(countdownText(now + GetParam().offset, now), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Items, Countdown,
    testing::Values(TextCase{"aired_a_second_ago", -1, "on air now"}, TextCase{"airing_now", 0, "on air now"},
                    TextCase{"half_a_minute", 30, "in 1m"}, TextCase{"fifty_nine_seconds", 59, "in 1m"},
                    TextCase{"one_minute", 60, "in 1m"}, TextCase{"one_hour", 3600, "in 1h 0m"},
                    TextCase{"two_hours_five", 7500, "in 2h 5m"}, TextCase{"last_second_of_a_day", 86399, "in 23h 59m"},
                    TextCase{"one_day", 86400, "in 1d 0h"}, TextCase{"a_day_and_three_hours", 97200, "in 1d 3h"},
                    // A remote time far beyond any calendar saturates instead of overflowing.
                    TextCase{"beyond_64_bits", 1e300, "in 6405119470038038d 18h"}),
    orvane::test::caseName);

class Ago : public testing::TestWithParam<TextCase>
{
};

TEST_P(Ago, Reads)
{
    EXPECT_EQ(agoText(now - GetParam().offset, now), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Items, Ago,
    testing::Values(TextCase{"five_minutes_ahead", -300, "1m ago"}, TextCase{"fifty_nine_seconds", 59, "1m ago"},
                    TextCase{"sixty_seconds", 60, "1m ago"}, TextCase{"119_seconds", 119, "1m ago"},
                    TextCase{"one_hour", 3600, "1h ago"}, TextCase{"86399_seconds", 86399, "23h ago"},
                    TextCase{"one_day", 86400, "1d ago"}, TextCase{"200000_seconds", 200000, "2d ago"},
                    TextCase{"far_ahead", -1e300, "1m ago"}, TextCase{"beyond_64_bits", 1e300, "106751991167300d ago"}),
    orvane::test::caseName);

TEST(Items, ReleasesOfOneTitleAreKeyedByTitleAndEpisode)
{
    // Title 1's episode 1000 and title 2's episode 0 came to one number when the identity was a product:
    // the pair keeps them apart, so neither hides the other in a list.
    const ReleaseItem first{1, 1000, QStringLiteral("One"), now, std::nullopt};
    const ReleaseItem second{2, 0, QStringLiteral("Two"), now, std::nullopt};
    EXPECT_NE(first.key(), second.key());
    // Thumbnails and accents of an entry are kept under the same identity.
    static_assert(std::is_same_v<WidgetEntry<ReleaseItem>::Key, std::pair<qint64, qint64>>);
    WidgetEntry<ReleaseItem> entry;
    for (const ReleaseItem &item : {first, second, ReleaseItem{1, 3, {}, now, {}}, ReleaseItem{1, 4, {}, now, {}}})
        entry.accent.insert(item.key(), 0x102030);
    EXPECT_EQ(entry.accent.size(), 4);
}

TEST(Items, SubtitleIdentityDiffersByLanguageAndRefusesOverflow)
{
    EXPECT_EQ(subtitleItemId(21, QStringLiteral("hu")), 210);
    EXPECT_EQ(subtitleItemId(21, QStringLiteral("en")), 211);
    EXPECT_EQ(subtitleItemId(21, QStringLiteral("EN")), 210);
    const qint64 largest = std::numeric_limits<qint64>::max() / 10;
    EXPECT_EQ(subtitleItemId(largest, QStringLiteral("hu")), largest * 10);
    EXPECT_EQ(subtitleItemId(largest + 1, QStringLiteral("hu")), std::nullopt);
    // 922337203685477580 × 10 + 7 is the largest value: plus one for English still fits.
    EXPECT_EQ(subtitleItemId(largest, QStringLiteral("en")), largest * 10 + 1);
}

TEST(Items, CacheLayoutRoundTripsAndLeavesOutAnAbsentCover)
{
    const AiringItem airing{21, QStringLiteral("Roton"), 6, 1800000000.5, std::nullopt};
    const QJsonObject json = airing.toJson();
    EXPECT_FALSE(json.contains(u"cover"));
    // Dates are seconds since 2001, with the fraction.
    EXPECT_DOUBLE_EQ(json.value(u"airedAt").toDouble(), 1800000000.5 - 978307200);
    EXPECT_EQ(AiringItem::fromJson(json), airing);

    const SubtitleItem subtitle{
        211, 21, 3, QStringLiteral("en"), QStringLiteral("Roton"), now, QStringLiteral("https://covers.test/21.jpg")};
    EXPECT_EQ(SubtitleItem::fromJson(subtitle.toJson()), subtitle);
    const ReleaseItem release{21, 3, QStringLiteral("Roton"), now, std::nullopt};
    QJsonObject nullCover = release.toJson();
    nullCover.insert(QStringLiteral("cover"), QJsonValue::Null);
    EXPECT_EQ(ReleaseItem::fromJson(nullCover), release);

    // A record of another layout decodes to nothing, never to zeros.
    QJsonObject wrong = release.toJson();
    wrong.insert(QStringLiteral("episode"), QStringLiteral("3"));
    EXPECT_EQ(ReleaseItem::fromJson(wrong), std::nullopt);
    wrong = release.toJson();
    wrong.remove(QStringLiteral("title"));
    EXPECT_EQ(ReleaseItem::fromJson(wrong), std::nullopt);
}

TEST(Links, TitleHomeAndDownloads)
{
    EXPECT_EQ(animeLink(21)->toString(), QStringLiteral("zodozurovov-irizod-adav://anime/21"));
    EXPECT_EQ(animeLink(0), std::nullopt);
    EXPECT_EQ(animeLink(-3), std::nullopt);
    EXPECT_EQ(widgetHomeUrl().toString(), QStringLiteral("zodozurovov-irizod-adav://home"));
    EXPECT_EQ(widgetDownloadsUrl().toString(), QStringLiteral("zodozurovov-irizod-adav://downloads"));
    EXPECT_TRUE(widgetHomeUrl().path().isEmpty());
    EXPECT_FALSE(widgetHomeUrl().hasQuery());
}

} // namespace

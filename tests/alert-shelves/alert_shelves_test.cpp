// The rules of the home screen's subtitle radar banner and quick tiles, and how a drop reads on a shelf card.

#include "app/alert-shelves/alert_shelves.h"
#include "app/alert-shelves/shelf_rules.h"
#include "app/alerts/alert_records.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;

// Compares the texts, symbols, sizes and colours of the banner, tiles and drop card with exact
// expected values. Counts, widths, scroll position and the current time are all passed in, so no
// screen is built and the tests share no state. The functions meet through their texts: the alerts
// summary chooses the bell symbol, and a card's short language name chooses its colour.
TEST(RadarBanner, CountsAndTheAlertsButtonReadAsPassed)
{
    EXPECT_EQ(radarCountsText(0, 0), QStringLiteral("0 HU · 0 EN · 7 days"));
    EXPECT_EQ(radarCountsText(12, 3), QStringLiteral("12 HU · 3 EN · 7 days"));
    EXPECT_EQ(alertsSummary(true), QStringLiteral("Alerts on"));
    EXPECT_EQ(alertsSummary(false), QStringLiteral("Alerts off"));
    const struct
    {
        const char *summary;
        const char *symbol;
    } symbols[] = {{"Alerts on", "bell.fill"},
                   {"Alerts off", "bell.slash"},
                   {"alerts on", "bell.slash"},
                   {"Alerts on ", "bell.slash"},
                   {"", "bell.slash"}};
    // Only the exact text "Alerts on" gives the filled bell; another case, a trailing space or no
    // text gives the slashed one. A change to the summary's wording must therefore be made in the
    // symbol's rule too.
    for (const auto &c : symbols)
        EXPECT_EQ(alertsSymbol(QString::fromUtf8(c.summary)), QLatin1String(c.symbol)) << c.summary;
}

TEST(QuickTiles, CountTheFollowsAndNameTheLatestDrop)
{
    // With nothing followed the tile invites instead of showing a zero, and without a latest drop
    // it names both languages.
    EXPECT_EQ(followedTileLine(0), QStringLiteral("Follow a series"));
    EXPECT_EQ(followedTileLine(3), QStringLiteral("3 followed"));
    EXPECT_EQ(latestDropTileLine(QString(), QString()), QStringLiteral("HU + EN"));
    EXPECT_EQ(latestDropTileLine(QStringLiteral("HU"), QStringLiteral("5m ago")), QStringLiteral("HU · 5m ago"));
}

TEST(RadarBanner, TheActionLineTakesTheFirstFormThatFits)
{
    // Full 300 wide, compact 180 wide.
    const struct
    {
        double available;
        int form;
    } cases[] = {{400, 0}, {300, 0}, {299.5, 1}, {180, 1}, {179, 2}, {0, 2}};
    // Form 0 is full, 1 compact and 2 the last resort. A width that fits exactly is enough: 300
    // still gives the full form and 299.5 the compact one; 180 keeps the compact form and 179
    // loses it.
    for (const auto &c : cases)
        EXPECT_EQ(actionLineForm(c.available, 300, 180), c.form) << c.available;
}

TEST(RadarBanner, ShrinksAndFadesLeavingTheViewOnlyWhenMotionIsAllowed)
{
    const struct
    {
        double v;
        bool active;
        double scale;
        double opacity;
    } cases[] = {{0, true, 1, 1},
                 {0.5, true, 0.9825, 0.875},
                 {-1, true, 0.965, 0.75},
                 {3, true, 0.965, 0.75},
                 {1, false, 1, 1},
                 {-0.4, false, 1, 1},
                 {std::numeric_limits<double>::quiet_NaN(), true, 1, 1}};
    // The distance counts without its sign and is capped at 1. Scale loses 0.035 of it and opacity
    // 0.25, so 0.5 gives 0.9825 and 0.875, while -1 and 3 both give 0.965 and 0.75. NaN has to be
    // caught, as it would pass through the arithmetic into the banner's size; it gives the resting
    // look, as does motion switched off.
    for (const auto &c : cases) {
        const BannerLook look = bannerLook(c.v, c.active);
        EXPECT_DOUBLE_EQ(look.scale, c.scale) << c.v << c.active;
        EXPECT_DOUBLE_EQ(look.opacity, c.opacity) << c.v << c.active;
    }
}

TEST(DropCard, ShowsTheEpisodeTheLanguageAndHowLongAgo)
{
    const QDateTime now(QDate(2026, 12, 28), QTime(12, 0), QTimeZone::utc());
    SubtitleDrop drop;
    drop.id = QStringLiteral("sub-5-7-en");
    drop.animeID = 5;
    drop.episode = 7;
    drop.language = SubtitleLanguage::English;
    drop.title = QStringLiteral("Series");
    drop.at = now.addSecs(-300);
    const AlertRow row = shelfDropRow(drop, now);
    EXPECT_EQ(row.key, QStringLiteral("sub-5-7-en"));
    EXPECT_EQ(row.pill, QStringLiteral("EP 7"));
    EXPECT_EQ(row.detail, QStringLiteral("EN"));
    EXPECT_FALSE(row.line.isEmpty());
    // The accessible name spells out what the card shortens: "EN" becomes "English subtitle" and
    // "EP 7" becomes "Episode 7".
    EXPECT_TRUE(row.accessibleName.contains(QStringLiteral("English subtitle")));
    EXPECT_TRUE(row.accessibleName.contains(QStringLiteral("Episode 7")));
    // The row's own detail text is the key for the colour, so the short names written by the row
    // and those known to the colour rule must stay the same.
    EXPECT_EQ(HomeAlertShelves::languageColor(row.detail), QColor::fromRgbF(0.36f, 0.66f, 1.0f));
    EXPECT_EQ(HomeAlertShelves::languageColor(QStringLiteral("HU")), QColor::fromRgbF(0.34f, 0.90f, 0.63f));
}

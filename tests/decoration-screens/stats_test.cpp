// The statistics screen's model over a ledger: the tiles of a fresh account, the newest twenty
// transactions, and the badge groups.

#include "../credits/credit_fixture.h"

#include "app/decoration-screens/stats_model.h"

using namespace orvane;
using namespace orvane::test;

class Stats : public Ledger
{
};

TEST_F(Stats, AFreshAccountAndALongHistory)
{
    CreditStore &ledger = open();
    StatisticsModel stats(ledger, nullptr);
    QStringList values;
    for (const StatTile &tile : stats.tileItems())
        values.append(tile.value);
    // With no activity the hours still show one decimal, and levels count from 1 rather than 0.
    EXPECT_EQ(values, (QStringList{"0", "0.0 h", "0", "0", "0", "Level 1"}));
    EXPECT_EQ(stats.tileItems().last().label, QStringLiteral("500 XP to next level"));
    EXPECT_EQ(stats.levelText(), QStringLiteral("Level 1 · 0% to the next level"));
    EXPECT_EQ(stats.earnedCount(), 0);
    EXPECT_EQ(stats.pendingCount(), 15);
    EXPECT_TRUE(stats.historyItems().isEmpty());

    // The gains add up to 325, so the spend of 300 after them still leaves a balance of 25.
    for (int i = 1; i <= 25; ++i)
        ledger.earn(i, QStringLiteral("gain %1").arg(i));
    ledger.earn(-300, QStringLiteral("spent"));
    // The 26 transactions exceed the row limit, and the model was built before them, so it must
    // follow the ledger without being rebuilt.
    ASSERT_EQ(stats.historyItems().size(), StatisticsModel::historyRows);
    // Newest comes first: the spend is row 0 and the loop's last gain, 25, is row 1.
    EXPECT_EQ(stats.historyItems().first().amountText, QStringLiteral("-300"));
    EXPECT_FALSE(stats.historyItems().first().gain);
    EXPECT_EQ(stats.historyItems().at(1).amountText, QStringLiteral("+25"));
}

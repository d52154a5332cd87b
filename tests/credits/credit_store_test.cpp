// The ledger: what it loads and saves, earning and spending, levels, ownership and the account balance.

#include "credit_fixture.h"

#include "app/decorations/decoration.h"
#include "platform/json.h"

#include <functional>
#include <limits>

using namespace orvane;
using namespace orvane::test;

using CreditStoreLedger = Ledger;

TEST_F(CreditStoreLedger, AFreshInstallStartsEmpty)
{
    // The fixture's settings file lies in a new temporary folder, so nothing is stored before this
    // call and each value below is a default.
    CreditStore &credits = open();
    EXPECT_EQ(credits.balance(), 0);
    EXPECT_EQ(credits.lifetime(), 0);
    EXPECT_EQ(credits.level(), 1);
    EXPECT_EQ(credits.equipped(), "none");
    EXPECT_EQ(credits.streakDays(), 0);
    EXPECT_EQ(credits.lastOpenDay(), "");
    EXPECT_EQ(credits.totalSeconds(), 0);
    EXPECT_TRUE(credits.unlocked().isEmpty());
    EXPECT_TRUE(credits.transactions().isEmpty());
    EXPECT_TRUE(credits.watchLog().isEmpty());
    EXPECT_TRUE(credits.badgesEarned().isEmpty());
    EXPECT_TRUE(credits.completedEpisodes().isEmpty());
    EXPECT_FALSE(credits.pendingLevelUp());
    // Loading writes only the mark of the one-time repair.
    EXPECT_EQ(settings->keys(), QStringList{CreditStore::secondsRepairedKey});
}

TEST_F(CreditStoreLedger, EveryFieldSurvivesASaveAndARelaunch)
{
    // The library must know that the title has 2 episodes before the watch is reported, since
    // `recordWatch` on the store is not given that number.
    watchedInLibrary(21, 2, 2);
    CreditStore &credits = open();
    credits.recordWatch(21, "Title 21", 1, false, 300, 1440);
    // The clock moves from noon on 28 December to noon on the 29th, the next calendar day, which
    // makes the streak 2.
    clock.advance(std::chrono::hours(24));
    // The half second shows that the total is kept as a real number and not rounded on its way
    // through the settings.
    credits.recordWatch(21, "Title 21", 2, true, 1300.5, 1440);
    credits.earn(2000, "Redeemed code");
    ASSERT_TRUE(credits.purchase(*OrvaneDecoration::catalogueEntry(u"frame_royal")));
    credits.setEquipped("frame_royal|glow_cyan");
    credits.save();
    // A level-up has to be waiting here, or the last check, that a relaunch does not bring it
    // back, would prove nothing.
    ASSERT_TRUE(credits.pendingLevelUp());

    // Every field is set to something other than its default.
    const CreditStore &before = credits;
    // These guard the comparison further down: a field still at its default would match after the
    // relaunch even if it were never saved.
    EXPECT_GT(before.xp(), 0);
    EXPECT_EQ(before.streakDays(), 2);
    EXPECT_EQ(before.seriesCompleted(), 1);
    EXPECT_FALSE(before.badgesEarned().isEmpty());
    EXPECT_EQ(before.watchLog().size(), 2);

    // Plain `auto` makes copies. They are needed because `reopenSettings()` destroys the store
    // that `before` refers to.
    const auto balance = before.balance(), lifetime = before.lifetime(), xp = before.xp();
    const auto unlocked = before.unlocked(), badges = before.badgesEarned(), rewarded = before.rewardedEpisodes(),
               completed = before.completedEpisodes(), series = before.completedSeries();
    const auto transactions = before.transactions();
    const auto log = before.watchLog();
    const auto counts = std::tuple(before.episodesCompleted(), before.episodesStarted(), before.seriesCompleted(),
                                   before.totalSeconds(), before.streakDays(), before.lastOpenDay());

    // This drops the store and the library first, flushes the settings and then reads the file
    // anew, so only what reached the disk can come back.
    reopenSettings();
    const CreditStore &after = open();
    EXPECT_EQ(after.balance(), balance);
    EXPECT_EQ(after.lifetime(), lifetime);
    EXPECT_EQ(after.xp(), xp);
    EXPECT_EQ(after.unlocked(), unlocked);
    EXPECT_EQ(after.equipped(), "frame_royal|glow_cyan");
    EXPECT_EQ(after.transactions(), transactions);
    EXPECT_EQ(std::tuple(after.episodesCompleted(), after.episodesStarted(), after.seriesCompleted(),
                         after.totalSeconds(), after.streakDays(), after.lastOpenDay()),
              counts);
    EXPECT_EQ(after.badgesEarned(), badges);
    EXPECT_EQ(after.rewardedEpisodes(), rewarded);
    EXPECT_EQ(after.completedEpisodes(), completed);
    EXPECT_EQ(after.completedSeries(), series);
    EXPECT_EQ(after.watchLog(), log);
    EXPECT_FALSE(after.pendingLevelUp());
}

TEST_F(CreditStoreLedger, StoredDatesCountFrom2001)
{
    CreditStore &credits = open();
    // The clock has not been moved, so both the transaction and the log entry carry the fixture's
    // starting time.
    credits.recordWatch(3, "Three", 1, false, 60, 0);
    const auto stored = json::parse(*settings->data(CreditStore::transactionsKey));
    ASSERT_TRUE(stored && stored->isArray());
    const QJsonObject tx = stored->toArray().first().toObject();
    // 2026-12-28 12:00 UTC
    EXPECT_DOUBLE_EQ(tx.value(u"date").toDouble(), 820152000.0);
    // `QUuid` prints lower case, while the stored form is upper case without braces.
    EXPECT_EQ(tx.value(u"id").toString(), credits.transactions().first().id.toString(QUuid::WithoutBraces).toUpper());
    const auto log = json::parse(*settings->data(CreditStore::watchLogKey));
    EXPECT_DOUBLE_EQ(log->toArray().first().toObject().value(u"date").toDouble(), 820152000.0);
}

TEST_F(CreditStoreLedger, UnreadableValuesLoadAsMissingAndTheRestLoads)
{
    // One valid entry for each list. Every row starts from both and spoils one, so the other shows
    // that the damage does not spread.
    const QByteArray goodTx = R"([{"id":"0F5B2C5E-4C51-4E0B-9D55-2F1C43C1A2B0","amount":5,"note":"x","date":1}])";
    const QByteArray goodLog = R"([{"date":1,"seconds":2,"completed":false,"animeID":3,"episode":4,"title":"t"}])";
    const struct
    {
        const char *name;
        std::function<void(Settings &)> spoil;
    } cases[] = {
        {"tx not JSON", [](Settings &s) { s.setData(CreditStore::transactionsKey, "[{"); }},
        {"tx an object", [](Settings &s) { s.setData(CreditStore::transactionsKey, R"({"id":1})"); }},
        {"tx without a date",
         [](Settings &s) {
             // The first entry is sound and only the second lacks its date, yet the list loads
             // empty: one bad entry discards them all.
             s.setData(CreditStore::transactionsKey,
                       R"([{"id":"0F5B2C5E-4C51-4E0B-9D55-2F1C43C1A2B0","amount":5,"note":"x","date":1},
                           {"id":"1F5B2C5E-4C51-4E0B-9D55-2F1C43C1A2B0","amount":5,"note":"x"}])");
         }},
        {"tx with a bad id",
         [](Settings &s) {
             // The id must be a full UUID; "12" is not one.
             s.setData(CreditStore::transactionsKey, R"([{"id":"12","amount":5,"note":"x","date":1}])");
         }},
        {"tx as text", [&](Settings &s) { s.setText(CreditStore::transactionsKey, QString::fromUtf8(goodTx)); }},
        {"log with a text number",
         [](Settings &s) {
             // The seconds are the text "2". Text is not converted to a number, so the entry is
             // unreadable.
             s.setData(CreditStore::watchLogKey,
                       R"([{"date":1,"seconds":"2","completed":false,"animeID":3,"episode":4,"title":"t"}])");
         }},
        {"log as a list", [](Settings &s) { s.setList(CreditStore::watchLogKey, QJsonArray{1}); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The balance is set along with the lists to show that a spoilt list does not keep other
        // keys from loading.
        settings->setInteger(CreditStore::balanceKey, 77);
        settings->setData(CreditStore::transactionsKey, goodTx);
        settings->setData(CreditStore::watchLogKey, goodLog);
        c.spoil(*settings);
        const CreditStore &credits = open();
        EXPECT_EQ(credits.balance(), 77);
        // The start of the row's name decides which list should come back empty, so a new row must
        // begin with "tx" exactly when it spoils the transactions.
        const bool txSpoilt = QByteArray(c.name).startsWith("tx");
        EXPECT_EQ(credits.transactions().size(), txSpoilt ? 0 : 1);
        EXPECT_EQ(credits.watchLog().size(), txSpoilt ? 1 : 0);
    }

    // Values of the wrong type take their defaults.
    settings->setReal(CreditStore::balanceKey, 5);
    // Number types are not converted into each other either: the real 5 stored as the balance and
    // the integer 100 stored as the seconds both load as 0.
    settings->setText(CreditStore::xpKey, "900");
    settings->setInteger(CreditStore::equippedKey, 3);
    settings->setInteger(CreditStore::secondsKey, 100);
    // A single element that is not text discards the whole set, "frame_royal" included.
    settings->setList(CreditStore::unlockedKey, QJsonArray{"frame_royal", 4});
    const CreditStore &credits = open();
    EXPECT_EQ(credits.balance(), 0);
    EXPECT_EQ(credits.xp(), 0);
    EXPECT_EQ(credits.equipped(), "none");
    EXPECT_EQ(credits.totalSeconds(), 0);
    EXPECT_TRUE(credits.unlocked().isEmpty());
}

TEST_F(CreditStoreLedger, WithoutACompletedSetEveryStartedEpisodeCounts)
{
    // Only the rewarded set is stored. With no completed set beside it, loading takes the
    // completed episodes from this one.
    storeTexts(CreditStore::rewardedKey, {"5#1", "5#2"});
    EXPECT_EQ(open().completedEpisodes(), (QSet<QString>{"5#1", "5#2"}));
    // The number makes the list unreadable, which counts as missing, so the rewarded set is used
    // again.
    settings->setList(CreditStore::completedKey, QJsonArray{"5#1", 2});
    EXPECT_EQ(open().completedEpisodes(), (QSet<QString>{"5#1", "5#2"}));
    // An empty list is a readable value and differs from a missing one: it says that nothing was
    // completed, and the rewarded set is not consulted.
    storeTexts(CreditStore::completedKey, {});
    EXPECT_TRUE(open().completedEpisodes().isEmpty());
}

TEST_F(CreditStoreLedger, TheWatchTimeIsRepairedOnce)
{
    // The rows fit a cap of 1800 seconds for each started episode, but never under 3600. Ten
    // episodes allow 18000, so 40000 is cut and 12000 stays; one episode would allow 1800, so the
    // floor of 3600 applies.
    const struct
    {
        qint64 started;
        double stored, repaired;
    } cases[] = {{10, 40000, 18000}, {0, 5000, 3600}, {1, 5000, 3600}, {10, 12000, 12000}, {3, 3600, 3600}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        // The previous row left its mark in the same settings, and with it this row's figure would
        // not be repaired.
        settings->remove(CreditStore::secondsRepairedKey);
        settings->setInteger(CreditStore::episodesStartedKey, c.started);
        settings->setReal(CreditStore::secondsKey, c.stored);
        // Loading changes only the figure in memory. The stored one is compared next and must
        // still be the old value.
        EXPECT_EQ(open().totalSeconds(), c.repaired);
        // The repaired figure reaches the settings with the next save; the mark at once.
        EXPECT_EQ(settings->real(CreditStore::secondsKey), c.stored);
        EXPECT_EQ(settings->flag(CreditStore::secondsRepairedKey), true);
        store->save();
        EXPECT_EQ(settings->real(CreditStore::secondsKey), c.repaired);
    }
    // The last row left 3 started episodes and the mark in place. 40000 is far above what a repair
    // would leave for 3, so its survival shows that the mark holds across a relaunch.
    settings->setReal(CreditStore::secondsKey, 40000);
    reopenSettings();
    EXPECT_EQ(open().totalSeconds(), 40000);
}

TEST_F(CreditStoreLedger, EarningKeepsTheNewestSixtyTransactions)
{
    CreditStore &credits = open();
    // Zero is no transaction at all: nothing is listed and nothing is saved.
    credits.earn(0, "nothing");
    EXPECT_TRUE(credits.transactions().isEmpty());
    EXPECT_FALSE(settings->contains(CreditStore::balanceKey));

    // A negative amount is booked like any other and may take the balance below zero, but the
    // lifetime total counts only what came in.
    credits.earn(-10, "Penalty");
    EXPECT_EQ(credits.balance(), -10);
    EXPECT_EQ(credits.lifetime(), 0);
    EXPECT_EQ(credits.transactions().first().amount, -10);
    EXPECT_EQ(settings->integer(CreditStore::balanceKey), -10);

    // With the penalty this makes 61 entries, one over the limit, so the penalty falls off the end
    // and "Gift 1" becomes the oldest.
    for (int i = 1; i <= 60; ++i) {
        clock.advance(std::chrono::seconds(1));
        credits.earn(i, QStringLiteral("Gift %1").arg(i));
    }
    ASSERT_EQ(credits.transactions().size(), CreditStore::transactionLimit);
    EXPECT_EQ(credits.transactions().first().note, "Gift 60");
    EXPECT_EQ(credits.transactions().last().note, "Gift 1");
    EXPECT_EQ(credits.transactions().first().date, clock.now());
    // The gifts add up to 1830. The dropped penalty still counts in the balance, which is 1820 and
    // covers the frame's 300.
    EXPECT_EQ(credits.lifetime(), 60 * 61 / 2);

    // A purchase adds a 61st entry; the next credit cuts back to sixty.
    ASSERT_TRUE(credits.purchase(*OrvaneDecoration::catalogueEntry(u"frame_royal")));
    EXPECT_EQ(credits.transactions().size(), 61);
    // This credit would be the 62nd entry, so two old ones go at once.
    credits.earn(1, "Gift");
    EXPECT_EQ(credits.transactions().size(), 60);
    EXPECT_EQ(notes().mid(0, 2), (QStringList{"Gift", "Purchased: Royal Frame"}));
}

TEST_F(CreditStoreLedger, LevelsPayTheirRewardsInOneTransaction)
{
    // Levels are 500 XP apart, and the rows fit a reward of 25 × (level + 1). From 450 to 1600 XP
    // levels 2, 3 and 4 are reached, which pays 75 + 100 + 125 = 300. From 4400 to 5600 it is
    // levels 10 to 12.
    const struct
    {
        qint64 xp, add;
        qint64 reward; // 0 when no level is reached
        qint64 level;
    } cases[] = {
        {0, 499, 0, 1},    {0, 500, 75, 2}, {450, 1150, 300, 4}, {900, 100, 100, 3},
        {1999, 1, 150, 5}, {0, 0, 0, 1},    {0, -20, 0, 1},      {4400, 1200, 275 + 300 + 325, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.xp << " + " << c.add);
        // Rows share the settings, so the list is emptied for the check that a row adds exactly
        // one transaction.
        settings->remove(CreditStore::transactionsKey);
        settings->setInteger(CreditStore::balanceKey, 0);
        settings->setInteger(CreditStore::lifetimeKey, 0);
        settings->setInteger(CreditStore::xpKey, c.xp);
        CreditStore &credits = open();
        credits.addXP(c.add);
        // Amounts below 1 are ignored, so -20 does not take XP away.
        EXPECT_EQ(credits.xp(), c.xp + (c.add >= 1 ? c.add : 0));
        EXPECT_EQ(credits.level(), c.level);
        EXPECT_EQ(credits.balance(), c.reward);
        EXPECT_EQ(credits.lifetime(), c.reward);
        if (c.reward) {
            ASSERT_EQ(credits.transactions().size(), 1);
            EXPECT_EQ(credits.transactions().first().amount, c.reward);
            // When several levels are passed at once, the note and the pending level-up name only
            // the highest, while the amount is the sum for all of them.
            EXPECT_EQ(credits.transactions().first().note, QStringLiteral("Level %1 reward").arg(c.level));
            EXPECT_EQ(credits.pendingLevelUp(), c.level);
            EXPECT_EQ(settings->integer(CreditStore::xpKey), credits.xp());
        } else {
            EXPECT_TRUE(credits.transactions().isEmpty());
            EXPECT_FALSE(credits.pendingLevelUp());
            EXPECT_EQ(settings->integer(CreditStore::xpKey), c.xp); // the callers save
        }
    }
    // `store` is the one from the last row, which still has level 12 waiting. It stays pending
    // until it is cleared.
    store->clearPendingLevelUp();
    EXPECT_FALSE(store->pendingLevelUp());
}

TEST_F(CreditStoreLedger, BuyingNeedsTheCreditsAndHappensOnce)
{
    const OrvaneDecoration royal = *OrvaneDecoration::catalogueEntry(u"frame_royal"); // 300
    settings->setInteger(CreditStore::balanceKey, 299);
    CreditStore &credits = open();
    // Nothing has been unlocked yet, so "none" and "frame_cosmic" are owned without a purchase. An
    // id such as "made_up" is simply not owned.
    for (const auto &[id, owned] : std::initializer_list<std::pair<QString, bool>>{
             {"none", true}, {"frame_cosmic", true}, {"frame_royal", false}, {"made_up", false}}) {
        EXPECT_EQ(credits.owns(id), owned) << id.toStdString();
    }
    // One credit short: the purchase is refused and leaves neither a changed balance nor a
    // transaction.
    EXPECT_FALSE(credits.purchase(royal));
    EXPECT_EQ(credits.balance(), 299);
    EXPECT_TRUE(credits.transactions().isEmpty());

    // This brings the balance to exactly 300, which is enough.
    credits.earn(1, "Gift");
    EXPECT_TRUE(credits.purchase(royal));
    EXPECT_EQ(credits.balance(), 0);
    // Spending does not lower the lifetime total. It is 1 because the 299 were written straight to
    // the settings and never earned.
    EXPECT_EQ(credits.lifetime(), 1);
    EXPECT_TRUE(credits.owns("frame_royal"));
    EXPECT_EQ(credits.transactions().first().amount, -300);
    EXPECT_EQ(credits.transactions().first().note, "Purchased: Royal Frame");
    EXPECT_EQ(settings->list(CreditStore::unlockedKey), QJsonArray{"frame_royal"});
    EXPECT_EQ(credits.equipped(), "none"); // equipping is the caller's

    // The balance now covers the price again, so the second refusal can only come from the frame
    // being owned already.
    credits.earn(1000, "Gift");
    EXPECT_FALSE(credits.purchase(royal));
    EXPECT_EQ(credits.balance(), 1000);
}

TEST_F(CreditStoreLedger, EquippedIdsAreFoundInTheEquippedString)
{
    CreditStore &credits = open();
    // The string is split at "|" and spaces around a part do not matter. An id also matches when
    // it equals the whole string, which is how "none" and an unknown id can count as worn.
    const struct
    {
        QString equipped, id;
        bool worn;
    } cases[] = {
        {" frame_neon |glow_fire", "frame_neon", true},
        {" frame_neon |glow_fire", "glow_fire", true},
        {" frame_neon |glow_fire", "glow_cyan", false},
        {"made_up", "made_up", true},             // the whole value, as written
        {"frame_neon|made_up", "made_up", false}, // a part counts only when the catalogue knows it
        {"none", "none", true},
        {"none", "frame_neon", false},
    };
    for (const auto &c : cases) {
        credits.setEquipped(c.equipped);
        EXPECT_EQ(credits.isEquipped(c.id), c.worn) << c.equipped.toStdString() << " / " << c.id.toStdString();
    }
    // The last row left "none" equipped, and that is what has to be written.
    credits.save();
    EXPECT_EQ(settings->text(CreditStore::equippedKey), "none");
}

TEST_F(CreditStoreLedger, TheAccountBalanceOnlyRaisesTheLocalOne)
{
    settings->setInteger(CreditStore::balanceKey, 100);
    CreditStore &credits = open();
    // A lower or equal account balance changes nothing, so credits earned here are never taken
    // away by it.
    credits.syncBalance(80);
    credits.syncBalance(100);
    EXPECT_EQ(credits.balance(), 100);
    EXPECT_TRUE(credits.transactions().isEmpty());

    // Only the difference is booked: 250 - 100 = 150, as one transaction that also counts towards
    // the lifetime total.
    credits.syncBalance(250);
    EXPECT_EQ(credits.balance(), 250);
    EXPECT_EQ(credits.lifetime(), 150);
    EXPECT_EQ(credits.transactions().first().amount, 150);
    EXPECT_EQ(credits.transactions().first().note, "Account balance sync");

    // A figure from the service cannot overflow the ledger.
    settings->setInteger(CreditStore::balanceKey, -10);
    // From a balance of -10 the difference to the largest `qint64` does not fit in a `qint64`, and
    // signed overflow is undefined in C++. The checks ask only that both totals stay positive, not
    // for an exact figure.
    open().syncBalance(std::numeric_limits<qint64>::max());
    EXPECT_GT(store->balance(), 0);
    EXPECT_GT(store->lifetime(), 0);
}

// The credit shop's rules and screen model: filters and stable sorts, the featured decoration of the
// day, the ledger's update after a redeemed code, and buying and wearing from a row.

#include "../credits/credit_fixture.h"

#include "app/decoration-screens/shop_model.h"
#include "app/decoration-screens/shop_rules.h"

using namespace orvane;
using namespace orvane::test;

namespace {

OrvaneDecoration item(const char *id, int price, int rarity = 0, const char *name = nullptr)
{
    OrvaneDecoration d;
    d.id = QString::fromLatin1(id);
    d.name = QString::fromLatin1(name ? name : id);
    d.price = price;
    d.rarity = rarity;
    return d;
}

QStringList idsOf(const QList<OrvaneDecoration> &decorations)
{
    QStringList ids;
    for (const OrvaneDecoration &d : decorations)
        ids.append(d.id);
    return ids;
}

const auto nothingOwned = [](const QString &) { return false; };

} // namespace

TEST(ShopRules, FiltersAndStableSorts)
{
    const QList<OrvaneDecoration> items{item("a", 300, 1, "beta"), item("b", 0, 0, "Alpha"), item("c", 100, 3, "alpha"),
                                        item("d", -5, 0, "Gamma"), item("e", 100, 1, "delta")};
    ShopFilter filter;
    EXPECT_EQ(idsOf(visibleItems(items, filter, nothingOwned, 0)), (QStringList{"a", "b", "c", "d", "e"}));
    filter.sortMode = ShopSortMode::Price;
    EXPECT_EQ(idsOf(visibleItems(items, filter, nothingOwned, 0)), (QStringList{"b", "d", "c", "e", "a"}));
    filter.sortMode = ShopSortMode::Rarity;
    EXPECT_EQ(idsOf(visibleItems(items, filter, nothingOwned, 0)), (QStringList{"c", "a", "e", "b", "d"}));
    // Names equal but for letter case keep their order.
    filter.sortMode = ShopSortMode::Name;
    EXPECT_EQ(idsOf(visibleItems(items, filter, nothingOwned, 0)), (QStringList{"b", "c", "a", "e", "d"}));

    ShopFilter affordable;
    affordable.onlyAffordable = true;
    EXPECT_EQ(idsOf(visibleItems(items, affordable, nothingOwned, 100)), (QStringList{"b", "c", "d", "e"}));
    EXPECT_EQ(idsOf(visibleItems(items, affordable, nothingOwned, 99)), (QStringList{"b", "d"}));
    ShopFilter rare;
    rare.rarity = 1;
    EXPECT_EQ(idsOf(visibleItems(items, rare, nothingOwned, 0)), (QStringList{"a", "e"}));

    EXPECT_EQ(shopSortMode(u"price"), ShopSortMode::Price);
    EXPECT_FALSE(shopSortMode(u"Price"));
    EXPECT_EQ(sortLabel(ShopSortMode::Name), QStringLiteral("A\u2013Z"));
    EXPECT_TRUE(itemsInCategory(u"Frames").isEmpty());
    for (const OrvaneDecoration &d : itemsInCategory(u"frame"))
        EXPECT_EQ(d.category, DecorationCategory::Frame);
}

TEST(ShopRules, FeaturedDecorationOfTheDay)
{
    EXPECT_EQ(dayOfEra(QDate(1, 1, 1)), 1);
    EXPECT_EQ(dayOfEra(QDate(1, 1, 2)), 2);
    QList<OrvaneDecoration> catalogue{item("free", 0)};
    for (int i = 0; i < 10; ++i)
        catalogue.append(item(QByteArray("paid").append(QByteArray::number(i)).constData(), 10 + i));
    EXPECT_EQ(featuredOn(QDate(1, 1, 1), catalogue)->id, QStringLiteral("paid0")); // |7 + 3| mod 10
    EXPECT_EQ(featuredOn(QDate(1, 1, 2), catalogue)->id, QStringLiteral("paid7")); // 17 mod 10
    EXPECT_FALSE(featuredOn(QDate(2026, 12, 29), {item("free", 0)}));
    EXPECT_EQ(freeCount(), 38);
}

TEST(ShopRules, RarityTexts)
{
    const struct
    {
        int rarity;
        const char *row, *chip;
    } rows[] = {{0, "Gyakori", "Common"},
                {1, "Ritka", "Rare"},
                {2, "Epikus", "Epic"},
                {3, "Legendary", "Legendary"},
                {7, "Legendary", "Legendary"}};
    for (const auto &row : rows) {
        EXPECT_EQ(rarityRowText(row.rarity), QString::fromLatin1(row.row));
        EXPECT_EQ(rarityChipText(row.rarity), QString::fromLatin1(row.chip));
    }
    EXPECT_EQ(rarityRowColor(2, Qt::red), QColor(Qt::red));
    EXPECT_EQ(rarityRowColor(7, Qt::red), rarityRowColor(0, Qt::red));
}

class Shop : public Ledger
{
};

TEST_F(Shop, ARedeemedCodeIsNeverCountedForLessThanItIsWorth)
{
    // local balance, the reply's amount and balance, then the balance after and the note of the change.
    const struct
    {
        qint64 local, amount, balance, after;
        const char *note;
    } rows[] = {
        {300, 100, 500, 500, "Account balance sync"}, // the account is ahead: catch up to it
        {300, 100, 100, 400, "Code WELCOME100"},      // the account is behind: the code counts whole
        {300, 100, 350, 400, "Code WELCOME100"},      // a sync would give only 50 of the 100
        {300, 0, 100, 300, nullptr},                  // nothing to add, and never downwards
        {300, 100, 300, 400, "Code WELCOME100"},
    };
    CreditStore &ledger = open();
    for (const auto &row : rows) {
        ledger.earn(row.local - ledger.balance(), QStringLiteral("start"));
        const qsizetype before = ledger.transactions().size();
        applyRedemption(ledger, QStringLiteral("WELCOME100"), row.amount, row.balance);
        EXPECT_EQ(ledger.balance(), row.after) << row.amount << " " << row.balance;
        if (row.note)
            EXPECT_EQ(ledger.transactions().first().note, QString::fromLatin1(row.note));
        else
            EXPECT_EQ(ledger.transactions().size(), before);
    }
}

TEST_F(Shop, RowsBuyAndWearTheOneDecoration)
{
    CreditStore &ledger = open();
    CreditShopModel shop({ledger, nullptr, clock, nullptr});
    EXPECT_EQ(shop.introText(), QStringLiteral("You own 38 of 190 decorations — 38 of them are free."));
    ledger.setEquipped(QStringLiteral("frame_cosmic|glow_purple"));
    shop.activate(QStringLiteral("glow_cyan")); // free: worn alone
    EXPECT_EQ(ledger.equipped(), QStringLiteral("glow_cyan"));

    const OrvaneDecoration royal = *OrvaneDecoration::catalogueEntry(u"frame_royal");
    shop.activate(royal.id); // too dear: nothing happens
    EXPECT_EQ(ledger.equipped(), QStringLiteral("glow_cyan"));
    ledger.earn(royal.price, QStringLiteral("test"));
    shop.activate(royal.id);
    EXPECT_EQ(ledger.balance(), 0);
    EXPECT_EQ(ledger.equipped(), royal.id);
    EXPECT_EQ(shop.introText(), QStringLiteral("You own 39 of 190 decorations — 38 of them are free."));
    const auto row = std::find_if(shop.entryItems().cbegin(), shop.entryItems().cend(),
                                  [&](const ShopListEntry &e) { return e.decorationId == royal.id; });
    ASSERT_NE(row, shop.entryItems().cend());
    EXPECT_TRUE(row->owned && row->worn && row->justBought);

    // Category mode with the rarity filter at 3: only categories with such an entry get a heading.
    shop.setRarityFilter(3);
    for (const ShopListEntry &e : shop.entryItems())
        if (!e.heading)
            EXPECT_EQ(e.rarityText, QStringLiteral("Legendary"));
    shop.setSortMode(int(ShopSortMode::Name));
    ASSERT_FALSE(shop.entryItems().isEmpty());
    EXPECT_EQ(shop.entryItems().first().title, QStringLiteral("A\u2013Z"));
    EXPECT_EQ(std::count_if(shop.entryItems().cbegin(), shop.entryItems().cend(),
                            [](const ShopListEntry &e) { return e.heading; }),
              1);
}

TEST_F(Shop, TheRedeemSheetStartsEmptyAndSendsNoBlankCode)
{
    CreditStore &ledger = open();
    CreditShopModel shop({ledger, nullptr, clock, nullptr});
    shop.setRedeemCode(QStringLiteral("  \t"));
    EXPECT_FALSE(shop.canRedeem());
    // Line breaks pass the button's rule but send nothing.
    shop.setRedeemCode(QStringLiteral("\n\n"));
    EXPECT_TRUE(shop.canRedeem());
    shop.redeem();
    EXPECT_FALSE(shop.redeemBusy());
    EXPECT_TRUE(shop.redeemMessage().isEmpty());
    shop.openRedeem();
    EXPECT_TRUE(shop.redeemOpen());
    EXPECT_TRUE(shop.redeemCode().isEmpty());
    // Asked to open while it is open (a tap on the entry under the sheet), it keeps what was typed.
    shop.setRedeemCode(QStringLiteral("KEEP1"));
    shop.openRedeem();
    EXPECT_EQ(shop.redeemCode(), QStringLiteral("KEEP1"));
    shop.closeRedeem();
    EXPECT_FALSE(shop.redeemOpen());
    // Opened again after closing, it starts empty.
    shop.openRedeem();
    EXPECT_TRUE(shop.redeemCode().isEmpty());
}

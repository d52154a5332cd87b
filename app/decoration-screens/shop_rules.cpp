// The credit shop's rules.

#include "shop_rules.h"

#include "app/credits/credit_store.h"
#include "app/decorations/stable_sort.h"
#include "platform/numbers.h"

#include <QCollator>

#include <algorithm>

namespace orvane {

// This order is the order of the menu entries and of sortLabels(), and setSortMode() takes a
// position in it.
const QList<ShopSortMode> allShopSortModes{ShopSortMode::Category, ShopSortMode::Price, ShopSortMode::Rarity,
                                           ShopSortMode::Name};

// These strings are keys, not display texts: the sort menu sends them back to shopSortMode(), and
// refresh() builds heading keys from them. They must stay distinct, or the lookup finds the first
// of two equal ones.
QString rawValue(ShopSortMode mode)
{
    switch (mode) {
    case ShopSortMode::Category:
        return QStringLiteral("category");
    case ShopSortMode::Price:
        return QStringLiteral("price");
    case ShopSortMode::Rarity:
        return QStringLiteral("rarity");
    case ShopSortMode::Name:
        return QStringLiteral("name");
    }
    return {};
}

// Searches through rawValue(), so the two directions cannot drift apart. The comparison is exact,
// so "Price" finds nothing.
std::optional<ShopSortMode> shopSortMode(QStringView raw)
{
    for (ShopSortMode mode : allShopSortModes)
        if (rawValue(mode) == raw)
            return mode;
    return std::nullopt;
}

QString sortLabel(ShopSortMode mode)
{
    switch (mode) {
    case ShopSortMode::Category:
        return QStringLiteral("By category");
    case ShopSortMode::Price:
        return QStringLiteral("Cheapest first");
    case ShopSortMode::Rarity:
        return QStringLiteral("Rarest first");
    case ShopSortMode::Name:
        return QStringLiteral("A\u2013Z");
    }
    return {};
}

QList<OrvaneDecoration> visibleItems(QList<OrvaneDecoration> items, const ShopFilter &filter,
                                     const std::function<bool(const QString &)> &owns, qint64 balance)
{
    // `items` is the function's own copy, so removing and sorting leave the caller's list as it
    // was.
    items.removeIf([&](const OrvaneDecoration &d) {
        if (filter.rarity && d.rarity != *filter.rarity)
            return true;
        if (filter.onlyOwned && !owns(d.id))
            return true;
        // A free decoration passes whatever the balance is. With a balance of 100, a price of 100
        // stays and 101 is removed.
        return filter.onlyAffordable && d.price > 0 && balance < d.price;
    });
    switch (filter.sortMode) {
    // The list keeps the order it came in, since refresh() already asks for one category at a
    // time.
    case ShopSortMode::Category:
        break;
    case ShopSortMode::Price:
        stableSort(items, [](const OrvaneDecoration &a, const OrvaneDecoration &b) {
            // A price below zero counts as zero, so it ties with the free ones instead of coming
            // before them.
            return std::max(a.price, 0) < std::max(b.price, 0);
        });
        break;
    case ShopSortMode::Rarity:
        stableSort(items, [](const OrvaneDecoration &a, const OrvaneDecoration &b) { return a.rarity > b.rarity; });
        break;
    case ShopSortMode::Name: {
        // Compares by the rules of the locale, so accented letters fall where its readers expect
        // them and not by code point.
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        stableSort(items, [&](const OrvaneDecoration &a, const OrvaneDecoration &b) {
            return collator.compare(a.name, b.name) < 0;
        });
        break;
    }
    }
    return items;
}

QList<OrvaneDecoration> itemsInCategory(QStringView key)
{
    // An unknown key gives an empty list; the check keeps nullopt from reaching inCategory(),
    // where the picker passes it for "no category chosen".
    const std::optional<DecorationCategory> category = decorationCategory(key);
    return category ? OrvaneDecoration::inCategory(category) : QList<OrvaneDecoration>();
}

// Uses the same limit as featuredOn(): below 1 is free, from 1 up can be featured, so each
// decoration falls on exactly one side.
int freeCount()
{
    const QList<OrvaneDecoration> &catalogue = OrvaneDecoration::catalogue();
    return int(
        std::count_if(catalogue.cbegin(), catalogue.cend(), [](const OrvaneDecoration &d) { return d.price < 1; }));
}

// Numbers the days from 1 January of year 1, which is day 1, so 2 January is day 2. An invalid
// date counts as day 1, which still gives featuredOn() a usable number.
qint64 dayOfEra(const QDate &day)
{
    static const qint64 firstDay = QDate(1, 1, 1).toJulianDay();
    return day.isValid() ? day.toJulianDay() - firstDay + 1 : 1;
}

std::optional<OrvaneDecoration> featuredOn(const QDate &day, const QList<OrvaneDecoration> &catalogue)
{
    QList<OrvaneDecoration> pool;
    for (const OrvaneDecoration &d : catalogue)
        if (d.price >= 1)
            pool.append(d);
    if (pool.isEmpty())
        return std::nullopt;
    const qint64 n = dayOfEra(day);
    // The index depends only on the date and the pool, so a day keeps its decoration however often
    // this runs. With 10 priced items, day 1 gives (7 + 3) % 10 = 0, day 2 gives 17 % 10 = 7 and
    // day 3 gives 4. Adding or removing a priced item shifts the choice.
    return pool[qsizetype(std::abs(7 * n + 3) % pool.size())];
}

QString categoryDisplayName(DecorationCategory category)
{
    switch (category) {
    case DecorationCategory::Frame:
        return QStringLiteral("Frames");
    case DecorationCategory::Aura:
        return QStringLiteral("Auras");
    case DecorationCategory::Weather:
        return QStringLiteral("Weather");
    case DecorationCategory::Cosmic:
        return QStringLiteral("Cosmic");
    case DecorationCategory::Arcane:
        return QStringLiteral("Arcane");
    case DecorationCategory::Seasonal:
        return QStringLiteral("Seasonal");
    case DecorationCategory::Treasure:
        return QStringLiteral("Treasure");
    }
    return {};
}

QString rarityRowText(int rarity)
{
    if (rarity >= 3)
        return QStringLiteral("Legendary");
    if (rarity == 2)
        return QStringLiteral("Epikus");
    if (rarity == 1)
        return QStringLiteral("Ritka");
    return QStringLiteral("Gyakori");
}

QString rarityChipText(int rarity)
{
    if (rarity >= 3)
        return QStringLiteral("Legendary");
    if (rarity == 2)
        return QStringLiteral("Epic");
    if (rarity == 1)
        return QStringLiteral("Rare");
    return QStringLiteral("Common");
}

// Rarity 2 takes the accent, so these rows change with the palette, which is why the model
// refreshes on a palette change.
QColor rarityRowColor(int rarity, const QColor &accent)
{
    switch (rarity) {
    case 1:
        return QColor(0x64, 0xd2, 0xff);
    case 2:
        return accent;
    case 3:
        return QColor(0xff, 0xd6, 0x0a);
    default:
        return QColor(0x8e, 0x8e, 0x93);
    }
}

void applyRedemption(CreditStore &store, const QString &code, qint64 amount, qint64 balance)
{
    const qint64 local = store.balance();
    // A reported balance lower than the local one plus the gift would hide the gift, so the amount
    // is earned locally instead. With 100 here and 50 redeemed, a reply of 120 earns 50, while 150
    // or 200 is taken over as it is. The saturating sum keeps a huge amount from overflowing, and
    // an amount of zero or less only syncs.
    if (amount > 0 && balance < saturatingAdd(local, amount))
        store.earn(amount, QStringLiteral("Code ") + code);
    else
        store.syncBalance(balance);
}

} // namespace orvane

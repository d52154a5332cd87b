#pragma once
// The credit shop's rules: sort modes, the filter-and-sort step, category sections, the free count, the
// featured decoration of the day, the rarity texts and colours, and how a redeemed code updates the
// ledger.

#include "app/decorations/decoration.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace orvane {

class CreditStore;

enum class ShopSortMode { Category, Price, Rarity, Name };
extern const QList<ShopSortMode> allShopSortModes;
QString rawValue(ShopSortMode mode);
std::optional<ShopSortMode> shopSortMode(QStringView raw);
// "By category", "Cheapest first", "Rarest first", "A–Z".
QString sortLabel(ShopSortMode mode);

struct ShopFilter
{
    bool onlyOwned = false;
    bool onlyAffordable = false;
    std::optional<int> rarity;
    ShopSortMode sortMode = ShopSortMode::Category;
};

// Filters by rarity, ownership and affordability, keeping the order, then sorts stably by the mode.
QList<OrvaneDecoration> visibleItems(QList<OrvaneDecoration> items, const ShopFilter &filter,
                                     const std::function<bool(const QString &)> &owns, qint64 balance);
// The catalogue entries whose category's stored name is `key`, in catalogue order.
QList<OrvaneDecoration> itemsInCategory(QStringView key);
int freeCount();
// The day's number in the era, 0001-01-01 (proleptic Gregorian) being day 1.
qint64 dayOfEra(const QDate &day);
// The featured paid decoration of `day`: it moves 7 places a day through the paid entries.
std::optional<OrvaneDecoration> featuredOn(const QDate &day, const QList<OrvaneDecoration> &catalogue);

QString categoryDisplayName(DecorationCategory category);
// The row's text ("Gyakori", "Ritka", "Epikus", "Legendary") and the chips' and featured card's.
QString rarityRowText(int rarity);
QString rarityChipText(int rarity);
QColor rarityRowColor(int rarity, const QColor &accent);

// Brings the ledger in line with a redeemed code. A positive amount that the reply's balance does not
// fully cover (the account is behind the device) is earned whole, noted with the code; otherwise the
// ledger rises to the reply's balance. A code is never counted for less than it is worth.
void applyRedemption(CreditStore &store, const QString &code, qint64 amount, qint64 balance);

} // namespace orvane

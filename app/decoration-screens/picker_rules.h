#pragma once
// The rules of the decoration picker as free functions: the worn pair of an equipped string, replacing
// one layer, the grid's filters and search, the random and matching pairs and the picker's texts.

#include "app/decorations/decoration.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace orvane {

class CreditStore;

struct WornPair
{
    std::optional<QString> frame;
    std::optional<QString> aura;
    friend bool operator==(const WornPair &, const WornPair &) = default;
};

// Picks an index below `count` (count ≥ 1).
using RandomIndex = std::function<qsizetype(qsizetype count)>;
// The system's random source, unseeded.
RandomIndex systemRandom();

// The last frame and the last aura of the string, by slot.
WornPair wornPair(const QString &equipped);
// The string with the layer of `slot` replaced by `id` (none clears it), in canonical form.
QString withLayer(const QString &equipped, const std::optional<QString> &id, DecorationSlot slot);

struct PickerFilter
{
    DecorationSlot slot = DecorationSlot::Frame;
    std::optional<DecorationCategory> category;
    QString search;
    bool onlyOwned = false;
    bool onlyFavourites = false;
    bool onlyFree = false;
};

// The name, or else the id, contains the search, ignoring letter case; the search is not trimmed.
bool matchesSearch(const OrvaneDecoration &decoration, const QString &search);
QList<OrvaneDecoration> filteredDecorations(const PickerFilter &filter,
                                            const std::function<bool(const QString &)> &owns,
                                            const QSet<QString> &favourites);

// The pair of a random owned frame and a random owned aura; a layer without owned candidates keeps the
// worn one.
WornPair surprisePair(const WornPair &worn, const std::function<bool(const QString &)> &owns,
                      const RandomIndex &random);

// The owned auras sharing a colour with the frame, in catalogue order.
QList<OrvaneDecoration> matchingAuras(const OrvaneDecoration &frame, const QColor &accent,
                                      const std::function<bool(const QString &)> &owns);

// "Nothing worn", or "1 layer on", "2 layers on".
QString wornStatus(const QString &equipped);
// "Neon Dash · 500 credits." or "Cosmic Ring · free."
QString offerText(const OrvaneDecoration &decoration);
int ownedCount(const std::function<bool(const QString &)> &owns);

} // namespace orvane

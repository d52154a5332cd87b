// The decoration picker's rules.

#include "picker_rules.h"

#include <QRandomGenerator>

namespace orvane {

RandomIndex systemRandom()
{
    // bounded(n) returns 0 to n - 1, so the result can index a list of `count` entries directly.
    // It has no meaningful answer for a count of zero, so surprisePair() asks only when its list
    // has entries.
    return [](qsizetype count) { return qsizetype(QRandomGenerator::system()->bounded(quint32(count))); };
}

WornPair wornPair(const QString &equipped)
{
    WornPair pair;
    // Each layer overwrites the one before it in its slot, so with two frames in the string the
    // later one wins. A slot that no layer fills stays nullopt.
    for (const OrvaneDecoration &decoration : OrvaneDecoration::resolveEquipped(equipped)) {
        if (decoration.slot() == DecorationSlot::Frame)
            pair.frame = decoration.id;
        else
            pair.aura = decoration.id;
    }
    return pair;
}

QString withLayer(const QString &equipped, const std::optional<QString> &id, DecorationSlot slot)
{
    // The string is split into its pair, one side is overwritten and the pair is written out
    // again, so the other slot survives. A string holding two frames comes back with at most one.
    WornPair pair = wornPair(equipped);
    (slot == DecorationSlot::Frame ? pair.frame : pair.aura) = id;
    return OrvaneDecoration::equippedString(pair.frame, pair.aura);
}

bool matchesSearch(const OrvaneDecoration &decoration, const QString &search)
{
    return decoration.name.contains(search, Qt::CaseInsensitive) || decoration.id.contains(search, Qt::CaseInsensitive);
}

QList<OrvaneDecoration> filteredDecorations(const PickerFilter &filter,
                                            const std::function<bool(const QString &)> &owns,
                                            const QSet<QString> &favourites)
{
    // The conditions are joined by "and", and the result keeps the order inCategory() gave. `owns`
    // is asked only when onlyOwned is set.
    QList<OrvaneDecoration> result;
    for (const OrvaneDecoration &decoration : OrvaneDecoration::inCategory(filter.category)) {
        if (decoration.slot() != filter.slot)
            continue;
        if (filter.onlyOwned && !owns(decoration.id))
            continue;
        if (filter.onlyFavourites && !favourites.contains(decoration.id))
            continue;
        if (filter.onlyFree && decoration.price > 0)
            continue;
        // An empty search means no search at all, so it skips the text comparison.
        if (!filter.search.isEmpty() && !matchesSearch(decoration, filter.search))
            continue;
        result.append(decoration);
    }
    return result;
}

WornPair surprisePair(const WornPair &worn, const std::function<bool(const QString &)> &owns, const RandomIndex &random)
{
    QList<QString> frames, auras;
    for (const OrvaneDecoration &decoration : OrvaneDecoration::catalogue()) {
        if (!owns(decoration.id))
            continue;
        (decoration.slot() == DecorationSlot::Frame ? frames : auras).append(decoration.id);
    }
    // Starting from the worn pair is what keeps a layer that has no owned candidates. The draw
    // does not exclude the worn decoration, so the same pair can come out again.
    WornPair pair = worn;
    if (!frames.isEmpty())
        pair.frame = frames[random(frames.size())];
    if (!auras.isEmpty())
        pair.aura = auras[random(auras.size())];
    return pair;
}

QList<OrvaneDecoration> matchingAuras(const OrvaneDecoration &frame, const QColor &accent,
                                      const std::function<bool(const QString &)> &owns)
{
    // Frame colours are resolved against the accent before comparing, so the matches can change
    // with the accent. Only the first two colours count; with a single colour `second` repeats
    // `first`, and with none both are the accent itself.
    const QColor first = frame.colors.isEmpty() ? accent : frame.colors[0].resolved(accent);
    const QColor second = frame.colors.size() >= 2 ? frame.colors[1].resolved(accent) : first;
    QList<OrvaneDecoration> result;
    for (const OrvaneDecoration &decoration : OrvaneDecoration::catalogue()) {
        if (decoration.slot() != DecorationSlot::Aura || !owns(decoration.id))
            continue;
        for (const DecorationColor &color : decoration.colors) {
            // Equal when their RGBA is.
            const QRgb rgba = color.resolved(accent).rgba();
            if (rgba == first.rgba() || rgba == second.rgba()) {
                result.append(decoration);
                // One shared colour is enough; going on would append the same aura again when a
                // second colour matches too.
                break;
            }
        }
    }
    return result;
}

QString wornStatus(const QString &equipped)
{
    if (equipped.isEmpty() || equipped == u"none")
        return QStringLiteral("Nothing worn");
    // Counts resolved layers rather than parts of the string, so a string that resolves to nothing
    // reads "0 layers on".
    const qsizetype n = OrvaneDecoration::resolveEquipped(equipped).size();
    return QStringLiteral("%1 layer%2 on").arg(n).arg(n == 1 ? QString() : QStringLiteral("s"));
}

QString offerText(const OrvaneDecoration &decoration)
{
    if (decoration.price < 1)
        return decoration.name + QStringLiteral(" · free.");
    return QStringLiteral("%1 · %2 credits.").arg(decoration.name).arg(decoration.price);
}

// Walks the catalogue, so an owned id that the catalogue does not list is not counted.
int ownedCount(const std::function<bool(const QString &)> &owns)
{
    int count = 0;
    for (const OrvaneDecoration &decoration : OrvaneDecoration::catalogue())
        count += owns(decoration.id) ? 1 : 0;
    return count;
}

} // namespace orvane

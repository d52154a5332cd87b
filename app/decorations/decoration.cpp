/*
 * Converts decoration slots, categories and styles to and from their stored names, finds
 * decorations by id, and reads and writes the equipped string. One table per enumeration serves
 * both directions through a pair of small templates. An equipped string is split into ids, and
 * each goes through lookup, which copies the catalogue entry or, for an unknown id, builds a
 * decoration from the words in it. Nothing here changes shared state; the catalogue is only read.
 */
#include "decoration.h"

#include "platform/text.h"

#include <array>
#include <utility>

namespace orvane {

namespace {

// Compared exactly, so "None" with a capital counts as an ordinary id.
const QString noneId = QStringLiteral("none");

// std::pair turns each literal into a plain pointer, which lets names of different lengths share
// one array type.
constexpr std::array slotNames{
    std::pair{DecorationSlot::Frame, u"frame"},
    std::pair{DecorationSlot::Aura, u"aura"},
};

// Some texts also occur among the slot names, so a stored name has a meaning only together with
// its enumeration.
constexpr std::array categoryNames{
    std::pair{DecorationCategory::Frame, u"frame"},       std::pair{DecorationCategory::Aura, u"aura"},
    std::pair{DecorationCategory::Weather, u"weather"},   std::pair{DecorationCategory::Cosmic, u"cosmic"},
    std::pair{DecorationCategory::Arcane, u"arcane"},     std::pair{DecorationCategory::Seasonal, u"seasonal"},
    std::pair{DecorationCategory::Treasure, u"treasure"},
};

// The array's size is deduced, so the compiler does not notice a style without a row: its name
// would come out as a null string and could not be read back.
constexpr std::array styleNames{
    std::pair{DecorationStyle::Ring, u"ring"},
    std::pair{DecorationStyle::DoubleRing, u"doubleRing"},
    std::pair{DecorationStyle::Ticks, u"ticks"},
    std::pair{DecorationStyle::Hex, u"hex"},
    std::pair{DecorationStyle::StarPoints, u"starPoints"},
    std::pair{DecorationStyle::NeonDash, u"neonDash"},
    std::pair{DecorationStyle::AuraGlow, u"auraGlow"},
    std::pair{DecorationStyle::AuraRays, u"auraRays"},
    std::pair{DecorationStyle::AuraRibbons, u"auraRibbons"},
    std::pair{DecorationStyle::Orbit, u"orbit"},
    std::pair{DecorationStyle::Twinkle, u"twinkle"},
    std::pair{DecorationStyle::Rise, u"rise"},
    std::pair{DecorationStyle::Fall, u"fall"},
    std::pair{DecorationStyle::GlyphOrbit, u"glyphOrbit"},
    std::pair{DecorationStyle::Plasma, u"plasma"},
    std::pair{DecorationStyle::Halo, u"halo"},
    std::pair{DecorationStyle::Crystal, u"crystal"},
    std::pair{DecorationStyle::Confetti, u"confetti"},
    std::pair{DecorationStyle::Waves, u"waves"},
    std::pair{DecorationStyle::Bolt, u"bolt"},
    std::pair{DecorationStyle::Runes, u"runes"},
    std::pair{DecorationStyle::Constellation, u"constellation"},
    std::pair{DecorationStyle::Bloom, u"bloom"},
    std::pair{DecorationStyle::Clockwork, u"clockwork"},
    std::pair{DecorationStyle::Shards, u"shards"},
    std::pair{DecorationStyle::Ribbons, u"ribbons"},
    std::pair{DecorationStyle::Pixel, u"pixel"},
    std::pair{DecorationStyle::Spiral, u"spiral"},
    std::pair{DecorationStyle::DoubleHalo, u"doubleHalo"},
    std::pair{DecorationStyle::CrownArc, u"crownArc"},
    std::pair{DecorationStyle::BoltRing, u"boltRing"},
    std::pair{DecorationStyle::SnowRing, u"snowRing"},
};

// Walks the table from the front; a value without a row gives a null string.
template<typename Names, typename Enum>
QString nameOf(const Names &names, Enum value)
{
    for (const auto &[item, name] : names) {
        if (item == value)
            return QString::fromUtf16(name);
    }
    return {};
}

// Enum comes first so that callers can name it and leave the table's type to be deduced. An
// unknown text gives no value rather than a default case.
template<typename Enum, typename Names>
std::optional<Enum> valueOf(const Names &names, QStringView raw)
{
    for (const auto &[item, name] : names) {
        if (raw == QStringView(name))
            return item;
    }
    return std::nullopt;
}

// Each word's first letter in upper case and the rest in lower case; words are split by whitespace.
QString capitalisedWords(const QString &text)
{
    QString result;
    result.reserve(text.size());
    // True at the start, so that the first letter is raised too. It stays true through a run of
    // spaces, and the letter after them is still capitalised.
    bool wordStart = true;
    for (const QChar c : text) {
        result.append(wordStart ? c.toUpper() : c.toLower());
        wordStart = c.isSpace();
    }
    return result;
}

// The colours of an id outside the catalogue: the first keyword group the id contains decides.
QList<DecorationColor> colorsFromKeywords(const QString &lowerId)
{
    using namespace decoration_colors;
    struct Group
    {
        QStringList keywords;
        DecorationColor first, second;
    };
    // The order of the groups matters: "gold_heart" gets yellow and white because the gold group
    // is tried before the pink one. The array is static, so its string lists are built only once.
    static const std::array groups{
        Group{{"gold", "royal", "legend", "divine"}, yellow, white},
        Group{{"cyan", "ocean", "ice"}, cyan, blue},
        Group{{"pink", "sakura", "heart"}, pink, DecorationColor::rgb(1.0f, 0.8f, 0.9f)},
        Group{{"fire", "ember", "flame"}, orange, yellow},
        Group{{"green", "aurora", "mint"}, mint, teal},
        Group{{"halloween", "pumpkin", "spooky"}, orange, DecorationColor::rgb(0.8f, 0.3f, 0.05f)},
    };
    for (const Group &group : groups) {
        for (const QString &keyword : group.keywords) {
            // The search is case-sensitive and the keywords are in lower case, so the caller must
            // pass a lower-case id. A keyword also matches inside a longer word.
            if (lowerId.contains(keyword))
                return {group.first, group.second};
        }
    }
    // No keyword matched: the accent, which follows the theme, and pink.
    return {accent, pink};
}

OrvaneDecoration synthesised(const QString &id)
{
    const QString lower = id.toLower();
    const bool frame = lower.startsWith(u"frame") || lower.contains(u"ring") || lower.contains(u"border");
    OrvaneDecoration decoration;
    // Keeps the id as given, not the lowered copy, so that writing it back to an equipped string
    // leaves it unchanged.
    decoration.id = id;
    // replace() edits in place, hence the copy of the id.
    decoration.name = capitalisedWords(QString(id).replace(u'_', u' '));
    decoration.category = frame ? DecorationCategory::Frame : DecorationCategory::Aura;
    decoration.style = frame ? DecorationStyle::Ring : DecorationStyle::AuraGlow;
    // Rarity 1 at no price, a pair no catalogue entry has.
    decoration.rarity = 1;
    decoration.price = 0;
    decoration.colors = colorsFromKeywords(lower);
    return decoration;
}

} // namespace

// These lists are built during start-up, so a static initialiser in another source file must not
// rely on them.
const QList<DecorationSlot> allDecorationSlots{DecorationSlot::Frame, DecorationSlot::Aura};
const QList<DecorationCategory> allDecorationCategories{
    DecorationCategory::Frame,  DecorationCategory::Aura,     DecorationCategory::Weather,  DecorationCategory::Cosmic,
    DecorationCategory::Arcane, DecorationCategory::Seasonal, DecorationCategory::Treasure,
};

QString rawValue(DecorationSlot slot)
{
    return nameOf(slotNames, slot);
}

QString rawValue(DecorationCategory category)
{
    return nameOf(categoryNames, category);
}

QString rawValue(DecorationStyle style)
{
    return nameOf(styleNames, style);
}

std::optional<DecorationSlot> decorationSlot(QStringView raw)
{
    return valueOf<DecorationSlot>(slotNames, raw);
}

std::optional<DecorationCategory> decorationCategory(QStringView raw)
{
    return valueOf<DecorationCategory>(categoryNames, raw);
}

std::optional<DecorationStyle> decorationStyle(QStringView raw)
{
    return valueOf<DecorationStyle>(styleNames, raw);
}

// A fixed colour ignores the argument. For the accent kind the stored components are just zeros
// and are not read.
QColor DecorationColor::resolved(const QColor &accent) const
{
    return m_accent ? accent : QColor::fromRgbF(m_r, m_g, m_b);
}

// Only the category decides, not the style: "skull_dark" is drawn as a Ring but is Arcane, so it
// goes in the aura slot.
DecorationSlot OrvaneDecoration::slot() const
{
    return category == DecorationCategory::Frame ? DecorationSlot::Frame : DecorationSlot::Aura;
}

// Only rarity 2 depends on the accent; the other colours are fixed, and passing it to resolved()
// has no effect on them. Rarity 0 and any value outside 1 to 3 end up grey.
QColor OrvaneDecoration::rarityColor(const QColor &accent) const
{
    switch (rarity) {
    case 3:
        return decoration_colors::yellow.resolved(accent);
    case 2:
        return accent;
    case 1:
        return decoration_colors::cyan.resolved(accent);
    default:
        return DecorationColor::grey(0.62f).resolved(accent);
    }
}

// The pointer leads into the static catalogue list, so the caller must not delete it, and it stays
// valid between calls.
const OrvaneDecoration *OrvaneDecoration::catalogueEntry(QStringView id)
{
    for (const OrvaneDecoration &decoration : catalogue()) {
        if (decoration.id == id)
            return &decoration;
    }
    return nullptr;
}

std::optional<OrvaneDecoration> OrvaneDecoration::lookup(const QString &id)
{
    // Must come before the rest, or "none" would be turned into a made-up decoration.
    if (id.isEmpty() || id == noneId)
        return std::nullopt;
    if (const OrvaneDecoration *entry = catalogueEntry(id))
        return *entry;
    return synthesised(id);
}

QList<OrvaneDecoration> OrvaneDecoration::resolveEquipped(const QString &equipped)
{
    QList<OrvaneDecoration> found;
    // The pieces are views into the caller's string, and each becomes a QString of its own for
    // lookup. "frame_halo||glow_ice|none" gives two decorations: the empty piece is dropped by the
    // split and "none" by lookup.
    for (const QStringView piece : QStringView(equipped).split(u'|', Qt::SkipEmptyParts)) {
        if (auto decoration = lookup(trimSpacesAndTabs(piece).toString()))
            found.append(std::move(*decoration));
    }
    return found;
}

// The frame comes first because the loop visits it first. Ids are neither looked up nor checked
// for their slot; with nothing to keep, the result is an empty string.
QString OrvaneDecoration::equippedString(const std::optional<QString> &frameId, const std::optional<QString> &auraId)
{
    QStringList kept;
    for (const auto &id : {frameId, auraId}) {
        if (id && !id->isEmpty() && *id != noneId)
            kept.append(*id);
    }
    return kept.join(u'|');
}

QList<OrvaneDecoration> OrvaneDecoration::inCategory(std::optional<DecorationCategory> category)
{
    // Copying the whole list is cheap, because QList shares its data until one side is changed.
    if (!category)
        return catalogue();
    QList<OrvaneDecoration> entries;
    for (const OrvaneDecoration &decoration : catalogue()) {
        if (decoration.category == *category)
            entries.append(decoration);
    }
    return entries;
}

// Takes in every field that operator== compares, so equal decorations hash alike. A field added to
// the struct belongs here too if it is to affect the hash.
size_t qHash(const OrvaneDecoration &decoration, size_t seed)
{
    seed = qHashMulti(seed, decoration.id, decoration.name, rawValue(decoration.category), rawValue(decoration.style),
                      decoration.rarity, decoration.price, decoration.colors.size());
    // Each colour's hash seeds the next, so the order of the colours counts.
    for (const DecorationColor &color : decoration.colors)
        seed = qHash(color, seed);
    // The leading 1 or 0 sets an empty glyph apart from no glyph, which operator== also tells
    // apart.
    return decoration.glyph ? qHashMulti(seed, 1, *decoration.glyph) : qHashMulti(seed, 0);
}

} // namespace orvane

// The decoration record, the built-in catalogue and the equipped string.

#include "test_support.h"

#include "app/decorations/decoration.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

using namespace orvane;
using namespace orvane::decoration_colors;
using C = DecorationCategory;
using S = DecorationStyle;

namespace {

// Keeps the order and any repeats, so comparing two id lists also checks sequence and duplicates.
QStringList ids(const QList<OrvaneDecoration> &decorations)
{
    QStringList result;
    for (const OrvaneDecoration &decoration : decorations)
        result.append(decoration.id);
    return result;
}

// Takes doubles so that the tables can write 0.85 or 1 plainly; the explicit casts do the
// narrowing to float.
constexpr DecorationColor rgb(double r, double g, double b)
{
    return DecorationColor::rgb(float(r), float(g), float(b));
}

constexpr DecorationColor grey(double white)
{
    return DecorationColor::grey(float(white));
}

} // namespace

TEST(DecorationCatalogue, HoldsItsEntriesOnceEachInTheirGroups)
{
    const QList<OrvaneDecoration> &catalogue = OrvaneDecoration::catalogue();
    // With 190 entries the last position is 189, which the row test below reads.
    ASSERT_EQ(catalogue.size(), 190);
    EXPECT_EQ(&catalogue, &OrvaneDecoration::catalogue()); // built once

    // Both anchors matter, because match() would otherwise accept an id with one fitting letter
    // anywhere. The shape also keeps "|" and blanks out of ids, which the equipped string uses as
    // separator and trims away.
    const QRegularExpression idShape(QStringLiteral("^[a-z_]+$"));
    QSet<QString> seen;
    QSet<DecorationStyle> styles;
    std::map<std::pair<C, int>, int> byCategoryAndRarity;
    int free = 0, withGlyph = 0, withAccent = 0, frameSlot = 0;
    for (const OrvaneDecoration &decoration : catalogue) {
        SCOPED_TRACE(decoration.id.toStdString());
        // Has to come before the insert; afterwards the set would hold every id and the check
        // would fail for each entry.
        EXPECT_FALSE(seen.contains(decoration.id));
        seen.insert(decoration.id);
        EXPECT_TRUE(idShape.match(decoration.id).hasMatch());
        // The prefix implies the category, not the reverse: a Frame entry with another kind of id
        // passes.
        if (decoration.id.startsWith(u"frame_"))
            EXPECT_EQ(decoration.category, C::Frame);
        if (decoration.id.startsWith(u"glow_"))
            EXPECT_EQ(decoration.category, C::Aura);
        EXPECT_GE(decoration.rarity, 0);
        EXPECT_LE(decoration.rarity, 3);
        // Compares two truth values: an entry is free exactly when its rarity is 0. Rarity 1 at
        // 350 passes as false == false, while rarity 0 at 10 would fail.
        EXPECT_EQ(decoration.rarity == 0, decoration.price == 0);
        EXPECT_EQ(decoration.price % 10, 0);
        EXPECT_EQ(decoration.colors.size(), decoration.id == u"sword_glow" ? 1 : 2);
        free += decoration.price == 0;
        withGlyph += decoration.glyph.has_value();
        // Counts entries, not colours: one whose two colours are both the accent adds 1.
        withAccent += std::any_of(decoration.colors.cbegin(), decoration.colors.cend(),
                                  [](const DecorationColor &color) { return color.isAccent(); });
        frameSlot += decoration.slot() == DecorationSlot::Frame;
        styles.insert(decoration.style);
        // The key appears on first use, starting from 0, so a pair that no entry has is absent
        // from the map.
        ++byCategoryAndRarity[{decoration.category, decoration.rarity}];
    }
    // Agrees with the table below: the rarity 0 column adds up to 14 + 21 + 2 + 1 = 38.
    EXPECT_EQ(free, 38);
    EXPECT_EQ(withGlyph, 53);
    EXPECT_EQ(withAccent, 11);
    EXPECT_EQ(frameSlot, 42);
    EXPECT_EQ(styles.size(), 32);

    // Entries by category, then by rarity 0 to 3.
    const std::map<C, std::array<int, 4>> expected{
        {C::Frame, {14, 2, 16, 10}}, {C::Aura, {21, 5, 12, 10}},  {C::Weather, {2, 9, 12, 4}},
        {C::Cosmic, {1, 0, 7, 14}},  {C::Arcane, {0, 2, 11, 11}}, {C::Seasonal, {0, 0, 11, 2}},
        {C::Treasure, {0, 0, 5, 9}},
    };
    // Walks the expected table, not the tallies. Its counts add up to 190, the size of the
    // catalogue, so when they all match no entry is left in an unlisted category.
    for (const auto &[category, counts] : expected) {
        for (int rarity = 0; rarity < 4; ++rarity) {
            const auto found = byCategoryAndRarity.find({category, rarity});
            // An absent pair counts as 0, as for Cosmic at rarity 1.
            EXPECT_EQ(found == byCategoryAndRarity.end() ? 0 : found->second, counts[rarity])
                << rawValue(category).toStdString() << " rarity " << rarity;
        }
    }
}

TEST(DecorationCatalogue, RowsHoldTheirListedFields)
{
    struct Row
    {
        // Zero-based index in the catalogue; inserting an entry ahead of a listed one shifts its
        // position.
        int position;
        OrvaneDecoration decoration;
    };
    // A missing glyph, which differs from an empty string: that would be a value, and has_value()
    // would count it.
    const std::optional<QString> none;
    // clang-format off
    const Row rows[] = {
        {0, {"frame_cosmic", "Cosmic Ring", C::Frame, S::Ring, 0, 0, {accent, cyan}, none}},
        {1, {"frame_royal", "Royal Frame", C::Frame, S::Ticks, 2, 300, {yellow, rgb(0.85, 0.55, 0.1)}, none}},
        {9, {"frame_noir", "Noir Frame", C::Frame, S::Hex, 0, 0, {grey(0.9), grey(0.55)}, none}},
        {14, {"glow_fire", "Fire Aura", C::Aura, S::Rise, 1, 350, {orange, yellow}, "flame.fill"}},
        {33, {"constellation", "Constellation", C::Cosmic, S::GlyphOrbit, 3, 950, {grey(0.95), rgb(0.7, 0.8, 1)}, "star"}},
        {84, {"bubbles_blue", "Bubbles", C::Weather, S::Rise, 1, 260, {rgb(0.6, 0.85, 1), white}, "circle.fill"}},
        {104, {"sword_glow", "Blade", C::Arcane, S::Bolt, 2, 720, {rgb(0.85, 0.9, 1)}, "bolt.fill"}},
        {114, {"season_birthday", "Birthday", C::Seasonal, S::Confetti, 2, 650, {cyan, pink}, "birthday.cake.fill"}},
        {146, {"frame_twin_halo", "Twin Halo", C::Frame, S::DoubleHalo, 2, 950, {rgb(1, 0.88, 0.6), rgb(1, 0.7, 0.3)}, none}},
        {164, {"weather_pixels", "8-bit Rain", C::Weather, S::Pixel, 1, 300, {rgb(0.45, 0.95, 0.75), cyan}, none}},
        {169, {"cosmic_spiral", "Spiral Galaxy", C::Cosmic, S::Spiral, 3, 1350, {rgb(1, 0.7, 0.9), accent}, none}},
        {189, {"treasure_constellation", "Treasure Map", C::Treasure, S::Constellation, 2, 780, {rgb(1, 0.9, 0.65), rgb(0.7, 0.5, 0.2)}, none}},
    };
    // clang-format on
    for (const Row &row : rows) {
        SCOPED_TRACE(row.position);
        EXPECT_EQ(OrvaneDecoration::catalogue().at(row.position), row.decoration);
        // Equal records must hash alike, or a hashed container could miss an entry it holds. The
        // row is built separately, so the hash has to come from the contents.
        EXPECT_EQ(qHash(OrvaneDecoration::catalogue().at(row.position)), qHash(row.decoration));
    }
    // Equal names do not make equal decorations.
    const auto glowPink = OrvaneDecoration::lookup("glow_pink"), glowRose = OrvaneDecoration::lookup("glow_rose");
    // Both optionals are dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(glowPink && glowRose);
    EXPECT_EQ(glowPink->name, glowRose->name);
    EXPECT_NE(*glowPink, *glowRose);
}

TEST(DecorationCatalogue, CategoriesListTheirEntriesInOrder)
{
    EXPECT_EQ(OrvaneDecoration::inCategory(std::nullopt), OrvaneDecoration::catalogue());
    EXPECT_EQ(OrvaneDecoration::inCategory(C::Seasonal).size(), 13);
    const QStringList frames = ids(OrvaneDecoration::inCategory(C::Frame));
    // Frames are not one contiguous run: they stand at 0, 1 and 9 but also at 146, after other
    // categories. The filter has to go through the whole list.
    ASSERT_EQ(frames.size(), 42);
    EXPECT_EQ(frames.mid(0, 3), (QStringList{"frame_cosmic", "frame_royal", "frame_ocean"}));
    const QStringList treasure = ids(OrvaneDecoration::inCategory(C::Treasure));
    ASSERT_EQ(treasure.size(), 14);
    EXPECT_EQ(treasure.first(), "treasure_coin");
}

TEST(Decoration, IdsOutsideTheCatalogueAreMadeUpFromTheirWords)
{
    struct Case
    {
        QString id;
        QString name;
        C category;
        // Accent and pink are the fallback when no word in the id selects a colour group.
        QList<DecorationColor> colors;
    };
    const Case cases[] = {
        {"NONE", "None", C::Aura, {accent, pink}},
        {" ", " ", C::Aura, {accent, pink}},
        {"FRAME_COSMIC", "Frame Cosmic", C::Frame, {accent, pink}}, // ids are case-sensitive
        {"glow_neonBLUE", "Glow Neonblue", C::Aura, {accent, pink}},
        {"glow_spring", "Glow Spring", C::Frame, {accent, pink}}, // "spring" holds "ring"
        {"lucky_dice", "Lucky Dice", C::Aura, {cyan, blue}},      // "dice" holds "ice"
        {"gold_ice", "Gold Ice", C::Aura, {yellow, white}},       // the gold group is tried first
        {"legend_border", "Legend Border", C::Frame, {yellow, white}},
        {"sakura_veil", "Sakura Veil", C::Aura, {pink, rgb(1, 0.8, 0.9)}},
        {"spooky_pumpkin", "Spooky Pumpkin", C::Aura, {orange, rgb(0.8, 0.3, 0.05)}},
        {"mint_leaf", "Mint Leaf", C::Aura, {mint, teal}},
        {"ember_trail", "Ember Trail", C::Aura, {orange, yellow}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const auto made = OrvaneDecoration::lookup(c.id);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->id, c.id);
        EXPECT_EQ(made->name, c.name);
        EXPECT_EQ(made->category, c.category);
        // The style follows from the category alone, whatever the words say: "glow_spring" gets
        // Ring because it counts as a frame.
        EXPECT_EQ(made->style, c.category == C::Frame ? S::Ring : S::AuraGlow);
        EXPECT_EQ(made->rarity, 1);
        // Rarity 1 at price 0 is a pair no catalogue entry may have, so the catalogue's rule on
        // free entries does not extend to made-up ones.
        EXPECT_EQ(made->price, 0);
        EXPECT_EQ(made->colors, c.colors);
        EXPECT_FALSE(made->glyph);
        // Magenta stands in for the user's accent; if rarity 1 wrongly took the accent, as rarity
        // 2 does, it would show here.
        EXPECT_EQ(made->rarityColor(Qt::magenta), cyan.resolved(Qt::magenta));
    }
    // Only the exact lowercase "none" and the empty id give nothing; "NONE" above is made up like
    // any other word.
    EXPECT_FALSE(OrvaneDecoration::lookup("none"));
    EXPECT_FALSE(OrvaneDecoration::lookup(""));
    // Unlike lookup, catalogueEntry makes nothing up, so the id that yielded a decoration above is
    // simply not found.
    EXPECT_FALSE(OrvaneDecoration::catalogueEntry(u"FRAME_COSMIC"));
}

TEST(Decoration, EquippedStringsReadAndWrite)
{
    const struct
    {
        QString equipped;
        QStringList found;
    } reads[] = {
        {" frame_neon |\tglow_fire ", {"frame_neon", "glow_fire"}},
        {"frame_neon||glow_fire", {"frame_neon", "glow_fire"}},
        {"none|glow_fire", {"glow_fire"}},
        {"|glow_fire|", {"glow_fire"}},
        {"none", {}},
        {"", {}},
        {" \t |none", {}},
        {"glow_fire|glow_fire|made_up", {"glow_fire", "glow_fire", "made_up"}},
    };
    // Pieces are split at "|", trimmed, and dropped when empty or "none". Trimming has to come
    // before the lookup: a lone blank looked up directly gives a decoration, yet " \t |none" must
    // give none. Repeats stay, and unknown ids such as "made_up" are made up.
    for (const auto &read : reads)
        EXPECT_EQ(ids(OrvaneDecoration::resolveEquipped(read.equipped)), read.found) << read.equipped.toStdString();
    // Ids alone cannot tell a catalogue entry from a made-up one with the same id, so this
    // compares the whole record.
    EXPECT_EQ(OrvaneDecoration::resolveEquipped("frame_neon|glow_fire").first(),
              *OrvaneDecoration::catalogueEntry(u"frame_neon"));

    const struct
    {
        // No value, "none" and an empty string all mean an unfilled slot, which also leaves out
        // the separator. The frame is written before the aura.
        std::optional<QString> frame, aura;
        QString written;
    } writes[] = {
        {std::nullopt, std::nullopt, ""},
        {"none", "glow_cyan", "glow_cyan"},
        {"", "glow_cyan", "glow_cyan"},
        {"frame_neon", std::nullopt, "frame_neon"},
        {"frame_neon", "glow_fire", "frame_neon|glow_fire"},
    };
    for (const auto &write : writes)
        EXPECT_EQ(OrvaneDecoration::equippedString(write.frame, write.aura), write.written);
}

TEST(Decoration, SlotsRarityColoursAndStoredNames)
{
    const QColor accentColour(0x12, 0x34, 0x56);
    // Rarity 7 lies outside 0 to 3 and falls back to the same grey as 0.
    const std::pair<int, QColor> rarities[] = {
        {3, yellow.resolved(accentColour)},         {2, accentColour},
        {1, cyan.resolved(accentColour)},           {0, QColor::fromRgbF(0.62f, 0.62f, 0.62f)},
        {7, QColor::fromRgbF(0.62f, 0.62f, 0.62f)},
    };
    for (const auto &[rarity, colour] : rarities) {
        OrvaneDecoration decoration;
        decoration.rarity = rarity;
        EXPECT_EQ(decoration.rarityColor(accentColour), colour) << rarity;
    }
    EXPECT_EQ(accent.resolved(accentColour), accentColour);

    for (const C category : allDecorationCategories) {
        EXPECT_EQ(decorationCategory(rawValue(category)), category);
        OrvaneDecoration decoration;
        decoration.category = category;
        // Everything other than Frame shares the Aura slot, so weather or treasure competes with
        // auras for one place.
        EXPECT_EQ(decoration.slot(), category == C::Frame ? DecorationSlot::Frame : DecorationSlot::Aura);
    }
    for (const DecorationSlot slot : allDecorationSlots)
        EXPECT_EQ(decorationSlot(rawValue(slot)), slot);
    // Takes the styles from the entries, so each style in use makes the round trip to its name and
    // back.
    for (const OrvaneDecoration &decoration : OrvaneDecoration::catalogue())
        EXPECT_EQ(decorationStyle(rawValue(decoration.style)), decoration.style);
    // A round trip would succeed with any distinct spelling, so these two pin the names
    // themselves.
    EXPECT_EQ(rawValue(S::DoubleRing), "doubleRing");
    EXPECT_EQ(rawValue(C::Seasonal), "seasonal");
    // Names are matched by exact case, and an empty name gives no value instead of a default.
    EXPECT_FALSE(decorationCategory(u"Frame"));
    EXPECT_FALSE(decorationStyle(u"doublering"));
    EXPECT_FALSE(decorationSlot(u""));
}

// The built-in catalogue of decorations. Nothing about decorations comes from the service: this table is
// the one source of their names, categories, drawings, rarities, prices, colours and symbols, and its
// order is the order every unsorted list shows.

#include "decoration.h"

namespace orvane {

namespace {

using C = DecorationCategory;
using S = DecorationStyle;
using namespace decoration_colors;

// Lets the table write plain numbers such as 0.85 or 1 without a float suffix. Being constexpr, it
// is worked out while compiling, as the constexpr table requires. Components are meant to run from
// 0 to 1, and nothing checks or clamps them.
constexpr DecorationColor rgb(double r, double g, double b)
{
    // The explicit conversions mark the loss of precision from double to float as intended.
    return DecorationColor::rgb(float(r), float(g), float(b));
}

// The same shorthand for neutral tones, with 0 for black and 1 for white. grey(1) compares equal
// to the named white, since both store 1 in all three components and neither is the accent.
constexpr DecorationColor grey(double white)
{
    return DecorationColor::grey(float(white));
}

// Stands in for the decoration's QList of colours, which allocates memory and so could not be part
// of a constexpr table. As a plain aggregate it lets a row write its colours as a short braced
// pair, such as {accent, cyan}.
struct Colors
{
    // Has to be given in each row, because DecorationColor has no default constructor. A catalogue
    // decoration therefore has at least one colour. It may be the accent, which is stored as a
    // marker and gets its real colour only when resolved() is called.
    DecorationColor first;
    // When this is std::nullopt, as in the row for "sword_glow", the finished decoration has a
    // colour list of length 1, so code that reads a second colour must check the size first.
    std::optional<DecorationColor> second; // one entry has a single colour
};

// One line of the table, made of literal types only so that the whole table can be a compile-time
// constant. Rows are filled by position, so the order of these fields is the order of the columns.
// Swapping two neighbours of the same type, such as rarity and price or id and name, would still
// compile and give wrong data.
struct Row
{
    // The key under which a decoration is looked up and worn. It must be unique, as the search
    // stops at the first match, must not contain "|", which separates ids in the equipped string,
    // and must not be empty or "none". Changing one affects whoever wears it: if "treasure_crown"
    // were renamed, the old id would still resolve, but to a made-up AuraGlow in accent and pink
    // instead of this row's Halo.
    const char16_t *id;
    // Text for display only, and not unique: "Rose Aura" belongs to both "glow_pink" and
    // "glow_rose", and "Bubbles" and "Stardust" also occur twice. Code that has to tell
    // decorations apart must use the id.
    const char16_t *name;
    // Decides the slot as well as the shop section: Frame goes on the rim, and each other category
    // shares the one aura slot. Moving a row to or from Frame therefore also changes what it can
    // be worn together with.
    DecorationCategory category;
    // Independent of the category. Ring, for example, is used by frames, by the Cosmic "eclipse"
    // and by the Arcane "skull_dark", so the style must not be used to work out the slot.
    DecorationStyle style;
    // From 0 to 3, and tied to the price: a row with 0 here has price 0, and a row with a higher
    // value has a price above 0. To make an entry free or paid, change both numbers together.
    int rarity;
    // In credits. Paid rows run from 250 to 1700. A higher rarity does not always cost more:
    // "frame_twin_halo" has rarity 2 and costs 950, while "frame_galaxy" has rarity 3 and costs
    // 800, so sorting by price and sorting by rarity give different orders.
    int price;
    // The order is kept in the finished decoration, so {accent, pink} and {pink, accent} are
    // different values that neither compare equal nor count as the same look.
    Colors colors;
    // Null and an empty literal are not the same: null leaves the decoration's glyph without a
    // value, while an empty literal would give it one that holds an empty string, and comparison
    // and hash tell the two apart.
    const char16_t *glyph; // null when the entry draws no symbol
};

// clang-format off
constexpr Row rows[] = {
    {u"frame_cosmic", u"Cosmic Ring", C::Frame, S::Ring, 0, 0, {accent, cyan}, nullptr},
    {u"frame_royal", u"Royal Frame", C::Frame, S::Ticks, 2, 300, {yellow, rgb(0.85, 0.55, 0.1)}, nullptr},
    {u"frame_ocean", u"Ocean Frame", C::Frame, S::DoubleRing, 0, 0, {cyan, rgb(0.15, 0.45, 0.9)}, nullptr},
    {u"frame_sakura", u"Sakura Frame", C::Frame, S::DoubleRing, 0, 0, {pink, rgb(1, 0.78, 0.86)}, nullptr},
    {u"frame_ember", u"Ember Frame", C::Frame, S::Ring, 2, 450, {orange, rgb(0.85, 0.15, 0.1)}, nullptr},
    {u"frame_aurora", u"Aurora Frame", C::Frame, S::Ring, 2, 450, {mint, cyan}, nullptr},
    {u"frame_galaxy", u"Galaxy Frame", C::Frame, S::StarPoints, 3, 800, {accent, pink}, nullptr},
    {u"frame_legend", u"Legendary Frame", C::Frame, S::Ticks, 3, 1400, {yellow, white}, nullptr},
    {u"frame_neon", u"Neon Dash", C::Frame, S::NeonDash, 2, 500, {rgb(0.2, 1, 0.75), cyan}, nullptr},
    {u"frame_noir", u"Noir Frame", C::Frame, S::Hex, 0, 0, {grey(0.9), grey(0.55)}, nullptr},
    {u"glow_purple", u"Purple Aura", C::Aura, S::AuraGlow, 0, 0, {accent, pink}, nullptr},
    {u"glow_cyan", u"Cyan Aura", C::Aura, S::AuraGlow, 0, 0, {cyan, blue}, nullptr},
    {u"glow_pink", u"Rose Aura", C::Aura, S::AuraGlow, 0, 0, {pink, rgb(1, 0.55, 0.8)}, nullptr},
    {u"glow_green", u"Aurora Aura", C::Aura, S::AuraRibbons, 0, 0, {mint, teal}, nullptr},
    {u"glow_fire", u"Fire Aura", C::Aura, S::Rise, 1, 350, {orange, yellow}, u"flame.fill"},
    {u"glow_gold", u"Golden Aura", C::Aura, S::AuraGlow, 2, 600, {yellow, rgb(1, 0.85, 0.4)}, nullptr},
    {u"glow_thunder", u"Storm Aura", C::Aura, S::Twinkle, 2, 600, {rgb(0.7, 0.8, 1), white}, u"bolt.fill"},
    {u"glow_fireflies", u"Fireflies", C::Aura, S::Orbit, 3, 900, {rgb(0.75, 1, 0.5), yellow}, nullptr},
    {u"glow_divine", u"Divine Light", C::Aura, S::AuraRays, 3, 1500, {yellow, white}, nullptr},
    {u"glow_bubble", u"Bubbles", C::Aura, S::Rise, 0, 0, {cyan, grey(1)}, u"circle.fill"},
    {u"snow_silver", u"Silver Snow", C::Weather, S::Fall, 0, 0, {white, rgb(0.75, 0.85, 1)}, u"snowflake"},
    {u"snow_blue", u"Winter Snow", C::Weather, S::Fall, 1, 250, {rgb(0.6, 0.8, 1), white}, u"snowflake"},
    {u"petals_sakura", u"Sakura Petals", C::Weather, S::Fall, 2, 400, {pink, rgb(1, 0.85, 0.9)}, u"leaf.fill"},
    {u"petals_autumn", u"Autumn Leaves", C::Weather, S::Fall, 1, 300, {orange, rgb(0.7, 0.35, 0.1)}, u"leaf.fill"},
    {u"rain_neon", u"Neon Rain", C::Weather, S::Fall, 2, 450, {rgb(0.2, 1, 0.85), cyan}, u"drop.fill"},
    {u"storm_dark", u"Thunderstorm", C::Weather, S::Twinkle, 2, 500, {grey(0.85), rgb(0.55, 0.65, 1)}, u"cloud.bolt.fill"},
    {u"sun_rays", u"Sunlight", C::Weather, S::AuraRays, 2, 550, {yellow, orange}, nullptr},
    {u"fog_mist", u"Mist", C::Weather, S::AuraGlow, 1, 250, {grey(0.75), grey(0.5)}, nullptr},
    {u"orbit_planet", u"Planet Orbit", C::Cosmic, S::Orbit, 3, 900, {rgb(0.6, 0.8, 1), white}, u"circle.fill"},
    {u"star_field", u"Starfield", C::Cosmic, S::Twinkle, 2, 600, {white, rgb(0.8, 0.85, 1)}, u"star.fill"},
    {u"moon_halo", u"Moon Halo", C::Cosmic, S::AuraGlow, 2, 500, {rgb(0.9, 0.92, 1), grey(0.6)}, nullptr},
    {u"comet_trail", u"Comet", C::Cosmic, S::Orbit, 3, 850, {cyan, grey(1)}, u"sparkle"},
    {u"eclipse", u"Eclipse", C::Cosmic, S::Ring, 3, 1000, {rgb(1, 0.75, 0.3), grey(0.2)}, nullptr},
    {u"constellation", u"Constellation", C::Cosmic, S::GlyphOrbit, 3, 950, {grey(0.95), rgb(0.7, 0.8, 1)}, u"star"},
    {u"runes_orbit", u"Rune Circle", C::Arcane, S::GlyphOrbit, 3, 1200, {accent, pink}, u"seal"},
    {u"bats_night", u"Night Bats", C::Arcane, S::GlyphOrbit, 2, 700, {rgb(0.75, 0.6, 1), grey(0.85)}, u"moon.stars.fill"},
    {u"pumpkin_glow", u"Pumpkin Glow", C::Arcane, S::AuraGlow, 2, 650, {orange, rgb(0.8, 0.3, 0.05)}, nullptr},
    {u"ghost_wisp", u"Ghost Wisp", C::Arcane, S::Twinkle, 2, 600, {grey(0.95), rgb(0.7, 0.85, 1)}, u"cloud.fill"},
    {u"hearts_valentine", u"Hearts", C::Arcane, S::Rise, 2, 650, {pink, rgb(1, 0.45, 0.6)}, u"heart.fill"},
    {u"crown_gold", u"Crown", C::Arcane, S::AuraRays, 3, 1100, {yellow, rgb(1, 0.9, 0.5)}, u"crown.fill"},
    {u"skull_dark", u"Skull", C::Arcane, S::Ring, 2, 700, {grey(0.85), rgb(0.5, 0.5, 0.6)}, u"skull.fill"},
    {u"dice_luck", u"Lucky Dice", C::Arcane, S::Orbit, 2, 750, {mint, yellow}, u"dice.fill"},
    {u"frame_plasma", u"Plasma Ring", C::Frame, S::Plasma, 3, 1600, {rgb(0.35, 0.95, 1), accent}, nullptr},
    {u"frame_halo", u"Halo", C::Frame, S::Halo, 2, 700, {yellow, white}, nullptr},
    {u"frame_crystal", u"Crystal Edge", C::Frame, S::Crystal, 3, 1300, {rgb(0.7, 0.9, 1), white}, nullptr},
    {u"frame_wave", u"Wave Frame", C::Frame, S::Waves, 0, 0, {cyan, blue}, nullptr},
    {u"frame_bolt", u"Voltage", C::Frame, S::Bolt, 3, 1200, {rgb(0.85, 0.9, 1), yellow}, nullptr},
    {u"frame_confetti", u"Confetti Edge", C::Frame, S::Confetti, 2, 800, {pink, yellow}, nullptr},
    {u"frame_jade", u"Jade Frame", C::Frame, S::Ring, 0, 0, {rgb(0.25, 0.85, 0.55), rgb(0.1, 0.5, 0.35)}, nullptr},
    {u"frame_ruby", u"Ruby Frame", C::Frame, S::Ring, 2, 550, {rgb(0.95, 0.25, 0.35), rgb(0.6, 0.05, 0.15)}, nullptr},
    {u"frame_sapphire", u"Sapphire Frame", C::Frame, S::DoubleRing, 2, 550, {rgb(0.25, 0.5, 1), cyan}, nullptr},
    {u"frame_amethyst", u"Amethyst Frame", C::Frame, S::DoubleRing, 2, 550, {accent, rgb(0.55, 0.3, 0.9)}, nullptr},
    {u"frame_rose_gold", u"Rose Gold", C::Frame, S::Ticks, 2, 600, {rgb(1, 0.75, 0.7), rgb(0.9, 0.55, 0.5)}, nullptr},
    {u"frame_obsidian", u"Obsidian", C::Frame, S::Hex, 3, 1150, {grey(0.35), rgb(0.55, 0.3, 0.9)}, nullptr},
    {u"glow_plasma", u"Plasma Aura", C::Aura, S::Plasma, 3, 1500, {rgb(0.4, 0.95, 1), pink}, nullptr},
    {u"glow_halo", u"Halo Aura", C::Aura, S::Halo, 3, 1400, {yellow, white}, nullptr},
    {u"glow_crystal", u"Crystal Aura", C::Aura, S::Crystal, 2, 700, {rgb(0.65, 0.85, 1), white}, nullptr},
    {u"glow_ember", u"Ember Sparks", C::Aura, S::Rise, 2, 600, {orange, rgb(1, 0.85, 0.4)}, u"flame.fill"},
    {u"glow_mint", u"Mint Aura", C::Aura, S::AuraGlow, 0, 0, {mint, rgb(0.5, 1, 0.85)}, nullptr},
    {u"glow_rose", u"Rose Aura", C::Aura, S::AuraRibbons, 2, 450, {rgb(1, 0.4, 0.55), pink}, nullptr},
    {u"glow_lavender", u"Lavender Aura", C::Aura, S::AuraGlow, 0, 0, {rgb(0.75, 0.7, 1), white}, nullptr},
    {u"glow_iridescent", u"Iridescent", C::Aura, S::Crystal, 3, 1250, {pink, cyan}, nullptr},
    {u"glow_holy", u"Holy Light", C::Aura, S::AuraRays, 3, 1700, {yellow, rgb(1, 0.95, 0.8)}, nullptr},
    {u"glow_void", u"Void Aura", C::Aura, S::Plasma, 3, 1350, {rgb(0.4, 0.2, 0.7), grey(0.15)}, nullptr},
    {u"frame_simple", u"Simple Ring", C::Frame, S::Ring, 0, 0, {grey(0.92), grey(0.62)}, nullptr},
    {u"frame_dashed", u"Dashed Ring", C::Frame, S::NeonDash, 0, 0, {grey(0.88), accent}, nullptr},
    {u"frame_soft", u"Soft Edge", C::Frame, S::DoubleRing, 0, 0, {rgb(0.7, 0.75, 1), white}, nullptr},
    {u"frame_starlight", u"Starlight", C::Frame, S::StarPoints, 0, 0, {white, cyan}, nullptr},
    {u"glow_soft", u"Soft Glow", C::Aura, S::AuraGlow, 0, 0, {rgb(1, 0.72, 0.6), rgb(1, 0.9, 0.86)}, nullptr},
    {u"glow_sunrise", u"Sunrise", C::Aura, S::AuraRays, 0, 0, {orange, yellow}, nullptr},
    {u"glow_ocean", u"Ocean Mist", C::Aura, S::AuraRibbons, 0, 0, {teal, cyan}, nullptr},
    {u"glow_candy", u"Candy", C::Aura, S::Twinkle, 0, 0, {pink, mint}, nullptr},
    {u"glow_neon", u"Neon Pulse", C::Aura, S::Plasma, 0, 0, {rgb(0.3, 1, 0.7), cyan}, nullptr},
    {u"glow_frost", u"Frost Halo", C::Aura, S::Halo, 0, 0, {rgb(0.8, 0.92, 1), white}, nullptr},
    {u"glow_peach", u"Peach", C::Aura, S::AuraGlow, 0, 0, {rgb(1, 0.6, 0.45), white}, nullptr},
    {u"glow_lime", u"Lime Sparks", C::Aura, S::Orbit, 0, 0, {rgb(0.6, 1, 0.2), yellow}, nullptr},
    {u"glow_sky", u"Sky", C::Aura, S::AuraGlow, 0, 0, {rgb(0.45, 0.8, 1), white}, nullptr},
    {u"glow_grape", u"Grape", C::Aura, S::AuraGlow, 0, 0, {rgb(0.6, 0.35, 1), pink}, nullptr},
    {u"glow_rosegold", u"Rose Gold Aura", C::Aura, S::AuraRibbons, 0, 0, {rgb(1, 0.7, 0.65), rgb(0.95, 0.6, 0.5)}, nullptr},
    {u"glow_spectrum", u"Spectrum", C::Aura, S::Crystal, 0, 0, {cyan, pink}, nullptr},
    {u"petals_free", u"Petal Drift", C::Weather, S::Fall, 0, 0, {rgb(1, 0.8, 0.86), pink}, u"leaf.fill"},
    {u"stars_free", u"Stardust", C::Cosmic, S::Twinkle, 0, 0, {white, rgb(0.85, 0.9, 1)}, u"star.fill"},
    {u"petals_cherry", u"Cherry Blossom", C::Weather, S::Fall, 2, 480, {rgb(1, 0.78, 0.85), pink}, u"leaf.fill"},
    {u"snow_gold", u"Golden Snow", C::Weather, S::Fall, 3, 950, {yellow, rgb(1, 0.9, 0.6)}, u"snowflake"},
    {u"bubbles_blue", u"Bubbles", C::Weather, S::Rise, 1, 260, {rgb(0.6, 0.85, 1), white}, u"circle.fill"},
    {u"confetti_party", u"Confetti", C::Weather, S::Confetti, 2, 620, {pink, yellow}, nullptr},
    {u"waves_ocean", u"Ocean Waves", C::Weather, S::Waves, 2, 560, {cyan, rgb(0.1, 0.4, 0.7)}, nullptr},
    {u"aurora_borealis", u"Aurora Borealis", C::Weather, S::Waves, 3, 1100, {mint, rgb(0.4, 0.6, 1)}, nullptr},
    {u"leaves_maple", u"Maple Leaves", C::Weather, S::Fall, 1, 300, {rgb(0.8, 0.3, 0.1), orange}, u"leaf.fill"},
    {u"sparks_weld", u"Sparks", C::Weather, S::Rise, 2, 520, {yellow, orange}, u"sparkle"},
    {u"fog_night", u"Night Fog", C::Weather, S::AuraGlow, 2, 480, {rgb(0.55, 0.6, 0.75), grey(0.3)}, nullptr},
    {u"saturn_rings", u"Saturn", C::Cosmic, S::Halo, 3, 1200, {rgb(1, 0.85, 0.6), rgb(0.8, 0.6, 0.3)}, nullptr},
    {u"nebula_veil", u"Nebula Veil", C::Cosmic, S::Waves, 3, 1180, {accent, pink}, nullptr},
    {u"meteor_shower", u"Meteor Shower", C::Cosmic, S::Fall, 3, 1250, {rgb(1, 0.9, 0.7), cyan}, u"sparkle"},
    {u"black_hole", u"Black Hole", C::Cosmic, S::Plasma, 3, 1500, {rgb(0.3, 0.1, 0.5), grey(0.9)}, nullptr},
    {u"solar_flare", u"Solar Flare", C::Cosmic, S::AuraRays, 3, 1300, {orange, yellow}, nullptr},
    {u"stardust", u"Stardust", C::Cosmic, S::Twinkle, 2, 580, {rgb(0.9, 0.85, 1), white}, u"sparkle"},
    {u"moon_crescent", u"Crescent", C::Cosmic, S::Halo, 2, 640, {rgb(0.85, 0.9, 1), grey(0.7)}, nullptr},
    {u"galaxy_spiral", u"Galaxy Spiral", C::Cosmic, S::Crystal, 3, 1400, {pink, accent}, nullptr},
    {u"pentagram", u"Arcane Circle", C::Arcane, S::GlyphOrbit, 3, 1300, {rgb(1, 0.35, 0.45), rgb(0.6, 0.1, 0.3)}, u"seal"},
    {u"lightning_magic", u"Storm Sigil", C::Arcane, S::Bolt, 2, 700, {rgb(0.7, 0.85, 1), white}, nullptr},
    {u"crystal_ball", u"Crystal Ball", C::Arcane, S::Crystal, 3, 1200, {rgb(0.7, 0.8, 1), white}, nullptr},
    {u"elixir_potion", u"Elixir", C::Arcane, S::Rise, 2, 600, {mint, rgb(0.4, 0.9, 0.6)}, u"drop.fill"},
    {u"feather_angel", u"Angel Feather", C::Arcane, S::Fall, 2, 660, {grey(0.98), rgb(0.85, 0.85, 0.95)}, u"leaf.fill"},
    {u"sword_glow", u"Blade", C::Arcane, S::Bolt, 2, 720, {rgb(0.85, 0.9, 1), std::nullopt}, u"bolt.fill"},
    {u"clover_luck", u"Four-leaf Clover", C::Arcane, S::Twinkle, 1, 320, {rgb(0.3, 0.85, 0.5), mint}, u"leaf.fill"},
    {u"mask_spirit", u"Spirit Mask", C::Arcane, S::GlyphOrbit, 2, 690, {rgb(1, 0.6, 0.4), rgb(0.8, 0.3, 0.2)}, u"theatermasks.fill"},
    {u"season_winter", u"Winter Wreath", C::Seasonal, S::Halo, 2, 700, {rgb(0.3, 0.8, 0.5), rgb(0.9, 0.2, 0.25)}, u"snowflake"},
    {u"season_spring", u"Spring Bloom", C::Seasonal, S::Confetti, 2, 700, {pink, mint}, u"leaf.fill"},
    {u"season_summer", u"Summer Sun", C::Seasonal, S::AuraRays, 2, 700, {yellow, orange}, nullptr},
    {u"season_autumn", u"Autumn Harvest", C::Seasonal, S::Fall, 2, 700, {orange, rgb(0.6, 0.3, 0.1)}, u"leaf.fill"},
    {u"season_newyear", u"New Year", C::Seasonal, S::Confetti, 3, 1200, {yellow, white}, u"sparkles"},
    {u"season_valentine", u"Valentine", C::Seasonal, S::Rise, 2, 680, {rgb(1, 0.35, 0.5), pink}, u"heart.fill"},
    {u"season_halloween", u"Halloween", C::Seasonal, S::GlyphOrbit, 2, 750, {orange, rgb(0.5, 0.2, 0.7)}, u"moon.stars.fill"},
    {u"season_birthday", u"Birthday", C::Seasonal, S::Confetti, 2, 650, {cyan, pink}, u"birthday.cake.fill"},
    {u"treasure_coin", u"Gold Coin", C::Treasure, S::Orbit, 2, 800, {yellow, rgb(0.85, 0.6, 0.1)}, u"circle.fill"},
    {u"treasure_gem", u"Gem Shard", C::Treasure, S::Crystal, 3, 1350, {cyan, pink}, nullptr},
    {u"treasure_crown", u"Royal Crown", C::Treasure, S::Halo, 3, 1600, {yellow, white}, u"crown.fill"},
    {u"treasure_scroll", u"Ancient Scroll", C::Treasure, S::Waves, 2, 780, {rgb(0.9, 0.8, 0.6), rgb(0.6, 0.45, 0.25)}, nullptr},
    {u"treasure_key", u"Golden Key", C::Treasure, S::Twinkle, 2, 820, {yellow, rgb(1, 0.9, 0.6)}, u"key.fill"},
    {u"treasure_chest", u"Treasure Chest", C::Treasure, S::Confetti, 3, 1450, {rgb(0.6, 0.35, 0.15), yellow}, u"shippingbox.fill"},
    {u"treasure_amethyst", u"Amethyst Cluster", C::Treasure, S::Crystal, 3, 1250, {rgb(0.65, 0.4, 0.95), white}, nullptr},
    {u"treasure_star", u"Lucky Star", C::Treasure, S::Twinkle, 3, 1150, {yellow, white}, u"star.fill"},
    {u"frame_sunfire", u"Sunfire Ring", C::Frame, S::Ring, 0, 0, {orange, yellow}, nullptr},
    {u"frame_lagoon", u"Lagoon Frame", C::Frame, S::Waves, 0, 0, {teal, cyan}, nullptr},
    {u"glow_lavender_mist", u"Lavender Mist", C::Aura, S::AuraGlow, 0, 0, {rgb(0.72, 0.62, 1), pink}, nullptr},
    {u"glow_ice", u"Ice Aura", C::Aura, S::AuraGlow, 0, 0, {rgb(0.75, 0.92, 1), cyan}, nullptr},
    {u"frame_holo", u"Holo Edge", C::Frame, S::NeonDash, 2, 900, {rgb(0.35, 0.95, 1), rgb(1, 0.35, 0.85)}, nullptr},
    {u"frame_ashen", u"Ashen Frame", C::Frame, S::Crystal, 2, 750, {grey(0.7), rgb(0.55, 0.35, 0.25)}, nullptr},
    {u"glow_prism", u"Prism Aura", C::Aura, S::AuraRibbons, 2, 800, {cyan, pink}, nullptr},
    {u"glow_verdant", u"Verdant Aura", C::Aura, S::AuraRibbons, 1, 480, {rgb(0.35, 0.9, 0.45), rgb(0.1, 0.5, 0.3)}, nullptr},
    {u"petals_cherry_fall", u"Cherry Fall", C::Weather, S::Fall, 1, 380, {rgb(1, 0.55, 0.7), rgb(1, 0.85, 0.9)}, u"leaf.fill"},
    {u"rain_monsoon", u"Monsoon", C::Weather, S::Fall, 1, 420, {rgb(0.5, 0.7, 1), white}, u"drop.fill"},
    {u"star_shooting", u"Shooting Star", C::Cosmic, S::Orbit, 3, 1050, {white, cyan}, u"sparkle"},
    {u"nebula_veil_soft", u"Nebula Veil Soft", C::Cosmic, S::AuraGlow, 2, 720, {rgb(0.55, 0.3, 0.95), rgb(0.2, 0.35, 0.9)}, nullptr},
    {u"glyph_kanji", u"Ink Seal", C::Arcane, S::GlyphOrbit, 3, 1250, {rgb(1, 0.35, 0.35), white}, u"seal.fill"},
    {u"crown_obsidian", u"Obsidian Crown", C::Arcane, S::Halo, 3, 1500, {grey(0.5), rgb(0.6, 0.3, 0.95)}, u"crown.fill"},
    {u"frame_runic", u"Runic Ward", C::Frame, S::Runes, 3, 1500, {rgb(0.55, 0.85, 1), rgb(0.75, 0.55, 1)}, nullptr},
    {u"frame_starchart", u"Star Chart", C::Frame, S::Constellation, 3, 1450, {grey(0.95), rgb(0.6, 0.75, 1)}, nullptr},
    {u"frame_clockwork", u"Clockwork", C::Frame, S::Clockwork, 2, 850, {rgb(0.85, 0.7, 0.45), rgb(0.45, 0.3, 0.15)}, nullptr},
    {u"frame_shards", u"Crystal Shards", C::Frame, S::Shards, 3, 1300, {rgb(0.7, 0.92, 1), white}, nullptr},
    {u"frame_ribbon", u"Silk Ribbon", C::Frame, S::Ribbons, 1, 450, {rgb(1, 0.62, 0.72), rgb(1, 0.85, 0.9)}, nullptr},
    {u"frame_pixel", u"Pixel Edge", C::Frame, S::Pixel, 1, 400, {rgb(0.45, 1, 0.6), rgb(0.2, 0.7, 0.45)}, nullptr},
    {u"frame_crown_arc", u"Crown Arc", C::Frame, S::CrownArc, 3, 1650, {yellow, rgb(1, 0.92, 0.55)}, nullptr},
    {u"frame_storm_ring", u"Storm Ring", C::Frame, S::BoltRing, 2, 900, {rgb(0.72, 0.82, 1), white}, nullptr},
    {u"frame_snow_crystal", u"Snow Crystal", C::Frame, S::SnowRing, 2, 800, {rgb(0.82, 0.94, 1), white}, nullptr},
    {u"frame_twin_halo", u"Twin Halo", C::Frame, S::DoubleHalo, 2, 950, {rgb(1, 0.88, 0.6), rgb(1, 0.7, 0.3)}, nullptr},
    {u"frame_bloom", u"Petal Frame", C::Frame, S::Bloom, 0, 0, {rgb(1, 0.72, 0.82), rgb(0.95, 0.5, 0.68)}, nullptr},
    {u"frame_spiral", u"Spiral Edge", C::Frame, S::Spiral, 0, 0, {rgb(0.6, 0.9, 1), rgb(0.35, 0.6, 1)}, nullptr},
    {u"glow_runic", u"Ward Aura", C::Aura, S::Runes, 2, 700, {rgb(0.5, 0.85, 1), rgb(0.7, 0.5, 1)}, nullptr},
    {u"glow_bloom", u"Bloom Aura", C::Aura, S::Bloom, 2, 750, {rgb(1, 0.6, 0.75), rgb(1, 0.85, 0.9)}, nullptr},
    {u"glow_ribbon", u"Ribbon Weave", C::Aura, S::Ribbons, 2, 700, {rgb(1, 0.7, 0.55), rgb(1, 0.9, 0.75)}, nullptr},
    {u"glow_spiral", u"Spiral Drift", C::Aura, S::Spiral, 3, 1200, {rgb(0.55, 0.8, 1), accent}, nullptr},
    {u"glow_snow", u"Snow Aura", C::Aura, S::SnowRing, 1, 380, {rgb(0.85, 0.95, 1), white}, nullptr},
    {u"glow_pixel_dust", u"Pixel Dust", C::Aura, S::Pixel, 1, 320, {rgb(0.5, 1, 0.7), cyan}, nullptr},
    {u"glow_starchart", u"Star Chart Aura", C::Aura, S::Constellation, 3, 1150, {grey(0.95), rgb(0.65, 0.8, 1)}, nullptr},
    {u"glow_shard_halo", u"Shard Halo", C::Aura, S::Shards, 2, 720, {rgb(0.75, 0.9, 1), rgb(0.95, 0.8, 1)}, nullptr},
    {u"glow_clock", u"Time Aura", C::Aura, S::Clockwork, 2, 680, {rgb(0.9, 0.78, 0.5), rgb(0.55, 0.4, 0.2)}, nullptr},
    {u"glow_crown_light", u"Crown Light", C::Aura, S::CrownArc, 3, 1400, {yellow, white}, nullptr},
    {u"glow_bolts", u"Voltage Aura", C::Aura, S::BoltRing, 2, 640, {rgb(0.75, 0.85, 1), yellow}, nullptr},
    {u"glow_halo_twin", u"Twin Halo Aura", C::Aura, S::DoubleHalo, 1, 420, {rgb(1, 0.85, 0.7), white}, nullptr},
    {u"weather_bloom", u"Petal Bloom", C::Weather, S::Bloom, 1, 420, {rgb(1, 0.7, 0.8), pink}, nullptr},
    {u"weather_snowcrystal", u"Crystal Snow", C::Weather, S::SnowRing, 2, 560, {rgb(0.85, 0.95, 1), white}, nullptr},
    {u"weather_bolts", u"Chain Lightning", C::Weather, S::BoltRing, 3, 980, {rgb(0.8, 0.88, 1), yellow}, nullptr},
    {u"weather_pixels", u"8-bit Rain", C::Weather, S::Pixel, 1, 300, {rgb(0.45, 0.95, 0.75), cyan}, nullptr},
    {u"weather_ribbons", u"Aurora Ribbons", C::Weather, S::Ribbons, 3, 1050, {mint, rgb(0.6, 0.55, 1)}, nullptr},
    {u"weather_shards", u"Ice Shards", C::Weather, S::Shards, 2, 620, {rgb(0.8, 0.95, 1), cyan}, nullptr},
    {u"weather_spiral", u"Wind Spiral", C::Weather, S::Spiral, 2, 580, {rgb(0.9, 0.95, 1), rgb(0.6, 0.8, 1)}, nullptr},
    {u"cosmic_starchart", u"Constellation Cage", C::Cosmic, S::Constellation, 3, 1250, {grey(0.98), rgb(0.6, 0.7, 1)}, nullptr},
    {u"cosmic_spiral", u"Spiral Galaxy", C::Cosmic, S::Spiral, 3, 1350, {rgb(1, 0.7, 0.9), accent}, nullptr},
    {u"cosmic_twin_halo", u"Binary Halo", C::Cosmic, S::DoubleHalo, 2, 800, {rgb(0.9, 0.85, 1), cyan}, nullptr},
    {u"cosmic_star_ring", u"Star Ring", C::Cosmic, S::Constellation, 2, 720, {white, cyan}, nullptr},
    {u"cosmic_comet_chain", u"Comet Chain", C::Cosmic, S::Spiral, 3, 1100, {rgb(1, 0.92, 0.7), cyan}, nullptr},
    {u"arcane_runes", u"Rune Ward", C::Arcane, S::Runes, 3, 1300, {rgb(1, 0.45, 0.55), rgb(0.7, 0.2, 0.5)}, nullptr},
    {u"arcane_crown", u"Crown Sigil", C::Arcane, S::CrownArc, 3, 1500, {rgb(1, 0.85, 0.45), rgb(0.8, 0.4, 0.6)}, nullptr},
    {u"arcane_clock", u"Fate Clock", C::Arcane, S::Clockwork, 3, 1150, {rgb(0.85, 0.8, 1), rgb(0.45, 0.35, 0.7)}, nullptr},
    {u"arcane_shards", u"Arcane Shards", C::Arcane, S::Shards, 3, 1200, {rgb(0.85, 0.6, 1), pink}, nullptr},
    {u"arcane_bloom", u"Soul Bloom", C::Arcane, S::Bloom, 3, 1250, {rgb(0.6, 0.95, 0.85), rgb(0.4, 0.5, 1)}, nullptr},
    {u"arcane_pixel", u"Glyph Pixels", C::Arcane, S::Pixel, 1, 350, {rgb(1, 0.55, 0.45), yellow}, nullptr},
    {u"season_bloom_ring", u"Spring Bloom Ring", C::Seasonal, S::Bloom, 2, 700, {rgb(1, 0.75, 0.85), mint}, nullptr},
    {u"season_winter_halo", u"Winter Halo", C::Seasonal, S::SnowRing, 2, 700, {rgb(0.85, 0.95, 1), rgb(0.55, 0.75, 1)}, nullptr},
    {u"season_fireworks", u"Fireworks", C::Seasonal, S::Spiral, 3, 1200, {rgb(1, 0.75, 0.3), pink}, nullptr},
    {u"season_storm", u"Summer Storm", C::Seasonal, S::BoltRing, 2, 750, {rgb(0.75, 0.9, 1), white}, nullptr},
    {u"season_ribbon", u"Festival Ribbon", C::Seasonal, S::Ribbons, 2, 700, {rgb(1, 0.55, 0.5), yellow}, nullptr},
    {u"treasure_gears", u"Golden Gears", C::Treasure, S::Clockwork, 3, 1400, {yellow, rgb(0.8, 0.6, 0.2)}, nullptr},
    {u"treasure_gem_ring", u"Gem Ring", C::Treasure, S::Shards, 3, 1300, {rgb(0.5, 0.95, 0.9), rgb(0.9, 0.5, 0.95)}, nullptr},
    {u"treasure_pixel_coin", u"Pixel Coin", C::Treasure, S::Pixel, 2, 600, {yellow, rgb(0.85, 0.65, 0.1)}, nullptr},
    {u"treasure_crown_arc", u"Golden Crown Arc", C::Treasure, S::CrownArc, 3, 1600, {yellow, white}, nullptr},
    {u"treasure_spiral", u"Golden Spiral", C::Treasure, S::Spiral, 3, 1500, {yellow, rgb(1, 0.9, 0.6)}, nullptr},
    {u"treasure_constellation", u"Treasure Map", C::Treasure, S::Constellation, 2, 780, {rgb(1, 0.9, 0.65), rgb(0.7, 0.5, 0.2)}, nullptr},
};
// clang-format on

QList<OrvaneDecoration> build()
{
    // Turns the compile-time rows into the Qt types that the rest of the program uses, one
    // decoration per row and in row order. That order reaches further than the plain list:
    // inCategory() keeps it, and the featured decoration of the day is found by stepping through
    // the paid entries, so adding, removing or moving a paid row can change which one is featured
    // on a given day.
    QList<OrvaneDecoration> entries;
    // The number of rows is known at compile time, so the list gets its full size in one
    // allocation and does not have to move its entries while it grows.
    entries.reserve(std::size(rows));
    for (const Row &row : rows) {
        // Made anew for each row, so no colour or glyph can carry over from the row before. Its
        // colour list starts empty and its glyph without a value, which the conditional steps
        // below rely on.
        OrvaneDecoration decoration;
        // Without a length, fromUtf16 reads up to the terminating zero, which each literal has. It
        // copies the characters, so the finished decoration does not refer back to the table.
        decoration.id = QString::fromUtf16(row.id);
        decoration.name = QString::fromUtf16(row.name);
        // This and the next three values are taken over unchecked. A rarity outside 0 to 3 would
        // pass here unnoticed and show up only later, for instance as the grey that rarityColor()
        // gives to values it does not list.
        decoration.category = row.category;
        decoration.style = row.style;
        decoration.rarity = row.rarity;
        decoration.price = row.price;
        // Appended before the second colour, so index 0 is the row's first colour and can be read
        // in each catalogue entry.
        decoration.colors.append(row.colors.first);
        // Tests whether a second colour was given, not what it is: a black or accent colour still
        // counts as present. For "frame_royal" both appends run and the list has two colours; for
        // "sword_glow" only the first one does.
        if (row.colors.second)
            decoration.colors.append(*row.colors.second);
        // Tests the pointer, so only nullptr skips the assignment. "glow_fire" gets the glyph
        // "flame.fill", while "frame_royal" keeps an optional without a value.
        if (row.glyph)
            decoration.glyph = QString::fromUtf16(row.glyph);
        // Moves the strings and the colour list into the catalogue instead of copying them. The
        // local object must not be read after this; the next turn of the loop starts with a new
        // one.
        entries.append(std::move(decoration));
    }
    // Returned by value; the static in catalogue() becomes the owner and keeps the list from then
    // on.
    return entries;
}

} // namespace

// Hands out the same list at each call, so the pointers that catalogueEntry() takes into it stay
// valid after the call. A list inside a function, unlike one at namespace scope, can also be used
// by static initialisers in other source files, because the first call builds it whenever that
// happens.
const QList<OrvaneDecoration> &OrvaneDecoration::catalogue()
{
    // Built on first use; the initialisation of a local static is safe when several threads get here first.
    static const QList<OrvaneDecoration> entries = build();
    // Returned by const reference, so a loop over it neither copies the list nor makes QList
    // detach from its shared data. A caller that wants to sort or filter has to work on a copy of
    // its own.
    return entries;
}

} // namespace orvane

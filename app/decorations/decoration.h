#pragma once
// An avatar decoration: a frame drawn on the avatar's rim or an aura drawn around it, from the built-in
// catalogue. Also the equipped string, the one text form of what a user wears: decoration ids joined by
// "|", the frame's first; the empty string and "none" mean nothing is worn.

#include <QColor>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace orvane {

enum class DecorationSlot { Frame, Aura };

enum class DecorationCategory { Frame, Aura, Weather, Cosmic, Arcane, Seasonal, Treasure };

enum class DecorationStyle {
    Ring,
    DoubleRing,
    Ticks,
    Hex,
    StarPoints,
    NeonDash,
    AuraGlow,
    AuraRays,
    AuraRibbons,
    Orbit,
    Twinkle,
    Rise,
    Fall,
    GlyphOrbit,
    Plasma,
    Halo,
    Crystal,
    Confetti,
    Waves,
    Bolt,
    Runes,
    Constellation,
    Bloom,
    Clockwork,
    Shards,
    Ribbons,
    Pixel,
    Spiral,
    DoubleHalo,
    CrownArc,
    BoltRing,
    SnowRing,
};

// Every case of each enumeration, in declaration order.
extern const QList<DecorationSlot> allDecorationSlots;
extern const QList<DecorationCategory> allDecorationCategories;

// The stored names of the cases ("frame", "doubleRing"): exact and case-sensitive in both directions.
QString rawValue(DecorationSlot slot);
QString rawValue(DecorationCategory category);
QString rawValue(DecorationStyle style);
std::optional<DecorationSlot> decorationSlot(QStringView raw);
std::optional<DecorationCategory> decorationCategory(QStringView raw);
std::optional<DecorationStyle> decorationStyle(QStringView raw);

// A colour of a decoration: fixed sRGB, or the palette's accent, which whoever draws it fills in with the
// accent in force at that moment, so a change of theme shows at once.
class DecorationColor
{
public:
    static constexpr DecorationColor accent() { return DecorationColor(0, 0, 0, true); }
    static constexpr DecorationColor rgb(float r, float g, float b) { return DecorationColor(r, g, b, false); }
    static constexpr DecorationColor grey(float white) { return DecorationColor(white, white, white, false); }
    static constexpr DecorationColor hex(unsigned rgb)
    {
        return DecorationColor(float((rgb >> 16) & 0xff) / 255, float((rgb >> 8) & 0xff) / 255, float(rgb & 0xff) / 255,
                               false);
    }

    constexpr bool isAccent() const { return m_accent; }
    QColor resolved(const QColor &accent) const;

    friend constexpr bool operator==(const DecorationColor &, const DecorationColor &) = default;
    friend size_t qHash(const DecorationColor &color, size_t seed = 0)
    {
        return qHashMulti(seed, color.m_accent, color.m_r, color.m_g, color.m_b);
    }

private:
    constexpr DecorationColor(float r, float g, float b, bool accent) : m_r(r), m_g(g), m_b(b), m_accent(accent) {}
    float m_r, m_g, m_b;
    bool m_accent;
};

// The named colours the catalogue uses; the same hues as the kit's standard colours.
namespace decoration_colors {
inline constexpr DecorationColor yellow = DecorationColor::hex(0xffd60a);
inline constexpr DecorationColor white = DecorationColor::hex(0xffffff);
inline constexpr DecorationColor cyan = DecorationColor::hex(0x64d2ff);
inline constexpr DecorationColor pink = DecorationColor::hex(0xff375f);
inline constexpr DecorationColor orange = DecorationColor::hex(0xff9f0a);
inline constexpr DecorationColor mint = DecorationColor::hex(0x63e6e2);
inline constexpr DecorationColor teal = DecorationColor::hex(0x40c8e0);
inline constexpr DecorationColor blue = DecorationColor::hex(0x0a84ff);
inline constexpr DecorationColor accent = DecorationColor::accent();
} // namespace decoration_colors

struct OrvaneDecoration
{
    QString id; // lower-case words joined by "_" in the catalogue
    QString name;
    DecorationCategory category = DecorationCategory::Aura;
    DecorationStyle style = DecorationStyle::AuraGlow;
    int rarity = 0;                // 0 to 3 in the catalogue; 0 exactly for the free entries
    int price = 0;                 // credits; 0 or less means free
    QList<DecorationColor> colors; // usually two, never assume a second one
    std::optional<QString> glyph;  // a symbol name that some styles draw

    // Frames sit on the rim; every other category goes in the aura slot.
    DecorationSlot slot() const;
    // Yellow for the rarest, the accent for rarity 2, cyan for 1, grey otherwise.
    QColor rarityColor(const QColor &accent) const;

    // The built-in list of all decorations in their fixed order, built once on first use.
    static const QList<OrvaneDecoration> &catalogue();
    // The first catalogue entry with exactly this id, or null: no decoration is made up for other ids.
    static const OrvaneDecoration *catalogueEntry(QStringView id);
    // The catalogue entry with this id; for any other id but "" and "none", a decoration made from the id
    // itself, so that a worn id from a newer version still draws.
    static std::optional<OrvaneDecoration> lookup(const QString &id);
    // The decorations of an equipped string in its order; empty pieces, "none" and blank ids are skipped,
    // duplicates stay.
    static QList<OrvaneDecoration> resolveEquipped(const QString &equipped);
    // The equipped string of a frame and an aura; absent, empty and "none" ids are left out.
    static QString equippedString(const std::optional<QString> &frameId, const std::optional<QString> &auraId);
    // The catalogue entries of one category in catalogue order; the whole catalogue without one.
    static QList<OrvaneDecoration> inCategory(std::optional<DecorationCategory> category);

    friend bool operator==(const OrvaneDecoration &, const OrvaneDecoration &) = default;
};

size_t qHash(const OrvaneDecoration &decoration, size_t seed = 0);

} // namespace orvane

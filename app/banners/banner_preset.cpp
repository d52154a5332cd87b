// The banner presets.

#include "banner_preset.h"

#include <QHash>

namespace orvane {

namespace {

// Holds the fixed table of banner looks and finds entries in it by id or by banner text. A banner
// text loses its prefix in fromBanner and goes on to withId, which searches the table that all()
// builds on first use. Animations have their own pair of conversions, in which reading a raw value
// searches the list of cases through rawValue, so both directions share one set of texts.
QColor rgb(double red, double green, double blue)
{
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

QColor grey(double white)
{
    return rgb(white, white, white);
}

} // namespace

QString rawValue(BannerAnimation animation)
{
    switch (animation) {
    case BannerAnimation::Stars:
        return QStringLiteral("stars");
    case BannerAnimation::Aurora:
        return QStringLiteral("aurora");
    case BannerAnimation::Petals:
        return QStringLiteral("petals");
    case BannerAnimation::Waves:
        return QStringLiteral("waves");
    case BannerAnimation::Embers:
        return QStringLiteral("embers");
    case BannerAnimation::Neon:
        return QStringLiteral("neon");
    case BannerAnimation::Comet:
        return QStringLiteral("comet");
    case BannerAnimation::Frost:
        return QStringLiteral("frost");
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn about a case left out.
    return {};
}

// Kept by hand: bannerAnimationFromRaw finds only the animations listed here.
QList<BannerAnimation> allBannerAnimations()
{
    return {BannerAnimation::Stars,  BannerAnimation::Aurora, BannerAnimation::Petals, BannerAnimation::Waves,
            BannerAnimation::Embers, BannerAnimation::Neon,   BannerAnimation::Comet,  BannerAnimation::Frost};
}

std::optional<BannerAnimation> bannerAnimationFromRaw(const QString &raw)
{
    for (BannerAnimation animation : allBannerAnimations())
        if (rawValue(animation) == raw)
            return animation;
    return std::nullopt;
}

const QList<BannerPreset> &BannerPreset::all()
{
    using A = BannerAnimation;
    // An empty last field means a still gradient. Ids and animation names are separate sets that
    // partly overlap: the id "aurora" is a still look, while the moving one with Aurora has the id
    // "flow". Changing an id stops existing "preset:" texts from finding their look.
    static const QList<BannerPreset> presets{
        {QStringLiteral("cosmic"), QStringLiteral("Cosmic"), {rgb(0.42, 0.20, 0.78), rgb(0.10, 0.12, 0.30)}, {}},
        {QStringLiteral("aurora"), QStringLiteral("Aurora"), {rgb(0.15, 0.85, 0.72), rgb(0.32, 0.24, 0.80)}, {}},
        {QStringLiteral("ember"), QStringLiteral("Ember"), {rgb(1.00, 0.48, 0.28), rgb(0.42, 0.06, 0.16)}, {}},
        {QStringLiteral("sakura"), QStringLiteral("Sakura"), {rgb(1.00, 0.48, 0.71), rgb(0.35, 0.16, 0.52)}, {}},
        {QStringLiteral("midnight"), QStringLiteral("Midnight"), {rgb(0.13, 0.26, 0.62), rgb(0.03, 0.05, 0.16)}, {}},
        {QStringLiteral("mint"), QStringLiteral("Mint"), {rgb(0.36, 0.94, 0.68), rgb(0.05, 0.32, 0.34)}, {}},
        {QStringLiteral("sunset"), QStringLiteral("Sunset"), {rgb(1.00, 0.62, 0.32), rgb(0.72, 0.18, 0.44)}, {}},
        {QStringLiteral("noir"), QStringLiteral("Noir"), {grey(0.30), grey(0.05)}, {}},
        {QStringLiteral("stars"),
         QStringLiteral("Starfield"),
         {rgb(0.05, 0.07, 0.20), rgb(0.02, 0.02, 0.06)},
         A::Stars},
        {QStringLiteral("flow"),
         QStringLiteral("Aurora Flow"),
         {rgb(0.10, 0.55, 0.55), rgb(0.28, 0.16, 0.62)},
         A::Aurora},
        {QStringLiteral("drift"),
         QStringLiteral("Sakura Drift"),
         {rgb(0.62, 0.24, 0.44), rgb(0.24, 0.10, 0.32)},
         A::Petals},
        {QStringLiteral("tide"), QStringLiteral("Tide"), {rgb(0.05, 0.34, 0.48), rgb(0.02, 0.10, 0.22)}, A::Waves},
        {QStringLiteral("emberwave"),
         QStringLiteral("Ember Wave"),
         {rgb(0.45, 0.12, 0.06), rgb(0.14, 0.03, 0.05)},
         A::Embers},
        {QStringLiteral("grid"), QStringLiteral("Neon Grid"), {rgb(0.24, 0.05, 0.34), rgb(0.02, 0.16, 0.24)}, A::Neon},
        {QStringLiteral("comet"), QStringLiteral("Comet"), {rgb(0.10, 0.12, 0.36), rgb(0.02, 0.03, 0.10)}, A::Comet},
        {QStringLiteral("frost"), QStringLiteral("Frost"), {rgb(0.30, 0.45, 0.62), rgb(0.08, 0.14, 0.24)}, A::Frost},
    };
    return presets;
}

// Returns a copy of the first entry with this id, so ids must stay unique for every look to be
// reachable.
std::optional<BannerPreset> BannerPreset::withId(const QString &id)
{
    for (const BannerPreset &preset : all())
        if (preset.id == id)
            return preset;
    return std::nullopt;
}

std::optional<BannerPreset> BannerPreset::fromBanner(const std::optional<QString> &banner)
{
    // The id is neither trimmed nor folded: " noir" and "Noir" name nothing.
    if (!banner || !banner->startsWith(bannerPresetPrefix))
        return std::nullopt;
    // "preset:noir" looks up "noir"; the bare prefix leaves an empty id, which no entry has.
    return withId(banner->mid(bannerPresetPrefix.size()));
}

// Covers the same four fields as the defaulted operator==, as equal presets must hash alike.
// Colours are reduced to 8 bits a channel, so very close ones may collide, which equality then
// sorts out.
size_t qHash(const BannerPreset &preset, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, preset.id);
    seed = combine(seed, preset.name);
    for (const QColor &color : preset.colors)
        seed = combine(seed, color.rgba64().toArgb32());
    // The shift by one keeps Stars, whose value is 0, apart from a preset without animation.
    return combine(seed, preset.animation ? int(*preset.animation) + 1 : 0);
}

} // namespace orvane

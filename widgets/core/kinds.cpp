/*
 * Gives each widget family its name, window size and thumbnail size, and lists the kinds on offer.
 * Looking a family up by name walks allFamilies and compares with familyName, so a new family has
 * to be added to both before it can be found.
 */
#include "kinds.h"

namespace orvane::widgets {

QString familyName(Family family)
{
    switch (family) {
    case Family::Small:
        return QStringLiteral("small");
    case Family::Medium:
        return QStringLiteral("medium");
    case Family::Large:
        return QStringLiteral("large");
    case Family::ExtraLarge:
        return QStringLiteral("extraLarge");
    case Family::Circular:
        return QStringLiteral("circular");
    case Family::Rectangular:
        return QStringLiteral("rectangular");
    case Family::Inline:
        return QStringLiteral("inline");
    }
    return {};
}

std::optional<Family> familyFromName(QStringView name)
{
    // The match is exact, case included: "extraLarge" is found, "extralarge" is not.
    for (const Family family : allFamilies) {
        if (familyName(family) == name)
            return family;
    }
    return std::nullopt;
}

bool isAccessory(Family family)
{
    return family == Family::Circular || family == Family::Rectangular || family == Family::Inline;
}

QSize familySize(Family family)
{
    // The sizes a widget has on a large phone's home and lock screens; extra large is the tablet's.
    switch (family) {
    case Family::Small:
        return {170, 170};
    case Family::Medium:
        return {364, 170};
    case Family::Large:
        return {364, 382};
    case Family::ExtraLarge:
        return {715, 330};
    case Family::Circular:
        return {76, 76};
    case Family::Rectangular:
        return {172, 76};
    case Family::Inline:
        return {257, 26};
    }
    // Reached only by a value outside the enumerators; the result is an invalid QSize, -1 by -1.
    return {};
}

int artworkPixelSize(Family family)
{
    switch (family) {
    case Family::Small:
        return 460;
    case Family::Medium:
        return 360;
    // Large, ExtraLarge and the accessory families share this size, and a family added later gets
    // it without a compiler warning.
    default:
        return 240;
    }
}

QStringList bundleKinds()
{
    return {kinds::subtitleRadar, kinds::newReleases, kinds::latestEpisodes, kinds::trending};
}

} // namespace orvane::widgets

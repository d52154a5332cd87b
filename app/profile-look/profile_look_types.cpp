/*
 * Gives QML the swatches as a list and turns accent texts into colours, using the first swatch
 * when no palette is installed.
 */
#include "profile_look_types.h"

#include "app/theme/palette_store.h"

namespace orvane {

QList<AccentSwatch> Accent::swatches()
{
    const auto &all = accentSwatches();
    return {all.begin(), all.end()};
}

QColor Accent::colorFromHex(const QString &text) const
{
    const QColor theme = ProfileLookServices::palette ? ProfileLookServices::palette->accent() : QColor(fallbackHex());
    return accentColorFromHex(text, theme);
}

} // namespace orvane

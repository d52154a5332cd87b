/*
 * Works out the backdrop's colours and point positions purely from its arguments. No state is
 * kept, so the caller supplies the time and asks again for each frame or changed input.
 */
#include "backdrop.h"

#include <cmath>

namespace orvane {

namespace {

QColor withOpacity(QColor color, double opacity)
{
    // Multiplies the alpha the colour already has, so repeated calls compound.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// The single-precision sums of the drifting coordinates: the sine is taken in double precision, narrowed,
// then scaled and added in single precision.
double drift(double wave, float amplitude, float sign = 1.0f)
{
    return double(0.5f + sign * amplitude * float(wave));
}

} // namespace

Backdrop backdropFor(const BackdropInputs &inputs)
{
    Backdrop backdrop;
    backdrop.animated
        = !inputs.reduceMotionSwitch && !inputs.systemReduceMotion && !inputs.blackFamily && !inputs.customEnabled;

    const QColor first = inputs.blackFamily || inputs.customEnabled
        ? QColor(Qt::transparent)
        : withOpacity(inputs.themeAccent, inputs.light ? 0.1 : 0.2);
    backdrop.still = {first, inputs.background, inputs.background};

    const QColor base = inputs.background;
    const QColor accent = withOpacity(inputs.themeAccent, 0.55);
    const QColor secondary = withOpacity(inputs.themeSecondary, 0.35);
    const bool light = inputs.light;
    // The opacities build on those above: in the dark, an opaque accent ends at 0.55 x 0.55 =
    // 0.3025 and an opaque secondary at 0.35 x 0.4 = 0.14.
    backdrop.mesh = {
        base, withOpacity(accent, light ? 0.35 : 0.55), base, withOpacity(secondary, light ? 0.25 : 0.4), base, base,
        base, withOpacity(accent, light ? 0.2 : 0.3),   base,
    };
    return backdrop;
}

bool schemeIsLight(const QString &preferredScheme, bool paletteLight)
{
    if (preferredScheme.isEmpty())
        return paletteLight;
    // A non-empty name other than "light" counts as dark.
    return preferredScheme == u"light";
}

std::array<QPointF, 9> meshPoints(double t)
{
    // The divisors give periods of about 57, 69 and 44 seconds, so the whole pattern repeats only
    // after some 73 minutes. Opposite edges mirror each other: with the top point at 0.58, the
    // bottom one is at 0.42.
    const double s9 = std::sin(t / 9);
    const double c11 = std::cos(t / 11);
    const double s7 = std::sin(t / 7);
    return {
        QPointF(0, 0),
        QPointF(drift(s9, 0.08f), 0),
        QPointF(1, 0),
        QPointF(0, drift(c11, 0.08f)),
        QPointF(0.5, drift(s7, 0.06f)),
        QPointF(1, drift(c11, 0.08f, -1.0f)),
        QPointF(0, 1),
        QPointF(drift(s9, 0.08f, -1.0f), 1),
        QPointF(1, 1),
    };
}

} // namespace orvane

#pragma once
// The app-wide backdrop behind every screen: whether it drifts or stays still, the colours of the still
// diagonal gradient and of the 3 x 3 mesh, and where the mesh's points stand at a moment.
//
// The mesh's opaque points take the palette's background, not the theme's own: a dark theme shown in its
// light palette would otherwise lay dark patches under dark text.

#include <QColor>
#include <QPointF>
#include <QString>

#include <array>

namespace orvane {

struct BackdropInputs
{
    bool blackFamily = true;
    bool customEnabled = false;
    bool reduceMotionSwitch = false;
    bool systemReduceMotion = false;
    // The colour scheme in force is light.
    bool light = false;
    QColor background; // the palette's
    QColor themeAccent;
    QColor themeSecondary;
};

struct Backdrop
{
    bool animated = false;
    // Top-leading to bottom-trailing, evenly spaced.
    std::array<QColor, 3> still;
    // Row by row, as the points of `meshPoints`.
    std::array<QColor, 9> mesh;
};

Backdrop backdropFor(const BackdropInputs &inputs);

// The scheme in force: the window's preferred scheme when it has one, else the palette's (which follows the
// desktop in "system" mode).
bool schemeIsLight(const QString &preferredScheme, bool paletteLight);

// The nine points in unit coordinates (x from the leading edge, y from the top), row by row, at `t` seconds
// since 2001-01-01 00:00 UTC. Only the middles of the edges and the centre move.
std::array<QPointF, 9> meshPoints(double t);

// Seconds from 1970-01-01 to 2001-01-01, the epoch of `meshPoints`.
inline constexpr double meshEpochOffset = 978307200.0;

} // namespace orvane

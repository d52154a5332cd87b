#pragma once
// The avatar and backdrop artwork of the profile header as data: the four outlines an avatar is cut to, the
// six decorative rings with their motion, the level ring, and the six backdrop patterns. Everything here is
// plain geometry in points, so tests check it against the reference numbers; art_painter turns it into
// pixels. Angles turn clockwise on screen, starting at three o'clock; dashes are in points.

#include "app/profile-look/studio8.h"

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

namespace orvane {

// ---- Outlines ----

struct AvatarOutline
{
    AvatarShape8 shape = AvatarShape8::circle;
    QRectF rect;
    // The rounded shapes' corner size, taken from the width alone; 0 for the circle and the hexagon.
    double cornerSize = 0;
    // The hexagon's six corners, the first pointing up, clockwise; empty for the other shapes.
    QPolygonF vertices;
};

AvatarOutline avatarOutline(AvatarShape8 shape, const QRectF &rect);
// The outline as a closed path. Rounded corners are continuous: each bends in over a longer stretch of
// the edge than a circular arc would, so that the edge flows into the corner without a kink.
QPainterPath outlinePath(const AvatarOutline &outline);

// ---- Decorative rings ----

// How far a ring has come in its motion, from its first showing.
struct RingPose
{
    double scale = 1;
    double opacity = 1;
    double rotation = 0; // degrees, clockwise
    friend bool operator==(const RingPose &, const RingPose &) = default;
};

struct RingGlow
{
    QColor color;
    double radius = 0;
    friend bool operator==(const RingGlow &, const RingGlow &) = default;
};

struct RingDrawing
{
    AvatarRing8 ring = AvatarRing8::none;
    // The side of the square the stroked circle fills, centred on the avatar.
    double frameSide = 0;
    double lineWidth = 0;
    // One colour, or the stops of an angular gradient evenly spaced clockwise from three o'clock.
    QColor color;
    QList<QColor> angularStops;
    QList<double> dash; // points on, points off
    QList<RingGlow> glows;
    // The orbit's moon: its diameter and its centre's offset from the ring's centre before the turn.
    double moonDiameter = 0;
    QPointF moonOffset;
    QColor moonColor;
    RingPose pose;

    bool drawsNothing() const { return ring == AvatarRing8::none; }
};

// Whether the ring moves while motion is allowed: pulse, orbit and frost do.
bool ringAnimates(AvatarRing8 ring);
// The pose `elapsed` seconds after the ring first showed; `moving` false gives the resting pose the ring
// keeps when motion is reduced (the pulse breathed out, the turns complete).
RingPose ringPose(AvatarRing8 ring, double elapsed, bool moving);
// The ring around an avatar of side `size`, in `accent`, in `pose`.
RingDrawing ringDrawing(AvatarRing8 ring, const QColor &accent, double size, RingPose pose = {});
// The largest extent a ring can reach around an avatar of side `size`, its glow included; the painter's
// item is this large, so nothing is cut off.
double ringExtent(double size);

// The standard ease-in-out timing curve at `t` in 0 ... 1.
double easeInOut(double t);

// ---- Level ring ----

struct LevelRing
{
    // The track follows the avatar's outline at its own size.
    double trackWidth = 3;
    QColor trackColor;
    // The arc is always a circle, (size + 8) across, starting at twelve o'clock and growing clockwise.
    double arcSide = 0;
    double arcWidth = 4;
    double fraction = 0.02;
    QColor arcColor;
};

// `progress` held to 0.02 ... 1, so the arc always shows a sliver; anything not a number reads as 0.02.
double levelArcFraction(double progress);
LevelRing levelRing(double progress, const QColor &accent, double size);
// Qt's arc angles for the fraction: its angles run anticlockwise from three o'clock, in degrees.
struct QtArc
{
    double start = 0;
    double span = 0;
};
QtArc qtArcAngles(double fraction);

// ---- Backdrop patterns ----

struct PatternStar
{
    QRectF circle;
    double opacity = 0;
};

struct PatternDrawing
{
    ProfilePattern8 pattern = ProfilePattern8::mesh;
    // mesh: a diagonal gradient from the top-left corner to the bottom-right one, stops evenly spaced.
    QList<QColor> meshStops;
    // grid: every segment, stroked as one path.
    QList<QLineF> gridLines;
    // dots: each a circle filled in one colour.
    QList<QRectF> dots;
    // waves: each line stroked on its own.
    QList<QPolygonF> waves;
    QList<PatternStar> stars;
    QColor ink = Qt::white; // the colour of everything drawn but the mesh, before its opacity
    double inkOpacity = 0;
    double lineWidth = 0;
};

inline constexpr double gridStep = 18;
inline constexpr double dotStep = 16;
inline constexpr double dotStart = 8;
inline constexpr double dotDiameter = 2;
inline constexpr int waveCount = 4;
inline constexpr double waveStep = 6;
inline constexpr double waveAmplitude = 7;
inline constexpr double waveLength = 34;
inline constexpr int starCount = 46;

PatternDrawing patternDrawing(ProfilePattern8 pattern, const QColor &accent, double width, double height);

} // namespace orvane

/*
 * Works out shapes, colours, poses and positions as plain values and paints nothing. A choice with
 * its accent and size goes in, and a description comes out that the painters can follow without
 * knowing the design's numbers. For rings, ringPose() first turns elapsed time into scale, opacity
 * and rotation, and ringDrawing() then carries that pose along unchanged. No function keeps state,
 * so equal input gives an equal drawing, which is what allows still pictures to be reused by key.
 */
#include "avatar_art.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Corner sizes are shares of the outline's width: at 100 wide the squircle asks for 31 and the
// rounded shape for 20.
constexpr double squircleCorner = 0.31;
constexpr double roundedCorner = 0.2;
constexpr double sin60 = 0.8660254;
// A continuous corner starts bending this many corner sizes from the corner; its two control points sit
// this far from the corner along the edges. The pair keeps the corner's bulge close to a circular one of
// the same size while easing the edge into it.
constexpr double continuousReach = 1.528;
constexpr double continuousControl = 0.325;

// Scales the alpha the colour already has: an accent at 0.5 asked for 0.55 ends at 0.275. A
// translucent accent thus stays translucent in each part derived from it.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0) * color.alphaF()));
    return color;
}

// A corner at `corner`, entered along `in` (a unit vector pointing towards the corner) and left along
// `out` (a unit vector pointing away from it).
void continuousCorner(QPainterPath &path, QPointF corner, QPointF in, QPointF out, double reach, double control)
{
    path.lineTo(corner - in * reach);
    path.cubicTo(corner - in * control, corner + out * control, corner + out * reach);
}

} // namespace

AvatarOutline avatarOutline(AvatarShape8 shape, const QRectF &rect)
{
    AvatarOutline outline{shape, rect, 0, {}};
    switch (shape) {
    case AvatarShape8::circle:
        break;
    case AvatarShape8::squircle:
        outline.cornerSize = squircleCorner * rect.width();
        break;
    case AvatarShape8::rounded:
        outline.cornerSize = roundedCorner * rect.width();
        break;
    case AvatarShape8::hexagon: {
        // The shorter side sets the radius, so the hexagon stays regular in an oblong rectangle.
        // It stands on a point and is narrower than it is tall: in a 100 by 100 rectangle it runs
        // from 0 to 100 vertically but from about 6.7 to 93.3 horizontally. The vertices go
        // clockwise from the top.
        const double r = std::min(rect.width(), rect.height()) / 2;
        const QPointF c = rect.center();
        outline.vertices = QPolygonF{{
            {c.x(), c.y() - r},
            {c.x() + sin60 * r, c.y() - 0.5 * r},
            {c.x() + sin60 * r, c.y() + 0.5 * r},
            {c.x(), c.y() + r},
            {c.x() - sin60 * r, c.y() + 0.5 * r},
            {c.x() - sin60 * r, c.y() - 0.5 * r},
        }};
        break;
    }
    }
    return outline;
}

QPainterPath outlinePath(const AvatarOutline &outline)
{
    QPainterPath path;
    const QRectF &r = outline.rect;
    switch (outline.shape) {
    case AvatarShape8::circle:
        path.addEllipse(r);
        break;
    case AvatarShape8::hexagon:
        path.addPolygon(outline.vertices);
        // The polygon holds six points without repeating the first; closing adds the last side and
        // gives a stroke a proper join at the top.
        path.closeSubpath();
        break;
    case AvatarShape8::squircle:
    case AvatarShape8::rounded: {
        // The corner size is asked of the width; what fits is limited by the shorter side.
        const double half = std::min(r.width(), r.height()) / 2;
        const double corner = std::min(outline.cornerSize, half);
        // Capping the reach at half the shorter side keeps neighbouring corners from overlapping.
        // A 100 by 100 squircle has corner 31 and reach 47.4, just inside 50; at 100 by 60 the
        // corner drops to 30 and the reach is cut from 45.8 to 30, so the curves on the short
        // sides meet.
        const double reach = std::min(corner * continuousReach, half);
        const double control = corner * continuousControl;
        const QPointF right(1, 0), down(0, 1);
        // Runs clockwise, and the direction leaving one corner is the one entering the next. The
        // start lies where the last corner's curve ends.
        path.moveTo(r.left() + reach, r.top());
        continuousCorner(path, r.topRight(), right, down, reach, control);
        continuousCorner(path, r.bottomRight(), down, -right, reach, control);
        continuousCorner(path, r.bottomLeft(), -right, -down, reach, control);
        continuousCorner(path, r.topLeft(), -down, right, reach, control);
        path.closeSubpath();
        break;
    }
    }
    return path;
}

double easeInOut(double t)
{
    // The cubic timing curve through (0.42, 0) and (0.58, 1): solve x(s) = t, return y(s).
    t = std::clamp(t, 0.0, 1.0);
    const auto bezier = [](double a, double b, double s) {
        return 3 * a * s * (1 - s) * (1 - s) + 3 * b * s * s * (1 - s) + s * s * s;
    };
    // x(s) rises steadily from 0 to 1, so halving the interval closes in on the one matching s.
    // Forty halvings leave an error of about 1e-12, with no derivative that could vanish.
    double lo = 0, hi = 1, s = t;
    for (int i = 0; i < 40; ++i) {
        s = (lo + hi) / 2;
        if (bezier(0.42, 0.58, s) < t)
            lo = s;
        else
            hi = s;
    }
    // With control heights 0 and 1 this is 3s² - 2s³, so the midpoint maps to 0.5 and both ends
    // are level.
    return bezier(0, 1, s);
}

// Has to agree with ringPose(): these are the rings whose pose there depends on time. A ring left
// out here would not be reported as moving by ringMoves().
bool ringAnimates(AvatarRing8 ring)
{
    return ring == AvatarRing8::pulse || ring == AvatarRing8::orbit || ring == AvatarRing8::frost;
}

RingPose ringPose(AvatarRing8 ring, double elapsed, bool moving)
{
    constexpr double pulseSeconds = 1.8, orbitSeconds = 7, frostSeconds = 24;
    switch (ring) {
    case AvatarRing8::pulse: {
        // From the resting 0.96 and 0.8 out to 1.06 and 0.25 and back, each way one ease-in-out.
        double along = 1;
        if (moving) {
            // Negative time is raised to 0 because fmod keeps the sign and would give a negative
            // phase. One cycle is out and back, 3.6 seconds. At 2.7 seconds the leg is 2 - 1.5 =
            // 0.5, halfway home, with scale 1.01 and opacity 0.525. When not moving, `along` stays
            // 1, which gives 1.06 and 0.25.
            const double cycle = std::fmod(std::max(elapsed, 0.0), 2 * pulseSeconds);
            const double leg = cycle < pulseSeconds ? cycle / pulseSeconds : 2 - cycle / pulseSeconds;
            along = easeInOut(leg);
        }
        return {0.96 + (1.06 - 0.96) * along, 0.8 + (0.25 - 0.8) * along, 0};
    }
    case AvatarRing8::orbit:
    case AvatarRing8::frost: {
        const double period = ring == AvatarRing8::orbit ? orbitSeconds : frostSeconds;
        if (!moving)
            return {1, 1, 360};
        // The remainder restarts the turn after each period: an orbit at 8.75 seconds is 1.75 into
        // its 7 and stands at 90 degrees. The still pose of 360 looks the same as 0.
        return {1, 1, 360 * std::fmod(std::max(elapsed, 0.0), period) / period};
    }
    case AvatarRing8::none:
    case AvatarRing8::gradient:
    case AvatarRing8::neon:
        break;
    }
    return {};
}

RingDrawing ringDrawing(AvatarRing8 ring, const QColor &accent, double size, RingPose pose)
{
    RingDrawing d;
    d.ring = ring;
    d.pose = pose;
    switch (ring) {
    case AvatarRing8::none:
        break;
    case AvatarRing8::pulse:
        // The frame side is the diameter of the stroke's centre line, so half the line width lies
        // outside it.
        d.frameSide = size + 12;
        d.lineWidth = 2;
        d.color = withAlpha(accent, 0.55);
        break;
    case AvatarRing8::gradient:
        d.frameSide = size + 10;
        d.lineWidth = 4;
        // The first and last stops are the same accent, so no seam shows where the sweep closes.
        d.angularStops = {accent, withAlpha(accent, 0.25), withAlpha(QColor(Qt::white), 0.85), accent};
        break;
    case AvatarRing8::orbit:
        d.frameSide = size + 14;
        d.lineWidth = 1.5;
        d.color = withAlpha(accent, 0.28);
        d.moonDiameter = 7;
        // Half the frame side straight up puts the moon on the ring at twelve o'clock: for a size
        // of 100 the frame is 114 and the offset -57. Change the 14 in both places together.
        d.moonOffset = QPointF(0, -(size + 14) / 2);
        d.moonColor = accent;
        break;
    case AvatarRing8::neon:
        d.frameSide = size + 8;
        d.lineWidth = 3;
        d.color = accent;
        // Painted in this order, the wide glow lies under the tight one.
        d.glows = {{accent, 9}, {withAlpha(accent, 0.7), 3}};
        break;
    case AvatarRing8::frost:
        d.frameSide = size + 11;
        d.lineWidth = 2;
        d.color = withAlpha(QColor(Qt::white), 0.75);
        d.dash = {5, 5};
        break;
    }
    return d;
}

double ringExtent(double size)
{
    // The neon glow spreads about twice its radius beyond the widest frame.
    return size + 14 + 2 * 2 * 9;
}

double levelArcFraction(double progress)
{
    // NaN fails both comparisons in clamp and would pass through it, so it is caught first and
    // treated as no progress. The floor of 0.02 keeps a 7.2 degree piece of arc visible at zero.
    if (std::isnan(progress))
        return 0.02;
    return std::clamp(progress, 0.02, 1.0);
}

LevelRing levelRing(double progress, const QColor &accent, double size)
{
    LevelRing ring;
    ring.trackColor = withAlpha(accent, 0.9);
    ring.arcSide = size + 8;
    ring.fraction = levelArcFraction(progress);
    ring.arcColor = accent;
    return ring;
}

// A fraction of 0.25 gives a span of -90, ending at Qt's 0 degrees, which is three o'clock.
QtArc qtArcAngles(double fraction)
{
    // Twelve o'clock is Qt's 90 degrees; a clockwise sweep is a negative span.
    return {90, -360 * fraction};
}

PatternDrawing patternDrawing(ProfilePattern8 pattern, const QColor &accent, double width, double height)
{
    PatternDrawing d;
    d.pattern = pattern;
    const double w = width, h = height;
    switch (pattern) {
    case ProfilePattern8::mesh:
        d.meshStops = {withAlpha(accent, 0.55), withAlpha(accent, 0.12), QColor(Qt::transparent)};
        break;
    case ProfilePattern8::grid:
        d.inkOpacity = 0.1;
        d.lineWidth = 0.7;
        // The bound is inclusive, so a line also falls on the far edge when the width is a
        // multiple of the step.
        for (double x = 0; x <= w; x += gridStep)
            d.gridLines.append(QLineF(x, 0, x, h));
        for (double y = 0; y <= h; y += gridStep)
            d.gridLines.append(QLineF(0, y, w, y));
        break;
    case ProfilePattern8::dots:
        d.inkOpacity = 0.18;
        for (double y = dotStart; y < h; y += dotStep)
            for (double x = dotStart; x < w; x += dotStep)
                d.dots.append(QRectF(x, y, dotDiameter, dotDiameter));
        break;
    case ProfilePattern8::waves:
        d.inkOpacity = 0.13;
        d.lineWidth = 1.2;
        for (int k = 0; k < waveCount; ++k) {
            // Baselines start at a quarter of the height and sit 0.18 of it apart; adding k to the
            // sine's argument shifts each wave by one radian so that they do not run in parallel.
            const double base = (0.25 + 0.18 * k) * h;
            QPolygonF line{QPointF(0, base)};
            for (double x = 0; x <= w; x += waveStep)
                line.append(QPointF(x, base + waveAmplitude * std::sin(x / waveLength + k)));
            d.waves.append(line);
        }
        break;
    case ProfilePattern8::stars:
        d.inkOpacity = 1; // each star carries its own
        for (int i = 0; i < starCount; ++i) {
            // Remainders scatter the stars without a random source, so they stay put between
            // repaints and scale with the area. Star 2 gets 146 % 97 = 49 and 82 % 89 = 82, so it
            // lies at 49/97 of the width and 82/89 of the height, with radius 2.1 and opacity
            // 0.22.
            const double x = double((73 * i) % 97) / 97 * w;
            const double y = double((41 * i) % 89) / 89 * h;
            const double r = 0.7 * ((i % 3) + 1);
            d.stars.append({QRectF(x, y, 2 * r, 2 * r), i % 4 == 0 ? 0.55 : 0.22});
        }
        break;
    case ProfilePattern8::solid:
        break;
    }
    return d;
}

} // namespace orvane

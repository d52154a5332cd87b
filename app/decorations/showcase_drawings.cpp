// The twelve showcase decoration drawings, runes to snowRing: thin rings with circles of marks, shapes
// and particles that turn, pulse and blink, each a closed function of the decoration, the size s and
// the time t.

#include "decoration_scene.h"
#include "decoration_shapes.h"

#include <QtMath>

#include <cmath>

namespace orvane {

namespace {

using Kind = DecorationElement::Shape;

// Holds what the drawings below share: the size s, the time t, the primary and secondary colours p
// and q, and c, the middle of the s by s square. Nearly everything is laid out around the origin
// first and then moved to c by its transform.
struct Ink
{
    double s, t;
    QColor p, q;
    QPointF c;
    QTransform centre() const { return QTransform::fromTranslate(c.x(), c.y()); }
};

// QTransform applies the left factor first, so the element's own transform acts before the
// placement. With the factors swapped, a spin or a scale would also act on the distance to the
// centre.
DecorationElement at(DecorationElement e, const QTransform &placement)
{
    e.transform = e.transform * placement;
    return e;
}

DecorationElement solidRing(const Ink &d, double diameter, double width, bool inside, const QColor &color)
{
    return at(ringElement(diameter, width, inside, DecorationPaint::solid(color)), d.centre());
}

// The outer braces build the layer and the inner ones its element list, so a single element can
// take its own place in a scene's list of layers.
DecorationLayer one(DecorationElement e)
{
    return {{std::move(e)}};
}

DecorationElement withShadow(DecorationElement e, const QColor &color, double radius)
{
    e.shadow = {color, radius};
    return e;
}

// The frame is centred on the origin, so the path and the points of a gradient must use the same
// coordinates. Stroking is left at its default; a caller that wants an outline sets the flag and a
// line width itself.
DecorationElement framedPath(double w, double h, QPainterPath path, DecorationPaint paint)
{
    DecorationElement e;
    e.shape = Kind::Path;
    e.frame = QRectF(-w / 2, -h / 2, w, h);
    e.path = std::move(path);
    e.paint = std::move(paint);
    return e;
}

DecorationScene runes(const Ink &d)
{
    const double s = d.s, t = d.t, outer = 1.04 * s;
    // From the top-left corner of the ring's frame to its bottom-right.
    DecorationElement ring = at(ringElement(outer, lineWidth(0.028, s, 2), true,
                                            DecorationPaint::linear({d.p, faded(d.q, 0.5), d.p},
                                                                    {-outer / 2, -outer / 2}, {outer / 2, outer / 2})),
                                d.centre());
    // The dashes are what makes the turn visible, as a plain one-colour ring looks the same at any
    // angle. It runs against the marks, at -9 degrees per unit of t to their 6.
    DecorationElement dashed
        = at(ringElement(1.21 * s, lineWidth(0.01, s, 0.8), true, DecorationPaint::solid(faded(d.q, 0.75))),
             turnedAbout(d.c, -9 * t));
    dashed.dash = {0.022 * s, 0.05 * s};
    DecorationLayer marks;
    // Twelve marks 30 degrees apart fill the circle: mark 3 stands at 90 degrees at t = 0 and at
    // 150 at t = 10. The opacity moves between 0.7 and 1, and adding i to the phase keeps the
    // marks from pulsing together.
    for (int i = 0; i < 12; ++i)
        marks.elements.append(placed(runeMark(d.p, d.q, s, i), placedAt(d.c, 0.535 * s, 30 * i + 6 * t),
                                     0.7 + 0.3 * std::abs(std::sin(1.1 * t + i))));
    DecorationLayer dots;
    for (int i = 0; i < 3; ++i)
        dots.elements.append(withShadow(
            at(discElement(0.026 * s, DecorationPaint::solid(d.q)), placedAt(d.c, 0.65 * s, 120 * i + 26 * t)), d.q,
            0.03 * s));
    return {s, {one(ring), one(dashed), marks, dots}, {faded(d.p, 0.5), 0.06 * s}};
}

DecorationScene constellation(const Ink &d)
{
    const double s = d.s, t = d.t;
    QList<QPointF> stars;
    for (int i = 0; i < 9; ++i) {
        // The angle is in radians here, while placedAt takes degrees. The radius lies between 0.4
        // s and 0.5 s and depends on i but not on t, so the figure is uneven yet turns without
        // changing its shape.
        const double a = 0.11 * t + 2 * M_PI * i / 9, r = 0.5 * s * (0.9 + 0.1 * std::sin(2.1 * i));
        stars.append(d.c + QPointF(r * std::cos(a), r * std::sin(a)));
    }
    QPainterPath chart(stars.first());
    for (int i = 1; i < 9; ++i)
        chart.lineTo(stars[i]);
    // Joins star 8 back to star 0, which gives nine lines for nine stars.
    chart.closeSubpath();
    DecorationElement lines = framedPath(s, s, chart, DecorationPaint::solid(faded(d.q, 0.35)));
    // The stars already include the centre offset, so the path is in scene coordinates. The frame
    // centred on the origin that framedPath set is therefore replaced, and the element gets no
    // placement; adding one would shift the lines away from their stars.
    lines.frame = QRectF(0, 0, s, s);
    lines.stroked = true;
    lines.lineWidth = lineWidth(0.005, s, 0.6);
    lines.dash = {0.02 * s, 0.022 * s};
    DecorationLayer points;
    for (int i = 0; i < 9; ++i) {
        DecorationElement star
            = withShadow(at(discElement(i % 3 == 0 ? 0.026 * s : 0.016 * s, DecorationPaint::solid(Qt::white)),
                            QTransform::fromTranslate(stars[i].x(), stars[i].y())),
                         d.p, 0.025 * s);
        // The absolute value keeps the opacity between 0.65 and 1 and makes the pulse repeat every
        // pi / 1.6, about 1.96 units of t.
        star.opacity = 0.65 + 0.35 * std::abs(std::sin(1.6 * t + i));
        points.elements.append(star);
    }
    return {s, {one(lines), points}, {}};
}

DecorationScene bloom(const Ink &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer petals;
    for (int i = 0; i < 10; ++i) {
        // The scale k swings between 0.9 and 1.1, and the phase of 0.7 per petal makes the
        // swelling travel round the flower instead of moving all petals at once.
        const double k = 1 + 0.1 * std::sin(0.7 * i + 1.5 * t), h = 0.2 * s;
        DecorationElement petal = discElement(
            0.085 * s, DecorationPaint::linear({faded(d.p, 0.9), faded(d.q, 0.45)}, {0, -h / 2}, {0, h / 2}));
        // The disc's own frame is replaced by a taller one, 0.085 s by 0.2 s, which matches the
        // height h that the gradient runs over.
        petal.frame = QRectF(-0.0425 * s, -h / 2, 0.085 * s, h);
        // Scaling comes after the placement around the origin, so it moves the petal outwards as
        // well as enlarging it: at k = 1.1 the distance 0.515 s becomes 0.5665 s. The move to the
        // centre must stay last, or the scale would shift the whole flower.
        petal.transform = placedAt(QPointF(0, 0), 0.515 * s, 36 * i + 7 * t) * QTransform::fromScale(k, k) * d.centre();
        petals.elements.append(withShadow(petal, faded(d.p, 0.35), 0.02 * s));
    }
    return {s, {petals, one(solidRing(d, 1.03 * s, lineWidth(0.009, s, 1), false, faded(d.q, 0.35)))}, {}};
}

DecorationScene clockwork(const Ink &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer ticks;
    // Of the 24 ticks, 15 degrees apart, numbers 0, 6, 12 and 18 are the long ones, one every 90
    // degrees. No angle uses t, so the dial stands still behind the moving gears and hand.
    for (int i = 0; i < 24; ++i) {
        const bool major = i % 6 == 0;
        ticks.elements.append(at(capsuleElement(lineWidth(0.007, s, 0.8), major ? 0.058 * s : 0.032 * s,
                                                DecorationPaint::solid(major ? d.q : faded(d.p, 0.55))),
                                 placedAt(d.c, 0.472 * s, 15 * i)));
    }
    DecorationLayer gears;
    // Gears 0 and 2 travel at 44 degrees per unit of t and gear 1 at -34, so the 120 degree
    // spacing holds only at the start. Gears 0 and 1 first meet at t = 120 / 78, about 1.54.
    for (int i = 0; i < 3; ++i)
        gears.elements.append(
            placed(gearMark(d.p, d.q, s), placedAt(d.c, 0.57 * s, 120 * i + (i % 2 == 0 ? 44 : -34) * t)));
    // The distance 0.15 s is half the hand's length of 0.3 s, which puts its inner end on the
    // centre. The two numbers have to change together. At 30 degrees per unit of t a full turn
    // takes 12.
    DecorationElement hand = withShadow(at(capsuleElement(lineWidth(0.011, s, 1), 0.3 * s, DecorationPaint::solid(d.p)),
                                           placedAt(d.c, 0.15 * s, 30 * t)),
                                        faded(d.p, 0.6), 0.02 * s);
    return {s, {one(solidRing(d, s, lineWidth(0.018, s, 1.4), true, faded(d.p, 0.55))), ticks, gears, one(hand)}, {}};
}

DecorationScene shards(const Ink &d)
{
    const double s = d.s, t = d.t, w = 0.05 * s, h = 0.125 * s;
    DecorationLayer pieces;
    for (int i = 0; i < 12; ++i) {
        const QRectF frame(-w / 2, -h / 2, w, h);
        DecorationElement shard
            = framedPath(w, h, polygonPath(frame, 3),
                         DecorationPaint::linear({faded(d.p, 0.95), faded(d.q, 0.4)}, {0, -h / 2}, {0, h / 2}));
        // The spin comes first and so turns each shard about its own middle; the placement then
        // carries it round the circle. The distance lies between 0.38 s and 0.52 s and is fixed
        // for each shard, since it depends on i alone.
        shard.transform
            = spun(47 * i + 22 * t) * placedAt(d.c, 0.5 * s * (0.9 + 0.14 * std::sin(1.7 * i)), 30 * i + 12 * t);
        pieces.elements.append(withShadow(shard, faded(d.p, 0.55), 0.02 * s));
    }
    return {s, {pieces, one(solidRing(d, 0.96 * s, lineWidth(0.006, s, 0.7), false, faded(d.q, 0.22)))}, {}};
}

DecorationElement arc(double diameter, double from, double to, double width, DecorationPaint paint)
{
    DecorationElement e = framedPath(diameter, diameter, arcPath(diameter, from, to), std::move(paint));
    e.stroked = true;
    e.roundCaps = true;
    e.lineWidth = width;
    return e;
}

DecorationScene ribbons(const Ink &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer bands;
    // The bands widen from 1.04 s to 1.18 s while their speeds drop from 26 over 17 to 8 degrees
    // per unit of t, so the inner ones keep overtaking the outer. The gradient is set in the
    // band's own coordinates and turns with it.
    for (int i = 0; i < 3; ++i) {
        const double diameter = (1.04 + 0.07 * i) * s;
        DecorationElement band
            = at(arc(diameter, 0.03, 0.34, lineWidth(0.042, s, 3),
                     DecorationPaint::linear({d.p, faded(d.q, 0.1)}, {-diameter / 2, 0}, {diameter / 2, 0})),
                 turnedAbout(d.c, 120 * i + (26 - 9 * i) * t));
        if (i == 2)
            band.blur = 0.008 * s;
        bands.elements.append(band);
    }
    return {s,
            {bands, one(solidRing(d, 0.92 * s, lineWidth(0.006, s, 0.7), false, faded(d.q, 0.18)))},
            {faded(d.p, 0.3), 0.05 * s}};
}

DecorationScene pixel(const Ink &d)
{
    const double s = d.s, t = d.t, side = 0.042 * s;
    DecorationLayer blocks;
    // The angles snap to multiples of 12 degrees, so the blocks jump instead of gliding. At t = 0
    // block 1 goes from 22.5 to 24 and block 2 from 45 to 48. Neighbours are 22.5 degrees apart
    // before rounding, more than one step, so no two blocks share a place.
    for (int i = 0; i < 16; ++i) {
        DecorationElement block;
        block.shape = Kind::RoundedRect;
        block.frame = QRectF(-side / 2, -side / 2, side, side);
        block.radius = 0.006 * s;
        block.paint = DecorationPaint::solid(i % 3 == 0 ? d.q : faded(d.p, 0.85));
        // std::round takes a half away from zero.
        block.transform = placedAt(d.c, 0.528 * s, 12 * std::round((22 * t + 22.5 * i) / 12));
        // A hard switch between two values gives a blink rather than a fade. A sine of exactly 0,
        // as for block 0 at t = 0, counts as dim.
        block.opacity = std::sin(2.6 * t + 1.4 * i) > 0 ? 1 : 0.35;
        blocks.elements.append(block);
    }
    DecorationElement rim = solidRing(d, s, lineWidth(0.01, s, 1), true, faded(d.q, 0.25));
    rim.dash = {0.035 * s, 0.03 * s};
    return {s, {blocks, one(rim)}, {}};
}

DecorationScene spiral(const Ink &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer dots;
    for (int i = 0; i < 26; ++i) {
        // Runs from 0 to 25/26 and drives size, opacity, distance and angle together. Dot 0 is the
        // largest, at 0.16 s from the centre; dot 13, with c = 0.5, has made one full turn of the
        // spiral's two and sits at 0.32 s.
        const double c = i / 26.0;
        dots.elements.append(withShadow(
            at(discElement((0.011 + 0.02 * (1 - c)) * s, DecorationPaint::solid(faded(d.p, 0.95 - 0.55 * c))),
               placedAt(d.c, 0.5 * s * (0.32 + 0.64 * c), 720 * c + 26 * t)),
            faded(d.q, 0.55), 0.012 * s));
    }
    return {s, {dots, one(solidRing(d, 0.94 * s, lineWidth(0.006, s, 0.7), false, faded(d.q, 0.16)))}, {}};
}

DecorationScene doubleHalo(const Ink &d)
{
    const double s = d.s, t = d.t;
    // The gradient runs across the width before the turn, so its faint middle and strong ends stay
    // fixed to the ellipse while it rocks.
    auto halo = [&](double w, double h, double width, QList<QColor> colors, double angle) {
        DecorationElement e;
        e.shape = Kind::Ellipse;
        e.frame = QRectF(-w / 2, -h / 2, w, h);
        e.stroked = true;
        e.lineWidth = width;
        e.paint = DecorationPaint::linear(std::move(colors), {-w / 2, 0}, {w / 2, 0});
        e.transform = turnedAbout(d.c, angle);
        return e;
    };
    // The two ellipses rock about -18 and 18 degrees, by 4 degrees each way. Their periods differ
    // slightly, t / 3 against t / 3.4, so they slowly drift out of step.
    DecorationElement outer = withShadow(
        halo(1.34 * s, 0.42 * s, lineWidth(0.028, s, 2.4), {d.p, faded(d.q, 0.15), d.p}, 4 * std::sin(t / 3) - 18),
        faded(d.p, 0.55), 0.05 * s);
    DecorationElement inner = withShadow(
        halo(1.22 * s, 0.36 * s, lineWidth(0.02, s, 1.8), {d.q, faded(d.p, 0.15), d.q}, 18 - 4 * std::sin(t / 3.4)),
        faded(d.q, 0.45), 0.04 * s);
    DecorationLayer sparkles;
    for (int i = 0; i < 2; ++i) {
        // The two offsets are opposite each other through the centre, at the same distance from
        // it.
        const QPointF offset = i == 0 ? QPointF(-0.6 * s, 0.1 * s) : QPointF(0.6 * s, -0.1 * s);
        DecorationElement sparkle
            = withShadow(at(discElement(0.028 * s, DecorationPaint::solid(Qt::white)),
                            QTransform::fromTranslate(d.c.x() + offset.x(), d.c.y() + offset.y())),
                         d.p, 0.02 * s);
        sparkle.opacity = 0.55 + 0.45 * std::abs(std::sin(2 * t + i));
        sparkles.elements.append(sparkle);
    }
    return {s, {one(outer), one(inner), sparkles}, {}};
}

DecorationScene crownArc(const Ink &d)
{
    const double s = d.s;
    // The arc from 0.28 to 0.72 is symmetric about 0.5. Nothing in this drawing uses t, so it
    // stands still.
    DecorationElement band
        = withShadow(at(arc(1.02 * s, 0.28, 0.72, lineWidth(0.018, s, 2), DecorationPaint::solid(faded(d.p, 0.85))),
                        turnedAbout(d.c, 180)),
                     faded(d.p, 0.6), 0.04 * s);
    DecorationLayer points;
    // Counting from i - 2 spreads the five points evenly about the middle one, at -140, -115, -90,
    // -65 and -40 degrees. Only the middle point is tall.
    for (int i = 0; i < 5; ++i)
        points.elements.append(placed(crownPoint(d.p, d.q, s, i == 2), placedAt(d.c, 0.53 * s, 25 * (i - 2) - 90), 1,
                                      {faded(d.p, 0.65), 0.025 * s}));
    return {s, {one(band), points, one(solidRing(d, 0.96 * s, lineWidth(0.006, s, 0.7), false, faded(d.q, 0.18)))}, {}};
}

DecorationScene boltRing(const Ink &d)
{
    const double s = d.s, t = d.t, w = 0.09 * s, h = 0.19 * s;
    DecorationLayer bolts;
    for (int i = 0; i < 6; ++i) {
        DecorationElement bolt = framedPath(w, h, boltPath(QRectF(-w / 2, -h / 2, w, h)), DecorationPaint::solid(d.p));
        bolt.stroked = true;
        bolt.lineWidth = lineWidth(0.014, s, 1.4);
        bolt.roundCaps = bolt.roundJoins = true;
        bolt.transform = placedAt(d.c, 0.525 * s, 60 * i + 9 * t);
        // Stays between 0.3 and 1, so a bolt dims but does not vanish. The step of 1.3 per bolt
        // makes the flashes run round the ring.
        bolt.opacity = 0.3 + 0.7 * std::abs(std::sin(1.3 * i + 2.8 * t));
        bolts.elements.append(withShadow(bolt, d.p, 0.03 * s));
    }
    return {s, {one(solidRing(d, s, lineWidth(0.01, s, 1), false, faded(d.q, 0.28))), bolts}, {}};
}

DecorationScene snowRing(const Ink &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer flakes;
    // The flakes turn at 8 degrees per unit of t and the dashed ring at -12, so they pass each
    // other at 20.
    for (int i = 0; i < 8; ++i)
        flakes.elements.append(
            placed(snowFlake(d.p, d.q, s), placedAt(d.c, 0.545 * s, 45 * i + 8 * t), 1, {faded(d.p, 0.55), 0.025 * s}));
    DecorationElement dashed
        = at(ringElement(1.16 * s, lineWidth(0.006, s, 0.7), true, DecorationPaint::solid(faded(d.q, 0.3))),
             turnedAbout(d.c, -12 * t));
    dashed.dash = {0.01 * s, 0.04 * s};
    return {
        s, {one(solidRing(d, 0.96 * s, lineWidth(0.006, s, 0.7), false, faded(d.q, 0.22))), flakes, one(dashed)}, {}};
}

} // namespace

// Resolves both colours once and hands them on with the centre, so the drawings never look at the
// decoration itself. A style that is not listed gives a scene of size s with no layers, not an
// error.
DecorationScene showcaseScene(const OrvaneDecoration &decoration, double s, double t, const QColor &accent)
{
    const Ink ink{s, t, primaryColor(decoration, accent), secondaryColor(decoration, accent), QPointF(s / 2, s / 2)};
    using S = DecorationStyle;
    switch (decoration.style) {
    case S::Runes:
        return runes(ink);
    case S::Constellation:
        return constellation(ink);
    case S::Bloom:
        return bloom(ink);
    case S::Clockwork:
        return clockwork(ink);
    case S::Shards:
        return shards(ink);
    case S::Ribbons:
        return ribbons(ink);
    case S::Pixel:
        return pixel(ink);
    case S::Spiral:
        return spiral(ink);
    case S::DoubleHalo:
        return doubleHalo(ink);
    case S::CrownArc:
        return crownArc(ink);
    case S::BoltRing:
        return boltRing(ink);
    case S::SnowRing:
        return snowRing(ink);
    default:
        return {s, {}, {}};
    }
}

} // namespace orvane

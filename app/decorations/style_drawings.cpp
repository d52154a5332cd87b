// The twenty everyday decoration drawings, ring to bolt: gradient rings, bezels, glows and particles,
// each a closed function of the decoration, the size s and the time t.

#include "decoration_scene.h"
#include "decoration_shapes.h"

#include <QtMath>

#include <cmath>

namespace orvane {

namespace {

using Kind = DecorationElement::Shape;

// Carries the same values as a drawing's arguments would: size, time, colours and centre, plus the
// decoration's optional glyph. The particle drawings test the glyph and fall back to plain discs
// or a default symbol when it is absent.
struct Pen
{
    double s, t;
    QColor p, q; // primary and secondary
    QPointF c;
    std::optional<QString> glyph;

    DecorationPaint solid(const QColor &color, double opacity = 1) const
    {
        return DecorationPaint::solid(faded(color, opacity));
    }
    // The lists passed in this file start and end with the same colour, such as p, q, p, p.
    // Otherwise a hard seam would show where the sweep meets its own start.
    DecorationPaint angular(QList<QColor> colors) const { return DecorationPaint::angular(std::move(colors)); }
};

// Fully transparent, keeping the hue of its neighbour so that a gradient into it fades without darkening.
QColor clear(const QColor &like)
{
    return faded(like, 0);
}

// The element's own transform is the left factor and acts first, so a spin set beforehand stays
// about the element's own middle.
DecorationElement at(DecorationElement e, const QTransform &placement)
{
    e.transform = e.transform * placement;
    return e;
}

// Meant for elements laid out around the origin: it scales them there and then moves them to c. It
// is not a scale that keeps c fixed for something already in scene coordinates.
QTransform scaledAbout(QPointF c, double k)
{
    return QTransform::fromScale(k, k) * QTransform::fromTranslate(c.x(), c.y());
}

// The path must be in coordinates centred on the origin, like the frame. The element is an outline
// of the given width, not a filled shape.
DecorationElement shapeIn(double side, QPainterPath path, double width, DecorationPaint paint)
{
    DecorationElement e;
    e.shape = Kind::Path;
    e.frame = QRectF(-side / 2, -side / 2, side, side);
    e.path = std::move(path);
    e.stroked = true;
    e.lineWidth = width;
    e.paint = std::move(paint);
    return e;
}

// An ellipse whose stroke lies inside its outline.
DecorationElement ellipseInside(double w, double h, double width, DecorationPaint paint)
{
    DecorationElement e;
    e.shape = Kind::Ellipse;
    // The frame shrinks by one line width so that the stroke, half of which falls outside it, ends
    // at w by h. For 56 by 16 with a width of 3.5 the frame is 52.5 by 12.5, and 1.75 on each side
    // brings it back. The width must stay below both w and h, or the frame size turns negative.
    e.frame = QRectF(-(w - width) / 2, -(h - width) / 2, w - width, h - width);
    e.stroked = true;
    e.lineWidth = width;
    e.paint = std::move(paint);
    return e;
}

// The round caps reach past both ends of the arc by half the line width, so the visible band is a
// little longer than from and to say.
DecorationElement arcElement(double diameter, double from, double to, double width, DecorationPaint paint)
{
    DecorationElement e;
    e.shape = Kind::Path;
    e.frame = QRectF(-diameter / 2, -diameter / 2, diameter, diameter);
    e.path = arcPath(diameter, from, to);
    e.stroked = true;
    e.roundCaps = true;
    e.lineWidth = width;
    e.paint = std::move(paint);
    return e;
}

// The points lie in the element's own coordinates, so the gradient turns along with an element
// that is turned afterwards.
DecorationPaint acrossCircle(double diameter, QList<QColor> colors)
{
    return DecorationPaint::linear(std::move(colors), {-diameter / 2, 0}, {diameter / 2, 0});
}

DecorationPaint topToBottom(double height, QList<QColor> colors)
{
    return DecorationPaint::linear(std::move(colors), {0, -height / 2}, {0, height / 2});
}

// The two bounds are fractions of s measured from the centre, while the disc itself ends at s / 2.
// With 0.3 and 0.7 its edge therefore lies halfway through the gradient, not at its last colour.
DecorationElement glow(const Pen &pen, QList<QColor> colors, double from, double to)
{
    return at(discElement(pen.s, DecorationPaint::radial(std::move(colors), from * pen.s, to * pen.s)),
              QTransform::fromTranslate(pen.c.x(), pen.c.y()));
}

DecorationElement centred(const Pen &pen, DecorationElement e)
{
    return at(std::move(e), QTransform::fromTranslate(pen.c.x(), pen.c.y()));
}

DecorationScene scene(const Pen &pen, QList<DecorationLayer> layers, DecorationShadow shadow = {})
{
    return {pen.s, std::move(layers), shadow};
}

DecorationScene ring(const Pen &d)
{
    const double s = d.s, t = d.t;
    return scene(d,
                 {{{at(ringElement(s, lineWidth(0.075, s, 5), true, d.angular({d.p, d.q, d.p, d.p})),
                       turnedAbout(d.c, 14 * t))}},
                  {{centred(d, ringElement(0.91 * s, 1, false, d.solid(d.q, 0.25)))}},
                  {{[&] {
                      // Built in a lambda because the blur has to be set on the finished element
                      // inside the nested list. The scale breathes between 0.98 and 1.02, and the
                      // blur of 2 is a fixed amount that does not grow with s.
                      DecorationElement e = at(ringElement(1.07 * s, 1, false, d.solid(d.p, 0.35)),
                                               scaledAbout(d.c, 1 + 0.02 * std::sin(t / 2.2)));
                      e.blur = 2;
                      return e;
                  }()}}},
                 {faded(d.p, 0.55), 0.09 * s});
}

DecorationScene doubleRing(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer ticks;
    // The 16 ticks are 22.5 degrees apart and turn at 22 degrees per unit of t against 12 for the
    // main ring, so they slide ahead of its colour sweep.
    for (int i = 0; i < 16; ++i)
        ticks.elements.append(at(capsuleElement(lineWidth(0.012, s, 1), 0.05 * s, d.solid(d.p, 0.7)),
                                 placedAt(d.c, 0.56 * s, 22.5 * i + 22 * t)));
    return scene(d,
                 {{{at(ringElement(s, lineWidth(0.055, s, 4), true, d.angular({d.p, d.q, d.p, d.p})),
                       turnedAbout(d.c, 12 * t))}},
                  {{centred(d, ringElement(1.12 * s, lineWidth(0.014, s, 1.5), false, d.solid(d.q, 0.8)))}},
                  ticks},
                 {faded(d.p, 0.5), 0.08 * s});
}

DecorationScene ticks(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer ticks;
    // Every sixth of the 24 ticks is longer, wider and in the second colour, which marks each
    // quarter of the circle. The ticks move at 8 degrees per unit of t while the ring's sweep
    // stays where it is.
    for (int i = 0; i < 24; ++i) {
        const bool major = i % 6 == 0;
        DecorationElement tick = major ? capsuleElement(lineWidth(0.02, s, 1), 0.09 * s, d.solid(d.q))
                                       : capsuleElement(lineWidth(0.012, s, 1), 0.05 * s, d.solid(d.p, 0.75));
        ticks.elements.append(at(tick, placedAt(d.c, 0.52 * s, 15 * i + 8 * t)));
    }
    return scene(d,
                 {{{centred(d, ringElement(s, lineWidth(0.05, s, 4), true, d.angular({d.p, d.q, d.p, d.p})))}}, ticks},
                 {faded(d.p, 0.6), 0.08 * s});
}

DecorationScene hex(const Pen &d)
{
    const double s = d.s, t = d.t;
    // The corners lie at half the side given, but the flat edges come closer to the centre: for
    // 1.02 s the corners are at 0.51 s and the middles of the edges at about 0.44 s. The two
    // hexagons turn in opposite directions and line up every 60 / 24 = 2.5 units of t.
    auto hexagon = [](double side, double width, DecorationPaint paint) {
        return shapeIn(side, polygonPath(QRectF(-side / 2, -side / 2, side, side), 6), width, std::move(paint));
    };
    return scene(
        d,
        {{{at(hexagon(1.02 * s, lineWidth(0.045, s, 3), d.angular({d.p, d.q, d.p, d.p})), turnedAbout(d.c, 10 * t))}},
         {{at(hexagon(1.18 * s, 1, d.solid(d.q, 0.45)), turnedAbout(d.c, -14 * t))}}},
        {faded(d.p, 0.5), 0.08 * s});
}

DecorationScene starPoints(const Pen &d)
{
    const double s = d.s, t = d.t, side = 1.16 * s;
    // Eight outer corners at 0.58 s alternate with eight inner ones at 0.72 of that, about 0.42 s,
    // so the outline crosses the ring of radius 0.5 s between them.
    DecorationElement star = at(shapeIn(side, starPath(QRectF(-side / 2, -side / 2, side, side), 8, 0.72),
                                        lineWidth(0.03, s, 2.5), d.angular({d.p, d.q, d.p})),
                                turnedAbout(d.c, 6 * t));
    // The shadow belongs to the star alone; the scene gets none, so the plain ring stays without
    // one.
    star.shadow = {faded(d.p, 0.7), 0.06 * s};
    return scene(d, {{{centred(d, ringElement(s, lineWidth(0.02, s, 2), false, d.solid(d.p, 0.5)))}}, {{star}}});
}

DecorationScene neonDash(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationElement dashed = at(ringElement(s, lineWidth(0.05, s, 4), true, d.solid(d.p)), turnedAbout(d.c, 26 * t));
    // Dash and gap are both fractions of s, which keeps the pattern in proportion to the ring at
    // any size. The finer ring has its own pattern and turns the other way.
    dashed.dash = {0.12 * s, 0.06 * s};
    dashed.shadow = {faded(d.p, 0.9), 0.07 * s};
    DecorationElement fine
        = at(ringElement(1.1 * s, lineWidth(0.02, s, 2), true, d.solid(d.q, 0.8)), turnedAbout(d.c, -18 * t));
    fine.dash = {0.04 * s, 0.05 * s};
    return scene(d, {{{dashed}}, {{fine}}});
}

DecorationScene auraGlow(const Pen &d)
{
    // One scale, between 0.94 and 1.06, serves both the disc and the rim. With separate scales the
    // rim would slide over the edge of the glow.
    const double s = d.s, t = d.t, k = 1 + 0.06 * std::sin(t / 1.9);
    DecorationElement glowDisc = at(
        discElement(s, DecorationPaint::radial({faded(d.p, 0.55), faded(d.q, 0.18), clear(d.q)}, 0.28 * s, 0.72 * s)),
        scaledAbout(d.c, k));
    DecorationElement rim = at(ringElement(s, lineWidth(0.02, s, 2), false, d.solid(d.p, 0.7)), scaledAbout(d.c, k));
    rim.blur = 0.02 * s; // the size fraction itself, without the width's floor
    return scene(d, {{{glowDisc}}, {{rim}}});
}

DecorationScene auraRays(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer rays;
    for (int i = 0; i < 12; ++i) {
        // The noise takes only the ray's number and a constant, not t, so each ray keeps its
        // length from frame to frame.
        const double h = (0.22 + 0.08 * decorationNoise(i, 3)) * s;
        // Bright at the end nearer the avatar.
        DecorationPaint paint = DecorationPaint::linear({faded(d.p, 0.85), clear(d.p)}, {0, h / 2}, {0, -h / 2});
        rays.elements.append(
            at(capsuleElement(lineWidth(0.02, s, 1.5), h, paint), placedAt(d.c, 0.66 * s, 30 * i + 12 * t)));
    }
    return scene(d, {{{glow(d, {faded(d.p, 0.35), clear(d.p)}, 0.3, 0.7)}}, rays});
}

DecorationScene auraRibbons(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer ribbons;
    for (int i = 0; i < 3; ++i) {
        // The noise shifts where each ribbon starts, while its extent stays at 0.45. Diameters
        // grow from 1.04 s to 1.22 s and speeds from 10 to 24 degrees per unit of t, so the
        // ribbons keep changing how they overlap.
        const double n = decorationNoise(i, 1), diameter = (1.04 + 0.09 * i) * s;
        DecorationElement ribbon = at(arcElement(diameter, 0.4 * n, 0.4 * n + 0.45, lineWidth(0.035, s, 2),
                                                 acrossCircle(diameter, {faded(d.p, 0.85), faded(d.q, 0.35)})),
                                      turnedAbout(d.c, (10 + 7 * i) * t));
        if (i == 2)
            ribbon.blur = 0.02 * s;
        ribbons.elements.append(ribbon);
    }
    return scene(d, {ribbons});
}

// Serves two styles. With rise set, a soft glow is laid down as the first layer and the particles
// pulse; without it they keep full opacity and there is no glow.
DecorationScene orbiting(const Pen &d, bool rise)
{
    const double s = d.s, t = d.t;
    QList<DecorationLayer> layers;
    if (rise)
        layers.append({{glow(d, {faded(d.p, 0.3), clear(d.p)}, 0.25, 0.7)}});
    DecorationLayer particles;
    for (int i = 0; i < 12; ++i) {
        // The floor of 3 keeps the particles visible when s is small. The glyph size and the
        // shadow radius are derived from the floored value.
        const double a = std::max((0.035 + 0.05 * decorationNoise(i, 5)) * s, 3.0);
        const double e = rise ? 0.35 + 0.65 * std::abs(std::sin(0.6 * t + i)) : 1.0;
        // An angle in radians, as setAt takes it, unlike the degrees of placedAt. The start and
        // the speed come from different noise channels, so particles drift past one another
        // instead of turning as one wheel.
        const double theta = 2 * M_PI * decorationNoise(i, 1) + (0.3 + 0.55 * decorationNoise(i, 2)) * t;
        const double r = (0.5 + 0.14 * decorationNoise(i, 4) + 0.05 * std::sin(0.8 * t + i)) * s;
        DecorationElement particle;
        // A glyph is drawn 1.3 times as large as the disc it replaces and gets no shadow of its
        // own.
        if (d.glyph) {
            particle = glyphElement(*d.glyph, 1.3 * a, d.solid(d.p, e));
        } else {
            particle = discElement(a, d.solid(d.p, e));
            particle.shadow = {faded(d.p, 0.9), 0.8 * a};
        }
        particles.elements.append(at(particle, setAt(d.c, r, theta)));
    }
    layers.append(particles);
    return scene(d, layers);
}

DecorationScene twinkle(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer sparks;
    for (int i = 0; i < 10; ++i) {
        const double root = std::sin((decorationNoise(i, 3) + 0.7) * t + i);
        // Squaring the sine keeps the brightness between 0.25 and 1, and each spark has its own
        // speed, so they do not flash in step.
        const double b = 0.25 + 0.75 * root * root;
        const double e = std::max((0.02 + 0.03 * decorationNoise(i, 4)) * s, 2.0);
        DecorationElement spark
            = d.glyph ? glyphElement(*d.glyph, 1.5 * e, d.solid(d.p, b)) : discElement(e, d.solid(d.q, b));
        // The shadow fades with the same brightness as the spark; a constant one would leave a
        // bright halo around a dim spark.
        spark.shadow = {faded(d.p, 0.9 * b), e};
        // Neither the distance nor the angle uses t, so the sparks twinkle in place.
        sparks.elements.append(
            at(spark, setAt(d.c, (0.52 + 0.16 * decorationNoise(i, 2)) * s, 2 * M_PI * decorationNoise(i, 1))));
    }
    return scene(d, {{{centred(d, ringElement(s, lineWidth(0.015, s, 1.5), false, d.solid(d.p, 0.35)))}}, sparks});
}

DecorationScene fall(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer flakes;
    for (int i = 0; i < 10; ++i) {
        const double b = std::max((0.03 + 0.04 * decorationNoise(i, 4)) * s, 3.0);
        const double v = 0.18 + 0.22 * decorationNoise(i, 1);
        const double x = 1.5 * (decorationNoise(i, 2) - 0.5) * s + 0.05 * s * std::sin(0.9 * t + i);
        // Wraps the fall over 1.3 s and shifts it by half of that, so a flake leaves at 0.65 s
        // below the centre and returns as far above it. With s = 100, a start of 50 and v = 0.29,
        // t = 5 gives 137, which wraps to 7 and lands at -58. The speed 60 v does not scale with
        // s, so small decorations are crossed sooner.
        const double y = decorationRemainder(decorationNoise(i, 3) * s + 60 * v * t, 1.3 * s) - 0.65 * s;
        DecorationElement flake;
        if (d.glyph) {
            flake = glyphElement(*d.glyph, 1.25 * b, d.solid(d.p, 0.9));
            // Rocks the glyph by up to 25 degrees each way about its own middle, before the move
            // to its place. A plain disc would look the same turned, so it gets no tilt.
            flake.transform = spun(25 * std::sin(i + t));
        } else {
            flake = discElement(b, d.solid(d.p, 0.9));
        }
        flakes.elements.append(at(flake, QTransform::fromTranslate(d.c.x() + x, d.c.y() + y)));
    }
    return scene(d, {{{glow(d, {faded(d.p, 0.16), clear(d.p)}, 0.3, 0.68)}}, flakes});
}

DecorationScene glyphOrbit(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationElement track
        = at(ringElement(1.04 * s, lineWidth(0.012, s, 1.5), true, d.solid(d.p, 0.55)), turnedAbout(d.c, 8 * t));
    // The dash length is fixed at 2 while the gap grows with s, so a larger ring gets wider
    // spacing rather than longer dashes.
    track.dash = {2, 0.05 * s};
    DecorationLayer symbols;
    for (int i = 0; i < 8; ++i) {
        // The eight symbols stay 45 degrees apart since all share the speed 0.35, in radians. Only
        // the distance varies, between 0.53 s and 0.59 s.
        const double theta = 0.35 * t + 2 * M_PI * i / 8, r = (0.56 + 0.03 * std::sin(0.7 * t + i)) * s;
        DecorationElement symbol
            = glyphElement(d.glyph.value_or(QStringLiteral("sparkle")), std::max(0.075 * s, 6.0), d.solid(d.p, 0.95));
        symbol.shadow = {faded(d.q, 0.8), 0.02 * s};
        // The spin is the left factor, so each symbol turns about its own middle in degrees and is
        // then set on its orbit by an angle in radians.
        symbol.transform = spun(30 * t + 45 * i) * setAt(d.c, r, theta);
        symbols.elements.append(symbol);
    }
    return scene(d, {{{track}}, symbols});
}

DecorationScene plasma(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer filaments;
    for (int i = 0; i < 36; ++i) {
        // Ranges from 0 to 1 and drives three things at once: from f = 0 to f = 1 a filament grows
        // from 0.03 s to 0.08 s, moves out from 0.505 s to 0.525 s and rises from half to full
        // opacity. A phase step of 0.55 over 36 filaments puts about three waves round the ring.
        const double f = 0.5 + 0.5 * std::sin(1.6 * t + 0.55 * i);
        DecorationElement filament
            = capsuleElement(lineWidth(0.018, s, 1.5), (0.03 + 0.05 * f) * s, d.solid(i % 3 == 0 ? d.q : d.p));
        filament.opacity = 0.5 + 0.5 * f;
        filaments.elements.append(at(filament, placedAt(d.c, (0.505 + 0.02 * f) * s, 10 * i + 20 * t)));
    }
    // Each coloured stop is followed by its own colour fully transparent, so the sweep breaks into
    // separate streaks. They turn at 32 degrees per unit of t, faster than the filaments at 20.
    DecorationElement rim
        = at(ringElement(s, lineWidth(0.04, s, 3), true,
                         d.angular({faded(d.p, 0.9), clear(d.p), faded(d.q, 0.8), clear(d.q), faded(d.p, 0.9)})),
             turnedAbout(d.c, 32 * t));
    rim.blur = 0.01 * s;
    return scene(d, {{{glow(d, {clear(d.p), faded(d.p, 0.28), clear(d.p)}, 0.3, 0.55)}}, filaments, {{rim}}},
                 {faded(d.p, 0.7), 0.1 * s});
}

DecorationScene halo(const Pen &d)
{
    const double s = d.s, t = d.t, k = 18 + 3 * std::sin(t / 3);
    QTransform tilt;
    tilt.rotate(k, Qt::XAxis);
    // The lift by 0.4 s comes before the tilt, so the tilt is about the axis through the avatar's
    // centre and shortens both the ellipse's height and its lift. Both ellipses share this
    // placement and rock together, between 15 and 21 degrees.
    const QTransform placement
        = QTransform::fromTranslate(0, -0.4 * s) * tilt * QTransform::fromTranslate(d.c.x(), d.c.y());
    DecorationElement light
        = capsuleElement(0.55 * s, 0.5 * s, topToBottom(0.5 * s, {clear(d.p), faded(d.p, 0.35), clear(d.p)}));
    light.blur = 0.06 * s;
    light.transform = QTransform::fromTranslate(d.c.x(), d.c.y() - 0.28 * s);
    DecorationElement ring = at(ellipseInside(0.56 * s, 0.16 * s, lineWidth(0.035, s, 3), d.solid(d.p)), placement);
    ring.shadow = {faded(d.p, 0.9), 0.05 * s};
    DecorationElement outer = at(ellipseInside(0.7 * s, 0.2 * s, 1, d.solid(d.q, 0.55)), placement);
    return scene(d, {{{light}}, {{ring}}, {{outer}}});
}

DecorationScene crystal(const Pen &d)
{
    const double s = d.s, t = d.t, side = 1.02 * s;
    DecorationLayer facets;
    // Sixteen wedges of 0.2 radians, about 11.5 degrees, stand 22.5 degrees apart, which leaves
    // gaps nearly as wide as the wedges. Each frame covers the whole circle, so turning it about
    // the centre carries the wedge round. The gradient spans that full frame, and a wedge shows
    // only its upper half.
    for (int i = 0; i < 16; ++i) {
        DecorationElement facet;
        facet.shape = Kind::Path;
        facet.frame = QRectF(-side / 2, -side / 2, side, side);
        facet.path = facetPath(facet.frame);
        facet.paint = topToBottom(side, {faded(d.p, i % 2 == 0 ? 0.55 : 0.22), faded(d.q, 0.1)});
        facets.elements.append(at(facet, turnedAbout(d.c, 6 * t + 22.5 * i)));
    }
    DecorationElement rim
        = at(ringElement(s, lineWidth(0.028, s, 2.5), true, d.angular({d.p, faded(Qt::white, 0.9), d.q, d.p, d.p})),
             turnedAbout(d.c, -12 * t));
    return scene(d, {facets, {{rim}}}, {faded(d.p, 0.55), 0.08 * s});
}

DecorationScene confetti(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer pieces;
    for (int i = 0; i < 22; ++i) {
        // The progress of a piece on its way out, wrapped to start again at 1. At p = 0.5 it is
        // 0.55 s from the centre with an opacity of 0.575. It ends at 0.7 s with 0.15, so the jump
        // back to the start happens while it is faint.
        const double p = decorationRemainder(decorationNoise(i, 3) + (0.12 + 0.1 * decorationNoise(i, 2)) * t, 1);
        const double w = (0.02 + 0.02 * decorationNoise(i, 4)) * s, h = (0.012 + 0.018 * decorationNoise(i, 5)) * s;
        DecorationElement piece;
        piece.shape = Kind::RoundedRect;
        piece.frame = QRectF(-w / 2, -h / 2, w, h);
        piece.radius = 1.2;
        piece.paint = i % 3 == 0 ? d.solid(d.p) : i % 3 == 1 ? d.solid(d.q) : d.solid(d.p, 0.65);
        piece.opacity = 1 - 0.85 * p;
        // The direction from the centre is fixed for each piece, so it flies straight out while
        // tumbling at 120 degrees per unit of t about its own middle.
        piece.transform = spun(120 * t + 37 * i) * setAt(d.c, (0.4 + 0.3 * p) * s, 2 * M_PI * decorationNoise(i, 1));
        pieces.elements.append(piece);
    }
    return scene(d, {pieces});
}

DecorationScene waves(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer arcs;
    for (int i = 0; i < 2; ++i) {
        // The start of the arc runs from 0 to 1 in 10 units of t, with the second wave half a lap
        // ahead. The end is q + 0.55 and is not wrapped, so arcPath also gets values above 1: at t
        // = 8 the first wave goes from 0.8 to 1.35.
        const double q = decorationRemainder(0.1 * t + 0.5 * i, 1), diameter = (1.02 + 0.08 * i) * s;
        DecorationElement wave = at(arcElement(diameter, q, q + 0.55, lineWidth(0.05 - 0.015 * i, s, 3),
                                               acrossCircle(diameter, {d.p, faded(d.q, 0.2)})),
                                    turnedAbout(d.c, i == 0 ? 8 * t : -5.6 * t));
        if (i == 1)
            wave.blur = 0.02 * s;
        arcs.elements.append(wave);
    }
    DecorationElement pulse = at(ringElement(1.15 * s, lineWidth(0.012, s, 1), false, d.solid(d.p, 0.2)),
                                 scaledAbout(d.c, 1 + 0.015 * std::sin(1.4 * t)));
    return scene(d, {arcs, {{pulse}}}, {faded(d.p, 0.5), 0.06 * s});
}

DecorationScene bolt(const Pen &d)
{
    const double s = d.s, t = d.t;
    DecorationLayer bolts;
    for (int i = 0; i < 4; ++i) {
        // A whole number that changes about every 0.71 units of t. Used as the noise input, it
        // holds the jitter still between changes and then makes the bolt jump. The offset 0.7 i
        // makes the four bolts jump at different moments.
        const double step = std::floor(1.4 * t + 0.7 * i);
        // Turns noise n into an angle around zero: n = 0.75 gives 10 degrees and n = 0.5 gives
        // none.
        const double jitter = 40 * decorationNoise(i, step) - 20;
        DecorationElement symbol = glyphElement(QStringLiteral("bolt.fill"), std::max(0.11 * s, 8.0), d.solid(d.p));
        symbol.shadow = {faded(d.q, 0.9), 0.03 * s};
        symbol.opacity = 0.55 + 0.45 * (0.5 + 0.5 * std::sin(9 * t + i));
        // The quarter turn acts on the symbol before it is placed, so it changes how the bolt lies
        // on the ring and not where it stands.
        symbol.transform = spun(90) * placedAt(d.c, 0.52 * s, 12 * t + 90 * i + jitter);
        bolts.elements.append(symbol);
    }
    return scene(d, {{{centred(d, ringElement(s, lineWidth(0.015, s, 1.5), false, d.solid(d.q, 0.3)))}}, bolts});
}

} // namespace

// Gathers the colours, the centre and the glyph once, then picks the drawing. Orbit and Rise share
// one function and differ only in its flag. A style without a case here gives a scene with no
// layers, so the caller gets a valid but blank result.
DecorationScene styleScene(const OrvaneDecoration &decoration, double s, double t, const QColor &accent)
{
    const Pen pen{s,
                  t,
                  primaryColor(decoration, accent),
                  secondaryColor(decoration, accent),
                  QPointF(s / 2, s / 2),
                  decoration.glyph};
    using S = DecorationStyle;
    switch (decoration.style) {
    case S::Ring:
        return ring(pen);
    case S::DoubleRing:
        return doubleRing(pen);
    case S::Ticks:
        return ticks(pen);
    case S::Hex:
        return hex(pen);
    case S::StarPoints:
        return starPoints(pen);
    case S::NeonDash:
        return neonDash(pen);
    case S::AuraGlow:
        return auraGlow(pen);
    case S::AuraRays:
        return auraRays(pen);
    case S::AuraRibbons:
        return auraRibbons(pen);
    case S::Orbit:
        return orbiting(pen, false);
    case S::Twinkle:
        return twinkle(pen);
    case S::Rise:
        return orbiting(pen, true);
    case S::Fall:
        return fall(pen);
    case S::GlyphOrbit:
        return glyphOrbit(pen);
    case S::Plasma:
        return plasma(pen);
    case S::Halo:
        return halo(pen);
    case S::Crystal:
        return crystal(pen);
    case S::Confetti:
        return confetti(pen);
    case S::Waves:
        return waves(pen);
    case S::Bolt:
        return bolt(pen);
    default:
        return {s, {}, {}};
    }
}

} // namespace orvane

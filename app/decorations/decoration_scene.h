#pragma once
// A decoration's drawing as plain data: the elements of each layer, in drawing order, with their outline,
// paint, stroke, placement and soft shadow. The style drawings compute a scene from the decoration, the
// size and the time; the painter turns it into pixels. Keeping the geometry as data lets tests check the
// exact positions, angles and widths without reading pixels.

#include "app/decorations/decoration.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

namespace orvane {

// How an element is coloured. Positions are in the element's own frame (centred on the origin), so a
// gradient turns with the element.
struct DecorationPaint
{
    enum class Kind { Solid, Angular, Radial, Linear };
    Kind kind = Kind::Solid;
    QList<QColor> colors; // evenly spaced from the start to the end
    // Radial: the colours run from radius `from` to radius `to` about the origin.
    double fromRadius = 0, toRadius = 0;
    // Linear: from one point to the other.
    QPointF start, end;

    static DecorationPaint solid(const QColor &color) { return {Kind::Solid, {color}, 0, 0, {}, {}}; }
    // Once round the origin, starting at the rightmost point and running clockwise on screen.
    static DecorationPaint angular(QList<QColor> colors) { return {Kind::Angular, std::move(colors), 0, 0, {}, {}}; }
    static DecorationPaint radial(QList<QColor> colors, double from, double to)
    {
        return {Kind::Radial, std::move(colors), from, to, {}, {}};
    }
    static DecorationPaint linear(QList<QColor> colors, QPointF start, QPointF end)
    {
        return {Kind::Linear, std::move(colors), 0, 0, start, end};
    }
    QColor first() const { return colors.isEmpty() ? QColor() : colors.first(); }
};

struct DecorationShadow
{
    QColor color;
    double radius = 0; // blur radius in points; 0 is no shadow
    bool present() const { return radius > 0 && color.alpha() > 0; }
};

struct DecorationElement
{
    enum class Shape { Ellipse, Capsule, RoundedRect, Path, Glyph };
    Shape shape = Shape::Ellipse;
    QRectF frame;      // in the element's own coordinates, usually centred on the origin
    double radius = 0; // corner radius of a rounded rectangle
    QPainterPath path; // for Path, in the element's own coordinates
    QString glyph;     // for Glyph: a symbol name
    double pointSize = 0;
    bool stroked = false; // else filled
    double lineWidth = 0;
    QList<double> dash; // painted, left out, ... in points; empty is a solid line
    bool roundCaps = false;
    bool roundJoins = false;
    DecorationPaint paint;
    double opacity = 1;
    QTransform transform; // the element's coordinates to the drawing's
    DecorationShadow shadow;
    double blur = 0;

    // Where the element's own origin lands in the drawing.
    QPointF centre() const { return transform.map(QPointF(0, 0)); }
};

struct DecorationLayer
{
    QList<DecorationElement> elements;
};

struct DecorationScene
{
    double size = 0;
    QList<DecorationLayer> layers;
    DecorationShadow shadow; // of the whole drawing
};

// The fixed per-element variety of the particle drawings: a number in [0, 1) of an index and a seed.
double decorationNoise(double index, double seed);

// The remainder of x by m with the sign of x.
double decorationRemainder(double x, double m);

// The primary colour: the first entry, else the accent. The secondary: the second entry when there are
// two or more, else the primary.
QColor primaryColor(const OrvaneDecoration &decoration, const QColor &accent);
QColor secondaryColor(const OrvaneDecoration &decoration, const QColor &accent);

// `color` with its opacity multiplied by `factor`.
QColor faded(const QColor &color, double factor);

// A line width of k times the size with a floor in points.
inline double lineWidth(double k, double size, double floor)
{
    return std::max(k * size, floor);
}

// Placement helpers; every angle is in degrees and turns clockwise on screen (y grows downward).
// Moved straight up by `distance`, then turned by `angle` about `centre`.
QTransform placedAt(QPointF centre, double distance, double angle);
// Moved from `centre` by distance·cos(direction) right and distance·sin(direction) down (radians).
QTransform setAt(QPointF centre, double distance, double directionRadians);
QTransform turnedAbout(QPointF centre, double angle);
QTransform spun(double angle);

// Element builders in the element's own frame, centred on the origin.
// A ring of `diameter`; inside puts the whole stroke within the circle, else it is centred on it.
DecorationElement ringElement(double diameter, double width, bool inside, DecorationPaint paint);
// The part of a circle's outline from fraction `from` to `to` (from the rightmost point, clockwise); an
// end beyond 1 counts as 1.
QPainterPath arcPath(double diameter, double from, double to);
DecorationElement discElement(double diameter, DecorationPaint paint);
DecorationElement capsuleElement(double width, double height, DecorationPaint paint);
DecorationElement glyphElement(const QString &symbol, double pointSize, DecorationPaint paint);

// The scene of any decoration, by its style.
DecorationScene decorationScene(const OrvaneDecoration &decoration, double size, double t, const QColor &accent);
// The everyday styles (ring to bolt); an empty scene for the others.
DecorationScene styleScene(const OrvaneDecoration &decoration, double size, double t, const QColor &accent);
// The showcase styles (runes to snowRing); an empty scene for the others.
DecorationScene showcaseScene(const OrvaneDecoration &decoration, double size, double t, const QColor &accent);
bool isShowcaseStyle(DecorationStyle style);

} // namespace orvane

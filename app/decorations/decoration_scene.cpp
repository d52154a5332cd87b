// The shared pieces of the decoration drawings: noise, colours, placement and the basic elements.

#include "decoration_scene.h"

#include <QtMath>

#include <cmath>

namespace orvane {

// Supplies the noise, colour, transform and element building blocks of a decoration drawing, and
// picks which of two scene functions draws a given decoration. The element builders return shapes
// centred on the origin with an identity transform; one of the placement helpers then gives the
// transform that carries them into the drawing. Nothing here keeps state, so equal arguments give
// equal results.
double decorationNoise(double index, double seed)
{
    // The large factor makes neighbouring indices land on unrelated fractions. Taking off the
    // floor, not truncating, keeps negative products in range: -2.3 gives 0.7.
    const double x = std::sin(127.1 * index + 311.7 * seed) * 43758.5453;
    return x - std::floor(x);
}

double decorationRemainder(double x, double m)
{
    // -30 by 360 stays -30 and does not wrap to 330.
    return std::fmod(x, m);
}

QColor primaryColor(const OrvaneDecoration &decoration, const QColor &accent)
{
    return decoration.colors.isEmpty() ? accent : decoration.colors.first().resolved(accent);
}

QColor secondaryColor(const OrvaneDecoration &decoration, const QColor &accent)
{
    return decoration.colors.size() >= 2 ? decoration.colors[1].resolved(accent) : primaryColor(decoration, accent);
}

QColor faded(const QColor &color, double factor)
{
    QColor result = color;
    // A factor above 1 may strengthen a colour, but the result stops at opaque: 0.8 times 1.5
    // gives 1.
    result.setAlphaF(float(std::clamp(color.alphaF() * factor, 0.0, 1.0)));
    return result;
}

QTransform placedAt(QPointF centre, double distance, double angle)
{
    // Qt applies the left factor first, so the order matters. With centre (50, 50), distance 10
    // and angle 90, the origin goes to (0, -10), turns to (10, 0) and lands on (60, 50). The
    // element itself turns too.
    return QTransform::fromTranslate(0, -distance) * spun(angle) * QTransform::fromTranslate(centre.x(), centre.y());
}

QTransform setAt(QPointF centre, double distance, double direction)
{
    // Only a shift, so the element stays upright, and direction 0 is to the right, where placedAt
    // starts at the top.
    return QTransform::fromTranslate(centre.x() + distance * std::cos(direction),
                                     centre.y() + distance * std::sin(direction));
}

QTransform turnedAbout(QPointF centre, double angle)
{
    return spun(angle) * QTransform::fromTranslate(centre.x(), centre.y());
}

QTransform spun(double angle)
{
    // QTransform::rotate with y growing downward turns clockwise on screen for a positive angle.
    QTransform transform;
    transform.rotate(angle);
    return transform;
}

DecorationElement ringElement(double diameter, double width, bool inside, DecorationPaint paint)
{
    DecorationElement e;
    e.shape = DecorationElement::Shape::Ellipse;
    // A stroke straddles its outline, so the outline shrinks by half a width on each side:
    // diameter 100 and width 4 give 96, painted from radius 46 to 50.
    const double d = inside ? diameter - width : diameter;
    e.frame = QRectF(-d / 2, -d / 2, d, d);
    e.stroked = true;
    e.lineWidth = width;
    e.paint = std::move(paint);
    return e;
}

QPainterPath arcPath(double diameter, double from, double to)
{
    // Built point by point, clockwise on screen; Qt's own arcs run the other way.
    constexpr int segmentsPerTurn = 96;
    from = std::clamp(from, 0.0, 1.0);
    to = std::clamp(to, 0.0, 1.0);
    QPainterPath path;
    const double r = diameter / 2;
    // A quarter turn takes 24 steps. The minimum of one keeps the division below defined when the
    // ends coincide.
    const int steps = std::max(1, int(std::ceil((to - from) * segmentsPerTurn)));
    for (int k = 0; k <= steps; ++k) {
        const double a = 2 * M_PI * (from + (to - from) * k / steps);
        const QPointF p(r * std::cos(a), r * std::sin(a));
        if (k == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

DecorationElement discElement(double diameter, DecorationPaint paint)
{
    DecorationElement e;
    e.shape = DecorationElement::Shape::Ellipse;
    e.frame = QRectF(-diameter / 2, -diameter / 2, diameter, diameter);
    e.paint = std::move(paint);
    return e;
}

DecorationElement capsuleElement(double width, double height, DecorationPaint paint)
{
    DecorationElement e;
    e.shape = DecorationElement::Shape::Capsule;
    e.frame = QRectF(-width / 2, -height / 2, width, height);
    // Half the shorter side makes the ends semicircles whichever way the capsule lies.
    e.radius = std::min(width, height) / 2;
    e.paint = std::move(paint);
    return e;
}

DecorationElement glyphElement(const QString &symbol, double pointSize, DecorationPaint paint)
{
    DecorationElement e;
    e.shape = DecorationElement::Shape::Glyph;
    e.glyph = symbol;
    e.pointSize = pointSize;
    e.frame = QRectF(-pointSize / 2, -pointSize / 2, pointSize, pointSize);
    e.paint = std::move(paint);
    return e;
}

bool isShowcaseStyle(DecorationStyle style)
{
    // Relies on the declaration order of the enum: a style placed before Runes counts as everyday,
    // one placed after it as showcase.
    return int(style) >= int(DecorationStyle::Runes);
}

DecorationScene decorationScene(const OrvaneDecoration &decoration, double size, double t, const QColor &accent)
{
    return isShowcaseStyle(decoration.style) ? showcaseScene(decoration, size, t, accent)
                                             : styleScene(decoration, size, t, accent);
}

} // namespace orvane

// The outlines and marks of the decoration drawings.

#include "decoration_shapes.h"

#include <QtMath>

#include <cmath>

namespace orvane {

namespace {

// Computes the outlines and the small composite marks that decorations are drawn with. Polygon,
// star and facet take their corners from a circle fitted into the given rectangle, the bolt from
// fractions of its sides, and all four are finished by closedPath. A mark is a list of elements
// built round its own origin and scaled by u, with later elements drawn over earlier ones; placed
// then moves the whole list to its spot.
struct Circle
{
    QPointF c;
    double r;
    QPointF at(double a) const { return {c.x() + r * std::cos(a), c.y() + r * std::sin(a)}; }
};

Circle inscribed(const QRectF &rect)
{
    // The shorter side decides, so a shape keeps its proportions in an oblong rectangle: 100 by 60
    // gives radius 30.
    return {rect.center(), std::min(rect.width(), rect.height()) / 2};
}

QPainterPath closedPath(const QList<QPointF> &points)
{
    QPainterPath path;
    // Reached when polygonPath or starPath is asked for no corners; first() must not be called on
    // an empty list.
    if (points.isEmpty()) {
        path.closeSubpath();
        return path;
    }
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    path.closeSubpath();
    return path;
}

DecorationElement rectElement(double w, double h, const QColor &color)
{
    DecorationElement e;
    e.shape = DecorationElement::Shape::RoundedRect;
    e.frame = QRectF(-w / 2, -h / 2, w, h);
    e.paint = DecorationPaint::solid(color);
    return e;
}

DecorationElement strokedDisc(double diameter, double width, const QColor &color)
{
    // The mark's circles are stroked on their outline.
    return ringElement(diameter, width, false, DecorationPaint::solid(color));
}

} // namespace

// The quarter turn taken off puts the first corner at the top, and the rest follow clockwise.
// Three sides give corners at -90, 30 and 150 degrees, so the base lies only half a radius below
// the centre.
QPainterPath polygonPath(const QRectF &rect, int sides)
{
    QList<QPointF> points;
    const Circle circle = inscribed(rect);
    for (int i = 0; i < sides; ++i)
        points.append(circle.at(double(i) / sides * 2 * M_PI - M_PI / 2));
    return closedPath(points);
}

QPainterPath starPath(const QRectF &rect, int points, double innerRatio)
{
    const int n = 2 * points;
    QList<QPointF> corners;
    const Circle outer = inscribed(rect);
    const Circle inner{outer.c, outer.r * innerRatio};
    for (int i = 0; i < n; ++i) {
        // Even steps are tips and odd ones notches. Five points make ten corners 36 degrees apart,
        // starting with a tip at the top.
        const double a = double(i) / n * 2 * M_PI - M_PI / 2;
        corners.append(i % 2 == 0 ? outer.at(a) : inner.at(a));
    }
    return closedPath(corners);
}

QPainterPath facetPath(const QRectF &rect)
{
    const Circle circle = inscribed(rect);
    // A thin wedge from the centre to the top of the circle, 0.2 radians wide; at radius 50 its
    // outer edge is about 10 long.
    return closedPath({circle.c, circle.at(-M_PI / 2 - 0.1), circle.at(-M_PI / 2 + 0.1)});
}

QPainterPath boltPath(const QRectF &r)
{
    const double w = r.width(), h = r.height();
    const double midX = r.center().x(), midY = r.center().y();
    // Width and height scale separately, so the bolt stretches with its rectangle. The points run
    // down the left side from the top tip to the bottom one and back up the right; another order
    // would make the outline cross itself.
    return closedPath({
        {midX + 0.18 * w, r.top()},
        {r.left() + 0.10 * w, midY + 0.06 * h},
        {midX - 0.02 * w, midY + 0.02 * h},
        {midX - 0.22 * w, r.bottom()},
        {r.right() - 0.06 * w, midY - 0.10 * h},
        {midX + 0.10 * w, midY - 0.04 * h},
    });
}

QList<DecorationElement> runeMark(const QColor &color, const QColor &accent, double u, int seed)
{
    DecorationElement tablet = rectElement(0.042 * u, 0.07 * u, faded(color, 0.9));
    tablet.radius = 0.012 * u;
    tablet.stroked = true;
    // Below u = 100 the floor takes over, so a small tablet keeps a visible outline.
    tablet.lineWidth = std::max(0.007 * u, 0.7);

    DecorationElement stroke
        = capsuleElement(0.026 * u, std::max(0.006 * u, 0.6), DecorationPaint::solid(faded(color, 0.75)));
    // Seeds 0, 1 and 2 tilt the stroke by -30, 0 and 30 degrees, then the pattern repeats. Tilting
    // before lifting turns it about its own middle.
    stroke.transform = spun((seed % 3) * 30.0 - 30.0) * QTransform::fromTranslate(0, -0.014 * u);

    DecorationElement dot = discElement(0.01 * u, DecorationPaint::solid(faded(accent, 0.95)));
    dot.transform = QTransform::fromTranslate(0, 0.016 * u);
    return {tablet, stroke, dot};
}

QList<DecorationElement> gearMark(const QColor &color, const QColor &accent, double u)
{
    QList<DecorationElement> layers{discElement(0.085 * u, DecorationPaint::solid(faded(accent, 0.75)))};
    for (int i = 0; i < 8; ++i) {
        DecorationElement tooth = rectElement(0.014 * u, 0.016 * u, faded(accent, 0.65));
        // Moved out first, then turned, so the teeth spread round the disc. Each spans 0.035u to
        // 0.051u from the centre and overlaps the disc's edge at 0.0425u.
        tooth.transform = QTransform::fromTranslate(0, -0.043 * u) * spun(i * 45.0);
        layers.append(tooth);
    }
    layers.append(discElement(0.034 * u, DecorationPaint::solid(QColor::fromRgbF(0, 0, 0, 0.45f))));
    layers.append(strokedDisc(0.085 * u, std::max(0.006 * u, 0.6), faded(color, 0.8)));
    return layers;
}

QList<DecorationElement> crownPoint(const QColor &color, const QColor &accent, double u, bool tall)
{
    const double w = (tall ? 0.075 : 0.058) * u, h = (tall ? 0.115 : 0.088) * u;
    DecorationElement triangle;
    triangle.shape = DecorationElement::Shape::Path;
    triangle.frame = QRectF(-w / 2, -h / 2, w, h);
    // The triangle fits a circle limited by the frame's width: a tall one at u = 100 has a frame
    // 7.5 by 11.5 and a radius of 3.75. The gradient below still spans the full frame height.
    triangle.path = polygonPath(triangle.frame, 3);
    // The gradient turns with the triangle, so the tip carries `color` and the base the accent.
    triangle.paint = DecorationPaint::linear({color, faded(accent, 0.7)}, {0, -h / 2}, {0, h / 2});
    // The half turn points the tip down, which is towards the centre once placedAt has moved the
    // mark outwards.
    triangle.transform = spun(180);

    DecorationElement jewel = discElement((tall ? 0.02 : 0.015) * u, DecorationPaint::solid(faded(Qt::white, 0.92)));
    // The triangle's half turn does not apply here, so positive y moves the jewel towards the tip.
    jewel.transform = QTransform::fromTranslate(0, (tall ? 0.028 : 0.021) * u);
    return {triangle, jewel};
}

QList<DecorationElement> snowFlake(const QColor &color, const QColor &accent, double u)
{
    QList<DecorationElement> layers;
    for (int i = 0; i < 6; ++i) {
        DecorationElement spoke
            = capsuleElement(std::max(0.007 * u, 0.6), 0.07 * u, DecorationPaint::solid(faded(color, 0.9)));
        // The shift is less than half the spoke's length, so the spokes reach 0.005u past the
        // centre and join there.
        spoke.transform = QTransform::fromTranslate(0, -0.03 * u) * spun(i * 60.0);
        DecorationElement branch
            = capsuleElement(std::max(0.005 * u, 0.5), 0.022 * u, DecorationPaint::solid(faded(color, 0.55)));
        // Both turns are about the flake's origin and add up, so each branch lies 38 degrees on
        // from its spoke, 0.052u out and pointing outwards.
        branch.transform = QTransform::fromTranslate(0, -0.052 * u) * spun(38) * spun(i * 60.0);
        layers.append(spoke);
        layers.append(branch);
    }
    layers.append(discElement(0.016 * u, DecorationPaint::solid(Qt::white)));
    layers.append(strokedDisc(0.045 * u, std::max(0.004 * u, 0.4), faded(accent, 0.5)));
    return layers;
}

QList<DecorationElement> placed(QList<DecorationElement> elements, const QTransform &placement, double opacity,
                                const DecorationShadow &shadow)
{
    for (DecorationElement &e : elements) {
        // The element's own transform comes first, which keeps the arrangement inside the mark
        // while the whole is moved.
        e.transform = e.transform * placement;
        // Multiplied, so an element already at 0.5 placed at 0.5 ends at 0.25.
        e.opacity *= opacity;
        // An absent shadow leaves the one an element already has. A present one goes on each
        // element separately.
        if (shadow.present())
            e.shadow = shadow;
    }
    return elements;
}

} // namespace orvane

/*
 * Renders the drawing descriptions with QPainter: outlines, rings, level arcs and patterns. Each
 * paint function brackets its work with save() and restore(), so pens, brushes, transforms and
 * opacity do not leak to the caller. A ring is built in layers, with softened glows first, then
 * the stroke, then the moon, all under one pose. strokeRing() serves both the glow and the ring
 * itself, which keeps their geometry identical.
 */
#include "art_painter.h"

#include "app/decorations/view/decoration_painter.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace orvane {

namespace {

// Flat caps keep dashes at their stated length; square ones would lengthen each dash by half a pen
// width at both ends and eat into the gaps. Qt measures dashes in pen widths, so a dash of 5 under
// a pen of 2 has to reach it as 2.5.
QPen strokePen(const QBrush &brush, double width, const QList<double> &dash = {})
{
    QPen pen(brush, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    if (!dash.isEmpty())
        pen.setDashPattern(dashInPenWidths(dash, width));
    return pen;
}

// Without angular stops the ring has one flat colour. Otherwise the gradient must be centred on
// the ring, or its colours would sweep around some other point.
QBrush ringBrush(const RingDrawing &ring, QPointF centre)
{
    if (ring.angularStops.isEmpty())
        return ring.color;
    QConicalGradient gradient = conicalGradient(DecorationPaint::angular(ring.angularStops));
    gradient.setCenter(centre);
    return gradient;
}

// The circle of the ring, stroked, in the ring's pose.
void strokeRing(QPainter &p, const RingDrawing &ring, QPointF centre, const QBrush &brush)
{
    const double half = ring.frameSide / 2;
    p.setPen(strokePen(brush, ring.lineWidth, ring.dash));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(centre.x() - half, centre.y() - half, ring.frameSide, ring.frameSide));
}

} // namespace

void paintOutline(QPainter &painter, const AvatarOutline &outline, const QColor &color, double lineWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke straddles the path, so a width of 4 reaches 2 beyond the outline's rectangle. Pen
    // and brush are both set in either branch because the painter arrives with whatever the caller
    // last used.
    if (lineWidth > 0) {
        painter.setPen(strokePen(color, lineWidth));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
    }
    painter.drawPath(outlinePath(outline));
    painter.restore();
}

QImage softened(const QImage &image, double radius)
{
    // The reduction grows with the radius and stops at 12, so a radius above 24 blurs no further,
    // and one of 2 or less causes no reduction. With a radius of 18, the factor is 9: a side of
    // 200 shrinks to 23, then to 11, and is stretched back to 200.
    const double factor = std::clamp(radius / 2.0, 1.0, 12.0);
    const QSize small(std::max(1, int(std::ceil(image.width() / factor))),
                      std::max(1, int(std::ceil(image.height() / factor))));
    QImage reduced = image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (factor > 1.5) // a second, smaller step rounds off the blocky edges of a single one
        reduced = reduced.scaled(std::max(1, small.width() / 2), std::max(1, small.height() / 2), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    return reduced.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void paintRing(QPainter &painter, const RingDrawing &ring, QPointF centre)
{
    if (ring.drawsNothing())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The pose: scale and turn about the centre, then the opacity of the whole ring.
    painter.translate(centre);
    // Calls made later act on the points first: the centre is moved to the origin, the ring is
    // scaled and turned there, and then moved back. Without the two translations the ring would
    // swing around the painter's origin.
    painter.rotate(ring.pose.rotation); // Qt's rotation is clockwise on screen, as the pose's
    painter.scale(ring.pose.scale, ring.pose.scale);
    painter.translate(-centre);
    // Multiplied, not replaced, so that an opacity already set by the caller still counts.
    painter.setOpacity(painter.opacity() * ring.pose.opacity);

    for (const RingGlow &glow : ring.glows) {
        // The glow: the stroke in the glow's colour on a picture of the painter's device, softened.
        const QTransform device = painter.deviceTransform();
        // The square root of the determinant is the length scale of the transform and ignores
        // rotation. A plain doubling has determinant 4 and gives 2, so a glow radius of 9 becomes
        // 18 device pixels.
        const double scale = std::sqrt(std::abs(device.determinant()));
        const QSize side(painter.device()->width(), painter.device()->height());
        QImage picture(side, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter offscreen(&picture);
            offscreen.setRenderHint(QPainter::Antialiasing);
            // The device transform already contains the pose, so the glow follows the ring's turn
            // and size.
            offscreen.setTransform(device);
            strokeRing(offscreen, ring, centre, glow.color);
        }
        painter.save();
        // The picture is in device pixels, so the transform is dropped to avoid applying it twice.
        // The opacity stays in force and fades the glow along with the ring.
        painter.resetTransform();
        painter.drawImage(QPointF(0, 0), softened(picture, glow.radius * scale));
        painter.restore();
    }
    strokeRing(painter, ring, centre, ringBrush(ring, centre));
    if (ring.moonDiameter > 0) {
        // The painter is still posed here, so the moon needs only its resting offset: a rotation
        // of 90 carries it from twelve to three o'clock.
        const QPointF moon = centre + ring.moonOffset;
        const double r = ring.moonDiameter / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ring.moonColor);
        painter.drawEllipse(moon, r, r);
    }
    painter.restore();
}

void paintLevelArc(QPainter &painter, const LevelRing &ring, QPointF centre)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(ring.arcColor, ring.arcWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double half = ring.arcSide / 2;
    const QRectF box(centre.x() - half, centre.y() - half, ring.arcSide, ring.arcSide);
    const QtArc arc = qtArcAngles(ring.fraction);
    // Qt counts sixteenths of a degree.
    painter.drawArc(box, int(std::lround(arc.start * 16)), int(std::lround(arc.span * 16)));
    painter.restore();
}

void paintPattern(QPainter &painter, const PatternDrawing &d, double width, double height)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ink = d.ink;
    // Replaces the ink's own alpha with the pattern's opacity instead of multiplying the two.
    ink.setAlphaF(float(d.inkOpacity));
    switch (d.pattern) {
    case ProfilePattern8::mesh: {
        QLinearGradient gradient(QPointF(0, 0), QPointF(width, height));
        const qsizetype n = d.meshStops.size();
        // Spreads the stops evenly, three of them landing at 0, 0.5 and 1. A single stop sits at
        // 0, which avoids dividing by zero.
        for (qsizetype k = 0; k < n; ++k)
            gradient.setColorAt(n == 1 ? 0 : double(k) / double(n - 1), d.meshStops[k]);
        painter.fillRect(QRectF(0, 0, width, height), gradient);
        break;
    }
    case ProfilePattern8::grid: {
        QPainterPath path;
        for (const QLineF &line : d.gridLines) {
            path.moveTo(line.p1());
            path.lineTo(line.p2());
        }
        // Stroking all lines as one path lays translucent ink once, so the crossings do not come
        // out darker.
        painter.strokePath(path, strokePen(ink, d.lineWidth));
        break;
    }
    case ProfilePattern8::dots:
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        for (const QRectF &dot : d.dots)
            painter.drawEllipse(dot);
        break;
    case ProfilePattern8::waves:
        painter.setBrush(Qt::NoBrush);
        painter.setPen(strokePen(ink, d.lineWidth));
        for (const QPolygonF &line : d.waves)
            painter.drawPolyline(line);
        break;
    case ProfilePattern8::stars:
        painter.setPen(Qt::NoPen);
        for (const PatternStar &star : d.stars) {
            // Starts again from the plain ink because opacity varies from star to star.
            QColor color = d.ink;
            color.setAlphaF(float(star.opacity));
            painter.setBrush(color);
            painter.drawEllipse(star.circle);
        }
        break;
    case ProfilePattern8::solid:
        break;
    }
    painter.restore();
}

} // namespace orvane

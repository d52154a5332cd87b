// The decoration painter. Shadows and blurs are drawn through a small offscreen picture made at a lower
// resolution and scaled back up smoothly, which costs little enough for a 24 Hz clock over many items.

#include "decoration_painter.h"

#include "app/kit/symbols.h"

#include <QFont>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace orvane {

namespace {

QBrush brushOf(const DecorationPaint &paint)
{
    using Kind = DecorationPaint::Kind;
    const qsizetype n = paint.colors.size();
    if (n == 0)
        return Qt::NoBrush;
    switch (paint.kind) {
    case Kind::Solid:
        return paint.colors.first();
    case Kind::Angular:
        return conicalGradient(paint);
    case Kind::Radial: {
        QRadialGradient gradient(QPointF(0, 0), std::max(paint.toRadius, 0.001));
        const double from = std::clamp(paint.fromRadius / std::max(paint.toRadius, 0.001), 0.0, 1.0);
        for (qsizetype k = 0; k < n; ++k)
            gradient.setColorAt(n == 1 ? 1 : from + (1 - from) * double(k) / double(n - 1), paint.colors[k]);
        return gradient;
    }
    case Kind::Linear: {
        QLinearGradient gradient(paint.start, paint.end);
        for (qsizetype k = 0; k < n; ++k)
            gradient.setColorAt(n == 1 ? 1 : double(k) / double(n - 1), paint.colors[k]);
        return gradient;
    }
    }
    return Qt::NoBrush;
}

QBrush silhouetteBrush(const DecorationElement &e, const QColor &color)
{
    Q_UNUSED(e);
    return color;
}

// Draws one element in its own coordinates; the painter already holds its transform.
void drawShape(QPainter &p, const DecorationElement &e, const QBrush &brush)
{
    using Shape = DecorationElement::Shape;
    if (e.shape == Shape::Glyph) {
        QFont font(symbolFontFamily());
        font.setPixelSize(std::max(1, int(std::lround(e.pointSize))));
        p.setFont(font);
        p.setPen(QPen(brush, 1));
        const QRectF box(-e.pointSize, -e.pointSize, 2 * e.pointSize, 2 * e.pointSize);
        p.drawText(box, Qt::AlignCenter, symbolGlyph(e.glyph));
        return;
    }
    if (e.stroked) {
        QPen pen(brush, e.lineWidth, Qt::SolidLine, e.roundCaps ? Qt::RoundCap : Qt::FlatCap,
                 e.roundJoins ? Qt::RoundJoin : Qt::MiterJoin);
        pen.setMiterLimit(10);
        if (!e.dash.isEmpty() && e.lineWidth > 0)
            pen.setDashPattern(dashInPenWidths(e.dash, e.lineWidth));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
    }
    switch (e.shape) {
    case Shape::Ellipse:
        p.drawEllipse(e.frame);
        break;
    case Shape::Capsule:
    case Shape::RoundedRect:
        p.drawRoundedRect(e.frame, e.radius, e.radius);
        break;
    case Shape::Path:
        p.drawPath(e.path);
        break;
    case Shape::Glyph:
        break;
    }
}

void drawElement(QPainter &p, const DecorationElement &e, const QTransform &base, const QBrush &brush, double opacity)
{
    p.save();
    p.setTransform(e.transform * base);
    p.setOpacity(opacity);
    drawShape(p, e, brush);
    p.restore();
}

// An offscreen picture of the region `base` maps the drawing into, at a resolution divided by `factor`,
// handed to `draw` with the matching transform, then laid back over `target` smoothly scaled.
template<typename Draw>
void throughBlur(QPainter &target, const QRectF &region, double radiusPx, Draw draw)
{
    // A soft edge as wide as the radius: drawing at 1/factor and scaling up smears about that much.
    const double factor = std::clamp(radiusPx / 2.0, 1.0, 12.0);
    const QSize small(std::max(1, int(std::ceil(region.width() / factor))),
                      std::max(1, int(std::ceil(region.height() / factor))));
    QImage image(small, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1 / factor, 1 / factor);
        p.translate(-region.topLeft());
        draw(p);
    }
    if (factor > 1.5) {
        // A second, smaller step rounds off the blocky edges of a single scale.
        image = image.scaled(std::max(1, small.width() / 2), std::max(1, small.height() / 2), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    }
    target.save();
    target.resetTransform();
    target.setRenderHint(QPainter::SmoothPixmapTransform);
    target.drawImage(region, image);
    target.restore();
}

struct Surface
{
    QPainter &painter;
    QTransform base; // drawing points to device pixels
    QRectF region;   // the device pixels the drawing may touch
    double scale;    // device pixels per point
};

void paintLayers(const Surface &surface, const DecorationScene &scene)
{
    QPainter &p = surface.painter;
    for (const DecorationLayer &layer : scene.layers) {
        // All shadows of a layer share one blurred picture.
        double radius = 0;
        int shadowed = 0;
        for (const DecorationElement &e : layer.elements)
            if (e.shadow.present()) {
                radius += e.shadow.radius;
                ++shadowed;
            }
        if (shadowed > 0) {
            throughBlur(p, surface.region, radius / shadowed * surface.scale, [&](QPainter &offscreen) {
                const QTransform base = surface.base * offscreen.transform();
                for (const DecorationElement &e : layer.elements)
                    if (e.shadow.present())
                        drawElement(offscreen, e, base, silhouetteBrush(e, e.shadow.color), e.opacity);
            });
        }
        for (const DecorationElement &e : layer.elements) {
            if (e.blur > 0) {
                throughBlur(p, surface.region, e.blur * surface.scale, [&](QPainter &offscreen) {
                    drawElement(offscreen, e, surface.base * offscreen.transform(), brushOf(e.paint), e.opacity);
                });
            } else {
                drawElement(p, e, surface.base, brushOf(e.paint), e.opacity);
            }
        }
    }
}

} // namespace

QConicalGradient conicalGradient(const DecorationPaint &paint)
{
    QConicalGradient gradient(QPointF(0, 0), 0);
    const qsizetype n = paint.colors.size();
    for (qsizetype k = 0; k < n; ++k) {
        const double clockwise = n == 1 ? 0 : double(k) / double(n - 1);
        gradient.setColorAt(1 - clockwise, paint.colors[k]);
    }
    return gradient;
}

QList<qreal> dashInPenWidths(const QList<double> &dash, double width)
{
    QList<qreal> pattern;
    for (double length : dash)
        pattern.append(std::max(length, 0.001) / width);
    if (pattern.size() % 2 == 1)
        pattern.append(pattern.last());
    return pattern;
}

void paintDecorationScene(QPainter &painter, const DecorationScene &scene, QPointF origin)
{
    const QTransform device = painter.deviceTransform();
    const double scale = std::sqrt(std::abs(device.determinant()));
    const QTransform base = QTransform::fromTranslate(origin.x(), origin.y()) * device;
    const QRectF region = QRectF(0, 0, painter.device()->width(), painter.device()->height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!scene.shadow.present()) {
        paintLayers({painter, base, region, scale}, scene);
        painter.restore();
        return;
    }
    // A shadow of the whole drawing: the drawing's own alpha in the shadow's colour, blurred, under it.
    QImage drawing(region.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    {
        QPainter offscreen(&drawing);
        offscreen.setRenderHint(QPainter::Antialiasing);
        paintLayers({offscreen, base, region, scale}, scene);
    }
    QImage silhouette = drawing;
    {
        QPainter tint(&silhouette);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(silhouette.rect(), scene.shadow.color);
    }
    throughBlur(painter, region, scene.shadow.radius * scale,
                [&](QPainter &offscreen) { offscreen.drawImage(region, silhouette); });
    painter.resetTransform();
    painter.drawImage(region, drawing);
    painter.restore();
}

QImage renderDecorationScene(const DecorationScene &scene, double extent, double scale)
{
    const int side = std::max(1, int(std::ceil(extent * scale)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    const double inset = (extent - scene.size) / 2;
    paintDecorationScene(painter, scene, QPointF(inset, inset));
    return image;
}

} // namespace orvane

// The banner painter.

#include "banner_painter.h"

#include <QLinearGradient>

#include <cmath>

namespace orvane {

namespace {

// A blur's radius is taken as twice its standard deviation.
constexpr double sigmaPerRadius = 0.5;
// A layer is blurred at a resolution where its deviation is about this many pixels: cheap at any radius.
constexpr double workingSigma = 2.5;

// Draws one mark in its own coordinates, on the banner itself or on a blurred layer's small image.
// Saving and restoring keeps one mark's transform, opacity and pen from reaching the next.
void drawMark(QPainter &painter, const BannerMark &mark)
{
    painter.save();
    // Combining puts the mark's transform in front of the one already set. Replacing it would lose
    // the scale and shift that paintScene gives the offscreen painter.
    painter.setTransform(mark.transform, true);
    painter.setOpacity(painter.opacity() * mark.opacity);
    if (mark.shape == BannerMark::Shape::Line) {
        painter.setPen(QPen(mark.color, mark.lineWidth, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(mark.line);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark.color);
        switch (mark.shape) {
        case BannerMark::Shape::Ellipse:
            painter.drawEllipse(mark.rect);
            break;
        case BannerMark::Shape::Rect:
            painter.drawRect(mark.rect);
            break;
        case BannerMark::Shape::Path:
            painter.drawPath(mark.path);
            break;
        // Lines are handled above; the case is here so that the switch names every shape.
        case BannerMark::Shape::Line:
            break;
        }
    }
    painter.restore();
}

// The upright rectangle around a mark in the banner's points, after its transform; a turned mark
// gets the box around its turned corners.
QRectF markBounds(const BannerMark &mark)
{
    switch (mark.shape) {
    case BannerMark::Shape::Ellipse:
    case BannerMark::Shape::Rect:
        return mark.transform.mapRect(mark.rect);
    case BannerMark::Shape::Path:
        return mark.transform.mapRect(mark.path.boundingRect());
    case BannerMark::Shape::Line: {
        // Without the pad a level or upright line would have no area. A line from (0, 5) to (10,
        // 5) of width 1 gives x from -0.5 to 10.5 and y from 4.5 to 5.5. Normalizing comes first,
        // so that the pad grows the box even when the line runs backwards.
        const double pad = mark.lineWidth / 2;
        return mark.transform.mapRect(
            QRectF(mark.line.p1(), mark.line.p2()).normalized().adjusted(-pad, -pad, pad, pad));
    }
    }
    return {};
}

// Replaces each pixel by the mean of the 2 * radius + 1 pixels around it, along rows or columns. A
// running sum makes the cost independent of the radius. The pixels must be 32-bit and
// premultiplied: averaging the channels separately would otherwise let the colour of transparent
// pixels bleed in.
void boxPass(QImage &image, int radius, bool horizontal)
{
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    const int window = 2 * radius + 1;
    QList<quint32> line(length);
    for (int n = 0; n < lines; ++n) {
        auto at = [&](int k) -> quint32 & {
            const int x = horizontal ? k : n;
            const int y = horizontal ? n : k;
            return reinterpret_cast<quint32 *>(image.scanLine(y))[x];
        };
        // The sum still needs original values behind k after those pixels have been overwritten,
        // so it reads from this copy.
        for (int k = 0; k < length; ++k)
            line[k] = at(k);
        // Beyond the ends lies transparency, as around the layer's region.
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int k, int sign) {
            if (k < 0 || k >= length)
                return;
            const quint32 p = line[k];
            for (int c = 0; c < 4; ++c)
                sum[c] += sign * int((p >> (8 * c)) & 0xff);
        };
        for (int k = -radius; k <= radius; ++k)
            add(k, 1);
        for (int k = 0; k < length; ++k) {
            quint32 out = 0;
            for (int c = 0; c < 4; ++c)
                out |= quint32((sum[c] + window / 2) / window) << (8 * c);
            at(k) = out;
            // Moves the window from k to k + 1 once k is written: the leftmost pixel leaves and
            // the next one on the right enters.
            add(k - radius, -1);
            add(k + radius + 1, 1);
        }
    }
}

} // namespace

void blurImage(QImage &image, double sigma)
{
    if (sigma <= 0 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Three box passes of radius r spread a point with a variance of r(r + 1).
    const int radius = std::max(1, int(std::lround(std::sqrt(sigma * sigma + 0.25) - 0.5)));
    // For a sigma of 2.5 the radius is 2, whose variance of 2 * 3 = 6 is a deviation of about
    // 2.45. The radius is at least 1, so even a tiny positive sigma spreads by about 1.4 pixels.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, radius, true);
        boxPass(image, radius, false);
    }
}

void paintGradient(QPainter &painter, const BannerGradient &gradient, QSizeF size)
{
    QLinearGradient linear(gradient.start, gradient.end);
    linear.setColorAt(0, gradient.from);
    linear.setColorAt(1, gradient.to);
    painter.fillRect(QRectF(QPointF(0, 0), size), linear);
}

void paintSparkles(QPainter &painter, QSizeF size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor white(Qt::white);
    white.setAlphaF(float(sparkleOpacity));
    painter.setBrush(white);
    for (const QRectF &dot : bannerSparkles(size))
        painter.drawEllipse(dot);
    painter.restore();
}

// Paints the layers in list order, later ones on top. `scale` must be above zero, since the size
// of a blurred layer is divided by a value derived from it.
void paintScene(QPainter &painter, const BannerScene &scene, QSizeF size, double scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    for (const BannerLayer &layer : scene.layers) {
        if (layer.blur <= 0) {
            for (const BannerMark &mark : layer.marks)
                drawMark(painter, mark);
            continue;
        }
        // Only the part of the banner the layer's marks reach, with room for the blur to spread.
        const double sigma = layer.blur * sigmaPerRadius;
        QRectF region;
        for (const BannerMark &mark : layer.marks)
            region |= markBounds(mark);
        // Three deviations hold nearly all of the blur. The banner is grown by the same margin
        // before the cut, because a mark just outside the edge can still blur into view.
        region = region.adjusted(-3 * sigma, -3 * sigma, 3 * sigma, 3 * sigma)
                     .intersected(QRectF(-3 * sigma, -3 * sigma, size.width() + 6 * sigma, size.height() + 6 * sigma));
        if (region.isEmpty())
            continue;
        // With a blur of 26 and a scale of 2, sigma is 13, factor 10.4 and pixels about 0.19 per
        // point, so the blur below runs at 2.5 pixels. A small blur keeps factor 1 and is drawn at
        // full device resolution.
        const double factor = std::max(1.0, sigma * scale / workingSigma);
        const double pixels = scale / factor;
        QImage small(std::max(1, int(std::ceil(region.width() * pixels))),
                     std::max(1, int(std::ceil(region.height() * pixels))), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialized memory.
        small.fill(Qt::transparent);
        {
            // The inner scope ends this painter before blurImage works on the pixels.
            QPainter offscreen(&small);
            offscreen.setRenderHint(QPainter::Antialiasing);
            // The painter applies the later call first: the region's corner moves to the origin,
            // then the points shrink to pixels.
            offscreen.scale(pixels, pixels);
            offscreen.translate(-region.topLeft());
            for (const BannerMark &mark : layer.marks)
                drawMark(offscreen, mark);
        }
        blurImage(small, sigma * pixels);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target size comes from the rounded-up image, not from the region, so the marks keep
        // their scale: 378 points at 0.1923 need 73 pixels, which are laid back over about 379.6
        // points.
        painter.drawImage(QRectF(region.topLeft(), QSizeF(small.width() / pixels, small.height() / pixels)), small);
        painter.restore();
    }
    painter.restore();
}

} // namespace orvane

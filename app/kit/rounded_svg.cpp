/*
 * Cuts a drawing to a rounded shape by rendering it into an off-screen image and filling the shape
 * with that image as a brush. The item keeps a renderer for its source and draws through the same
 * function on each paint. A changed source or radius schedules a repaint.
 */
#include "rounded_svg.h"

#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace orvane {

Q_LOGGING_CATEGORY(lcRoundedSvg, "orvane.kit.svg")

void paintRounded(QPainter &painter, const QRectF &box, qreal radius,
                  const std::function<void(QPainter &, const QRectF &)> &draw)
{
    if (box.isEmpty())
        return;
    // The picture is drawn at the device's resolution, then used as the brush of the rounded shape.
    const qreal scale = std::max(1.0, painter.deviceTransform().m11());
    QImage picture(int(std::ceil(box.width() * scale)), int(std::ceil(box.height() * scale)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The inner block ends this painter before its image becomes a brush.
        QPainter onPicture(&picture);
        onPicture.setRenderHint(QPainter::Antialiasing);
        onPicture.scale(scale, scale);
        draw(onPicture, QRectF(QPointF(0, 0), box.size()));
    }
    QBrush brush(picture);
    // Undoes the scale: at 2, a 100 x 40 box has a 200 x 80 picture, which the brush shows at 100
    // x 40 from the box's corner.
    brush.setTransform(QTransform::fromTranslate(box.x(), box.y()).scale(1 / scale, 1 / scale));
    // In a 100 x 40 box a radius of 30 becomes 20; a negative one becomes 0.
    const qreal corner = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, corner, corner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, brush);
}

RoundedSvgItem::RoundedSvgItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

// Defined here because deleting the renderer needs its full type, which the header only declares.
RoundedSvgItem::~RoundedSvgItem() = default;

void RoundedSvgItem::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    m_renderer = std::make_unique<QSvgRenderer>(source);
    // An unreadable source leaves no renderer, so nothing is painted, yet the property keeps the
    // new path.
    if (!m_renderer->isValid()) {
        qCWarning(lcRoundedSvg) << "could not read the picture" << source;
        m_renderer.reset();
    }
    emit sourceChanged();
    update();
}

void RoundedSvgItem::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedSvgItem::paint(QPainter *painter)
{
    if (!m_renderer)
        return;
    paintRounded(*painter, QRectF(0, 0, width(), height()), m_radius,
                 [this](QPainter &onPicture, const QRectF &box) { m_renderer->render(&onPicture, box); });
}

} // namespace orvane

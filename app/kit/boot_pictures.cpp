#include "boot_pictures.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orvane {

namespace {

qreal clamp01(qreal value)
{
    return std::clamp(value, 0.0, 1.0);
}

// 0 below `edge0`, 1 above `edge1`, and the smooth cubic step between.
qreal smoothStep(qreal edge0, qreal edge1, qreal x)
{
    const qreal t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// The backdrop's light is smooth from its middle to its edge, so it is painted at this fraction of the
// item's size in each direction and drawn scaled up, which looks the same: the first frame paints and
// uploads a sixteenth of the window's pixels for it.
constexpr qreal backdropScale = 0.25;

} // namespace

BootBackdropItem::BootBackdropItem(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void BootBackdropItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    const QSize picture(int(std::ceil(newGeometry.width() * backdropScale)),
                        int(std::ceil(newGeometry.height() * backdropScale)));
    if (!picture.isEmpty())
        setTextureSize(picture);
}

void BootBackdropItem::setInnerColor(const QColor &color)
{
    if (std::exchange(m_inner, color) == color)
        return;
    emit innerColorChanged();
    update();
}

void BootBackdropItem::setMiddleColor(const QColor &color)
{
    if (std::exchange(m_middle, color) == color)
        return;
    emit middleColorChanged();
    update();
}

void BootBackdropItem::setLightRadius(qreal radius)
{
    if (std::exchange(m_radius, radius) == radius)
        return;
    emit lightRadiusChanged();
    update();
}

void BootBackdropItem::paint(QPainter *painter)
{
    if (m_radius <= 0)
        return;
    QRadialGradient light(boundingRect().center(), m_radius);
    light.setColorAt(0, m_inner);
    light.setColorAt(0.5, m_middle);
    light.setColorAt(1, Qt::transparent);
    painter->fillRect(boundingRect(), light);
}

BootRingItem::BootRingItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void BootRingItem::setStartColor(const QColor &color)
{
    if (std::exchange(m_start, color) == color)
        return;
    emit startColorChanged();
    update();
}

void BootRingItem::setEndColor(const QColor &color)
{
    if (std::exchange(m_end, color) == color)
        return;
    emit endColorChanged();
    update();
}

void BootRingItem::setLineWidth(qreal width)
{
    if (std::exchange(m_lineWidth, width) == width)
        return;
    emit lineWidthChanged();
    update();
}

void BootRingItem::paint(QPainter *painter)
{
    const QRectF box = boundingRect();
    QLinearGradient colours(box.topLeft(), box.bottomRight());
    colours.setColorAt(0, m_start);
    colours.setColorAt(1, m_end);
    painter->setRenderHint(QPainter::Antialiasing);
    // The line lies inside the item, as a rectangle's border does.
    painter->setPen(QPen(QBrush(colours), m_lineWidth));
    painter->setBrush(Qt::NoBrush);
    const qreal half = m_lineWidth / 2;
    painter->drawEllipse(box.adjusted(half, half, -half, -half));
}

BootGlowItem::BootGlowItem(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void BootGlowItem::reshape()
{
    const qreal margin = m_glowRadius + corner();
    setImplicitSize(m_shape.width() + 2 * margin, m_shape.height() + 2 * margin);
    update();
}

qreal BootGlowItem::corner() const
{
    return std::clamp(m_cornerRadius, 0.0, std::min(m_shape.width(), m_shape.height()) / 2 + m_glowRadius);
}

void BootGlowItem::setShapeSize(const QSizeF &size)
{
    if (std::exchange(m_shape, size) == size)
        return;
    emit shapeSizeChanged();
    reshape();
}

void BootGlowItem::setColor(const QColor &color)
{
    if (std::exchange(m_color, color) == color)
        return;
    emit colorChanged();
    reshape();
}

void BootGlowItem::setGlowRadius(qreal radius)
{
    if (std::exchange(m_glowRadius, radius) == radius)
        return;
    emit glowRadiusChanged();
    reshape();
}

void BootGlowItem::setCornerRadius(qreal radius)
{
    if (std::exchange(m_cornerRadius, radius) == radius)
        return;
    emit cornerRadiusChanged();
    reshape();
}

void BootGlowItem::setSpread(qreal spread)
{
    if (std::exchange(m_spread, spread) == spread)
        return;
    emit spreadChanged();
    reshape();
}

void BootGlowItem::paint(QPainter *painter)
{
    if (m_shape.isEmpty() || width() <= 0 || height() <= 0)
        return;
    // The picture covers the item, the rectangle with its margins of glow and corner on every side. Across
    // each axis the strength rises smoothly from the picture's edge over the falloff, which holds the glow
    // and both corners, and the two axes multiply, which rounds the corners; the spread then sharpens it.
    const qreal corner = this->corner();
    const QRectF area = boundingRect();
    const qreal inverseSpread = 1 - m_spread;
    const qreal falloff = inverseSpread * inverseSpread * m_glowRadius + corner * 2;
    const qreal spread = m_spread / 2;
    const qreal scale = std::max(1.0, painter->deviceTransform().m11());
    const int columns = int(std::ceil(area.width() * scale));
    const int rows = int(std::ceil(area.height() * scale));
    QImage picture(columns, rows, QImage::Format_ARGB32_Premultiplied);
    const auto strength = [&](int pixel, int pixels) {
        const qreal along = (pixel + 0.5) / pixels;
        const qreal fromEdge = (0.5 - std::abs(0.5 - along)) * (pixels / scale);
        return smoothStep(0, falloff, fromEdge);
    };
    std::vector<qreal> across(columns);
    for (int column = 0; column < columns; ++column)
        across[column] = strength(column, columns);
    for (int row = 0; row < rows; ++row) {
        const qreal down = strength(row, rows);
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(row));
        for (int column = 0; column < columns; ++column) {
            const qreal lit = clamp01((across[column] * down - spread) / (1 - 2 * spread));
            const qreal alpha = m_color.alphaF() * lit * lit;
            line[column] = qPremultiply(qRgba(m_color.red(), m_color.green(), m_color.blue(), qRound(alpha * 255)));
        }
    }
    painter->drawImage(area, picture);
}

} // namespace orvane

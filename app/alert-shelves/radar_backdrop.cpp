/*
 * Paints the banner backdrop as four layers over the same box, each blending onto the one before:
 * the opaque or translucent background, a sideways tint, a central glow and a downward fade. The
 * setters funnel into a compare, store, signal and repaint step, so setting an equal value costs
 * no new texture.
 */
#include "radar_backdrop.h"

#include "app/kit/rounded_svg.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace orvane {

namespace {

// Replaces the colour's own alpha instead of multiplying it, so a half-transparent tint still
// gives exactly the alpha passed here.
QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

RadarBackdropItem::RadarBackdropItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void RadarBackdropItem::set(QColor &member, const QColor &color)
{
    if (color == member)
        return;
    member = color;
    emit lookChanged();
    update();
}

void RadarBackdropItem::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    emit lookChanged();
    update();
}

void RadarBackdropItem::paint(QPainter *painter)
{
    paintRounded(*painter, QRectF(0, 0, width(), height()), m_radius, [this](QPainter &on, const QRectF &box) {
        on.fillRect(box, m_background);
        QLinearGradient across(box.topLeft(), box.topRight());
        across.setColorAt(0, withAlpha(m_tint, 0.34));
        across.setColorAt(0.5, withAlpha(m_tint, 0.54));
        across.setColorAt(1, withAlpha(m_tint, 0.26));
        on.fillRect(box, across);
        // The glow is an ellipse half the width across and 0.7 of the height tall, its centre lifted by
        // 3.75 % of the height: a unit circle stretched to it.
        QRadialGradient glow(QPointF(0, 0), 1);
        glow.setColorAt(0, withAlpha(m_secondary, 0.36));
        glow.setColorAt(1, Qt::transparent);
        QBrush glowBrush(glow);
        // The scale acts on the unit circle first and the translation after it. A 400 by 100 box
        // gets radii of 200 and 70 around (200, 46.25).
        glowBrush.setTransform(QTransform::fromTranslate(box.center().x(), box.center().y() - 0.0375 * box.height())
                                   .scale(0.5 * box.width(), 0.7 * box.height()));
        on.fillRect(box, glowBrush);
        QLinearGradient down(box.topLeft(), box.bottomLeft());
        down.setColorAt(0, Qt::transparent);
        down.setColorAt(1, withAlpha(m_background, 0.72));
        on.fillRect(box, down);
    });
}

} // namespace orvane

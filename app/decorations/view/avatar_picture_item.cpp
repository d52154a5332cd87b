// The inline avatar picture.

#include "avatar_picture_item.h"

#include "avatar_rules.h"

#include <QPainter>
#include <QPainterPath>

namespace orvane {

AvatarPictureItem::AvatarPictureItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AvatarPictureItem::setRaw(const QString &raw)
{
    if (raw == m_raw)
        return;
    m_raw = raw;
    // Text that yields no picture leaves a null image, which `valid` and paint() test, so the
    // previous picture does not linger.
    m_image = inlinePicture(raw, avatarPicturePixels, Qt::KeepAspectRatioByExpanding).value_or(QImage());
    // `valid` is notified by this signal too, so the image has to be in place before it is sent.
    emit rawChanged();
    update();
}

void AvatarPictureItem::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const QRectF box(0, 0, width(), height());
    QPainterPath circle;
    circle.addEllipse(box);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(circle);
    // Scaled to fill, the aspect kept: the circle crops what overflows.
    const QSizeF filled = QSizeF(m_image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    // A 200x100 picture in a 50x50 item is filled to 100x50 and drawn from x = -25, losing 25 at
    // each side.
    painter->drawImage(QRectF(box.center().x() - filled.width() / 2, box.center().y() - filled.height() / 2,
                              filled.width(), filled.height()),
                       m_image);
}

} // namespace orvane

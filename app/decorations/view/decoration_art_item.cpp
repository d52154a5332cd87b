// The decoration item and its cache of still pictures.

#include "decoration_art_item.h"

#include "decoration_clock.h"
#include "decoration_painter.h"

#include "app/decorations/decoration.h"
#include "app/kit/kit_types.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>

namespace orvane {

namespace {

// Shared by all items and never reset, so a measurement has to compare the values before and
// after.
qint64 stillDrawn = 0;
qint64 movingDrawn = 0;

// Still art is the same for one decoration, size, scale and accent: the shop's rows and the picker's
// tiles reuse it as they scroll back into view. Costs are in kilobytes.
QCache<QString, QImage> &stillCache()
{
    // The limit is 48 MB. A 152x152 picture at 4 bytes a pixel costs 90, so about 546 of them fit
    // before the least recently used are dropped.
    static QCache<QString, QImage> cache(48 * 1024);
    return cache;
}

QColor paletteAccent()
{
    return KitServices::palette ? KitServices::palette->accent() : QColor(0x8e, 0x5c, 0xf7);
}

} // namespace

DecorationArtItem::DecorationArtItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(&m_clock, &ClockFollower::movingChanged, this, &DecorationArtItem::movingChanged);
    // The accent is part of the cache key, so a redraw after a palette change picks or makes a
    // picture in the new colour.
    if (KitServices::palette)
        connect(KitServices::palette, &OrvanePaletteStore::changed, this, [this] { update(); });
}

void DecorationArtItem::setDecorationId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    emit changed();
    update();
}

void DecorationArtItem::setDrawSize(double size)
{
    if (qFuzzyCompare(size, m_size))
        return;
    m_size = size;
    emit changed();
    update();
}

void DecorationArtItem::setAnimated(bool animated)
{
    if (animated == m_animated)
        return;
    m_animated = animated;
    emit changed();
    // Has to come after m_animated is stored, because the follower's condition reads that field.
    m_clock.follow();
    update();
}

void DecorationArtItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    // Visibility and window are the two conditions of follow() that change outside this class;
    // without this a hidden item would stay subscribed.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        m_clock.follow();
}

void DecorationArtItem::paint(QPainter *painter)
{
    const std::optional<OrvaneDecoration> decoration = OrvaneDecoration::lookup(m_id);
    if (!decoration || m_size <= 0 || width() <= 0)
        return;
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const double extent = std::min(width(), height());
    const QColor accent = paletteAccent();
    // The largest centred square: a 100x60 item draws 60x60 from (20, 0).
    const QRectF target((width() - extent) / 2, (height() - extent) / 2, extent, extent);
    // Moving frames bypass the cache, since each has its own time and would only push still
    // pictures out.
    if (m_clock.moving()) {
        const double t = m_clock.now();
        ++movingDrawn;
        painter->drawImage(target,
                           renderDecorationScene(decorationScene(*decoration, m_size, t, accent), extent, scale));
        return;
    }
    // Everything that alters a still picture has to be in this key. The time is left out because
    // it is the same for all of them.
    const QString key
        = QStringLiteral("%1|%2|%3|%4|%5").arg(m_id).arg(m_size).arg(extent).arg(scale).arg(accent.rgba());
    if (const QImage *cached = stillCache().object(key)) {
        painter->drawImage(target, *cached);
        return;
    }
    ++stillDrawn;
    auto *image = new QImage(
        renderDecorationScene(decorationScene(*decoration, m_size, DecorationClock::stillTime, accent), extent, scale));
    // Drawn before the insert, which hands the picture to the cache: QCache deletes at once an
    // object that costs more than its whole limit.
    painter->drawImage(target, *image);
    // The division rounds down, so a 10x10 picture of 400 bytes would cost 0 and not count towards
    // the limit; hence at least 1.
    stillCache().insert(key, image, std::max<qsizetype>(1, image->sizeInBytes() / 1024));
}

qint64 DecorationArtItem::stillPicturesDrawn()
{
    return stillDrawn;
}

qint64 DecorationArtItem::movingFramesDrawn()
{
    return movingDrawn;
}

} // namespace orvane

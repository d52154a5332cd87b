/*
 * Turns property changes on the Quick items into repaints, and paints by turning an item's plain
 * values into a drawing description for the painter functions to render. Still rings and patterns
 * go through paintCached(), which shares pictures between items under a key made of look, size and
 * scale; outlines, level arcs and moving rings are painted directly. The ring item hands its clock
 * follower ringMoves() as the test for motion, and while painting reads moving() and now() back
 * from it. The picture cache and both counters belong to the whole process.
 */
#include "art_items.h"

#include "art_painter.h"

#include "app/decorations/view/decoration_clock.h"
#include "app/kit/kit_types.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>

namespace orvane {

namespace {

// Counts cache misses, not paints: a still picture served from the cache leaves it unchanged.
qint64 stillDrawn = 0;
qint64 movingDrawn = 0;

// The designer shows every ring and pattern as a tile, and the header repeats them: the same look at the
// same size is drawn once. Costs are in kilobytes.
QCache<QString, QImage> &stillCache()
{
    // The limit is 16 * 1024 kilobytes, so 16 MB of pixels. A 400 by 400 picture at 4 bytes a
    // pixel costs 625 of it.
    static QCache<QString, QImage> cache(16 * 1024);
    return cache;
}

// Item is the concrete class, since changed() is declared in each subclass and not in ArtItem. The
// early return keeps a binding that writes the same value from causing a signal and a repaint.
template<typename Item>
void setIfChanged(Item *item, auto &field, const auto &value)
{
    if (field == value)
        return;
    field = value;
    emit item->changed();
    item->update();
}

} // namespace

ArtItem::ArtItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Without a palette at construction the item is never connected. Passing `this` as context
    // ends the connection together with the item.
    if (KitServices::palette)
        connect(KitServices::palette, &OrvanePaletteStore::changed, this, [this] { update(); });
}

qint64 ArtItem::stillPicturesDrawn()
{
    return stillDrawn;
}

double ArtItem::pixelScale() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

template<typename Draw>
void ArtItem::paintCached(QPainter *painter, const QString &key, Draw draw)
{
    const double scale = pixelScale();
    // The scale is part of the key, so an item that moves to a screen with another pixel ratio
    // gets a picture of its own instead of a stretched one.
    const QString full = QStringLiteral("%1|%2x%3|%4").arg(key).arg(width()).arg(height()).arg(scale);
    if (const QImage *kept = stillCache().object(full)) {
        painter->drawImage(QRectF(0, 0, width(), height()), *kept);
        return;
    }
    auto *image = new QImage(std::max(1, int(std::ceil(width() * scale))),
                             std::max(1, int(std::ceil(height() * scale))), QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    {
        // The inner scope ends this painter before the picture is drawn or handed to the cache.
        QPainter offscreen(image);
        offscreen.scale(scale, scale);
        draw(offscreen);
    }
    ++stillDrawn;
    // Draw first, insert second: the cache takes ownership and deletes a picture at once if its
    // cost exceeds the whole limit, so `image` must not be used after insert().
    painter->drawImage(QRectF(0, 0, width(), height()), *image);
    stillCache().insert(full, image, std::max<qsizetype>(1, image->sizeInBytes() / 1024));
}

// ---- Outline ----

void AvatarShapeItem::setShape(const QString &shape)
{
    setIfChanged(this, m_shape, shape);
}

void AvatarShapeItem::setColor(const QColor &color)
{
    setIfChanged(this, m_color, color);
}

void AvatarShapeItem::setLineWidth(double width)
{
    setIfChanged(this, m_lineWidth, width);
}

void AvatarShapeItem::setInset(double inset)
{
    setIfChanged(this, m_inset, inset);
}

void AvatarShapeItem::paint(QPainter *painter)
{
    // An item 100 wide with an inset of 2 outlines a rectangle 96 wide; an inset of half a side or
    // more leaves nothing to draw.
    const QRectF rect(m_inset, m_inset, width() - 2 * m_inset, height() - 2 * m_inset);
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    paintOutline(*painter, avatarOutline(choiceFromRaw<AvatarShape8>(m_shape), rect), m_color, m_lineWidth);
}

// ---- Ring ----

AvatarRingItem::AvatarRingItem(QQuickItem *parent) : ArtItem(parent)
{
    connect(&m_clock, &ClockFollower::movingChanged, this, &AvatarRingItem::movingChanged);
}

bool AvatarRingItem::ringMoves() const
{
    return ringAnimates(choiceFromRaw<AvatarRing8>(m_ring));
}

void AvatarRingItem::setRing(const QString &ring)
{
    if (ring == m_ring)
        return;
    // Written out instead of using setIfChanged() because the clock must be told too. The field is
    // assigned before follow(), since ringMoves() reads it.
    m_ring = ring;
    emit changed();
    m_clock.follow();
    update();
}

void AvatarRingItem::setAccent(const QColor &accent)
{
    setIfChanged(this, m_accent, accent);
}

void AvatarRingItem::setSize(double size)
{
    setIfChanged(this, m_size, size);
}

double AvatarRingItem::extent() const
{
    return ringExtent(m_size);
}

void AvatarRingItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    ArtItem::itemChange(change, data);
    // Being shown or hidden, or entering or leaving a window, can change whether the ring should
    // move.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        m_clock.follow();
}

qint64 AvatarRingItem::movingFramesDrawn()
{
    return movingDrawn;
}

void AvatarRingItem::paint(QPainter *painter)
{
    const AvatarRing8 ring = choiceFromRaw<AvatarRing8>(m_ring);
    if (ring == AvatarRing8::none || m_size <= 0)
        return;
    const QPointF centre(width() / 2, height() / 2);
    // Moving frames bypass the cache: the pose differs from frame to frame, so keeping them would
    // only push still pictures out.
    if (m_clock.moving()) {
        ++movingDrawn;
        const RingPose pose = ringPose(ring, m_clock.now() - m_start, true);
        paintRing(*painter, ringDrawing(ring, m_accent, m_size, pose), centre);
        return;
    }
    // The avatar size is in the key beside the item size added by paintCached(), because items of
    // equal size can surround avatars of different sizes.
    const QString key = QStringLiteral("ring|%1|%2|%3").arg(m_ring).arg(m_size).arg(m_accent.rgba());
    paintCached(painter, key, [&](QPainter &p) {
        paintRing(p, ringDrawing(ring, m_accent, m_size, ringPose(ring, 0, false)), centre);
    });
}

// ---- Level arc ----

void LevelArcItem::setProgress(double progress)
{
    setIfChanged(this, m_progress, progress);
}

void LevelArcItem::setAccent(const QColor &accent)
{
    setIfChanged(this, m_accent, accent);
}

void LevelArcItem::setSize(double size)
{
    setIfChanged(this, m_size, size);
}

void LevelArcItem::paint(QPainter *painter)
{
    if (m_size <= 0)
        return;
    paintLevelArc(*painter, levelRing(m_progress, m_accent, m_size), QPointF(width() / 2, height() / 2));
}

// ---- Pattern ----

PatternItem::PatternItem(QQuickItem *parent) : ArtItem(parent)
{
    // Touches reach whatever lies under the pattern.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
}

void PatternItem::setPattern(const QString &pattern)
{
    setIfChanged(this, m_pattern, pattern);
}

void PatternItem::setAccent(const QColor &accent)
{
    setIfChanged(this, m_accent, accent);
}

void PatternItem::paint(QPainter *painter)
{
    const ProfilePattern8 pattern = choiceFromRaw<ProfilePattern8>(m_pattern);
    if (pattern == ProfilePattern8::solid || width() <= 0 || height() <= 0)
        return;
    const double w = width(), h = height();
    const QString key = QStringLiteral("pattern|%1|%2").arg(m_pattern).arg(m_accent.rgba());
    // Capturing by reference works because paintCached() either calls the lambda before it returns
    // or not at all.
    paintCached(painter, key, [&](QPainter &p) { paintPattern(p, patternDrawing(pattern, m_accent, w, h), w, h); });
}

} // namespace orvane

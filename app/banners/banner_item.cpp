// The banner item and its cache of still pictures.

#include "banner_item.h"

#include "banner_painter.h"

#include "app/decorations/view/decoration_clock.h"
#include "app/kit/kit_types.h"

#include <QCache>
#include <QPainterPath>
#include <QQuickWindow>

namespace orvane {

namespace {

// Counted for the whole process, over all banner items together.
qint64 stillDrawn = 0;
qint64 movingDrawn = 0;

// Costs are in kilobytes: a dozen banners across a phone's width at twice the density.
QCache<QString, QImage> &stillCache()
{
    // The limit is 16384 kilobytes; when a new picture would exceed it, QCache drops the least
    // recently used ones.
    static QCache<QString, QImage> cache(16 * 1024);
    return cache;
}

// Falls back to a fixed colour while no palette is installed, so a banner can be drawn without the
// kit.
QColor paletteAccent()
{
    return KitServices::palette ? KitServices::palette->accent() : QColor(0x8e, 0x5c, 0xf7);
}

QColor palettePanel()
{
    return KitServices::palette ? KitServices::palette->panel() : QColor(0x1c, 0x1c, 0x24);
}

} // namespace

// The palette is looked up once here: an item built before it is installed does not repaint on its
// changes.
BannerItem::BannerItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(&m_clock, &ClockFollower::movingChanged, this, &BannerItem::movingChanged);
    if (KitServices::palette)
        connect(KitServices::palette, &OrvanePaletteStore::changed, this, [this] { update(); });
}

// The look is worked out before the signal, since remote, animatedPreset and accessibleLabel are
// all read from it. The clock is asked afterwards, because its condition depends on the new look.
void BannerItem::setRaw(const QString &raw)
{
    if (raw == m_raw)
        return;
    m_raw = raw;
    m_look = bannerLook(raw);
    emit lookChanged();
    m_clock.follow();
    update();
}

void BannerItem::setSparkles(bool on)
{
    if (on == m_sparkles)
        return;
    m_sparkles = on;
    emit sparklesChanged();
    update();
}

void BannerItem::setRadius(double radius)
{
    // qFuzzyCompare is relative and of little use near zero; adding 1 to both sides makes it work
    // for a radius of 0.
    if (qFuzzyCompare(radius + 1, m_radius + 1))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

QString BannerItem::remote() const
{
    return m_look.kind == BannerLook::Kind::Remote ? m_look.remote.toString() : QString();
}

// Both preset kinds rely on the look carrying a preset; the other kinds never touch that pointer.
QString BannerItem::accessibleLabel() const
{
    if (m_look.kind == BannerLook::Kind::Animated)
        return m_look.preset->name + QStringLiteral(" animated banner");
    if (m_look.kind == BannerLook::Kind::Preset)
        return m_look.preset->name + QStringLiteral(" banner");
    return QStringLiteral("Banner");
}

// Showing, hiding or moving to another window can change whether the banner may move, so the clock
// decides anew.
void BannerItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        m_clock.follow();
}

// Shared by moving frames and still art, which differ only in the time passed in. An animated
// preset returns before the sparkles, so that switch affects only plain presets and the fallback.
void BannerItem::paintArt(QPainter &painter, QSizeF size, double scale, double t) const
{
    switch (m_look.kind) {
    case BannerLook::Kind::Animated:
        paintGradient(painter, presetGradient(*m_look.preset, size), size);
        paintScene(painter, bannerScene(*m_look.preset->animation, size, t, paletteAccent()), size, scale);
        return;
    case BannerLook::Kind::Preset:
        paintGradient(painter, presetGradient(*m_look.preset, size), size);
        break;
    case BannerLook::Kind::Fallback:
        paintGradient(painter, fallbackGradient(paletteAccent(), palettePanel(), size), size);
        break;
    case BannerLook::Kind::Picture:
    case BannerLook::Kind::Remote:
        return;
    }
    if (m_sparkles)
        paintSparkles(painter, size);
}

QImage BannerItem::stillArt(QSizeF size, double scale)
{
    // Holds what the drawing depends on. Since both palette colours are part of it, a new accent
    // leads to a new picture instead of the old one; "-" stands for the fallback, which has no
    // preset.
    const QString key = QStringLiteral("%1|%2|%3x%4|%5|%6|%7")
                            .arg(m_look.preset ? m_look.preset->id : QStringLiteral("-"))
                            .arg(m_sparkles)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(scale)
                            .arg(paletteAccent().rgba())
                            .arg(palettePanel().rgba());
    if (const QImage *cached = stillCache().object(key))
        return *cached;
    ++stillDrawn;
    // Rounds up to whole device pixels, at least one each way: a width of 101 at scale 1.5 is
    // 151.5 and becomes 152.
    auto *image = new QImage(
        QSize(std::max(1, int(std::ceil(size.width() * scale))), std::max(1, int(std::ceil(size.height() * scale)))),
        QImage::Format_ARGB32_Premultiplied);
    // Lets paintArt() draw in item units while the image holds device pixels.
    image->setDevicePixelRatio(scale);
    // A new QImage has undefined pixels, so it is cleared before drawing.
    image->fill(Qt::transparent);
    {
        QPainter painter(image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintArt(painter, size, scale, DecorationClock::stillTime);
    }
    // Copied before the insert, which takes ownership and deletes the picture at once if it costs
    // more than the whole cache. The copy shares the pixels.
    const QImage art = *image;
    // An 800 by 200 pixel picture takes 640000 bytes and costs 625; the minimum of 1 keeps tiny
    // ones from counting as free.
    stillCache().insert(key, image, std::max<qsizetype>(1, image->sizeInBytes() / 1024));
    return art;
}

void BannerItem::paint(QPainter *painter)
{
    const QSizeF size(width(), height());
    if (size.isEmpty())
        return;
    const QRectF frame(QPointF(0, 0), size);
    painter->setRenderHint(QPainter::Antialiasing);
    // The clip is set before any drawing, so it cuts inline pictures, moving frames and still art
    // alike.
    if (m_radius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(frame, m_radius, m_radius);
        painter->setClipPath(rounded);
    } else {
        painter->setClipRect(frame);
    }
    if (m_look.kind == BannerLook::Kind::Remote)
        return;
    if (m_look.kind == BannerLook::Kind::Picture) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(coverRect(m_look.picture.size(), frame), m_look.picture);
        return;
    }
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Moving frames bypass the cache, as each has its own time and would only push out still art.
    if (m_clock.moving()) {
        ++movingDrawn;
        paintArt(*painter, size, scale, m_clock.now());
        return;
    }
    // Also reached by an animated preset that may not move; it shows the frame at stillTime.
    painter->drawImage(frame, stillArt(size, scale));
}

qint64 BannerItem::stillPicturesDrawn()
{
    return stillDrawn;
}

qint64 BannerItem::movingFramesDrawn()
{
    return movingDrawn;
}

} // namespace orvane

/*
 * Paints covers, banners and portraits from a numeric seed and returns them as JPEG bytes. The
 * three public methods each build a key and a drawing function and pass them to cached, which
 * returns a stored picture or has it drawn on the GUI thread and stores the result. All three
 * kinds share paintBackdrop, which lays gradient, glow, rings, hills and shade over each other in
 * that order. Pictures stay in the map as long as the Artwork object lives, so a title changed
 * later under the same id keeps its old picture.
 */
#include "artwork.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QThread>

namespace standin {

namespace {

constexpr QSize coverSize(460, 650);
constexpr QSize bannerSize(1600, 400);
constexpr int jpegQuality = 86;

// The hue wraps round the colour circle to stay within the 0 to 359 that fromHsv accepts: hue 300
// shifted by 70 becomes 10.
QColor tone(quint32 hue, int shift, int saturation, int value, int alpha = 255)
{
    return QColor::fromHsv(static_cast<int>((hue + static_cast<quint32>(shift)) % 360), saturation, value, alpha);
}

// Glows, rings and a horizon shared by both pictures; `seed` varies the placement.
void paintBackdrop(QPainter &painter, const QSize &size, quint32 seed, Qt::Orientation direction)
{
    const quint32 hue = seed % 360;
    const QRectF area(QPointF(0, 0), QSizeF(size));
    QLinearGradient base(area.topLeft(), direction == Qt::Vertical ? area.bottomLeft() : area.topRight());
    base.setColorAt(0, tone(hue, 0, 150, 215));
    base.setColorAt(0.55, tone(hue, 35, 190, 120));
    base.setColorAt(1, tone(hue, 70, 210, 45));
    painter.fillRect(area, base);

    const double w = size.width();
    const double h = size.height();
    // Different bits of the seed place the glow, between 0.20 and 0.79 of the width and 0.15 and
    // 0.54 of the height. The remainder is taken in integers before the division by 100.0 makes it
    // a fraction.
    const QPointF glowCentre(w * (0.2 + (seed >> 9) % 60 / 100.0), h * (0.15 + (seed >> 15) % 40 / 100.0));
    QRadialGradient glow(glowCentre, std::max(w, h) * 0.45);
    glow.setColorAt(0, tone(hue, 180, 120, 255, 200));
    // The same colour at zero alpha, so the glow fades out and the rest of the filled area is left
    // unchanged.
    glow.setColorAt(1, tone(hue, 180, 120, 255, 0));
    painter.fillRect(area, glow);

    painter.setBrush(Qt::NoBrush);
    // Each ring is wider, thicker and fainter than the last. On a cover, whose shorter side is
    // 460, the radii run from about 55 to 221 while alpha falls from 70 to 30.
    for (int ring = 0; ring < 5; ++ring) {
        painter.setPen(QPen(tone(hue, 200, 60, 255, 70 - ring * 10), 3 + ring));
        const double radius = std::min(w, h) * (0.12 + ring * 0.09);
        painter.drawEllipse(glowCentre, radius, radius);
    }

    // A line of hills across the lower part, in two layers.
    for (int layer = 0; layer < 2; ++layer) {
        QPainterPath hills;
        const double top = h * (0.62 + layer * 0.1);
        hills.moveTo(0, h);
        hills.lineTo(0, top);
        // Four to six hills per layer, counted from different seed bits so that the two ridges
        // differ.
        const int bumps = 4 + static_cast<int>((seed >> (20 + layer)) % 3);
        for (int i = 0; i < bumps; ++i) {
            const double x1 = w * (i + 0.5) / bumps;
            const double x2 = w * (i + 1.0) / bumps;
            const double lift = h * (0.05 + ((seed >> (i + layer * 3)) % 9) / 100.0);
            // The middle point is a control point, so the crest rises only half of the lift above
            // the ridge line. The last curve ends exactly at the right edge, from where the
            // outline drops to the bottom corner.
            hills.quadTo(x1, top - lift, x2, top);
        }
        hills.lineTo(w, h);
        hills.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(tone(hue, 60 + layer * 20, 200, 70 - layer * 30, 220));
        painter.drawPath(hills);
    }

    // Darkens a vertical picture towards the bottom, from 0.55 of its height, and a horizontal one
    // towards the left, over the first 0.6 of its width.
    QLinearGradient shade(area.topLeft(), direction == Qt::Vertical ? area.bottomLeft() : area.topRight());
    shade.setColorAt(0, QColor(0, 0, 0, direction == Qt::Vertical ? 0 : 170));
    shade.setColorAt(direction == Qt::Vertical ? 0.55 : 0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, direction == Qt::Vertical ? 190 : 0));
    painter.fillRect(area, shade);
}

QByteArray encode(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", jpegQuality);
    return bytes;
}

QImage drawCover(const Title &title)
{
    // A new QImage holds uninitialised pixels. The opaque base gradient in paintBackdrop covers
    // them all, so the backdrop has to be painted before anything else.
    QImage image(coverSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The format badge alone: the app names the title beside a cover, and the hero, which falls back to the
    // cover where a title has no banner, crops it and lays its own title over it.
    paintBackdrop(painter, coverSize, title.hue, Qt::Vertical);

    QFont badgeFont(QStringLiteral("Inter"), 15, QFont::Bold);
    painter.setFont(badgeFont);
    const QString badge = title.format;
    // Top right: the app lays its score over the top left corner.
    const qreal badgeWidth = QFontMetricsF(badgeFont).horizontalAdvance(badge) + 24;
    // The extra 24 leaves 12 pixels on either side of the text. With text 40 wide, the box is 64
    // wide and starts at 460 - 24 - 64 = 372.
    const QRectF badgeBox(coverSize.width() - 24 - badgeWidth, 24, badgeWidth, 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.drawRoundedRect(badgeBox, 10, 10);
    painter.setPen(tone(title.hue, 40, 200, 70));
    painter.drawText(badgeBox, Qt::AlignCenter, badge);

    return image;
}

QImage drawBanner(const Title &title)
{
    QImage image(bannerSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // No lettering either: the app lays its own title over a banner, which it crops to its card's shape.
    paintBackdrop(painter, bannerSize, title.hue ^ 0x5a5a5a5au, Qt::Horizontal);
    return image;
}

} // namespace

QByteArray Artwork::cover(const Title &title, bool medium)
{
    // The medium size needs a key of its own, or whichever size was asked for first would be
    // served for both. Capturing by reference works because cached runs the function before it
    // returns.
    return cached("cover-" + std::to_string(title.id) + (medium ? "-medium" : ""), [&] {
        const QImage full = drawCover(title);
        return encode(medium ? full.scaled(coverSize / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation) : full);
    });
}

QByteArray Artwork::banner(const Title &title)
{
    return cached("banner-" + std::to_string(title.id), [&] { return encode(drawBanner(title)); });
}

QByteArray Artwork::portrait(qint64 personId)
{
    return cached("person-" + std::to_string(personId), [&] {
        const QSize size(230, 230);
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The multiplication spreads neighbouring ids across the 32 bits that the cast keeps:
        // person 1 gets 2654435761 and person 2 gets 1013904226.
        const auto seed = static_cast<quint32>(personId * 2654435761ULL);
        paintBackdrop(painter, size, seed, Qt::Vertical);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tone(seed % 360, 150, 40, 235));
        painter.drawEllipse(QPointF(115, 92), 44, 48);
        // Angles are in sixteenths of a degree, so this is the upper half of the ellipse:
        // shoulders from y 150 down to a flat edge at 225.
        painter.drawChord(QRectF(35, 150, 160, 150), 0, 180 * 16);
        return encode(image);
    });
}

// The lock is released while drawing. A server thread waiting for the GUI thread with the lock
// held would deadlock if the GUI thread asked for a picture at that moment.
QByteArray Artwork::cached(const std::string &key, const std::function<QByteArray()> &draw)
{
    {
        const std::lock_guard lock(m_mutex);
        if (const auto it = m_pictures.find(key); it != m_pictures.end())
            return it->second;
    }
    QByteArray bytes;
    // A blocking queued call to one's own thread would wait forever, so the GUI thread draws
    // directly. Other threads depend on its event loop running.
    if (QThread::currentThread() == qApp->thread())
        bytes = draw();
    else
        QMetaObject::invokeMethod(qApp, [&] { bytes = draw(); }, Qt::BlockingQueuedConnection);
    const std::lock_guard lock(m_mutex);
    // Two threads may miss the same key and both draw it; emplace then keeps the first picture.
    m_pictures.emplace(key, bytes);
    return bytes;
}

} // namespace standin

#include "artwork_images.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QUrlQuery>

#include <algorithm>

namespace orvane::widgets {

namespace {

const QString cornerKey = QStringLiteral("corner");

// Cuts the corners of `image` round to `radius` pixels, transparent outside them. It works on the decoded
// picture itself: a second picture of the same size, painted from the first, would double what the widget
// holds while it is made.
void cutCorners(QImage &image, qreal radius)
{
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRectF bounds(QPointF(0, 0), QSizeF(image.size()));
    // The rectangle and the rounded one inside it: filled by the odd-even rule, only the corners.
    QPainterPath corners;
    corners.setFillRule(Qt::OddEvenFill);
    corners.addRect(bounds);
    corners.addRoundedRect(bounds, radius, radius);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

} // namespace

ArtworkImages::ArtworkImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

QUrl ArtworkImages::publish(const QByteArray &jpeg)
{
    const QMutexLocker lock(&m_mutex);
    const QString name = QString::number(++m_next);
    m_images.insert(name, jpeg);
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(providerId), name));
}

void ArtworkImages::withdraw(const QUrl &address)
{
    const QMutexLocker lock(&m_mutex);
    m_images.remove(address.path().mid(1));
}

int ArtworkImages::published() const
{
    const QMutexLocker lock(&m_mutex);
    return int(m_images.size());
}

QUrl ArtworkImages::withCorners(const QUrl &picture, qreal radius, qreal width)
{
    if (picture.scheme() != u"image" || picture.host() != QLatin1String(providerId) || radius <= 0 || width <= 0)
        return picture;
    QUrl cut = picture;
    cut.setQuery(QUrlQuery{{cornerKey, QString::number(std::min(radius / width, 0.5), 'f', 4)}});
    return cut;
}

QImage ArtworkImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype queryAt = id.indexOf(u'?');
    const QString name = id.left(queryAt);
    const double cornerShare
        = queryAt < 0 ? 0 : std::clamp(QUrlQuery(id.mid(queryAt + 1)).queryItemValue(cornerKey).toDouble(), 0.0, 0.5);
    QByteArray bytes;
    {
        const QMutexLocker lock(&m_mutex);
        bytes = m_images.value(name);
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "JPEG");
    // The decoder scales as it reads: a thumbnail shown small is never held at its full size.
    const QSize natural = reader.size();
    if (natural.isValid() && requestedSize.isValid() && !requestedSize.isEmpty()) {
        const QSize filling = natural.scaled(requestedSize, Qt::KeepAspectRatioByExpanding);
        reader.setScaledSize(filling);
        reader.setScaledClipRect(QRect(
            QPoint((filling.width() - requestedSize.width()) / 2, (filling.height() - requestedSize.height()) / 2),
            requestedSize));
    }
    QImage image = reader.read();
    if (!image.isNull() && cornerShare > 0)
        cutCorners(image, cornerShare * image.width());
    if (size)
        *size = image.size();
    return image;
}

} // namespace orvane::widgets

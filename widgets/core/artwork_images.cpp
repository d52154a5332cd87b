#include "artwork_images.h"

#include <QImage>

namespace orvane::widgets {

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

QImage ArtworkImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QByteArray bytes;
    {
        const QMutexLocker lock(&m_mutex);
        bytes = m_images.value(id);
    }
    QImage image = QImage::fromData(bytes, "JPEG");
    if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty())
        image = image.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace orvane::widgets

#include "pictures.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace orvane {

bool isRasterFormat(const QByteArray &format)
{
    static const QList<QByteArray> raster{"png", "jpeg", "jpg", "gif", "webp", "bmp"};
    return raster.contains(format.toLower());
}

bool isPickedPhotoFormat(const QByteArray &format)
{
    static const QList<QByteArray> camera{"tiff", "tif", "heic", "heif"};
    return isRasterFormat(format) || camera.contains(format.toLower());
}

QByteArray encodeJpeg(const QImage &image, double quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(int(std::lround(std::clamp(quality, 0.0, 1.0) * 100)));
    if (!writer.write(image))
        return {};
    return bytes;
}

} // namespace orvane

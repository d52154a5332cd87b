#pragma once
// What every picture that comes from elsewhere passes through: the formats its bytes may be decoded
// from, and the one JPEG encoder of the pictures the app writes.

#include <QByteArray>
#include <QImage>

namespace orvane {

// Raster formats that a picture from another person or a server may come in: a vector picture could
// reach outside or cost without bound, and rarer decoders are more surface than they are worth.
bool isRasterFormat(const QByteArray &format);
// The formats of a photo the viewer picks from their own files: the raster ones and the camera's.
bool isPickedPhotoFormat(const QByteArray &format);

// The JPEG of `image` at `quality` (0 ... 1); empty when encoding fails.
QByteArray encodeJpeg(const QImage &image, double quality);

} // namespace orvane

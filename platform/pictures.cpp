#include "pictures.h"

#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {

namespace {

constexpr qint64 bytesPerPixel = 4;
constexpr qint64 megabyte = 1024 * 1024;

bool allowedFormat(const QByteArray &format, PictureOrigin origin)
{
    return origin == PictureOrigin::Picked ? isPickedPhotoFormat(format) : isRasterFormat(format);
}

qint64 pixelsOf(QSize size)
{
    return qint64(std::max(0, size.width())) * std::max(0, size.height());
}

} // namespace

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

bool isGifFile(const QByteArray &file)
{
    return file.size() >= 7 && (file.startsWith("GIF87a") || file.startsWith("GIF89a"));
}

std::optional<GifFacts> gifFacts(const QByteArray &bytes)
{
    constexpr qsizetype headerSize = 13;
    if (bytes.size() < headerSize || !isGifFile(bytes))
        return std::nullopt;
    const auto byte = [&bytes](qsizetype at) { return at >= 0 && at < bytes.size() ? int(quint8(bytes[at])) : -1; };
    const auto word = [&byte](qsizetype at) { return std::max(0, byte(at)) | (std::max(0, byte(at + 1)) << 8); };
    const auto colourTable = [](int packed) { return packed & 0x80 ? 3 * (qsizetype(1) << ((packed & 7) + 1)) : 0; };
    GifFacts facts;
    facts.screen = QSize(word(6), word(8));
    qsizetype at = headerSize + colourTable(byte(10));
    // Steps over a run of data sub-blocks; false when the file ends inside it.
    const auto skipBlocks = [&] {
        for (int size = byte(at++); size > 0; size = byte(at++))
            at += size;
        return at <= bytes.size();
    };
    int delay = -1;
    while (at < bytes.size()) {
        const int kind = byte(at++);
        if (kind == 0x21) { // an extension; 0xf9 is the control of the next image
            const int label = byte(at++);
            if (label == 0xf9 && byte(at) >= 4)
                delay = word(at + 2) * 10;
            if (!skipBlocks())
                break;
        } else if (kind == 0x2c) { // an image: its place and size on the screen, then its colours
            const QSize reach(word(at) + word(at + 4), word(at + 2) + word(at + 6));
            const int packed = byte(at + 8);
            at += 9 + colourTable(packed) + 1; // its descriptor, colours and code size
            if (!skipBlocks())
                break; // cut off: no frame
            facts.reach = facts.reach.expandedTo(reach);
            facts.delaysMs.append(delay);
            delay = -1;
        } else {
            break; // the trailer, or something that is no GIF
        }
    }
    return facts;
}

QSize shrunkTo(QSize size, QSize box, Qt::AspectRatioMode mode)
{
    if (!size.isValid() || size.isEmpty() || !box.isValid() || box.isEmpty())
        return size;
    const QSize scaled = size.scaled(box, mode);
    if (scaled.width() >= size.width() || scaled.height() >= size.height())
        return size;
    return scaled.expandedTo(QSize(1, 1));
}

BoundedPicture::BoundedPicture(QByteArray bytes, qint64 mostPixels, PictureOrigin origin)
    : m_bytes(std::move(bytes)), m_buffer(&m_bytes), m_mostPixels(std::max<qint64>(1, mostPixels))
{
    m_buffer.open(QIODevice::ReadOnly);
    m_reader.setDevice(&m_buffer);
    m_reader.setAutoTransform(true);
    // A second guard beside the size read here: the decoder itself allocates no more than the bound.
    const qint64 limitMb = (m_mostPixels * bytesPerPixel + megabyte - 1) / megabyte;
    m_reader.setAllocationLimit(int(std::min<qint64>(limitMb, std::numeric_limits<int>::max())));
    if (!allowedFormat(m_reader.format(), origin)) {
        m_refusal = PictureRefusal::NotAPicture;
        return;
    }
    QSize size = m_reader.size();
    m_gif = gifFacts(m_bytes);
    // A GIF's decoder makes every frame the size of its screen, cutting frames that reach past it; a side
    // that the screen does not give is as long as the frames reach on it.
    if (m_gif) {
        const QSize screen = m_gif->screen;
        size = QSize(screen.width() > 0 ? screen.width() : std::max(size.width(), m_gif->reach.width()),
                     screen.height() > 0 ? screen.height() : std::max(size.height(), m_gif->reach.height()));
    }
    m_turned = m_reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (m_turned)
        size.transpose();
    if (size.isValid() && !size.isEmpty()) {
        m_size = size;
        if (pixelsOf(size) > m_mostPixels)
            m_refusal = PictureRefusal::TooLarge;
    }
}

int BoundedPicture::imageCount() const
{
    if (m_gif)
        return std::max<int>(1, int(m_gif->delaysMs.size()));
    return std::max(1, m_reader.imageCount());
}

QImage BoundedPicture::read(QSize scaled)
{
    const bool sized = m_size.isValid() && !m_size.isEmpty();
    const bool scaling = sized && scaled.isValid() && !scaled.isEmpty() && scaled != m_size;
    QImage image = decodeNext({}, scaling ? scaled : QSize());
    if (!image.isNull() && !sized && scaled.isValid() && !scaled.isEmpty())
        image = image.scaled(shrunkTo(image.size(), scaled, Qt::KeepAspectRatio), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    return image;
}

QImage BoundedPicture::readCovering(QSize pixels)
{
    if (!pixels.isValid() || pixels.isEmpty())
        return read();
    if (!m_size.isValid() || m_size.isEmpty()) {
        // The header told no size: the whole picture, within the bound, is cut once decoded.
        const QImage image = decodeNext({}, {});
        if (image.isNull())
            return image;
        const QSize part = pixels.scaled(image.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        return image.copy(QRect(QPoint((image.width() - part.width()) / 2, (image.height() - part.height()) / 2), part))
            .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The part of the picture as shown that has the shape of `pixels`, about its centre, in the picture's
    // own pixels before its turn: the decoder cuts it out and scales only that.
    const QSize part = pixels.scaled(m_size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)).boundedTo(m_size);
    QRect clip(QPoint((m_size.width() - part.width()) / 2, (m_size.height() - part.height()) / 2), part);
    if (m_turned)
        clip = QRect(clip.y(), clip.x(), clip.height(), clip.width());
    return decodeNext(part == m_size ? QRect() : clip, pixels == part ? QSize() : pixels);
}

QImage BoundedPicture::decodeNext(QRect clip, QSize scaled)
{
    if (m_refusal)
        return {};
    m_reader.setClipRect(clip);
    m_reader.setScaledSize(m_turned ? scaled.transposed() : scaled);
    QImage image = m_reader.read();
    if (image.isNull()) {
        // A first image that does not decode tells bytes that are no picture; the end of an animation
        // tells nothing.
        if (m_imagesRead == 0)
            m_refusal = PictureRefusal::NotAPicture;
        return {};
    }
    ++m_imagesRead;
    if (!m_size.isValid() || m_size.isEmpty()) {
        // The header told no size: the decoded one is judged instead.
        if (pixelsOf(image.size()) > m_mostPixels) {
            m_refusal = PictureRefusal::TooLarge;
            return {};
        }
    }
    return image;
}

std::variant<QImage, PictureRefusal> decodeBoundedPicture(const QByteArray &bytes, QSize box, Qt::AspectRatioMode mode,
                                                          qint64 mostPixels, PictureOrigin origin)
{
    BoundedPicture picture(bytes, mostPixels, origin);
    if (picture.refusal())
        return *picture.refusal();
    QImage image = picture.read(shrunkTo(picture.size(), box, mode));
    if (image.isNull())
        return picture.refusal().value_or(PictureRefusal::NotAPicture);
    // A picture far longer than the box it covers is kept about its centre only: a strip that a header
    // makes 50,000 pixels tall is never held whole for a cover that shows its middle.
    if (mode == Qt::KeepAspectRatioByExpanding && box.isValid() && !box.isEmpty()) {
        const QSize kept = image.size().boundedTo(box * coverOverflow);
        if (kept != image.size())
            image = image.copy(
                QRect(QPoint((image.width() - kept.width()) / 2, (image.height() - kept.height()) / 2), kept));
    }
    return image;
}

} // namespace orvane

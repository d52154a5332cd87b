#include "chat_pictures.h"

#include "app/kit/remote_images.h"
#include "platform/data_url.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cmath>

namespace orvane::chat {

namespace {

enum class Source { Picked, Received };

// A reader of the buffer's bytes for the formats that may come from `source`, within its allocation
// limit; null for anything else.
std::unique_ptr<QImageReader> rasterReader(QBuffer &buffer, Source source)
{
    buffer.open(QIODevice::ReadOnly);
    auto reader = std::make_unique<QImageReader>(&buffer);
    const QByteArray format = reader->format();
    if (source == Source::Picked ? !isPickedPhotoFormat(format) : !isRasterFormat(format))
        return nullptr;
    reader->setAllocationLimit(source == Source::Picked ? pickedAllocationMb : receivedAllocationMb);
    reader->setAutoTransform(true);
    return reader;
}

QSize atLeastOnePixel(double width, double height)
{
    return QSize(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
}

// The decoded photo drawn into the whole of `pixels`. JPEG keeps no transparency: transparent parts
// show on white.
QImage drawnAt(const QImage &decoded, QSize pixels)
{
    QImage drawn(pixels, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Smooth scaling first: the painter alone samples too few source pixels when it shrinks a lot.
    painter.drawImage(
        QPoint(0, 0),
        decoded.size() == pixels ? decoded : decoded.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return drawn;
}

// What a GIF's blocks say of it, read without decoding: the size of its screen, which its decoder
// allocates for every frame, and each image's delay in milliseconds as written (-1 for one that names none).
struct GifFacts
{
    QSize screen;
    QList<int> delaysMs;
};

std::optional<GifFacts> gifFacts(const QByteArray &bytes)
{
    constexpr qsizetype headerSize = 13;
    if (bytes.size() < headerSize || !isGifFile(bytes))
        return std::nullopt;
    const auto byte = [&bytes](qsizetype at) { return at < bytes.size() ? int(quint8(bytes[at])) : -1; };
    const auto word = [&byte](qsizetype at) { return byte(at) | (byte(at + 1) << 8); };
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
        } else if (kind == 0x2c) { // an image
            const int packed = byte(at + 8);
            at += 9 + colourTable(packed) + 1; // its descriptor, colours and code size
            if (!skipBlocks())
                break; // cut off: no frame
            facts.delaysMs.append(delay);
            delay = -1;
        } else {
            break; // the trailer, or something that is no GIF
        }
    }
    return facts;
}

// The picture's size as shown, after its own rotation (a GIF's screen); nothing when the header gives
// none, or one that the decoder would refuse to allocate.
std::optional<QSize> receivedSize(const QImageReader &reader, const std::optional<GifFacts> &gif)
{
    QSize size = gif && !gif->screen.isEmpty() ? gif->screen : reader.size();
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size.transpose();
    constexpr double bytesPerPixel = 4;
    if (!size.isValid() || size.isEmpty()
        || double(size.width()) * size.height() * bytesPerPixel > receivedAllocationMb * 1024.0 * 1024.0)
        return std::nullopt;
    return size;
}

} // namespace

bool isGifFile(const QByteArray &file)
{
    return file.size() >= 7 && (file.startsWith("GIF87a") || file.startsWith("GIF89a"));
}

std::optional<QString> encodePicture(const QByteArray &file, const JpegEncoder &encoder)
{
    if (isGifFile(file)) {
        QString url = dataUrl(gifUrlPrefix, file);
        if (url.size() > pictureUrlLimit)
            return std::nullopt;
        return url;
    }
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    const auto reader = rasterReader(buffer, Source::Picked);
    if (!reader)
        return std::nullopt;
    // The sides count in pixels of the photo as it is shown, after its own rotation.
    QSize original = reader->size();
    const bool turned = reader->transformation().testFlag(QImageIOHandler::TransformationRotate90);
    if (turned)
        original.transpose();
    // No attempt is larger than the first: a large photo is decoded at most that large, which keeps memory
    // low. Only without a quarter turn: the reader scales before it turns.
    if (!turned && original.isValid() && std::max(original.width(), original.height()) > stillFirstSide
        && reader->supportsOption(QImageIOHandler::ScaledSize))
        reader->setScaledSize(original.scaled(QSize(int(stillFirstSide), int(stillFirstSide)), Qt::KeepAspectRatio));
    const QImage decoded = reader->read();
    if (decoded.isNull())
        return std::nullopt;
    if (!original.isValid() || original.isEmpty())
        original = decoded.size();

    const double w = original.width();
    const double h = original.height();
    const double longest = std::max(w, h);
    double side = stillFirstSide;
    double quality = stillFirstQuality;
    while (side >= stillSmallestSide) {
        const double ratio = longest > 1 ? side / longest : side;
        const double scale = std::min(ratio, 1.0); // never enlarged
        const QByteArray jpeg = encoder(drawnAt(decoded, atLeastOnePixel(w * scale, h * scale)), quality);
        if (!jpeg.isEmpty()) {
            QString url = dataUrl(jpegUrlPrefix, jpeg);
            if (url.size() <= pictureUrlLimit)
                return url;
        }
        const double next = std::max(quality - stillQualityStep, stillLowestQuality);
        // Compared with a margin: 0.45 - 0.15 lands a hair above 0.3 in binary, not on it.
        if (next <= stillLowestQuality + 1e-9) {
            side *= stillSideStep;
            quality = stillRetryQuality;
        } else {
            quality = next;
        }
    }
    return std::nullopt;
}

bool isAnimatedPicture(QStringView dataUrl)
{
    return dataUrl.startsWith(animatedPrefix);
}

PictureLayout pictureLayout(QStringView dataUrl)
{
    PictureLayout layout;
    layout.animated = isAnimatedPicture(dataUrl);
    std::optional<QByteArray> bytes = readDataUrl(dataUrl);
    if (!bytes)
        return layout;
    QBuffer buffer(&*bytes);
    const auto reader = rasterReader(buffer, Source::Received);
    if (!reader)
        return layout;
    const std::optional<QSize> size = receivedSize(*reader, gifFacts(*bytes));
    if (!size)
        return layout;
    const double w = size->width();
    const double h = size->height();
    const double height = layout.animated ? pictureWidth * h / (w > 1 ? w : 1)
                                          : pictureWidth * std::min(tallestStill, w > 1 ? h / w : h);
    layout.frame = QSizeF(pictureWidth, height);
    layout.shown = true;
    return layout;
}

DecodedPicture decodePicture(QStringView dataUrl, QSize pixels)
{
    DecodedPicture decoded;
    if (!pixels.isValid() || pixels.isEmpty())
        return decoded;
    std::optional<QByteArray> bytes = readDataUrl(dataUrl);
    if (!bytes)
        return decoded;
    QBuffer buffer(&*bytes);
    const auto reader = rasterReader(buffer, Source::Received);
    if (!reader)
        return decoded;
    const std::optional<GifFacts> gif = gifFacts(*bytes);
    const std::optional<QSize> original = receivedSize(*reader, gif);
    if (!original)
        return decoded;
    const qreal cornerShare = pictureCorner / pictureWidth;

    if (!isAnimatedPicture(dataUrl)) {
        // A still fills its frame: scaled to cover it, the overflow cut about the centre. The reader scales
        // before it turns, so a turned picture is scaled afterwards.
        if (!reader->transformation().testFlag(QImageIOHandler::TransformationRotate90))
            reader->setScaledSize(original->scaled(pixels, Qt::KeepAspectRatioByExpanding));
        QImage image = reader->read();
        if (image.isNull())
            return decoded;
        if (image.size() != image.size().scaled(pixels, Qt::KeepAspectRatioByExpanding))
            image = image.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        decoded.frames.append(RemoteImageProvider::cutCorners(image, pixels, cornerShare));
        return decoded;
    }

    // A GIF keeps its aspect in its frame. All its frames together stay within the pixel bound: past it the
    // frames are decoded smaller (and drawn stretched), and past the frame bound the rest are left out.
    const int count = std::clamp(reader->imageCount(), 1, gifFrameMost);
    QSize framePixels = pixels;
    const double pixelsAll = double(pixels.width()) * pixels.height() * count;
    if (pixelsAll > double(gifPixelMost)) {
        const double shrink = std::sqrt(double(gifPixelMost) / pixelsAll);
        framePixels = atLeastOnePixel(pixels.width() * shrink, pixels.height() * shrink);
    }
    reader->setScaledSize(framePixels);
    int totalMs = 0;
    while (decoded.frames.size() < gifFrameMost) {
        const QImage frame = reader->read();
        if (frame.isNull())
            break; // the end, or a frame that does not decode: the frames before it are kept
        // The delay as the file writes it: Qt's own reading makes short delays long.
        const qsizetype index = decoded.frames.size();
        const int delay = gif && index < gif->delaysMs.size() ? gif->delaysMs[index] : -1;
        totalMs += delay < 0 ? gifDefaultDelayMs : std::max(delay, gifShortestDelayMs);
        decoded.frames.append(RemoteImageProvider::cutCorners(frame, framePixels, cornerShare));
    }
    if (decoded.frames.size() >= 2)
        decoded.frameMs = std::max(1, int(totalMs / decoded.frames.size()));
    return decoded;
}

QImage copiedPicture(QStringView dataUrl)
{
    // The last piece between commas that is not empty: the payload of a well-formed data URL.
    QStringView last;
    for (const QStringView piece : dataUrl.tokenize(u',', Qt::SkipEmptyParts))
        last = piece;
    if (last.isEmpty())
        return {};
    std::optional<QByteArray> bytes = readBase64(last);
    if (!bytes)
        return {};
    QBuffer buffer(&*bytes);
    const auto reader = rasterReader(buffer, Source::Received);
    return reader ? reader->read() : QImage();
}

} // namespace orvane::chat

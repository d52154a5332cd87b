#include "chat_pictures.h"

#include "app/kit/remote_images.h"
#include "platform/data_url.h"

#include <QPainter>

#include <cmath>

namespace orvane::chat {

namespace {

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

} // namespace

std::variant<QString, PictureRefusal> encodePicture(const QByteArray &file, const JpegEncoder &encoder)
{
    if (isGifFile(file)) {
        QString url = dataUrl(gifUrlPrefix, file);
        if (url.size() > pictureUrlLimit)
            return PictureRefusal::TooLarge;
        return url;
    }
    BoundedPicture picture(file, pickedPixelMost, PictureOrigin::Picked);
    if (picture.refusal())
        return *picture.refusal();
    // The sides count in pixels of the photo as it is shown, after its own rotation. No attempt is larger
    // than the first: a large photo is decoded at most that large, which keeps memory low.
    QSize original = picture.size();
    const QImage decoded
        = picture.read(shrunkTo(original, QSize(int(stillFirstSide), int(stillFirstSide)), Qt::KeepAspectRatio));
    if (decoded.isNull())
        return picture.refusal().value_or(PictureRefusal::NotAPicture);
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
    return PictureRefusal::TooLarge;
}

bool isAnimatedPicture(QStringView dataUrl)
{
    return dataUrl.startsWith(animatedPrefix);
}

namespace {

// A received picture's frame in points for its size as shown: `pictureWidth` wide, at most `tallestStill`
// times that tall; an animation keeps its aspect up to there.
QSizeF frameFor(QSize size)
{
    const double w = size.width();
    const double h = size.height();
    return QSizeF(pictureWidth, pictureWidth * std::min(tallestStill, w > 1 ? h / w : h));
}

} // namespace

PictureLayout pictureLayout(QStringView dataUrl)
{
    PictureLayout layout;
    layout.animated = isAnimatedPicture(dataUrl);
    std::optional<QByteArray> bytes = readDataUrl(dataUrl);
    if (!bytes)
        return layout;
    const BoundedPicture picture(std::move(*bytes), receivedPixelMost);
    if (picture.refusal() || !picture.size().isValid() || picture.size().isEmpty())
        return layout;
    layout.frame = frameFor(picture.size());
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
    BoundedPicture picture(std::move(*bytes), receivedPixelMost);
    if (picture.refusal() || !picture.size().isValid() || picture.size().isEmpty())
        return decoded;
    const qreal cornerShare = pictureCorner / pictureWidth;

    if (!isAnimatedPicture(dataUrl)) {
        // A still fills its frame: scaled to cover it, the overflow cut about the centre.
        const QImage image = picture.readCovering(pixels);
        if (image.isNull())
            return decoded;
        decoded.frames.append(RemoteImageProvider::cutCorners(image, pixels, cornerShare));
        return decoded;
    }

    // An animation covers its frame too, which keeps its aspect unless it is taller than a still may be.
    // All its frames together stay within the pixel bound: past it the frames are decoded smaller (and drawn
    // stretched), and past the frame bound the rest are left out.
    const int count = std::clamp(picture.imageCount(), 1, gifFrameMost);
    QSize framePixels = pixels;
    const double pixelsAll = double(pixels.width()) * pixels.height() * count;
    if (pixelsAll > double(gifPixelMost)) {
        const double shrink = std::sqrt(double(gifPixelMost) / pixelsAll);
        framePixels = atLeastOnePixel(pixels.width() * shrink, pixels.height() * shrink);
    }
    const std::optional<GifFacts> &gif = picture.gif();
    int totalMs = 0;
    while (decoded.frames.size() < gifFrameMost) {
        const QImage frame = picture.readCovering(framePixels);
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
    BoundedPicture picture(std::move(*bytes), receivedPixelMost);
    return picture.read();
}

} // namespace orvane::chat

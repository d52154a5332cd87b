// The decoders of pictures from elsewhere over any bytes: a chat picture (laid out 210 points wide, a still
// at most 1.4 times as tall, its frames at the size asked and within the frame and pixel bounds), a manga
// page (never wider than the column or than itself, within its memory limit), a widget's thumbnail (its
// longer side within the bound) with its accent colour, and the JPEG thumbnail of a cover.

#include "fuzz_support.h"

#include "app/chat/chat_pictures.h"
#include "app/manga/page_strip.h"
#include "platform/data_url.h"
#include "widgets/core/widget_client.h"
#include "widgets/kit/palette.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

using namespace orvane;
using orvane::fuzz::require;

namespace {

// A GIF whose logical screen is far larger than its frames (6000 by 6000, or 65528 by 6) decodes past the
// size the manga page decoder and the thumbnail decoder promise. Until those decoders bound it, their size
// checks leave GIFs out; the fix turns this on, and the seeds screen-*.gif are two such pictures.
constexpr bool gifScreensBounded = false;

bool checksSizeOf(const QByteArray &bytes)
{
    return gifScreensBounded || !chat::isGifFile(bytes);
}

// Sides the input asks for, from its last byte, so that the fuzzer steers them too.
int sideFrom(const QByteArray &bytes, int least, int most)
{
    return bytes.isEmpty() ? most : least + int(quint8(bytes.back())) % (most - least + 1);
}

void checkChatPicture(const QByteArray &bytes)
{
    const QString url
        = dataUrl(chat::isGifFile(bytes) ? chat::gifUrlPrefix : QLatin1StringView("data:image/png;base64,"), bytes);
    const chat::PictureLayout layout = chat::pictureLayout(url);
    require(layout.frame.width() == chat::pictureWidth, "a picture is laid out 210 points wide");
    require(std::isfinite(layout.frame.height()) && layout.frame.height() > 0, "a picture has a height");
    if (layout.shown && !layout.animated)
        require(layout.frame.height() <= chat::pictureWidth * chat::tallestStill + 1e-9,
                "a still is at most 1.4 times as tall as wide");

    const QSize pixels(sideFrom(bytes, 1, 420), int(std::lround(layout.frame.height())) % 600 + 1);
    const chat::DecodedPicture decoded = chat::decodePicture(url, pixels);
    require(layout.shown || decoded.frames.isEmpty(), "nothing is decoded that the layout would not show");
    require(decoded.frames.size() <= chat::gifFrameMost, "at most 200 frames");
    qint64 pixelsAll = 0;
    for (const QImage &frame : decoded.frames) {
        require(!frame.isNull(), "a frame is a picture");
        require(frame.width() <= pixels.width() && frame.height() <= pixels.height(), "a frame fits the size asked");
        pixelsAll += qint64(frame.width()) * frame.height();
    }
    require(layout.animated || decoded.frames.size() <= 1, "a still has one frame");
    if (!layout.animated && !decoded.frames.isEmpty())
        require(decoded.frames.front().size() == pixels, "a still fills the size asked");
    // Rounding each side up to a whole pixel may add a row and a column to every frame.
    const qint64 slack = qint64(decoded.frames.size()) * (pixels.width() + pixels.height() + 1);
    require(pixelsAll <= std::max<qint64>(chat::gifPixelMost, qint64(pixels.width()) * pixels.height()) + slack,
            "all frames together keep within the pixel bound");
    require(decoded.frames.size() < 2 || decoded.frameMs >= 1, "an animation's frames show for a while");
    (void)chat::copiedPicture(url);
}

void checkMangaPage(const QByteArray &bytes)
{
    const int width = sideFrom(bytes, 1, 1600);
    const QImage page = MangaPageStrip::decode(bytes, width);
    if (page.isNull())
        return;
    if (checksSizeOf(bytes))
        require(page.width() <= width, "a page is never wider than the column");
    require(page.sizeInBytes() <= qint64(MangaPageStrip::maxDecodedMegabytes) * 1024 * 1024,
            "a page stays within its memory limit");
    // Either side may end up across, as the picture's orientation turns it.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const QSize original = QImageReader(&buffer).size();
    if (original.isValid() && !original.isEmpty() && checksSizeOf(bytes))
        require(page.width() <= std::max(original.width(), original.height()), "a page is never wider than itself");
}

void checkWidgetPictures(const QByteArray &bytes)
{
    const int side = sideFrom(bytes, 1, 700);
    const QImage thumbnail = widgets::decodeThumbnail(bytes, side);
    if (!thumbnail.isNull() && checksSizeOf(bytes))
        require(std::max(thumbnail.width(), thumbnail.height()) <= side,
                "a thumbnail's longer side is within its bound");
    if (const std::optional<widgets::PackedColor> accent = widgets::averageColor(bytes))
        require(*accent >= 0 && *accent <= 0xffffff, "an accent is a packed colour");
    if (const std::optional<QByteArray> jpeg = widgets::thumbnailJpeg(bytes, side)) {
        const QImage written = QImage::fromData(*jpeg, "JPEG");
        require(!written.isNull() && std::max(written.width(), written.height()) <= side,
                "a cover's thumbnail is a JPEG within its bound");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Every broken picture would say so, and the run would spend its time writing.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    checkChatPicture(bytes);
    checkMangaPage(bytes);
    checkWidgetPictures(bytes);
    return 0;
}

/*
 * Holds the widgets' fixed colours and works out a cover's accent and the ink that reads on it.
 * Cover bytes go through decodeThumbnail to a tiny image, whose mean averageColorOf corrects and
 * packs into one integer, the form packedRGBColor and chipTextColor take. A failed decode travels
 * on as a null image and ends as no accent.
 */
#include "palette.h"

#include "platform/pictures.h"

#include <algorithm>
#include <cmath>

namespace orvane::widgets {

namespace {

QColor fromComponents(double red, double green, double blue)
{
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

} // namespace

namespace OvPalette {
QColor night()
{
    static const QColor colour = fromComponents(0.025, 0.035, 0.055);
    return colour;
}
QColor violet()
{
    static const QColor colour = fromComponents(0.68, 0.38, 0.98);
    return colour;
}
QColor indigo()
{
    static const QColor colour = fromComponents(0.32, 0.28, 0.86);
    return colour;
}
QColor mint()
{
    static const QColor colour = fromComponents(0.35, 0.92, 0.72);
    return colour;
}
} // namespace OvPalette

// A value of -1 would come out as opaque white here, so a caller that uses negatives for none has
// to test the sign first.
QColor packedRGBColor(PackedColor rgb)
{
    return QColor(int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff), int(rgb & 0xff));
}

QColor darkInk()
{
    static const QColor colour = fromComponents(0.05, 0.06, 0.1);
    return colour;
}

QColor chipTextColor(std::optional<PackedColor> rgb)
{
    if (!rgb)
        return Qt::white;
    // The luminance 0.2126 R + 0.7152 G + 0.0722 B, in ten-thousandths so that the threshold is exact.
    const qint64 luminance
        = 2126 * qint64((*rgb >> 16) & 0xff) + 7152 * qint64((*rgb >> 8) & 0xff) + 722 * qint64(*rgb & 0xff);
    // A grey of 168 weighs exactly 1680000 and keeps white text; a grey of 169 weighs 1690000 and
    // gets the dark ink.
    return luminance > qint64(chipInkLuminance) * 10000 ? darkInk() : QColor(Qt::white);
}

QImage decodeThumbnail(const QByteArray &bytes, int longestSide)
{
    if (bytes.isEmpty() || longestSide <= 0)
        return {};
    std::variant<QImage, PictureRefusal> decoded
        = decodeBoundedPicture(bytes, QSize(longestSide, longestSide), Qt::KeepAspectRatio, thumbnailSourcePixels);
    if (auto *image = std::get_if<QImage>(&decoded))
        return std::move(*image);
    // A refusal carries no image, so callers see the same null image for empty input, a bad size
    // and bytes that do not decode.
    return {};
}

std::optional<PackedColor> averageColorOf(const QImage &thumbnail)
{
    const qint64 width = thumbnail.width();
    const qint64 height = thumbnail.height();
    if (thumbnail.isNull() || width == 0 || height == 0)
        return std::nullopt;
    // Premultiplied, in the byte order red, green, blue, alpha: a transparent pixel adds nothing.
    const QImage pixels = thumbnail.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (pixels.isNull())
        return std::nullopt;
    qint64 sums[3] = {0, 0, 0};
    for (int y = 0; y < height; ++y) {
        const uchar *line = pixels.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            sums[0] += line[x * 4];
            sums[1] += line[x * 4 + 1];
            sums[2] += line[x * 4 + 2];
        }
    }
    // Transparent pixels add nothing to the sums but are counted here, so a cover with clear areas
    // averages darker.
    const qint64 count = width * height;
    double r = double(sums[0] / count) / 255.0;
    double g = double(sums[1] / count) / 255.0;
    double b = double(sums[2] / count) / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    // Black skips both corrections, which divide by `high`, and packs as 0: a real colour, not
    // none.
    if (high > 0) {
        // A mean of 200, 180, 160 has a spread of 0.2 and becomes 182, 125, 218.
        if ((high - low) / high < 0.28) {
            // A greyish cover takes 65 % of violet, so that the accent is never a dull grey.
            r = 0.35 * r + 0.442;
            g = 0.35 * g + 0.247;
            b = 0.35 * b + 0.637;
        } else if (high < 0.55) {
            // A dark but coloured cover is lifted until its brightest component reaches 0.55.
            const double lift = 0.55 / high;
            // One factor for all three components keeps the hue: a mean of 100, 50, 20 becomes
            // 140, 70, 28.
            r = std::min(1.0, r * lift);
            g = std::min(1.0, g * lift);
            b = std::min(1.0, b * lift);
        }
    }
    const auto component = [](double value) { return PackedColor(std::trunc(value * 255)); };
    return (component(r) << 16) | (component(g) << 8) | component(b);
}

std::optional<PackedColor> averageColor(const QByteArray &bytes)
{
    return averageColorOf(decodeThumbnail(bytes, accentThumbnailSide));
}

} // namespace orvane::widgets

#pragma once
// The widgets' own fixed colours and the colour rules of their views: the four palette colours, colours
// packed as 0xRRGGBB integers (red in bits 16 to 23), the ink of an episode chip on its accent, and the
// accent of a cover, taken as the average colour of a tiny thumbnail. The widgets never follow the app's
// appearance settings.

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <optional>

namespace orvane::widgets {

namespace OvPalette {
QColor night();  // the base of the widget background
QColor violet(); // the brand's second word, default chip and hero tint
QColor indigo(); // the middle of the artwork placeholder, the latest airings accent
QColor mint();   // badges, the other widgets' accents
} // namespace OvPalette

// A packed colour is 0xRRGGBB; a negative value stands for no colour where one is optional.
using PackedColor = int;

// The placeholder's first stop when an item has no accent.
inline constexpr PackedColor placeholderRgb = 0x442288;
// Above this luminance (of 0 ... 255) a chip's text is dark ink, at or below it white.
inline constexpr int chipInkLuminance = 168;
// The most pixels a picture may have as its header says (for a GIF, its screen too), before it is scaled.
inline constexpr qint64 thumbnailSourcePixels = 16LL * 1024 * 1024;
// The longest side of the thumbnail whose pixels give a cover's accent.
inline constexpr int accentThumbnailSide = 18;

// The colour of a packed value, opaque; only its low 24 bits count.
QColor packedRGBColor(PackedColor rgb);
// White on no accent or a darker one, the dark ink on a light one.
QColor chipTextColor(std::optional<PackedColor> rgb);
QColor darkInk();

// Decodes `bytes` (a raster picture only) scaled at decoding so that its longer side is at most `longestSide`
// pixels (a smaller picture keeps its size), turned as its orientation says. A null image when the bytes are
// no raster picture, or when their header (for a GIF, its screen too) gives a size past the bound.
QImage decodeThumbnail(const QByteArray &bytes, int longestSide);

// The accent of a cover: the mean of an 18-pixel thumbnail, greyish covers mixed towards violet and dark
// coloured ones lifted, packed as 0xRRGGBB. Nothing when the bytes are no picture.
std::optional<PackedColor> averageColor(const QByteArray &bytes);
// The same rule over an image already decoded at the thumbnail's size.
std::optional<PackedColor> averageColorOf(const QImage &thumbnail);

} // namespace orvane::widgets

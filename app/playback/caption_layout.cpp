/*
 * Fits the picture into the player area and derives the caption's place, text style and spoken
 * size from the inputs. Nothing is cached: each read computes afresh, so the one changed signal is
 * enough to refresh the results.
 */
#include "caption_layout.h"

#include <algorithm>
#include <cmath>

namespace orvane {

QRectF videoRectangle(const QSizeF &area, const QSizeF &presentation)
{
    const double ratio = presentation.width() > 0 && presentation.height() > 0
        ? presentation.width() / presentation.height()
        : 16.0 / 9.0;
    const double width = std::min(ratio * area.height(), area.width());
    // An 800 x 600 area with a 16:9 picture gives width min(1066.7, 800) = 800 and height min(450,
    // 600) = 450, centred with 75 above and below.
    const double height = std::min(area.width() / ratio, area.height());
    return {(area.width() - width) / 2, (area.height() - height) / 2, width, height};
}

double captionBottom(const QRectF &video, double areaHeight, double distance, double lift)
{
    // For a picture bottom of 525 in an area 600 tall, a lift of 100 and a distance of 38 give
    // min(525, 500) - 38 = 462.
    return std::min(video.bottom(), areaHeight - lift) - distance;
}

QRectF CaptionLayout::videoRect() const
{
    return videoRectangle({m_areaWidth, m_areaHeight}, {m_presentationWidth, m_presentationHeight});
}

int CaptionLayout::textStyle() const
{
    // The values of Text.style: Outline 1, Raised 2.
    return caption_style::countsAsOutline(m_background) ? 1 : 2;
}

QString CaptionLayout::accessibleValue() const
{
    return QStringLiteral("Subtitle size %1 points").arg(std::lround(caption_style::effectiveSize(m_fontSize)));
}

} // namespace orvane

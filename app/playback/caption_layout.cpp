#include "caption_layout.h"

#include <algorithm>
#include <cmath>

namespace orvane {

QColor captionColor(const QString &name)
{
    if (name == u"amber")
        return QColor::fromRgbF(1.0f, 0.82f, 0.35f);
    if (name == u"cyan")
        return QColor::fromRgbF(0.45f, 0.9f, 1.0f);
    if (name == u"lime")
        return QColor::fromRgbF(0.72f, 0.96f, 0.45f);
    if (name == u"rose")
        return QColor::fromRgbF(1.0f, 0.62f, 0.76f);
    if (name == u"ice")
        return QColor::fromRgbF(0.78f, 0.88f, 1.0f);
    return Qt::white;
}

double captionSideMargin(const QString &width)
{
    if (width == u"narrow")
        return 54;
    if (width == u"wide")
        return 4;
    return 16;
}

double captionBottomDistance(const QString &place)
{
    if (place == u"low")
        return 12;
    if (place == u"high")
        return 90;
    return 38;
}

bool isOutlineBackground(const QString &background)
{
    return background == u"outline";
}

bool isBoxBackground(const QString &background)
{
    return background != u"outline" && background != u"none";
}

double clampedCaptionSize(double points)
{
    return std::isfinite(points) ? std::clamp(points, 14.0, 40.0) : 20.0;
}

QRectF videoRectangle(const QSizeF &area, const QSizeF &presentation)
{
    const double ratio = presentation.width() > 0 && presentation.height() > 0
        ? presentation.width() / presentation.height()
        : 16.0 / 9.0;
    const double width = std::min(ratio * area.height(), area.width());
    const double height = std::min(area.width() / ratio, area.height());
    return {(area.width() - width) / 2, (area.height() - height) / 2, width, height};
}

QRectF CaptionLayout::videoRect() const
{
    return videoRectangle({m_areaWidth, m_areaHeight}, {m_presentationWidth, m_presentationHeight});
}

int CaptionLayout::textStyle() const
{
    // The values of Text.style: Outline 1, Raised 2.
    return isOutlineBackground(m_background) ? 1 : 2;
}

QString CaptionLayout::accessibleValue() const
{
    return QStringLiteral("Subtitle size %1 points").arg(std::lround(clampedCaptionSize(m_fontSize)));
}

} // namespace orvane

/*
 * Each setter stores one input of the scrubber and emits the shared signal only when it differs;
 * the geometry is computed from these inputs on every read, so no derived value is cached.
 */
#include "scrubber_geometry.h"

#include <algorithm>
#include <cmath>

namespace orvane {

void ScrubberGeometry::setWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    emit changed();
}

void ScrubberGeometry::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit changed();
}

void ScrubberGeometry::setDuration(double duration)
{
    if (duration == m_duration)
        return;
    m_duration = duration;
    emit changed();
}

void ScrubberGeometry::setDragging(bool dragging)
{
    if (dragging == m_dragging)
        return;
    m_dragging = dragging;
    emit changed();
}

void ScrubberGeometry::setChapters(const QList<double> &chapters)
{
    if (chapters == m_chapters)
        return;
    m_chapters = chapters;
    emit changed();
}

double ScrubberGeometry::fraction() const
{
    // The negated test also catches a NaN duration, which a plain comparison with zero would let
    // through to the division.
    if (!(m_duration > 0) || !std::isfinite(m_value))
        return 0;
    return std::clamp(m_value / m_duration, 0.0, 1.0);
}

double ScrubberGeometry::thumbX() const
{
    const double w = measuredWidth();
    const double size = thumbSize();
    // Centred on the played edge but kept inside the track: at width 200 and size 13, full
    // progress gives 187, not 193.5. The outer max wins when the track is narrower than the thumb.
    return std::max(0.0, std::min(fraction() * w - size / 2, w - size));
}

QList<double> ScrubberGeometry::tickPositions() const
{
    QList<double> positions;
    if (!(m_duration > 0))
        return positions;
    const double w = measuredWidth();
    for (const double start : m_chapters) {
        if (start > 0 && start < m_duration)
            positions.append(std::max(0.0, std::min(start * w / m_duration, w - tickWidth)));
    }
    return positions;
}

double ScrubberGeometry::valueAt(double x) const
{
    return std::max(m_duration, 1.0) * std::clamp(x / measuredWidth(), 0.0, 1.0);
}

double ScrubberGeometry::steppedValue(bool up) const
{
    // Only returns the target, leaving the stored value alone; from 1190 of 1200 seconds, a step
    // up stops at 1200.
    return up ? std::min(m_value + accessibleStep, m_duration) : std::max(m_value - accessibleStep, 0.0);
}

} // namespace orvane

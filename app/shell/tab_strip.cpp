/*
 * Works out where the selection pill sits from the window width and a fractional slot position,
 * while the two setters emit geometryChanged only when their value differs, so that the derived
 * properties are read again.
 */
#include "tab_strip.h"

#include <algorithm>
#include <cmath>

namespace orvane {

double TabStripGeometry::barWidth() const
{
    return std::min(width, maxBarWidth);
}

double TabStripGeometry::inset() const
{
    return (width - barWidth()) / 2;
}

double TabStripGeometry::slotWidth() const
{
    return (barWidth() - 2 * endPadding) / count;
}

double TabStripGeometry::positionAt(double x) const
{
    const double local = x - inset();
    if (!std::isfinite(local) || barWidth() <= 2 * endPadding || count < 1)
        return 0;
    // Half a slot is taken off so that a slot's centre gives a whole number: at width 400 a slot
    // is 76.8 wide, and x = 200 gives 192 / 76.8 - 0.5 = 2.
    return std::clamp((local - endPadding) / slotWidth() - 0.5, 0.0, double(count - 1));
}

int TabStripGeometry::highlighted(double position)
{
    return int(std::round(position)); // std::round takes halves away from zero
}

double TabStripGeometry::pillWidth() const
{
    return std::max(slotWidth() - 8, 0.0);
}

double TabStripGeometry::pillX(double position) const
{
    // The inset of 12 is the end padding of 8 plus half of the 8 that pillWidth() takes off.
    return slotWidth() * position + inset() + pillInset;
}

double TabStripGeometry::pillTilt(double position)
{
    return (position - std::round(position)) * tiltPerSlot;
}

void TabStrip::setWidth(double width)
{
    if (m_geometry.width == width)
        return;
    m_geometry.width = width;
    emit geometryChanged();
}

void TabStrip::setPosition(double position)
{
    if (m_position == position)
        return;
    m_position = position;
    emit geometryChanged();
}

} // namespace orvane

/*
 * Keeps the wide-layout wish in step with the settings, and turns drags and touches into steps and
 * cell numbers. Both the setter and `load` compare with `m_forceWide` before they emit, so a
 * change is published once, whichever side it came from.
 */
#include "layout_preferences.h"

#include "platform/settings.h"

#include <algorithm>
#include <cmath>

namespace orvane {

LayoutPreferences::LayoutPreferences(Settings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    load();
    // Another screen (or a second window) writing the key shows here too.
    connect(&m_settings, &Settings::changed, this, [this](const QString &key) {
        if (key == forceWideKey)
            load();
    });
}

void LayoutPreferences::load()
{
    // A value of another type is ignored in favour of the default, and left as it is.
    const bool value = m_settings.flag(forceWideKey, false);
    if (value == m_forceWide)
        return;
    m_forceWide = value;
    emit forceWideChanged();
}

void LayoutPreferences::setForceWide(bool on)
{
    if (on != m_forceWide) {
        // Changed before the store below, so the settings' report of that write finds nothing new
        // in `load`.
        m_forceWide = on;
        emit forceWideChanged();
    }
    // Runs for an unchanged value too, which replaces a stored value of another type.
    m_settings.setFlag(forceWideKey, m_forceWide);
}

int LayoutPreferences::swipeStep(double dx, double dy, double threshold)
{
    return horizontalSwipeStep(dx, dy, threshold);
}

int LayoutPreferences::stripCell(int count, double x, double width)
{
    return stripIndex(count, x, width);
}

QString rawValue(OrvaneLayoutMode mode)
{
    switch (mode) {
    case OrvaneLayoutMode::Phone:
        return QStringLiteral("phone");
    case OrvaneLayoutMode::WidePhone:
        return QStringLiteral("widePhone");
    case OrvaneLayoutMode::Pad:
        return QStringLiteral("pad");
    }
    // Reached only by a number outside the enum.
    return QStringLiteral("phone");
}

int horizontalSwipeStep(double dx, double dy, double threshold)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return 0;
    // With a threshold of 50, dx = -60 and dy = 40 give 48 < 60 and so +1; dy = 50 gives 60 < 60,
    // which fails, and the drag counts as vertical.
    if (std::abs(dx) >= threshold && 1.2 * std::abs(dy) < std::abs(dx))
        return dx < 0 ? 1 : -1;
    return 0;
}

int stripIndex(int count, double x, double width)
{
    constexpr double inset = 8;
    // Also keeps the division and the clamp below valid: the count is at least 2 and the cells
    // have a positive width.
    if (count < 2 || !std::isfinite(x) || !std::isfinite(width) || width <= 2 * inset)
        return 0;
    const double cell = (width - 2 * inset) / count;
    // Four cells in a width of 336 are 80 wide. The boundary x = 88 gives 1 - 0.5 = 0.5, which
    // rounds to cell 1; touches in the insets clamp to the first or last cell.
    const double raw = std::clamp((x - inset) / cell - 0.5, 0.0, double(count - 1));
    return int(std::round(raw)); // halves away from zero
}

} // namespace orvane

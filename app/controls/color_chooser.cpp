/*
 * Turns four components between 0 and 1 into a QColor and the texts shown with it. The viewer's
 * setters, pickOnPlane and nudge go through edit, which can emit both changed and edited; setColor
 * and setShowsOpacity bypass it and emit only changed. Callers may pass values out of range,
 * because assign clamps all four.
 */
#include "color_chooser.h"

#include "platform/language.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace orvane {

namespace {

// std::clamp would let NaN through, so it becomes 0; infinity becomes 0 as well, not 1.
double unit(double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

int percent(double value)
{
    return int(std::lround(value * 100));
}

} // namespace

QColor ColorChooserModel::color() const
{
    return QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_brightness), float(opacity()));
}

QColor ColorChooserModel::hueColor() const
{
    return QColor::fromHsvF(float(m_hue), 1, 1);
}

// HexRgb leaves out the alpha, so the opacity is added as a percentage.
QString ColorChooserModel::summary() const
{
    const QString hex = color().name(QColor::HexRgb).toUpper();
    if (!m_showsOpacity)
        return hex;
    return QStringLiteral("%1 · %2 %").arg(hex).arg(percent(m_opacity));
}

QString ColorChooserModel::planeDescription() const
{
    return bilingualText(QStringLiteral("Saturation %1 %, brightness %2 %"),
                         QStringLiteral("Telítettség %1 %, fényerő %2 %"))
        .arg(percent(m_saturation))
        .arg(percent(m_brightness));
}

QString ColorChooserModel::planeLabel() const
{
    return bilingualText(QStringLiteral("Saturation and brightness"), QStringLiteral("Telítettség és fényerő"));
}

QString ColorChooserModel::hueLabel() const
{
    return bilingualText(QStringLiteral("Hue"), QStringLiteral("Árnyalat"));
}

QString ColorChooserModel::opacityLabel() const
{
    return bilingualText(QStringLiteral("Opacity"), QStringLiteral("Fedettség"));
}

QString ColorChooserModel::doneLabel() const
{
    return bilingualText(QStringLiteral("Done"), QStringLiteral("Kész"));
}

void ColorChooserModel::setHue(double hue)
{
    edit(hue, m_saturation, m_brightness, m_opacity);
}

void ColorChooserModel::setSaturation(double saturation)
{
    edit(m_hue, saturation, m_brightness, m_opacity);
}

void ColorChooserModel::setBrightness(double brightness)
{
    edit(m_hue, m_saturation, brightness, m_opacity);
}

void ColorChooserModel::setOpacity(double opacity)
{
    edit(m_hue, m_saturation, m_brightness, m_showsOpacity ? opacity : 1.0);
}

void ColorChooserModel::pickOnPlane(double x, double y, double width, double height)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(width > 0) || !(height > 0))
        return;
    // The y axis points down, hence the subtraction: x 50, y 20 in 200 by 100 gives saturation
    // 0.25 and brightness 0.8.
    edit(m_hue, x / width, 1.0 - y / height, m_opacity);
}

void ColorChooserModel::nudge(int right, int up)
{
    edit(m_hue, m_saturation + right * keyStep, m_brightness + up * keyStep, m_opacity);
}

void ColorChooserModel::setShowsOpacity(bool shows)
{
    if (shows == m_showsOpacity)
        return;
    m_showsOpacity = shows;
    // Resetting the member means that showing opacity again starts from opaque.
    if (!shows)
        m_opacity = 1;
    emit changed();
}

void ColorChooserModel::setColor(const QColor &color)
{
    const QColor hsv = color.isValid() ? color.toHsv() : QColor(Qt::black).toHsv();
    const double brightness = hsv.valueF();
    // Black says nothing of hue and saturation, a grey nothing of hue: those stay as they were.
    const double saturation = brightness > 0 ? hsv.saturationF() : m_saturation;
    // QColor reports a hue of -1 for greys. Setting white while the hue is 0.6 keeps 0.6 with
    // saturation 0.
    const double hue = hsv.hsvHueF() >= 0 && saturation > 0 && brightness > 0 ? hsv.hsvHueF() : m_hue;
    if (assign(hue, saturation, brightness, m_showsOpacity ? hsv.alphaF() : 1.0))
        emit changed();
}

bool ColorChooserModel::assign(double hue, double saturation, double brightness, double opacity)
{
    const auto previous = std::tuple(m_hue, m_saturation, m_brightness, m_opacity);
    m_hue = unit(hue);
    m_saturation = unit(saturation);
    m_brightness = unit(brightness);
    m_opacity = m_showsOpacity ? unit(opacity) : 1.0;
    // Compared after clamping, so pushing a saturation of 1 to 1.02 counts as no change.
    return previous != std::tuple(m_hue, m_saturation, m_brightness, m_opacity);
}

void ColorChooserModel::edit(double hue, double saturation, double brightness, double opacity)
{
    const QColor before = color();
    if (!assign(hue, saturation, brightness, opacity))
        return;
    emit changed();
    // QColor stores rounded integers, so a tiny step can change a component but not the colour;
    // then only changed is emitted.
    if (color() != before)
        emit edited();
}

} // namespace orvane

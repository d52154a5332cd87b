/*
 * Joins two stored switches with the desktop's wish and reports them all through one signal, since
 * the derived properties depend on several of them at once. The switches are cached here, while
 * the desktop is asked afresh at each read.
 */
#include "motion_settings.h"

#include "platform/color_scheme.h"
#include "platform/settings.h"

namespace orvane {

MotionSettings::MotionSettings(Settings &settings, DesktopAppearance *desktop, QObject *parent)
    : QObject(parent), m_settings(settings), m_desktop(desktop)
{
    m_cardTilt = m_settings.flag(cardTiltKey, true);
    m_reduceSwitch = m_settings.flag(reduceKey, false);
    connect(&m_settings, &Settings::changed, this, [this](const QString &key) {
        if (key == cardTiltKey || key == reduceKey)
            load();
    });
    // Nothing of the desktop's answer is cached, so forwarding its signal is enough to make
    // bindings read it again.
    if (m_desktop)
        connect(m_desktop, &DesktopAppearance::reduceMotionChanged, this, &MotionSettings::changed);
}

bool MotionSettings::systemReduceMotion() const
{
    return m_desktop && m_desktop->reduceMotion().value_or(false);
}

void MotionSettings::load()
{
    // A value of another type reads as the default and stays stored until a setter replaces it.
    const bool tilt = m_settings.flag(cardTiltKey, true);
    // Both values are read before comparing, so a change to both is published together in a single
    // signal.
    const bool reduce = m_settings.flag(reduceKey, false);
    if (tilt == m_cardTilt && reduce == m_reduceSwitch)
        return;
    m_cardTilt = tilt;
    m_reduceSwitch = reduce;
    emit changed();
}

void MotionSettings::setCardTilt(bool on)
{
    if (on != m_cardTilt) {
        // The field changes before the store, so the write's own report ends in `load` without a
        // second signal.
        m_cardTilt = on;
        emit changed();
    }
    m_settings.setFlag(cardTiltKey, m_cardTilt);
}

void MotionSettings::setReduceMotionSwitch(bool on)
{
    if (on != m_reduceSwitch) {
        m_reduceSwitch = on;
        emit changed();
    }
    // Stored even when equal to the field, because the field may hold a default that the settings
    // do not.
    m_settings.setFlag(reduceKey, m_reduceSwitch);
}

} // namespace orvane

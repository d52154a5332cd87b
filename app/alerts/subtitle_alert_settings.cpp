/*
 * Loads the choices, the seen record and the time of the last check once, at construction, then
 * answers from memory and writes changes through to the settings. The setters for a single choice
 * copy the current choices, alter one field and hand the whole to setPreferences, so that saving
 * and the signal happen in one place.
 */
#include "subtitle_alert_settings.h"

#include "platform/settings.h"

namespace orvane {

SubtitleAlertSettings::SubtitleAlertSettings(Settings &settings, QObject *parent)
    : QObject(parent), m_settings(settings),
      m_preferences(SubtitleAlertPreferences::decode(settings.data(preferencesKey))),
      m_seen(decodeSeen(settings.data(seenKey))), m_lastCheck(settings.date(lastCheckKey))
{
}

void SubtitleAlertSettings::setPreferences(const SubtitleAlertPreferences &preferences)
{
    // No comparison with the old choices: setting equal ones still saves and emits changed().
    m_preferences = preferences;
    m_settings.setData(preferencesKey, m_preferences.encode());
    emit changed();
}

void SubtitleAlertSettings::setEnabled(bool on)
{
    SubtitleAlertPreferences next = m_preferences;
    next.enabled = on;
    setPreferences(next);
}

void SubtitleAlertSettings::setLanguage(SubtitleLanguage language, bool on)
{
    SubtitleAlertPreferences next = m_preferences;
    (language == SubtitleLanguage::English ? next.english : next.hungarian) = on;
    setPreferences(next);
}

void SubtitleAlertSettings::setFollowedOnly(bool on)
{
    SubtitleAlertPreferences next = m_preferences;
    next.followedOnly = on;
    setPreferences(next);
}

bool SubtitleAlertSettings::isOn(SubtitleLanguage language) const
{
    return language == SubtitleLanguage::English ? m_preferences.english : m_preferences.hungarian;
}

void SubtitleAlertSettings::storeCheck(const SeenMap &seen, const QDateTime &at)
{
    // The record is encoded and written only when it differs; the time below is written on each
    // call.
    if (seen != m_seen) {
        m_seen = seen;
        m_settings.setData(seenKey, encodeSeen(m_seen));
    }
    m_lastCheck = at;
    m_settings.setDate(lastCheckKey, at);
    emit changed();
}

void SubtitleAlertSettings::forgetSeen()
{
    m_seen.clear();
    m_settings.remove(seenKey);
    emit changed();
}

} // namespace orvane

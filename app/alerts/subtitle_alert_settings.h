#pragma once
// The viewer's choices for subtitle alerts and the device's record of what it has seen, in the settings:
// every change of a choice is saved at once; the record and the time of the last check are written by
// each check that compared the feed.

#include "subtitle_rules.h"

#include <QDateTime>
#include <QObject>

#include <optional>

namespace orvane {

class Settings;

class SubtitleAlertSettings : public QObject
{
    Q_OBJECT
public:
    static inline const QString preferencesKey = QStringLiteral("alerts.subtitles.preferences.v1");
    static inline const QString seenKey = QStringLiteral("alerts.subtitles.seen.v1");
    static inline const QString lastCheckKey = QStringLiteral("alerts.subtitles.lastCheck.v1");

    explicit SubtitleAlertSettings(Settings &settings, QObject *parent = nullptr);

    const SubtitleAlertPreferences &preferences() const { return m_preferences; }
    void setPreferences(const SubtitleAlertPreferences &preferences);
    void setEnabled(bool on);
    void setLanguage(SubtitleLanguage language, bool on);
    void setFollowedOnly(bool on);
    bool isOn(SubtitleLanguage language) const;

    const SeenMap &seen() const { return m_seen; }
    const std::optional<QDateTime> &lastCheck() const { return m_lastCheck; }
    void storeCheck(const SeenMap &seen, const QDateTime &at);
    // Empties the record, so that the next check only learns what the feed holds.
    void forgetSeen();

signals:
    void changed();

private:
    Settings &m_settings;
    SubtitleAlertPreferences m_preferences;
    SeenMap m_seen;
    std::optional<QDateTime> m_lastCheck;
};

} // namespace orvane

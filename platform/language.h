#pragma once
// Which of the two interface languages is in force. The viewer picks "system" (follow the desktop),
// "english" or "hungarian" under "app.language.v1"; the setting is read on every call, so a change applies
// the next time a text is asked for.

#include <QString>
#include <QStringList>

#include <optional>

namespace orvane {

class Settings;

enum class AppLanguage { System, English, Hungarian };

inline constexpr auto languageKey = "app.language.v1";

// The store the texts read their setting from; the composition root sets it once. Without one the
// language follows the system.
void setLanguageSettings(Settings *settings);
// The desktop's preferred languages, most preferred first. Tests replace them; an empty override list
// stands for a system that names none.
void setPreferredLanguagesForTesting(std::optional<QStringList> languages);

AppLanguage appLanguage();
void setAppLanguage(AppLanguage language);
bool hungarianInForce();

// Returns `english` or `hungarian` for the language in force.
QString bilingualText(const QString &english, const QString &hungarian);
// Looks an English label up in the fixed table of Hungarian translations; unknown texts come back as they are.
QString translateText(const QString &english);

} // namespace orvane

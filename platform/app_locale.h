#pragma once
// The locale of the interface language in force, for the texts a locale formats itself (relative times),
// and the signal that tells when the viewer chooses another language, so that texts already on screen can
// be written again. Both follow the store that setLanguageSettings was given.

#include <QLocale>
#include <QObject>

namespace orvane {

// The system's own locale while it speaks the language in force, so its regional forms stay; else the
// language's.
QLocale appLocale();

class LanguageWatch : public QObject
{
    Q_OBJECT
signals:
    void changed();
};
LanguageWatch &languageWatch();

} // namespace orvane

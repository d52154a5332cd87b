/*
 * Decides whether the interface speaks English or Hungarian and hands out texts and a locale to
 * match. The choice is worked out afresh on each request: the stored setting comes first, and when
 * it names neither language the first entry of the preferred languages decides. Nothing is cached,
 * so texts already on screen stay as they are until asked for again; languageWatch gives their
 * owners the signal to do so. The settings store and the test override are unlocked globals shared
 * by these functions, and the store has to be set before a choice can be read or saved.
 */
#include "language.h"

#include "app_locale.h"
#include "settings.h"

#include <QHash>
#include <QLocale>
#include <QPointer>

#include <optional>

namespace orvane {

namespace {

// Not owned. The pointer turns null when the store is destroyed, after which reads give System and
// writes are dropped.
QPointer<Settings> g_settings;
// Unset means the system is asked; a set but empty list is a different case, which
// hungarianInForce resolves to English.
std::optional<QStringList> g_preferredOverride;

QStringList preferredLanguages()
{
    if (g_preferredOverride)
        return *g_preferredOverride;
    return QLocale::system().uiLanguages();
}

const QHash<QString, QString> &hungarianTranslations()
{
    // Built once, on the first lookup. Keys match by exact text, case and punctuation included, so
    // rewording a label in the interface without changing its key here leaves it in English.
    static const QHash<QString, QString> table{
        {QStringLiteral("Home"), QStringLiteral("Főoldal")},
        {QStringLiteral("For You"), QStringLiteral("Neked")},
        {QStringLiteral("Search"), QStringLiteral("Keresés")},
        {QStringLiteral("HU Subs"), QStringLiteral("HU Felirat")},
        {QStringLiteral("Seasonal"), QStringLiteral("Szezon")},
        {QStringLiteral("Subtitles"), QStringLiteral("Feliratok")},
        {QStringLiteral("Alerts"), QStringLiteral("Értesítések")},
        {QStringLiteral("Downloads"), QStringLiteral("Letöltések")},
        {QStringLiteral("Profile"), QStringLiteral("Profil")},
        {QStringLiteral("Orvane Lab"), QStringLiteral("Orvane Lab")},
        {QStringLiteral("Settings"), QStringLiteral("Beállítások")},
        {QStringLiteral("New in Hungarian"), QStringLiteral("Új magyar feliratok")},
        {QStringLiteral("Home Screen widget"), QStringLiteral("Kezdőképernyő widget")},
        {QStringLiteral("FAQ"), QStringLiteral("GYIK")},
        {QStringLiteral("Privacy Policy"), QStringLiteral("Adatvédelem")},
        {QStringLiteral("DMCA"), QStringLiteral("DMCA")},
        {QStringLiteral("Contact"), QStringLiteral("Kapcsolat")},
        {QStringLiteral("Sign out"), QStringLiteral("Kijelentkezés")},
        {QStringLiteral("Browse"), QStringLiteral("Tallózás")},
        {QStringLiteral("Your library"), QStringLiteral("Könyvtárad")},
        {QStringLiteral("Language"), QStringLiteral("Nyelv")},
        {QStringLiteral("App language"), QStringLiteral("App nyelve")},
        {QStringLiteral("System — follows the phone"), QStringLiteral("Eszköz — a telefon nyelve")},
        {QStringLiteral("Include adult content"), QStringLiteral("Felnőtt tartalom megjelenítése")},
        {QStringLiteral("Show intro skip"), QStringLiteral("Intro átugrás megjelenítése")},
        {QStringLiteral("Show outro skip"), QStringLiteral("Outro átugrás megjelenítése")},
        {QStringLiteral("Automatically play next episode"), QStringLiteral("Következő epizód automatikus lejátszása")},
        {QStringLiteral("Catalog"), QStringLiteral("Katalógus")},
        {QStringLiteral("Local history"), QStringLiteral("Helyi előzmények")},
        {QStringLiteral("Clear watch history"), QStringLiteral("Előzmények törlése")},
        {QStringLiteral("Build"), QStringLiteral("Verzió")},
        {QStringLiteral("What's new"), QStringLiteral("Újdonságok")},
        {QStringLiteral("Continue"), QStringLiteral("Folytatás")},
        {QStringLiteral("Version"), QStringLiteral("Verzió")},
        {QStringLiteral("Title or original name"), QStringLiteral("Cím vagy eredeti név")},
        {QStringLiteral("Genre"), QStringLiteral("Műfaj")},
        {QStringLiteral("Sort"), QStringLiteral("Rendezés")},
        {QStringLiteral("All genres"), QStringLiteral("Összes műfaj")},
        {QStringLiteral("Trending"), QStringLiteral("Felkapott")},
        {QStringLiteral("Score"), QStringLiteral("Pontszám")},
        {QStringLiteral("Popularity"), QStringLiteral("Népszerűség")},
        {QStringLiteral("Updated"), QStringLiteral("Frissített")},
        {QStringLiteral("Load more"), QStringLiteral("Továbbiak")},
        {QStringLiteral("No titles found"), QStringLiteral("Nincs találat")},
        {QStringLiteral("Format"), QStringLiteral("Formátum")},
        {QStringLiteral("All formats"), QStringLiteral("Összes formátum")},
        {QStringLiteral("Play episode"), QStringLiteral("Lejátszás")},
        {QStringLiteral("Open series"), QStringLiteral("Sorozat megnyitása")},
        {QStringLiteral("Remind me in 1 hour"), QStringLiteral("Emlékeztess 1 óra múlva")},
        {QStringLiteral("Mute this series"), QStringLiteral("Sorozat némítása")},
    };
    return table;
}

} // namespace

void setLanguageSettings(Settings *settings)
{
    // Drops the old store's link to the watch first; without this, setting the same store twice
    // would emit each change twice.
    if (g_settings)
        QObject::disconnect(g_settings, nullptr, &languageWatch(), nullptr);
    g_settings = settings;
    if (settings)
        QObject::connect(settings, &Settings::changed, &languageWatch(), [](const QString &key) {
            // The store reports changes of other keys through the same signal; those must not make
            // the texts refresh.
            if (key == QLatin1String(languageKey))
                emit languageWatch().changed();
        });
}

LanguageWatch &languageWatch()
{
    static LanguageWatch watch;
    return watch;
}

// Emits no change; passing nullopt goes back to the system's own list.
void setPreferredLanguagesForTesting(std::optional<QStringList> languages)
{
    g_preferredOverride = std::move(languages);
}

AppLanguage appLanguage()
{
    const QString stored = g_settings ? g_settings->text(QLatin1String(languageKey)).value_or(QString()) : QString();
    if (stored == u"english")
        return AppLanguage::English;
    if (stored == u"hungarian")
        return AppLanguage::Hungarian;
    // Reached for "system", for an absent value and for any unknown one; the comparison is
    // case-sensitive, so "English" also lands here.
    return AppLanguage::System;
}

void setAppLanguage(AppLanguage language)
{
    if (!g_settings)
        return;
    // Indexed by the enum's value, so the order must follow AppLanguage: Hungarian is 2 and stores
    // "hungarian", the word appLanguage compares against.
    static constexpr const char *stored[] = {"system", "english", "hungarian"};
    g_settings->setText(QLatin1String(languageKey), QLatin1String(stored[int(language)]));
}

bool hungarianInForce()
{
    switch (appLanguage()) {
    case AppLanguage::English:
        return false;
    case AppLanguage::Hungarian:
        return true;
    case AppLanguage::System:
        break;
    }
    const QStringList languages = preferredLanguages();
    // Later entries carry no weight: "hu-HU" before "en-US" gives Hungarian, the reverse order
    // English.
    const QString first = languages.isEmpty() ? QStringLiteral("en") : languages.first().toLower();
    return first.startsWith(u"hu");
}

QLocale appLocale()
{
    const QLocale::Language language = hungarianInForce() ? QLocale::Hungarian : QLocale::English;
    const QLocale system = QLocale::system();
    // Keeps the system locale when its language already fits, and with it the region's formats: a
    // British desktop stays British in English, while a German one gets Qt's default English
    // locale.
    return system.language() == language ? system : QLocale(language);
}

QString bilingualText(const QString &english, const QString &hungarian)
{
    return hungarianInForce() ? hungarian : english;
}

QString translateText(const QString &english)
{
    if (!hungarianInForce())
        return english;
    // The second argument is the fallback, so a label outside the table comes back in English
    // rather than empty.
    return hungarianTranslations().value(english, english);
}

} // namespace orvane

/*
 * Puts stored settings in front of QML as switches, a language picker and translated texts, and
 * guards clearing the history with a question. The screen keeps no copy of a value: each getter
 * reads the settings and each switch setter only writes its key. QML hears of a change through the
 * handler on the settings' change signal, which sorts keys into value and text changes. Clearing
 * runs from the question's answer, not from the call that shows it. Both services are held by
 * reference and must outlive the screen.
 */
#include "settings_screen.h"

#include "app/client/anime_library.h"
#include "platform/language.h"
#include "platform/settings.h"

namespace orvane {

// This order is the picker's row order. The labels and the language array in chooseLanguage follow
// it by position, so a new choice goes into all three at the same place.
QStringList languageChoiceValues()
{
    return {QStringLiteral("system"), QStringLiteral("english"), QStringLiteral("hungarian")};
}

int languageChoiceIndex(const QString &stored)
{
    // The match is exact and case-sensitive: "hungarian" gives 2, while "Hungarian" gives -1.
    return int(languageChoiceValues().indexOf(stored));
}

SettingsScreen::SettingsScreen(Services services, QObject *parent) : QObject(parent), m_services(services)
{
    connect(&m_services.settings, &Settings::changed, this, [this](const QString &key) {
        if (key == QLatin1String(languageKey)) {
            // The language key moves the picker's row as well as the translated texts, so it needs
            // both signals; the four switches need only the first.
            emit valuesChanged();
            emit textsChanged();
        } else if (key == skipIntroKey || key == skipOutroKey || key == autoNextKey || key == adultKey) {
            emit valuesChanged();
        }
    });
    m_clearQuestion.setConfirmation(true);
    m_clearQuestion.setContent(QStringLiteral("Clear this app's local watch history?"), {},
                               {{clearAction, QStringLiteral("Clear history"), DialogAction::Destructive},
                                {QStringLiteral("cancel"), QStringLiteral("Cancel"), DialogAction::Cancel}});
    connect(&m_clearQuestion, &DialogModel::chosen, this, [this](const QString &key) {
        // Cancel's key arrives here too and falls through, leaving the history as it was.
        if (key == clearAction)
            clearWatchHistory();
    });
}

bool SettingsScreen::skip() const
{
    return m_services.settings.flag(skipIntroKey, true);
}

void SettingsScreen::setSkip(bool on)
{
    m_services.settings.setFlag(skipIntroKey, on);
}

bool SettingsScreen::skipOutro() const
{
    return m_services.settings.flag(skipOutroKey, true);
}

void SettingsScreen::setSkipOutro(bool on)
{
    m_services.settings.setFlag(skipOutroKey, on);
}

bool SettingsScreen::autoNext() const
{
    return m_services.settings.flag(autoNextKey, true);
}

void SettingsScreen::setAutoNext(bool on)
{
    m_services.settings.setFlag(autoNextKey, on);
}

bool SettingsScreen::adult() const
{
    // Unlike the player switches, a missing value reads as off here.
    return m_services.settings.flag(adultKey, false);
}

void SettingsScreen::setAdult(bool on)
{
    m_services.settings.setFlag(adultKey, on);
}

int SettingsScreen::languageIndex() const
{
    // Nothing stored reads as the system choice; a value of no choice selects none.
    return languageChoiceIndex(m_services.settings.text(QLatin1String(languageKey)).value_or(QStringLiteral("system")));
}

QStringList SettingsScreen::languageLabels()
{
    // Each language is named in its own words and the list is never translated, so the property
    // can be constant.
    return {QStringLiteral("System · Eszköz"), QStringLiteral("English"), QStringLiteral("Magyar")};
}

void SettingsScreen::chooseLanguage(int index)
{
    // An unknown stored value makes the current index -1, so every valid row can still replace it.
    // With nothing stored the current index is 0, so choosing the system row returns without
    // writing.
    if (index < 0 || index >= languageChoiceValues().size() || index == languageIndex())
        return;
    static constexpr AppLanguage languages[] = {AppLanguage::System, AppLanguage::English, AppLanguage::Hungarian};
    // Notifications take their action titles in the language in force when each is shown, so the
    // next one already follows the change.
    setAppLanguage(languages[index]);
}

void SettingsScreen::askToClearHistory()
{
    m_clearQuestion.present();
}

void SettingsScreen::clearWatchHistory()
{
    // The history alone: favourites, the account's watchlists, credits and playback positions stay.
    m_services.library.clearHistory();
}

QString SettingsScreen::title() const
{
    return translateText(QStringLiteral("Settings"));
}

QString SettingsScreen::languageHeader() const
{
    return translateText(QStringLiteral("Language"));
}

QString SettingsScreen::appLanguageTitle() const
{
    return translateText(QStringLiteral("App language"));
}

QString SettingsScreen::languageNote() const
{
    // Both wordings are given here, unlike the titles, which pass only their English text to
    // translateText.
    return bilingualText(
        QStringLiteral("Applies instantly to tabs, menus, settings and local notifications."),
        QStringLiteral("Azonnal érvényesül a tabokon, menükben, beállításokban és az értesítésekben."));
}

QString SettingsScreen::skipTitle() const
{
    return translateText(QStringLiteral("Show intro skip"));
}

QString SettingsScreen::skipOutroTitle() const
{
    return translateText(QStringLiteral("Show outro skip"));
}

QString SettingsScreen::autoNextTitle() const
{
    return translateText(QStringLiteral("Automatically play next episode"));
}

QString SettingsScreen::playerNote()
{
    return QStringLiteral("Playback stays inside the native OrvanePlayer. Sidecar subtitles display inside the app, "
                          "not in Picture in Picture or on other screens.");
}

QString SettingsScreen::catalogHeader() const
{
    return translateText(QStringLiteral("Catalog"));
}

QString SettingsScreen::adultTitle() const
{
    return translateText(QStringLiteral("Include adult content"));
}

QString SettingsScreen::historyHeader() const
{
    return translateText(QStringLiteral("Local history"));
}

QString SettingsScreen::clearTitle() const
{
    return translateText(QStringLiteral("Clear watch history"));
}

QString SettingsScreen::buildHeader() const
{
    return translateText(QStringLiteral("Build"));
}

QString SettingsScreen::buildNote()
{
    return QStringLiteral("Genuine native screens. No embedded website or provider iframe.");
}

} // namespace orvane

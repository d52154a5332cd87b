/*
 * Connects the alert screens to the app: the install publishes the shared services, and the
 * factory methods then build each page's screen from them. The install must therefore exist before
 * a factory method or the consent dialog is used, and it must outlive their use. Screens that can
 * open a title are wired to the navigator before followPage ties them to the page's lifecycle. The
 * language helpers turn a code into the symbol and the texts that the subtitle pages show.
 */
#include "alert_screens.h"

#include "app/alerts/alert_services.h"
#include "app/navigation/navigator.h"
#include "app/navigation/page_lifecycle.h"

#include <QJSEngine>

namespace orvane {

namespace {

// A chosen row opens its title where the viewer is looking, at the episode the screen asks for.
template<typename Screen>
Screen *opening(Screen *screen)
{
    // The screen is also the receiver, so the connection ends with it. Without a navigator the
    // request is dropped. The episode is clamped before the cast to int: 0 opens episode 1, and
    // 3000000000 becomes the largest int instead of wrapping.
    QObject::connect(screen, &Screen::titleRequested, screen, [](const Anime &anime, qint64 episode) {
        if (Navigator *navigator = Navigator::instance())
            navigator->openTitle(anime, int(std::clamp<qint64>(episode, 1, std::numeric_limits<int>::max())));
    });
    return screen;
}

} // namespace

AlertScreensInstall::AlertScreensInstall(AlertServices &alerts, CatalogModel &catalog, APIClient &api, Clock &clock)
    : ModuleInstall("AlertScreensInstall")
{
    AlertScreenServices::api.set(&api);
    AlertScreenServices::alerts.set(&alerts);
    AlertScreenServices::catalog.set(&catalog);
    AlertScreenServices::clock.set(&clock);
    AlertScreenServices::consent.set(&consent);
    AlertScreenServices::buttons.set(&buttons);
    // The prompt holds a plain pointer to the consent member, so it is valid only while this
    // install lives; the destructor takes it back.
    alerts.center.setConsentPrompt([question = &consent](std::stop_token stop) { return question->ask(stop); });
}

// The prompt goes first, because it is reached through the alerts pointer that the next line
// clears. All of this runs before the members are destroyed, so no published pointer to consent or
// buttons outlasts its target.
AlertScreensInstall::~AlertScreensInstall()
{
    AlertScreenServices::alerts->center.setConsentPrompt({});
    AlertScreenServices::alerts.clear();
    AlertScreenServices::catalog.clear();
    AlertScreenServices::clock.clear();
    AlertScreenServices::consent.clear();
    AlertScreenServices::buttons.clear();
    AlertScreenServices::api.clear();
}

namespace {

bool isEnglish(const QString &code)
{
    // The same test as subtitleLanguageColor, so a code gets its name, symbol and colour from the
    // same language. Change them together, or a badge could carry one language's name in the
    // other's colour.
    return code.compare(QStringLiteral("en"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString AlertScreens::languageSymbol(const QString &code)
{
    return isEnglish(code) ? QStringLiteral("globe.europe.africa.fill") : QStringLiteral("character.book.closed.fill");
}

QString AlertScreens::languageName(const QString &code)
{
    return englishName(isEnglish(code) ? SubtitleLanguage::English : SubtitleLanguage::Hungarian);
}

QString AlertScreens::languageSpokenName(const QString &code)
{
    return languageName(code) + QStringLiteral(" subtitle");
}

QString AlertScreens::languageSwitchName(const QString &code)
{
    return languageSpokenName(code) + QStringLiteral(" alerts");
}

ReleasesScreen *AlertScreens::releases(QObject *page, PageLifecycle *lifecycle)
{
    return followPage(
        opening(new ReleasesScreen(AlertScreenServices::alerts->releases, *AlertScreenServices::clock, page)),
        lifecycle);
}

AlertsScreen *AlertScreens::alerts(QObject *page, PageLifecycle *lifecycle)
{
    // This screen gets the install's button scope rather than one of its own, so a check started
    // here can finish after the page has closed.
    return followPage(new AlertsScreen(*AlertScreenServices::alerts, *AlertScreenServices::catalog,
                                       *AlertScreenServices::clock, *AlertScreenServices::buttons, page),
                      lifecycle);
}

NotificationSettingsScreen *AlertScreens::notificationSettings(QObject *page, PageLifecycle *lifecycle)
{
    return followPage(new NotificationSettingsScreen(*AlertScreenServices::alerts, *AlertScreenServices::clock,
                                                     *AlertScreenServices::buttons, page),
                      lifecycle);
}

SubtitleRadarScreen *AlertScreens::subtitleRadar(QObject *page, PageLifecycle *lifecycle)
{
    return followPage(opening(new SubtitleRadarScreen(*AlertScreenServices::alerts, *AlertScreenServices::clock, page)),
                      lifecycle);
}

ScheduleScreen *AlertScreens::schedule(QObject *page, PageLifecycle *lifecycle)
{
    return followPage(opening(new ScheduleScreen(*AlertScreenServices::api, *AlertScreenServices::clock, page)),
                      lifecycle);
}

} // namespace orvane

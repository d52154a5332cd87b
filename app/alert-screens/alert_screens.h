#pragma once
// Makes the alert screens' C++ sides (QML singleton `AlertScreens`): each page asks for its own, owned by
// the page and shown and hidden with it. Also carries the consent question and the two language colours
// that the subtitle screens share.

#include "alert_screen_services.h"
#include "alerts_screen.h"
#include "releases_screen.h"
#include "schedule_screen.h"
#include "subtitle_screens.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

// Puts the screens' services in place and lets the notification centre ask through the consent question.
// The composition root makes it before the first QML file loads; the result lives as long as it.
struct AlertScreensInstall : ModuleInstall<AlertScreensInstall>
{
    AlertScreensInstall(AlertServices &alerts, CatalogModel &catalog, APIClient &api, Clock &clock);
    ~AlertScreensInstall();

    ConsentQuestion consent;
    // The work of buttons, which runs to its end after its screen has gone.
    TaskScope buttons;
};

class AlertScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(orvane::DialogModel *consent READ consent CONSTANT FINAL)
    Q_PROPERTY(QColor hungarianColor READ hungarianColor CONSTANT FINAL)
    Q_PROPERTY(QColor englishColor READ englishColor CONSTANT FINAL)

public:
    explicit AlertScreens(QObject *parent = nullptr) : QObject(parent) {}
    static AlertScreens *create(QQmlEngine *, QJSEngine *) { return new AlertScreens; }

    static DialogModel *consent() { return AlertScreenServices::consent->dialog(); }
    static QColor hungarianColor() { return hungarianSubtitleColor(); }
    static QColor englishColor() { return englishSubtitleColor(); }
    // The colour of a language code ("hu", "en").
    Q_INVOKABLE static QColor languageColor(const QString &code) { return subtitleLanguageColor(code); }
    // A subtitle language's symbol, its name ("Hungarian") and what a badge of it says to assistive tools
    // ("Hungarian subtitle"), by its code ("hu", "en", in either case).
    Q_INVOKABLE static QString languageSymbol(const QString &code);
    Q_INVOKABLE static QString languageName(const QString &code);
    Q_INVOKABLE static QString languageSpokenName(const QString &code);
    // The name of a language's alert switch ("Hungarian subtitle alerts").
    Q_INVOKABLE static QString languageSwitchName(const QString &code);

    Q_INVOKABLE orvane::ReleasesScreen *releases(QObject *page, orvane::PageLifecycle *lifecycle);
    Q_INVOKABLE orvane::AlertsScreen *alerts(QObject *page, orvane::PageLifecycle *lifecycle);
    Q_INVOKABLE orvane::NotificationSettingsScreen *notificationSettings(QObject *page,
                                                                         orvane::PageLifecycle *lifecycle);
    Q_INVOKABLE orvane::SubtitleRadarScreen *subtitleRadar(QObject *page, orvane::PageLifecycle *lifecycle);
    Q_INVOKABLE orvane::ScheduleScreen *schedule(QObject *page, orvane::PageLifecycle *lifecycle);
};

} // namespace orvane

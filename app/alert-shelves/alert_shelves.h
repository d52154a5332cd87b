#pragma once
// The home screen's alert shelves' side in C++ (QML singleton `AlertShelves` makes one per home page):
// the first six releases, the first sixteen subtitle drops, and what the subtitle radar banner shows, all
// from the shared feeds, rebuilt when a feed or the subtitle alert settings change and each time the page
// shows again (the relative times move on). They fetch nothing: the home screen refreshes the feeds.

#include "app/alert-rows/alert_rows.h"
#include "app/navigation/page_lifecycle.h"
#include "platform/module_install.h"
#include "platform/task_scope.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace orvane {

class AlertServices;
class Clock;

struct SubtitleDrop;

struct AlertShelvesInstall;

struct AlertShelfServices
{
    static inline InstalledPointer<AlertServices, AlertShelvesInstall> alerts{"AlertShelfServices::alerts"};
    static inline InstalledPointer<Clock, AlertShelvesInstall> clock{"AlertShelfServices::clock"};
    static inline InstalledPointer<TaskScope, AlertShelvesInstall> refreshes{"AlertShelfServices::refreshes"};
};

// Puts the shelves' services in place for QML, and takes them away when it goes.
struct AlertShelvesInstall : ModuleInstall<AlertShelvesInstall>
{
    AlertShelvesInstall(AlertServices &alerts, Clock &clock);
    ~AlertShelvesInstall();

    // The feeds' refreshes that a window of the shelves alone starts; they run to their end.
    TaskScope refreshes;
};

// A drop as a shelf card reads it: title, relative time in `line`, the language code in `detail`, "EP 7".
AlertRow shelfDropRow(const SubtitleDrop &drop, const QDateTime &now);

class HomeAlertShelves : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AlertShelves.")
    Q_PROPERTY(orvane::AlertRowModel *releases READ releases CONSTANT FINAL)
    Q_PROPERTY(orvane::AlertRowModel *drops READ drops CONSTANT FINAL)
    Q_PROPERTY(QString releasesTitle READ releasesTitle CONSTANT FINAL)
    // The For You screen's strip: its heading and the count of every release in the feed.
    Q_PROPERTY(QString freshTitle READ freshTitle CONSTANT FINAL)
    Q_PROPERTY(int releaseCount READ releaseCount NOTIFY changed FINAL)
    Q_PROPERTY(QString seeAllText READ seeAllText CONSTANT FINAL)
    Q_PROPERTY(QString dropsTitle READ dropsTitle CONSTANT FINAL)
    Q_PROPERTY(QString dropsTrailing READ dropsTrailing CONSTANT FINAL)
    // The banner.
    Q_PROPERTY(QString bannerHeading READ bannerHeading CONSTANT FINAL)
    Q_PROPERTY(QString bannerEmptyLine READ bannerEmptyLine CONSTANT FINAL)
    Q_PROPERTY(bool hasDrop READ hasDrop NOTIFY changed FINAL)
    Q_PROPERTY(QString dropTitle READ dropTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString dropLine READ dropLine NOTIFY changed FINAL)
    Q_PROPERTY(QString dropCover READ dropCover NOTIFY changed FINAL)
    // "HU" or "EN"; empty without a drop.
    Q_PROPERTY(QString dropLanguage READ dropLanguage NOTIFY changed FINAL)
    // The colour of the featured drop's language, which tints the banner's backdrop.
    Q_PROPERTY(QColor dropTint READ dropTint NOTIFY changed FINAL)
    Q_PROPERTY(QString countsText READ countsText NOTIFY changed FINAL)
    Q_PROPERTY(QString alertsSummary READ alertsSummary NOTIFY changed FINAL)
    Q_PROPERTY(QString alertsSymbol READ alertsSymbol NOTIFY changed FINAL)
    // The home screen's quick tiles to the alerts and the subtitle radar: their second lines.
    Q_PROPERTY(QString alertsTileLine READ alertsTileLine NOTIFY changed FINAL)
    Q_PROPERTY(QString subtitlesTileLine READ subtitlesTileLine NOTIFY changed FINAL)
    Q_PROPERTY(QString openText READ openText CONSTANT FINAL)
    Q_PROPERTY(QString openLabel READ openLabel CONSTANT FINAL)
    // The backdrop's second colour, behind the middle of the banner.
    Q_PROPERTY(QColor backdropSecondary READ backdropSecondary CONSTANT FINAL)

public:
    static constexpr int homeLimit = 6;
    static constexpr int freshLimit = 10;

    // `releaseLimit` cards of releases: the home shelf's `homeLimit`, or the For You strip's `freshLimit`.
    HomeAlertShelves(AlertServices &alerts, Clock &clock, int releaseLimit = homeLimit, QObject *parent = nullptr);
    static constexpr int dropLimit = 16;
    static constexpr int countDays = 7;
    // The subtitle feed's window that the home screen asks for.
    static constexpr int feedDays = 14;

    AlertRowModel *releases() { return &m_releases; }
    AlertRowModel *drops() { return &m_drops; }
    static QString releasesTitle() { return QStringLiteral("New in Hungarian"); }
    static QString freshTitle() { return QStringLiteral("Fresh Hungarian episodes"); }
    int releaseCount() const;
    static QString seeAllText() { return QStringLiteral("See all"); }
    static QString dropsTitle() { return QStringLiteral("Subtitle radar"); }
    static QString dropsTrailing() { return QStringLiteral("HU + EN"); }
    static QString bannerHeading() { return QStringLiteral("SUBTITLE RADAR"); }
    static QString bannerEmptyLine() { return QStringLiteral("Hungarian and English subtitles in one place."); }
    bool hasDrop() const { return !m_dropLanguage.isEmpty(); }
    QString dropTitle() const { return m_dropTitle; }
    QString dropLine() const { return m_dropLine; }
    QString dropCover() const { return m_dropCover; }
    QString dropLanguage() const { return m_dropLanguage; }
    QColor dropTint() const;
    QString countsText() const { return m_countsText; }
    QString alertsSummary() const;
    QString alertsSymbol() const;
    QString alertsTileLine() const;
    QString subtitlesTileLine() const { return m_subtitlesTileLine; }
    static QString openText() { return QStringLiteral("Open radar"); }
    static QString openLabel() { return QStringLiteral("Open subtitle radar"); }
    static QColor backdropSecondary() { return QColor::fromRgbF(0.16f, 0.72f, 0.86f); }

    // The colour of a language code ("HU", "EN").
    Q_INVOKABLE static QColor languageColor(const QString &code);
    // The action line's form for the width there is (see actionLineForm).
    Q_INVOKABLE static int actionForm(double available, double fullWidth, double compactWidth);
    Q_INVOKABLE static double bannerScale(double phase, bool active);
    Q_INVOKABLE static double bannerOpacity(double phase, bool active);

    // A card opens its title at the first episode.
    Q_INVOKABLE void openRelease(int index);
    Q_INVOKABLE void openDrop(int index);
    // "See all" and the banner's two buttons.
    Q_INVOKABLE void openReleases();
    Q_INVOKABLE void openAlerts();
    Q_INVOKABLE void openRadar();
    Q_INVOKABLE void openNotificationSettings();
    void rebuild();

signals:
    void changed();

private:
    AlertServices &m_alerts;
    Clock &m_clock;
    int m_releaseLimit;
    AlertRowModel m_releases;
    AlertRowModel m_drops;
    QString m_dropTitle;
    QString m_dropLine;
    QString m_dropCover;
    QString m_dropLanguage;
    QString m_countsText;
    QString m_subtitlesTileLine;
};

class AlertShelves : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit AlertShelves(QObject *parent = nullptr) : QObject(parent) {}
    static AlertShelves *create(QQmlEngine *, QJSEngine *) { return new AlertShelves; }

    // Refreshes both feeds within their throttles, as the home screen does when it shows; for the window
    // that shows the shelves alone.
    Q_INVOKABLE static void refreshFeeds();

    // The shelves of one page, owned by `page` and rebuilt each time `lifecycle` shows it.
    Q_INVOKABLE orvane::HomeAlertShelves *shelves(QObject *page, orvane::PageLifecycle *lifecycle);
    // The same for the For You screen, whose strip shows ten releases.
    Q_INVOKABLE orvane::HomeAlertShelves *freshEpisodes(QObject *page, orvane::PageLifecycle *lifecycle);
};

} // namespace orvane

/*
 * Shows the alert stores as four row lists and a few status texts, and passes the viewer's actions
 * back to those stores. Data flows one way: an action changes a store, the store's signal runs
 * rebuild, and rebuild refills the lists and emits changed so that QML reads the properties again.
 * Longer work runs in the shared button scope, which can outlive the screen, so its tasks hold the
 * alert centre and at most a guarded pointer to the screen. The busy flag is the one state that
 * the screen sets for itself rather than derives from a store.
 */
#include "alerts_screen.h"

#include "app/alerts/alert_rules.h"
#include "app/alerts/alert_services.h"
#include "app/client/catalog_model.h"
#include "app/client/service_url.h"
#include "platform/clock.h"
#include "platform/language.h"

#include <QLocale>
#include <QPointer>

namespace orvane {

namespace {

QString shortDate(const QDateTime &date)
{
    return QLocale().toString(date.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

AlertsScreen::AlertsScreen(AlertServices &alerts, CatalogModel &catalog, Clock &clock, TaskScope &buttons,
                           QObject *parent)
    : PageLifecycle(parent), m_alerts(alerts), m_catalog(catalog), m_clock(clock), m_buttons(buttons)
{
    setTitle(QStringLiteral("Alerts"));
    setLargeTitle(false);
    AlertCenter *center = &m_alerts.alerts;
    // One loop can connect all four because these signals have the same pointer type; a signal
    // with other parameters would need a connect of its own.
    for (auto signal : {&AlertCenter::followsChanged, &AlertCenter::recentChanged, &AlertCenter::lastCheckChanged,
                        &AlertCenter::authorizationChanged})
        connect(center, signal, this, &AlertsScreen::rebuild);
    connect(&m_alerts.schedule, &ReleaseSchedule::changed, this, &AlertsScreen::rebuild);
    connect(&m_catalog, &CatalogModel::titlesChanged, this, &AlertsScreen::rebuild);
    // The signals report only later changes, so the first filling is done by hand.
    rebuild();
}

QString AlertsScreen::statusText() const
{
    switch (m_alerts.alerts.authorization()) {
    case AlertAuthorization::Authorized:
        return QStringLiteral("Notifications are on");
    case AlertAuthorization::Denied:
        // A denial is worded by its cause: with a notification server present the viewer sees that
        // notifications are blocked, without one that the desktop has no such service.
        return m_alerts.server.available() ? QStringLiteral("Notifications are blocked")
                                           : QStringLiteral("No notification service on this desktop");
    case AlertAuthorization::NotDetermined:
        break;
    }
    return QStringLiteral("Notifications are off");
}

bool AlertsScreen::authorized() const
{
    return m_alerts.alerts.authorization() == AlertAuthorization::Authorized;
}

QString AlertsScreen::lastCheckLine() const
{
    const auto last = m_alerts.alerts.lastCheck();
    return last ? QStringLiteral("Last check: ") + shortDate(*last) : QString();
}

bool AlertsScreen::following() const
{
    return !m_alerts.alerts.follows().isEmpty();
}

QStringList AlertsScreen::howItWorks()
{
    return {QStringLiteral("• The app compares your follows with the published Hungarian release feed."),
            bilingualText(QStringLiteral("• The desktop gets the upcoming airings in advance — the banner arrives "
                                         "even if the app stays closed for days."),
                          QStringLiteral("• A gép előre megkapja a következő adások időpontját — a banner akkor is "
                                         "megjön, ha az app napokig zárva van.")),
            QStringLiteral("• Only the newest missing episode is announced, so a long break cannot spam you."),
            QStringLiteral("• Nothing leaves the device except the normal catalog request.")};
}

void AlertsScreen::enable()
{
    // Captures the alert centre and not the screen, since the viewer may leave the page before the
    // request is answered.
    m_buttons.start([alerts = &m_alerts.alerts](std::stop_token stop) -> QCoro::Task<> {
        co_await alerts->requestAuthorization(stop);
    });
}

void AlertsScreen::sendTest()
{
    m_buttons.start(
        [alerts = &m_alerts.alerts](std::stop_token stop) -> QCoro::Task<> { co_await alerts->sendTestBanner(stop); });
}

void AlertsScreen::checkNow()
{
    if (m_busy)
        return;
    // Set before the task starts, so a second press during the check returns early and the button
    // already reads "Checking…".
    m_busy = true;
    emit changed();
    // The check may end after the screen is gone. QPointer turns null when that happens, and both
    // endings below test it before they touch the flag.
    m_buttons.start([alerts = &m_alerts.alerts, self = QPointer(this)](std::stop_token stop) -> QCoro::Task<> {
        try {
            co_await alerts->check(true, stop);
        } catch (...) {
            // A failed or stopped check must clear the flag as well, or the button would stay busy
            // for as long as the screen lives. The error is then passed on to the scope.
            if (self) {
                self->m_busy = false;
                emit self->changed();
            }
            throw;
        }
        if (self) {
            self->m_busy = false;
            emit self->changed();
        }
    });
}

void AlertsScreen::unfollow(qint64 animeId)
{
    m_alerts.alerts.unfollow(animeId);
}

void AlertsScreen::setNotifications(qint64 animeId, bool on)
{
    // The store takes the switch value first and the id second, the reverse of this method. Both
    // convert silently to each other's type, so a swapped call would still compile.
    m_alerts.alerts.setNotifications(on, animeId);
}

void AlertsScreen::followSuggestion(qint64 animeId)
{
    // The row carries only an id, while follow needs the whole title, so it is looked up in the
    // catalogue again. If the catalogue has changed and the id is gone, nothing happens.
    for (const Anime &anime : m_catalog.titles()) {
        if (anime.id == animeId) {
            m_alerts.alerts.follow(anime, m_alerts.releases.items());
            return;
        }
    }
}

QCoro::Task<> AlertsScreen::whileShown(std::stop_token stop)
{
    // The airing texts are worded relative to the current time and age while the page is hidden,
    // so they are renewed before the refresh is awaited. New airings from the refresh arrive
    // through the schedule's changed signal.
    rebuild();
    co_await m_alerts.schedule.refresh(m_alerts.alerts.follows(), false, stop);
}

void AlertsScreen::rebuild()
{
    // One reading of the clock serves the whole pass, so the queue and the followed rows word the
    // same airing alike.
    const QDateTime now = m_clock.now();
    const AlertCenter &center = m_alerts.alerts;
    const auto coverOf = [&](qint64 id) {
        const auto follow = center.followOf(id);
        return follow ? resolveServiceURL(follow->cover).value_or(QUrl()) : QUrl();
    };
    const QList<AiringSlot> upcoming = m_alerts.schedule.upcoming();
    // Counts the whole queue, not just the rows shown: with 12 upcoming airings the count is 12
    // and the list holds the first 5.
    m_queuedCount = int(upcoming.size());
    QList<AlertRow> queued;
    for (qsizetype i = 0; i < std::min<qsizetype>(upcoming.size(), queuedShown); ++i) {
        const AiringSlot &slot = upcoming[i];
        const auto follow = center.followOf(slot.animeID);
        const auto when = airingTimeText(slot.airingAt, now);
        AlertRow row;
        row.key = slot.reminderID();
        row.animeId = slot.animeID;
        // An airing can be queued for a series that has no follow entry; its row then takes the
        // episode as its title and gets an empty cover.
        row.title = follow ? follow->title : QStringLiteral("Episode %1").arg(slot.episode);
        row.line = QStringLiteral("ep %1").arg(slot.episode);
        row.detail = bilingualText(when.first, when.second);
        row.cover = coverOf(slot.animeID);
        row.accessibleName = QStringLiteral("%1, %2, %3").arg(row.title, row.line, row.detail);
        queued.append(row);
    }
    m_queued.setItems(queued);

    QList<AlertRow> follows;
    for (const FollowedSeries &follow : center.follows()) {
        AlertRow row;
        row.key = QString::number(follow.animeID);
        row.animeId = follow.animeID;
        row.title = follow.title;
        row.line = QStringLiteral("Last seen episode %1").arg(follow.lastEpisode);
        // The first matching slot is taken as the next one, which relies on upcoming() listing a
        // series' earliest airing first. A series without a slot keeps an empty detail.
        for (const AiringSlot &slot : upcoming) {
            if (slot.animeID == follow.animeID) {
                const auto when = airingTimeText(slot.airingAt, now);
                row.detail
                    = QStringLiteral("Next: ep %1 · %2").arg(slot.episode).arg(bilingualText(when.first, when.second));
                break;
            }
        }
        row.cover = resolveServiceURL(follow.cover).value_or(QUrl());
        row.flag = follow.notificationsOn;
        row.accessibleName = follow.title;
        follows.append(row);
    }
    m_follows.setItems(follows);

    QList<AlertRow> suggestions;
    // Once something is followed the list stays empty, and setItems below removes any earlier
    // suggestions.
    if (center.follows().isEmpty()) {
        for (const Anime &anime : m_catalog.titles()) {
            // The limit counts rows added, not titles looked at, so titles without Hungarian
            // episodes do not use up the 8 places.
            if (suggestions.size() == suggestionLimit)
                break;
            if (!anime.hasHungarian || center.isFollowed(anime.id))
                continue;
            AlertRow row;
            row.key = QString::number(anime.id);
            row.animeId = anime.id;
            row.title = anime.title;
            row.cover = anime.cover.value_or(QUrl());
            row.accessibleName = QStringLiteral("Follow ") + anime.title;
            suggestions.append(row);
        }
    }
    m_suggestions.setItems(suggestions);

    QList<AlertRow> announced;
    for (const EpisodeAlertHit &hit : center.recent()) {
        AlertRow row;
        row.key = hit.id();
        row.animeId = hit.animeID;
        row.title = hit.title;
        row.line = QStringLiteral("Episode %1 · %2").arg(hit.episode).arg(shortDate(hit.at));
        row.cover = coverOf(hit.animeID);
        row.accessibleName = QStringLiteral("%1, %2").arg(row.title, row.line);
        announced.append(row);
    }
    m_announced.setItems(announced);
    // Comes last because hasAnnounced and queuedCount read what was filled above; emitted earlier,
    // it would make QML read the old values.
    emit changed();
}

} // namespace orvane

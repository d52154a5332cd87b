/*
 * Backs the two subtitle pages with data from the shared alert services. Signals from those
 * services lead to rebuild, which picks recent drops, turns them into rows, gives the rows unique
 * keys and emits changed. Choices made on the settings page are written to the shared settings and
 * return through the same signals, while the radar keeps its filter and window to itself. Button
 * work runs as coroutines in a scope that is handed in, so a task looks whether its screen still
 * exists before it writes a result.
 */
#include "subtitle_screens.h"

#include "app/alerts/alert_rules.h"
#include "app/alerts/alert_services.h"
#include "platform/app_info.h"
#include "platform/clock.h"

#include <QLocale>
#include <QPointer>

namespace orvane {

namespace {

// Days asked of the feed by both screens, and also the span of the latest drops on the settings
// page. The header's latestEmptyText speaks of two weeks and has to change along with it.
constexpr int feedDays = 14;

} // namespace

QString checkResultLine(int hits, const std::optional<QString> &feedError, bool allowed)
{
    // Hits win over an error: two hits together with a feed error still read "2 new subtitles
    // found." The error and the permission matter only from zero hits down.
    if (hits == 1)
        return QStringLiteral("1 new subtitle found.");
    if (hits > 1)
        return QStringLiteral("%1 new subtitles found.").arg(hits);
    // Nothing found because the feed could not be read is no "nothing new".
    if (feedError)
        return *feedError;
    return allowed ? QStringLiteral("Nothing new since the last check.")
                   : QStringLiteral("Nothing new — but the desktop will not show banners until notifications are "
                                    "allowed.");
}

NotificationSettingsScreen::NotificationSettingsScreen(AlertServices &alerts, Clock &clock, TaskScope &buttons,
                                                       QObject *parent)
    : PageLifecycle(parent), m_alerts(alerts), m_clock(clock), m_buttons(buttons)
{
    setTitle(QStringLiteral("Notifications"));
    setLargeTitle(false);
    connect(&m_alerts.subtitleSettings, &SubtitleAlertSettings::changed, this, &NotificationSettingsScreen::rebuild);
    connect(&m_alerts.subtitles, &SubtitleFeed::changed, this, &NotificationSettingsScreen::rebuild);
    // Follows and authorization do not alter the rows, but their texts are read anew only after
    // changed, which rebuild emits at its end.
    connect(&m_alerts.alerts, &AlertCenter::followsChanged, this, &NotificationSettingsScreen::rebuild);
    connect(&m_alerts.alerts, &AlertCenter::authorizationChanged, this, &NotificationSettingsScreen::rebuild);
    rebuild();
}

QString NotificationSettingsScreen::statusText() const
{
    switch (m_alerts.alerts.authorization()) {
    case AlertAuthorization::Authorized:
        return QStringLiteral("Notifications are allowed");
    case AlertAuthorization::Denied:
        // A denial has two wordings: with a notification server present it is a refusal, without
        // one there is nothing that could show a banner.
        return m_alerts.server.available() ? QStringLiteral("Not allowed")
                                           : QStringLiteral("No notification service on this desktop");
    case AlertAuthorization::NotDetermined:
        break;
    }
    return QStringLiteral("Not requested yet");
}

bool NotificationSettingsScreen::allowed() const
{
    return m_alerts.alerts.authorization() == AlertAuthorization::Authorized;
}

QString NotificationSettingsScreen::explanation() const
{
    return allowed() ? QStringLiteral("The desktop lets Orvane show banners, sounds and the notification list.")
                     : QStringLiteral("Without permission the app can still track what is new, but no banner shows. "
                                      "Allow notifications here whenever you like.");
}

QString NotificationSettingsScreen::howText()
{
    // The host alone is inserted, so the scheme and any path of the base URL stay out of the
    // sentence.
    return QStringLiteral("The app reads the public subtitle feed (%1/api/app/subfeed), compares it with what this "
                          "device already saw, and posts a local notification. While the app is closed the "
                          "desktop's timer runs the check about every 45 minutes — opening the app always checks "
                          "immediately. No account, no push server, nothing to unsubscribe from.")
        .arg(QUrl(serviceBaseUrl()).host());
}

bool NotificationSettingsScreen::enabled() const
{
    return m_alerts.subtitleSettings.preferences().enabled;
}

QString NotificationSettingsScreen::summary() const
{
    return m_alerts.subtitleSettings.preferences().summary();
}

bool NotificationSettingsScreen::hungarian() const
{
    return m_alerts.subtitleSettings.isOn(SubtitleLanguage::Hungarian);
}

bool NotificationSettingsScreen::english() const
{
    return m_alerts.subtitleSettings.isOn(SubtitleLanguage::English);
}

bool NotificationSettingsScreen::followedOnly() const
{
    return m_alerts.subtitleSettings.preferences().followedOnly;
}

QString NotificationSettingsScreen::followLine() const
{
    const qsizetype count = m_alerts.alerts.follows().size();
    return count == 0 ? QStringLiteral("You are not following any series yet.")
                      : QStringLiteral("Following %1 series.").arg(count);
}

QString NotificationSettingsScreen::lastCheckLine() const
{
    const auto last = m_alerts.subtitleSettings.lastCheck();
    if (!last)
        return QStringLiteral("No check has run on this device yet.");
    QString line = QStringLiteral("Last check: ") + QLocale().toString(last->toLocalTime(), QLocale::ShortFormat);
    // The feed's time is added only when it is known, and as a time of day without a date.
    if (const auto updated = m_alerts.subtitles.updated())
        line += QStringLiteral(" · feed updated ")
            + QLocale().toString(updated->toLocalTime().time(), QLocale::ShortFormat);
    return line;
}

QString NotificationSettingsScreen::countLine(SubtitleLanguage language) const
{
    // Counts over seven days, apart from the feedDays span of the list. Zero takes the plural
    // wording.
    const int n = dropCount(m_alerts.subtitles.drops(), language, 7, m_clock.now());
    return n == 1 ? QStringLiteral("1 new drop in the last 7 days")
                  : QStringLiteral("%1 new drops in the last 7 days").arg(n);
}

void NotificationSettingsScreen::setBusy(bool busy)
{
    m_busy = busy;
    emit changed();
}

void NotificationSettingsScreen::requestPermission()
{
    setBusy(true);
    // The scope belongs to someone else, so the task may still run when the screen is gone. The
    // QPointer is therefore tested after the wait and before any member is touched.
    m_buttons.start([this, self = QPointer(this)](std::stop_token stop) -> QCoro::Task<> {
        const bool granted = co_await m_alerts.alerts.requestAuthorization(stop);
        if (!self)
            co_return;
        // Set before setBusy, whose changed signal then announces the hint and the end of the busy
        // state together.
        m_showPermissionHint = !granted;
        setBusy(false);
    });
}

void NotificationSettingsScreen::checkNow()
{
    // requestPermission raises the same flag, so a check is also turned away while a permission
    // request is waiting for its answer.
    if (m_busy)
        return;
    setBusy(true);
    m_buttons.start([this, self = QPointer(this)](std::stop_token stop) -> QCoro::Task<> {
        AlertServices &alerts = m_alerts;
        const QList<SubtitleHit> hits = co_await alerts.alerts.checkSubtitles(true, stop);
        if (!self)
            co_return;
        // With alerts off or no language chosen, an error still held by the feed is not passed on.
        // Zero hits then give one of the "Nothing new" lines instead of that error.
        const bool tried = enabled() && !alerts.subtitleSettings.preferences().languages().isEmpty();
        m_resultLine = checkResultLine(int(hits.size()), tried ? alerts.subtitles.error() : std::nullopt, allowed());
        setBusy(false);
    });
}

void NotificationSettingsScreen::sendTest()
{
    // Captures the alert center rather than the screen, so nothing here depends on the screen
    // after the wait. The busy flag and the result line stay as they are.
    m_buttons.start(
        [alerts = &m_alerts.alerts](std::stop_token stop) -> QCoro::Task<> { co_await alerts->sendTestBanner(stop); });
}

void NotificationSettingsScreen::forgetSeen()
{
    m_alerts.subtitleSettings.forgetSeen();
    m_resultLine = QStringLiteral("History cleared — the next check starts fresh.");
    // The result line is this screen's own state, so its change is announced here and not left to
    // the settings' signal.
    emit changed();
}

void NotificationSettingsScreen::setEnabled(bool on)
{
    // No changed is emitted here: the settings' own signal, connected in the constructor, leads to
    // rebuild.
    m_alerts.subtitleSettings.setEnabled(on);
}

void NotificationSettingsScreen::setLanguage(const QString &code, bool on)
{
    // A code that names no known language is ignored.
    if (const auto language = subtitleLanguageFromRaw(code))
        m_alerts.subtitleSettings.setLanguage(*language, on);
}

void NotificationSettingsScreen::setFollowedOnly(bool on)
{
    m_alerts.subtitleSettings.setFollowedOnly(on);
}

QCoro::Task<> NotificationSettingsScreen::whileShown(std::stop_token stop)
{
    // Runs before the wait so that drops already held appear at once, with ages counted from this
    // showing. The feed is fetched only when it holds no drops.
    rebuild();
    if (m_alerts.subtitles.drops().isEmpty())
        co_await m_alerts.subtitles.refresh(true, feedDays, stop);
}

void NotificationSettingsScreen::rebuild()
{
    QSet<SubtitleLanguage> languages;
    for (SubtitleLanguage language : m_alerts.subtitleSettings.preferences().languages())
        languages.insert(language);
    // One reading of the clock serves both the choice of drops and their texts, so a drop is not
    // picked by one moment and described by another.
    const QDateTime now = m_clock.now();
    QList<AlertRow> rows;
    for (const SubtitleDrop &drop : recentDrops(m_alerts.subtitles.drops(), feedDays, languages, 6, now))
        rows.append(dropRow(drop, now));
    // Must come before setItems, so that the model receives rows whose keys already differ.
    makeKeysUnique(rows);
    m_latest.setItems(rows);
    emit changed();
}

SubtitleRadarScreen::SubtitleRadarScreen(AlertServices &alerts, Clock &clock, QObject *parent)
    : PageLifecycle(parent), m_alerts(alerts), m_clock(clock),
      m_refresher([this](std::stop_token stop) { return m_alerts.subtitles.refresh(true, feedDays, stop); })
{
    setTitle(QStringLiteral("Subtitle radar"));
    setLargeTitle(false);
    connect(&m_alerts.subtitles, &SubtitleFeed::changed, this, &SubtitleRadarScreen::rebuild);
    rebuild();
}

void SubtitleRadarScreen::setFilter(int filter)
{
    // Values out of range go to the nearest end: 5 becomes 1 (English) and -4 becomes -1 (both).
    m_filter = std::clamp(filter, -1, 1);
    rebuild();
}

void SubtitleRadarScreen::setWindow(int days)
{
    // Days other than these three leave the window and the rows untouched.
    if (days == 7 || days == 14 || days == 30) {
        m_window = days;
        rebuild();
    }
}

void SubtitleRadarScreen::open(qint64 animeId)
{
    // Searches the whole feed, not just the rows on show. The first drop with this id supplies
    // title and cover, and without a match nothing is emitted.
    for (const SubtitleDrop &drop : m_alerts.subtitles.drops()) {
        if (drop.animeID == animeId) {
            Anime seed;
            seed.id = drop.animeID;
            seed.title = drop.title;
            seed.cover = drop.cover;
            emit titleRequested(seed, 1);
            return;
        }
    }
}

QCoro::Task<> SubtitleRadarScreen::whileShown(std::stop_token stop)
{
    rebuild();
    if (m_alerts.subtitles.drops().isEmpty())
        co_await m_alerts.subtitles.refresh(true, feedDays, stop);
}

void SubtitleRadarScreen::rebuild()
{
    QSet<SubtitleLanguage> languages{SubtitleLanguage::Hungarian, SubtitleLanguage::English};
    // Assigning replaces the set of both languages, so a filter of 0 leaves Hungarian alone and 1
    // leaves English alone.
    if (m_filter >= 0)
        languages = {m_filter == 0 ? SubtitleLanguage::Hungarian : SubtitleLanguage::English};
    const QDateTime now = m_clock.now();
    QList<AlertRow> rows;
    for (const SubtitleDrop &drop : recentDrops(m_alerts.subtitles.drops(), m_window, languages, cardLimit, now))
        rows.append(dropRow(drop, now));
    makeKeysUnique(rows);
    m_rows.setItems(rows);
    emit changed();
}

} // namespace orvane

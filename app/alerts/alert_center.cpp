/*
 * Keeps the followed series in memory and in the settings, and turns feed changes into
 * notifications. A check refreshes its feed, compares the rows with what was stored, saves the new
 * state and only then posts, which is what keeps an alert from being repeated. Notification
 * answers come back through handleResponse, which edits the follows, books a snooze or leaves a
 * pending link or episode for the interface to consume and clear. The checks are coroutines the
 * caller awaits, while side work runs in m_tasks, so the follows can change at each suspension.
 */
#include "alert_center.h"

#include "alert_rules.h"
#include "release_feed.h"
#include "release_schedule.h"
#include "rich_alert.h"
#include "subtitle_alert_settings.h"
#include "subtitle_feed.h"

#include "platform/clock.h"
#include "platform/settings.h"

#include <QScopeGuard>
#include <QSet>

namespace orvane {

AlertCenter::AlertCenter(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    m_follows = decodeFollows(m_services.settings.data(followsKey).value_or(QByteArray()));
    sortFollows(m_follows);
    m_lastCheck = m_services.settings.date(lastCheckKey);
    // The schedule reads the follows through this callback, which captures `this`; the destructor
    // replaces it with an empty one so that the schedule cannot call into a destroyed centre.
    m_services.schedule.setFollowsSource([this] { return m_follows; });
    connect(&m_services.center, &NotificationCenter::authorizationChanged, this, &AlertCenter::authorizationChanged);
}

AlertCenter::~AlertCenter()
{
    m_services.schedule.setFollowsSource({});
}

AlertAuthorization AlertCenter::authorization() const
{
    return m_services.center.authorization();
}

void AlertCenter::clearPendingLink()
{
    // Clearing when nothing is pending emits nothing, so a handler of the change signal may call
    // this again without looping.
    if (!m_pendingLink)
        return;
    m_pendingLink.reset();
    emit pendingLinkChanged();
}

void AlertCenter::clearPendingPlay()
{
    if (!m_pendingPlay)
        return;
    m_pendingPlay.reset();
    emit pendingPlayChanged();
}

std::optional<FollowedSeries> AlertCenter::followOf(qint64 animeID) const
{
    for (const FollowedSeries &follow : m_follows) {
        if (follow.animeID == animeID)
            return follow;
    }
    return std::nullopt;
}

bool AlertCenter::isFollowed(qint64 animeID) const
{
    return followOf(animeID).has_value();
}

// Changes memory and announces it, but writes nothing: callers follow it with saveFollows.
void AlertCenter::setFollows(QList<FollowedSeries> follows)
{
    m_follows = std::move(follows);
    emit followsChanged();
}

void AlertCenter::follow(const Anime &anime, const std::optional<QList<OrvaneRelease>> &rows)
{
    if (anime.id < 1 || isFollowed(anime.id))
        return;
    FollowedSeries entry;
    entry.animeID = anime.id;
    entry.title = anime.title;
    if (anime.cover)
        entry.cover = anime.cover->toString(QUrl::FullyEncoded);
    // The starting episode is the mark that later checks compare against. Rows passed by the
    // caller take precedence, even an empty list; the feed's items serve only when no list was
    // given.
    entry.lastEpisode = startingEpisode(anime, rows.value_or(m_services.releases.items()));
    entry.followedAt = m_services.clock.now();
    entry.notificationsOn = true;
    // Edits are made on a copy, so m_follows changes only inside setFollows, together with its
    // signal. The new series goes to the front.
    QList<FollowedSeries> next = m_follows;
    next.prepend(entry);
    setFollows(std::move(next));
    saveFollows();
    scheduleRefresh(refreshIntervalSeconds);
    // The permission question is asked only while the user has not decided, and in the background,
    // so following succeeds whatever the answer.
    if (authorization() == AlertAuthorization::NotDetermined)
        m_tasks.start([this](std::stop_token stop) -> QCoro::Task<> { co_await requestAuthorization(stop); });
}

void AlertCenter::unfollow(qint64 animeID)
{
    QList<FollowedSeries> next = m_follows;
    // The signal is sent only if an entry was removed; saving and cancelling the reminders happen
    // either way.
    if (next.removeIf([&](const FollowedSeries &follow) { return follow.animeID == animeID; }) > 0)
        setFollows(std::move(next));
    saveFollows();
    m_services.schedule.cancel(animeID);
}

void AlertCenter::setNotifications(bool on, qint64 animeID)
{
    QList<FollowedSeries> next = m_follows;
    auto it = std::find_if(next.begin(), next.end(), [&](const FollowedSeries &f) { return f.animeID == animeID; });
    if (it == next.end())
        return;
    it->notificationsOn = on;
    setFollows(std::move(next));
    saveFollows();
    // Switching off only needs this series' reminders cancelled. Switching on rebuilds the
    // schedule from the follows, after asking for permission if that is still undecided.
    if (!on) {
        m_services.schedule.cancel(animeID);
        return;
    }
    if (authorization() == AlertAuthorization::NotDetermined)
        m_tasks.start([this](std::stop_token stop) -> QCoro::Task<> { co_await requestAuthorization(stop); });
    m_tasks.start([this](std::stop_token stop) -> QCoro::Task<> {
        co_await m_services.schedule.refresh(m_follows, false, stop);
    });
}

void AlertCenter::saveFollows()
{
    m_services.settings.setData(followsKey, encodeFollows(m_follows));
    m_services.settings.flush(); // a follow, an unfollow or a bell is on disk before the screen shows it
}

QCoro::Task<QList<EpisodeAlertHit>> AlertCenter::check(bool notify, std::stop_token stop)
{
    // A second check started while one is suspended returns no hits at once, which the caller
    // cannot tell from a check that found nothing.
    if (m_follows.isEmpty() || m_checking)
        co_return {};
    m_checking = true;
    emit checkingChanged();
    // The guard clears the flag on every way out, including an exception or a cancelled coroutine
    // being destroyed; otherwise later checks would all be refused.
    const auto done = qScopeGuard([this] {
        m_checking = false;
        emit checkingChanged();
    });
    co_await m_services.releases.refresh(true, stop);
    // The comparison reads m_follows after the refresh, and nothing suspends between here and the
    // save, so a follow or unfollow made during the download is not overwritten.
    EpisodeComparison comparison = findNewEpisodes(m_follows, m_services.releases.items());
    if (comparison.follows != m_follows) {
        sortFollows(comparison.follows);
        setFollows(comparison.follows);
        saveFollows();
    }
    m_lastCheck = m_services.clock.now();
    m_services.settings.setDate(lastCheckKey, *m_lastCheck);
    emit lastCheckChanged();
    if (!comparison.hits.isEmpty()) {
        m_recent = mergeRecent(comparison.hits, m_recent);
        emit recentChanged();
        // The moved follows reach the disk before anything is shown, so that a restart never repeats an alert.
        m_services.settings.flush();
        // Without `notify` the hits still move the follows and join the recent list, so a later
        // check does not announce them.
        if (notify)
            co_await postEpisodeAlerts(comparison.hits, stop);
    }
    scheduleRefresh(refreshIntervalSeconds);
    co_await m_services.schedule.refresh(m_follows, false, stop);
    co_await m_services.schedule.placeIfNeeded(m_follows, stop);
    co_return comparison.hits;
}

// `hits` is taken by value because the coroutine frame must own the list: the reference to each
// hit is used across several suspensions.
QCoro::Task<> AlertCenter::postEpisodeAlerts(QList<EpisodeAlertHit> hits, std::stop_token stop)
{
    if (authorization() != AlertAuthorization::Authorized)
        co_return;
    const int total = int(hits.size());
    // At most alertsPerCheck notifications are posted, but the badge below counts all hits, up to
    // badgeLimit.
    for (int i = 0; i < std::min(total, alertsPerCheck); ++i) {
        const EpisodeAlertHit &hit = hits[i];
        const RichAlert alert = episodeAlert(hit, followOf(hit.animeID), m_services.clock.now());
        NotificationContent content = co_await m_services.builder.content(alert, stop);
        co_await m_services.center.add(NotificationRequest{alert.identifier, content, std::nullopt}, stop);
        // The episode is out: its reminder goes, and so does its slot, so that no later placing brings it back.
        m_services.schedule.forget(hit.animeID, hit.episode);
        m_services.center.setBadge(std::min(total, badgeLimit));
    }
}

QCoro::Task<QList<SubtitleHit>> AlertCenter::checkSubtitles(bool schedule, std::stop_token stop)
{
    SubtitleAlertSettings &settings = m_services.subtitleSettings;
    if (!settings.preferences().enabled || settings.preferences().languages().isEmpty())
        co_return {};
    co_await m_services.subtitles.refresh(true, 14, stop);
    const QList<SubtitleDrop> drops = m_services.subtitles.drops();
    if (drops.isEmpty())
        co_return {};
    QSet<qint64> followed;
    for (const FollowedSeries &follow : std::as_const(m_follows))
        followed.insert(follow.animeID);
    const SubtitlePlan plan = planSubtitleAlerts(drops, settings.preferences(), followed, settings.seen());
    // The seen drops are stored before the first-run test, so the first check records what is
    // already out and reports nothing; later checks compare against that record.
    settings.storeCheck(plan.seen, m_services.clock.now());
    if (plan.firstRun || plan.hits.isEmpty())
        co_return {};
    m_services.settings.flush();
    if (schedule)
        co_await postSubtitleAlerts(plan.hits, stop);
    co_return plan.hits;
}

QCoro::Task<> AlertCenter::postSubtitleAlerts(QList<SubtitleHit> hits, std::stop_token stop)
{
    if (authorization() != AlertAuthorization::Authorized)
        co_return;
    const QList<SubtitleDrop> drops = m_services.subtitles.drops();
    // A hit carries no cover here, so it is looked up in the feed by series, episode and language
    // together. The first match wins, and without one the alert is built with no cover.
    for (const SubtitleHit &hit : std::as_const(hits)) {
        std::optional<QUrl> cover;
        for (const SubtitleDrop &drop : drops) {
            if (drop.animeID == hit.animeID && drop.episode == hit.episode && drop.language == hit.language) {
                cover = drop.cover;
                break;
            }
        }
        const RichAlert alert = subtitleAlert(hit, cover);
        NotificationContent content = co_await m_services.builder.content(alert, stop);
        co_await m_services.center.add(NotificationRequest{alert.identifier, content, std::nullopt}, stop);
    }
}

QCoro::Task<bool> AlertCenter::requestAuthorization(std::stop_token stop)
{
    // The test runner gets a plain refusal without the system being asked.
    if (m_services.underTestRunner)
        co_return false;
    const bool granted = co_await m_services.center.requestAuthorization(stop);
    if (granted)
        scheduleRefresh(refreshIntervalSeconds);
    co_return granted;
}

QCoro::Task<> AlertCenter::sendTestBanner(std::stop_token stop)
{
    if (authorization() == AlertAuthorization::NotDetermined && !m_services.underTestRunner)
        co_await m_services.center.requestAuthorization(stop);
    // The answer to the question above is not used; the current status decides, which also covers
    // a permission settled earlier.
    if (authorization() != AlertAuthorization::Authorized)
        co_return;
    const QDateTime now = m_services.clock.now();
    const RichAlert alert = testBanner(m_follows, now);
    NotificationContent content = co_await m_services.builder.content(alert, stop);
    // The banner is due three seconds after `now`, which was read before the content was built, so
    // slow building eats into that delay.
    co_await m_services.center.add(NotificationRequest{alert.identifier, content, now.addSecs(3)}, stop);
}

void AlertCenter::scheduleRefresh(qint64 seconds)
{
    if (m_services.underTestRunner)
        return;
    // Stores only a due time and starts no timer. There is one key, so each call replaces the
    // previous booking: 600 at 12:00 leaves 12:10, whatever was booked before.
    m_services.settings.setDate(refreshDueKey, m_services.clock.now().addSecs(seconds));
}

std::optional<QDateTime> AlertCenter::refreshDue() const
{
    return m_services.settings.date(refreshDueKey);
}

void AlertCenter::configure()
{
    if (m_configured)
        return;
    m_configured = true;
    listenForResponses();
    scheduleRefresh(refreshIntervalSeconds);
    m_tasks.start([this](std::stop_token stop) -> QCoro::Task<> {
        co_await m_services.schedule.refresh(m_follows, false, stop);
    });
    m_tasks.start(
        [this](std::stop_token stop) -> QCoro::Task<> { co_await m_services.schedule.placeIfNeeded(m_follows, stop); });
}

void AlertCenter::listenForResponses()
{
    // The app and the windowless run can both reach this; a second connection would handle each
    // response twice, snoozing or muting again.
    if (m_listening)
        return;
    m_listening = true;
    connect(&m_services.center, &NotificationCenter::responded, this, &AlertCenter::handleResponse);
}

void AlertCenter::handleResponse(const QString &identifier, const NotificationContent &content, const QString &action)
{
    // Mute and later are settled before the link is examined, so they also work for a notification
    // without one.
    if (action == muteAction) {
        if (content.animeID >= 1 && isFollowed(content.animeID))
            setNotifications(false, content.animeID);
        return;
    }
    if (action == laterAction) {
        const QDateTime now = m_services.clock.now();
        // The time suffix gives the snoozed copy an identifier of its own: "a" snoozed at second
        // 1000 becomes "a-snooze-1000". Snoozing that copy appends a further suffix.
        NotificationRequest snooze{identifier + QStringLiteral("-snooze-%1").arg(now.toSecsSinceEpoch()), content,
                                   now.addSecs(snoozeSeconds)};
        m_tasks.start(
            [this, snooze](std::stop_token stop) -> QCoro::Task<> { co_await m_services.center.add(snooze, stop); });
        return;
    }
    if (!content.url || !content.url->isValid())
        return;
    // "Play episode" plays the episode the notification names; a click, or one naming none, opens the title.
    if (action == playAction && content.animeID >= 1 && content.episode && *content.episode >= 1) {
        m_pendingPlay = EpisodeToPlay{content.animeID, *content.episode, *content.url};
        emit pendingPlayChanged();
        return;
    }
    // The link stays until clearPendingLink, so a window that appears after the signal can still
    // read it. An earlier pending episode is left as it is.
    m_pendingLink = *content.url;
    emit pendingLinkChanged();
}

} // namespace orvane

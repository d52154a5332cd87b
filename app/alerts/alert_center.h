#pragma once
// The alert centre: the followed series, the episode and subtitle checks that turn new releases into
// notifications, the answers to a notification's actions, the test banner, and the booking of the next
// background check. One instance per process, owned by the composition root or by the windowless run.

#include "alert_records.h"
#include "notification_center.h"
#include "subtitle_rules.h"

#include "app/client/anime.h"
#include "platform/task_scope.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUrl>

#include <QCoroTask>

#include <optional>
#include <stop_token>

namespace orvane {

class Clock;
class ReleaseFeed;
class ReleaseSchedule;
class RichAlertBuilder;
class Settings;
class SubtitleAlertSettings;
class SubtitleFeed;

class AlertCenter : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        Settings &settings;
        Clock &clock;
        ReleaseFeed &releases;
        SubtitleFeed &subtitles;
        ReleaseSchedule &schedule;
        SubtitleAlertSettings &subtitleSettings;
        NotificationCenter &center;
        RichAlertBuilder &builder;
        // Under a test runner no permission is asked and no background check is booked.
        bool underTestRunner = false;
    };
    static inline const QString followsKey = QStringLiteral("alerts.follows.v1");
    static inline const QString lastCheckKey = QStringLiteral("alerts.lastCheck.v1");
    // When the next background check is due (the windowless run reads it).
    static inline const QString refreshDueKey = QStringLiteral("alerts.refresh.due.v1");

    explicit AlertCenter(Services services, QObject *parent = nullptr);
    ~AlertCenter() override;

    const QList<FollowedSeries> &follows() const { return m_follows; }
    const QList<EpisodeAlertHit> &recent() const { return m_recent; }
    const std::optional<QDateTime> &lastCheck() const { return m_lastCheck; }
    bool checking() const { return m_checking; }
    AlertAuthorization authorization() const;
    const std::optional<QUrl> &pendingLink() const { return m_pendingLink; }
    void clearPendingLink();
    // The episode whose notification's "Play episode" was chosen: its title opens and the episode plays.
    struct EpisodeToPlay
    {
        qint64 animeID = 0;
        qint64 episode = 0;
        QUrl link; // the notification's link to the title

        bool operator==(const EpisodeToPlay &) const = default;
    };
    const std::optional<EpisodeToPlay> &pendingPlay() const { return m_pendingPlay; }
    void clearPendingPlay();
    std::optional<FollowedSeries> followOf(qint64 animeID) const;

    bool isFollowed(qint64 animeID) const;
    // `rows` are the release rows the caller shows; none means the release feed's current items.
    void follow(const Anime &anime, const std::optional<QList<OrvaneRelease>> &rows = std::nullopt);
    // Removes the series, saves, and drops its slots and pending reminders.
    void unfollow(qint64 animeID);
    void setNotifications(bool on, qint64 animeID);
    void saveFollows();

    QCoro::Task<QList<EpisodeAlertHit>> check(bool notify, std::stop_token stop);
    QCoro::Task<QList<SubtitleHit>> checkSubtitles(bool schedule, std::stop_token stop);
    QCoro::Task<bool> requestAuthorization(std::stop_token stop);
    QCoro::Task<> sendTestBanner(std::stop_token stop);
    void scheduleRefresh(qint64 seconds);
    std::optional<QDateTime> refreshDue() const;

    // The once-per-process setup of the app: the answers to notification actions, the booking of the next
    // background check, the first refresh and placing of reminders.
    void configure();
    // Only the answers to notification actions, for the windowless run.
    void listenForResponses();
    // Stops the work started here that nobody waits for; its tasks unwind on a later turn of the event loop.
    void stopWork() { m_tasks.cancelAll(); }
    // What a chosen action of a shown notification does.
    void handleResponse(const QString &identifier, const NotificationContent &content, const QString &action);

signals:
    void followsChanged();
    void recentChanged();
    void lastCheckChanged();
    void checkingChanged();
    void authorizationChanged();
    void pendingLinkChanged();
    void pendingPlayChanged();

private:
    QCoro::Task<> postEpisodeAlerts(QList<EpisodeAlertHit> hits, std::stop_token stop);
    QCoro::Task<> postSubtitleAlerts(QList<SubtitleHit> hits, std::stop_token stop);
    void setFollows(QList<FollowedSeries> follows);

    Services m_services;
    QList<FollowedSeries> m_follows;
    QList<EpisodeAlertHit> m_recent;
    std::optional<QDateTime> m_lastCheck;
    std::optional<QUrl> m_pendingLink;
    std::optional<EpisodeToPlay> m_pendingPlay;
    bool m_checking = false;
    bool m_configured = false;
    bool m_listening = false;
    // Work started here that nobody waits for (a permission question, a reminder refresh).
    TaskScope m_tasks;
};

} // namespace orvane

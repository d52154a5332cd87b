#pragma once
// The airing reminders: the coming broadcasts of followed series, fetched from AniList at most every three
// hours, stored in the settings, and placed as queued notifications that fire 15 minutes after each
// broadcast, at most 48 at a time and re-placed at most every 20 minutes.

#include "alert_records.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <stop_token>

namespace orvane {

class Clock;
class NotificationCenter;
class RichAlertBuilder;
class Settings;
class Transfer;

class ReleaseSchedule : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        Settings &settings;
        Clock &clock;
        Transfer &transfer;
        QUrl anilist;
        NotificationCenter &center;
        RichAlertBuilder &builder;
        // Under a test runner nothing is fetched or placed; cancelling still works.
        bool underTestRunner = false;
    };
    static inline const QString slotsKey = QStringLiteral("alerts.airing.v1");
    static inline const QString refreshedKey = QStringLiteral("alerts.airing.v1.at");
    static inline const QString placedKey = QStringLiteral("alerts.airing.v1.placed");
    static constexpr qint64 refreshSeconds = 10800;
    static constexpr qint64 placeSeconds = 1200;
    static constexpr qint64 maxBytes = 400000;

    explicit ReleaseSchedule(Services services, QObject *parent = nullptr);

    // The follows as they are at the moment of asking; a refresh reads them again after AniList
    // answered, so that a series muted or unfollowed meanwhile gets no slot and no reminder.
    void setFollowsSource(std::function<QList<FollowedSeries>()> source) { m_follows = std::move(source); }

    const QList<AiringSlot> &airingSlots() const { return m_slots; }
    QList<AiringSlot> upcoming() const;

    // Both return the number of upcoming slots.
    QCoro::Task<int> refresh(QList<FollowedSeries> follows, bool force, std::stop_token stop);
    QCoro::Task<int> placeIfNeeded(QList<FollowedSeries> follows, std::stop_token stop);
    // Drops the series' slots and their pending reminders.
    void cancel(qint64 animeID);
    // Drops one slot and its pending reminder, once its episode has been announced.
    void forget(qint64 animeID, qint64 episode);

signals:
    void changed();

private:
    QCoro::Task<QList<AiringSlot>> fetchAiring(QList<qint64> ids, std::stop_token stop);
    QCoro::Task<> place(QList<AiringSlot> previous, std::stop_token stop);
    QList<FollowedSeries> currentFollows(const QList<FollowedSeries> &given) const;
    void save();

    Services m_services;
    std::function<QList<FollowedSeries>()> m_follows;
    QList<AiringSlot> m_slots;
    std::optional<QDateTime> m_lastRefresh;
    std::optional<QDateTime> m_lastPlaced;
    bool m_refreshing = false;
};

} // namespace orvane

/*
 * Keeps the coming broadcasts of followed series as slots and turns them into queued reminders.
 * refresh() fetches new slots and then places them, while placeIfNeeded() places the stored ones
 * without a fetch. Both end in place(), which works from m_slots, so new slots must be stored
 * there first. cancel() and forget() can run while either is suspended, which is why follows and
 * slots are looked at again after a wait.
 */
#include "release_schedule.h"

#include "alert_rules.h"
#include "feed_reading.h"
#include "feed_requests.h"
#include "notification_center.h"
#include "rich_alert.h"

#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/task_scope.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QSet>
#include <QTimeZone>

namespace orvane {

namespace {

const QString airingQuery = QStringLiteral(
    "query($ids:[Int]){Page(page:1,perPage:50){media(id_in:$ids,type:ANIME){id nextAiringEpisode{episode airingAt} "
    "airingSchedule(notYetAired:true,perPage:6){nodes{episode airingAt}}}}}");

QStringList reminderIDs(const QList<AiringSlot> &stored)
{
    QStringList ids;
    for (const AiringSlot &slot : stored)
        ids.append(slot.reminderID());
    return ids;
}

} // namespace

// Stored slots that cannot be read count as none. The two times are restored as well, so both
// throttles hold across launches.
ReleaseSchedule::ReleaseSchedule(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    if (const auto data = m_services.settings.data(slotsKey))
        m_slots = recordsFromJson<AiringSlot>(*data).value_or(QList<AiringSlot>{});
    m_lastRefresh = m_services.settings.date(refreshedKey);
    m_lastPlaced = m_services.settings.date(placedKey);
}

QList<AiringSlot> ReleaseSchedule::upcoming() const
{
    return upcomingSlots(m_slots, m_services.clock.now());
}

// An installed source wins over the given list, which may be out of date after a wait.
QList<FollowedSeries> ReleaseSchedule::currentFollows(const QList<FollowedSeries> &given) const
{
    return m_follows ? m_follows() : given;
}

QCoro::Task<int> ReleaseSchedule::refresh(QList<FollowedSeries> follows, bool force, std::stop_token stop)
{
    if (m_services.underTestRunner)
        co_return 0;
    QList<qint64> ids;
    for (const FollowedSeries &follow : std::as_const(follows)) {
        if (follow.notificationsOn)
            ids.append(follow.animeID);
    }
    // With nothing to ask for, or another refresh under way, the stored slots alone give the
    // answer.
    if (ids.isEmpty() || m_refreshing)
        co_return int(upcoming().size());
    const QDateTime now = m_services.clock.now();
    // After a refresh at 12:00, an unforced call at 14:59 returns here and one at 15:00 fetches.
    if (!force && m_lastRefresh && m_lastRefresh->secsTo(now) < refreshSeconds)
        co_return int(upcoming().size());
    m_refreshing = true;
    // Clears the flag on every way out, including an exception from a stop; otherwise no later
    // refresh would run.
    const auto done = qScopeGuard([this] { m_refreshing = false; });
    // Copied before the slots are replaced: place() needs the old ones to remove reminders whose
    // broadcast is no longer listed.
    const QList<AiringSlot> previous = m_slots;
    QList<AiringSlot> fetched = co_await fetchAiring(ids, stop);
    // Only the series that still want reminders now keep their slots.
    QSet<qint64> wanted;
    for (const FollowedSeries &follow : currentFollows(follows)) {
        if (follow.notificationsOn)
            wanted.insert(follow.animeID);
    }
    fetched.removeIf([&](const AiringSlot &slot) { return !wanted.contains(slot.animeID); });
    // An empty list can also mean a failed request, so the old slots stay. The refresh time stays
    // too, which lets the next call try again without waiting three hours.
    if (!fetched.isEmpty()) {
        m_slots = fetched;
        save();
        m_lastRefresh = m_services.clock.now();
        m_services.settings.setDate(refreshedKey, *m_lastRefresh);
        emit changed();
    }
    co_await place(previous, stop);
    co_return int(upcoming().size());
}

QCoro::Task<int> ReleaseSchedule::placeIfNeeded(QList<FollowedSeries> follows, std::stop_token stop)
{
    Q_UNUSED(follows)
    if (m_services.underTestRunner || m_slots.isEmpty())
        co_return 0;
    const QDateTime now = m_services.clock.now();
    if (m_lastPlaced && m_lastPlaced->secsTo(now) < placeSeconds)
        co_return int(upcoming().size());
    // Noted before the wait below, so that a second call during the placement is already held
    // back.
    m_lastPlaced = now;
    m_services.settings.setDate(placedKey, now);
    // No previous slots are passed, so nothing is removed first; add() replaces a waiting reminder
    // with the same identifier.
    co_await place({}, stop);
    co_return int(upcoming().size());
}

QCoro::Task<> ReleaseSchedule::place(QList<AiringSlot> previous, std::stop_token stop)
{
    // Old reminders go first, before the new ones are added, since the two sets can share
    // identifiers.
    m_services.center.removePending(reminderIDs(previous));
    const QDateTime now = m_services.clock.now();
    const QList<FollowedSeries> follows = currentFollows({});
    for (const AiringSlot &slot : placementCandidates(m_slots, follows, now)) {
        RichAlert alert = reminderAlert(slot, follows, QTimeZone::systemTimeZone());
        NotificationContent content = co_await m_services.builder.content(alert, stop);
        // A series muted while the picture loaded is left alone.
        if (!m_slots.contains(slot))
            continue;
        // A broadcast at 18:00 gets a reminder for 18:15.
        co_await m_services.center.add(
            NotificationRequest{slot.reminderID(), content, slot.airingAt.addSecs(reminderDelaySeconds)}, stop);
    }
}

void ReleaseSchedule::cancel(qint64 animeID)
{
    // Collected before the slots are dropped, because the reminder identifiers are made from them.
    QList<AiringSlot> removed;
    for (const AiringSlot &slot : std::as_const(m_slots)) {
        if (slot.animeID == animeID)
            removed.append(slot);
    }
    m_slots.removeIf([&](const AiringSlot &slot) { return slot.animeID == animeID; });
    save();
    m_services.center.removePending(reminderIDs(removed));
    emit changed();
}

void ReleaseSchedule::forget(qint64 animeID, qint64 episode)
{
    const AiringSlot *found = nullptr;
    for (const AiringSlot &slot : std::as_const(m_slots)) {
        if (slot.animeID == animeID && slot.episode == episode)
            found = &slot;
    }
    // Runs even when no slot is stored, so a leftover reminder goes too. The text must match
    // reminderID(): series 21, episode 5 gives "airing-21-5".
    m_services.center.removePending({QStringLiteral("airing-%1-%2").arg(animeID).arg(episode)});
    if (!found)
        return;
    m_slots.removeIf([&](const AiringSlot &slot) { return slot.animeID == animeID && slot.episode == episode; });
    save();
    emit changed();
}

QCoro::Task<QList<AiringSlot>> ReleaseSchedule::fetchAiring(QList<qint64> ids, std::stop_token stop)
{
    const auto answer = co_await postAniList(m_services.transfer, m_services.anilist, idsQueryBody(airingQuery, ids),
                                             maxBytes, std::chrono::seconds(12), stop);
    // A failed request and an answer without slots look the same to refresh(), which keeps the old
    // slots for both.
    co_return answer ? readAiringSlots(*answer) : QList<AiringSlot>{};
}

void ReleaseSchedule::save()
{
    m_services.settings.setData(slotsKey, QJsonDocument(recordsToJson(m_slots)).toJson(QJsonDocument::Compact));
}

} // namespace orvane

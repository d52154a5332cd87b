/*
 * Follows one batch of downloads at a time and publishes its progress on D-Bus as a run of
 * Started, Updated and Ended signals. Each sync picks the batch from the active item, gathers that
 * batch's items and folds them into one state through batchState. The batch id is kept between
 * calls, so the end is still noticed once no item is active.
 */
#include "download_live_status.h"

#include "platform/clock.h"

#include <QDBusConnection>
#include <QJsonDocument>

namespace orvane {

namespace {

constexpr qsizetype maximumTitleLength = 180;

QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// For example, two items downloaded, one at 0.5 and one failed at 0.1 sum to 2.6 of 4: progress
// 0.65, completed 2, failed 1. A failed item keeps counting with the share it reached.
DownloadActivityAttributes::ContentState batchState(const QList<DownloadItem> &batch,
                                                    const std::optional<DownloadItem> &inWork)
{
    DownloadActivityAttributes::ContentState state;
    double sum = 0;
    for (const DownloadItem &item : batch) {
        if (item.state == DownloadItem::State::Downloaded) {
            ++state.completed;
            sum += 1;
        } else {
            if (item.state == DownloadItem::State::Failed)
                ++state.failed;
            sum += qBound(0.0, item.progress, 1.0);
        }
    }
    state.total = int(batch.size());
    // The divisor is at least 1, so a batch whose items were all removed gives 0 rather than a
    // division by zero.
    state.progress = sum / double(qMax<qsizetype>(1, batch.size()));
    if (inWork) {
        state.title = inWork->title.left(maximumTitleLength);
        state.episode = inWork->episode;
        state.phase = inWork->stateText();
    }
    return state;
}

DownloadLiveStatus::DownloadLiveStatus(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) {}

QString DownloadLiveStatus::objectPath(const QString &appId)
{
    return DownloadActivityAttributes::busPath(appId);
}

bool DownloadLiveStatus::exportOn(QDBusConnection bus, const QString &path)
{
    // Just properties and signals are exported, so bus clients can watch the activity but call
    // none of its methods.
    return bus.registerObject(path, this, QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals);
}

QString DownloadLiveStatus::stateJson() const
{
    return m_state ? json(m_state->toJson()) : QString();
}

void DownloadLiveStatus::sync(const QList<DownloadItem> &items, const std::optional<DownloadItem> &activeItem)
{
    if (activeItem && activeItem->isPending())
        m_batch = activeItem->batchID;
    // A null id means that no batch is followed, which is what clear() leaves behind.
    if (m_batch.isNull())
        return;
    QList<DownloadItem> batch;
    bool pending = false;
    std::optional<DownloadItem> inWork;
    for (const DownloadItem &item : items) {
        if (item.batchID != m_batch)
            continue;
        batch << item;
        if (item.isPending()) {
            pending = true;
            // The first pending item names the phase until an active one turns up: with one queued
            // and then one downloading, the downloading one wins.
            if (!inWork || (item.isActive() && !inWork->isActive()))
                inWork = item;
        }
    }
    const qint64 nowMs = m_clock.now().toMSecsSinceEpoch();
    const qint64 nowSeconds = nowMs / 1000;

    // Nothing was started for this batch, so no Ended may be sent either.
    if (!pending) {
        // The batch is through (or was removed): end the activity once, with its outcome.
        if (!m_active) {
            m_batch.clear();
            return;
        }
        DownloadActivityAttributes::ContentState state = batchState(batch, std::nullopt);
        // batchState got no item in work and left title and episode unset; the last published ones
        // are carried into the outcome.
        if (m_state) {
            state.title = m_state->title;
            state.episode = m_state->episode;
        }
        state.phase = state.failed > 0 ? finishedWithErrorsText : completeText;
        m_state = state;
        m_active = false;
        m_batch.clear();
        m_dismissAt = nowSeconds + dismissAfterSeconds;
        ++m_updates;
        emit Ended(stateJson(), m_dismissAt);
        return;
    }

    const DownloadActivityAttributes::ContentState state = batchState(batch, inWork);
    // Progress 1000 ms after the last update is dropped, not postponed; a later sync carries it. A
    // new phase goes out at once.
    if (m_active && m_state && m_state->phase == state.phase && nowMs - m_lastUpdateMs < samePhaseQuietMs)
        return;
    // An equal state sends nothing and leaves the stale time as it was.
    if (m_active && m_state == state)
        return;
    // Read before m_active is set below, since it decides between Started and Updated.
    const bool starting = !m_active;
    m_state = state;
    m_active = true;
    m_dismissAt = 0;
    m_lastUpdateMs = nowMs;
    m_staleAt = nowSeconds + staleAfterSeconds;
    ++m_updates;
    if (starting)
        emit Started(json(DownloadActivityAttributes{}.toJson()), stateJson(), m_staleAt);
    else
        emit Updated(stateJson(), m_staleAt);
}

} // namespace orvane

#include "subtitle_feed.h"

#include "feed_cache.h"
#include "feed_reading.h"
#include "feed_requests.h"

#include "app/client/service_url.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/task_scope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QScopeGuard>
#include <QUrlQuery>

namespace orvane {

namespace {

const QString coverQuery = QStringLiteral(
    "query($ids:[Int]){Page(page:1,perPage:50){media(id_in:$ids,type:ANIME){id coverImage{extraLarge large}}}}");

} // namespace

SubtitleFeed::SubtitleFeed(Services services, QString cachePath, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_cachePath(std::move(cachePath))
{
    loadCache();
}

std::optional<SubtitleDrop> SubtitleFeed::latestDrop() const
{
    if (m_items.isEmpty())
        return std::nullopt;
    return m_items.front();
}

QCoro::Task<> SubtitleFeed::refresh(bool force, int days, std::stop_token stop)
{
    const QDateTime now = m_services.clock.now();
    if (!force && m_lastAttempt && m_lastAttempt->secsTo(now) < throttleSeconds)
        co_return;
    if (m_loading)
        co_return;
    m_loading = true;
    m_lastAttempt = now;
    emit changed();
    const auto done = qScopeGuard([this] {
        m_loading = false;
        emit changed();
    });
    try {
        QList<SubtitleDrop> drops = co_await fetch(days, stop);
        throwIfStopped(stop);
        if (drops.isEmpty()) {
            m_error = QStringLiteral("No subtitle drops in the last %1 days.").arg(days);
            co_return;
        }
        m_items = std::move(drops);
        m_updated = m_services.clock.now();
        m_fromCache = false;
        m_error.reset();
        writeCache();
    } catch (const Failure &failure) {
        m_error = failure.text();
        m_fromCache = !m_items.isEmpty();
    } catch (const FeedFormatError &) {
        m_error = feedFormatText();
        m_fromCache = !m_items.isEmpty();
    }
}

QCoro::Task<QList<SubtitleDrop>> SubtitleFeed::fetch(int days, std::stop_token stop)
{
    QUrl url = m_services.serviceBase;
    url.setPath(url.path() + QStringLiteral("/api/app/subfeed"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("lang"), QStringLiteral("hu,en"));
    query.addQueryItem(QStringLiteral("days"), QString::number(days));
    query.addQueryItem(QStringLiteral("limit"), QString::number(rowLimit));
    url.setQuery(query);
    const QByteArray body = co_await fetchFeedBody(m_services.transfer, url, "OrvaneAnime/6.4", maxBytes, stop);
    QList<SubtitleDrop> drops = readSubtitleFeed(body);
    if (drops.isEmpty())
        co_return drops;
    QList<qint64> ids;
    for (const SubtitleDrop &drop : std::as_const(drops))
        ids.append(drop.animeID);
    const auto answer = co_await postAniList(m_services.transfer, m_services.anilist,
                                             idsQueryBody(coverQuery, distinctIds(ids, coverLookupLimit)),
                                             coverMaxBytes, std::chrono::seconds(15), stop);
    const QHash<qint64, QString> covers = answer ? readCoverMap(*answer) : QHash<qint64, QString>{};
    for (SubtitleDrop &drop : drops) {
        if (const auto it = covers.constFind(drop.animeID); it != covers.constEnd())
            drop.cover = resolveServiceURL(*it);
    }
    co_return drops;
}

void SubtitleFeed::loadCache()
{
    const auto cached = readFeedCache<SubtitleDrop>(m_cachePath);
    if (!cached)
        return;
    m_items = cached->items;
    m_updated = cached->written;
    m_fromCache = true;
}

void SubtitleFeed::writeCache() const
{
    writeFeedCache(m_cachePath, m_items);
}

} // namespace orvane

#include "release_feed.h"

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

namespace orvane {

namespace {

const QString coverQuery = QStringLiteral(
    "query($ids:[Int]){Page(page:1,perPage:50){media(id_in:$ids,type:ANIME){id coverImage{large extraLarge}}}}");

} // namespace

ReleaseFeed::ReleaseFeed(Services services, QString cachePath, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_cachePath(std::move(cachePath))
{
    loadCache();
}

QCoro::Task<> ReleaseFeed::refresh(bool force, std::stop_token stop)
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
        QList<OrvaneRelease> items = co_await fetch(stop);
        throwIfStopped(stop);
        m_items = std::move(items);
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

QCoro::Task<QList<OrvaneRelease>> ReleaseFeed::fetch(std::stop_token stop)
{
    QUrl url = m_services.serviceBase;
    url.setPath(url.path() + QStringLiteral("/api/app/epfeed"));
    const QByteArray body = co_await fetchFeedBody(m_services.transfer, url, "OrvaneAnime/4.0", maxBytes, stop);
    QList<OrvaneRelease> releases = readReleaseFeed(body);
    if (releases.isEmpty())
        throw AppFailure(feedUnavailableText());
    QList<qint64> ids;
    for (const OrvaneRelease &release : std::as_const(releases))
        ids.append(release.animeID);
    const QList<qint64> asked = distinctIds(ids, coverLookupLimit);
    const auto answer = co_await postAniList(m_services.transfer, m_services.anilist, idsQueryBody(coverQuery, asked),
                                             maxBytes, std::chrono::seconds(12), stop);
    const QHash<qint64, QString> covers = answer ? readCoverMap(*answer) : QHash<qint64, QString>{};
    for (OrvaneRelease &release : releases) {
        if (const auto it = covers.constFind(release.animeID); it != covers.constEnd())
            release.cover = resolveServiceURL(*it);
    }
    co_return releases;
}

void ReleaseFeed::loadCache()
{
    const auto cached = readFeedCache<OrvaneRelease>(m_cachePath);
    if (!cached)
        return;
    m_items = cached->items;
    m_updated = cached->written;
    m_fromCache = true;
}

void ReleaseFeed::writeCache() const
{
    writeFeedCache(m_cachePath, m_items);
}

} // namespace orvane

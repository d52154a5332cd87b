/*
 * Loads the release list in three steps: the feed's body, the parsed releases, then their covers.
 * The base class runs fetch() through refreshWith(), which is given the throttle, and an empty
 * list leaves fetch() as a failure, never as a result.
 */
#include "release_feed.h"

#include "feed_reading.h"
#include "feed_requests.h"

#include "platform/failure.h"

namespace orvane {

namespace {

// The lookup limit of 30 stays below the query's page size of 50, so one page can hold every
// answer.
const CoverLookup coverLookup{
    QStringLiteral(
        "query($ids:[Int]){Page(page:1,perPage:50){media(id_in:$ids,type:ANIME){id coverImage{large extraLarge}}}}"),
    ReleaseFeed::coverLookupLimit, ReleaseFeed::maxBytes, ReleaseFeed::coverTimeout};

} // namespace

ReleaseFeed::ReleaseFeed(Services services, QString cachePath, QObject *parent)
    : AlertFeed(std::move(services), std::move(cachePath), parent)
{
}

QCoro::Task<> ReleaseFeed::refresh(bool force, std::stop_token stop)
{
    return refreshWith(force, throttleSeconds, [this](std::stop_token stop) { return fetch(stop); }, stop);
}

QCoro::Task<QList<OrvaneRelease>> ReleaseFeed::fetch(std::stop_token stop)
{
    QUrl url = m_services.serviceBase;
    // Appended to the base's own path, so a base ending in "/x" gives "/x/api/app/epfeed".
    url.setPath(url.path() + QStringLiteral("/api/app/epfeed"));
    const QByteArray body = co_await fetchFeedBody(m_services.transfer, url, "OrvaneAnime/4.0", maxBytes, stop);
    QList<OrvaneRelease> releases = readReleaseFeed(body);
    // A feed with no episode in it is as good as none.
    if (releases.isEmpty())
        throw AppFailure(feedUnavailableText());
    co_return co_await withCovers(std::move(releases), m_services.transfer, m_services.anilist, coverLookup, stop);
}

} // namespace orvane

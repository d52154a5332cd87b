/*
 * Fetches the service's subtitle list for a number of days, reads it into drops and completes them
 * with covers. The work is a step that refresh hands to the base class, together with the throttle
 * time, so fetch itself only returns a list or throws.
 */
#include "subtitle_feed.h"

#include "feed_reading.h"
#include "feed_requests.h"

#include <QUrlQuery>

namespace orvane {

namespace {

// The query reads one page of 50 entries, so a longer list of ids would lose covers; the lookup
// limit of 40 stays below that.
const CoverLookup coverLookup{
    QStringLiteral(
        "query($ids:[Int]){Page(page:1,perPage:50){media(id_in:$ids,type:ANIME){id coverImage{extraLarge large}}}}"),
    SubtitleFeed::coverLookupLimit, SubtitleFeed::coverMaxBytes, SubtitleFeed::coverTimeout};

} // namespace

SubtitleFeed::SubtitleFeed(Services services, QString cachePath, QObject *parent)
    : AlertFeed(std::move(services), std::move(cachePath), parent)
{
}

std::optional<SubtitleDrop> SubtitleFeed::latestDrop() const
{
    if (drops().isEmpty())
        return std::nullopt;
    return drops().front();
}

QCoro::Task<> SubtitleFeed::refresh(bool force, int days, std::stop_token stop)
{
    // This is no coroutine but returns the base's task, so `days` is captured by value to outlive
    // the call.
    return refreshWith(force, throttleSeconds, [this, days](std::stop_token stop) { return fetch(days, stop); }, stop);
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
    // A quiet stretch is no failure: the last list stays as it was, neither replaced nor marked old.
    if (drops.isEmpty())
        throw EmptyFeed{QStringLiteral("No subtitle drops in the last %1 days.").arg(days)};
    // Covers come last, so an empty feed costs no AniList lookup.
    co_return co_await withCovers(std::move(drops), m_services.transfer, m_services.anilist, coverLookup, stop);
}

} // namespace orvane

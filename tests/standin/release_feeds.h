#pragma once
// The service's release feeds and its airing cache, made from the catalogue's airing times relative to
// the moment asked: "/api/app/epfeed" (episodes that got their Hungarian subtitle), "/api/app/subfeed"
// (Hungarian and English subtitle drops) and "/api/al-cache" with op=airing and q=week.

#include "catalog.h"
#include "reply.h"
#include "title_json.h"

#include <httplib.h>

namespace standin {

Reply episodeFeed(const Catalog &catalog, qint64 now);
Reply subtitleFeed(const Catalog &catalog, const httplib::Request &request, qint64 now);
Reply airingCache(const Catalog &catalog, const Addresses &addresses, const httplib::Request &request, qint64 now);

// The broadcasts of every running title strictly between `after` and `before` (seconds since 1970), the
// earliest first, each with its media object: the week of the airing cache and of AniList's schedule.
QJsonArray weekAirings(const Catalog &catalog, const Addresses &addresses, qint64 now, qint64 after, qint64 before,
                       size_t limit);

// The first `count` episodes still to air of a title, as AniList's schedule nodes.
QJsonArray upcomingNodes(const Title &title, qint64 now, int count);

} // namespace standin

#pragma once
// The trending widget's list: the service's live home feed, whose "trending" array in rank order becomes
// at most 18 items. Unlike the other widgets' lists it is read straight from the service rather than by
// one of the fetch client's list calls, and it is the one widget whose entries carry no accents.

#include "trend_item.h"

#include "widgets/core/kinds.h"
#include "widgets/core/provider.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSet>

#include <optional>

namespace orvane::widgets {

namespace trending {
inline constexpr qint64 replyCap = 900000;
inline constexpr int itemLimit = 18;
inline constexpr int titleLimit = 140; // characters, as people count them
inline constexpr double cacheMaxAge = 43200;
inline const QString cacheName = QStringLiteral("trending-v1");
inline const QString feedPath = QStringLiteral("/api/home-live");
inline const QByteArray userAgent = QByteArrayLiteral("OrvaneAnimeWidget/5.0");
} // namespace trending

// `text` itself when it is an https address with a host, else nothing.
std::optional<QString> secureCover(const QString &text);

// One object of the array. Its id joins `seen` as soon as it is read, so that a later object with the same
// id yields nothing even when this one is rejected for another reason.
std::optional<TrendItem> trendItem(const QJsonObject &object, QSet<qint64> &seen);
// Every object, in order, with one set of seen ids.
QList<TrendItem> trendItems(const QList<QJsonObject> &objects);

// The body of a good reply: 1 to 18 items. Throws WidgetFetchError when the body is too large, not a JSON
// object, its "trending" no array of objects, or no object is usable.
QList<TrendItem> readTrendingFeed(const QByteArray &body);

// Thumbnails: the first cover for the small and circular families, the first three for the others; at
// 700 pixels for the large ones, 420 for the rest.
int trendingArtworkCount(Family family);
int trendingArtworkPixelSize(Family family);

// The trending widget's parameters of the shared road.
ProviderSpec<TrendItem> trendingProvider();

} // namespace orvane::widgets

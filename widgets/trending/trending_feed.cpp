/*
 * Turns the body of the live home feed into a ranked list of items, and sets the parameters with
 * which the shared provider code fetches, caches and illustrates that list. A reply first passes
 * checks of its size, its JSON and its array; then each object is read by itself, so a bad one
 * costs only its own place, while a reply with no usable object throws. The set of seen ids lasts
 * for one call of trendItems, so nothing carries over between replies.
 */
#include "trending_feed.h"

#include "widgets/core/widget_client.h"

#include "platform/json.h"
#include "platform/text.h"

#include <QUrl>

#include <cmath>

namespace orvane::widgets {

namespace {

constexpr QStringView titleKeys[] = {u"titleEnglish", u"title", u"titleRomaji"};
constexpr double idLimit = 9223372036854775808.0; // 2^63: ids from here on do not fit

// The feed's id: any JSON number, its fraction dropped, from 1 up to what a signed 64-bit integer holds.
std::optional<qint64> feedId(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double whole = std::trunc(value.toDouble());
    // The negated test also refuses NaN, which fails every comparison. 0.9 has become 0 and is
    // refused, 1.9 has become 1 and passes. Both bounds must hold before the cast below, since
    // converting a double outside the range of qint64 is undefined.
    if (!(whole >= 1) || whole >= idLimit)
        return std::nullopt;
    return qint64(whole);
}

std::optional<QString> feedTitle(const QJsonObject &object)
{
    // The order of the keys is the order of preference. A title of blanks counts as none, so " "
    // under the first key and "Abc" under the second give "Abc".
    for (const QStringView key : titleKeys) {
        const auto candidate = json::text(object, key);
        if (!candidate)
            continue;
        const QString trimmed = candidate->trimmed();
        // Trimmed again after the cut, which may end at a space.
        if (!trimmed.isEmpty())
            return firstGraphemes(trimmed, trending::titleLimit).trimmed();
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> secureCover(const QString &text)
{
    // The scheme is compared as written: QUrl would lower-case "HTTPS".
    if (!text.startsWith(QStringLiteral("https:")))
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    // The prefix alone is not enough: "https:/a.jpg" parses as a path without a host and is
    // refused here.
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return text;
}

std::optional<TrendItem> trendItem(const QJsonObject &object, QSet<qint64> &seen)
{
    const auto id = feedId(object.value(u"anilistId"));
    if (!id)
        return std::nullopt;
    if (seen.contains(*id))
        return std::nullopt;
    seen.insert(*id);
    const auto title = feedTitle(object);
    if (!title)
        return std::nullopt;

    TrendItem item;
    item.animeID = *id;
    item.title = *title;
    // From here on nothing rejects the object: a refused cover or a score of 0 or less only leaves
    // the item without it.
    if (const auto cover = json::text(object, u"cover"))
        item.cover = secureCover(*cover);
    if (const auto score = json::number(object, u"score"); score && *score > 0)
        item.score = score;
    item.format = json::text(object, u"format");
    item.aired = json::text(object, u"nextAiringAt");
    return item;
}

QList<TrendItem> trendItems(const QList<QJsonObject> &objects)
{
    QSet<qint64> seen;
    QList<TrendItem> items;
    for (const QJsonObject &object : objects) {
        if (auto item = trendItem(object, seen))
            items << std::move(*item);
    }
    return items;
}

QList<TrendItem> readTrendingFeed(const QByteArray &body)
{
    if (body.size() > trending::replyCap)
        throw WidgetFetchError();
    const auto feed = json::parseObject(body);
    if (!feed)
        throw WidgetFetchError();
    const auto objects = json::objects(*feed, u"trending");
    if (!objects)
        throw WidgetFetchError();
    QList<TrendItem> items = trendItems(*objects);
    // An empty array ends here too, so callers never receive an empty list.
    if (items.isEmpty())
        throw WidgetFetchError();
    // Cut after the filtering, so refused objects take up no places: 25 objects with 5 refused
    // leave 20 items, of which the first 18 stay.
    if (items.size() > trending::itemLimit)
        items.resize(trending::itemLimit);
    return items;
}

int trendingArtworkCount(Family family)
{
    return family == Family::Small || family == Family::Circular ? 1 : 3;
}

int trendingArtworkPixelSize(Family family)
{
    return family == Family::Large || family == Family::ExtraLarge ? 700 : 420;
}

ProviderSpec<TrendItem> trendingProvider()
{
    ProviderSpec<TrendItem> spec;
    spec.cacheName = trending::cacheName;
    spec.cacheMaxAge = trending::cacheMaxAge;
    // The coroutine keeps its own copy of stop but only a reference to client, which must outlive
    // the task.
    spec.fetch = [](WidgetClient &client, QDateTime, std::stop_token stop) -> QCoro::Task<QList<TrendItem>> {
        const QByteArray body
            = co_await client.getServiceFeed(trending::feedPath, trending::userAgent, trending::replyCap, stop);
        co_return readTrendingFeed(body);
    };
    // Every item is kept: a fetched list has at most 18, and the layouts pick what they show.
    spec.itemLimit = [](Family) { return trending::itemLimit; };
    spec.artworkCount = trendingArtworkCount;
    spec.artworkPixelSize = trendingArtworkPixelSize;
    spec.artworkInTurn = true;
    spec.accents = false;
    return spec;
}

} // namespace orvane::widgets

#pragma once
// What a load of a feed widget (the new releases, the subtitle radar) gives: the entry, and how many items of
// the whole list the load continued with (before the family's cut) came out since local midnight. Made
// through the provider road, or from the cache alone where the load could not run, and written in its form
// (load_form.h) by the child that ran it.

#include "widgets/core/load_form.h"
#include "widgets/core/provider.h"
#include "widgets/releases/feed_timeline.h"

#include <functional>
#include <memory>

namespace orvane::widgets {

template<typename Item>
struct FeedLoad
{
    WidgetEntry<Item> entry;
    qint64 todayCount = 0;
};

// A feed's road parameters, made with the receiver of the whole list; and an item's time (seconds since
// 1970), which today's count reads.
template<typename Item>
using FeedSpec = std::function<ProviderSpec<Item>(std::function<void(const QList<Item> &)> whole)>;
template<typename Item>
using FeedTime = double (*)(const Item &);

namespace feed_detail {

// A receiver of the whole list that keeps its items' times in `times`.
template<typename Item>
std::function<void(const QList<Item> &)> timesOf(std::shared_ptr<QList<double>> times, FeedTime<Item> timeOf)
{
    return [times, timeOf](const QList<Item> &items) {
        times->clear();
        for (const Item &item : items)
            times->append(timeOf(item));
    };
}

// An empty entry counts nothing, whatever a refused list held.
template<typename Item>
qint64 todayCount(const WidgetEntry<Item> &entry, const QList<double> &times, const QDateTime &now)
{
    return entry.items.isEmpty() ? 0 : countSinceMidnight(times, now);
}

} // namespace feed_detail

template<typename Item>
QCoro::Task<FeedLoad<Item>> loadFeed(FeedSpec<Item> specOf, FeedTime<Item> timeOf, ProviderServices &services,
                                     Family family, std::stop_token stop)
{
    auto whole = std::make_shared<QList<double>>();
    FeedLoad<Item> load;
    load.entry = co_await loadEntry(specOf(feed_detail::timesOf(whole, timeOf)), services, family, stop);
    load.todayCount = feed_detail::todayCount(load.entry, *whole, services.clock.now());
    co_return load;
}

// The load a failed fetch gives, made without the network: the cached list without thumbnails, and today's
// count over the whole of it; else the empty entry.
template<typename Item>
FeedLoad<Item> cachedFeed(const FeedSpec<Item> &specOf, FeedTime<Item> timeOf, ProviderServices &services,
                          Family family)
{
    auto whole = std::make_shared<QList<double>>();
    FeedLoad<Item> load;
    load.entry = cachedEntry(specOf(feed_detail::timesOf(whole, timeOf)), services, family);
    load.todayCount = feed_detail::todayCount(load.entry, *whole, services.clock.now());
    return load;
}

template<typename Item>
QByteArray writeFeedLoad(const QString &kind, const FeedLoad<Item> &load)
{
    return writeLoadForm(
        kind, {{QStringLiteral("entry"), entryToJson(load.entry)}, {QStringLiteral("today"), load.todayCount}});
}

template<typename Item>
std::optional<FeedLoad<Item>> readFeedLoad(const QJsonObject &body)
{
    std::optional<WidgetEntry<Item>> entry = readEntryLoad<Item>(body);
    const std::optional<qint64> today = json::integer(body, u"today");
    if (!entry || !today || *today < 0)
        return std::nullopt;
    return FeedLoad<Item>{std::move(*entry), *today};
}

} // namespace orvane::widgets

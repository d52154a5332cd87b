#pragma once
// The one road every widget's entries take. A load fetches through a throw-away transfer without cookies,
// saves a good list to the widget's cache file or falls back to that file after a failure, keeps the leading
// items its family shows, downloads their thumbnails (side by side, or one after another in rank order where
// the widget asks so) and takes an accent colour from each. The widgets differ only in the parameters of
// ProviderSpec.

#include "widgets/core/kinds.h"
#include "widgets/core/widget_cache.h"
#include "widgets/core/widget_client.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/task_scope.h"
#include "platform/transfer.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>

#include <exception>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace orvane::widgets {

// What a widget shows: the items its family keeps, their thumbnails and accents by item key, and whether
// the list came from the cache after a failed fetch.
template<typename Item>
struct WidgetEntry
{
    using Key = typename Item::Key;
    QDateTime date;
    QList<Item> items;
    QHash<Key, QByteArray> artwork; // JPEG thumbnails; an item without one has no key
    QHash<Key, int> accent;         // 0xRRGGBB, one per artwork key that gave a colour
    bool saved = false;
};

// A colour drawn from a thumbnail, or nothing; the view kit's average colour.
using AccentOf = std::function<std::optional<int>(const QByteArray &jpeg)>;

template<typename Item>
struct ProviderSpec
{
    QString cacheName;
    double cacheMaxAge = 0; // seconds
    std::function<QCoro::Task<QList<Item>>(WidgetClient &, QDateTime, std::stop_token)> fetch;
    // An extra test of a list read back from the cache; none accepts any non-empty list.
    std::function<bool(const QList<Item> &, const QDateTime &)> acceptCache;
    std::function<int(Family)> itemLimit;
    std::function<int(Family)> artworkPixelSize;
    // How many of the kept items get a thumbnail; all of them when unset.
    std::function<int(Family)> artworkCount;
    // The thumbnails one after another in the items' order, each download awaited before the next starts.
    bool artworkInTurn = false;
    bool accents = true;
};

// What every load needs from the program.
struct ProviderServices
{
    Clock &clock;
    WidgetCache cache;
    WidgetEndpoints endpoints;
    AccentOf accentOf;
};

// The thumbnails of `items` by key, downloaded side by side, or in turn in the items' order; items without
// one are left out.
template<typename Item>
QCoro::Task<QHash<typename Item::Key, QByteArray>> loadArtwork(WidgetClient &client, QList<Item> items, int pixelSize,
                                                               bool inTurn, std::stop_token stop)
{
    if (inTurn) {
        QHash<typename Item::Key, QByteArray> artwork;
        for (const Item &item : items) {
            if (std::optional<QByteArray> bytes = co_await client.artwork(item.cover, pixelSize, stop))
                artwork.insert(item.key(), std::move(*bytes));
            throwIfStopped(stop);
        }
        co_return artwork;
    }
    // Tasks start at once, so every download runs while the first is awaited.
    std::vector<QCoro::Task<std::optional<QByteArray>>> downloads;
    downloads.reserve(items.size());
    for (const Item &item : items)
        downloads.push_back(client.artwork(item.cover, pixelSize, stop));
    QHash<typename Item::Key, QByteArray> artwork;
    // Every download is awaited, also after one was stopped: a task left behind would resume into this
    // frame's client and transfer once they are gone.
    std::exception_ptr stopped;
    for (qsizetype i = 0; i < items.size(); ++i) {
        try {
            if (std::optional<QByteArray> bytes = co_await downloads[size_t(i)])
                artwork.insert(items[i].key(), std::move(*bytes));
        } catch (...) {
            stopped = std::current_exception();
        }
    }
    if (stopped)
        std::rethrow_exception(stopped);
    throwIfStopped(stop);
    co_return artwork;
}

template<typename Item>
QCoro::Task<WidgetEntry<Item>> finishEntry(const ProviderSpec<Item> &spec, ProviderServices &services,
                                           WidgetClient &client, QList<Item> items, Family family, bool saved,
                                           std::stop_token stop)
{
    WidgetEntry<Item> entry;
    entry.items = items.mid(0, spec.itemLimit(family));
    const int withArtwork = spec.artworkCount ? spec.artworkCount(family) : int(entry.items.size());
    entry.artwork = co_await loadArtwork(client, entry.items.mid(0, withArtwork), spec.artworkPixelSize(family),
                                         spec.artworkInTurn, stop);
    if (spec.accents && services.accentOf) {
        for (auto it = entry.artwork.cbegin(); it != entry.artwork.cend(); ++it) {
            if (const std::optional<int> colour = services.accentOf(it.value()))
                entry.accent.insert(it.key(), *colour);
        }
    }
    entry.saved = saved;
    // The entry is dated once its thumbnails are in, not when the fetch began.
    entry.date = services.clock.now();
    co_return entry;
}

// The list a failed fetch falls back to: the cache file's, when it is young enough, not empty and accepted.
template<typename Item>
std::optional<QList<Item>> cachedList(const ProviderSpec<Item> &spec, ProviderServices &services, const QDateTime &now)
{
    std::optional<QList<Item>> cached = services.cache.template load<Item>(spec.cacheName, spec.cacheMaxAge, now);
    if (cached && !cached->isEmpty() && (!spec.acceptCache || spec.acceptCache(*cached, now)))
        return cached;
    return std::nullopt;
}

// Builds one entry for `family`; never fails, since every failure ends in the cache or the empty entry.
// Throws only Cancelled, once `stop` is requested.
template<typename Item>
QCoro::Task<WidgetEntry<Item>> loadEntry(ProviderSpec<Item> spec, ProviderServices &services, Family family,
                                         std::stop_token stop)
{
    Transfer transfer;
    WidgetClient client(transfer, services.endpoints);
    std::optional<QList<Item>> fetched;
    try {
        fetched = co_await spec.fetch(client, services.clock.now(), stop);
        if (fetched->isEmpty())
            fetched.reset();
    } catch (const Failure &) {
    } catch (const WidgetDecodeError &) {
    }
    if (fetched) {
        services.cache.save(*fetched, spec.cacheName);
        co_return co_await finishEntry(spec, services, client, std::move(*fetched), family, false, stop);
    }
    const QDateTime now = services.clock.now();
    if (std::optional<QList<Item>> cached = cachedList(spec, services, now))
        co_return co_await finishEntry(spec, services, client, std::move(*cached), family, true, stop);
    WidgetEntry<Item> empty;
    empty.date = now;
    co_return empty;
}

// The entry of a load that could not run at all: the cached list as a failed fetch falls back to it, kept
// as far as the family shows and marked saved, but without thumbnails and accents, which take the network;
// else the empty entry.
template<typename Item>
WidgetEntry<Item> cachedEntry(const ProviderSpec<Item> &spec, ProviderServices &services, Family family)
{
    WidgetEntry<Item> entry;
    entry.date = services.clock.now();
    if (std::optional<QList<Item>> cached = cachedList(spec, services, entry.date)) {
        entry.items = cached->mid(0, spec.itemLimit(family));
        entry.saved = true;
    }
    return entry;
}

} // namespace orvane::widgets

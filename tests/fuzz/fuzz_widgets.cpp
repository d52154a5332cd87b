// The widget program's readers over any bytes: the airing schedule, the release, subtitle and trending
// feeds and the cover lookup give only items within their bounds (row limits, ids and episodes of 1 or
// more, trimmed titles within their length, secure covers, unique identities) or fail as their fetch does;
// every item reads back the same from its cache form, and a cache file loads whole or not at all; the
// downloads activity record reads back the same from its JSON.

#include "fuzz_support.h"

#include "platform/text.h"
#include "shared/download_activity_attributes.h"
#include "widgets/core/widget_cache.h"
#include "widgets/core/widget_client.h"
#include "widgets/trending/trending_feed.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::widgets;
using orvane::fuzz::require;

namespace {

constexpr double now = 1767225600; // 2026-01-01 00:00 UTC, so that a run is repeatable

QTemporaryDir *folder = nullptr;

bool isTrimmedTitle(const QString &title, int limit)
{
    return !title.isEmpty() && title == title.trimmed() && graphemeCount(title) <= limit;
}

// The time each record keeps; the trending record keeps none.
double *timeOf(AiringItem &item)
{
    return &item.airedAt;
}
double *timeOf(ReleaseItem &item)
{
    return &item.airedAt;
}
double *timeOf(SubtitleItem &item)
{
    return &item.at;
}
double *timeOf(TrendItem &)
{
    return nullptr;
}

// The cache form writes times from 2001 on, so a time far from that reference (before 1985 or after 2032)
// may come back one rounding step of that subtraction away; every other member comes back exactly.
template<typename Item>
void requireCacheForm(Item item)
{
    std::optional<Item> back = Item::fromJson(item.toJson());
    require(back.has_value(), "an item reads back from its cache form");
    if (double *time = timeOf(item)) {
        double *backTime = timeOf(*back);
        const double step = (std::abs(*time) + referenceDateOffset) * std::numeric_limits<double>::epsilon();
        require(std::abs(*backTime - *time) <= step, "an item's time reads back within one rounding step");
        *backTime = *time;
    }
    require(*back == item, "an item reads back the same from its cache form");
}

// Runs `read` and hands its items to `check`; a fetch failure or undecodable body is how a reader refuses.
template<typename Read, typename Check>
void whenRead(Read read, Check check)
{
    try {
        check(read());
    } catch (const WidgetFetchError &) {
    } catch (const WidgetDecodeError &) {
    }
}

void checkFeeds(const QByteArray &body)
{
    whenRead([&] { return readAiringSchedule(body, now); },
             [](const QList<AiringItem> &items) {
                 require(!items.isEmpty() && items.size() <= airingRowLimit, "1 to 24 airings");
                 QSet<qint64> ids;
                 for (const AiringItem &item : items) {
                     ids.insert(item.id);
                     require(item.id >= 1 && item.episode >= 1, "an airing's title and episode are 1 or more");
                     require(std::isfinite(item.airedAt) && item.airedAt > now, "an airing is still to come");
                     require(isTrimmedTitle(item.title, titleLimit), "an airing's title is trimmed, within 180");
                     requireCacheForm(item);
                 }
                 require(ids.size() == items.size(), "every title airs once in the list");
             });
    whenRead([&] { return readReleaseFeed(body, now); },
             [](const QList<ReleaseItem> &items) {
                 require(!items.isEmpty() && items.size() <= releaseRowLimit, "1 to 24 releases");
                 for (const ReleaseItem &item : items) {
                     require(item.animeID >= 1 && item.episode >= 1, "a release's title and episode are 1 or more");
                     require(std::isfinite(item.airedAt) && item.airedAt > 0 && item.airedAt <= now + 3600,
                             "a release is out, or within the hour");
                     require(item.title == item.title.trimmed() && graphemeCount(item.title) <= titleLimit,
                             "a release's title is trimmed, within 180");
                     requireCacheForm(item);
                 }
             });
    whenRead([&] { return readSubtitleFeed(body); },
             [](const QList<SubtitleItem> &items) {
                 require(!items.isEmpty() && items.size() <= subtitleRowLimit, "1 to 40 subtitles");
                 QSet<qint64> ids;
                 for (const SubtitleItem &item : items) {
                     ids.insert(item.id);
                     require(item.animeID >= 1 && item.episode >= 1, "a subtitle's title and episode are 1 or more");
                     require(item.id / 10 == item.animeID && item.id % 10 <= 1, "a subtitle's id is its title's × 10");
                     require(std::isfinite(item.at) && item.at > 0, "a subtitle has a time");
                     require(!item.lang.isNull(), "a subtitle has a language");
                     require(item.title == item.title.trimmed() && graphemeCount(item.title) <= titleLimit,
                             "a subtitle's title is trimmed, within 180");
                     requireCacheForm(item);
                 }
                 require(ids.size() == items.size(), "every subtitle shows once");
             });
    whenRead([&] { return readTrendingFeed(body); },
             [](const QList<TrendItem> &items) {
                 require(!items.isEmpty() && items.size() <= trending::itemLimit, "1 to 18 trending titles");
                 QSet<qint64> ids;
                 for (const TrendItem &item : items) {
                     ids.insert(item.animeID);
                     require(item.animeID >= 1, "a trending title has an id of 1 or more");
                     require(isTrimmedTitle(item.title, trending::titleLimit),
                             "a trending title is trimmed, within 140");
                     require(!item.cover || secureCover(*item.cover), "a trending cover is https with a host");
                     require(!item.score || *item.score > 0, "a score is above 0");
                     requireCacheForm(item);
                 }
                 require(ids.size() == items.size(), "every title trends once");
             });
    for (const QString &cover : readCovers(body))
        require(cover.startsWith(u"https:"), "a cover found is https");
}

// The input as the file of a cache: it loads whole or not at all, and what loads saves and loads the same.
template<typename Item>
void checkCacheFile(const QByteArray &bytes, qsizetype elements)
{
    const WidgetCache cache(folder->path());
    const QString name = QStringLiteral("fuzz");
    {
        QFile file(cache.filePath(name));
        require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the input is written");
    }
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(60);
    const std::optional<QList<Item>> items = cache.load<Item>(name, 3600, later);
    if (!items)
        return;
    require(items->size() == elements, "a cache file loads whole");
    cache.save(*items, name);
    require(cache.load<Item>(name, 3600, later) == items, "a saved list loads the same");
}

void checkActivity(const QJsonObject &object)
{
    using State = DownloadActivityAttributes::ContentState;
    if (const std::optional<State> state = State::fromJson(object))
        require(State::fromJson(state->toJson()) == state, "an activity state reads back the same");
    if (const auto attributes = DownloadActivityAttributes::fromJson(object))
        require(DownloadActivityAttributes::fromJson(attributes->toJson())->identifier == attributes->identifier,
                "the activity's identifier reads back the same");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    checkFeeds(bytes);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject())
        checkActivity(document.object());
    if (document.isArray()) {
        const qsizetype elements = document.array().size();
        checkCacheFile<AiringItem>(bytes, elements);
        checkCacheFile<ReleaseItem>(bytes, elements);
        checkCacheFile<SubtitleItem>(bytes, elements);
        checkCacheFile<TrendItem>(bytes, elements);
    }
    return 0;
}

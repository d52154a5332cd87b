// The title parser over any bytes the service or AniList might send: it never crashes, a title it makes
// keeps the promises of its record (an id of 1 or more, https pictures, counts of 0 or more), and its
// stored form reads back as the same title.

#include "fuzz_support.h"

#include "app/client/anime.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>

using orvane::Anime;
using orvane::fuzz::require;

namespace {
// A fixed moment, so that a run is repeatable: 2026-01-01 00:00 UTC.
constexpr double now = 1767225600;

bool isHttps(const std::optional<QUrl> &url)
{
    return !url || url->scheme() == u"https";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!document.isObject())
        return 0;
    const std::optional<Anime> anime = Anime::parse(document.object(), now);
    if (!anime)
        return 0;
    require(anime->id >= 1, "a title has an id of 1 or more");
    require(isHttps(anime->cover) && isHttps(anime->banner), "pictures are https");
    require(anime->episodes >= 0, "the planned count is 0 or more");
    require(!anime->availableEpisodes || *anime->availableEpisodes >= 0, "the released count is 0 or more");
    (void)anime->releaseSummary();
    require(Anime::fromJson(anime->toJson()) == *anime, "the stored form reads back as the same title");
    return 0;
}

/*
 * Builds made-up catalogue data in three layers: a title computed from its id, a snapshot that
 * lists such titles, and the encoded bytes of that snapshot, kept per count.
 */
#include "sample_catalog.h"

#include "app/client/catalog_snapshot.h"

#include <QHash>

namespace orvane::bench {

Anime sampleTitle(qint64 id)
{
    Anime anime;
    anime.id = id;
    anime.title = QStringLiteral("Sample title number %1").arg(id);
    anime.cover = QUrl(QStringLiteral("https://media.orvane.example/covers/%1.jpg").arg(id));
    anime.banner = QUrl(QStringLiteral("https://media.orvane.example/banners/%1.jpg").arg(id));
    anime.synopsis = QStringLiteral("A story of a small crew that crosses a sky of islands. ").repeated(4);
    // For ids from 1 this gives 12 to 24 episodes with 6 to 12 of them available, so no title has
    // more available than it has.
    anime.episodes = 12 + id % 13;
    anime.availableEpisodes = 6 + id % 7;
    anime.genres = {QStringLiteral("Action"), QStringLiteral("Fantasy"), QStringLiteral("Drama")};
    anime.hasHungarian = id % 2 == 0;
    anime.status = QStringLiteral("RELEASING");
    anime.score = 7.5;
    anime.year = 2026;
    anime.format = QStringLiteral("TV");
    anime.nextEpisode = 7;
    anime.nextEpisodeAt = 1.8e9;
    return anime;
}

CatalogSnapshot sampleCatalogue(int titles)
{
    CatalogSnapshot snapshot;
    for (int i = 1; i <= titles; ++i)
        snapshot.titles.append(sampleTitle(i));
    // The two lists do not overlap, and a short catalogue shortens them: 30 titles give 25
    // trending and 5 seasonal.
    snapshot.trending = snapshot.titles.mid(0, 25);
    snapshot.seasonal = snapshot.titles.mid(25, 24);
    snapshot.date = QDateTime::currentDateTimeUtc();
    snapshot.source = QStringLiteral("AniList");
    snapshot.backup = false;
    return snapshot;
}

const QByteArray &sampleSnapshot(int titles)
{
    // The first call for a count fixes its bytes, the date included.
    static QHash<int, QByteArray> cache;
    auto it = cache.find(titles);
    if (it == cache.end())
        it = cache.insert(titles, encodeCatalogSnapshot(sampleCatalogue(titles)));
    return *it;
}

} // namespace orvane::bench

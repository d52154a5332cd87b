#pragma once
// Invented titles for the benchmarks: as many as asked, each with every field filled the way the service
// fills them, and their catalogue snapshot as the app stores it.

#include "app/client/anime.h"
#include "app/client/catalog_snapshot.h"

#include <QByteArray>

namespace orvane::bench {

Anime sampleTitle(qint64 id);
// The catalogue of titles 1 to `titles`, its first 49 trending and seasonal.
CatalogSnapshot sampleCatalogue(int titles);
// The stored snapshot of titles 1 to `titles`; encoded once per count.
const QByteArray &sampleSnapshot(int titles);

} // namespace orvane::bench

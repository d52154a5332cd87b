#pragma once
// The saved copy of the catalogue's lists, written after every home load and read at start so that titles
// show at once, also offline. A file that fails to decode in any part is ignored as a whole.

#include "anime.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <functional>
#include <optional>

namespace orvane {

struct CatalogSnapshot
{
    QList<Anime> trending;
    QList<Anime> seasonal;
    QList<Anime> titles;
    QDateTime date; // when trending and seasonal were produced
    std::optional<QString> source;
    std::optional<bool> backup;
};

std::optional<CatalogSnapshot> decodeCatalogSnapshot(const QByteArray &bytes);
// The same, handing `early` first the snapshot with only its first `earlyTitles` titles, as soon as those
// are decoded and before the rest are; a file that fails afterwards still decodes to nothing.
std::optional<CatalogSnapshot> decodeCatalogSnapshot(const QByteArray &bytes, qsizetype earlyTitles,
                                                     const std::function<void(const CatalogSnapshot &)> &early);
// Only the beginning: the snapshot with its first `titles` titles, the rest of the file left unread; a file
// whose beginning fails decodes to nothing.
std::optional<CatalogSnapshot> decodeCatalogSnapshotStart(const QByteArray &bytes, qsizetype titles);
QByteArray encodeCatalogSnapshot(const CatalogSnapshot &snapshot);

} // namespace orvane

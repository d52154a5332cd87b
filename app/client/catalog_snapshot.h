#pragma once
// The saved copy of the catalogue's lists, written after every home load and read at start so that titles
// show at once, also offline. A file that fails to decode in any part is ignored as a whole.
//
// The file is one JSON object whose titles come last, one to a line, so that it is read a title at a time:
// neither the file nor a parsed document of it is ever held whole, only the titles decoded from it. A file
// written as one line, as earlier versions did, is still read, as a whole.

#include "anime.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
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
// The same three, read from `device` from where it stands.
std::optional<CatalogSnapshot> readCatalogSnapshot(QIODevice &device);
std::optional<CatalogSnapshot> readCatalogSnapshot(QIODevice &device, qsizetype earlyTitles,
                                                   const std::function<void(const CatalogSnapshot &)> &early);
std::optional<CatalogSnapshot> readCatalogSnapshotStart(QIODevice &device, qsizetype titles);

QByteArray encodeCatalogSnapshot(const CatalogSnapshot &snapshot);
// Writes the encoding to `device` a title at a time; false when a write failed.
bool writeCatalogSnapshot(const CatalogSnapshot &snapshot, QIODevice &device);

} // namespace orvane

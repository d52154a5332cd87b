#pragma once
// The last good list of a feed on disk, which both feeds keep: read at start, so the screens have
// something while the first request runs, and replaced whole after every good reply.

#include "alert_records.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <optional>

namespace orvane {

template<class Record>
struct CachedFeed
{
    QList<Record> items;
    QDateTime written; // UTC
};

// The stored list, or none when there is no file, it cannot be read or it holds nothing.
template<class Record>
std::optional<CachedFeed<Record>> readFeedCache(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto items = recordsFromJson<Record>(file.readAll());
    if (!items || items->isEmpty())
        return std::nullopt;
    return CachedFeed<Record>{*items, QFileInfo(path).lastModified().toUTC()};
}

// Replaces the stored list at once; an empty list is never stored.
template<class Record>
void writeFeedCache(const QString &path, const QList<Record> &items)
{
    if (path.isEmpty() || items.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(recordsToJson(items)).toJson(QJsonDocument::Compact));
    file.commit();
}

} // namespace orvane

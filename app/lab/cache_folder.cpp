#include "cache_folder.h"

#include "platform/directories.h"
#include "platform/numbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvane {

namespace {

QFileInfoList entries(const QString &path)
{
    return QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

bool CacheFolder::usable() const
{
    // An empty path would be the working folder; a link could lead anywhere.
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QFileInfo folder(path);
    return folder.isDir() && !folder.isSymLink();
}

qint64 CacheFolder::size() const
{
    if (!usable())
        return 0;
    qint64 total = 0;
    for (const QFileInfo &entry : entries(path)) {
        if (!kept.contains(entry.fileName()))
            total = saturatingAdd(total, diskUsage(entry.filePath()));
    }
    return total;
}

void CacheFolder::empty() const
{
    if (!usable())
        return;
    for (const QFileInfo &entry : entries(path)) {
        if (kept.contains(entry.fileName()))
            continue;
        // QDir::removeRecursively deletes links it meets as links too.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace orvane

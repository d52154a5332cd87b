/*
 * Measures, empties and trims one folder while leaving named top-level entries and the targets of
 * links alone. Each of the three operations checks usable() first and does nothing on a folder
 * that fails it. They share one listing of the top level, and the kept names are compared at that
 * level only, so a file of the same name deeper down is treated as any other.
 */
#include "cache_folder.h"

#include "platform/directories.h"
#include "platform/numbers.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace orvane {

namespace {

// Hidden and System bring in dot files and, on Unix, broken links. Without NoDotAndDotDot the list
// would hold "..", and emptying would climb into the parent folder.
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

void CacheFolder::trimTo(qint64 bytes) const
{
    if (!usable())
        return;
    QFileInfoList files;
    qint64 total = 0;
    for (const QFileInfo &entry : entries(path)) {
        if (kept.contains(entry.fileName()) || entry.isSymLink())
            continue;
        if (entry.isFile()) {
            files.append(entry);
            total = saturatingAdd(total, entry.size());
            continue;
        }
        if (!entry.isDir())
            continue;
        // The iterator does not go down a link to a folder; a link to a file is passed over here.
        QDirIterator it(entry.filePath(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo file = it.fileInfo();
            if (!file.isSymLink() && file.isFile()) {
                files.append(file);
                total = saturatingAdd(total, file.size());
            }
        }
    }
    if (total <= bytes)
        return;
    // Oldest first: with files of 40, 30 and 50 bytes in that order and a limit of 60, the total
    // goes 120, 80, 50 and the newest stays. Folders left empty are not removed.
    std::sort(files.begin(), files.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo &file : files) {
        if (total <= bytes)
            break;
        // Only a deletion that worked lowers the total, so a file that cannot be removed makes the
        // loop go on to newer ones. QFileInfo still has the size it cached while adding up.
        if (QFile::remove(file.filePath()))
            total -= file.size();
    }
}

} // namespace orvane

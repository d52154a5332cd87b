/*
 * Walks a folder tree and compares each entry's permission bits with the one mode allowed for its
 * kind, collecting those that differ.
 */
#include "private_entries.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <sys/stat.h>

namespace orvane::test {

namespace {
QString modeText(const QFileInfo &info)
{
    struct stat status{};
    // This text equals neither wanted mode, so an entry that cannot be read is reported, not
    // skipped.
    if (::lstat(QFile::encodeName(info.absoluteFilePath()).constData(), &status) != 0)
        return QStringLiteral("unreadable");
    // The mask drops the file type but keeps the set-id and sticky bits: 01700 differs from 0700.
    return QString::number(status.st_mode & 07777, 8).rightJustified(4, u'0');
}
} // namespace

QStringList entriesNotPrivate(const QString &root)
{
    QStringList found;
    const QDir base(root);
    const auto check = [&](const QFileInfo &info) {
        if (info.isSymLink())
            return;
        const QString mode = modeText(info);
        const QString wanted = info.isDir() ? QStringLiteral("0700") : QStringLiteral("0600");
        if (mode != wanted)
            found << base.relativeFilePath(info.absoluteFilePath()) + u' ' + mode;
    };
    // The iterator yields only what lies below the root.
    check(QFileInfo(root));
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        check(it.fileInfo());
    }
    return found;
}

} // namespace orvane::test

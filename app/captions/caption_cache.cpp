/*
 * Stores caption bytes in one folder under a name hashed from their address, and keeps that folder
 * within its limits. saveCaption checks the size, the encoding and the cues before it touches the
 * disk, then writes the file and prunes the rest. Its failures reach the caller as AppFailure,
 * while those of pruning stay silent.
 */
#include "caption_cache.h"

#include "cues.h"

#include "platform/directories.h"
#include "platform/failure.h"
#include "platform/text.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace orvane {

namespace {

QString invalidCaptionText()
{
    return QStringLiteral("Only valid caption files up to 2 MB can be saved.");
}

struct Entry
{
    QString name;
    QString path;
    QDateTime modified; // invalid when unreadable: sorts as the oldest
    qint64 size = 0;
    qsizetype order = 0; // listing order, which settles equal dates
};

// Brings the folder back within its limits, oldest files first, sparing `kept`. Nothing here is reported:
// a listing or removal that fails leaves the save standing.
void prune(const QString &directory, const QString &keptName)
{
    const QFileInfoList infos
        = QDir(directory).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QList<Entry> entries;
    entries.reserve(infos.size());
    for (const QFileInfo &info : infos)
        entries.append({info.fileName(), info.absoluteFilePath(), info.lastModified(), info.size(), entries.size()});
    // Validity is compared first, so unreadable dates form one group at the front. std::sort is
    // not stable, hence the listing index as the last key.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.modified.isValid() != b.modified.isValid())
            return !a.modified.isValid();
        if (a.modified != b.modified)
            return a.modified < b.modified;
        return a.order < b.order;
    });

    qint64 total = 0;
    for (const Entry &entry : entries)
        total += std::max<qint64>(entry.size, 0);
    qsizetype count = entries.size();
    for (const Entry &entry : entries) {
        // The kept file is passed over but still counts in both totals. With 82 small files, two
        // others go and the loop stops at 80.
        if (entry.name == keptName)
            continue;
        if (total <= captionCacheByteLimit && count <= captionCacheCountLimit)
            break;
        total -= std::max<qint64>(entry.size, 0);
        --count;
        QFile::remove(entry.path);
    }
}

} // namespace

QString captionCacheDirectory()
{
    static const QString directory = Directories::support() + QStringLiteral("/NativeCaptions");
    return directory;
}

QString sha256Hex(const QByteArray &digest)
{
    return QString::fromLatin1(digest.toHex());
}

QUrl cachedCaptionURL(const QUrl &address)
{
    // A hash gives a name of fixed length without path separators, whatever characters the address
    // holds.
    const QByteArray digest
        = QCryptographicHash::hash(address.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha256);
    return QUrl::fromLocalFile(captionCacheDirectory() + u'/' + sha256Hex(digest) + QStringLiteral(".vtt"));
}

QUrl saveCaption(const QByteArray &data, const QUrl &address)
{
    if (data.size() > captionCacheFileLimit)
        throw AppFailure(invalidCaptionText());
    // parseCues leaves out what it cannot read, so an empty list means no usable cue. An error
    // page without timing lines therefore does not replace a good copy.
    const auto text = decodeUtf8Strictly(data);
    if (!text || parseCues(*text).isEmpty())
        throw AppFailure(invalidCaptionText());

    const QString directory = captionCacheDirectory();
    if (!QDir(Directories::ensure(directory)).exists())
        throw AppFailure(QStringLiteral("The subtitle folder could not be created."));
    const QUrl target = cachedCaptionURL(address);
    const QString path = target.toLocalFile();
    QSaveFile file(path);
    // The order matters: commit runs only after a full write, and until it succeeds the earlier
    // copy stays in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw AppFailure(QStringLiteral("The subtitle file could not be saved: %1").arg(file.errorString()));

    // Runs after the commit so that the new file is listed and counted. The bare file name is
    // passed because that is what each entry is compared by.
    prune(directory, QFileInfo(path).fileName());
    return target;
}

} // namespace orvane

/*
 * Maps download items to folders on disk, deletes inside the media folder and reads and writes the
 * JSON index. Paths are converted relative to the support folder, and item identifiers are checked
 * before they become folder names. load() and save() work on the whole list at once: one malformed
 * item rejects the index, and each save replaces it.
 */
#include "offline_store.h"

#include "app/client/home_paths.h"
#include "platform/json.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QUuid>

namespace orvane {

Q_LOGGING_CATEGORY(lcOfflineStore, "orvane.downloads.store")

OfflineStore::OfflineStore(QString support) : m_support(std::move(support))
{
    QDir().mkpath(mediaRoot());
    QFile::setPermissions(mediaRoot(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

std::optional<QString> OfflineStore::itemFolder(const QString &id) const
{
    const QUuid uuid = QUuid::fromString(id);
    // The identifier must survive the round trip unchanged. Braces or upper-case digits parse as a
    // UUID but come back different, so one item cannot have two spellings of its folder.
    if (uuid.isNull() || uuid.toString(QUuid::WithoutBraces) != id)
        return std::nullopt;
    return mediaRoot() + u'/' + id;
}

std::optional<QString> OfflineStore::relative(const QString &absolute) const
{
    return homeRelativePath(absolute, m_support);
}

std::optional<QString> OfflineStore::resolve(const std::optional<QString> &relative) const
{
    return resolveHomeRelativePath(relative, m_support);
}

bool OfflineStore::removeInsideMedia(const QString &path) const
{
    const QString root = QFileInfo(mediaRoot()).canonicalFilePath();
    const QFileInfo target(path);
    // exists() follows links and is false for a dangling one, hence the second test. A path that
    // is already gone counts as removed.
    if (!target.exists() && !target.isSymLink())
        return true;
    // A link is judged by where it lies, not where it points, and only the link itself goes.
    const QString parent = QFileInfo(target.absolutePath()).canonicalFilePath();
    // The parent is compared, so the media folder itself is refused. The added slash keeps a
    // sibling such as "OfflineMedia2" from matching as a prefix.
    if (root.isEmpty() || parent.isEmpty() || (parent != root && !parent.startsWith(root + u'/'))) {
        qCWarning(lcOfflineStore) << "refused to remove a path outside the media folder";
        return false;
    }
    if (target.isSymLink() || !target.isDir())
        return QFile::remove(target.absoluteFilePath());
    return QDir(target.absoluteFilePath()).removeRecursively();
}

OfflineStore::Loaded OfflineStore::load() const
{
    Loaded loaded;
    QFile file(indexPath());
    if (!file.exists())
        return loaded;
    bool readable = file.open(QIODevice::ReadOnly);
    if (readable) {
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        file.close();
        // Invalid JSON gives a null document: it is no array, and the loop below has nothing to
        // read.
        readable = document.isArray();
        try {
            for (const QJsonValue &value : document.array())
                loaded.items << DownloadItem::fromJson(json::strict::asObject(value));
        } catch (const json::JsonError &error) {
            qCWarning(lcOfflineStore) << "the downloads index holds a malformed item:" << error.what();
            readable = false;
        }
    }
    if (!readable) {
        // Items read before the malformed one are dropped too. The file is moved off its name
        // because the next save() replaces whatever lies there.
        loaded.items.clear();
        const QString aside = indexPath() + QStringLiteral(".unreadable-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmss"));
        QFile::rename(indexPath(), aside);
        loaded.setAside = QFileInfo(aside).fileName();
    }
    return loaded;
}

bool OfflineStore::save(const QList<DownloadItem> &items) const
{
    QJsonArray array;
    for (const DownloadItem &item : items)
        array.append(item.toJson());
    QSaveFile file(indexPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Compact);
    // After a short write commit() is not reached, and QSaveFile discards its temporary file and
    // leaves the old index in place.
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace orvane

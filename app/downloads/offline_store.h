#pragma once
// Where saved episodes live on disk and the index that lists them: the folder "OfflineMedia" of the
// app's support folder, one folder per item named by the item's own identifier, and "downloads.json"
// beside it. Removal never reaches outside the media folder.

#include "download_item.h"
#include "platform/directories.h"

#include <QList>
#include <QString>

#include <optional>

namespace orvane {

class OfflineStore
{
public:
    static inline const QString mediaFolderName = QStringLiteral("OfflineMedia");
    static inline const QString indexFileName = QStringLiteral("downloads.json");

    // `support` is the app's support folder; the store makes its media folder there.
    explicit OfflineStore(QString support);

    QString support() const { return m_support; }
    QString mediaRoot() const { return m_support + u'/' + mediaFolderName; }
    QString indexPath() const { return m_support + u'/' + indexFileName; }
    // The folder of one item; none for an identifier that is not one of ours (a UUID without braces).
    std::optional<QString> itemFolder(const QString &id) const;
    // The stored location of a file under the support folder, and back (none when it is missing or
    // lies outside).
    std::optional<QString> relative(const QString &absolute) const;
    std::optional<QString> resolve(const std::optional<QString> &relative) const;

    // Deletes `path` with everything below it, only when it lies inside the media folder (links resolved);
    // returns false and touches nothing otherwise.
    bool removeInsideMedia(const QString &path) const;

    struct Loaded
    {
        QList<DownloadItem> items;
        // Set when the index could not be read: it was moved aside under this name and kept.
        std::optional<QString> setAside;
    };
    // Reads the index. A missing index is an empty list; an unreadable one is renamed aside, never
    // deleted or overwritten, and the list starts empty.
    Loaded load() const;
    // Replaces the index at once (a killed process leaves the old one or the new one, never a part).
    bool save(const QList<DownloadItem> &items) const;

private:
    QString m_support;
};

} // namespace orvane

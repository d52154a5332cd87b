#pragma once
// The app's entries in the desktop's search: one JSON file that the indexer replaces domain by domain and
// the search provider answers from. Entries are grouped by a domain identifier, so that one kind of entry
// can be replaced wholesale without touching the others.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace orvane {

struct SearchEntry
{
    QString identifier; // unique in the file; what activating the entry hands back
    QString domain;
    QString title;
    QString displayName;
    QString description;
    QStringList keywords;
    QUrl thumbnail;  // may be empty
    QUrl contentUrl; // may be empty

    friend bool operator==(const SearchEntry &, const SearchEntry &) = default;
};

class SearchIndexFile
{
public:
    explicit SearchIndexFile(QString path) : m_path(std::move(path)) {}

    QString path() const { return m_path; }

    // Every entry in the file, in file order. A missing file is an empty index; a file that is not an index
    // gives nullopt.
    std::optional<QList<SearchEntry>> read() const;

    // Replaces all entries of `domain` with `entries` (whose domain must be `domain`) and keeps the other
    // domains. The file is replaced atomically; returns false when it could not be written, and then the
    // old file stays as it was. A file that is not an index is replaced.
    bool replaceDomain(const QString &domain, const QList<SearchEntry> &entries) const;

private:
    QString m_path;
};

// Lower case without accents, so that "Szerelem" matches "szerelem" and "á" matches "a".
QString searchFolded(const QString &text);

} // namespace orvane

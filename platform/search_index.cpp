/*
 * Stores search entries as one versioned JSON document and gives them back. Replacing a domain is
 * a read, filter and rewrite of the whole file: entries of other domains pass through fromJson and
 * toJson, so a field that only one of the two handles would be lost from them at the next
 * replacement. searchFolded stands apart from the file and prepares text for comparison.
 */
#include "search_index.h"

#include "json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>

namespace orvane {

namespace {

Q_LOGGING_CATEGORY(lcSearchIndex, "orvane.search.index")

constexpr qint64 fileVersion = 1;
constexpr QStringView versionKey = u"version";
constexpr QStringView entriesKey = u"entries";

QJsonObject toJson(const SearchEntry &entry)
{
    QJsonObject object{
        {QStringLiteral("identifier"), entry.identifier},
        {QStringLiteral("domain"), entry.domain},
        {QStringLiteral("title"), entry.title},
        {QStringLiteral("displayName"), entry.displayName},
        {QStringLiteral("description"), entry.description},
        {QStringLiteral("keywords"), QJsonArray::fromStringList(entry.keywords)},
    };
    // An empty URL leaves its member out, and fromJson turns a missing member back into an empty
    // URL, so an entry survives the round trip unchanged.
    if (!entry.thumbnail.isEmpty())
        object.insert(QStringLiteral("thumbnail"), entry.thumbnail.toString(QUrl::FullyEncoded));
    if (!entry.contentUrl.isEmpty())
        object.insert(QStringLiteral("contentUrl"), entry.contentUrl.toString(QUrl::FullyEncoded));
    return object;
}

SearchEntry fromJson(const QJsonObject &object)
{
    // A JsonError thrown by these strict readers is not caught here but in read(), so one
    // malformed entry makes the whole file count as no index.
    SearchEntry entry;
    entry.identifier = json::strict::text(object, u"identifier");
    entry.domain = json::strict::text(object, u"domain");
    entry.title = json::strict::text(object, u"title");
    entry.displayName = json::strict::text(object, u"displayName");
    entry.description = json::strict::text(object, u"description");
    entry.keywords = json::strict::texts(object, u"keywords");
    entry.thumbnail = QUrl(json::strict::optionalText(object, u"thumbnail").value_or(QString()));
    entry.contentUrl = QUrl(json::strict::optionalText(object, u"contentUrl").value_or(QString()));
    return entry;
}

} // namespace

std::optional<QList<SearchEntry>> SearchIndexFile::read() const
{
    QFile file(m_path);
    if (!file.exists())
        return QList<SearchEntry>{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto document = json::parseObject(file.readAll());
    if (!document)
        return std::nullopt;
    try {
        // Another version number is treated like a damaged file: the entries are not looked at.
        if (json::strict::integer(*document, versionKey) != fileVersion)
            return std::nullopt;
        QList<SearchEntry> entries;
        for (const QJsonValue &value : json::strict::array(*document, entriesKey))
            entries.append(fromJson(json::strict::asObject(value)));
        return entries;
    } catch (const json::JsonError &) {
        return std::nullopt;
    }
}

bool SearchIndexFile::replaceDomain(const QString &domain, const QList<SearchEntry> &entries) const
{
    // Entries of other domains keep their order and the new ones go last. With domains a, b, a in
    // the file, replacing a by one entry leaves b, a.
    QJsonArray kept;
    for (const SearchEntry &entry : read().value_or(QList<SearchEntry>{})) {
        if (entry.domain != domain)
            kept.append(toJson(entry));
    }
    for (const SearchEntry &entry : entries)
        kept.append(toJson(entry));
    const QByteArray bytes
        = QJsonDocument(QJsonObject{{versionKey.toString(), fileVersion}, {entriesKey.toString(), kept}})
              .toJson(QJsonDocument::Compact);

    // QSaveFile does not create missing directories, so the path is made first.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // The steps run in this order and stop at the first failure. Permissions are set on the open
    // temporary file, before commit puts it in place, so the index is readable and writable by its
    // owner alone from the moment it appears.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(bytes) < 0 || !file.commit()) {
        qCWarning(lcSearchIndex) << "could not write the search index:" << file.errorString();
        return false;
    }
    return true;
}

QString searchFolded(const QString &text)
{
    // Decomposition splits an accented letter into its base and a combining mark, which the loop
    // drops: "Á" becomes "A" and U+0301, then "A", and case folding makes it "a". The
    // compatibility form also splits ligatures, so "ﬁ" matches "fi". Both the query and the
    // indexed text must pass through here to compare equal.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

} // namespace orvane

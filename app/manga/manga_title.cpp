/*
 * Turns the service's records into titles, with their texts shortened and a cover address built.
 * MangaTitle::parse settles the id and the attributes first and gives up without them; a missing
 * name, status or cover only leaves a default. For the cover it passes the record's id and file
 * name to coverURL, which builds an address on the service's own host and leaves the final
 * decision to resolveServiceURL.
 */
#include "manga_title.h"

#include "app/client/service_url.h"
#include "platform/json.h"
#include "platform/text.h"

#include <QRegularExpression>

namespace orvane {

bool isUuidText(const QString &text)
{
    // Static, so the pattern is built once and reused for every record.
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return form.match(text).hasMatch();
}

QString capitalisedWords(const QString &text)
{
    // Lowering the whole text first means only the initials need changing: "ON HIATUS" becomes "on
    // hiatus", then "On Hiatus". Only white space starts a new word, so "on-going" reads
    // "On-going".
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar &c : result) {
        if (c.isSpace()) {
            wordStart = true;
            continue;
        }
        if (wordStart)
            c = c.toUpper();
        wordStart = false;
    }
    return result;
}

std::optional<QUrl> MangaTitle::coverURL(const QUrl &serviceBase, const QString &id, const QString &fileName)
{
    if (!serviceBase.isValid() || serviceBase.host().isEmpty())
        return std::nullopt;
    // Each part is one path segment: a "/" or "?" in a relayed name must not make another address.
    const QByteArray path
        = "/api/manga-cover/" + QUrl::toPercentEncoding(id) + '/' + QUrl::toPercentEncoding(fileName) + ".256.jpg";
    QUrl url;
    // Only the scheme, host and port come from the base; a path or query in it is dropped. A base
    // without a port gives -1, which leaves the port unset here too.
    url.setScheme(serviceBase.scheme());
    url.setHost(serviceBase.host());
    url.setPort(serviceBase.port());
    // The path is already encoded. In setPath's default mode each "%" would be escaped again,
    // turning "%2F" into "%252F".
    url.setPath(QString::fromLatin1(path), QUrl::StrictMode);
    return resolveServiceURL(url.toString(QUrl::FullyEncoded));
}

std::optional<MangaTitle> MangaTitle::parse(const QJsonObject &record, const QUrl &serviceBase)
{
    const std::optional<QString> id = json::text(record, u"id");
    if (!id || !isUuidText(*id))
        return std::nullopt;
    const std::optional<QJsonObject> attributes = json::object(record, u"attributes");
    if (!attributes)
        return std::nullopt;

    MangaTitle title;
    title.id = *id;
    const QJsonObject names = json::object(*attributes, u"title").value_or(QJsonObject());
    if (const auto english = json::text(names, u"en")) {
        title.title = *english;
    } else {
        // Another language's title: the first by language code, so that the same record reads the same.
        for (auto it = names.begin(); it != names.end(); ++it) {
            // QJsonObject iterates in key order, so of "ja" and "fr" the "fr" title is taken;
            // values that are not strings are passed over.
            if (it.value().isString()) {
                title.title = it.value().toString();
                break;
            }
        }
        if (title.title.isNull())
            title.title = QStringLiteral("Manga");
    }
    title.title = elideGraphemes(title.title, titleLimit);
    title.status = elideGraphemes(json::text(*attributes, u"status").value_or(QString()), statusLimit);

    for (const QJsonObject &relation : json::objects(record, u"relationships").value_or(QList<QJsonObject>())) {
        // A relation without a "type" compares unequal as well, and is skipped.
        if (json::text(relation, u"type") != u"cover_art")
            continue;
        const QJsonObject coverAttributes = json::object(relation, u"attributes").value_or(QJsonObject());
        // coverURL may return nothing; the title is then still returned, just without a cover.
        if (const auto fileName = json::text(coverAttributes, u"fileName"))
            title.cover = coverURL(serviceBase, title.id, *fileName);
        break; // only the first cover counts, even without a file name
    }
    return title;
}

QString MangaTitle::statusLabel() const
{
    return capitalisedWords(status);
}

} // namespace orvane

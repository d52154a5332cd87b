/*
 * Builds the AniList query for a title's extras and turns the reply into a DetailExtras.
 * parseExtras walks the reply with objectsAt, which flattens a nested list, and uniqueTitles,
 * which parses the entries and drops repeats. A missing related, recommended or trailer part
 * leaves just its own field empty, while a missing Media object makes the whole result absent.
 * trailerWatchUrl does not check the id it is given, so the id has to come from trailerIdOf.
 */
#include "extras.h"

#include "platform/json.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrlQuery>

namespace orvane {

namespace {

// The selection the catalogue's title queries use, so that these titles parse as theirs do.
const QString mediaFields = QStringLiteral("id title{english romaji} coverImage{large extraLarge} bannerImage "
                                           "description episodes status averageScore genres seasonYear format "
                                           "nextAiringEpisode{episode airingAt}");

// Parses the `member` object of each entry; the first of each id stays.
QList<Anime> uniqueTitles(const QList<QJsonObject> &entries, QStringView member, double nowSeconds)
{
    QList<Anime> titles;
    QSet<qint64> seen;
    for (const QJsonObject &entry : entries) {
        const auto media = json::object(entry, member);
        if (!media)
            continue;
        auto anime = Anime::parse(*media, nowSeconds);
        // The first entry wins: ids 5, 7, 5 give 5, 7. An entry that fails to parse never reaches
        // the set, so a later good one with the same id still counts.
        if (!anime || seen.contains(anime->id))
            continue;
        // The id is read before the next line moves the title away.
        seen.insert(anime->id);
        titles.append(std::move(*anime));
    }
    return titles;
}

// The objects of the list at `outer` -> `inner`; anything else in the list is passed over.
QList<QJsonObject> objectsAt(const QJsonObject &object, QStringView outer, QStringView inner)
{
    // A missing outer object or inner list ends as an empty result, the same as a list with no
    // entries.
    QList<QJsonObject> objects;
    for (const QJsonValue &value :
         json::array(json::object(object, outer).value_or(QJsonObject()), inner).value_or(QJsonArray())) {
        if (value.isObject())
            objects.append(value.toObject());
    }
    return objects;
}

} // namespace

QString extrasQuery()
{
    return QStringLiteral("query($id:Int){Media(id:$id,type:ANIME){trailer{id site} characters(perPage:24,sort:ROLE)"
                          "{edges{role voiceActors(language:JAPANESE){name{full}} node{id name{full} image{large}}}} "
                          "relations{edges{relationType node{")
        + mediaFields + QStringLiteral("}}} recommendations(perPage:12,sort:RATING_DESC){nodes{mediaRecommendation{")
        + mediaFields + QStringLiteral("}}}}}");
}

std::optional<DetailExtras> parseExtras(const QJsonObject &data, double nowSeconds)
{
    const auto media = json::object(data, u"Media");
    if (!media)
        return std::nullopt;
    DetailExtras extras;
    extras.related = uniqueTitles(objectsAt(*media, u"relations", u"edges"), u"node", nowSeconds);
    extras.recommended
        = uniqueTitles(objectsAt(*media, u"recommendations", u"nodes"), u"mediaRecommendation", nowSeconds);
    if (const auto trailer = json::object(*media, u"trailer"))
        extras.trailerId = trailerIdOf(*trailer);
    return extras;
}

std::optional<QString> trailerIdOf(const QJsonObject &trailer)
{
    // Anchored over the whole text: a plain "$" would also let a final line break through.
    static const QRegularExpression safeId(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]{6,20}")));
    const auto site = json::text(trailer, u"site");
    const auto id = json::text(trailer, u"id");
    // An absent site differs from the literal too and is refused. "abc12" fails with five
    // characters, "abc-12" passes with six.
    if (site != QStringLiteral("youtube") || !id || !safeId.match(*id).hasMatch())
        return std::nullopt;
    return id;
}

QUrl trailerWatchUrl(const QUrl &site, const QString &trailerId)
{
    if (site.scheme() != u"https" || site.host().isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(site.host());
    // A site without a port reports -1, which leaves the new address without one as well. Only
    // scheme, host and port come from the site; its path, query and user name are dropped.
    url.setPort(site.port());
    url.setPath(QStringLiteral("/watch"));
    url.setQuery(QUrlQuery{{QStringLiteral("v"), trailerId}});
    return url;
}

} // namespace orvane

// Search and the one-title fetch: AniList queries outside the home lists, returned to the caller.

#include "api_client.h"
#include "catalog_model.h"
#include "metadata_feed_policy.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/json.h"
#include "platform/optional.h"
#include "platform/settings.h"

#include <QJsonArray>

namespace orvane {

namespace {
const QString adultKey = QStringLiteral("catalog.adult");
const QString metadataUnavailable = QStringLiteral("Anime metadata unavailable.");
} // namespace

// The arguments, declarations and variables grow in step, because GraphQL refuses a query that
// uses an undeclared variable. Filter values travel as variables and are not spliced into the
// text, so a quote in a search term cannot break the query.
std::pair<QString, QJsonObject> CatalogModel::searchQuery(const SearchFilters &filters, bool includeAdult)
{
    QStringList arguments{QStringLiteral("type:ANIME"), QStringLiteral("sort:$sort")};
    QStringList declarations{QStringLiteral("$p:Int"), QStringLiteral("$sort:[MediaSort]")};
    QJsonObject variables{{QStringLiteral("p"), filters.page}, {QStringLiteral("sort"), QJsonArray{filters.sort}}};
    // Left out rather than set to true when adult titles are allowed, as `isAdult:true` would ask
    // for those alone.
    if (!includeAdult)
        arguments.append(QStringLiteral("isAdult:false"));

    struct TextFilter
    {
        const char *name;
        const QString &value;
        const char *type;
    };
    const TextFilter textFilters[] = {
        {"search", filters.search, "String"},
        {"genre", filters.genre, "String"},
        {"format", filters.format, "MediaFormat"},
        {"season", filters.season, "MediaSeason"},
    };
    for (const TextFilter &filter : textFilters) {
        // An empty filter is neither declared nor sent, so it does not narrow the search. A genre
        // of "Action" adds `genre:$genre`, `$genre:String` and the variable `genre`.
        if (filter.value.isEmpty())
            continue;
        const QString name = QLatin1String(filter.name);
        arguments.append(name + QStringLiteral(":$") + name);
        declarations.append(u'$' + name + u':' + QLatin1String(filter.type));
        variables.insert(name, filter.value);
    }
    // Apart from the table, since the value is a number and the argument's name differs from the
    // variable's.
    if (filters.year) {
        arguments.append(QStringLiteral("seasonYear:$year"));
        declarations.append(QStringLiteral("$year:Int"));
        variables.insert(QStringLiteral("year"), *filters.year);
    }
    // Without filters and with adult titles off this begins
    // `query($p:Int,$sort:[MediaSort]){Page(page:$p,perPage:24){media(type:ANIME,sort:$sort,isAdult:false){`.
    // The last three braces close the media selection, the page and the query.
    const QString query = QStringLiteral("query(") + declarations.join(u',')
        + QStringLiteral("){Page(page:$p,perPage:24){media(") + arguments.join(u',') + QStringLiteral("){")
        + MetadataFeedPolicy::mediaSelection() + QStringLiteral("}}}");
    return {query, variables};
}

QCoro::Task<QList<Anime>> CatalogModel::search(SearchFilters filters, std::stop_token stop)
{
    const auto [query, variables] = searchQuery(filters, m_services.settings.flag(adultKey, false));
    const QJsonObject data = co_await m_services.api.queryMetadata(query, variables, stop);
    const auto media
        = andThen(json::object(data, u"Page"), [](const QJsonObject &page) { return json::objects(page, u"media"); });
    // A reply without a page or its media counts as no results, whereas `fetchDetail` throws when
    // its title is missing.
    if (!media)
        co_return {};
    co_return parseTitles(*media);
}

QCoro::Task<Anime> CatalogModel::fetchDetail(qint64 id, std::optional<Anime> known, std::stop_token stop)
{
    const QJsonObject data = co_await m_services.api.queryMetadata(MetadataFeedPolicy::detailQuery(),
                                                                   QJsonObject{{QStringLiteral("id"), id}}, stop);
    auto media = json::object(data, u"Media");
    if (!media)
        throw AppFailure(metadataUnavailable);
    if (const auto schedules = andThen(json::object(data, u"aired"), [](const QJsonObject &aired) {
            return json::array(aired, u"airingSchedules");
        })) {
        // The list arrives beside the title, under `aired`. It is moved into the title as
        // `airingSchedule.nodes`, replacing any entry of that name, before the title is parsed.
        if (json::objects(QJsonValue(*schedules)))
            media->insert(QStringLiteral("airingSchedule"), QJsonObject{{QStringLiteral("nodes"), *schedules}});
    }

    // What the service knows and AniList leaves open survives the fetch.
    std::optional<Anime> base = std::move(known);
    // The caller's copy wins over the list. The list is searched only after the reply is in, so no
    // iterator into it is held while the coroutine is suspended.
    if (!base) {
        const auto it
            = std::find_if(m_titles.cbegin(), m_titles.cend(), [id](const Anime &anime) { return anime.id == id; });
        if (it != m_titles.cend())
            base = *it;
    }
    if (base) {
        const auto episodes = json::integer(*media, u"episodes");
        // AniList's count stands when it is positive. With no count there and 24 known, 24 goes in
        // as the planned total; with 12 there, nothing is inserted.
        if (!(episodes && *episodes > 0) && base->episodes >= 1)
            media->insert(QStringLiteral("totalPlannedEpisodes"), base->episodes);
        if (base->availableEpisodes)
            media->insert(QStringLiteral("currentEpisodes"), *base->availableEpisodes);
        // Only a true value is carried over; otherwise the key is left as the reply has it.
        if (base->hasHungarian)
            media->insert(QStringLiteral("hasHungarianSubtitles"), true);
    }
    auto anime = Anime::parse(*media, m_services.clock.secondsSince1970());
    if (!anime)
        throw AppFailure(metadataUnavailable);
    co_return *anime;
}

} // namespace orvane

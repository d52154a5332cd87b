/*
 * Turns a browse screen's mode and filters into names, search arguments, page lists and menu
 * entries, keeping no state between calls. The texts the menus write into the filters are the ones
 * the search arguments carry, so both have to change together. In the paged modes a reply is
 * merged into the loaded titles, and its size tells whether to ask again; the Hungarian mode
 * filters a ready list instead.
 */
#include "browse_rules.h"

#include "platform/language.h"

#include <QSet>

namespace orvane {

namespace {

struct ModeName
{
    BrowseMode mode;
    const char *name;
};
// Names and numbers are both looked up here, so a mode left out would have no name and its number
// would fall back to Search.
constexpr ModeName modeNames[] = {
    {BrowseMode::Search, "Search"},
    {BrowseMode::Hungarian, "HU Subs"},
    {BrowseMode::Seasonal, "Seasonal"},
    {BrowseMode::Movies, "Movies"},
};

} // namespace

QString browseModeName(BrowseMode mode)
{
    for (const ModeName &entry : modeNames) {
        if (entry.mode == mode)
            return QLatin1String(entry.name);
    }
    return {};
}

std::optional<BrowseMode> browseModeNamed(const QString &name)
{
    for (const ModeName &entry : modeNames) {
        if (name == QLatin1String(entry.name))
            return entry.mode;
    }
    return std::nullopt;
}

BrowseMode browseModeOfNumber(int number)
{
    for (const ModeName &entry : modeNames) {
        if (int(entry.mode) == number)
            return entry.mode;
    }
    return BrowseMode::Search;
}

QString seasonOfMonth(int month)
{
    static const QStringList seasons{QStringLiteral("WINTER"), QStringLiteral("SPRING"), QStringLiteral("SUMMER"),
                                     QStringLiteral("FALL")};
    // Three months share an entry: March gives (3 - 1) / 3 = 0, WINTER, and October gives (10 - 1)
    // / 3 = 3, FALL. The clamp keeps the index within the four entries, so month 0, which an
    // invalid QDate reports, counts as January.
    return seasons[(std::clamp(month, 1, 12) - 1) / 3];
}

BrowseFilters initialBrowseFilters(const QDate &today)
{
    BrowseFilters filters;
    filters.season = seasonOfMonth(today.month());
    filters.year = today.year();
    return filters;
}

QString browseTaskKey(const BrowseFilters &filters)
{
    return QStringList{filters.query, filters.genre,  filters.format,
                       filters.sort,  filters.season, QString::number(filters.year)}
        .join(u'|');
}

CatalogModel::SearchFilters browseSearchArguments(BrowseMode mode, const BrowseFilters &filters, int page)
{
    CatalogModel::SearchFilters arguments;
    arguments.search = filters.query; // as typed: a blank is searched for too
    arguments.genre = filters.genre;
    arguments.sort = filters.sort;
    arguments.page = page;
    switch (mode) {
    case BrowseMode::Search:
        arguments.format = filters.format;
        // A year of 0 or -1 leaves the argument at its default, so the search isn't bound to a
        // year.
        if (filters.year >= browseFirstYear)
            arguments.year = filters.year;
        break;
    case BrowseMode::Seasonal:
        arguments.format = filters.format;
        arguments.season = filters.season;
        // Passed on without a check, as this mode's year menu has no "Any year" entry.
        arguments.year = filters.year;
        break;
    case BrowseMode::Movies:
        // The format, season and year held in the filters don't reach this search.
        arguments.format = QStringLiteral("MOVIE");
        break;
    case BrowseMode::Hungarian:
        break;
    }
    return arguments;
}

QList<Anime> mergeBrowsePage(const QList<Anime> &base, const QList<Anime> &reply)
{
    QList<Anime> merged = base;
    QSet<qint64> seen;
    seen.reserve(base.size() + reply.size());
    for (const Anime &anime : base)
        seen.insert(anime.id);
    for (const Anime &anime : reply) {
        if (!seen.contains(anime.id)) {
            // Noting each id as it is met also drops repeats inside the reply: base ids 1, 2 with
            // reply 2, 3, 3 give 1, 2, 3.
            seen.insert(anime.id);
            merged.append(anime);
        }
    }
    return merged;
}

bool browsePageFull(const QList<Anime> &reply)
{
    // 24 titles promise another page; 23 or none end the list. When the total is a multiple of 24,
    // one last empty page ends it.
    return reply.size() == browsePageSize;
}

bool matchesHungarianFilter(const Anime &anime, const QString &query, const QString &genre)
{
    if (!query.isEmpty() && !anime.title.contains(query, Qt::CaseInsensitive))
        return false;
    return genre.isEmpty() || anime.genres.contains(genre);
}

QList<Anime> filterHungarian(const QList<Anime> &titles, const QString &query, const QString &genre)
{
    if (query.isEmpty() && genre.isEmpty())
        return titles;
    QList<Anime> shown;
    for (const Anime &anime : titles) {
        if (matchesHungarianFilter(anime, query, genre))
            shown.append(anime);
    }
    return shown;
}

QList<BrowseChoice> browseGenreChoices(bool adultCatalog)
{
    QList<BrowseChoice> choices{{translateText(QStringLiteral("All genres")), QString()}};
    for (const char *genre : {"Action", "Adventure", "Comedy", "Drama", "Ecchi", "Erotica", "Fantasy", "Horror",
                              "Romance", "Sci-Fi", "Slice of Life", "Sports", "Supernatural"}) {
        choices.append({QLatin1String(genre), QLatin1String(genre)});
    }
    // Added last, so the other genres keep their positions with or without it.
    if (adultCatalog)
        choices.append({QStringLiteral("Hentai"), QStringLiteral("Hentai")});
    return choices;
}

QList<BrowseChoice> browseSortChoices()
{
    return {{translateText(QStringLiteral("Trending")), QStringLiteral("TRENDING_DESC")},
            {translateText(QStringLiteral("Score")), QStringLiteral("SCORE_DESC")},
            {translateText(QStringLiteral("Popularity")), QStringLiteral("POPULARITY_DESC")},
            {translateText(QStringLiteral("Updated")), QStringLiteral("UPDATED_AT_DESC")}};
}

QList<BrowseChoice> browseFormatChoices()
{
    return {{translateText(QStringLiteral("All formats")), QString()},
            {QStringLiteral("TV"), QStringLiteral("TV")},
            {QStringLiteral("Movie"), QStringLiteral("MOVIE")},
            {QStringLiteral("OVA"), QStringLiteral("OVA")},
            {QStringLiteral("ONA"), QStringLiteral("ONA")},
            {QStringLiteral("Short"), QStringLiteral("TV_SHORT")}};
}

// The values match what seasonOfMonth returns, so a new screen finds its season in this menu.
QList<BrowseChoice> browseSeasonChoices()
{
    return {{QStringLiteral("Winter"), QStringLiteral("WINTER")},
            {QStringLiteral("Spring"), QStringLiteral("SPRING")},
            {QStringLiteral("Summer"), QStringLiteral("SUMMER")},
            {QStringLiteral("Fall"), QStringLiteral("FALL")}};
}

QList<BrowseChoice> browseYearChoices(BrowseMode mode, int currentYear)
{
    QList<BrowseChoice> choices;
    if (mode == BrowseMode::Search)
        choices.append({translateText(QStringLiteral("Any year")), QStringLiteral("-1")});
    // Runs one year past the current one: in 2024 the Seasonal mode gets 2000 to 2025, 26 entries.
    for (int year = browseFirstYear; year <= currentYear + 1; ++year)
        choices.append({QString::number(year), QString::number(year)});
    return choices;
}

} // namespace orvane

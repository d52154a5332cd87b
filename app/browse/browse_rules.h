#pragma once
// The rules of a browse screen, as free functions of its state: the four fixed modes, the identity of a
// search, the arguments a search sends, how a page joins what is loaded, the on-device filter of the
// Hungarian list and the choices of the filter menus.

#include "app/client/anime.h"
#include "app/client/catalog_model.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvane {

enum class BrowseMode { Search, Hungarian, Seasonal, Movies };

// "Search", "HU Subs", "Seasonal", "Movies": the mode's name, which is also the screen's title.
QString browseModeName(BrowseMode mode);
// Exactly the four names; nothing for any other text.
std::optional<BrowseMode> browseModeNamed(const QString &name);
// The mode a screen asks the navigator for by number: 0 Search, 1 HU Subs, 2 Seasonal, 3 Movies; any
// other number is the Search mode.
BrowseMode browseModeOfNumber(int number);

// What one browse screen searches for: the text and every filter.
struct BrowseFilters
{
    QString query;
    QString genre;
    QString format;
    QString sort = QStringLiteral("TRENDING_DESC");
    QString season;
    int year = 0;

    friend bool operator==(const BrowseFilters &, const BrowseFilters &) = default;
};

inline constexpr int browsePageSize = 24;
// In the Search mode a year below this means any year.
inline constexpr int browseFirstYear = 2000;

// "WINTER" for January to March, "SPRING", "SUMMER", then "FALL" for October to December.
QString seasonOfMonth(int month);
// The filters a new screen starts with: the season and the year of `today`, the trending sort.
BrowseFilters initialBrowseFilters(const QDate &today);

// The identity of a search: query, genre, format, sort, season and year joined by "|".
QString browseTaskKey(const BrowseFilters &filters);

// The catalogue's arguments for one page of a remote mode (not the Hungarian one).
CatalogModel::SearchFilters browseSearchArguments(BrowseMode mode, const BrowseFilters &filters, int page);

// `base` followed by the titles of `reply` whose id is not yet there, each once, at its first place.
QList<Anime> mergeBrowsePage(const QList<Anime> &base, const QList<Anime> &reply);
// A full page means another may follow; counted before repeats are dropped.
bool browsePageFull(const QList<Anime> &reply);

// The Hungarian list's filter: the text anywhere in the title, ignoring case and untrimmed; the genre as
// an exact member of the title's genres. Empty texts let everything through.
bool matchesHungarianFilter(const Anime &anime, const QString &query, const QString &genre);
QList<Anime> filterHungarian(const QList<Anime> &titles, const QString &query, const QString &genre);

// One entry of a filter menu: what it reads and what it writes into the filters.
struct BrowseChoice
{
    QString label;
    QString value;
    friend bool operator==(const BrowseChoice &, const BrowseChoice &) = default;
};

// Labels go through the translation table where the screen translates them.
QList<BrowseChoice> browseGenreChoices(bool adultCatalog);
QList<BrowseChoice> browseSortChoices();
QList<BrowseChoice> browseFormatChoices();
QList<BrowseChoice> browseSeasonChoices();
// 2000 to next year, ascending; the Search mode's list starts with "Any year" (-1).
QList<BrowseChoice> browseYearChoices(BrowseMode mode, int currentYear);

} // namespace orvane

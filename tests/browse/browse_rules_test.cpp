// The browse screen's rules: what a search sends in each mode, how pages join, the Hungarian filter and
// the menus' choices.

#include "anime_ids.h"

#include "app/browse/browse_rules.h"

#include <gtest/gtest.h>

using namespace orvane;
using orvane::test::idsOf;

namespace {

// Sets just the fields these rules are tested on; the rest of the Anime keeps its defaults.
Anime titled(qint64 id, const QString &title, QStringList genres = {})
{
    Anime anime;
    anime.id = id;
    anime.title = title;
    anime.genres = std::move(genres);
    return anime;
}

} // namespace

// Checks the round trip from mode to name and back, then that near misses find no mode. The match
// is exact: "HU subs" differs from "HU Subs" by one letter's case and is refused.
TEST(BrowseRules, ModesAreNamedByTheirTitlesOnly)
{
    for (BrowseMode mode : {BrowseMode::Search, BrowseMode::Hungarian, BrowseMode::Seasonal, BrowseMode::Movies})
        EXPECT_EQ(browseModeNamed(browseModeName(mode)), mode);
    EXPECT_EQ(browseModeName(BrowseMode::Hungarian), QStringLiteral("HU Subs"));
    for (const char *other : {"", "search", "HU subs", "Movie", "Home"})
        EXPECT_FALSE(browseModeNamed(QLatin1String(other))) << other;
}

// Seasons are calendar quarters, so December belongs to FALL and not to WINTER. The table starts
// at 0 and months at 1, hence month - 1 below.
TEST(BrowseRules, TheSeasonFollowsTheMonth)
{
    const char *expected[] = {"WINTER", "WINTER", "WINTER", "SPRING", "SPRING", "SPRING",
                              "SUMMER", "SUMMER", "SUMMER", "FALL",   "FALL",   "FALL"};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(seasonOfMonth(month), QLatin1String(expected[month - 1])) << month;
    // The initial filters take both season and year from the date passed in: May is in the second
    // quarter, which gives SPRING.
    const BrowseFilters may = initialBrowseFilters(QDate(2025, 5, 14));
    EXPECT_EQ(may.season, QStringLiteral("SPRING"));
    EXPECT_EQ(may.year, 2025);
    EXPECT_EQ(may.sort, QStringLiteral("TRENDING_DESC"));
}

// The parts stand in a fixed order and an empty one keeps its place: the two bars after Action
// enclose the format, which is not set here. Without that place, a genre and a format of the same
// text could give equal keys.
TEST(BrowseRules, TheTaskKeyJoinsTextAndFilters)
{
    BrowseFilters filters = initialBrowseFilters(QDate(2025, 4, 1));
    filters.query = QStringLiteral("sky");
    filters.genre = QStringLiteral("Action");
    EXPECT_EQ(browseTaskKey(filters), QStringLiteral("sky|Action||TRENDING_DESC|SPRING|2025"));
}

// All modes start from the same filters, so the differences come from the mode alone. The season
// is SPRING from the date, yet Search leaves it out, and Movies replaces OVA with MOVIE and drops
// the year.
TEST(BrowseRules, EachModeSendsItsOwnFilters)
{
    BrowseFilters filters = initialBrowseFilters(QDate(2026, 5, 3));
    filters.query = QStringLiteral(" sky ");
    filters.genre = QStringLiteral("Drama");
    filters.format = QStringLiteral("OVA");
    filters.sort = QStringLiteral("SCORE_DESC");
    // A year of -1 is the menu's value for any year. Search turns it into no year at all, while
    // Seasonal passes it on as it is.
    BrowseFilters anyYear = filters;
    anyYear.year = -1;

    struct Case
    {
        const char *name;
        BrowseMode mode;
        BrowseFilters filters;
        const char *format;
        const char *season;
        // Empty when the search is to carry no year, which is different from carrying -1.
        std::optional<int> year;
    };
    const Case cases[] = {
        {"search", BrowseMode::Search, filters, "OVA", "", 2026},
        {"search, any year", BrowseMode::Search, anyYear, "OVA", "", std::nullopt},
        {"seasonal", BrowseMode::Seasonal, filters, "OVA", "SPRING", 2026},
        {"seasonal keeps a low year", BrowseMode::Seasonal, anyYear, "OVA", "SPRING", -1},
        {"movies", BrowseMode::Movies, filters, "MOVIE", "", std::nullopt},
    };
    for (const Case &c : cases) {
        // The page is no part of the filters; it is passed beside them and must arrive unchanged
        // in each mode.
        const CatalogModel::SearchFilters sent = browseSearchArguments(c.mode, c.filters, 3);
        EXPECT_EQ(sent.search, QStringLiteral(" sky ")) << c.name; // untrimmed
        EXPECT_EQ(sent.genre, QStringLiteral("Drama")) << c.name;
        EXPECT_EQ(sent.sort, QStringLiteral("SCORE_DESC")) << c.name;
        EXPECT_EQ(sent.page, 3) << c.name;
        EXPECT_EQ(sent.format, QLatin1String(c.format)) << c.name;
        EXPECT_EQ(sent.season, QLatin1String(c.season)) << c.name;
        EXPECT_EQ(sent.year, c.year) << c.name;
    }
}

// Titles are told apart by id, not by text. Id 2 is dropped because the base has it, and the
// second 3 because the reply itself repeats it; the first "C" wins. Known titles keep their places
// and new ones follow in reply order.
TEST(BrowseRules, APageAddsOnlyTitlesNotYetThere)
{
    const QList<Anime> base{titled(1, "A"), titled(2, "B")};
    const QList<Anime> reply{titled(2, "B"), titled(3, "C"), titled(3, "C again"), titled(4, "D")};
    const QList<Anime> merged = mergeBrowsePage(base, reply);
    EXPECT_EQ(idsOf(merged), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(merged[2].title, QStringLiteral("C"));

    // Builds a page of exactly browsePageSize titles, then takes one away, to test both sides of
    // the limit.
    QList<Anime> full;
    for (int id = 1; id <= browsePageSize; ++id)
        full.append(titled(id, "T"));
    EXPECT_TRUE(browsePageFull(full)); // counted with its repeats
    full.removeLast();
    EXPECT_FALSE(browsePageFull(full));
}

// Text is matched without regard to case, but genres with it and as a whole: "action" and "Act"
// both miss "Action". An empty query or genre lets the title through, and when both are given both
// must match.
TEST(BrowseRules, TheHungarianFilterMatchesTextAnywhereAndGenresExactly)
{
    const Anime sky = titled(1, "BLUE SKY Chronicles", {"Action", "Drama"});
    struct Case
    {
        const char *query;
        const char *genre;
        bool passes;
    };
    // The query is not trimmed. "sky " matches because a space follows SKY in the title, while "
    // blue" fails because BLUE opens it and has no space before it.
    const Case cases[] = {
        {"", "", true},         {"blue sky", "", true},   {"chron", "", true},  {"sky ", "", true},
        {" blue", "", false},   {"skies", "", false},     {"", "Action", true}, {"", "action", false},
        {"sky", "Drama", true}, {"sky", "Comedy", false}, {"", "Act", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(matchesHungarianFilter(sky, QString::fromUtf8(c.query), QString::fromUtf8(c.genre)), c.passes)
            << '"' << c.query << "\" / \"" << c.genre << '"';
    }
    // The ids are out of numeric order on purpose: the filter keeps the list's order and does not
    // sort.
    const QList<Anime> list{titled(5, "Sky High"), titled(3, "Ground"), titled(9, "skyline")};
    EXPECT_EQ(idsOf(filterHungarian(list, QStringLiteral("SKY"), {})), (QList<qint64>{5, 9}));
}

TEST(BrowseRules, MenusOfferTheirChoices)
{
    // The first choice has an empty value, which is the genre that lets all titles through in the
    // filter above.
    const QList<BrowseChoice> genres = browseGenreChoices(false);
    EXPECT_EQ(genres.first().value, QString());
    EXPECT_EQ(genres.size(), 14);
    EXPECT_TRUE(
        std::any_of(genres.cbegin(), genres.cend(), [](const BrowseChoice &c) { return c.value == u"Erotica"; }));
    EXPECT_EQ(browseGenreChoices(true).last(), (BrowseChoice{QStringLiteral("Hentai"), QStringLiteral("Hentai")}));

    // Years run from 2000 to one past the current year, so 2026 offers 2027 too. Search puts -1
    // ahead of them.
    const QList<BrowseChoice> searchYears = browseYearChoices(BrowseMode::Search, 2026);
    EXPECT_EQ(searchYears.first().value, QStringLiteral("-1"));
    EXPECT_EQ(searchYears[1].value, QStringLiteral("2000"));
    EXPECT_EQ(searchYears.last().value, QStringLiteral("2027"));
    const QList<BrowseChoice> seasonalYears = browseYearChoices(BrowseMode::Seasonal, 2026);
    EXPECT_EQ(seasonalYears.first().value, QStringLiteral("2000"));
    // Seasonal lacks just the -1 entry, so the same index means different years in the two menus.
    EXPECT_EQ(seasonalYears.size(), searchYears.size() - 1);

    // A choice pairs its label with the value that is sent, in that order, and the two can differ,
    // as here.
    EXPECT_EQ(browseFormatChoices().last(), (BrowseChoice{QStringLiteral("Short"), QStringLiteral("TV_SHORT")}));
    EXPECT_EQ(browseSortChoices().size(), 4);
}

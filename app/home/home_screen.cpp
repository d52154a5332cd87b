/*
 * Keeps the home screen's lists in step with the catalogue, the library, the layout and the feeds,
 * doing the work only while the screen can be seen. Signals set bits in m_stale through
 * changedInputs(); catchUp() takes the bits, refills the lists they concern and then has
 * rebuildSections() choose which sections appear. While the screen is hidden or covered by the
 * player the bits gather, and shown() or the uncovering settles them in one pass. Texts and flags
 * such as the error or the metadata line are read from the catalogue on demand instead, with
 * catalogChanged telling the views to ask again.
 */
#include "home_screen.h"

#include "home_context.h"
#include "home_layout.h"
#include "surprise.h"

#include "app/client/anime_library.h"
#include "app/client/catalog_model.h"
#include "platform/text.h"

#include <QLocale>

#include <algorithm>

namespace orvane {

namespace {

constexpr int forYouLimit = 12;
// The shelf needs more picks than this to show.
constexpr int forYouMinimum = 3;
constexpr int continueLimit = 3;
constexpr int trendingLimit = 10;
constexpr int hungarianLimit = 15;
constexpr double widePhoneColumn = 860;

// Has to include each input's bit, since the constructor relies on it to fill the lists for the
// first time.
const int allInputs = 127;

} // namespace

// Gives either a full enough shelf or nothing: 3 picks return an empty list, 4 return all four,
// and the ranking is asked for at most 12. rebuildSections() leaves the section out when the list
// is empty.
QList<RadarSuggestion> forYouSuggestions(const QList<Anime> &titles, const QList<WatchRecord> &history,
                                         const QSet<qint64> &favorites)
{
    if (titles.isEmpty())
        return {};
    QList<RadarSuggestion> picks = RadarSuggestion::rank(titles, history, favorites, forYouLimit);
    if (picks.size() <= forYouMinimum)
        return {};
    return picks;
}

// Without a valid time the source is left out as well, and a general sentence stands in for both.
// Otherwise the time is converted to the device's zone before it is split into date and time, so
// that both belong to the same local day.
QString metadataSourceText(const QString &source, const std::optional<QDateTime> &updated)
{
    if (!updated || !updated->isValid())
        return QStringLiteral("Live metadata with an automatic backup catalog.");
    const QLocale locale;
    const QDateTime local = updated->toLocalTime();
    return QStringLiteral("Source: ") + source + QStringLiteral(" · Updated ")
        + locale.toString(local.date(), QStringLiteral("MMM d, yyyy")) + u' ' + shortTimeText(local.time(), locale);
}

HomeScreen::HomeScreen(HomeContext &context, QObject *parent)
    : QObject(parent), m_context(context), m_hero(context.clock()),
      m_refresher([this](std::stop_token stop) { return reload(stop); })
{
    CatalogModel &catalog = context.catalog();
    connect(&catalog, &CatalogModel::titlesChanged, this, [this] { changedInputs(Titles); });
    connect(&catalog, &CatalogModel::trendingChanged, this, [this] { changedInputs(Trending); });
    connect(&catalog, &CatalogModel::seasonalChanged, this, [this] { changedInputs(Seasonal); });
    // These signals touch no list, so they skip the stale bits and reach the views even while the
    // screen is covered.
    for (auto signal : {&CatalogModel::loadingChanged, &CatalogModel::errorChanged, &CatalogModel::updatedChanged,
                        &CatalogModel::sourceChanged, &CatalogModel::savedDataChanged})
        connect(&catalog, signal, this, &HomeScreen::catalogChanged);
    // Trending is connected a second time because showLoading() depends on whether that list is
    // empty.
    connect(&catalog, &CatalogModel::trendingChanged, this, &HomeScreen::catalogChanged);
    // A history change raises both bits: History refills the continue-watching rows, and Library
    // reruns the ranking, which reads the history too. A favourites change needs the ranking
    // alone.
    connect(&context.library(), &AnimeLibrary::historyChanged, this, [this] { changedInputs(History | Library); });
    connect(&context.library(), &AnimeLibrary::favoritesChanged, this, [this] { changedInputs(Library); });
    connect(&context.layout(), &HomeLayout8::changed, this, [this] { changedInputs(Layout); });
    connect(&context, &HomeContext::widePhoneChanged, this, &HomeScreen::widePhoneChanged);
    // Borrows the Layout bit, which refills no list and only leads to rebuildSections(). The
    // continue-watching rows stay filled while the section is left out, so it can return without
    // reading the history again.
    connect(&context, &HomeContext::hideActivityChanged, this, [this] { changedInputs(Layout); });
    connect(&context, &HomeContext::feedRowsChanged, this, [this] { changedInputs(Feeds); });
    // The hero stops when the player covers the window and resumes on uncovering, if the screen is
    // still shown. Changes that came in meanwhile are applied at that point.
    connect(&context, &HomeContext::coveredChanged, this, [this] {
        m_hero.setRunning(onScreen());
        if (onScreen())
            catchUp();
    });
    // The first drawing shows the stored catalogue and history at once.
    m_stale = allInputs;
    // Called directly, not through changedInputs(), which would wait until the screen is on
    // screen.
    catchUp();
}

HomeScreen::~HomeScreen() = default;

bool HomeScreen::backupMetadata() const
{
    return m_context.catalog().backupMetadata();
}

bool HomeScreen::savedData() const
{
    return m_context.catalog().savedData();
}

// Loading shows only while there is no trending title to draw; a reload over existing titles
// leaves them in view.
bool HomeScreen::showLoading() const
{
    return m_context.catalog().trending().isEmpty() && m_context.catalog().loading();
}

QString HomeScreen::error() const
{
    return m_context.catalog().errorText();
}

QString HomeScreen::metadataText() const
{
    return metadataSourceText(m_context.catalog().metadataSource(), m_context.catalog().updated());
}

QString HomeScreen::trendingTitle() const
{
    return backupMetadata() ? QStringLiteral("Popular now") : QStringLiteral("Top 10 Trending");
}

QString HomeScreen::trendingPill() const
{
    return backupMetadata() ? QStringLiteral("Kitsu backup") : QStringLiteral("AniList");
}

QString HomeScreen::seasonalTitle() const
{
    return backupMetadata() ? QStringLiteral("Started this quarter") : QStringLiteral("This season");
}

bool HomeScreen::widePhone() const
{
    return m_context.widePhone();
}

// Infinity leaves the column without a limit outside the wide-phone layout.
double HomeScreen::columnMaxWidth() const
{
    return widePhone() ? widePhoneColumn : std::numeric_limits<double>::infinity();
}

QStringList HomeScreen::genres()
{
    return {QStringLiteral("Action"), QStringLiteral("Fantasy"), QStringLiteral("Romance"), QStringLiteral("Comedy"),
            QStringLiteral("Ecchi")};
}

double HomeScreen::heroHeight(bool compactHeight) const
{
    return orvane::heroHeight(compactHeight, widePhone());
}

// Loads the catalogue alone; reload() refreshes the feeds as well.
void HomeScreen::retry()
{
    m_tasks.start([this](std::stop_token stop) { return m_context.catalog().load(stop); });
}

// Returns false, with no title requested, when there is nothing to pick from.
bool HomeScreen::surprise()
{
    const CatalogModel &catalog = m_context.catalog();
    const std::optional<Anime> pick = surprisePick(catalog.titles(), catalog.trending(), m_random);
    if (pick)
        emit titleRequested(*pick, 1);
    return pick.has_value();
}

// Run by m_refresher. The feeds follow once the catalogue's load has finished, and are forced past
// their throttles, unlike in shown(). Both steps get the same stop token, so one stop request
// reaches whichever is running.
QCoro::Task<> HomeScreen::reload(std::stop_token stop)
{
    co_await m_context.catalog().load(stop);
    co_await m_context.refreshFeeds(true, stop);
}

void HomeScreen::shown()
{
    // The feeds refresh within their own throttles each time the screen comes on screen.
    m_feedTasks.start([this](std::stop_token stop) { return m_context.refreshFeeds(false, stop); });
    // Set before the next two calls: onScreen() reads it, and the hero would stay stopped without
    // it. If the player covers the window, the hero stays stopped all the same.
    m_shown = true;
    m_hero.setRunning(onScreen());
    catchUp();
}

// Cancels the feed refresh begun by shown(). A load begun by retry() belongs to m_tasks and is not
// cancelled here. The stale bits stay set for the next shown().
void HomeScreen::hidden()
{
    m_feedTasks.cancelAll();
    m_shown = false;
    m_hero.setRunning(false);
}

bool HomeScreen::onScreen() const
{
    return m_shown && !m_context.covered();
}

// Bits are merged with OR, so several changes of one input while the screen is away cost a single
// refill later.
void HomeScreen::changedInputs(int inputs)
{
    m_stale |= inputs;
    if (onScreen())
        catchUp();
}

// Does not check visibility itself; apart from the constructor's first fill, the callers do that
// or have just come on screen.
void HomeScreen::catchUp()
{
    // Cleared before the work, not after it, so that a change signalled during the refill sets its
    // bit anew instead of being wiped at the end.
    const int stale = std::exchange(m_stale, 0);
    if (stale == 0)
        return;
    const CatalogModel &catalog = m_context.catalog();
    const AnimeLibrary &library = m_context.library();
    if (stale & Trending) {
        m_hero.setTitles(catalog.trending());
        QList<TrendingEntry> rows;
        // Takes at most ten places: 25 titles give ranks 0 to 9, and 4 titles give 0 to 3. The
        // rank is also the row's key, so it has to be unique within the list.
        for (int rank = 0; rank < std::min<qsizetype>(catalog.trending().size(), trendingLimit); ++rank)
            rows.append({catalog.trending()[rank], rank});
        m_trending.setItems(rows);
    }
    if (stale & Seasonal)
        m_seasonal.setItems(catalog.seasonal());
    if (stale & Titles)
        m_hungarian.setItems(catalog.titles().mid(0, hungarianLimit));
    if (stale & History) {
        QList<ContinueEntry> rows;
        for (const WatchRecord &record : library.history().mid(0, continueLimit))
            rows.append({record});
        m_continue.setItems(rows);
    }
    // The ranking reads the titles, the history and the favourites, and nothing else.
    if (stale & (Titles | Library)) {
        ++m_rankings;
        m_forYou.setItems(forYouSuggestions(catalog.titles(), library.history(), library.favorites()));
    }
    // Comes last because it reads the counts of the lists filled above; run earlier, it could
    // leave out a section that has just received its first rows. It also runs when only the layout
    // or the feeds changed.
    rebuildSections();
}

// Walks the viewer's order between the fixed top and bottom rows and keeps the sections that are
// not hidden and have something to show. With no content at all the list is top, Quick, bottom, or
// just top and bottom if Quick is hidden.
void HomeScreen::rebuildSections()
{
    const HomeLayout8 &layout = m_context.layout();
    QList<HomeSectionRow> rows{{HomeSectionRow::top}};
    for (HomeSection8 section : layout.order()) {
        if (layout.isHidden(section))
            continue;
        bool content = false;
        switch (section) {
        case HomeSection8::ContinueWatching:
            content = !m_context.hideActivity() && m_continue.count() > 0;
            break;
        case HomeSection8::Releases:
            content = m_context.hasReleases();
            break;
        case HomeSection8::Subtitles:
            content = m_context.hasDrops();
            break;
        case HomeSection8::Trending:
            content = m_trending.count() > 0;
            break;
        case HomeSection8::Seasonal:
            content = m_seasonal.count() > 0;
            break;
        case HomeSection8::Radar:
            content = m_forYou.count() > 0;
            break;
        case HomeSection8::Hungarian:
            content = m_hungarian.count() > 0;
            break;
        // Quick depends on no list, so only the viewer's own hiding removes it.
        case HomeSection8::Quick:
            content = true;
            break;
        }
        if (content)
            rows.append({int(section)});
    }
    rows.append({HomeSectionRow::bottom});
    m_sections.setItems(rows);
    // Looks at the rows actually listed, not at the lists' counts, so titles in a hidden section
    // do not count. Continue watching and the two feeds do not count either, as their rows do not
    // show that the catalogue's titles have arrived.
    const bool titleRows = std::any_of(rows.cbegin(), rows.cend(), [](const HomeSectionRow &row) {
        return row.kind == int(HomeSection8::Trending) || row.kind == int(HomeSection8::Seasonal)
            || row.kind == int(HomeSection8::Radar) || row.kind == int(HomeSection8::Hungarian);
    });
    if (titleRows)
        m_context.noteTitleRowsListed();
}

} // namespace orvane

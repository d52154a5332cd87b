/*
 * Keeps a browse screen's filters, loaded pages and loading state in step with the catalogue.
 * Typing and menu picks go through one setter, which signals the change and, on a shown screen,
 * replaces the search with a new one that waits, loads the first page and remembers the term.
 * Retry, "Load more" and the refresher enter the same load without the wait. A reply counts only
 * if the filters' key is still the one it was asked with. The Hungarian mode filters the
 * catalogue's list at once instead.
 */
#include "browse_screen.h"

#include "browse_catalog.h"
#include "recent_searches.h"

#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "platform/settings.h"

#include <QPointer>

namespace orvane {

namespace {

const QString adultKey = QStringLiteral("catalog.adult");

// Gives -1 when no entry has the value, such as an adult genre still set after the setting was
// turned off.
int indexOfValue(const QList<BrowseChoice> &choices, const QString &value)
{
    for (int i = 0; i < choices.size(); ++i) {
        if (choices[i].value == value)
            return i;
    }
    return -1;
}

QStringList labelsOf(const QList<BrowseChoice> &choices)
{
    QStringList labels;
    for (const BrowseChoice &choice : choices)
        labels.append(choice.label);
    return labels;
}

} // namespace

BrowseScreen::BrowseScreen(Services services, BrowseMode mode, QString initialGenre, QObject *parent)
    : PageLifecycle(parent), m_services(services), m_mode(mode), m_initialGenre(std::move(initialGenre)),
      m_filters(initialBrowseFilters(services.clock.now().toLocalTime().date())),
      m_refresher([this](std::stop_token stop) { return load(true, std::move(stop)); })
{
    setTitle(modeName());
    setLargeTitle(false);
    connect(this, &PageLifecycle::shown, this, &BrowseScreen::onShown);
    // Hiding ends the pending or running search only; loads started by retry or loadMore live in
    // another scope and go on.
    connect(this, &PageLifecycle::hidden, this, [this] { m_search.cancelAll(); });
    connect(&m_results, &KeyedListModelBase::countChanged, this, &BrowseScreen::stateChanged);
    if (hungarian()) {
        connect(&m_services.catalog, &BrowseCatalog::hungarianTitlesChanged, this, &BrowseScreen::showHungarian);
        showHungarian();
    }
}

BrowseScreen::~BrowseScreen() = default;

QString BrowseScreen::prompt()
{
    return translateText(QStringLiteral("Title or original name"));
}

QString BrowseScreen::genreTitle()
{
    return translateText(QStringLiteral("Genre"));
}

QStringList BrowseScreen::genreLabels() const
{
    return labelsOf(browseGenreChoices(m_services.settings.flag(adultKey, false)));
}

int BrowseScreen::genreIndex() const
{
    return indexOfValue(browseGenreChoices(m_services.settings.flag(adultKey, false)), m_filters.genre);
}

QString BrowseScreen::sortTitle()
{
    return translateText(QStringLiteral("Sort"));
}

QStringList BrowseScreen::sortLabels() const
{
    return labelsOf(browseSortChoices());
}

int BrowseScreen::sortIndex() const
{
    return indexOfValue(browseSortChoices(), m_filters.sort);
}

QString BrowseScreen::formatTitle()
{
    return translateText(QStringLiteral("Format"));
}

QStringList BrowseScreen::formatLabels() const
{
    return labelsOf(browseFormatChoices());
}

int BrowseScreen::formatIndex() const
{
    return indexOfValue(browseFormatChoices(), m_filters.format);
}

QStringList BrowseScreen::seasonLabels() const
{
    return labelsOf(browseSeasonChoices());
}

int BrowseScreen::seasonIndex() const
{
    return indexOfValue(browseSeasonChoices(), m_filters.season);
}

QString BrowseScreen::yearTitle()
{
    return translateText(QStringLiteral("Year"));
}

QStringList BrowseScreen::yearLabels() const
{
    return labelsOf(browseYearChoices(m_mode, currentYear()));
}

int BrowseScreen::yearIndex() const
{
    const QList<BrowseChoice> choices = browseYearChoices(m_mode, currentYear());
    // Any year may be stored as 0 or -1 but is listed as "-1", so both land on entry 0; 2005 is
    // entry 6, after "Any year" and 2000 to 2004.
    const int year = m_mode == BrowseMode::Search && m_filters.year < browseFirstYear ? -1 : m_filters.year;
    return indexOfValue(choices, QString::number(year));
}

QString BrowseScreen::hungarianNote()
{
    return QStringLiteral("The site's Hungarian-subtitle catalog. Video and subtitle availability are checked when "
                          "an episode opens.");
}

QString BrowseScreen::emptyTitle()
{
    return translateText(QStringLiteral("No titles found"));
}

QString BrowseScreen::loadMoreText()
{
    return translateText(QStringLiteral("Load more"));
}

int BrowseScreen::currentYear() const
{
    return m_services.clock.now().toLocalTime().date().year();
}

void BrowseScreen::setQuery(const QString &query)
{
    BrowseFilters next = m_filters;
    next.query = query;
    setFilters(next);
}

void BrowseScreen::chooseGenre(int index)
{
    const QList<BrowseChoice> choices = browseGenreChoices(m_services.settings.flag(adultKey, false));
    if (index < 0 || index >= choices.size())
        return;
    BrowseFilters next = m_filters;
    next.genre = choices[index].value;
    setFilters(next);
}

void BrowseScreen::chooseSort(int index)
{
    const QList<BrowseChoice> choices = browseSortChoices();
    if (index < 0 || index >= choices.size())
        return;
    BrowseFilters next = m_filters;
    next.sort = choices[index].value;
    setFilters(next);
}

void BrowseScreen::chooseFormat(int index)
{
    const QList<BrowseChoice> choices = browseFormatChoices();
    // A mode without this menu ignores the call, so a filter it doesn't show can't change the key
    // and restart the search.
    if (!showsFormat() || index < 0 || index >= choices.size())
        return;
    BrowseFilters next = m_filters;
    next.format = choices[index].value;
    setFilters(next);
}

void BrowseScreen::chooseSeason(int index)
{
    const QList<BrowseChoice> choices = browseSeasonChoices();
    if (!showsSeason() || index < 0 || index >= choices.size())
        return;
    BrowseFilters next = m_filters;
    next.season = choices[index].value;
    setFilters(next);
}

void BrowseScreen::chooseYear(int index)
{
    const QList<BrowseChoice> choices = browseYearChoices(m_mode, currentYear());
    if (!showsYear() || index < 0 || index >= choices.size())
        return;
    BrowseFilters next = m_filters;
    next.year = choices[index].value.toInt();
    setFilters(next);
}

void BrowseScreen::setFilters(const BrowseFilters &filters)
{
    if (filters == m_filters)
        return;
    // Taken before the filters are replaced; afterwards both keys would be equal and no search
    // would start.
    const QString key = taskKey();
    m_filters = filters;
    emit filtersChanged();
    // The Hungarian list follows every keystroke; the pause only delays remembering the term.
    if (hungarian())
        showHungarian();
    emit stateChanged();
    // A hidden screen only keeps the new filters; onShown searches for them later.
    if (taskKey() != key && isShown())
        restartSearch();
}

void BrowseScreen::onShown()
{
    // The preset genre fills an empty filter and never replaces a picked one. It is written past
    // setFilters, as the restart below covers it.
    if (m_filters.genre.isEmpty() && !m_initialGenre.isEmpty()) {
        BrowseFilters next = m_filters;
        next.genre = m_initialGenre;
        m_filters = next;
        emit filtersChanged();
        if (hungarian())
            showHungarian();
    }
    restartSearch();
}

void BrowseScreen::restartSearch()
{
    // Cancelled first, since cancelling after the start would stop the new task too. Three letters
    // typed within 300 ms of each other thus send one search, after the last.
    m_search.cancelAll();
    m_search.start([this](std::stop_token stop) { return searchAfterPause(std::move(stop)); });
}

QCoro::Task<> BrowseScreen::searchAfterPause(std::stop_token stop)
{
    co_await m_services.clock.sleepAtLeast(searchPause, stop); // a cancelled pause ends the task here
    throwIfStopped(stop);
    co_await load(true, stop);
    // Also after a load that a newer search cut short: what the viewer typed has been searched for.
    if (!m_filters.query.trimmed().isEmpty())
        m_services.recents.add(m_filters.query);
}

void BrowseScreen::retry()
{
    m_loads.start([this](std::stop_token stop) { return load(true, std::move(stop)); });
}

void BrowseScreen::loadMore()
{
    m_loads.start([this](std::stop_token stop) { return load(false, std::move(stop)); });
}

QCoro::Task<> BrowseScreen::load(bool reset, std::stop_token stop)
{
    // Turns null when the screen is destroyed during an await, so the handlers for a cancelled
    // load can tell that from an ordinary stop.
    QPointer<BrowseScreen> alive(this);
    if (hungarian()) {
        try {
            // A filled list isn't loaded again, not even by the refresher.
            if (m_services.catalog.hungarianTitles().isEmpty())
                co_await m_services.catalog.loadHungarian(stop);
        } catch (const Cancelled &) {
            if (!alive)
                throw;
        }
        // The catalogue keeps its own error; an empty list shows the empty state.
        setPrimed();
        co_return;
    }
    // Only a next page is held back; a reset may run beside another load, which is why m_running
    // is a count.
    if (!reset && loading())
        co_return; // a second "Load more" while one runs
    const QString key = taskKey();
    // The loaded pages belong to another search when the last change of the filters failed: the next page
    // of this search is its first.
    if (m_itemsKey != key)
        reset = true;
    // m_page moves only when a reply is merged, so if page 3 fails, the next "Load more" asks for
    // page 3 again.
    const int page = reset ? 1 : m_page + 1;
    // Balanced by endLoad; with two loads running, the first to end takes it from 2 to 1 and
    // loading stays true.
    ++m_running;
    emit stateChanged();
    try {
        const QList<Anime> reply
            = co_await m_services.catalog.search(browseSearchArguments(m_mode, m_filters, page), stop);
        // A reply for filters that are no longer the current ones is dropped.
        if (!stop.stop_requested() && key == taskKey())
            mergePage(reply, reset, page, key);
    } catch (const Failure &failure) {
        if (!stop.stop_requested() && key == taskKey())
            setError(failure.text());
    } catch (const Cancelled &) {
        // A stop from a newer search still ends this load; a stop because the screen went touches nothing.
        if (!alive)
            throw;
    }
    endLoad();
}

void BrowseScreen::mergePage(const QList<Anime> &reply, bool reset, int page, const QString &key)
{
    // With 24 titles loaded, a second reply of 24 with 2 repeats gives 46 titles, page 2 and more
    // to come, since fullness is judged on the reply, not on what was added.
    m_items = mergeBrowsePage(reset ? QList<Anime>() : m_items, reply);
    m_itemsKey = key;
    m_page = page;
    m_hasMore = browsePageFull(reply);
    m_results.setItems(m_items);
    setError(std::nullopt);
}

void BrowseScreen::setError(std::optional<QString> error)
{
    if (error == m_error)
        return;
    m_error = std::move(error);
    emit stateChanged();
}

void BrowseScreen::endLoad()
{
    --m_running;
    // Set after a failed or cancelled load as well; from then on an empty grid may show the empty
    // state.
    m_primed = true;
    emit stateChanged();
}

// The Hungarian path never raises m_running, so it ends here and not in endLoad, which would take
// the count below zero.
void BrowseScreen::setPrimed()
{
    if (m_primed)
        return;
    m_primed = true;
    emit stateChanged();
}

void BrowseScreen::showHungarian()
{
    const QString query = m_filters.query;
    const QString genre = m_filters.genre;
    // Replaces the rows but not m_items, which stays empty in this mode. The lambda may refer to
    // the locals because setFiltered doesn't keep it.
    m_results.setFiltered(m_services.catalog.hungarianTitles(),
                          [&](const Anime &anime) { return matchesHungarianFilter(anime, query, genre); });
}

} // namespace orvane

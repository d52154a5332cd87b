/*
 * Keeps the For You picks in step with the catalogue and the library without ranking more often
 * than needed. A change in either one marks the picks stale, and catchUp() ranks at once if the
 * screen is showing and uncovered. Otherwise the mark waits until shown() or the end of the cover,
 * so many changes cost one ranking. A ranking merges the three catalogue lists into one pool,
 * fills the suggestions and the strongest genre from it, then tells QML.
 */
#include "radar_screen.h"

#include "home_context.h"

#include "app/client/anime_library.h"
#include "app/client/catalog_model.h"

namespace orvane {

QList<Anime> radarCandidatePool(const QList<Anime> &titles, const QList<Anime> &trending, const QList<Anime> &seasonal)
{
    QList<Anime> pool;
    QSet<qint64> seen;
    // The first copy of an id is the one kept, so a title found in both `titles` and `trending`
    // keeps its data and place from `titles`.
    for (const QList<Anime> *list : {&titles, &trending, &seasonal}) {
        for (const Anime &anime : *list) {
            if (!seen.contains(anime.id)) {
                seen.insert(anime.id);
                pool.append(anime);
            }
        }
    }
    return pool;
}

QString tasteLine(const std::optional<QString> &strongestGenre)
{
    if (!strongestGenre)
        return QStringLiteral("Ranked on this device from what you watched and saved — no account, no upload.");
    return QStringLiteral("Ranked on this device from what you watched and saved. Your strongest taste right now is ")
        + strongestGenre->toLower() + u'.';
}

RadarScreen::RadarScreen(HomeContext &context, QObject *parent)
    : QObject(parent), m_context(context),
      m_refresher([this](std::stop_token stop) { return m_context.catalog().load(stop); })
{
    CatalogModel &catalog = context.catalog();
    for (auto signal : {&CatalogModel::titlesChanged, &CatalogModel::trendingChanged, &CatalogModel::seasonalChanged})
        connect(&catalog, signal, this, &RadarScreen::inputsChanged);
    connect(&context.library(), &AnimeLibrary::historyChanged, this, &RadarScreen::inputsChanged);
    connect(&context.library(), &AnimeLibrary::favoritesChanged, this, &RadarScreen::inputsChanged);
    connect(&context, &HomeContext::coveredChanged, this, [this] {
        if (onScreen())
            catchUp();
    });
    // m_stale starts true, so this first call ranks even though the screen is not shown yet, and
    // QML finds the lists filled.
    catchUp();
}

QString RadarScreen::watchedText() const
{
    return QString::number(m_context.library().history().size()) + QStringLiteral(" watched");
}

QString RadarScreen::savedText() const
{
    return QString::number(m_context.library().favorites().size()) + QStringLiteral(" saved");
}

void RadarScreen::shown()
{
    m_shown = true;
    catchUp();
    // This load belongs to m_tasks, so hidden() cancels it; a load begun by the refresher is not
    // in that scope.
    if (m_context.catalog().titles().isEmpty())
        m_tasks.start([this](std::stop_token stop) { return m_context.catalog().load(stop); });
}

void RadarScreen::hidden()
{
    m_shown = false;
    m_tasks.cancelAll();
}

bool RadarScreen::onScreen() const
{
    return m_shown && !m_context.covered();
}

void RadarScreen::inputsChanged()
{
    m_stale = true;
    if (onScreen())
        catchUp();
}

void RadarScreen::catchUp()
{
    // The mark is cleared as it is read, so a second call with no change between does nothing.
    if (!std::exchange(m_stale, false))
        return;
    const CatalogModel &catalog = m_context.catalog();
    const AnimeLibrary &library = m_context.library();
    const QList<Anime> pool = radarCandidatePool(catalog.titles(), catalog.trending(), catalog.seasonal());
    ++m_rankings;
    m_suggestions.setItems(RadarSuggestion::rank(pool, library.history(), library.favorites(), limit));
    m_strongest
        = RadarSuggestion::strongestGenre(RadarSuggestion::genreWeights(library.history(), library.favorites(), pool));
    // Emitted last, because `empty`, `strongestGenre` and `tasteText` read the members set just
    // above.
    emit tasteChanged();
}

} // namespace orvane

/*
 * Fetches a title's details in a coroutine and publishes either the title or an error text.
 * Showing the view and changing the id share one scope, where the running load is cancelled before
 * the next starts; retry has its own scope.
 */
#include "linked_detail_model.h"

#include "app/client/catalog_model.h"
#include "platform/failure.h"
#include "platform/language.h"

namespace orvane {

LinkedDetailModel::LinkedDetailModel(CatalogModel &catalog, QObject *parent) : QObject(parent), m_catalog(catalog) {}

QString LinkedDetailModel::loadingText()
{
    return bilingualText(QStringLiteral("Loading anime…"), QStringLiteral("Anime betöltése…"));
}

void LinkedDetailModel::setAnimeId(qint64 id)
{
    if (id == m_animeId)
        return;
    m_animeId = id;
    emit animeIdChanged();
    // While hidden, the id is only stored; the next shown() loads it.
    if (m_shown) {
        m_shownScope.cancelAll();
        // The lambda passes `id` by value into load(), so the running load keeps its own id when
        // m_animeId changes.
        m_shownScope.start([this, id](std::stop_token stop) { return load(id, stop); });
    }
}

void LinkedDetailModel::shown()
{
    m_shown = true;
    m_shownScope.cancelAll();
    const qint64 id = m_animeId;
    m_shownScope.start([this, id](std::stop_token stop) { return load(id, stop); });
}

void LinkedDetailModel::hidden()
{
    m_shown = false;
    m_shownScope.cancelAll();
}

void LinkedDetailModel::retry()
{
    const qint64 id = m_animeId;
    m_retryScope.start([this, id](std::stop_token stop) { return load(id, stop); });
}

QCoro::Task<> LinkedDetailModel::load(qint64 id, std::stop_token stop)
{
    setError({});
    try {
        Anime anime = co_await m_catalog.fetchDetail(id, std::nullopt, stop);
        // A stop may arrive just as the fetch succeeds; throwing here keeps the outdated title
        // from being published.
        throwIfStopped(stop);
        m_anime = std::move(anime);
        emit animeChanged();
    } catch (const Failure &failure) { // Cancelled is no Failure: it unwinds to the scope, touching nothing
        if (!stop.stop_requested())
            setError(failure.text());
    }
}

void LinkedDetailModel::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged();
}

} // namespace orvane

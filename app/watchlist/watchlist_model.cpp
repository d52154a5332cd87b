#include "watchlist_model.h"

#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "platform/failure.h"
#include "platform/json.h"

#include <QDateTime>
#include <QScopeGuard>

namespace orvane {

std::optional<Anime> watchlistItemAnimeID(QJsonObject item, double nowSeconds)
{
    item.remove(QStringLiteral("id"));
    for (const QLatin1String key : {QLatin1String("animeId"), QLatin1String("anilist_id"), QLatin1String("anime_id")}) {
        if (item.contains(key)) {
            item.insert(QStringLiteral("id"), item.value(key));
            break;
        }
    }
    return Anime::parse(item, nowSeconds);
}

WatchlistModel::WatchlistModel(Services services, QObject *parent) : QObject(parent), m_services(services)
{
    connect(&m_services.api, &APIClient::authStateChanged, this, &WatchlistModel::localChanged);
}

bool WatchlistModel::local() const
{
    return !m_services.api.user().has_value();
}

QCoro::Task<> WatchlistModel::load(std::stop_token stop)
{
    ++m_loading;
    if (m_loading == 1)
        emit loadingChanged();
    // A stopped load may resume after the model has gone: only a load that was not stopped touches it.
    const auto done = qScopeGuard([this, stop, generation = m_generation] {
        if (stop.stop_requested() || generation != m_generation)
            return;
        if (--m_loading == 0)
            emit loadingChanged();
    });

    // At launch the saved session may still be on its way back: a load that read the account before the
    // restore settled would show this device's favourites alone for a viewer who is signed in.
    if (co_await m_services.api.restoreSession(stop)) {
        try {
            const QByteArray body
                = co_await m_services.api.request(QStringLiteral("/api/watchlist"), "GET", {}, std::nullopt, stop);
            const auto reply = json::parseObject(body);
            if (!reply)
                throw AppFailure(QStringLiteral("Unsupported server response."));
            const double now = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
            QList<Anime> titles;
            QSet<qint64> ids;
            for (const QJsonObject &item : json::objects(*reply, u"items").value_or(QList<QJsonObject>())) {
                if (auto anime = watchlistItemAnimeID(item, now)) {
                    ids.insert(anime->id);
                    titles.append(std::move(*anime));
                }
            }
            m_items.setItems(titles);
            m_services.library.mergeFavorites(ids);
            setError(std::nullopt);
        } catch (const Failure &failure) { // a stop is no Failure and shows nothing
            if (!stop.stop_requested())
                setError(failure.text());
        }
        co_return;
    }

    const CatalogModel &catalog = m_services.catalog;
    QList<Anime> pool = catalog.titles() + catalog.trending() + catalog.seasonal();
    for (const WatchRecord &record : m_services.library.history())
        pool.append(record.anime);
    QSet<qint64> seen;
    QList<Anime> titles = localFavorites(pool, seen);
    m_items.setItems(titles);
    const QSet<qint64> favorites = m_services.library.favorites();
    for (const qint64 id : favorites) {
        if (seen.contains(id))
            continue;
        try {
            titles.append(co_await m_services.catalog.fetchDetail(id, std::nullopt, stop));
            m_items.setItems(titles); // the grid grows while the load runs
        } catch (const Failure &) {
            // A favourite whose details cannot be fetched is left out.
        }
    }
    setError(std::nullopt);
}

QList<Anime> WatchlistModel::localFavorites(const QList<Anime> &pool, QSet<qint64> &seen) const
{
    QList<Anime> found;
    for (const Anime &anime : pool) {
        if (m_services.library.isFavorite(anime.id) && !seen.contains(anime.id)) {
            seen.insert(anime.id);
            found.append(anime);
        }
    }
    return found;
}

void WatchlistModel::shown()
{
    refresh();
}

void WatchlistModel::refresh()
{
    m_tasks.start([this](std::stop_token stop) { return load(stop); });
}

void WatchlistModel::hidden()
{
    m_tasks.cancelAll();
    ++m_generation;
    // The stopped loads give up their share of `loading` here, while the model is sure to exist.
    if (std::exchange(m_loading, 0) > 0)
        emit loadingChanged();
}

void WatchlistModel::setError(std::optional<QString> error)
{
    if (error == m_error)
        return;
    m_error = std::move(error);
    emit errorChanged();
}

} // namespace orvane

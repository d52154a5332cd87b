/*
 * Passes the watchlist model's signals on to QML and gives the refresh control the model's load as
 * its job. The model must be constructed before the control, whose callback uses it through
 * `this`.
 */
#include "watchlist_screen.h"

namespace orvane {

WatchlistScreen::WatchlistScreen(WatchlistModel::Services services, QObject *parent)
    : QObject(parent), m_model(services), m_refresher([this](std::stop_token stop) { return m_model.load(stop); })
{
    AnimeListModel *items = m_model.items();
    connect(items, &QAbstractItemModel::rowsInserted, this, &WatchlistScreen::emptyChanged);
    connect(items, &QAbstractItemModel::rowsRemoved, this, &WatchlistScreen::emptyChanged);
    connect(items, &QAbstractItemModel::modelReset, this, &WatchlistScreen::emptyChanged);
    // `empty` also depends on loading, so a load that ends without changing any row must still
    // have it read again.
    connect(&m_model, &WatchlistModel::loadingChanged, this, &WatchlistScreen::emptyChanged);
    connect(&m_model, &WatchlistModel::loadingChanged, this, &WatchlistScreen::loadingChanged);
    connect(&m_model, &WatchlistModel::errorChanged, this, &WatchlistScreen::errorChanged);
    connect(&m_model, &WatchlistModel::localChanged, this, &WatchlistScreen::localChanged);
}

bool WatchlistScreen::empty()
{
    // While a load runs, zero rows do not count as empty, so the empty text does not show before
    // the result.
    return !m_model.loading() && m_model.items()->rowCount() == 0;
}

} // namespace orvane

#pragma once
// The viewer's watchlist: the account's list on the service when signed in, which also joins the local
// favourites, and the local favourites otherwise, found in the catalogue, the history or fetched one by one.

#include "app/client/anime_list_model.h"
#include "platform/task_scope.h"

#include <QJsonObject>
#include <QObject>

#include <optional>

namespace orvane {

class APIClient;
class AnimeLibrary;
class CatalogModel;

// One item of the service's watchlist as a title: its anime id is read from "animeId", "anilist_id" or
// "anime_id" (in that order) in place of the item's own "id"; nothing when no AniList id can be read.
std::optional<Anime> watchlistItemAnimeID(QJsonObject item, double nowSeconds);

class WatchlistModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvane::AnimeListModel *items READ items CONSTANT FINAL)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    // Signed out, the screen says that the list is this device's only.
    Q_PROPERTY(bool local READ local NOTIFY localChanged FINAL)

public:
    struct Services
    {
        APIClient &api;
        CatalogModel &catalog;
        AnimeLibrary &library;
    };

    explicit WatchlistModel(Services services, QObject *parent = nullptr);

    AnimeListModel *items() { return &m_items; }
    const std::optional<QString> &error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    bool loading() const { return m_loading > 0; }
    bool local() const;

    QCoro::Task<> load(std::stop_token stop);
    // The titles of `pool` that are favourites and not in `seen`, in pool order; each one returned joins `seen`.
    QList<Anime> localFavorites(const QList<Anime> &pool, QSet<qint64> &seen) const;

    // The screen came into view, was pulled to refresh, or its error's Retry was pressed: each starts a
    // load of its own (loads are not serialised). All of them end when the screen goes.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void hidden();

signals:
    void errorChanged();
    void loadingChanged();
    void localChanged();

private:
    void setError(std::optional<QString> error);

    Services m_services;
    AnimeListModel m_items;
    std::optional<QString> m_error;
    int m_loading = 0;
    // Renewed by hidden(): a load begun before it (a pull to refresh, which is not the model's own task)
    // no longer counts towards `loading`.
    int m_generation = 0;
    TaskScope m_tasks;
};

} // namespace orvane

/*
 * Keeps one title's trailer and shelves in step with its id and with whether the block is shown.
 * setMediaId and setShown lead to start, which cancels the running load and begins another only
 * for a shown block with an id of at least 1. load then fills the shelves, the trailer and the
 * error from the reply. A Failure touches the error alone, so earlier results stay on screen.
 */
#include "extras_model.h"

#include "extras_services.h"

#include "app/client/api_client.h"
#include "platform/clock.h"
#include "platform/failure.h"

namespace orvane {

ExtrasModel::ExtrasModel(QObject *parent)
    : ExtrasModel(Services{*DetailExtrasServices::api, *DetailExtrasServices::clock, DetailExtrasServices::trailerSite,
                           DetailExtrasServices::openUrl},
                  parent)
{
}

ExtrasModel::ExtrasModel(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    connect(&m_related, &AnimeListModel::countChanged, this, &ExtrasModel::shelvesChanged);
    connect(&m_recommended, &AnimeListModel::countChanged, this, &ExtrasModel::shelvesChanged);
}

void ExtrasModel::setAnime(const Anime &anime)
{
    // Stored first, because setMediaId emits mediaIdChanged, on which bindings read the anime
    // again. With an unchanged id that call returns early, so neither a signal nor a load follows.
    m_anime = anime;
    setMediaId(anime.id);
}

void ExtrasModel::setMediaId(qint64 id)
{
    if (m_mediaId == id)
        return;
    m_mediaId = id;
    emit mediaIdChanged();
    // Another title's extras are not this one's.
    m_related.setItems({});
    m_recommended.setItems({});
    setTrailer({});
    setError(std::nullopt);
    start();
}

void ExtrasModel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    // Every showing loads again; hiding stops the load without a word.
    if (shown)
        start();
    else
        m_tasks.cancelAll();
}

void ExtrasModel::start()
{
    m_tasks.cancelAll();
    if (!m_shown || m_mediaId < 1)
        return;
    m_tasks.start([this, id = m_mediaId](std::stop_token stop) { return load(id, stop); });
}

QCoro::Task<> ExtrasModel::load(qint64 mediaID, std::stop_token stop)
{
    try {
        const QJsonObject data
            = co_await m_services.api.queryMetadata(extrasQuery(), QJsonObject{{QStringLiteral("id"), mediaID}}, stop);
        const std::optional<DetailExtras> extras = parseExtras(data, m_services.clock.secondsSince1970());
        if (!extras)
            co_return; // no title in the reply: what is shown stays, an earlier error included
        m_related.setItems(extras->related);
        m_recommended.setItems(extras->recommended);
        // When the reply has no usable trailer, the one found earlier for this title stays;
        // setMediaId is what clears it.
        if (const QUrl trailer
            = extras->trailerId ? trailerWatchUrl(m_services.trailerSite, *extras->trailerId) : QUrl();
            trailer.isValid())
            setTrailer(trailer);
        setError(std::nullopt);
    } catch (const Failure &failure) {
        setError(failure.text());
    }
}

bool ExtrasModel::openTrailer()
{
    // An empty std::function throws when called, so it is tested before the call.
    return m_trailer.isValid() && m_services.openUrl && m_services.openUrl(m_trailer);
}

void ExtrasModel::setError(std::optional<QString> error)
{
    // An absent error and an empty text count as different: for the second, errorLine still shows
    // its prefix.
    if (m_error == error)
        return;
    m_error = std::move(error);
    emit errorChanged();
}

void ExtrasModel::setTrailer(const QUrl &trailer)
{
    if (m_trailer == trailer)
        return;
    m_trailer = trailer;
    emit trailerChanged();
}

} // namespace orvane

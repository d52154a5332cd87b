// The title page's actions: starting an episode and handing its route to the player, the episode field,
// the watchlist change, the episode alerts bell and sharing the title's page.

#include "detail_screen.h"

#include "app/alerts/alert_center.h"
#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/client/reply_reading.h"
#include "platform/failure.h"

#include <limits>

namespace orvane {

void DetailScreen::play(qint64 episode)
{
    const std::optional<qint64> available = currentAnime().availableEpisodes;
    if (m_busy || episode < 1 || !available || *available < episode || episode > std::numeric_limits<int>::max())
        return;
    setBusy(true);
    clearNotice();
    setEpisode(int(episode));
    m_resolution.cancelAll();
    m_resolution.start([this, episode](std::stop_token stop) { return resolve(int(episode), stop); });
}

QCoro::Task<> DetailScreen::resolve(int episode, std::stop_token stop)
{
    try {
        if (m_services.preparePlayer)
            m_services.preparePlayer();
        // The player starts on the stream while its captions are fetched and its route is built.
        const auto openAhead = [open = m_services.openAhead, stop](const QUrl &stream) {
            if (open)
                open(stream, stop);
        };
        const StreamInfo info
            = co_await m_services.catalog.resolveStream(currentAnime(), episode, m_language, false, stop, openAhead);
        // A page left while the stream resolved never opens the player.
        throwIfStopped(stop);
        m_source = info;
        // The record and the language may have changed while the stream resolved: the route takes them now.
        m_route = m_services.catalog.buildRoute(currentAnime(), episode, m_language, info);
        handOffRoute();
    } catch (const Cancelled &) {
        throw;
    } catch (const std::exception &error) {
        if (!stop.stop_requested())
            setNotice(failureText(error), [this, episode] { play(episode); }, NoticeSource::Playback);
    }
    // Cancelled passes by this line: the page that stopped the resolution has already cleared the flag.
    setBusy(false);
}

void DetailScreen::handOffRoute()
{
    // Every route has a new id, so each one reaches the player, even for the same episode twice.
    if (m_route && m_services.present)
        m_services.present(m_route);
}

void DetailScreen::playLatest()
{
    if (const std::optional<qint64> latest = latestEpisode(currentAnime()))
        play(*latest);
}

void DetailScreen::jumpToEpisode()
{
    const std::optional<qint64> latest = latestEpisode(currentAnime());
    if (!latest)
        return;
    // Read exactly as typed: a space or a decimal point refuses the text.
    const std::optional<qint64> episode = parseWholeNumber(m_jump);
    if (episode && *episode >= 1 && *episode <= *latest) {
        play(*episode);
        return;
    }
    // The sentence stays until the next start clears it, with no Retry of its own.
    setNotice(jumpRefusal(*latest), {}, NoticeSource::Jump);
}

void DetailScreen::toggleAlerts()
{
    if (!m_services.alerts)
        return;
    const Anime &anime = currentAnime();
    if (m_services.alerts->isFollowed(anime.id))
        m_services.alerts->unfollow(anime.id);
    else
        m_services.alerts->follow(anime);
}

void DetailScreen::toggleWatchlist()
{
    m_tasks.start([this](std::stop_token stop) { return changeWatchlist(stop); });
}

QCoro::Task<> DetailScreen::changeWatchlist(std::stop_token stop)
{
    const qint64 id = currentAnime().id;
    if (!m_services.api.user()) {
        m_services.library.toggleFavorite(id);
        co_return;
    }
    // Each change decides from the favourites as they are when it starts.
    const bool listed = m_services.library.isFavorite(id);
    try {
        QByteArray body;
        if (listed) {
            body = co_await m_services.api.request(QStringLiteral("/api/watchlist"), "DELETE",
                                                   {{QStringLiteral("animeId"), QString::number(id)}}, std::nullopt,
                                                   stop);
        } else {
            const Anime &anime = currentAnime();
            const QJsonObject entry{{QStringLiteral("animeId"), id},
                                    {QStringLiteral("title"), anime.title},
                                    {QStringLiteral("cover"), anime.cover ? anime.cover->toString() : QString()}};
            body = co_await m_services.api.request(QStringLiteral("/api/watchlist"), "POST", {}, entry, stop);
        }
        throwIfStopped(stop);
        replyObject(body); // only its shape is checked
        // The favourite becomes what was asked for, so that two quick changes cannot flip it back.
        setFavorite(id, !listed);
        if (m_noticeSource == NoticeSource::Watchlist)
            clearNotice();
    } catch (const Failure &failure) {
        if (stop.stop_requested())
            co_return;
        setNotice(failure.text(), [this] { toggleWatchlist(); }, NoticeSource::Watchlist);
    }
}

void DetailScreen::setFavorite(qint64 animeId, bool wanted)
{
    if (m_services.library.isFavorite(animeId) != wanted)
        m_services.library.toggleFavorite(animeId);
}

bool DetailScreen::canShare() const
{
    return titleWebLink(m_services.webBase, currentAnime().id).has_value();
}

void DetailScreen::shareTitle()
{
    if (const std::optional<QUrl> link = titleWebLink(m_services.webBase, currentAnime().id))
        m_share.share(currentAnime().title, link->toString());
}

} // namespace orvane

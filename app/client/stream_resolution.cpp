// Resolving an episode into its stream, and building the route that the player opens.

#include "api_client.h"
#include "caption_preparation.h"
#include "catalog_model.h"
#include "service_url.h"

#include "app/captions/caption_cache.h"
#include "platform/failure.h"
#include "platform/json.h"

#include <QPointer>

namespace orvane {

namespace {

// Shared by the reload, next and previous actions of a route. The catalog arrives as a guarded
// pointer that turns null once the model is destroyed, so an action kept by the player after that
// ends in Cancelled.
QCoro::Task<PlaybackRoute> resolveRoute(QPointer<CatalogModel> catalog, Anime anime, int episode, QString language,
                                        bool refresh, std::stop_token stop)
{
    if (!catalog)
        throw Cancelled();
    const StreamInfo fresh = co_await catalog->resolveStream(anime, episode, language, refresh, stop);
    // The model may have been destroyed while the request was awaited, so the pointer is tested
    // again before buildRoute is called through it.
    if (!catalog)
        throw Cancelled();
    co_return catalog->buildRoute(anime, episode, language, fresh);
}

} // namespace

QString routeKey(qint64 animeId, int episode)
{
    // The dot keeps pairs apart: anime 12 with episode 3 gives "12.3" and anime 1 with episode 23
    // gives "1.23", where plain joining would make both "123".
    return QString::number(animeId) + u'.' + QString::number(episode);
}

QCoro::Task<StreamInfo> CatalogModel::resolveStream(Anime anime, int episode, QString language, bool refresh,
                                                    std::stop_token stop, std::function<void(const QUrl &)> found)
{
    if (episode < 1)
        throw AppFailure(QStringLiteral("Select an episode."));
    APIClient::Query query{{QStringLiteral("anilistId"), QString::number(anime.id)},
                           {QStringLiteral("episode"), QString::number(episode)},
                           {QStringLiteral("lang"), language}};
    // An ordinary resolve leaves the parameter out altogether; it is not sent as "0".
    if (refresh)
        query.insert(QStringLiteral("refresh"), QStringLiteral("1"));
    const QByteArray body
        = co_await m_services.api.request(QStringLiteral("/api/stream/resolve"), "GET", query, std::nullopt, stop);
    // A stop asked for during the request ends the work here, before the reply is parsed or
    // `found` is told anything.
    throwIfStopped(stop);

    const auto object = json::parseObject(body);
    if (!object)
        throw DecodingFailure(QStringLiteral("the stream reply is not an object"));
    StreamInfo info = StreamInfo::decode(*object);
    // Tested before the captions, so no caption work is spent on a stream that cannot play.
    const std::optional<QUrl> playable = info.playableURL();
    if (!playable)
        throw AppFailure(info.unavailableMessage());
    // Called ahead of the caption wait, so a caller can use the address while captions are still
    // being prepared. Calling an empty std::function would throw, hence the test.
    if (found)
        found(*playable);

    // A reply without tracks is handled as an empty list.
    PreparedCaptions prepared = co_await prepareCaptions(info.tracks.value_or(QList<SubtitleTrack>()), language,
                                                         m_services.captions, m_services.clock, stop);
    info.tracks = std::move(prepared.tracks);
    info.preparedCaptions = std::move(prepared.captions);
    for (auto it = info.preparedCaptions.cbegin(); it != info.preparedCaptions.cend(); ++it) {
        const QUrl url(it.key());
        // A key that does not parse as an address is not cached; its captions still travel in
        // `info`.
        if (!url.isValid())
            continue;
        // The try stands inside the loop, so one failed save does not keep the remaining captions
        // from being cached.
        try {
            saveCaption(it.value(), url);
        } catch (const std::exception &) {
            // The cache is a convenience; playback goes on with the prepared copy.
        }
    }
    co_return info;
}

QCoro::Task<StreamInfo> CatalogModel::resolveDownloadSource(Anime anime, int episode, QString language,
                                                            std::stop_token stop)
{
    // Downloads pass refresh as true and leave out `found`, so they get the stream only when its
    // captions are ready.
    co_return co_await resolveStream(std::move(anime), episode, std::move(language), true, stop);
}

PlaybackRoute CatalogModel::buildRoute(const Anime &anime, int episode, const QString &language, const StreamInfo &info)
{
    const auto url = info.playableURL();
    if (!url)
        throw AppFailure(info.unavailableMessage());

    PlaybackRoute route;
    // The id is new for each built route while the key depends on title and episode alone:
    // reloading episode 3 gives another id under the same key.
    route.id = QUuid::createUuid();
    route.title = anime.title;
    route.url = *url;
    route.key = routeKey(anime.id, episode);
    // The address stays empty both when no track is picked and when the picked one is not secure;
    // either way the message below is set.
    if (const auto track = info.pickSubtitleTrack(language))
        route.subtitleURL = secureRemoteURL(track->file);
    route.anime = anime;
    route.episode = episode;
    route.language = language;
    route.episodeLabel = QStringLiteral("Episode ") + QString::number(episode);
    if (!route.subtitleURL)
        route.subtitleMessage = subtitlesUnavailableText;
    route.info = info;

    // The actions hold the title as it was when the route was built, so a chain of next actions stops at
    // the count known then. They are plain functions that start a coroutine taking its inputs by value:
    // a capturing lambda coroutine would read its captures from a function object that may be gone.
    const QPointer<CatalogModel> catalog(this);
    route.reload = [catalog, anime, episode, language](std::stop_token stop) {
        return resolveRoute(catalog, anime, episode, language, true, std::move(stop));
    };
    // An unknown count is taken as 0 and gives no next action. With 12 available, episode 11 gets
    // one and episode 12 does not.
    if (episode < anime.availableEpisodes.value_or(0)) {
        route.next = [catalog, anime, episode, language](std::stop_token stop) {
            return resolveRoute(catalog, anime, episode + 1, language, false, std::move(stop));
        };
    }
    if (episode > 1) {
        route.previous = [catalog, anime, episode, language](std::stop_token stop) {
            return resolveRoute(catalog, anime, episode - 1, language, false, std::move(stop));
        };
    }
    return route;
}

} // namespace orvane

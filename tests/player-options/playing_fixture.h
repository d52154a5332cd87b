/*
 * Builds routes to online episodes and runs a Playback on services owned by the fixture, apart
 * from the settings, which the test supplies. Control passes from play(), which takes the player
 * through ready to playing, to the test, which then steers player and clock.
 */
#pragma once
// A playback of one online episode on a player that the test steers, as the player screen would hold it.

#include "../playback/fake_player.h"
#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/playback/now_playing.h"
#include "app/playback/playback.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

namespace orvane::test {

inline PlaybackRoute onlineRoute(qint64 animeId, int episode = 1)
{
    PlaybackRoute route;
    // Two routes to the same episode share their key but differ in this id.
    route.id = QUuid::createUuid();
    route.title = QStringLiteral("Frieren");
    route.episodeLabel = QStringLiteral("Episode %1").arg(episode);
    route.url = QUrl(QStringLiteral("https://media.example/stream/%1/master.m3u8").arg(episode));
    route.key = routeKey(animeId, episode);
    route.episode = episode;
    route.language = QStringLiteral("hun");
    Anime anime;
    anime.id = animeId;
    anime.title = QStringLiteral("Frieren");
    anime.cover = QUrl(QStringLiteral("https://service.example/covers/%1.jpg").arg(animeId));
    route.anime = anime;
    return route;
}

class PlayingFixture
{
public:
    explicit PlayingFixture(Settings &settings) : m_settings(settings) {}
    // The playback goes first, so that work it leaves behind unwinds while the services it used
    // still exist.
    ~PlayingFixture()
    {
        playback.reset();
        unwind();
    }

    // Made, started, ready and playing.
    Playback &play(PlaybackRoute route, double duration = 1440)
    {
        // A second call destroys the previous playback, so references returned earlier dangle.
        playback = std::make_unique<Playback>(
            std::move(route), Playback::Services{player, m_settings, clock, library, transfer, nowPlaying});
        playback->start();
        player.ready(duration);
        player.setTimeControl(MediaPlayer::TimeControl::Playing);
        return *playback;
    }

    FakePlayer player;
    ManualClock clock;

private:
    // Declared before library, whose initialiser reads it.
    Settings &m_settings;

public:
    AnimeLibrary library{m_settings, clock};
    Transfer transfer;
    NowPlaying nowPlaying{clock};
    std::unique_ptr<Playback> playback;
};

} // namespace orvane::test

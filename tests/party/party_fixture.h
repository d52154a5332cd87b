#pragma once
// The watch party's tests against the stand-in: a signed-in client, the catalogue's first title, playbacks
// that the test steers, models attached to them, and another member played by the test.

#include "fake_player.h"
#include "party_member.h"

#include "tests/client/client_fixture.h"

#include "app/party/watch_party_model.h"
#include "app/playback/now_playing.h"
#include "app/playback/playback.h"

namespace orvane::test {

inline const QString statePath = QStringLiteral("/api/watchparty/state");
inline const QString createPath = QStringLiteral("/api/watchparty/create");
inline const QString controlPath = QStringLiteral("/api/watchparty/control");
inline const QString messagesPath = QStringLiteral("/api/watchparty/messages");

class Party : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        signInDemo();
        await(catalog->load({}));
        ASSERT_FALSE(catalog->titles().isEmpty());
        title = catalog->titles().first();
        member = std::make_unique<PartyMember>(standin->serviceUrl(), QStringLiteral("Mio"));
    }
    void TearDown() override
    {
        models.clear();
        playbacks.clear();
        unwind();
        ClientFixture::TearDown();
    }

    PlaybackRoute route(int episode) const
    {
        PlaybackRoute route;
        route.id = QUuid::createUuid();
        route.title = title.title;
        route.episodeLabel = QStringLiteral("Episode %1").arg(episode);
        route.url = QUrl(QStringLiteral("https://media.example/stream/%1/master.m3u8").arg(episode));
        route.key = routeKey(title.id, episode);
        route.episode = episode;
        route.anime = title;
        return route;
    }

    // A playback of episode 4, ready and playing at `position` seconds of 1400.
    Playback &playing(double position = 100, int episode = 4)
    {
        auto &player = players.emplace_back(std::make_unique<FakePlayer>());
        auto &playback = playbacks.emplace_back(std::make_unique<Playback>(
            route(episode), Playback::Services{*player, settings, clock, *library, *transfer, nowPlaying}));
        playback->start();
        player->ready(1400);
        player->setTimeControl(MediaPlayer::TimeControl::Playing);
        player->tick(position, 1400);
        return *playback;
    }
    FakePlayer &playerOf(const Playback &playback) const { return *static_cast<FakePlayer *>(playback.player()); }

    WatchPartyModel &model(Playback *playback)
    {
        auto &model = models.emplace_back(std::make_unique<WatchPartyModel>(clock));
        if (playback)
            model->attach(api.get(), playback);
        return *model;
    }

    // Enters (creates without a code) and waits for the first round of the poll to end.
    void enter(WatchPartyModel &party, std::optional<QString> code = std::nullopt)
    {
        await(party.enterRoom(code, {}));
        ASSERT_FALSE(party.room().isEmpty()) << party.errorText().toStdString();
        ASSERT_TRUE(waitUntil([&] { return party.lastSync().has_value(); }));
    }

    qsizetype sent(const QString &path) const { return standin->requests(QStringLiteral("service"), path).size(); }

    // One poll period passes; waits until the round it starts has asked for the room's state, `settled`
    // holds and the poll sleeps again, so that the next period begins only once this round is over.
    void nextRound(const std::function<bool()> &settled, int line = __builtin_LINE())
    {
        unwind();
        const qsizetype before = sent(statePath);
        const int asleep = clock.sleepers();
        clock.advance(WatchPartyModel::pollPeriod);
        ASSERT_TRUE(waitUntil([&] { return sent(statePath) > before && settled() && clock.sleepers() == asleep; }))
            << "round of line " << line;
        unwind();
    }

    // The room's next state, as a fault that answers the state call once.
    void nextState(const QByteArray &body)
    {
        standin->setFault({.path = statePath, .status = 200, .body = body, .times = 1});
    }

    Anime title;
    NowPlaying nowPlaying{clock};
    std::unique_ptr<PartyMember> member;
    std::vector<std::unique_ptr<FakePlayer>> players;
    std::vector<std::unique_ptr<Playback>> playbacks;
    std::vector<std::unique_ptr<WatchPartyModel>> models;
};

} // namespace orvane::test

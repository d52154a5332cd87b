// The player screen's watch party against the stand-in, on a player that the test steers: the screen
// attaches its party once playback starts, tells the room of the viewer's play, pause and seek from the
// screen, the keyboard's routes and the desktop's media controls, follows another member without echoing
// the action back, keeps the room over a reloaded source, and leaves it for another episode and on closing.

#include "fake_player.h"
#include "party_member.h"

#include "tests/client/client_fixture.h"

#include "app/party/watch_party_model.h"
#include "app/playback/now_playing.h"
#include "app/player/player_screen_model.h"

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

const QString statePath = QStringLiteral("/api/watchparty/state");
const QString controlPath = QStringLiteral("/api/watchparty/control");

class PartyPlayer : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        signInDemo();
        await(catalog->load({}));
        ASSERT_FALSE(catalog->titles().isEmpty());
        title = catalog->titles().first();
    }
    void TearDown() override
    {
        screen.reset();
        unwind();
        ClientFixture::TearDown();
    }

    // Episode `number`, whose reload gives a fresh route of the same episode and whose next the following one.
    PlaybackRoute episode(int number) const
    {
        PlaybackRoute route;
        route.id = QUuid::createUuid();
        route.title = title.title;
        route.episodeLabel = QStringLiteral("Episode %1").arg(number);
        route.url = QUrl(
            QStringLiteral("https://media.example/stream/%1/%2.m3u8").arg(number).arg(route.id.toString(QUuid::Id128)));
        route.key = routeKey(title.id, number);
        route.episode = number;
        route.anime = title;
        route.reload = [this, number](std::stop_token) -> QCoro::Task<PlaybackRoute> { co_return episode(number); };
        route.next = [this, number](std::stop_token) -> QCoro::Task<PlaybackRoute> { co_return episode(number + 1); };
        return route;
    }

    // The screen of episode 4, started, ready and playing at 100 s, with its party in a new room.
    void playInRoom()
    {
        auto fake = std::make_unique<FakePlayer>();
        player = fake.get();
        screen = std::make_unique<PlayerScreenModel>(
            episode(4), std::move(fake),
            PlayerScreenModel::Services{settings, clock, *library, *transfer, nowPlaying, nullptr, api.get()});
        EXPECT_EQ(party().name(), u"Guest"); // attached only once playback starts
        screen->start();
        becomeReady();
        EXPECT_EQ(party().name(), api->user()->username);
        EXPECT_EQ(party().subject(), title.title + QStringLiteral(" · Episode 4"));
        await(party().enterRoom(std::nullopt, {}));
        ASSERT_FALSE(party().room().isEmpty()) << party().errorText().toStdString();
    }
    void becomeReady()
    {
        player->ready(1400);
        player->finishSeek(); // to the resume position, once there is one
        player->setTimeControl(MediaPlayer::TimeControl::Playing);
        player->tick(100, 1400);
        QCoreApplication::processEvents();
    }
    WatchPartyModel &party() const { return *screen->party(); }

    QList<QJsonObject> controls() const
    {
        QList<QJsonObject> bodies;
        for (const QJsonObject &request : standin->requests(QStringLiteral("service"), controlPath))
            bodies.append(request.value(u"body").toObject());
        return bodies;
    }
    // The actions the room was told, in the order they arrived; waits for `count` of them.
    QStringList told(qsizetype count)
    {
        EXPECT_TRUE(waitUntil([&] { return controls().size() >= count; }));
        QStringList actions;
        for (const QJsonObject &body : controls())
            actions.append(body.value(u"action").toString() + u' ' + QString::number(body.value(u"time").toDouble()));
        return actions;
    }

    Anime title;
    NowPlaying nowPlaying{clock};
    FakePlayer *player = nullptr;
    std::unique_ptr<PlayerScreenModel> screen;
};

TEST_F(PartyPlayer, TheViewersOwnTransportReachesTheRoomFromEveryRoute)
{
    playInRoom();
    screen->togglePlayPause(); // the screen's button, and Space
    EXPECT_EQ(told(1), QStringList{QStringLiteral("pause 100")});
    screen->jump(true); // the arrow keys and the step buttons
    EXPECT_EQ(told(2).last(), u"seek 110");
    nowPlaying.play(); // the desktop's media controls and keys
    EXPECT_EQ(told(3).last(), u"play 110");
    nowPlaying.changePosition(300);
    EXPECT_EQ(told(4).last(), u"seek 300");
    screen->restartEpisode();
    EXPECT_EQ(told(5).last(), u"seek 0");
    for (const QJsonObject &body : controls())
        EXPECT_EQ(body.value(u"clientId").toString(), party().client());
}

TEST_F(PartyPlayer, AnotherMembersSeekMovesThePlayerAndIsNotEchoed)
{
    playInRoom();
    ASSERT_TRUE(waitUntil([&] { return party().lastSync().has_value(); }));
    PartyMember mio(standin->serviceUrl(), QStringLiteral("Mio"));
    mio.control(party().room(), QStringLiteral("seek"), 512);
    const qsizetype seeks = player->seeks.size();
    clock.advance(WatchPartyModel::pollPeriod);
    ASSERT_TRUE(waitUntil([&] { return player->seeks.size() > seeks; }));
    EXPECT_DOUBLE_EQ(player->seeks.back(), 512);
    EXPECT_DOUBLE_EQ(screen->playback()->position(), 512);
    unwind();
    EXPECT_EQ(controls().size(), 1); // Mio's alone
}

TEST_F(PartyPlayer, TheRoomIsLeftForAnotherEpisodeAndOnClosingButNotForAReload)
{
    playInRoom();
    const QString room = party().room();

    // Stall recovery or Retry: a fresh source for the same episode keeps the room.
    screen->playback()->refresh();
    ASSERT_TRUE(waitUntil([&] { return player->opened.size() == 2; }));
    becomeReady();
    EXPECT_EQ(party().room(), room);

    // The next episode leaves it, and the subject follows the route.
    screen->playNext();
    ASSERT_TRUE(waitUntil([&] { return player->opened.size() == 3; }));
    EXPECT_TRUE(party().room().isEmpty());
    EXPECT_EQ(party().subject(), title.title + QStringLiteral(" · Episode 5"));
    becomeReady();
    await(party().enterRoom(std::nullopt, {}));
    ASSERT_FALSE(party().room().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return party().lastSync().has_value(); })); // its first round is over

    // Closing leaves it, before the playback stops, and the poll ends with it.
    screen->close();
    EXPECT_TRUE(party().room().isEmpty());
    EXPECT_TRUE(party().members().isEmpty());
    unwind();
    const qsizetype polls = standin->requests(QStringLiteral("service"), statePath).size();
    clock.advance(WatchPartyModel::pollPeriod * 3);
    unwind();
    QTest::qWait(200);
    EXPECT_EQ(standin->requests(QStringLiteral("service"), statePath).size(), polls);
}

} // namespace

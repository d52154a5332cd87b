// A watch party in the real window against the stand-in: a room made for the episode that plays, the
// viewer's pause from the keyboard told to the room, and another member's seek moving the real player
// within one poll period and a second, without the player's following being told back to the room.

#include "player_flow.h"
#include "test_support.h"

#include "tests/party/party_member.h"

#include "app/party/watch_party_model.h"
#include "app/playback/playback.h"
#include "app/player/player_presenter.h"
#include "platform/video_surface.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

class PartyFlow : public PlayerFlowBase
{
protected:
    bool reaches(PlaybackPhase phase)
    {
        return waitUntil([&] { return playback() && playback()->phase() == phase; }, 30s);
    }
    QList<QJsonObject> controls() const
    {
        QList<QJsonObject> bodies;
        for (const QJsonObject &request :
             standin->requests(QStringLiteral("service"), QStringLiteral("/api/watchparty/control")))
            bodies.append(request.value(u"body").toObject());
        return bodies;
    }
};

TEST_F(PartyFlow, AnotherMembersSeekMovesThePlayer)
{
    ASSERT_TRUE(reaches(PlaybackPhase::Playing));
    WatchPartyModel *party = root->player().screen()->party();
    ASSERT_TRUE(party);
    await(party->enterRoom(std::nullopt, {}));
    ASSERT_FALSE(party->room().isEmpty()) << party->errorText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return party->inSync(); }));

    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(reaches(PlaybackPhase::Paused));
    ASSERT_TRUE(waitUntil([&] { return controls().size() == 1; }));
    EXPECT_EQ(controls().first().value(u"action").toString(), u"pause");
    EXPECT_EQ(controls().first().value(u"clientId").toString(), party->client());

    auto *video = qobject_cast<VideoSurface *>(control(QStringLiteral("player.video")));
    ASSERT_TRUE(video);
    const double duration = playback()->duration();
    ASSERT_GT(duration, 20);
    const double target = std::floor(duration * 0.6);
    ASSERT_GT(std::abs(playback()->position() - target), 5);

    PartyMember mio(standin->serviceUrl(), QStringLiteral("Mio"));
    mio.control(party->room(), QStringLiteral("seek"), target);
    const qint64 framesBefore = video->framesDrawn();
    ASSERT_TRUE(waitUntil([&] { return std::abs(playback()->position() - target) < 0.5; }, 10s));

    // The real player shows the picture there, still paused as the viewer left it.
    EXPECT_TRUE(waitUntil([&] { return video->framesDrawn() > framesBefore; }));
    EXPECT_EQ(playback()->phase(), PlaybackPhase::Paused);
    EXPECT_LT(std::abs(playback()->position() - target), 0.5);

    // One more round: the seek the player followed is not told back to the room.
    const qsizetype polls
        = standin->requests(QStringLiteral("service"), QStringLiteral("/api/watchparty/state")).size();
    ASSERT_TRUE(waitUntil([&] {
        return standin->requests(QStringLiteral("service"), QStringLiteral("/api/watchparty/state")).size() > polls;
    }));
    EXPECT_EQ(controls().size(), 2);
}

} // namespace

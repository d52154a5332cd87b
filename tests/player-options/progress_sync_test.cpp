// The account progress sync against the stand-in: which positions post, what the service keeps, and
// what the viewer is told when a post fails.

#include "../client/client_fixture.h"
#include "playing_fixture.h"
#include "standin_media.h"

#include "app/player-options/player_settings.h"
#include "app/player-options/progress_sync.h"
#include "platform/task_scope.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orvane {
namespace {

class ProgressSyncTest : public test::ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        animeId = test::firstStandinTitle(*standin);
        ASSERT_NE(animeId, 0);
    }

    void TearDown() override
    {
        // A post still under way unwinds now, while the client it went through still exists.
        tasks.cancelAll();
        test::unwind();
        sync.reset();
        playing.reset();
        ClientFixture::TearDown();
    }

    ProgressSync &follow(PlaybackRoute route)
    {
        playing = std::make_unique<test::PlayingFixture>(settings);
        Playback &playback = playing->play(std::move(route));
        sync = std::make_unique<ProgressSync>(playback, ProgressSync::Services{*api, settings, tasks});
        return *sync;
    }

    // Plays through the positions, letting each post reach the stand-in.
    void tick(std::initializer_list<double> positions)
    {
        for (double position : positions) {
            playing->player.tick(position, 1440);
            test::unwind();
        }
    }

    qsizetype posts() const
    {
        const QList<QJsonObject> requests = standin->requests(QStringLiteral("service"), ProgressSync::path);
        return std::count_if(requests.begin(), requests.end(),
                             [](const QJsonObject &request) { return request.value(u"method").toString() == u"POST"; });
    }

    // The posts reach `count`, and stay there over a stretch in which one more would have arrived.
    bool postsReach(qsizetype count)
    {
        return test::waitUntil([&] { return posts() >= count; }) && (QTest::qWait(100), posts() == count);
    }

    // What the service stored for the title.
    QJsonObject stored()
    {
        const QByteArray body = test::await(api->request(ProgressSync::path, "GET", {}, std::nullopt, {}));
        for (const QJsonValue item : QJsonDocument::fromJson(body).object().value(u"items").toArray()) {
            if (item.toObject().value(u"animeId").toInteger() == animeId)
                return item.toObject();
        }
        return {};
    }

    // Whether the service comes to store `value` under `key` for the title: a post is counted as it
    // arrives, and may still be on its way into the store when it is counted.
    bool storedAs(QStringView key, const QJsonValue &value)
    {
        return test::waitUntil([&] { return stored().value(key) == value; });
    }

    qint64 animeId = 0;
    TaskScope tasks;
    std::unique_ptr<test::PlayingFixture> playing;
    std::unique_ptr<ProgressSync> sync;
};

TEST_F(ProgressSyncTest, PostsEachNewStepFromTheTenthSecondAndOnceOnClosing)
{
    signInDemo();
    ProgressSync &progress = follow(test::onlineRoute(animeId, 2));
    tick({0, 4, 9.9});
    EXPECT_TRUE(postsReach(0));
    tick({10, 12, 20, 29.9, 30, 31, 45});
    EXPECT_TRUE(postsReach(2));
    EXPECT_EQ(progress.syncedBucket(), 1);
    EXPECT_TRUE(storedAs(u"time", 30));

    // A seek back into an earlier step posts it again.
    tick({200, 40});
    EXPECT_TRUE(postsReach(4));
    progress.finish();
    EXPECT_TRUE(postsReach(5));
    EXPECT_TRUE(storedAs(u"time", 40));
    const QJsonObject last = stored();
    EXPECT_EQ(last.value(u"episode").toInteger(), 2);
    EXPECT_EQ(last.value(u"time").toDouble(), 40);
    EXPECT_EQ(last.value(u"duration").toDouble(), 1440);
    EXPECT_EQ(last.value(u"completed").toBool(true), false);
    EXPECT_EQ(last.value(u"title").toString(), "Frieren");
    EXPECT_TRUE(last.value(u"cover").toString().endsWith(QStringLiteral("/covers/%1.jpg").arg(animeId)));
    EXPECT_TRUE(progress.saveMessage().isEmpty());
}

TEST_F(ProgressSyncTest, NothingIsSentWhenOffSignedOutOfflineOrWithoutAnime)
{
    waitForSettledAuth();
    follow(test::onlineRoute(animeId, 1)); // signed out
    tick({15, 45});
    sync->finish();

    signInDemo();
    settings.setFlag(PlayerSettings::syncProgressKey, false);
    follow(test::onlineRoute(animeId, 2));
    tick({15, 45});
    sync->finish();

    settings.setFlag(PlayerSettings::syncProgressKey, true);
    PlaybackRoute offline = test::onlineRoute(animeId, 3);
    offline.url = QUrl::fromLocalFile(QStringLiteral("/downloads/episode.mp4"));
    follow(offline);
    tick({15, 45});
    sync->finish();

    // Each episode of its own, so that no resume position waits for a seek.
    PlaybackRoute bare = test::onlineRoute(animeId, 4);
    bare.anime.reset();
    ProgressSync &progress = follow(bare);
    tick({15, 45});
    ASSERT_EQ(playing->playback->position(), 45);
    EXPECT_EQ(progress.syncedBucket(), 1); // the step advances all the same
    progress.finish();
    EXPECT_TRUE(postsReach(0));
}

TEST_F(ProgressSyncTest, AFailureStaysShownAfterALaterSuccess)
{
    signInDemo();
    standin->setFault({.path = ProgressSync::path,
                       .status = 500,
                       .body = QByteArray(R"({"error":"The database is busy."})"),
                       .times = 1});
    ProgressSync &progress = follow(test::onlineRoute(animeId));
    tick({12});
    ASSERT_TRUE(test::waitUntil([&] { return !progress.saveMessage().isEmpty(); }));
    const QString failure = progress.saveMessage();
    EXPECT_TRUE(failure.startsWith(ProgressSync::failurePrefix)) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QStringLiteral("The database is busy."))) << failure.toStdString();

    tick({31});
    EXPECT_TRUE(postsReach(2));
    EXPECT_TRUE(storedAs(u"time", 31));
    EXPECT_EQ(progress.saveMessage(), failure);

    // A reply that is not a JSON object fails too.
    standin->setFault({.path = ProgressSync::path, .status = 200, .body = QByteArray("[1]"), .times = 1});
    tick({61});
    ASSERT_TRUE(test::waitUntil([&] { return progress.saveMessage() != failure; }));
    EXPECT_EQ(progress.saveMessage(), ProgressSync::failurePrefix + QStringLiteral("Unsupported server response."));
}

TEST_F(ProgressSyncTest, AnEndedEpisodeIsCompletedAndTheNextRouteStartsOver)
{
    signInDemo();
    ProgressSync &progress = follow(test::onlineRoute(animeId, 1));
    tick({100});
    EXPECT_TRUE(postsReach(1));
    playing->player.end();
    ASSERT_EQ(playing->playback->phase(), PlaybackPhase::Ended);
    progress.finish();
    EXPECT_TRUE(postsReach(2));
    EXPECT_TRUE(storedAs(u"completed", true));

    playing->playback->load(test::onlineRoute(animeId, 2));
    EXPECT_EQ(progress.syncedBucket(), -1);
    playing->player.ready(1440);
    playing->player.setTimeControl(MediaPlayer::TimeControl::Playing);
    tick({5, 11});
    EXPECT_TRUE(postsReach(3));
    EXPECT_TRUE(storedAs(u"episode", 2));
}

} // namespace
} // namespace orvane

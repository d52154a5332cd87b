// Two apps in one watch party against one stand-in, each its own process with its own profile, display and
// signed-in person: this one makes the room from the now-playing card, the other joins it by code in its
// own lobby. This one pauses and seeks with the on-screen controls; the other's libmpv, read directly, is
// paused and at the new place within one poll period and a second, and never tells the room back what it
// followed.

#include "player_flow.h"
#include "test_support.h"

#include "tests/platform/child_role.h"

#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/party/watch_party_model.h"
#include "app/player/player_presenter.h"
#include "app/player/player_screen_model.h"
#include "platform/mpv_player.h"

#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <mpv/client.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <iostream>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

const QString leaderName = QStringLiteral("hikari_fan");
const QString followerName = QStringLiteral("Bence");
constexpr auto roomVariable = "ORVANE_TEST_PARTY_ROOM";
// How often the other app tells what its libmpv is doing.
constexpr std::chrono::milliseconds reportEvery{50};
// What the issue allows from another member's action to the player: one poll period and a second.
constexpr auto followBound = std::chrono::duration_cast<std::chrono::milliseconds>(WatchPartyModel::pollPeriod) + 1s;

// One app of the party: signed in as one of the stand-in's people and playing the catalogue's first title,
// with the watch party's lobby a click away.
class PartyApp : public PlayerFlowBase
{
protected:
    QStringList launchArguments() const override { return Flow::launchArguments(); }

    // Signed in before the player opens, so that the party takes the person's name as the viewer's.
    void signInAndPlay(const QString &username)
    {
        APIClient &api = root->api();
        ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
        await(api.signIn(StandinProcess::peopleEmail(username), StandinProcess::peoplePassword(), {}));
        ASSERT_TRUE(api.user()) << username.toStdString();
        ASSERT_TRUE(waitUntil([&] { return !root->catalog().titles().isEmpty(); }, 30s));
        await(root->player().presentFirstTitle(root->catalog(), {}));
        ASSERT_TRUE(waitUntil([&] { return playback() && playback()->phase() == PlaybackPhase::Playing; }, 30s));
        ASSERT_EQ(party()->name(), username);
    }
    PlayerScreenModel *screen() const { return root->player().screen(); }
    WatchPartyModel *party() const { return screen() ? screen()->party() : nullptr; }

    // The party sheet from the now-playing card of the player's options, as far as its lobby.
    void openLobby()
    {
        click(QStringLiteral("player.options"));
        reveal(QStringLiteral("player.optionsPage"), QStringLiteral("player.partyRow"));
        click(QStringLiteral("player.partyRow"));
        ASSERT_TRUE(waitUntil([&] { return !screen()->optionsShown(); }));
        skipPause(PlayerScreenModel::partySheetDelay);
        ASSERT_TRUE(waitForRest(QStringLiteral("party.create")));
    }
    // Shuts the sheet with "Done"; the room stays.
    void closeSheet()
    {
        click(QStringLiteral("party.done"));
        ASSERT_TRUE(waitUntil([&] { return !screen()->partySheet()->isPresented(); }));
    }
};

// The other app, in a process of its own started by the test: it joins the room named in its environment
// and then reports what its libmpv does until its input closes.
class Follower final : public PartyApp
{
public:
    int run()
    {
        SetUp();
        if (!HasFailure())
            follow();
        if (root)
            TearDown();
        std::cout << (HasFailure() ? "follower failed" : "follower done") << std::endl;
        return HasFailure() ? 1 : 0;
    }

private:
    void TestBody() override {}
    bool startsService() const override { return false; }

    void follow()
    {
        signInAndPlay(followerName);
        if (HasFailure())
            return;
        openLobby();
        if (HasFailure())
            return;
        click(QStringLiteral("party.code"));
        for (const QChar c : qEnvironmentVariable(roomVariable))
            QTest::keyClick(window, c.toLatin1());
        click(QStringLiteral("party.join"));
        if (!waitUntil([&] { return !party()->room().isEmpty() && party()->inSync(); })) {
            ADD_FAILURE() << "not in the room: " << party()->errorText().toStdString();
            return;
        }
        closeSheet();
        auto *player = qobject_cast<MpvPlayer *>(playback()->player());
        if (HasFailure() || !player) {
            ADD_FAILURE() << "no libmpv player";
            return;
        }
        std::cout << "follower joined " << party()->room().toStdString() << std::endl;

        QTimer reports;
        QObject::connect(&reports, &QTimer::timeout, [player] {
            double position = -1;
            int paused = -1;
            mpv_handle *mpv = player->handle().get();
            mpv_get_property(mpv, "time-pos", MPV_FORMAT_DOUBLE, &position);
            mpv_get_property(mpv, "pause", MPV_FORMAT_FLAG, &paused);
            std::cout << "mpv " << position << ' ' << paused << std::endl;
        });
        reports.start(reportEvery);
        // The test ends the run by closing this process's input.
        bool ended = false;
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, [&] {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
                input.setEnabled(false);
                ended = true;
            }
        });
        waitUntil([&] { return ended; }, 110s);
    }
};

[[maybe_unused]] const bool followerRegistered = registerChildRole("party-follower", [] { return Follower().run(); });

class TwoClientParty : public PartyApp
{
protected:
    struct Report
    {
        double position = -1;
        bool paused = false;
        std::chrono::steady_clock::time_point at;
    };

    void TearDown() override
    {
        if (follower.state() != QProcess::NotRunning) {
            follower.closeWriteChannel();
            EXPECT_TRUE(waitUntil([&] { return follower.state() == QProcess::NotRunning; }, 30s));
            EXPECT_EQ(follower.exitCode(), 0) << "the other app failed; its log is above";
        }
        PartyApp::TearDown();
    }

    void startFollower(const QString &room)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(roomVariable), room);
        QObject::connect(&follower, &QProcess::readyReadStandardOutput, [this] {
            while (follower.canReadLine())
                take(follower.readLine().trimmed());
        });
        startChild(follower, "party-follower", environment);
    }
    void take(const QByteArray &line)
    {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[0] == "mpv") {
            latest = {words[1].toDouble(), words[2] == "1", std::chrono::steady_clock::now()};
            return;
        }
        if (line.startsWith("follower joined"))
            joined = true;
        std::cout << "[follower] " << line.toStdString() << std::endl;
    }

    // How long after `since` the other app's libmpv first reported a state that `holds`; nothing after 15 s.
    std::optional<std::chrono::milliseconds> followed(std::chrono::steady_clock::time_point since,
                                                      const std::function<bool(const Report &)> &holds)
    {
        if (!waitUntil([&] { return latest.at > since && holds(latest); }, 15s))
            return std::nullopt;
        return std::chrono::duration_cast<std::chrono::milliseconds>(latest.at - since);
    }

    QList<QJsonObject> controls() const
    {
        QList<QJsonObject> bodies;
        for (const QJsonObject &request :
             standin->requests(QStringLiteral("service"), QStringLiteral("/api/watchparty/control")))
            bodies.append(request.value(u"body").toObject());
        return bodies;
    }
    qsizetype followerPolls() const
    {
        const auto polls = standin->requests(QStringLiteral("service"), QStringLiteral("/api/watchparty/state"));
        return std::count_if(polls.cbegin(), polls.cend(), [](const QJsonObject &request) {
            return request.value(u"query").toObject().value(u"name").toString() == followerName;
        });
    }

    QProcess follower;
    Report latest;
    bool joined = false;
};

TEST_F(TwoClientParty, TheOtherAppsPlayerFollowsPauseAndSeekWithoutEcho)
{
    signInAndPlay(leaderName);
    openLobby();
    click(QStringLiteral("party.create"));
    ASSERT_TRUE(waitUntil([&] { return !party()->room().isEmpty(); })) << party()->errorText().toStdString();
    const QString room = party()->room();

    startFollower(room);
    ASSERT_TRUE(waitUntil([&] { return joined; }, 90s)) << "the other app never joined";
    ASSERT_TRUE(waitForRest(QStringLiteral("party.member.") + followerName));
    ASSERT_TRUE(waitUntil([&] { return !latest.paused && latest.position > 0; }));
    closeSheet();

    // A pause from the play button: the other player stops, within the drift the party allows.
    if (!screen()->chromeVisible()) // a tap on the picture brings the controls back
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.video")));
    ASSERT_TRUE(waitForRest(QStringLiteral("player.togglePlayback")));
    auto clicked = std::chrono::steady_clock::now();
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("player.togglePlayback")));
    ASSERT_TRUE(waitUntil([&] { return playback()->phase() == PlaybackPhase::Paused; }));
    const double pausedAt = playback()->position();
    const auto pauseFollowed = followed(clicked, [&](const Report &report) {
        return report.paused && std::abs(report.position - pausedAt) <= WatchPartyModel::allowedDrift + 0.25;
    });
    ASSERT_TRUE(pauseFollowed) << "last seen at " << latest.position << (latest.paused ? " paused" : " playing");
    EXPECT_LE(*pauseFollowed, followBound) << pauseFollowed->count() << " ms";

    // A seek from a click on the scrubber: the other player jumps there and stays paused.
    const double duration = playback()->duration();
    ASSERT_GT(duration, 20);
    QQuickItem *scrubber = control(QStringLiteral("player.seek"));
    ASSERT_TRUE(scrubber);
    const QPointF at = scrubber->mapToScene(QPointF(scrubber->width() * 0.6, scrubber->height() / 2));
    clicked = std::chrono::steady_clock::now();
    QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
    ASSERT_TRUE(waitUntil([&] { return std::abs(playback()->position() - duration * 0.6) < 1; }));
    const double target = playback()->position();
    ASSERT_GT(std::abs(target - pausedAt), 3 * WatchPartyModel::allowedDrift);
    const auto seekFollowed = followed(
        clicked, [&](const Report &report) { return report.paused && std::abs(report.position - target) < 0.5; });
    ASSERT_TRUE(seekFollowed) << "last seen at " << latest.position << (latest.paused ? " paused" : " playing");
    EXPECT_LE(*seekFollowed, followBound) << seekFollowed->count() << " ms";
    std::cout << "followed the pause after " << pauseFollowed->count() << " ms, the seek after "
              << seekFollowed->count() << " ms" << std::endl;

    // Two more rounds of the other app's poll: the room has only this app's two actions, none told back.
    const qsizetype polls = followerPolls();
    ASSERT_TRUE(waitUntil([&] { return followerPolls() >= polls + 2; }));
    const QList<QJsonObject> sent = controls();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].value(u"action").toString(), u"pause");
    EXPECT_EQ(sent[1].value(u"action").toString(), u"seek");
    for (const QJsonObject &body : sent)
        EXPECT_EQ(body.value(u"clientId").toString(), party()->client());
}

} // namespace

/*
 * Checks the player's options from two sides: free functions that turn speeds, delays, routes and
 * tracks into labels, links and menu entries, and a model that acts on a running playback. The
 * plain tests compare return values and need no player. The fixture tests start a playback on a
 * fake player, hand it to the model, call the model as a menu would, and read the effect back from
 * the player, the settings or the playback itself.
 */
#include "playing_fixture.h"

#include "app/navigation/share_model.h"
#include "app/player-options/player_options.h"
#include "app/player-options/player_settings.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(PlayerOptionsTest, SpeedLabelsAndDelayTexts)
{
    // 1.25 is shown as "1.2x" while 0.75 keeps both decimals, so a label cannot be turned back
    // into its speed.
    const QList<std::pair<double, QString>> speeds{{0.5, "0.5x"},  {0.75, "0.75x"}, {1.0, "1x"},
                                                   {1.25, "1.2x"}, {1.5, "1.5x"},   {2.0, "2x"}};
    for (const auto &[speed, label] : speeds)
        EXPECT_EQ(speedLabel(speed), label);
    // This list has no 0.5x, so its indices run one behind those of chooseSpeed: 0.75 is index 0
    // here and index 1 there.
    EXPECT_EQ(PlayerOptionsModel::defaultSpeedLabels(), QStringList({"0.75x", "1x", "1.2x", "1.5x", "2x"}));
    EXPECT_EQ(delayText(0), "+0.00 s");
    // The sign has to follow the rounded value: -0.0001 rounds to zero at two decimals and must
    // not come out as "-0.00 s".
    EXPECT_EQ(delayText(-0.0001), "+0.00 s");
    EXPECT_EQ(delayText(-0.25), "-0.25 s");
    EXPECT_EQ(delayText(1.5), "+1.50 s");
}

TEST(PlayerOptionsTest, ShareLinkNamesTheEpisodeOnTheServiceHost)
{
    const QUrl service(QStringLiteral("https://orvane.example:8443/api"));
    // Scheme, host and port come from the service address, while its /api path is replaced by
    // /watch, the anime id and the episode.
    EXPECT_EQ(episodeShareLink(service, test::onlineRoute(21, 1)).toString(), "https://orvane.example:8443/watch/21/1");
    PlaybackRoute bare = test::onlineRoute(21, 3);
    bare.anime.reset();
    EXPECT_TRUE(episodeShareLink(service, bare).isEmpty());
}

TEST(PlayerOptionsTest, TrackMenuOffersOnlySecureTracksAndDownloadsForLocalFiles)
{
    PlaybackRoute route = test::onlineRoute(21);
    StreamInfo info;
    // Only the first and last entries may reach the menu, in this order; the titles of the other
    // three say why each is dropped.
    info.tracks = QList<SubtitleTrack>{
        {QStringLiteral("https://subs.example/hu.vtt"), QStringLiteral("Magyar")},
        {QStringLiteral("http://subs.example/en.vtt"), QStringLiteral("Plain http")},
        {QStringLiteral("https://user@subs.example/x.vtt"), QStringLiteral("With a user")},
        {QStringLiteral("https:///nohost.vtt"), QStringLiteral("No host")},
        {QStringLiteral("https://subs.example/en.vtt"), QStringLiteral("English")},
    };
    route.info = info;
    route.subtitleURL = QUrl(QStringLiteral("https://subs.example/hu.vtt"));

    auto titles = [](const QList<TrackChoice> &choices) {
        QStringList result;
        for (const TrackChoice &choice : choices)
            result.append(choice.title);
        return result;
    };
    // The mark follows the second argument and not route.subtitleURL: the route names the Magyar
    // track, yet an empty selection marks "Subtitles off".
    EXPECT_EQ(titles(trackChoices(route, {})),
              QStringList({"Subtitles off · Selected", "Magyar", "English", "Retry subtitles"}));
    EXPECT_EQ(titles(trackChoices(route, QStringLiteral("https://subs.example/en.vtt"))),
              QStringList({"Subtitles off", "Magyar", "English · Selected", "Retry subtitles"}));

    route.url = QUrl::fromLocalFile(QStringLiteral("/downloads/21/1/episode.mp4"));
    route.subtitleURL = QUrl::fromLocalFile(QStringLiteral("/downloads/21/1/captions.vtt"));
    // With no stream info left, the one track on offer comes from the route's own subtitle file.
    route.info.reset();
    const QList<TrackChoice> local = trackChoices(route, {});
    EXPECT_EQ(titles(local), QStringList({"Subtitles off · Selected", "Downloaded subtitles", "Retry subtitles"}));
    EXPECT_EQ(local.at(1).url, *route.subtitleURL);
}

// Declaration order matters: settings comes before the members that take a reference to it, and
// options comes last, so it is destroyed before the playback and settings objects it was pointed
// at.
class PlayerOptionsModelTest : public testing::Test
{
protected:
    Settings settings{QString()};
    test::PlayingFixture playing{settings};
    PlayerSettings playerSettings{settings};
    PlayerOptionsModel options;
};

TEST_F(PlayerOptionsModelTest, SpeedsApplyToThePlayerOnlyWhilePlaying)
{
    Playback &playback = playing.play(test::onlineRoute(21));
    options.setPlayback(&playback);
    options.setSettings(&playerSettings);

    options.chooseSpeed(3); // 1.25
    EXPECT_EQ(options.rateLabel(), "1.2x");
    EXPECT_EQ(options.rateIndex(), 3);
    EXPECT_FLOAT_EQ(playing.player.rate(), 1.25f);

    playing.player.setTimeControl(MediaPlayer::TimeControl::Paused);
    // Confirms that the playback has followed the player into the pause, without which the next
    // check would prove nothing.
    ASSERT_EQ(playback.phase(), PlaybackPhase::Paused);
    options.chooseSpeed(4); // 1.5 while paused: shown, not applied
    EXPECT_EQ(options.rateLabel(), "1.5x");
    EXPECT_FLOAT_EQ(playing.player.rate(), 1.25f);

    options.chooseDefaultSpeed(0); // 0.75: stored, and the session follows
    EXPECT_EQ(settings.real(PlayerSettings::defaultSpeedKey), 0.75);
    EXPECT_EQ(playerSettings.defaultSpeedIndex(), 0);
    EXPECT_EQ(options.rateLabel(), "0.75x");
}

TEST_F(PlayerOptionsModelTest, DelaySleepAndShareActOnThePlayback)
{
    Playback &playback = playing.play(test::onlineRoute(21, 2));
    options.setPlayback(&playback);
    // The property is set by name, so renaming it still compiles and shows up only in the share
    // text below.
    options.setProperty("serviceBase", QUrl(QStringLiteral("https://orvane.example")));

    EXPECT_EQ(options.delayText(), "+0.00 s");
    EXPECT_FALSE(options.delayShifted());
    options.earlier();
    EXPECT_EQ(options.delayText(), "-0.25 s");
    EXPECT_TRUE(options.delayShifted());
    // Two steps of 0.25 s lead from -0.25 through zero to +0.25.
    options.later();
    options.later();
    EXPECT_EQ(options.delayText(), "+0.25 s");

    EXPECT_EQ(options.sleepText(), "Off");
    options.chooseSleep(0);
    ASSERT_TRUE(playback.sleepDeadline().has_value());
    // Exact equality works because the playback's deadline and this check use the same clock,
    // which stands still in between.
    EXPECT_EQ(*playback.sleepDeadline(), playing.clock.now().addSecs(15 * 60));
    EXPECT_NE(options.sleepText(), "Off");
    options.chooseSleep(3);
    EXPECT_EQ(options.sleepText(), "Off");

    ShareModel share;
    options.shareEpisode(&share);
    EXPECT_TRUE(share.isPresented());
    EXPECT_EQ(share.text(), "https://orvane.example/watch/21/2");
    EXPECT_FALSE(options.hasSavedCaptions());
}

} // namespace
} // namespace orvane

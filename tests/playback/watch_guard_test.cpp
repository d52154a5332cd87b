// The "still watching?" guard: when it asks, what it says, and its countdown on a clock moved by hand.

#include "test_support.h"

#include "app/playback/watch_guard.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace orvane {
namespace {

using namespace std::chrono_literals;
using Reason = WatchGuard::Reason;

class WatchGuardTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // A stopped countdown unwinds on a later turn, while the clock it sleeps on still exists.
        guardStorage.reset();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void advance(std::chrono::milliseconds by)
    {
        clock.advance(by);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    Settings settings{QString()};
    ManualClock clock;
    // Built from settings and clock, so it has to come after them. The reference below is for use
    // in the test bodies only, since TearDown destroys the guard behind it.
    std::unique_ptr<WatchGuard> guardStorage = std::make_unique<WatchGuard>(settings, clock);
    WatchGuard &guard = *guardStorage;
};

TEST_F(WatchGuardTest, AsksAfterTheFourthEpisodeInARowByDefault)
{
    for (int episode = 1; episode <= 3; ++episode) {
        guard.noteEpisodeEnded();
        EXPECT_FALSE(guard.checkEpisodes()) << episode;
    }
    // checkEpisodes() does more than answer: when the threshold is reached it also opens the
    // question, which asking() and message() then describe.
    guard.noteEpisodeEnded();
    EXPECT_TRUE(guard.checkEpisodes());
    ASSERT_TRUE(guard.asking());
    EXPECT_EQ(*guard.asking(), (Reason{Reason::Kind::Episodes, 4}));
    EXPECT_EQ(guard.message(),
              QStringLiteral("4 episodes played in a row without a tap. If nobody answers, "
                             "OrvanePlayer pauses and closes so the screen can lock."));
    // A tap answers and zeroes the counts.
    guard.noteActivity();
    EXPECT_FALSE(guard.asking());
    EXPECT_EQ(guard.episodesFinished(), 0);
    EXPECT_EQ(guard.remaining(), WatchGuard::countdownSeconds);
}

TEST_F(WatchGuardTest, ReadsItsSettingsWithinTheirRanges)
{
    struct Case
    {
        std::optional<qint64> episodes;
        int threshold;
    };
    // The case without a value must come first, because later cases store one and nothing removes
    // it. Stored numbers are held to 2 to 8, so 1 reads as 2 and 12 as 8.
    for (const Case c : {Case{{}, 4}, Case{1, 2}, Case{12, 8}, Case{5, 5}}) {
        if (c.episodes)
            settings.setInteger(WatchGuard::episodesKey, *c.episodes);
        EXPECT_EQ(guard.episodeThreshold(), c.threshold);
    }
    // A number stored as text does not count as one, so the default of 4 applies and not 6.
    settings.setText(WatchGuard::episodesKey, QStringLiteral("6"));
    EXPECT_EQ(guard.episodeThreshold(), 4);

    struct Minutes
    {
        std::optional<double> stored;
        double minutes;
    };
    // Zero stays zero and is not raised to the minimum of 30. Negative values and NaN also read as
    // 0, while 20 becomes 30 and 900 becomes 600.
    for (const Minutes m : {Minutes{{}, 150}, Minutes{20, 30}, Minutes{0, 0}, Minutes{-5, 0}, Minutes{900, 600}}) {
        if (m.stored)
            settings.setReal(WatchGuard::minutesKey, *m.stored);
        EXPECT_EQ(guard.longPlaybackMinutes(), m.minutes);
    }
    settings.setReal(WatchGuard::minutesKey, std::nan(""));
    EXPECT_EQ(guard.longPlaybackMinutes(), 0);
}

TEST_F(WatchGuardTest, AsksAfterLongPlaybackInFiveSecondSteps)
{
    settings.setReal(WatchGuard::minutesKey, 20); // read as 30
    // 359 steps of 5 s make 1795 s, one step short of 30 minutes; the next call reaches 1800 and
    // asks.
    for (int step = 0; step < 30 * 12 - 1; ++step)
        guard.addPlayedTime(5);
    EXPECT_FALSE(guard.asking());
    guard.addPlayedTime(5);
    ASSERT_TRUE(guard.asking());
    EXPECT_EQ(*guard.asking(), (Reason{Reason::Kind::LongPlayback, 30}));
    EXPECT_TRUE(guard.message().startsWith(QStringLiteral("This has been playing for 30 minutes without a tap.")));
    // While asking, playing time is not counted.
    guard.addPlayedTime(5);
    EXPECT_EQ(guard.playedSeconds(), 0);

    // Ends the open question first, so that the check below depends on the flag alone. The 400
    // steps make 2000 s, which would be enough to ask if the guard were enabled.
    guard.reset();
    settings.setFlag(WatchGuard::enabledKey, false);
    for (int step = 0; step < 400; ++step)
        guard.addPlayedTime(5);
    EXPECT_FALSE(guard.asking());
}

TEST_F(WatchGuardTest, TheCountdownRunsOutAfterThirtySeconds)
{
    std::optional<Reason> timedOut;
    QObject::connect(&guard, &WatchGuard::timedOut, [&](const Reason &reason) { timedOut = reason; });
    guard.ask({Reason::Kind::Episodes, 4});
    EXPECT_EQ(guard.countdownText(), QStringLiteral("Pausing in 30 s"));
    // 29 steps leave one second, and the signal must not come before the last. By the time it has
    // been sent the question is closed, so asking() is empty.
    for (int second = 1; second < 30; ++second)
        advance(1s);
    EXPECT_EQ(guard.remaining(), 1);
    EXPECT_FALSE(timedOut);
    advance(1s);
    EXPECT_EQ(timedOut, (Reason{Reason::Kind::Episodes, 4}));
    EXPECT_FALSE(guard.asking());

    // A new question starts the count again; a reset in between stops it.
    timedOut.reset();
    guard.ask({Reason::Kind::Episodes, 5});
    advance(10s);
    guard.reset();
    // With the 10 s before it this makes 50 s, well past the countdown of 30, so a count that
    // survived the reset would have run out here.
    advance(40s);
    EXPECT_FALSE(timedOut);
}

TEST(WatchGuardTextTest, DurationsReadAsWords)
{
    // Whole hours drop the minutes and have a singular and a plural, while a mix uses the short
    // units: 150 is 2 × 60 + 30 and reads "2 h 30 min".
    for (const auto &[minutes, text] :
         {std::pair{45, "45 minutes"}, {90, "1 h 30 min"}, {60, "1 hour"}, {120, "2 hours"}, {150, "2 h 30 min"}})
        EXPECT_EQ(WatchGuard::durationText(minutes), QString::fromLatin1(text));
}

} // namespace
} // namespace orvane

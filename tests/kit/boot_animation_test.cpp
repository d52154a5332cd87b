// The launch splash: when it shows, its one ending by timeline or tap, and the picture along the phase.

#include "app/kit/boot_animation.h"
#include "platform/clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;
using namespace std::chrono_literals;

TEST(BootAnimation, OffForLaunchSwitchesAndUnderTheTestRunner)
{
    QProcessEnvironment plain;
    plain.insert(QStringLiteral("HOME"), QStringLiteral("/home/viewer"));
    QProcessEnvironment runner = plain;
    runner.insert(QStringLiteral("XCTestConfigurationFilePath"), QString());

    struct Case
    {
        QStringList arguments;
        bool underRunner;
        bool enabled;
    };
    for (const Case &c : {
             Case{{"orvane"}, false, true},
             Case{{}, false, true},
             Case{{"orvane", "zodozurovov-irizod-adav://anime/21"}, false, true},
             Case{{"orvane", "-v"}, false, true},
             Case{{"orvane", "--wide-phone-qa"}, false, false},
             Case{{"orvane", "anime/21", "--"}, false, false},
             Case{{"orvane"}, true, false},
             // The program's own path is not a switch, whatever it looks like.
             Case{{"--odd-program-name"}, false, true},
         }) {
        EXPECT_EQ(bootAnimationEnabled(c.arguments, c.underRunner ? runner : plain), c.enabled)
            << c.arguments.join(u' ').toStdString() << (c.underRunner ? " under the runner" : "");
    }
}

class BootTimeline : public testing::Test
{
protected:
    ManualClock clock;
    BootAnimation boot{true, clock};
    QSignalSpy done{&boot, &BootAnimation::done};

    // Lets the timeline's task resume.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }
};

TEST_F(BootTimeline, EndsOnceAfterTheHold)
{
    boot.start(false);
    EXPECT_FALSE(boot.instant());
    clock.advance(1149ms);
    settle();
    EXPECT_TRUE(boot.showing());
    clock.advance(1ms);
    settle();
    EXPECT_FALSE(boot.showing());
    EXPECT_EQ(done.count(), 1);
    boot.start(false); // a second showing starts nothing
    clock.advance(2s);
    settle();
    EXPECT_EQ(done.count(), 1);
}

TEST_F(BootTimeline, ReducedMotionIsInstantAndShort)
{
    boot.start(true);
    EXPECT_TRUE(boot.instant());
    clock.advance(119ms);
    settle();
    EXPECT_EQ(done.count(), 0);
    clock.advance(1ms);
    settle();
    EXPECT_EQ(done.count(), 1);
}

TEST_F(BootTimeline, ATapEndsItAndTheTimelineDoesNotEndItAgain)
{
    boot.start(false);
    clock.advance(300ms);
    boot.finish();
    EXPECT_FALSE(boot.showing());
    EXPECT_EQ(done.count(), 1);
    boot.finish();
    clock.advance(2s);
    settle();
    EXPECT_EQ(done.count(), 1);
}

TEST(BootAnimation, DisabledNeverShowsOrEnds)
{
    ManualClock clock;
    BootAnimation boot{false, clock};
    QSignalSpy done{&boot, &BootAnimation::done};
    EXPECT_FALSE(boot.showing());
    boot.start(false);
    boot.finish();
    clock.advance(2s);
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(clock.sleepers(), 0);
}

TEST(BootLook, WordmarkAndBarAppearOnlyPastTheirThresholds)
{
    using namespace boot_look;
    EXPECT_EQ(wordmarkOpacity(0), 0);
    EXPECT_EQ(wordmarkOpacity(0.12), 0);
    EXPECT_GT(wordmarkOpacity(0.13), 0);
    EXPECT_DOUBLE_EQ(wordmarkOpacity(0.56), 0.5);
    EXPECT_EQ(wordmarkOpacity(1), 1);
    EXPECT_EQ(wordmarkOpacity(1.08), 1); // a spring's overshoot stays opaque

    EXPECT_FALSE(barVisible(0.35));
    EXPECT_TRUE(barVisible(0.36));
    EXPECT_EQ(barWidth(0), 1);
    EXPECT_EQ(barWidth(0.001), 1);
    EXPECT_DOUBLE_EQ(barWidth(0.5), 95);
    EXPECT_DOUBLE_EQ(barWidth(1), 190);

    EXPECT_DOUBLE_EQ(letterSpacing(0), 5);
    EXPECT_DOUBLE_EQ(letterSpacing(1), 2);
    EXPECT_DOUBLE_EQ(ringScale(0), 0.92);
    EXPECT_DOUBLE_EQ(logoScale(0), 0.82);
    EXPECT_DOUBLE_EQ(logoScale(1), 1);
}

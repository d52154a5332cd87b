// The launch splash: when it shows, its one ending by timeline or tap, the picture along the phase, and its
// painted lights.

#include "app/kit/boot_animation.h"
#include "app/kit/boot_pictures.h"
#include "platform/clock.h"

#include <QImage>
#include <QPainter>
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
    clock.setCoarseEarliness(0.05); // the system may end a plain sleep early; the hold lasts its time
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

namespace {

// The picture an item paints at `size`, on a transparent ground.
template<typename Item>
QImage painted(Item &item, QSizeF size)
{
    item.setSize(size);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

} // namespace

TEST(BootPictures, TheGlowReachesPastItsShapeAndFadesOutToThePicturesEdge)
{
    BootGlowItem glow;
    glow.setShapeSize({96, 96});
    glow.setGlowRadius(18);
    glow.setSpread(0.05);
    glow.setCornerRadius(40);
    glow.setColor(QColor(255, 51, 68, 128));
    // The picture holds the shape and, on every side, the glow and the corner.
    EXPECT_DOUBLE_EQ(glow.implicitWidth(), 96 + 2 * (18 + 40));
    EXPECT_DOUBLE_EQ(glow.implicitHeight(), 96 + 2 * (18 + 40));
    // A corner past what the shape and the glow allow is drawn as the most they allow.
    glow.setCornerRadius(500);
    EXPECT_DOUBLE_EQ(glow.implicitWidth(), 96 + 2 * (18 + 48 + 18));
    glow.setCornerRadius(40);

    const QImage image = painted(glow, {glow.implicitWidth(), glow.implicitHeight()});
    const int middle = image.width() / 2;
    EXPECT_NEAR(qAlpha(image.pixel(middle, middle)), 128, 2);
    EXPECT_EQ(qAlpha(image.pixel(0, middle)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // It fades without a step from the middle out to the edge, and its corners are weaker than its sides.
    for (int x = 1; x < middle; ++x)
        EXPECT_LE(qAlpha(image.pixel(x - 1, middle)), qAlpha(image.pixel(x, middle))) << x;
    EXPECT_LT(qAlpha(image.pixel(30, 30)), qAlpha(image.pixel(30, middle)));
}

TEST(BootPictures, TheBackdropsLightFadesFromItsMiddleToNothingAtItsRadius)
{
    BootBackdropItem backdrop;
    backdrop.setInnerColor(QColor(255, 51, 68, 61));
    backdrop.setMiddleColor(QColor(100, 210, 255, 15));
    backdrop.setLightRadius(100);
    const QImage image = painted(backdrop, {300, 300});
    EXPECT_NEAR(qAlpha(image.pixel(150, 150)), 61, 2);
    EXPECT_NEAR(qAlpha(image.pixel(200, 150)), 15, 2);
    EXPECT_EQ(qAlpha(image.pixel(255, 150)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

// Layout and motion preferences: defaults for absent and wrong-typed values, the setters, the combined
// reduce-motion rule, and the two gesture rules.

#include "fake_portal.h"
#include "test_support.h"

#include "app/theme/layout_preferences.h"
#include "app/theme/motion_settings.h"
#include "platform/color_scheme.h"
#include "platform/settings.h"

#include <QDBusConnection>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;

namespace {

TEST(LayoutPreferences, LoadsWithDefaultsAndStoresWhatIsSet)
{
    Settings settings{QString()};
    // A text under a key that should hold a flag: it counts as absent, so the default false
    // applies even though the text says "true".
    settings.setText(u"layout.forceWide.v1"_qs, u"true"_qs);
    LayoutPreferences layout(settings);
    EXPECT_FALSE(layout.forceWide());
    EXPECT_EQ(settings.text(u"layout.forceWide.v1"_qs), u"true"_qs); // left as it is until set

    QSignalSpy spy(&layout, &LayoutPreferences::forceWideChanged);
    layout.setForceWide(true);
    EXPECT_TRUE(layout.forceWide());
    // The setter replaces the text of the wrong type with a real flag.
    EXPECT_EQ(settings.flag(u"layout.forceWide.v1"_qs), true);
    EXPECT_EQ(spy.count(), 1);
    // A second object on the same settings shows that the value was stored and not just kept in
    // the first one.
    LayoutPreferences reloaded(settings);
    EXPECT_TRUE(reloaded.forceWide());
    EXPECT_EQ(rawValue(OrvaneLayoutMode::WidePhone), u"widePhone"_qs);
}

TEST(MotionSettings, LoadsWithDefaults)
{
    struct Case
    {
        std::function<void(Settings &)> store;
        bool cardTilt;
        bool reduce;
    };
    // Integer 0 and the text "yes" are there because a loose conversion would turn them into false
    // and true; being of the wrong type, they leave the defaults of tilt on and reduce off.
    const Case cases[] = {
        {[](Settings &) {}, true, false},
        {[](Settings &s) { s.setFlag(u"motion.card3d.v1"_qs, false); }, false, false},
        {[](Settings &s) { s.setInteger(u"motion.card3d.v1"_qs, 0); }, true, false},
        {[](Settings &s) { s.setFlag(u"motion.reduce.v1"_qs, true); }, true, true},
        {[](Settings &s) { s.setText(u"motion.reduce.v1"_qs, u"yes"_qs); }, true, false},
    };
    for (const Case &c : cases) {
        Settings settings{QString()};
        // Stored before the object is built, so this tests loading and not the reaction to a later
        // change.
        c.store(settings);
        MotionSettings motion(settings, nullptr);
        EXPECT_EQ(motion.cardTilt(), c.cardTilt);
        EXPECT_EQ(motion.reduceMotion(), c.reduce);
        // Tilt needs its own switch on and motion not reduced: the fourth case has cardTilt true
        // and reduce true, so it is inactive.
        EXPECT_EQ(motion.tiltActive(), c.cardTilt && !c.reduce);
    }
}

TEST(MotionSettings, SettersPublishAndStore)
{
    Settings settings{QString()};
    MotionSettings motion(settings, nullptr);
    QSignalSpy spy(&motion, &MotionSettings::changed);
    motion.setCardTilt(false);
    EXPECT_EQ(settings.flag(u"motion.card3d.v1"_qs), false);
    motion.setReduceMotionSwitch(true);
    EXPECT_EQ(settings.flag(u"motion.reduce.v1"_qs), true);
    EXPECT_TRUE(motion.reduceMotion());
    // One signal for each setter, although each also writes a setting that the object itself
    // watches.
    EXPECT_EQ(spy.count(), 2);
    // A write from elsewhere (the settings screen's switch) shows too.
    settings.setFlag(u"motion.reduce.v1"_qs, false);
    // Checked without a turn of the event loop, so the write must take effect during setFlag()
    // itself.
    EXPECT_FALSE(motion.reduceMotion());
    EXPECT_EQ(spy.count(), 3);
}

TEST(MotionSettings, TheDesktopCanReduceMotion)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus; scripts/test runs these tests inside one";
    test::FakePortal portal;
    ASSERT_TRUE(portal.registered());
    // The desktop's key has the opposite sense: animations enabled means motion is not reduced.
    portal.set(u"org.gnome.desktop.interface"_qs, u"enable-animations"_qs, true);
    DesktopAppearance desktop(portal.service());
    // reduceMotion() holds no value until the portal has answered, so waiting for one separates
    // "not reduced" from "not known yet".
    ASSERT_TRUE(test::waitUntil([&] { return desktop.reduceMotion().has_value(); }));

    Settings settings{QString()};
    MotionSettings motion(settings, &desktop);
    EXPECT_FALSE(motion.reduceMotion());
    QSignalSpy spy(&motion, &MotionSettings::changed);
    portal.set(u"org.gnome.desktop.interface"_qs, u"enable-animations"_qs, false, true);
    ASSERT_TRUE(test::waitUntil([&] { return spy.count() == 1; }));
    EXPECT_TRUE(motion.systemReduceMotion());
    EXPECT_TRUE(motion.reduceMotion());
    // The desktop's wish does not touch the user's own switch; reduceMotion() is true here through
    // the desktop alone.
    EXPECT_FALSE(motion.reduceMotionSwitch());
    // The tilt setting is still at its default of on, so it is the desktop's answer that stops the
    // tilt.
    EXPECT_FALSE(motion.tiltActive());
}

TEST(Gestures, HorizontalSwipeStep)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        double dx, dy, threshold;
        int step;
    };
    // A move to the left gives 1 and to the right -1. The threshold itself counts: 45 steps, 44
    // does not. The move must also be clearly sideways: 60 across with 30 down steps, with 50 down
    // it does not. No movement gives 0 even for a threshold of zero or below, and so does a NaN or
    // infinite distance.
    const Case cases[] = {
        {-60, 30, 45, 1}, {60, 30, 45, -1}, {44, 0, 45, 0},  {45, 0, 45, -1},  {60, 50, 45, 0},
        {0, 0, 0, 0},     {0, 0, -5, 0},    {nan, 0, 45, 0}, {-inf, 0, 45, 0}, {-60, inf, 45, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(horizontalSwipeStep(c.dx, c.dy, c.threshold), c.step) << c.dx << ", " << c.dy << ", " << c.threshold;
}

TEST(Gestures, StripIndex)
{
    struct Case
    {
        int count;
        double x, width;
        int index;
    };
    // The cases fit a strip with an inset of 8 on both sides: (336 - 16) / 5 = 64 per item, so x =
    // 71 is still item 0, 72 starts item 1, and 200 gives (200 - 8) / 64 = 3. Positions beyond the
    // ends go to the first or last item. Widths of 16 and 12 leave no room for items and give 0,
    // as does NaN.
    const Case cases[] = {
        {5, 8, 336, 0},   {5, 71, 336, 0},
        {5, 72, 336, 1},  {5, 200, 336, 3},
        {5, 400, 336, 4}, {5, -20, 336, 0},
        {1, 100, 336, 0}, {5, 100, 16, 0},
        {5, 100, 12, 0},  {5, std::numeric_limits<double>::quiet_NaN(), 336, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stripIndex(c.count, c.x, c.width), c.index) << c.count << ", " << c.x << ", " << c.width;
}

} // namespace

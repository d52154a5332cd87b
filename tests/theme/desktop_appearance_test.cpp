// The desktop's light or dark preference and its wish for less motion, read from a settings portal on
// the session bus, followed through its change signal, and "no preference" without a portal.

#include "fake_portal.h"
#include "test_support.h"

#include "platform/color_scheme.h"

#include <QDBusConnection>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;
using Scheme = DesktopAppearance::Scheme;

namespace {

const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString interface = QStringLiteral("org.gnome.desktop.interface");

class DesktopAppearanceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no D-Bus session bus; scripts/test runs these tests inside one";
    }
};

TEST_F(DesktopAppearanceTest, ReadsTheSchemeFromEitherPortalVersion)
{
    for (bool modern : {true, false}) {
        SCOPED_TRACE(modern ? "ReadOne" : "Read");
        test::FakePortal portal(modern);
        ASSERT_TRUE(portal.registered());
        portal.set(appearance, u"color-scheme"_qs, 2u);
        DesktopAppearance desktop(portal.service());
        EXPECT_TRUE(test::waitUntil([&] { return desktop.scheme() == Scheme::Light; }));
        EXPECT_FALSE(desktop.reduceMotion()); // the portal names no motion setting
    }
}

TEST_F(DesktopAppearanceTest, FollowsChanges)
{
    test::FakePortal portal;
    ASSERT_TRUE(portal.registered());
    portal.set(appearance, u"color-scheme"_qs, 1u);
    DesktopAppearance desktop(portal.service());
    ASSERT_TRUE(test::waitUntil([&] { return desktop.scheme() == Scheme::Dark; }));
    QSignalSpy schemeSpy(&desktop, &DesktopAppearance::schemeChanged);
    portal.set(appearance, u"color-scheme"_qs, 0u, true);
    EXPECT_TRUE(test::waitUntil([&] { return desktop.scheme() == Scheme::NoPreference; }));
    EXPECT_EQ(schemeSpy.count(), 1);

    QSignalSpy motionSpy(&desktop, &DesktopAppearance::reduceMotionChanged);
    portal.set(interface, u"enable-animations"_qs, false, true);
    EXPECT_TRUE(test::waitUntil([&] { return desktop.reduceMotion() == true; }));
    portal.set(interface, u"enable-animations"_qs, true, true);
    EXPECT_TRUE(test::waitUntil([&] { return desktop.reduceMotion() == false; }));
    EXPECT_EQ(motionSpy.count(), 2);
    // The appearance group's own preference counts as well as the animation switch.
    portal.set(appearance, u"reduced-motion"_qs, 1u, true);
    EXPECT_TRUE(test::waitUntil([&] { return desktop.reduceMotion() == true; }));
    // Settings of other groups leave it alone.
    portal.set(u"org.example.other"_qs, u"color-scheme"_qs, 2u, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(desktop.scheme(), Scheme::NoPreference);
}

TEST_F(DesktopAppearanceTest, ValuesOfTheWrongKindCountAsNoPreference)
{
    test::FakePortal portal;
    ASSERT_TRUE(portal.registered());
    portal.set(appearance, u"color-scheme"_qs, u"dark"_qs);
    portal.set(interface, u"enable-animations"_qs, 0u);
    DesktopAppearance desktop(portal.service());
    ASSERT_TRUE(test::waitUntil([&] { return portal.reads() >= 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(desktop.scheme(), Scheme::NoPreference);
    EXPECT_FALSE(desktop.reduceMotion());
}

TEST_F(DesktopAppearanceTest, WithoutAPortalThereIsNoPreference)
{
    DesktopAppearance desktop(test::absentService());
    // The failed calls come back at once; nothing changes after them.
    QSignalSpy spy(&desktop, &DesktopAppearance::schemeChanged);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(desktop.scheme(), Scheme::NoPreference);
    EXPECT_FALSE(desktop.reduceMotion());
    EXPECT_EQ(spy.count(), 0);
}

} // namespace

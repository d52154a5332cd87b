// The palette store publishes the moment an appearance setting changes, whoever writes it, and at no
// other time; and the actions of the appearance settings write what they should.

#include "fake_portal.h"
#include "test_support.h"

#include "app/theme/palette_store.h"
#include "platform/color_scheme.h"
#include "platform/settings.h"

#include <QDBusConnection>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The members are built in this order: the store needs the settings, and the spy needs the store.
// GoogleTest makes a new fixture for each test, so the count starts at zero every time. The store
// gets no desktop here.
class PaletteStoreTest : public testing::Test
{
protected:
    Settings settings{QString()};
    OrvanePaletteStore store{settings, nullptr};
    QSignalSpy spy{&store, &OrvanePaletteStore::changed};
};

TEST_F(PaletteStoreTest, StartsFromTheStoredSettings)
{
    // A second store, because the fixture's own was built before anything was written; that one
    // serves below to check the defaults.
    Settings stored{QString()};
    stored.setText(u"appearance.theme"_qs, u"midnight"_qs);
    stored.setText(u"appearance.mode"_qs, u"light"_qs);
    OrvanePaletteStore fromStored(stored, nullptr);
    EXPECT_EQ(fromStored.theme(), u"midnight"_qs);
    EXPECT_EQ(fromStored.mode(), u"light"_qs);
    EXPECT_EQ(fromStored.palette(), lightPalette(OrvaneTheme::Midnight));
    EXPECT_EQ(fromStored.preferredScheme(), u"light"_qs);

    EXPECT_EQ(store.theme(), u"blackRed"_qs);
    EXPECT_EQ(store.palette(), darkPalette(OrvaneTheme::BlackRed));
    EXPECT_TRUE(store.blackFamily());
}

TEST_F(PaletteStoreTest, EveryAppearanceKeyRepublishesAtOnce)
{
    struct Write
    {
        const char *what;
        std::function<void(Settings &)> write;
    };
    // The writes pile up in one settings object, so their order matters: the colours come after
    // custom is switched on, and the last entry removes the key that the entry before it stored.
    const Write writes[] = {
        {"theme", [](Settings &s) { s.setText(u"appearance.theme"_qs, u"aurora"_qs); }},
        {"mode", [](Settings &s) { s.setText(u"appearance.mode"_qs, u"light"_qs); }},
        {"custom on", [](Settings &s) { s.setFlag(u"appearance.custom.enabled"_qs, true); }},
        {"accent", [](Settings &s) { s.setText(u"appearance.custom.accent"_qs, u"00FF00"_qs); }},
        {"background", [](Settings &s) { s.setText(u"appearance.custom.background"_qs, u"101010"_qs); }},
        {"panel", [](Settings &s) { s.setText(u"appearance.custom.panel"_qs, u"202020"_qs); }},
        {"text", [](Settings &s) { s.setText(u"appearance.custom.text"_qs, u"EEEEEE"_qs); }},
        {"secondary", [](Settings &s) { s.setText(u"appearance.custom.secondary"_qs, u"0000FF"_qs); }},
        {"key removed", [](Settings &s) { s.remove(u"appearance.custom.secondary"_qs); }},
    };
    int expected = 0;
    for (const Write &w : writes) {
        SCOPED_TRACE(w.what);
        w.write(settings);
        // No event loop turn between the write and the check: the new palette is there at once.
        EXPECT_EQ(spy.count(), ++expected);
        // The revision moves in step with the signal: 1 after the theme write, 9 after the
        // removal.
        EXPECT_EQ(store.revision(), expected);
    }
    // The palette reached through nine single updates must equal one worked out afresh from the
    // same settings. Without a desktop the scheme is NoPreference.
    EXPECT_EQ(store.palette(),
              currentPalette(AppearanceSettings::read(settings), DesktopAppearance::Scheme::NoPreference));
    EXPECT_EQ(store.accent(), QColor(0, 255, 0));
    // With its key removed, the secondary colour is back at its default instead of the 0000FF
    // written earlier.
    EXPECT_EQ(store.secondary(), colorFromHex(u"FF7788"));
}

TEST_F(PaletteStoreTest, OtherWritesPublishNothing)
{
    settings.setText(u"appearance.mode"_qs, u"dark"_qs);
    // One real change first, so that the count of 1 at the end shows the spy was listening and
    // that the later writes added nothing.
    ASSERT_EQ(spy.count(), 1);
    settings.setText(u"appearance.mode"_qs, u"dark"_qs);     // the value it already has
    settings.setReal(u"player.position.42"_qs, 12.5);        // any other key
    settings.setText(u"appearance.custom.glow"_qs, u"x"_qs); // not one of the eight
    // Shares the "appearance." prefix, so matching on the prefix alone would publish here.
    settings.setText(u"appearance.icon.v1"_qs, u"noir"_qs);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(PaletteStoreTest, SelectingAThemeTurnsCustomOffAndTheModeBack)
{
    // Custom colours and the light mode are set first so that selectTheme() has both to undo;
    // otherwise the checks on them would pass by default.
    settings.setFlag(u"appearance.custom.enabled"_qs, true);
    settings.setText(u"appearance.mode"_qs, u"light"_qs);
    QSignalSpy picked(&store, &OrvanePaletteStore::themeSelected);
    store.selectTheme(u"jade"_qs);
    EXPECT_EQ(settings.flag(u"appearance.custom.enabled"_qs), false);
    EXPECT_EQ(settings.text(u"appearance.theme"_qs), u"jade"_qs);
    EXPECT_EQ(settings.text(u"appearance.mode"_qs), u"theme"_qs);
    // The dark palette of the new theme shows that neither the custom colours nor the light mode
    // is still in force.
    EXPECT_EQ(store.palette(), darkPalette(OrvaneTheme::Jade));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toString(), u"jade"_qs);
    // The same theme again still announces the pick (the icon may have to follow).
    store.selectTheme(u"jade"_qs);
    EXPECT_EQ(picked.count(), 2);
}

TEST_F(PaletteStoreTest, CustomColoursApplyAtOnceAndReset)
{
    store.setCustomEnabled(true);
    // The alpha of 80 is dropped: the stored text has six digits, and the colour read back is
    // opaque.
    store.setCustomColor(u"background"_qs, QColor(0xFA, 0xFA, 0xFA, 80));
    EXPECT_EQ(settings.text(u"appearance.custom.background"_qs), u"FAFAFA"_qs);
    EXPECT_EQ(store.background(), QColor(0xFA, 0xFA, 0xFA));
    EXPECT_TRUE(store.customContrastLow()); // default near-white text on a near-white ground
    // An unknown part name is ignored, so no stray key ends up in the settings.
    store.setCustomColor(u"nonsense"_qs, Qt::red);
    EXPECT_FALSE(settings.contains(u"appearance.custom.nonsense"_qs));

    store.resetCustomColors();
    // The reset brings back the default colours but leaves the custom switch on, so the result is
    // the default custom palette and not that of the theme.
    EXPECT_EQ(store.palette(), customPalette(CustomColors()));
    EXPECT_FALSE(store.customContrastLow());
    EXPECT_TRUE(store.customEnabled());
    // With custom colours off no warning shows, whatever the colours.
    store.setCustomColor(u"text"_qs, QColor(Qt::black));
    // Black text on the default black ground would be low contrast, so it is the switch alone that
    // silences the warning.
    store.setCustomEnabled(false);
    EXPECT_FALSE(store.customContrastLow());
}

TEST(PaletteStoreDesktop, SystemModeFollowsTheDesktop)
{
    // Checked before the portal is built, so that a machine without a bus skips the test instead
    // of failing on registered().
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no D-Bus session bus; scripts/test runs these tests inside one";
    test::FakePortal portal;
    ASSERT_TRUE(portal.registered());
    // Set without an announcement and before the reader exists, so the reader can learn this value
    // only by asking for it.
    portal.set(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, 1u);
    DesktopAppearance desktop(portal.service());
    // The answer comes over the bus, hence the wait; the store below then starts with a known
    // desktop scheme.
    ASSERT_TRUE(test::waitUntil([&] { return desktop.scheme() == DesktopAppearance::Scheme::Dark; }));

    Settings settings{QString()};
    settings.setText(u"appearance.theme"_qs, u"ember"_qs);
    OrvanePaletteStore store(settings, &desktop);
    QSignalSpy spy(&store, &OrvanePaletteStore::changed);
    // Not in system mode: a desktop change publishes nothing.
    portal.set(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, 2u, true);
    // Waiting until the change has arrived gives the zero count below its meaning; checked
    // earlier, it would pass merely because the signal was still on its way.
    ASSERT_TRUE(test::waitUntil([&] { return desktop.scheme() == DesktopAppearance::Scheme::Light; }));
    EXPECT_EQ(spy.count(), 0);

    store.setMode(u"system"_qs);
    // The desktop already stands at Light, so switching to system mode publishes once and gives
    // the light palette without another signal.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(store.light());
    // In system mode the store names no scheme of its own, unlike the explicit light mode, which
    // gives "light".
    EXPECT_TRUE(store.preferredScheme().isEmpty());
    portal.set(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, 1u, true);
    // The second publish comes from the desktop signal alone, as no setting is written here.
    EXPECT_TRUE(test::waitUntil([&] { return spy.count() == 2; }));
    EXPECT_EQ(store.palette(), darkPalette(OrvaneTheme::Ember));
}

} // namespace

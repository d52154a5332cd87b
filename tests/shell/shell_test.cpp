// The sections and the phone root's state and refresh rules.

#include "../client/client_fixture.h"

#include "app/shell/layout_chooser.h"
#include "app/shell/phone_root.h"
#include "app/shell/sections.h"
#include "app/shell/tab_strip.h"
#include "platform/language.h"

#include <QTest>

using namespace orvane;
using namespace orvane::test;

// The titles double as keys: sectionFromRaw finds a section by the same rawValue that this list
// compares. Renaming or moving one therefore changes lookups and row numbers, not just a label.
TEST(Sections, NineInOrderKnownOnlyByTheirExactTitles)
{
    QStringList titles;
    for (const SectionInfo &info : allSections())
        titles.append(QLatin1String(info.rawValue));
    EXPECT_EQ(titles,
              (QStringList{"Home", "For You", "Search", "HU Subs", "Seasonal", "Subtitles", "Alerts", "Downloads",
                           "Profile"}));
    // The enumerator and the title differ, so the lookup must go by the title. The match is exact,
    // and the lower-case "home" below finds nothing.
    EXPECT_EQ(sectionFromRaw(u"HU Subs"), OrvaneSection::Hungarian);
    EXPECT_FALSE(sectionFromRaw(u"home"));
    EXPECT_EQ(symbol(OrvaneSection::Alerts), QStringLiteral("bell.badge.fill"));

    Settings settings{QString()};
    setLanguageSettings(&settings);
    // Set before the model is made, so that the first label read from it is already Hungarian.
    setAppLanguage(AppLanguage::Hungarian);
    SectionListModel model;
    EXPECT_EQ(model.data(model.index(0), ListTraits<SectionRow>::LabelRole).toString(), QStringLiteral("Főoldal"));
    setAppLanguage(AppLanguage::English);
    // The model is told to refresh after the switch, and the labels read from then on are English.
    // Row 6, counted from zero, is Alerts in the order above.
    model.refresh();
    EXPECT_EQ(model.data(model.index(6), ListTraits<SectionRow>::LabelRole).toString(), QStringLiteral("Alerts"));
    // The language code was handed the address of a local object, so it has to let go of it before
    // settings is destroyed at the end of this test.
    setLanguageSettings(nullptr);
}

TEST(Sections, OnlyTheAlertsRowCountsTheFollowedSeriesAndOnlyWhenThereAreSome)
{
    SectionListModel model;
    // Gathers the badge of every row, top to bottom, with an empty string where a row shows none.
    const auto badges = [&] {
        QStringList shown;
        for (int row = 0; row < model.count(); ++row)
            shown.append(model.data(model.index(row), ListTraits<SectionRow>::BadgeRole).toString());
        return shown;
    };
    // Joined without a separator, the badges give an empty string only if no row has one. A check
    // of row 6 alone would miss a badge that turned up elsewhere.
    EXPECT_EQ(badges().join(QString()), QString());
    model.setFollowed(1);
    EXPECT_EQ(badges()[6], QStringLiteral("1"));
    // With row 6 known to be "1", a joined text of just "1" proves the other rows empty.
    EXPECT_EQ(badges().join(QString()), QStringLiteral("1"));
    model.setFollowed(12);
    EXPECT_EQ(badges()[6], QStringLiteral("12"));
    // Going back to zero takes the badge away; it does not leave a "0".
    model.setFollowed(0);
    EXPECT_EQ(badges()[6], QString());
}

TEST(PhoneRoot, OfflineModeRule)
{
    struct Case
    {
        bool device, network, error, emptyTrending, offline;
    };
    // Either of the first two flags is enough by itself. A load error counts only together with an
    // empty trending list: the third row has the empty list alone and the fifth the error alone,
    // and both stay online.
    const Case cases[] = {
        {true, false, false, false, true}, {false, true, false, false, true},  {false, false, false, true, false},
        {false, false, true, true, true},  {false, false, true, false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PhoneRootModel::computeOfflineMode(c.device, c.network, c.error, c.emptyTrending), c.offline);
}

// Builds the phone root on the client fixture's catalogue and API. Its widget callback only
// records what it is asked for, so a test can count the reloads and see their kinds.
class PhoneRootTest : public ClientFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, because the services below are made from its catalog and api.
        ClientFixture::SetUp();
        root = std::make_unique<PhoneRootModel>(
            PhoneRootModel::Services{*catalog, *api, connectivity, clock, background,
                                     [this](const QStringList &kinds) { widgetReloads.append(kinds); }});
    }
    void TearDown() override
    {
        // Undone in the reverse order: the background work is stopped while the root still exists,
        // then the root goes, and only then the catalogue and API that it refers to.
        background.cancelAll();
        root.reset();
        ClientFixture::TearDown();
    }
    qsizetype catalogueLoads() const
    {
        return standin->requests(QStringLiteral("service"), QStringLiteral("/api/hu-catalog")).size();
    }

    TaskScope background;
    // One entry for each time the root asked, holding the kinds named in that request.
    QList<QStringList> widgetReloads;
    std::unique_ptr<PhoneRootModel> root;
};

TEST_F(PhoneRootTest, PagesAreBuiltOnFirstSelectionAndKept)
{
    EXPECT_EQ(root->visitedTabs(), 1);
    root->select(1);
    root->select(0);
    // There is no such tab, so the selection is ignored and tab 0 stays current.
    root->select(7);
    EXPECT_EQ(root->tab(), 0);
    // Leaving tab 1 does not forget it, while tab 2, never selected, is still not built.
    EXPECT_TRUE(root->isVisited(1));
    EXPECT_FALSE(root->isVisited(2));
}

TEST_F(PhoneRootTest, ActivationReloadsOnlyACatalogueOlderThanFiveMinutes)
{
    // Shown before the window has drawn its first frame, the root waits for that frame to refresh.
    root->shown();
    QTest::qWait(100); // a load started now would be counted within this stretch
    EXPECT_EQ(catalogueLoads(), 0);
    root->windowDrawn();
    // The request is counted before its reply is in, so the wait also covers the end of loading;
    // updated() is read right after.
    ASSERT_TRUE(waitUntil([&] { return catalogueLoads() == 1 && !catalog->loading(); }));
    // Exactly at the limit the catalogue is still fresh enough. One second more, further down,
    // makes it reload.
    clock.setNow(catalog->updated()->addSecs(PhoneRootModel::reloadAfterSeconds));
    root->activated();
    QTest::qWait(200); // and no reload is asked for within this stretch
    EXPECT_EQ(catalogueLoads(), 1);
    EXPECT_TRUE(widgetReloads.isEmpty());
    clock.setNow(catalog->updated()->addSecs(PhoneRootModel::reloadAfterSeconds + 1));
    root->activated();
    EXPECT_TRUE(waitUntil([&] { return catalogueLoads() == 2; }));
    // The widgets are asked too, the four kinds in their order.
    EXPECT_EQ(widgetReloads,
              (QList<QStringList>{{QStringLiteral("OrvaneLatestEpisodes"), QStringLiteral("OrvaneNewReleases"),
                                   QStringLiteral("OrvaneTrending"), QStringLiteral("OrvaneSubtitleRadar")}}));
}

TEST_F(PhoneRootTest, AnUnreachableServiceFallsBackToTheSavedEpisodes)
{
    // Starts away from the first tab, so that the jump to tab 0 can be seen.
    root->select(3);
    // Each fault is spent after one request, so the first load fails and the second, with nothing
    // more set up, succeeds.
    for (const char *path : {"/api/home-live", "/api/hu-catalog", "/api/metadata/graphql"})
        standin->setFault({.path = QString::fromLatin1(path), .status = 503, .times = 1});
    standin->setFault(
        {.host = QStringLiteral("anilist"), .path = QStringLiteral("/graphql"), .status = 503, .times = 1});
    await(catalog->load({}));
    EXPECT_TRUE(root->offlineMode());
    EXPECT_EQ(root->tab(), 0);
    // The next good load ends the fallback.
    await(catalog->load({}));
    EXPECT_FALSE(root->offlineMode());
}

TEST(TabStrip, PlacesThePillAndFindsTheSlotUnderTheFinger)
{
    // At 390 the bar takes the full width: (390 - 16) / 5 gives slots of 74.8, and a pill is 8
    // narrower. The first pill starts at 12 and the fifth four slots on, 12 + 4 * 74.8 = 311.2.
    const TabStripGeometry phone{390};
    EXPECT_DOUBLE_EQ(phone.barWidth(), 390);
    EXPECT_DOUBLE_EQ(phone.inset(), 0);
    EXPECT_NEAR(phone.slotWidth(), 74.8, 1e-9);
    EXPECT_NEAR(phone.pillWidth(), 66.8, 1e-9);
    EXPECT_NEAR(phone.pillX(0), 12, 1e-9);
    EXPECT_NEAR(phone.pillX(4), 311.2, 1e-9);

    // The bar stops growing at 620 and is centred: (700 - 620) / 2 = 40 on each side. Its slots
    // are (620 - 16) / 5 = 120.8 wide, so the finger below is put at 40 + 8 + 302 = 350, the
    // middle of slot 2.
    const TabStripGeometry wide{700};
    EXPECT_DOUBLE_EQ(wide.barWidth(), 620);
    EXPECT_DOUBLE_EQ(wide.inset(), 40);
    EXPECT_EQ(TabStripGeometry::highlighted(wide.positionAt(40 + 8 + wide.slotWidth() * 2.5)), 2);
    // A finger beyond either end holds on to the nearest slot, the first or the last.
    EXPECT_EQ(TabStripGeometry::highlighted(wide.positionAt(0)), 0);
    EXPECT_EQ(TabStripGeometry::highlighted(wide.positionAt(10000)), 4);
    EXPECT_EQ(TabStripGeometry{10}.positionAt(5), 0); // no room for slots

    EXPECT_DOUBLE_EQ(TabStripGeometry::pillTilt(2), 0);
    // The tilt grows with the distance from a slot: 0.4 of the way gives 9.6, and resting on a
    // slot gives none.
    EXPECT_DOUBLE_EQ(TabStripGeometry::pillTilt(2.4), 0.4 * 24);
    // Halfway between two slots counts as the later one.
    EXPECT_DOUBLE_EQ(TabStripGeometry::highlighted(2.5), 3);
    EXPECT_TRUE(TabStrip::isScrub(30, 10));
    EXPECT_FALSE(TabStrip::isScrub(12, 10));

    // Set on the last tab before the bar has its width, the pill still lands under that tab.
    TabStrip strip;
    strip.setPosition(4);
    strip.setWidth(390);
    EXPECT_NEAR(strip.pillOffset(), 311.2, 1e-9);
    // A new width moves the pill without a new call to setPosition, since the strip keeps the
    // position and works out the offset from it.
    strip.setWidth(700);
    EXPECT_NEAR(strip.pillOffset(), TabStripGeometry{700}.pillX(4), 1e-9);
}

TEST(LayoutChoice, FirstMatchingRuleWins)
{
    using M = OrvaneLayoutMode;
    // Names for the first column, so that the rows can be read without counting booleans.
    const bool qa = true;
    const bool plain = false;
    struct Case
    {
        bool widePhone;
        DeviceIdiom idiom;
        SizeClass size;
        bool forceWide;
        M expected;
    };
    // In order: the wide-phone switch beats even a pad, a pad beats size and preference, then a
    // regular width or the forced preference each make a phone wide, and what is left is the plain
    // phone. The first two rows also satisfy later rules, so they fail if the order changes.
    const Case cases[] = {
        {qa, DeviceIdiom::Pad, SizeClass::Regular, true, M::WidePhone},
        {plain, DeviceIdiom::Pad, SizeClass::Compact, true, M::Pad},
        {plain, DeviceIdiom::Phone, SizeClass::Regular, false, M::WidePhone},
        {plain, DeviceIdiom::Phone, SizeClass::Compact, true, M::WidePhone},
        {plain, DeviceIdiom::Phone, SizeClass::Compact, false, M::Phone},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chooseLayout(c.widePhone, c.idiom, c.size, c.forceWide), c.expected);
    // Both limits belong to the larger side: 700 is already regular and 600 is already a pad.
    EXPECT_EQ(horizontalSizeClass(699.5), SizeClass::Compact);
    EXPECT_EQ(horizontalSizeClass(700), SizeClass::Regular);
    EXPECT_EQ(idiomFor(599), DeviceIdiom::Phone);
    EXPECT_EQ(idiomFor(600), DeviceIdiom::Pad);
}

TEST(LayoutChoice, AWindowThatGrowsSwitchesRootsAtOnce)
{
    Settings settings{QString()};
    LayoutPreferences preferences(settings);
    LayoutChooser chooser(preferences, LaunchOptions{}, DeviceIdiom::Phone);
    chooser.setWindowWidth(390);
    EXPECT_EQ(chooser.modeText(), QStringLiteral("phone"));
    // 844 is past the 700 where a width turns regular, so the phone goes wide as soon as the width
    // is set.
    chooser.setWindowWidth(844);
    EXPECT_EQ(chooser.modeText(), QStringLiteral("widePhone"));
    chooser.setWindowWidth(390);
    // The chooser follows the preference itself; no new width has to be set for the change to
    // show.
    preferences.setForceWide(true);
    EXPECT_EQ(chooser.modeText(), QStringLiteral("widePhone"));

    // New windows open at the device's own shape, never larger than the screen.
    EXPECT_EQ(chooser.preferredWidth(), 390);
    LayoutChooser pad(preferences, LaunchOptions{}, DeviceIdiom::Pad, QSize(1024, 768));
    EXPECT_EQ(pad.preferredWidth(), 1024);
    EXPECT_EQ(pad.preferredHeight(), 768);
    // The launch switch alone opens a phone window at the wide shape, 844 across and not 390.
    LayoutChooser sideways(preferences, LaunchOptions{.widePhone = true}, DeviceIdiom::Phone);
    EXPECT_EQ(sideways.preferredWidth(), 844);
}

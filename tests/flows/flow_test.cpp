// Drives the real window with real input events, against the stand-in, and fails on any QML warning:
// the tabs, the rail and the sidebar answer to touch, mouse and keyboard.

#include "flow_support.h"
#include "test_support.h"

#include "app/client/api_client.h"
#include "app/credits/credit_store.h"
#include "app/kit/boot_animation.h"
#include "app/kit/kit_types.h"
#include "app/kit/mesh_backdrop.h"
#include "app/shell/qml_services.h"
#include "app/shell/sections.h"
#include "app/whats-new/whats_new.h"
#include "platform/app_info.h"
#include "platform/directories.h"
#include "platform/settings.h"

#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

TEST_F(Flow, PhoneTabsAnswerMouseTouchAndKeyboard)
{
    PhoneRootModel &phone = *QmlServices::phoneRoot;
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("tab.1")));
    EXPECT_TRUE(waitUntil([&] { return phone.tab() == 1; }));

    static QPointingDevice *touchscreen = QTest::createTouchDevice();
    const QPoint profile = centreOf(QStringLiteral("tab.4"));
    QTest::touchEvent(window, touchscreen).press(0, profile);
    QTest::touchEvent(window, touchscreen).release(0, profile);
    EXPECT_TRUE(waitUntil([&] { return phone.tab() == 4; }));

    // The keyboard reaches every tab: Tab moves the focus (through the Profile page's controls first),
    // Space presses.
    ASSERT_TRUE(tabTo(QStringLiteral("tab.3")));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return phone.tab() == 3; }));
}

TEST_F(Flow, AWideWindowShowsTheRailAndItsSectionsAnswer)
{
    window->resize(900, 420);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("rail.Search")));
    EXPECT_TRUE(waitUntil([&] { return QmlServices::shell->selection() == u"Search"; }));
    window->resize(390, 844);
    EXPECT_TRUE(control(QStringLiteral("tab.0")));
}

// Each section of the wide window's rail, chosen by mouse, shows its first page without a warning.
TEST_F(Flow, EverySectionOfTheRailShowsItsPage)
{
    window->resize(900, 640);
    ASSERT_TRUE(waitUntil([&] { return control(QStringLiteral("rail.Home")) != nullptr; }));
    for (const SectionInfo &section : allSections()) {
        const QString raw = QLatin1String(section.rawValue);
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("rail.") + raw));
        EXPECT_TRUE(waitUntil([&] { return QmlServices::shell->selection() == raw; })) << section.rawValue;
        EXPECT_TRUE(control(QStringLiteral("section.") + raw)) << section.rawValue;
    }
}

TEST_F(Flow, AStillScreenDrawsNoFrames)
{
    // Once the launch has settled (the catalogue loaded, nothing moving), the window draws nothing more.
    ASSERT_TRUE(waitUntil([&] { return QmlServices::catalog->updated() && !QmlServices::catalog->loading(); }));
    int frames = 0;
    const auto counter = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    // The home screen's pictures arrive one by one after the load, each drawn once: settled is a quiet
    // stretch of 700 ms.
    for (int seen = -1, round = 0; seen != frames && round < 20; ++round) {
        seen = frames;
        QTest::qWait(700);
    }
    frames = 0;
    QTest::qWait(1000);
    QObject::disconnect(counter);
    EXPECT_EQ(frames, 0);

    // A change on screen does draw: the counter is not blind.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("tab.2")));
    EXPECT_TRUE(waitUntil([&] { return QmlServices::phoneRoot->tab() == 2; }));
    const auto second = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(QStringLiteral("tab.0")));
    EXPECT_TRUE(waitUntil([&] { return frames > 0; }));
    QObject::disconnect(second);
}

// The app as it moves by default.
class MotionFlow : public Flow
{
protected:
    bool reducedMotion() const override { return false; }
};

TEST_F(MotionFlow, TheBackdropDriftsOnlyWhileMovingAndShown)
{
    auto *backdrop = qobject_cast<OrvaneMesh *>(control(QStringLiteral("backdrop")));
    ASSERT_TRUE(backdrop);
    EXPECT_FALSE(backdrop->ticking()); // the default theme is of the black family
    KitServices::palette->selectTheme(QStringLiteral("aurora"));
    EXPECT_TRUE(backdrop->animated());
    EXPECT_TRUE(backdrop->ticking());
    KitServices::motion->setReduceMotionSwitch(true);
    EXPECT_FALSE(backdrop->ticking());
    KitServices::motion->setReduceMotionSwitch(false);
    EXPECT_TRUE(backdrop->ticking());
    window->hide();
    EXPECT_TRUE(waitUntil([&] { return !backdrop->ticking(); }));
    window->show();
    EXPECT_TRUE(waitUntil([&] { return backdrop->ticking(); }));
}

// A later launch without switches: the splash covers the root until a tap ends it. This version's notes
// were seen at an earlier launch, so What's New does not come over it.
class BootFlow : public Flow
{
protected:
    void SetUp() override
    {
        Directories::keepNewFilesPrivate();
        Settings(Directories::settingsFile()).setFlag(whatsNewSeenKey(appVersion()), true);
        // The splash's hold ends only when the flow moves the clock past it, however long a slow machine
        // takes to lay the root out beneath it.
        clock.holdSleepsOf(BootAnimation::fullHold);
        Flow::SetUp();
    }
    QStringList launchArguments() const override { return {QStringLiteral("orvane")}; }
    bool reducedMotion() const override { return false; }
};

TEST_F(BootFlow, ATapEndsTheSplashAndTheRootAnswersAfterIt)
{
    BootAnimation &boot = *KitServices::boot;
    ASSERT_TRUE(boot.showing());
    QSignalSpy done(&boot, &BootAnimation::done);
    // Under the splash the root is made after the first frame: its tabs are found once laid out.
    ASSERT_TRUE(waitForRest(QStringLiteral("tab.1")));
    const QPoint search = centreOf(QStringLiteral("tab.1"));
    QTest::mouseClick(window, Qt::LeftButton, {}, search);
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(QmlServices::phoneRoot->tab(), 0); // the tap went to the splash, not to the tab below it
    // Once the splash has ended, the tabs take clicks again while its picture fades, and the timeline's own
    // end adds nothing.
    QTest::mouseClick(window, Qt::LeftButton, {}, search);
    EXPECT_EQ(QmlServices::phoneRoot->tab(), 1);
    skipPause(BootAnimation::fullHold);
    EXPECT_EQ(done.count(), 1);
}

// The splash covers the backdrop whole, so a drifting backdrop is neither drawn nor moved under it; it shows
// and drifts as soon as the splash ends, while the picture fades over it.
TEST_F(BootFlow, TheBackdropIsLeftOutUnderTheSplashAndShowsAsItEnds)
{
    auto *backdrop = qobject_cast<OrvaneMesh *>(findItem(window->contentItem(), QStringLiteral("backdrop")));
    ASSERT_TRUE(backdrop);
    KitServices::palette->selectTheme(QStringLiteral("aurora"));
    ASSERT_TRUE(backdrop->animated());
    ASSERT_TRUE(KitServices::boot->showing());
    EXPECT_FALSE(backdrop->isVisible());
    EXPECT_FALSE(backdrop->ticking());
    KitServices::boot->finish();
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_TRUE(backdrop->ticking());
    skipPause(BootAnimation::fullHold);
}

// The shared components over the catalogue.
class GalleryFlow : public Flow
{
protected:
    QStringList launchArguments() const override
    {
        return {QStringLiteral("orvane"), QStringLiteral("--flow-test"), QStringLiteral("--card-gallery")};
    }
};

TEST_F(GalleryFlow, GridCardsCarryTheirIdsAndOpenTheirTitleByMouseAndKeyboard)
{
    ASSERT_TRUE(waitUntil([] { return QmlServices::catalog->titleCount() > 0; }));
    const Anime first = QmlServices::catalog->titlesModel()->at(0);
    QQuickItem *card = control(QStringLiteral("anime.card.%1").arg(first.id));
    ASSERT_TRUE(card);
    // The card lies in the view's content item, in the view, in the grid.
    QQuickItem *grid = card;
    for (int level = 0; level < 3 && grid; ++level)
        grid = grid->parentItem();
    ASSERT_TRUE(grid);
    const QMetaObject *meta = grid->metaObject();
    int opened = -1;
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal && meta->method(i).name() == "opened")
            opened = i;
    }
    ASSERT_GE(opened, 0);
    QSignalSpy spy(grid, ("2" + meta->method(opened).methodSignature()).constData());

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(card->objectName()));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<Anime>().id, first.id);

    card->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(card->property("cardLabel").toString(), cardLabel(first));
}

TEST_F(Flow, SigningInRaisesTheCreditBalanceToTheAccounts)
{
    APIClient &api = root->api();
    ASSERT_TRUE(waitUntil([&] { return api.cookiesRestored() && api.authKind() != APIClient::AuthKind::Unknown; }));
    ASSERT_EQ(root->credits().balance(), 0);
    await(api.signIn(standin->demoEmail(), standin->demoPassword(), {}));
    ASSERT_TRUE(api.user());
    ASSERT_GT(api.user()->credits, 0);
    EXPECT_EQ(root->credits().balance(), api.user()->credits);
    EXPECT_EQ(root->credits().transactions().first().note, "Account balance sync");
}

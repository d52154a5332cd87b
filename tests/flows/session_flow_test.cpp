// The Session Planner room through the real window, opened from the lab hub: a fresh store's figures,
// completed episodes of the ledger going over the daily cap with the warning, a stepper keeping to its end,
// and the device switches writing their keys, all without a QML warning.

#include "lab_room_flow.h"

#include "app/credits/credit_store.h"
#include "platform/settings.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class SessionFlow : public LabRoomFlow
{
};

} // namespace

TEST_F(SessionFlow, TheHubOpensThePlannerWhichCountsCompletedEpisodesAndWritesItsSwitches)
{
    NavigationStackModel *stack = openRoom(QStringLiteral("playback"));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->current()->title(), QStringLiteral("Session Planner"));
    ASSERT_TRUE(waitForRest(QStringLiteral("session.today")));
    EXPECT_EQ(textOf(QStringLiteral("session.today.value")), QStringLiteral("0/4"));
    EXPECT_EQ(textOf(QStringLiteral("session.week.value")), QStringLiteral("0/20"));
    EXPECT_EQ(textOf(QStringLiteral("session.underCap.value")), QStringLiteral("30/30"));
    EXPECT_EQ(textOf(QStringLiteral("session.bedtime.detail")), QStringLiteral("23:00"));
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("session.overCapWarning")));

    // Completed episodes count; a started one does not. The fifth goes over the cap of four.
    root->credits().recordWatch(31, QStringLiteral("Thirty-one"), 1, false, 200, 1440);
    for (int episode = 1; episode <= 4; ++episode)
        root->credits().recordWatch(32, QStringLiteral("Thirty-two"), episode, true, 1440, 1440);
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("session.today.value")) == u"4/4"; }))
        << textOf(QStringLiteral("session.today.value")).toStdString();
    EXPECT_FALSE(findShownItem(window->contentItem(), QStringLiteral("session.overCapWarning")));
    root->credits().recordWatch(32, QStringLiteral("Thirty-two"), 5, true, 1440, 1440);
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("session.today.value")) == u"5/4"; }));
    EXPECT_TRUE(findShownItem(window->contentItem(), QStringLiteral("session.overCapWarning")));
    EXPECT_EQ(textOf(QStringLiteral("session.underCap.value")), QStringLiteral("29/30"));

    // The weekly stepper moves by five and stops at a hundred.
    QQuickItem *weekly = control(QStringLiteral("session.weeklyStepper"));
    ASSERT_TRUE(weekly);
    weekly->forceActiveFocus();
    for (int step = 0; step < 18; ++step)
        QTest::keyClick(window, Qt::Key_Up);
    EXPECT_TRUE(waitUntil([&] { return root->settings().integer(QStringLiteral("lab15.session.weeklyCap")) == 100; }));
    EXPECT_EQ(textOf(QStringLiteral("session.weeklyCap.detail")), QStringLiteral("100 episodes a week"));

    reveal(QStringLiteral("session.form"), QStringLiteral("session.keepAwake"));
    click(QStringLiteral("session.keepAwake"));
    EXPECT_TRUE(waitUntil([&] { return root->settings().flag(QStringLiteral("lab15.session.keepAwake")) == true; }));
    click(QStringLiteral("session.keepAwake"));
    EXPECT_TRUE(waitUntil([&] { return root->settings().flag(QStringLiteral("lab15.session.keepAwake")) == false; }));
    reveal(QStringLiteral("session.form"), QStringLiteral("session.haptics"));
    click(QStringLiteral("session.haptics"));
    EXPECT_TRUE(waitUntil([&] { return root->settings().flag(QStringLiteral("lab15.session.haptics")) == false; }));
    EXPECT_FALSE(control(QStringLiteral("session.testHaptic"))->isEnabled());
}

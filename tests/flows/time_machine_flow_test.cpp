// The Time Machine room through the real window, from the lab hub: its empty state (84 empty squares, no
// months, no habits, the whole goal to go), the goal's stepper held at both ends and stored, the figures
// following a watch while the room is shown, and the summary shared through the share dialog's Copy; all
// without a QML warning.

#include "lab_room_flow.h"

#include "app/credits/credit_store.h"
#include "platform/app_info.h"
#include "platform/settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class TimeMachineFlow : public LabRoomFlow
{
protected:
    bool squareWatched(int index)
    {
        QQuickItem *square = control(QStringLiteral("time.heat.%1").arg(index));
        return square && square->property("color").value<QColor>().alphaF() > 0.2;
    }

    // The stepper's minus or plus, by a click where the viewer sees it.
    void step(bool up)
    {
        QQuickItem *stepper = control(QStringLiteral("time.goalStepper"));
        ASSERT_TRUE(stepper);
        const qreal x = up ? stepper->width() - 18 : 18;
        QTest::mouseClick(window, Qt::LeftButton, {}, stepper->mapToScene(QPointF(x, stepper->height() / 2)).toPoint());
    }

    std::optional<qint64> storedGoal() { return root->settings().integer(QStringLiteral("lab15.time.targetHours")); }
};

} // namespace

TEST_F(TimeMachineFlow, FromEmptyToAWatchWithTheGoalHeldAndTheSummaryShared)
{
    NavigationStackModel *stack = openRoom(QStringLiteral("timed"));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->current()->title(), QStringLiteral("Time Machine"));

    // Nothing logged.
    ASSERT_TRUE(waitForRest(QStringLiteral("time.total")));
    EXPECT_EQ(textOf(QStringLiteral("time.total.value")), QStringLiteral("0m"));
    EXPECT_EQ(textOf(QStringLiteral("time.sessions.value")), QStringLiteral("0"));
    for (int index = 0; index < 84; ++index)
        EXPECT_FALSE(squareWatched(index)) << index;
    EXPECT_FALSE(shown(QStringLiteral("time.heat.84")));
    reveal(QStringLiteral("time.form"), QStringLiteral("time.noMonths"));
    EXPECT_TRUE(shown(QStringLiteral("time.noMonths")));
    reveal(QStringLiteral("time.form"), QStringLiteral("time.week"));
    EXPECT_EQ(textOf(QStringLiteral("time.average")), QStringLiteral("\u2013"));
    EXPECT_EQ(textOf(QStringLiteral("time.busiest.detail")), QStringLiteral("No data yet"));
    EXPECT_EQ(textOf(QStringLiteral("time.week.detail")), QStringLiteral("10h to go"));
    EXPECT_EQ(textOf(QStringLiteral("time.weekWatched")), QStringLiteral("0m"));

    // The stepper holds at 1 and at 60, and each step is stored.
    for (int click = 0; click < 11; ++click)
        step(false);
    EXPECT_TRUE(waitUntil([&] { return storedGoal() == 1; }));
    EXPECT_EQ(textOf(QStringLiteral("time.goal.detail")), QStringLiteral("1 hour a week"));
    EXPECT_EQ(textOf(QStringLiteral("time.week.detail")), QStringLiteral("1.0h to go"));
    for (int click = 0; click < 61; ++click)
        step(true);
    EXPECT_TRUE(waitUntil([&] { return storedGoal() == 60; }));
    EXPECT_EQ(textOf(QStringLiteral("time.goal.detail")), QStringLiteral("60 hours a week"));

    // A watch shows up at once: today's square, the month, the habits and the week.
    root->credits().recordWatch(21, QStringLiteral("Twenty-one"), 1, false, 5400, 0);
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("time.sessions.value")) == u"1"; }));
    EXPECT_TRUE(squareWatched(83));
    EXPECT_FALSE(squareWatched(82));
    EXPECT_EQ(textOf(QStringLiteral("time.weekWatched")), QStringLiteral("1.5h"));
    EXPECT_EQ(textOf(QStringLiteral("time.week.detail")), QStringLiteral("58h to go") /* whole hours from ten on */);
    EXPECT_EQ(textOf(QStringLiteral("time.longest")), QStringLiteral("1.5h"));
    EXPECT_FALSE(shown(QStringLiteral("time.noMonths")));
    const QDate today = clock.now().toLocalTime().date();
    const QString month = QStringLiteral("time.month.%1-%2").arg(today.year()).arg(today.month());
    EXPECT_EQ(textOf(month + QStringLiteral(".duration")), QStringLiteral("1.5h"));
    EXPECT_EQ(textOf(month + QStringLiteral(".detail")), QStringLiteral("0 episodes · 1 active day"));

    // The summary goes to the share dialog, whose Copy puts the one line on the clipboard.
    reveal(QStringLiteral("time.form"), QStringLiteral("time.share"));
    click(QStringLiteral("time.share"));
    ASSERT_TRUE(waitForRest(QStringLiteral("share.copy")));
    click(QStringLiteral("share.copy"));
    const CreditStore &credits = root->credits();
    const QString expected = QStringLiteral("OrvaneAnime: %1 watched · %2 episodes · %3 series · level %4. %5")
                                 .arg(textOf(QStringLiteral("time.total.value")))
                                 .arg(credits.episodesCompleted())
                                 .arg(credits.seriesCompleted())
                                 .arg(credits.level())
                                 .arg(QUrl(serviceBaseUrl()).host());
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == expected; }))
        << QGuiApplication::clipboard()->text().toStdString();
    click(QStringLiteral("share.done"));
    EXPECT_TRUE(waitUntil([&] { return !shown(QStringLiteral("share.card")); }));
}

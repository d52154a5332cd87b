// The Service Health room through the real window, from the lab hub: its state before any run, a run
// from its button against the stand-in, the copied report, clearing the history, and the check on open,
// which runs once on the next opening and not again while a run is recorded; all without a QML warning.

#include "lab_room_flow.h"

#include "app/client/catalog_model.h"
#include "platform/settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class HealthFlow : public LabRoomFlow
{
protected:
    // The room's probes of the version path; the window's own update check asks it too.
    int probeRequests() const
    {
        int probes = 0;
        for (const QJsonObject &request :
             standin->requests(QStringLiteral("service"), QStringLiteral("/api/app/version")))
            probes += request.value(u"headers").toObject().value(u"user-agent").toString().startsWith(u"OrvaneLab/");
        return probes;
    }
};

} // namespace

TEST_F(HealthFlow, TheRoomRunsCopiesClearsAndChecksOnOpen)
{
    NavigationStackModel *stack = openRoom(QStringLiteral("health"));
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->current()->title(), QStringLiteral("Service Health"));
    ASSERT_TRUE(waitForRest(QStringLiteral("health.pill")));

    // Before any run.
    EXPECT_EQ(textOf(QStringLiteral("health.pill")), QStringLiteral("Waiting for a check"));
    EXPECT_EQ(textOf(QStringLiteral("health.average.value")), QStringLiteral("\u2014"));
    EXPECT_EQ(textOf(QStringLiteral("health.success.value")), QStringLiteral("0%"));
    EXPECT_EQ(textOf(QStringLiteral("health.runs.value")), QStringLiteral("0"));
    EXPECT_EQ(textOf(QStringLiteral("health.probe.version.status")), QStringLiteral("\u2014"));
    EXPECT_EQ(textOf(QStringLiteral("health.probe.version.detail")), QStringLiteral("/api/app/version"));
    EXPECT_FALSE(shown(QStringLiteral("health.lastRun")));
    EXPECT_EQ(probeRequests(), 0);

    reveal(QStringLiteral("health.form"), QStringLiteral("health.titles"));
    EXPECT_EQ(textOf(QStringLiteral("health.titles.figure")), QString::number(root->catalog().titles().size()));

    // A run from the button.
    reveal(QStringLiteral("health.form"), QStringLiteral("health.run"));
    EXPECT_EQ(textOf(QStringLiteral("health.run")), QStringLiteral("Run all checks"));
    click(QStringLiteral("health.run"));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("health.runs.value")) == u"1"; }));
    EXPECT_EQ(probeRequests(), 1);
    EXPECT_TRUE(control(QStringLiteral("health.run"))->isEnabled());
    EXPECT_EQ(textOf(QStringLiteral("health.probe.version.status")), QStringLiteral("200"));
    EXPECT_NE(textOf(QStringLiteral("health.probe.messages.status")), QStringLiteral("200"));
    EXPECT_EQ(textOf(QStringLiteral("health.pill")), QStringLiteral("Waiting for a check"));
    EXPECT_TRUE(shown(QStringLiteral("health.strip")));
    EXPECT_FALSE(shown(QStringLiteral("health.noChecks")));
    EXPECT_TRUE(root->settings().list(QStringLiteral("lab15.health.history")).has_value());

    // Copying twice copies each time; the label stays.
    reveal(QStringLiteral("health.form"), QStringLiteral("health.copy"));
    click(QStringLiteral("health.copy"));
    EXPECT_TRUE(waitUntil([&] { return textOf(QStringLiteral("health.copy")) == u"Report copied"; }));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(u"OrvaneAnime 1.5.0 (150) service report\n"));
    QGuiApplication::clipboard()->clear();
    click(QStringLiteral("health.copy"));
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text().contains(u"Success rate (last 1 run)"); }));
    EXPECT_EQ(textOf(QStringLiteral("health.copy")), QStringLiteral("Report copied"));

    // Clearing empties the strip and the last run, and keeps the rows' results.
    reveal(QStringLiteral("health.form"), QStringLiteral("health.clear"));
    click(QStringLiteral("health.clear"));
    EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("health.noChecks")); }));
    EXPECT_EQ(textOf(QStringLiteral("health.runs.value")), QStringLiteral("0"));
    EXPECT_EQ(textOf(QStringLiteral("health.probe.version.status")), QStringLiteral("200"));

    // The check on open: on, it runs on the next opening, and not on the one after that.
    reveal(QStringLiteral("health.form"), QStringLiteral("health.autoCheck"));
    click(QStringLiteral("health.autoCheck"));
    EXPECT_TRUE(waitUntil([&] { return root->settings().flag(QStringLiteral("lab15.health.auto")) == true; }));
    ASSERT_TRUE(leaveRoom(stack));
    ASSERT_TRUE(openRoom(QStringLiteral("health")));
    ASSERT_TRUE(waitUntil([&] { return textOf(QStringLiteral("health.runs.value")) == u"1"; }));
    EXPECT_EQ(probeRequests(), 2);
    EXPECT_EQ(textOf(QStringLiteral("health.copy")), QStringLiteral("Copy report")); // view state starts afresh
    ASSERT_TRUE(leaveRoom(stack));
    ASSERT_TRUE(openRoom(QStringLiteral("health")));
    ASSERT_TRUE(waitForRest(QStringLiteral("health.pill")));
    ASSERT_TRUE(waitForAnswers());
    EXPECT_EQ(probeRequests(), 2);
    EXPECT_EQ(textOf(QStringLiteral("health.runs.value")), QStringLiteral("1"));
}

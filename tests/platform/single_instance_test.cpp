// One running app per session: a second launch, played by a child process, hands its links over the real
// session bus to the first and ends.

#include "child_role.h"
#include "test_support.h"

#include "platform/single_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstdio>

using namespace orvane;

namespace {

// Checks how SingleInstance shares one bus name between launches. Each fixture test gets its own
// app id; a child process claims that id and reports the role it was given as its exit code, while
// the test process plays the running app, a program that merely holds the name, or nobody. Where
// the test process is the running app, it must claim the name before the child starts, and its
// event loop must turn while the child runs, as the child's call is answered there. The last test
// checks only static helpers and needs no bus.
constexpr int primaryExit = 10;
// The three codes differ from 0 and from the fallback 1, so an ordinary exit or a general failure
// is not mistaken for a role.
constexpr int secondaryExit = 11;
constexpr int unreachableExit = 12;

// The child: a launch of the app with the links of ORVANE_TEST_LINKS, one a line.
int launchWithLinks()
{
    SingleInstance instance(qEnvironmentVariable("ORVANE_TEST_APP_ID"));
    // An empty variable must give an empty list: without SkipEmptyParts it would split into one
    // empty link, and a launch without links could not be played.
    const QStringList links = qEnvironmentVariable("ORVANE_TEST_LINKS").split(u'\n', Qt::SkipEmptyParts);
    switch (instance.claim(links)) {
    case SingleInstance::Role::Primary:
        return primaryExit;
    case SingleInstance::Role::Secondary:
        return secondaryExit;
    case SingleInstance::Role::Unreachable:
        return unreachableExit;
    }
    return 1;
}
// Registered during static initialization, before any test body runs; SetUp checks the result.
const bool childRegistered = test::registerChildRole("launch-with-links", launchWithLinks);

class SingleInstanceOnTheBus : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(childRegistered);
        // A skip in SetUp also keeps the test body from running, so no test claims a name without
        // a bus.
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no D-Bus session bus; scripts/test runs these tests inside one";
    }

    // Starts a second launch with `links` and returns its exit code, keeping this process's loop running
    // meanwhile so that the running app here can answer it.
    int secondLaunch(const QStringList &links)
    {
        QProcess child;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANE_TEST_APP_ID"), appId);
        // The newline is the separator that launchWithLinks splits on, so a link passed here must
        // not contain one.
        environment.insert(QStringLiteral("ORVANE_TEST_LINKS"), links.join(u'\n'));
        test::startChild(child, "launch-with-links", environment);
        // EXPECT rather than ASSERT, as ASSERT returns without a value and this method returns an
        // int.
        EXPECT_TRUE(test::waitUntil([&] { return child.state() == QProcess::NotRunning; }, std::chrono::seconds(30)));
        // The exit code means something only after a normal exit; a crashed child has to show up
        // here.
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        return child.exitCode();
    }

    // A name of this test alone, so that tests running at once do not meet.
    QString appId = QStringLiteral("app.orvane.test.i") + QUuid::createUuid().toString(QUuid::Id128);
};

} // namespace

TEST_F(SingleInstanceOnTheBus, ASecondLaunchHandsItsLinksToTheRunningAppAndEnds)
{
    SingleInstance running(appId);
    ASSERT_EQ(running.claim({}), SingleInstance::Role::Primary);
    // The spies must exist before the child starts, since they record only what is emitted after
    // their creation.
    QSignalSpy opened(&running, &SingleInstance::linksOpened);
    QSignalSpy activated(&running, &SingleInstance::activated);

    const QStringList links{QStringLiteral("zodozurovov-irizod-adav://anime/21"),
                            QStringLiteral("https://orvane.example/watch/21/1")};
    EXPECT_EQ(secondLaunch(links), secondaryExit);
    // ASSERT guards the next line, which reads the first emission and would have nothing to read
    // if there were none.
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.front().front().value<QList<QUrl>>(), (QList<QUrl>{QUrl(links[0]), QUrl(links[1])}));
    // Links arrive as linksOpened alone; activated is for a launch that brings none, as the next
    // test shows.
    EXPECT_EQ(activated.count(), 0);
}

TEST_F(SingleInstanceOnTheBus, ASecondLaunchWithoutLinksBringsTheRunningAppForward)
{
    SingleInstance running(appId);
    ASSERT_EQ(running.claim({}), SingleInstance::Role::Primary);
    QSignalSpy opened(&running, &SingleInstance::linksOpened);
    QSignalSpy activated(&running, &SingleInstance::activated);

    EXPECT_EQ(secondLaunch({}), secondaryExit);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(opened.count(), 0);
}

TEST_F(SingleInstanceOnTheBus, TheFirstLaunchRunsTheAppAndFreesTheNameWhenItEnds)
{
    // Nobody holds the name yet, so the child itself becomes primary, even though it carries a
    // link.
    EXPECT_EQ(secondLaunch({QStringLiteral("zodozurovov-irizod-adav://anime/21")}), primaryExit);
    // The child is gone, and so is its claim.
    {
        SingleInstance running(appId);
        ASSERT_EQ(running.claim({}), SingleInstance::Role::Primary);
        EXPECT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(appId).value());
    }
    // The instance went with the block above, and the bus must already show the name as free.
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(appId).value());
    EXPECT_EQ(secondLaunch({}), primaryExit);
}

TEST_F(SingleInstanceOnTheBus, ALaunchThatFindsTheNameHeldByNoAppEndsInsteadOfStartingASecondApp)
{
    // Another program holds the name but serves nothing there.
    QDBusConnection squatter = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("squatter"));
    // The squatter has a connection of its own, apart from the shared sessionBus(), and must own
    // the name before the child tries to claim it.
    ASSERT_TRUE(squatter.registerService(appId));
    // The child can neither take the name nor hand over its link, so it gets the third role rather
    // than passing for a primary or a secondary.
    EXPECT_EQ(secondLaunch({QStringLiteral("zodozurovov-irizod-adav://anime/21")}), unreachableExit);
    squatter.unregisterService(appId);
    QDBusConnection::disconnectFromBus(QStringLiteral("squatter"));
}

TEST_F(SingleInstanceOnTheBus, ServesTheActionsOfTheApplicationInterface)
{
    SingleInstance running(appId);
    ASSERT_EQ(running.claim({}), SingleInstance::Role::Primary);
    QSignalSpy actions(&running, &SingleInstance::actionActivated);

    // A separate connection makes the caller a bus client distinct from the one the fixture
    // checks, as a desktop shell would be.
    QDBusConnection desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("desktop"));
    QDBusMessage call = QDBusMessage::createMethodCall(appId, SingleInstance::objectPath(appId),
                                                       QStringLiteral("org.freedesktop.Application"),
                                                       QStringLiteral("ActivateAction"));
    // The arguments follow the interface's order: action name, parameter list, platform data. The
    // list holds one parameter, 21, hence the size of 1 expected below.
    call << QStringLiteral("open-downloads") << QVariantList{QVariant::fromValue(QDBusVariant(21))} << QVariantMap{};
    // Asynchronous because the called object lives in this same process: a blocking wait could
    // keep the loop from serving the call it waits for.
    QDBusPendingCall pending = desktop.asyncCall(call, 10000);
    ASSERT_TRUE(test::waitUntil([&] { return pending.isFinished(); }));
    EXPECT_FALSE(pending.isError()) << pending.error().message().toStdString();
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(actions.front().at(0).toString(), QStringLiteral("open-downloads"));
    EXPECT_EQ(actions.front().at(1).toList().size(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
}

TEST(SingleInstance, TakesTheLinksOfALaunchAndNamesItsObjectAfterTheApp)
{
    const QStringList arguments{QStringLiteral("orvane"),
                                QStringLiteral("--wide-phone-qa"),
                                QStringLiteral("zodozurovov-irizod-adav://anime/21"),
                                QStringLiteral("plain words"),
                                QStringLiteral("-v"),
                                QStringLiteral("https://orvane.example/anime/3"),
                                QStringLiteral("scheme:"),
                                QStringLiteral("zodozurovov-irizod-adav://home")};
    // Of the eight arguments, the first is skipped as the program, the two options and the plain
    // words are dropped, and so is "scheme:", which has nothing after its colon. The three links
    // left keep their order.
    EXPECT_EQ(SingleInstance::linkArguments(arguments),
              (QStringList{QStringLiteral("zodozurovov-irizod-adav://anime/21"),
                           QStringLiteral("https://orvane.example/anime/3"),
                           QStringLiteral("zodozurovov-irizod-adav://home")}));
    EXPECT_EQ(SingleInstance::linkArguments({QStringLiteral("zodozurovov-irizod-adav://anime/21")}), QStringList{})
        << "the first argument is the program";
    EXPECT_EQ(SingleInstance::objectPath(QStringLiteral("app.orvane")), QStringLiteral("/app/orvane"));
    // D-Bus object paths allow only letters, digits and underscores between slashes, so dots
    // become slashes and the hyphen an underscore.
    EXPECT_EQ(SingleInstance::objectPath(QStringLiteral("app.my-app")), QStringLiteral("/app/my_app"));
}

// SIGTERM and SIGINT end the event loop instead of the process, so that what the settings hold in memory
// still reaches the disk; a process too busy to end its loop, or too slow to leave once it has, ends all
// the same.

#include "child_role.h"
#include "test_support.h"

#include "platform/lifecycle.h"
#include "platform/settings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <unistd.h>

using namespace orvane;

namespace {

// The child: changes a setting, says so, and waits in the event loop for the signal.
int holdAChangeUntilSignalled()
{
    quitOnTerminationSignals();
    Settings settings(qEnvironmentVariable("ORVANE_TEST_FILE"));
    settings.setText(QStringLiteral("lifecycle.value"), QStringLiteral("kept"));
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
const bool childRegistered = test::registerChildRole("hold-until-signalled", holdAChangeUntilSignalled);

// The child: a main thread that never returns to its event loop, as one laying out a huge text would.
int stayBusy()
{
    quitOnTerminationSignals();
    std::puts("busy");
    std::fflush(stdout);
    for (;;)
        ::usleep(10000);
}
const bool busyRegistered = test::registerChildRole("stay-busy", stayBusy);

// The child: takes the signal and ends its loop, but never gets out, as one freeing a huge heap would not
// for a long while. It is given far less time to leave than the default.
constexpr TerminationGrace shortGrace{.busy = std::chrono::milliseconds(200),
                                      .leaving = std::chrono::milliseconds(300)};
int neverLeave()
{
    quitOnTerminationSignals(shortGrace);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        std::puts("leaving");
        std::fflush(stdout);
        for (;;)
            ::usleep(10000);
    });
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
const bool leavingRegistered = test::registerChildRole("never-leave", neverLeave);

} // namespace

class TerminationSignal : public testing::TestWithParam<int>
{
};

TEST_P(TerminationSignal, EndsTheLoopAndLeavesTheLastChangeOnDisk)
{
    ASSERT_TRUE(childRegistered);
    const QString file = test::testHome() + QStringLiteral("/config/orvane/settings.json");
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANE_TEST_FILE"), file);
    test::startChild(child, "hold-until-signalled", environment);
    ASSERT_TRUE(test::waitForLine(child, "ready"));

    ASSERT_EQ(::kill(pid_t(child.processId()), GetParam()), 0);
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "the signal killed the process";
    EXPECT_EQ(child.exitCode(), 0);
    EXPECT_EQ(Settings(file).text(QStringLiteral("lifecycle.value")), QStringLiteral("kept"));
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

TEST(TerminationSignal, EndsAProcessWhoseMainThreadIsTooBusyToQuit)
{
    ASSERT_TRUE(busyRegistered);
    QProcess child;
    test::startChild(child, "stay-busy");
    ASSERT_TRUE(test::waitForLine(child, "busy"));
    ASSERT_EQ(::kill(pid_t(child.processId()), SIGTERM), 0);
    // Without the watchdog it never ends; with it, after its grace.
    ASSERT_TRUE(child.waitForFinished(10000)) << "SIGTERM left the busy process running";
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
}

TEST(TerminationSignal, EndsAProcessStuckOnItsWayOutOnceItsGraceIsOver)
{
    ASSERT_TRUE(leavingRegistered);
    QProcess child;
    test::startChild(child, "never-leave");
    ASSERT_TRUE(test::waitForLine(child, "ready"));
    ASSERT_EQ(::kill(pid_t(child.processId()), SIGTERM), 0);
    ASSERT_TRUE(test::waitForLine(child, "leaving"));
    // Its grace is half a second all told; the default would hold it for almost six.
    const auto bound = shortGrace.busy + shortGrace.leaving + std::chrono::milliseconds(1500);
    ASSERT_TRUE(child.waitForFinished(int(bound.count()))) << "still on its way out";
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
}

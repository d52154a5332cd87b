// SIGTERM and SIGINT end the event loop instead of the process, so that what the settings hold in memory
// still reaches the disk.

#include "child_role.h"
#include "test_support.h"

#include "platform/lifecycle.h"
#include "platform/settings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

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

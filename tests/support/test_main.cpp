// The main of every test program: a private home for the process, then GoogleTest on a Qt event loop.

#include "test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QUuid>

#include <gtest/gtest.h>

namespace orvane::test {

namespace {
QString g_home;
}

QString testHome()
{
    return g_home;
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    QDeadlineTimer deadline(timeout);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace orvane::test

int main(int argc, char **argv)
{
    // Each process gets folders of its own, so that tests run in parallel without meeting.
    const QString home = QStringLiteral(ORVANE_TEST_HOMES "/") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(home);
    orvane::test::g_home = home;
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_STATE_HOME", (home + QStringLiteral("/state")).toUtf8());
    // Only tests that drive real windows use the session's X display (they set ORVANE_TEST_DISPLAY);
    // the rest draw nothing and need no display at all.
    if (qEnvironmentVariableIsEmpty("ORVANE_TEST_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    if (result == 0 && qEnvironmentVariableIsEmpty("ORVANE_KEEP_TEST_HOME"))
        QDir(home).removeRecursively();
    return result;
}

// The main of every test program: a private home for the process, then GoogleTest on a Qt event loop.

#include "test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QUuid>

#include <algorithm>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

void unwind()
{
    QEventLoop loop;
    for (int turn = 0; turn < 1000; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!loop.processEvents(QEventLoop::AllEvents))
            return;
    }
}

// Tests that drive real windows get an X server of their own process: with no window manager on such a
// server, keyboard focus follows the pointer, so windows of tests running side by side on one display would
// take each other's keys. The server picks a free display number and writes it to the pipe.
class OwnDisplay
{
public:
    OwnDisplay()
    {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0)
            return;
        m_server = ::fork();
        if (m_server == 0) {
            ::close(pipeFds[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(pipeFds[1]);
            const QByteArray size = qEnvironmentVariableIsEmpty("ORVANE_TEST_SCREEN") ? QByteArrayLiteral("1920x1080")
                                                                                      : qgetenv("ORVANE_TEST_SCREEN");
            const std::string screen = size.toStdString() + "x24";
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        std::string number;
        char c = 0;
        while (m_server > 0 && ::read(pipeFds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipeFds[0]);
        if (!number.empty())
            qputenv("DISPLAY", QByteArray(":") + QByteArray::fromStdString(number));
        if (ready() && !qEnvironmentVariableIsEmpty("ORVANE_TEST_WINDOW_MANAGER"))
            startWindowManager(qgetenv("ORVANE_TEST_WINDOW_MANAGER").toStdString());
    }
    ~OwnDisplay()
    {
        if (m_manager > 0) {
            ::kill(m_manager, SIGTERM);
            ::waitpid(m_manager, nullptr, 0);
        }
        if (m_server > 0) {
            ::kill(m_server, SIGTERM);
            ::waitpid(m_server, nullptr, 0);
        }
    }
    bool ready() const { return m_server > 0 && !qEnvironmentVariableIsEmpty("DISPLAY"); }

private:
    // A window manager on the server, for tests of what a framed window does; it is running once it has
    // named itself on the root window.
    void startWindowManager(const std::string &program)
    {
        m_manager = ::fork();
        if (m_manager == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            ::execlp(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; m_manager > 0 && i < 100; ++i) {
            if (std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'") == 0)
                return;
            ::usleep(50'000);
        }
    }

    pid_t m_server = -1;
    pid_t m_manager = -1;
};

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
    // Only tests that drive real windows get a display (they set ORVANE_TEST_DISPLAY); the rest draw nothing
    // and need none.
    std::optional<orvane::test::OwnDisplay> display;
    const bool listing = std::any_of(
        argv, argv + argc, [](const char *arg) { return std::string_view(arg).starts_with("--gtest_list_tests"); });
    if (!qEnvironmentVariableIsEmpty("ORVANE_TEST_DISPLAY") && !listing)
        display.emplace();
    if (!display || !display->ready())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        qputenv("QT_QPA_PLATFORM", "xcb");

    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    if (result == 0 && qEnvironmentVariableIsEmpty("ORVANE_KEEP_TEST_HOME"))
        QDir(home).removeRecursively();
    return result;
}

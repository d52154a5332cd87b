#include "lifecycle.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QSocketNotifier>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <malloc.h>
#include <semaphore.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace orvane {

namespace {
int g_signalPipe[2] = {-1, -1};
// Woken by the signal, the watchdog gives the event loop its grace and then ends the process itself.
sem_t g_signalled;
volatile std::sig_atomic_t g_signal = 0;
// Set by the main thread once it has taken the signal and asked its loop to end.
std::atomic<bool> g_quitting = false;
TerminationGrace g_grace;

void onSignal(int signal)
{
    const char byte = 1;
    // Only async-signal-safe work here: wake the event loop through the socket, and the watchdog.
    g_signal = signal;
    [[maybe_unused]] const auto written = ::write(g_signalPipe[0], &byte, 1);
    sem_post(&g_signalled);
}

void sleepFor(std::chrono::milliseconds duration)
{
    const auto milliseconds = duration.count();
    timespec left{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1000000};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {}
}

void watchTermination()
{
    while (sem_wait(&g_signalled) != 0 && errno == EINTR) {}
    sleepFor(g_grace.busy);
    // A main thread that took the signal is on its way out, flushing what it holds: it gets longer to get
    // there. One that never took it is busy, and waits no more.
    if (g_quitting.load())
        sleepFor(g_grace.leaving);
    const int signal = g_signal == 0 ? SIGTERM : int(g_signal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    _exit(128 + signal);
}
} // namespace

bool launchedWithSwitch(const QStringList &arguments)
{
    return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                       [](const QString &argument) { return argument.startsWith(u"--"); });
}

void quitOnTerminationSignals(TerminationGrace grace)
{
    if (g_signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    g_grace = grace;
    auto *notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(g_signalPipe[1], &byte, 1);
        g_quitting = true;
        QCoreApplication::quit();
    });
    sem_init(&g_signalled, 0, 0);
    std::thread(watchTermination).detach();
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void releaseFreedMemory()
{
    malloc_trim(0);
}

namespace {

// A figure of /proc/self/status in KiB, such as "VmRSS"; 0 when the system does not say.
long long statusKiB(QByteArrayView name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report no size, so they are read whole rather than up to an end.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(name) && line.mid(name.size()).startsWith(':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

void printMemory(const char *mark)
{
    std::printf("%s rss-kib=%lld peak-kib=%lld\n", mark, residentMemoryKiB(), peakResidentMemoryKiB());
    std::fflush(stdout);
}

} // namespace

long long residentMemoryKiB()
{
    return statusKiB("VmRSS");
}

long long peakResidentMemoryKiB()
{
    return statusKiB("VmHWM");
}

void reportNextFrame(QQuickWindow &window, const char *mark, bool quit)
{
    // A frame already under way when the call came may be swapped after it: the frame counts only once its
    // scene was synchronised after the call, which the window does while the main thread waits for it. Both
    // signals may come on the window's render thread.
    struct Progress
    {
        std::atomic_bool synchronised = false;
        std::atomic_bool reported = false;
    };
    auto progress = std::make_shared<Progress>();
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window, [progress] { progress->synchronised = true; },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [progress, mark, quit] {
            if (!progress->synchronised || progress->reported.exchange(true))
                return;
            printMemory(mark);
            if (quit)
                QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    window.update();
}

void reportFirstFrameAndQuit(QQuickWindow &window)
{
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, QCoreApplication::instance(),
        [] {
            printMemory("first-frame");
            QCoreApplication::quit();
        },
        Qt::SingleShotConnection);
}

} // namespace orvane

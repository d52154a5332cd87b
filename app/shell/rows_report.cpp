#include "rows_report.h"

#include "platform/lifecycle.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>

namespace orvane {

namespace {

constexpr int settleMs = 3000;

// A shown list, grid or path view with rows made in it.
bool showsRows(const QQuickItem &item)
{
    if (item.inherits("QQuickItemView") && item.isVisible() && item.property("count").toInt() > 0) {
        const auto *content = qvariant_cast<QQuickItem *>(item.property("contentItem"));
        if (content && !content->childItems().isEmpty())
            return true;
    }
    const QList<QQuickItem *> children = item.childItems();
    for (const QQuickItem *child : children) {
        if (child->isVisible() && showsRows(*child))
            return true;
    }
    return false;
}

// A line of /proc/self/status ("VmHWM:   1234 kB") in KiB.
long long statusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The processor time of every thread of the process so far, user and system, from /proc/self/stat.
double processorMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The name in parentheses may hold spaces; the fields after it are counted from its closing one:
    // utime and stime are the 14th and 15th of the line, the 12th and 13th after the name.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

void watchRest(QQuickWindow &window, int restSeconds)
{
    auto frames = std::make_shared<std::atomic_int>(0);
    QTimer::singleShot(settleMs, &window, [&window, restSeconds, frames] {
        const double from = processorMs();
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [frames] { ++*frames; }, Qt::DirectConnection);
        QTimer::singleShot(restSeconds * 1000, &window, [from, frames] {
            std::printf("rest frames=%d cpu-ms=%.0f\n", frames->load(), processorMs() - from);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
}

} // namespace

void reportRowsDrawn(QQuickWindow &window, int restSeconds)
{
    // Looked for after every frame, on the main thread, until the scene has rows to show. The report is the
    // first frame whose scene was synchronised after that, which the window does while the main thread
    // waits; both signals may come on the window's render thread.
    struct Progress
    {
        bool found = false;
        QMetaObject::Connection look;
        std::atomic_bool synchronised = false;
        std::atomic_bool reported = false;
    };
    auto progress = std::make_shared<Progress>();
    progress->look = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, restSeconds, progress] {
            if (progress->found || !showsRows(*window.contentItem()))
                return;
            progress->found = true;
            QObject::disconnect(progress->look);
            QObject::connect(
                &window, &QQuickWindow::beforeSynchronizing, &window, [progress] { progress->synchronised = true; },
                Qt::DirectConnection);
            QObject::connect(
                &window, &QQuickWindow::frameSwapped, &window,
                [&window, restSeconds, progress] {
                    if (!progress->synchronised || progress->reported.exchange(true))
                        return;
                    std::printf("rows-drawn rss-kib=%lld hwm-kib=%lld\n", residentMemoryKiB(), statusKiB("VmHWM:"));
                    std::fflush(stdout);
                    QMetaObject::invokeMethod(
                        &window,
                        [&window, restSeconds] {
                            if (restSeconds > 0)
                                watchRest(window, restSeconds);
                            else
                                QCoreApplication::quit();
                        },
                        Qt::QueuedConnection);
                },
                Qt::DirectConnection);
            window.update();
        },
        Qt::QueuedConnection);
}

} // namespace orvane

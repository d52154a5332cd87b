#include "rows_report.h"

#include "platform/lifecycle.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

namespace orvane {

namespace {

constexpr int settleMs = 3000;

// A shown view under `item` with rows made in it: the one named `view`, or with no name any list, grid or
// path view.
bool showsRows(const QQuickItem &item, const QString &view)
{
    const bool candidate = view.isEmpty() ? item.inherits("QQuickItemView") : item.objectName() == view;
    if (candidate && item.isVisible() && item.property("count").toInt() > 0) {
        const auto *content = qvariant_cast<QQuickItem *>(item.property("contentItem"));
        // A named view may be a column of its own rows rather than a flickable view.
        if (!content || !content->childItems().isEmpty())
            return true;
    }
    const QList<QQuickItem *> children = item.childItems();
    return std::any_of(children.begin(), children.end(),
                       [&view](const QQuickItem *child) { return child->isVisible() && showsRows(*child, view); });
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

void reportRowsDrawn(QQuickWindow &window, const RowsReport &report)
{
    // Looked for after every frame, on the main thread, until the scene has rows to show; the report is of
    // the next frame, the first with what the scene holds then.
    auto look = std::make_shared<QMetaObject::Connection>();
    *look = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, report, look] {
            if (!showsRows(*window.contentItem(), report.view))
                return;
            QObject::disconnect(*look);
            reportNextFrame(window, "rows-drawn", report.restSeconds <= 0);
            if (report.restSeconds > 0)
                watchRest(window, report.restSeconds);
        },
        Qt::QueuedConnection);
}

} // namespace orvane

#include "bench_report.h"

#include "widget_host.h"

#include "platform/lifecycle.h" // residentMemoryKiB

#include <QCoreApplication>
#include <QQuickView>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace orvane::widgets {

namespace {

// The processor time of the whole process, every thread's, user and system, in milliseconds.
double processorMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Long enough for the windows' last frames with the entries, and the thumbnails' decoding, to be done.
constexpr std::chrono::milliseconds settleTime{1500};

} // namespace

BenchReport::BenchReport(WidgetHost &host, std::chrono::milliseconds idleFor, QObject *parent)
    : QObject(parent), m_host(host), m_idleFor(idleFor)
{
    m_pending = int(m_host.placed().size());
    for (const auto &widget : m_host.placed()) {
        connect(widget.get(), &PlacedWidget::reloaded, this, &BenchReport::widgetReloaded);
        connect(widget->window(), &QQuickWindow::frameSwapped, this, [this] {
            if (m_stage == Stage::Idle)
                ++m_frames;
        });
    }
    if (m_pending == 0) {
        std::printf("no widgets placed\n");
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(2); });
    }
}

void BenchReport::widgetReloaded()
{
    if (--m_pending > 0)
        return;
    if (m_stage == Stage::FirstLoads) {
        m_stage = Stage::Settling;
        QTimer::singleShot(settleTime, this, &BenchReport::startIdle);
    } else if (m_stage == Stage::Reloading) {
        std::printf("reload cpu-ms=%.1f\n", processorMilliseconds() - m_cpuAtReload);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }
}

void BenchReport::startIdle()
{
    m_stage = Stage::Idle;
    QTimer::singleShot(m_idleFor, this, &BenchReport::endIdle);
}

void BenchReport::endIdle()
{
    std::printf("idle frames=%d rss-kib=%lld\n", m_frames, residentMemoryKiB());
    std::fflush(stdout);
    startReload();
}

void BenchReport::startReload()
{
    m_stage = Stage::Reloading;
    m_pending = int(m_host.placed().size());
    m_cpuAtReload = processorMilliseconds();
    m_host.reloadAll();
}

} // namespace orvane::widgets

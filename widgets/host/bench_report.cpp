/*
 * Moves through its stages on the widgets' signals, two timers and standard input: first loads,
 * settling, idle, then listening and reloading in turn. m_pending counts the outstanding widgets
 * both for the first loads and for a commanded reload, and m_stage decides what its reaching zero
 * means.
 */
#include "bench_report.h"

#include "widget_host.h"

#include <QCoreApplication>
#include <QQuickView>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace orvane::widgets {

namespace {

// Long enough for the windows' last frames with the entries, and the thumbnails' decoding, to be done.
constexpr std::chrono::milliseconds settleTime{1500};

void say(const char *line)
{
    std::printf("%s\n", line);
    // Standard output is fully buffered when it is a pipe, so without the flush a reader would
    // wait for a line already printed.
    std::fflush(stdout);
}

} // namespace

BenchReport::BenchReport(WidgetHost &host, std::chrono::milliseconds idleFor, QObject *parent)
    : QObject(parent), m_host(host), m_idleFor(idleFor), m_input(STDIN_FILENO, QSocketNotifier::Read)
{
    // The benchmark's lines count only once the idle frames are reported.
    m_input.setEnabled(false);
    connect(&m_input, &QSocketNotifier::activated, this, &BenchReport::readCommands);
    m_pending = int(m_host.placed().size());
    m_undrawn = int(m_host.placed().size());
    for (const auto &widget : m_host.placed()) {
        connect(widget.get(), &PlacedWidget::reloaded, this, &BenchReport::widgetReloaded);
        connect(
            widget->window(), &QQuickWindow::frameSwapped, this,
            [this] {
                if (--m_undrawn == 0)
                    say("first-frame");
            },
            Qt::SingleShotConnection);
        connect(widget->window(), &QQuickWindow::frameSwapped, this, [this] {
            if (m_stage == Stage::Idle)
                ++m_frames;
        });
    }
    if (m_pending == 0) {
        say("no widgets placed");
        // QCoreApplication::exit() does nothing before the event loop runs, so the call is posted
        // to it.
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
        m_stage = Stage::Listening;
        say("reloaded");
    }
}

void BenchReport::startIdle()
{
    m_stage = Stage::Idle;
    QTimer::singleShot(m_idleFor, this, &BenchReport::endIdle);
}

void BenchReport::endIdle()
{
    m_stage = Stage::Listening;
    std::printf("idle frames=%d\n", m_frames);
    std::fflush(stdout);
    m_input.setEnabled(true);
}

void BenchReport::readCommands()
{
    char bytes[256];
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count <= 0) {
        // An ended input stays readable, so the notifier would keep firing until the loop stops.
        m_input.setEnabled(false);
        QCoreApplication::exit(0);
        return;
    }
    m_buffered.append(bytes, count);
    // One read may bring several lines or part of one: "reload\nrel" gives one command and leaves
    // "rel" buffered. A reload that arrives while another runs is dropped, not queued.
    for (qsizetype end = m_buffered.indexOf('\n'); end >= 0; end = m_buffered.indexOf('\n')) {
        const QByteArray line = m_buffered.left(end).trimmed();
        m_buffered.remove(0, end + 1);
        if (line == "reload" && m_stage == Stage::Listening)
            startReload();
    }
}

void BenchReport::startReload()
{
    m_stage = Stage::Reloading;
    // The stage and count are set before reloadAll(), so even a widget that reports during the
    // call is counted.
    m_pending = int(m_host.placed().size());
    m_host.reloadAll();
}

} // namespace orvane::widgets

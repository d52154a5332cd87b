/*
 * Drives the player through one of three measurements and prints the figures on standard output.
 * The window is kept by start, which launches the coroutine run; that waits for the catalogue's
 * titles and then branches on the mode. The branches share one polling loop, waitFor, and take the
 * picture as there once a visible video item has drawn a frame. A Failure caught in run is printed
 * as a line of its own and ends the event loop.
 */
#include "player_bench_run.h"

#include "app/client/catalog_model.h"
#include "app/player/player_presenter.h"
#include "platform/clock.h"
#include "platform/lifecycle.h"
#include "platform/video_surface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>

#include <chrono>
#include <cstdio>

namespace orvane {

namespace {

// The pause between two looks at a condition, and so the grain of the timings: a picture may be
// noticed some 4 ms after it was drawn.
constexpr std::chrono::milliseconds pollEvery{4};
constexpr int pictureTimeoutMs = 60000;
// The window is at rest once nothing is asked of the network and it has drawn no frame for this long.
constexpr qint64 restMs = 500;
// How long the first-frame run stays after its own line, while the benchmark watches the screen.
constexpr std::chrono::milliseconds lookingTime{3000};
const QString videoName = QStringLiteral("player.video");

// Searches depth first and returns the first match. A hidden item with the right name is passed
// over, but its children are still searched.
VideoSurface *findVideo(QQuickItem *item)
{
    if (!item)
        return nullptr;
    if (item->objectName() == videoName && item->isVisible())
        return qobject_cast<VideoSurface *>(item);
    for (QQuickItem *child : item->childItems()) {
        if (VideoSurface *found = findVideo(child))
            return found;
    }
    return nullptr;
}

// The monotonic clock's reading, which every process of the machine shares, in nanoseconds.
qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

PlayerBenchRun::PlayerBenchRun(QString mode, CatalogModel &catalog, PlayerPresenter &presenter,
                               std::function<int()> transfersUnderWay, QObject *parent)
    : QObject(parent), m_mode(std::move(mode)), m_catalog(catalog), m_presenter(presenter),
      m_transfersUnderWay(std::move(transfersUnderWay))
{
}

// Null while the window is gone, no video item is visible, or the one found has yet to draw.
// Callers can therefore wait for a non-null result to mean a picture.
VideoSurface *PlayerBenchRun::drawnVideo() const
{
    VideoSurface *video = m_window ? findVideo(m_window->contentItem()) : nullptr;
    return video && video->framesDrawn() > 0 ? video : nullptr;
}

void PlayerBenchRun::start(QQuickWindow &window)
{
    m_window = &window;
    m_scope.start([this](std::stop_token stop) { return run(stop); });
}

// Tests the condition before the first sleep, so one that already holds costs no wait. `done` is
// taken by value because the coroutine's frame must own it across the suspensions.
QCoro::Task<> PlayerBenchRun::waitFor(std::function<bool()> done, int timeoutMs, std::stop_token stop)
{
    SystemClock &clock = SystemClock::instance();
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            throw AppFailure(QStringLiteral("the player benchmark waited in vain"));
        co_await clock.sleep(pollEvery, stop);
    }
}

// Needs a non-empty catalogue, which run has waited for. The clock starts after the stream is
// resolved, so the result covers building the route, showing it and drawing the first frame.
QCoro::Task<double> PlayerBenchRun::openAndWaitForPicture(std::stop_token stop)
{
    const Anime anime = m_catalog.titles().first();
    const QString language = QStringLiteral("hun");
    const StreamInfo info = co_await m_catalog.resolveStream(anime, 1, language, false, stop);
    QElapsedTimer elapsed;
    elapsed.start();
    PlaybackRoute route = m_catalog.buildRoute(anime, 1, language, info);
    // Both addresses are read here because the route is moved away two lines further on.
    m_streamUrl = route.url;
    m_captionUrl = route.subtitleURL.value_or(QUrl());
    m_presenter.show(std::move(route));
    co_await waitFor([this] { return drawnVideo() != nullptr; }, pictureTimeoutMs, stop);
    co_return double(elapsed.nsecsElapsed()) / 1e6;
}

// Each swapped frame restarts the timer, so a last frame at 200 ms means rest at 700 ms at the
// earliest, and later if transfers are still open. A window that keeps drawing runs into the
// timeout.
QCoro::Task<> PlayerBenchRun::waitForRest(std::stop_token stop)
{
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    const auto drawn = connect(m_window, &QQuickWindow::frameSwapped, this, [&sinceFrame] { sinceFrame.restart(); });
    // The slot writes to a local timer, so it has to be disconnected however this coroutine ends,
    // a timeout's exception included. Declared after the timer, the guard is destroyed before it.
    const auto unhook = qScopeGuard([drawn] { disconnect(drawn); });
    co_await waitFor([&] { return m_transfersUnderWay() == 0 && sinceFrame.elapsed() >= restMs; }, pictureTimeoutMs,
                     stop);
}

QCoro::Task<double> PlayerBenchRun::playAndWaitForPicture(std::stop_token stop)
{
    // Making the player and coming to rest both happen before the clock starts, so neither is part
    // of the result.
    m_presenter.prepare();
    co_await waitFor([this] { return m_presenter.isPrepared(); }, pictureTimeoutMs, stop);
    co_await waitForRest(stop);
    const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
    std::fputs(qPrintable(QStringLiteral("player-play at=%1 window=%2,%3,%4,%5\n")
                              .arg(monotonicNs())
                              .arg(origin.x())
                              .arg(origin.y())
                              .arg(m_window->width())
                              .arg(m_window->height())),
               stdout);
    // Flushed before the play is asked for, since output to a pipe is otherwise held in a buffer
    // and the reader would learn of the start too late.
    std::fflush(stdout);
    QElapsedTimer elapsed;
    elapsed.start();
    co_await m_presenter.presentEpisode(m_catalog, m_catalog.titles().first(), 1, QStringLiteral("hun"), stop);
    // Without a route the addresses keep their earlier values, and the wait below still decides
    // whether a picture came.
    if (m_presenter.route()) {
        m_streamUrl = m_presenter.route()->url;
        m_captionUrl = m_presenter.route()->subtitleURL.value_or(QUrl());
    }
    co_await waitFor([this] { return drawnVideo() != nullptr; }, pictureTimeoutMs, stop);
    co_return double(elapsed.nsecsElapsed()) / 1e6;
}

QCoro::Task<> PlayerBenchRun::run(std::stop_token stop)
{
    try {
        co_await waitFor([this] { return !m_catalog.titles().isEmpty(); }, pictureTimeoutMs, stop);
        if (m_mode == u"first-frame") {
            const double ms = co_await playAndWaitForPicture(stop);
            // The two addresses go into one arg call, which fills both places in a single pass. In
            // chained calls an escape such as %2F inside the first address could be taken for a
            // placeholder.
            say(QStringLiteral("player-first-frame ms=%1 url=%2 caption=%3")
                    .arg(ms, 0, 'f', 1)
                    .arg(m_streamUrl.toString(QUrl::FullyEncoded), m_captionUrl.toString(QUrl::FullyEncoded)));
            co_await SystemClock::instance().sleep(lookingTime, stop);
            QCoreApplication::quit();
        } else if (m_mode == u"cpu") {
            // The benchmark reads the process's time from outside, from this line on, and ends the process.
            co_await openAndWaitForPicture(stop);
            // Measuring starts only when a screen exists and its controls have hidden, so their
            // drawing is not counted.
            co_await waitFor([this] { return m_presenter.screen() && !m_presenter.screen()->chromeVisible(); },
                             pictureTimeoutMs, stop);
            int frames = 0;
            const auto counting = connect(m_window, &QQuickWindow::frameSwapped, this, [&frames] { ++frames; });
            // The item's count runs from its creation, so the figure is a difference: 120 before
            // and 360 after give 240. The item is looked up again after the sleep instead of
            // keeping a pointer over it, and one that has gone is reported as 0.
            const VideoSurface *video = findVideo(m_window->contentItem());
            const int videoFrames = video ? video->framesDrawn() : 0;
            say(QStringLiteral("player-playing"));
            co_await SystemClock::instance().sleep(std::chrono::milliseconds(cpuWindowMs), stop);
            disconnect(counting);
            video = findVideo(m_window->contentItem());
            say(QStringLiteral("player-drawn video=%1 window=%2")
                    .arg(video ? video->framesDrawn() - videoFrames : 0)
                    .arg(frames));
            // Playing on (the item stays open at its end) until the benchmark has read its figures.
            co_await SystemClock::instance().sleep(std::chrono::hours(1), stop);
        } else if (m_mode.startsWith(u"cycles=")) {
            // Skips the seven characters of "cycles=", so "cycles=20" gives 20. Text that is not a
            // number gives 0, and the memory is then reported without a cycle.
            const int cycles = m_mode.mid(7).toInt();
            for (int i = 0; i < cycles; ++i) {
                co_await openAndWaitForPicture(stop);
                // The old video must be gone before the next round, or drawnVideo would find its
                // frames and end that round's wait at once.
                m_presenter.dismiss();
                // The screen goes on a later turn; its picture's resources with it.
                co_await waitFor([this] { return !m_window || !findVideo(m_window->contentItem()); }, pictureTimeoutMs,
                                 stop);
            }
            co_await SystemClock::instance().sleep(std::chrono::milliseconds(1000), stop);
            finish(QStringLiteral("player-cycles rss-kib=%1").arg(residentMemoryKiB()));
        } else {
            finish(QStringLiteral("player-bench unknown mode ") + m_mode);
        }
    } catch (const Failure &failure) {
        finish(QStringLiteral("player-bench failed: ") + failure.text());
    }
}

void PlayerBenchRun::say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

void PlayerBenchRun::finish(const QString &line)
{
    say(line);
    QCoreApplication::quit();
}

} // namespace orvane

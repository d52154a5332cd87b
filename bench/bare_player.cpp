// The player benchmark's baseline: the platform's libmpv player drawing one stream into a bare Quick window
// with nothing else in it, measured the way the app measures itself under --bench-player=MODE (the first
// frame from a route handed to a window already drawn), and printing the same line.
// Usage: bench-bare-player MODE URL.

#include "platform/lifecycle.h"
#include "platform/mpv_player.h"
#include "platform/video_surface.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <memory>

using namespace orvane;

namespace {

constexpr int pollMs = 4;
constexpr int cpuWindowMs = 10000;     // as the app's run
constexpr int hiddenControlsMs = 3000; // the app measures once its controls have hidden, three seconds in

double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

QElapsedTimer started()
{
    QElapsedTimer timer;
    timer.start();
    return timer;
}

void finish(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
    QCoreApplication::quit();
}

// One player and its picture in the window, playing `url`; `pictured` runs once with the milliseconds
// from the open to the first drawn frame.
struct Picture
{
    Picture(QQuickWindow &window, const QUrl &url, std::function<void(double)> pictured)
    {
        player = std::make_unique<MpvPlayer>();
        surface = std::make_unique<VideoSurface>(window.contentItem());
        surface->setSize(window.size());
        surface->setPlayer(player.get());
        // libmpv opens an item paused; it plays once the item is ready, as the app's playback does.
        QObject::connect(player.get(), &MediaPlayer::itemReady, player.get(), [this] { player->play(); });
        player->open(url);
        QObject::connect(&poll, &QTimer::timeout, [this, pictured] {
            if (surface->framesDrawn() > 0) {
                poll.stop();
                pictured(double(elapsed.nsecsElapsed()) / 1e6);
            }
        });
        poll.start(pollMs);
    }

    // Started first, so that making libmpv's instance counts, as it does in the app.
    QElapsedTimer elapsed = started();
    std::unique_ptr<MpvPlayer> player;
    std::unique_ptr<VideoSurface> surface;
    QTimer poll;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: bench-bare-player first-frame|cpu|cycles=N URL\n", stderr);
        return 2;
    }
    const QString mode = arguments[1];
    const QUrl url(arguments[2]);
    QQuickWindow window;
    window.resize(390, 844);
    window.setColor(Qt::black);
    window.show();

    std::unique_ptr<Picture> picture;
    int cyclesLeft = mode.startsWith(u"cycles=") ? mode.mid(7).toInt() : 0;
    std::function<void()> cycle;
    cycle = [&] {
        if (cyclesLeft-- <= 0) {
            QTimer::singleShot(1000,
                               [] { finish(QStringLiteral("player-cycles rss-kib=%1").arg(residentMemoryKiB())); });
            return;
        }
        picture = std::make_unique<Picture>(window, url, [&](double) {
            // Dropped on a later turn, as the app drops its player screen.
            QTimer::singleShot(0, [&] {
                picture.reset();
                cycle();
            });
        });
    };

    if (mode == u"first-frame") {
        // The app's route reaches a window that has long been drawn: the clock starts once this one has
        // drawn its first frame, so that setting up the window and its graphics is paid by neither.
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [&] {
                picture = std::make_unique<Picture>(window, url, [](double ms) {
                    finish(QStringLiteral("player-first-frame ms=%1").arg(ms, 0, 'f', 1));
                });
            },
            Qt::SingleShotConnection);
    } else if (mode == u"cpu") {
        static int frames = 0;
        QObject::connect(&window, &QQuickWindow::frameSwapped, [] { ++frames; });
        picture = std::make_unique<Picture>(window, url, [](double) {
            QTimer::singleShot(hiddenControlsMs, [] {
                const double before = processorMs();
                const int framesBefore = frames;
                QTimer::singleShot(cpuWindowMs, [before, framesBefore] {
                    finish(QStringLiteral("player-cpu ms=%1 frames=%2")
                               .arg(processorMs() - before, 0, 'f', 1)
                               .arg(frames - framesBefore));
                });
            });
        });
    } else if (cyclesLeft > 0) {
        cycle();
    } else {
        std::fputs("unknown mode\n", stderr);
        return 2;
    }
    return QGuiApplication::exec();
}

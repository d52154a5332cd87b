#pragma once
// What the player benchmark measures inside the app, started by a launch switch: the time from a play
// asked of a window at rest (the stream's resolve request) to its first drawn video frame, the moment from
// which the processor time is read while an episode plays with its caption and hidden controls, and the
// memory held after opening and closing the player many times. Each run prints its lines on standard
// output; scripts/bench reads them. The first-frame run also says, as it asks for the play, when it does so
// (on the monotonic clock that every process shares) and where its window lies, so that the benchmark can
// watch the screen for the picture; it stays a moment after its own line, while the benchmark looks.

#include "platform/task_scope.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QQuickWindow;

namespace orvane {

class CatalogModel;
class PlayerPresenter;
class VideoSurface;

class PlayerBenchRun : public QObject
{
    Q_OBJECT
public:
    // The processor time is measured over this long, once the controls have hidden; the frames drawn
    // meanwhile are reported at its end.
    static constexpr int cpuWindowMs = 10000;

    // `mode` is "first-frame", "cpu" (which plays on until the process is ended) or "cycles=N". `transfersUnderWay`
    // counts the app's requests that have not been answered yet.
    PlayerBenchRun(QString mode, CatalogModel &catalog, PlayerPresenter &presenter,
                   std::function<int()> transfersUnderWay, QObject *parent = nullptr);

    // Starts once the window exists; the catalogue must have loaded.
    void start(QQuickWindow &window);

private:
    QCoro::Task<> run(std::stop_token stop);
    // Presents the first title's first episode and waits for its first video frame; the milliseconds it took.
    QCoro::Task<double> openAndWaitForPicture(std::stop_token stop);
    // As a viewer on a title page: the player made while the window comes to rest, then a play of the
    // first title's first episode; the milliseconds from the play to its first video frame.
    QCoro::Task<double> playAndWaitForPicture(std::stop_token stop);
    QCoro::Task<> waitForRest(std::stop_token stop);
    VideoSurface *drawnVideo() const;
    QCoro::Task<> waitFor(std::function<bool()> done, int timeoutMs, std::stop_token stop);
    void say(const QString &line);
    // Says `line` and ends the event loop.
    void finish(const QString &line);

    QString m_mode;
    CatalogModel &m_catalog;
    PlayerPresenter &m_presenter;
    std::function<int()> m_transfersUnderWay;
    QPointer<QQuickWindow> m_window;
    QUrl m_streamUrl;
    QUrl m_captionUrl; // the caption shown, which the benchmark's baseline is given too
    TaskScope m_scope;
};

} // namespace orvane

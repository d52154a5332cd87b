#pragma once
// What the player benchmark measures inside the app, started by a launch switch: the time from handing
// the player a route to its first drawn video frame, the processor time spent while an episode plays with
// its caption and hidden controls, and the memory held after opening and closing the player many times.
// Each run prints one line on standard output and ends the event loop; scripts/bench reads the line.

#include "platform/task_scope.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QQuickWindow;

namespace orvane {

class CatalogModel;
class PlayerPresenter;

class PlayerBenchRun : public QObject
{
    Q_OBJECT
public:
    // The processor time is measured over this long, once the controls have hidden.
    static constexpr int cpuWindowMs = 10000;

    // `mode` is "first-frame", "cpu" or "cycles=N".
    PlayerBenchRun(QString mode, CatalogModel &catalog, PlayerPresenter &presenter, QObject *parent = nullptr);

    // Starts once the window exists; the catalogue must have loaded.
    void start(QQuickWindow &window);

private:
    QCoro::Task<> run(std::stop_token stop);
    // Presents the first title's first episode and waits for its first video frame; the milliseconds it took.
    QCoro::Task<double> openAndWaitForPicture(std::stop_token stop);
    QCoro::Task<> waitFor(std::function<bool()> done, int timeoutMs, std::stop_token stop);
    void finish(const QString &line);

    QString m_mode;
    CatalogModel &m_catalog;
    PlayerPresenter &m_presenter;
    QPointer<QQuickWindow> m_window;
    QUrl m_streamUrl;
    TaskScope m_scope;
};

} // namespace orvane

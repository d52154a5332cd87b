#pragma once
// What the widget benchmark measures of the running program, under its --bench-report switch: once every
// placed widget has shown its first entry, the frames its windows draw while idle and the memory it holds
// then ("idle frames=N rss-kib=N"), and the processor time of one reload of every widget ("reload
// cpu-ms=N"); then it ends.

#include <QObject>

#include <chrono>

namespace orvane::widgets {

class WidgetHost;

class BenchReport : public QObject
{
    Q_OBJECT
public:
    BenchReport(WidgetHost &host, std::chrono::milliseconds idleFor, QObject *parent = nullptr);

private:
    enum class Stage { FirstLoads, Settling, Idle, Reloading };

    void widgetReloaded();
    void startIdle();
    void endIdle();
    void startReload();

    WidgetHost &m_host;
    std::chrono::milliseconds m_idleFor;
    Stage m_stage = Stage::FirstLoads;
    int m_pending = 0;
    int m_frames = 0;
    double m_cpuAtReload = 0;
};

} // namespace orvane::widgets

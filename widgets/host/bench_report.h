#pragma once
// What the widget benchmark asks of the running program, under its --bench-report switch. It prints
// "first-frame" once every placed widget's window has drawn. Once every widget has shown its first entry and
// the windows have settled, it counts the frames they draw while idle and prints "idle frames=N". Then it
// follows the benchmark's lines on its standard input: "reload" reloads every widget and prints "reloaded"
// once each has its new entry in, and the end of the input ends the program. The benchmark reads the memory
// and the processor time itself, from /proc, between those lines.

#include <QObject>
#include <QSocketNotifier>

#include <chrono>

namespace orvane::widgets {

class WidgetHost;

class BenchReport : public QObject
{
    Q_OBJECT
public:
    BenchReport(WidgetHost &host, std::chrono::milliseconds idleFor, QObject *parent = nullptr);

private:
    enum class Stage { FirstLoads, Settling, Idle, Listening, Reloading };

    void widgetReloaded();
    void startIdle();
    void endIdle();
    void readCommands();
    void startReload();

    WidgetHost &m_host;
    std::chrono::milliseconds m_idleFor;
    Stage m_stage = Stage::FirstLoads;
    int m_pending = 0;
    int m_undrawn = 0;
    int m_frames = 0;
    QSocketNotifier m_input;
    QByteArray m_buffered;
};

} // namespace orvane::widgets

#pragma once
// The process's life: an orderly end on SIGTERM and SIGINT, and what the launch benchmark measures of it.

#include <QStringList>

#include <chrono>

class QQuickWindow;

namespace orvane {

// Whether a command line (the program first) carries a switch, an argument beginning "--": the flows, the
// screenshots and a screen opened alone pass one, and such a launch is not greeted as the viewer's is.
bool launchedWithSwitch(const QStringList &arguments);

// How long a process has after SIGTERM or SIGINT before the signal ends it: `busy` for a main thread to take
// the signal, and `leaving` more for one that took it to finish its way out.
struct TerminationGrace
{
    std::chrono::milliseconds busy{800};
    std::chrono::milliseconds leaving{5000};
};

// Ends the event loop on SIGTERM and SIGINT instead of dying mid-write, so that aboutToQuit runs and the
// stores flush what they hold. A process whose main thread is too busy to take the signal within
// `grace.busy` ends by the signal all the same, and so does one that took it but is still on its way out
// `grace.leaving` later: the settings file is only ever replaced whole, so what it held stays.
// Call once, after the application object exists.
void quitOnTerminationSignals(TerminationGrace grace = {});

// Gives the pages that the process's allocations have freed, in every thread's arena, back to the system.
void releaseFreedMemory();

// The memory the process holds in RAM now, in KiB; 0 when the system does not say.
long long residentMemoryKiB();
// The most it has held in RAM since it started, in KiB; 0 when the system does not say.
long long peakResidentMemoryKiB();

// When `window` has shown its first frame: prints "first-frame rss-kib=N peak-kib=N" on standard output
// and ends the event loop. The launch benchmark starts programs with this and reads the line.
void reportFirstFrameAndQuit(QQuickWindow &window);

// The launch benchmark's variable for a launch as the viewer makes it, with no switch and so with the
// splash: the app reports its window's first frame ("first-frame"), then the frame that draws home's rows of
// titles ("home-drawn"), then ends.
inline constexpr char reportLaunchVariable[] = "ORVANE_REPORT_LAUNCH";

// The list benchmarks' variable: the object name of a view of the screen shown, whose first rows the app
// reports drawn ("rows-drawn") once the view has any, then ends; empty for any list the screen shows.
inline constexpr char reportRowsVariable[] = "ORVANE_REPORT_ROWS";

// Prints "<mark> rss-kib=N peak-kib=N" on standard output when `window` has shown the first frame synchronised after
// this call, that is the first with what the scene held at the call; then ends the event loop if `quit`.
void reportNextFrame(QQuickWindow &window, const char *mark, bool quit);

} // namespace orvane

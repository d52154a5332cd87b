#pragma once
// The process's life: an orderly end on SIGTERM and SIGINT, and what the launch benchmark measures of it.

class QQuickWindow;

namespace orvane {

// Ends the event loop on SIGTERM and SIGINT instead of dying mid-write, so that aboutToQuit runs and the
// stores flush what they hold. Call once, after the application object exists.
void quitOnTerminationSignals();

// The memory the process holds in RAM now, in KiB; 0 when the system does not say.
long long residentMemoryKiB();

// When `window` has shown its first frame: prints "first-frame rss-kib=N" on standard output and ends the
// event loop. The launch benchmark starts programs with this and reads the line.
void reportFirstFrameAndQuit(QQuickWindow &window);

} // namespace orvane

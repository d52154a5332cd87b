#pragma once
// What the list benchmarks read of a screen opened alone: the frame that draws the first rows of its list,
// and what the window does once it rests.

#include <QString>

class QQuickWindow;

namespace orvane {

// The scale benchmark's variable: seconds of rest to watch after the rows are drawn (0 for none).
inline constexpr char reportRestVariable[] = "ORVANE_REPORT_REST";

// Which list to wait for, and how long to watch the window at rest afterwards: set by the list benchmarks'
// variables (reportRowsVariable for `view`, reportRestVariable for `restSeconds`).
struct RowsReport
{
    // The object name of the view; empty for any shown list, grid or path view.
    QString view;
    int restSeconds = 0;
};

// Once the list of `report` is shown with rows made, prints "rows-drawn rss-kib=N peak-kib=N" at the first
// frame synchronised after that, N the memory the process holds then and the most it has held. With no rest
// to watch it then ends the event loop. Otherwise, after three seconds to settle (the launch's own motions
// end within them), it counts the frames the window draws and the processor time the process spends over
// the rest's seconds, prints "rest frames=N cpu-ms=M" and ends the event loop.
void reportRowsDrawn(QQuickWindow &window, const RowsReport &report);

} // namespace orvane

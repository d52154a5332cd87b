#pragma once
// What the scale benchmark reads of a screen opened alone: the frame that draws the first rows of its list,
// and what the window does once it rests.

class QQuickWindow;

namespace orvane {

// The scale benchmark's variable: seconds of rest to watch after the rows are drawn (0 for none).
inline constexpr char reportRestVariable[] = "ORVANE_REPORT_REST";

// Once a list of `window` (a view of rows in sight) is shown with rows made, prints "rows-drawn rss-kib=N
// hwm-kib=N" at the frame that draws them, N the memory the process holds then and the most it has held.
// After three seconds to settle (the launch's own motions end within them) it counts the frames the window
// draws and the processor time the process spends over `restSeconds`, prints "rest frames=N cpu-ms=M" and
// ends the event loop; with no rest to watch it ends the loop at once.
void reportRowsDrawn(QQuickWindow &window, int restSeconds);

} // namespace orvane

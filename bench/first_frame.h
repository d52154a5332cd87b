#pragma once
// Starting a program to the report of its first frame ("first-frame rss-kib=N peak-kib=N" on standard
// output, as the app prints it under --exit-after-first-frame), and of the frame that draws home's rows
// ("home-drawn rss-kib=N peak-kib=N", as it prints it with the launch report's variable set), for the
// benchmarks that launch the app.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace orvane::bench {

// The environment of a launch in `profile`: XDG folders of its own, the phone idiom, the X display, and
// services that refuse at once.
QProcessEnvironment profileEnvironment(const QString &profile);

struct FirstFrame
{
    // From the start of the process to its report.
    double seconds = 0;
    // What it held in RAM at its first frame, and the most it had held by then.
    double residentMiB = 0;
    double peakMiB = 0;
    // From the start of the process to the report of home drawn, when it was awaited.
    double homeSeconds = 0;
    // Empty when the reports came.
    QString error;
};

enum class Await { FirstFrame, HomeDrawn };

// Starts `program` and waits for its reports up to `until`, then for its end.
FirstFrame launchToFirstFrame(const QString &program, const QStringList &arguments,
                              const QProcessEnvironment &environment, Await until = Await::FirstFrame);

} // namespace orvane::bench

#pragma once
// Starting a program to the report of its first frame ("first-frame rss-kib=N" on standard output, as the
// app prints it under --exit-after-first-frame), for the benchmarks that launch the app.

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
    double residentMiB = 0;
    // Empty when the report came.
    QString error;
};

// Starts `program` and waits for its report, then for its end.
FirstFrame launchToFirstFrame(const QString &program, const QStringList &arguments,
                              const QProcessEnvironment &environment);

} // namespace orvane::bench

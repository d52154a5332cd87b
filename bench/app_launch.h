#pragma once
// Starting a program of ours as a process of its own and reading the reports it prints on standard output
// ("<mark> key=N key=N", as the app prints "first-frame rss-kib=N peak-kib=N" under --exit-after-first-frame,
// "home-drawn …" under the launch report's variable and "rows-drawn …" and "rest frames=N cpu-ms=N" under the
// rows report's), timed from the start of the process; with the most memory the process held over its whole
// run, as the kernel counted it when it ended. For the benchmarks that launch the app or another program.

#include <QByteArrayList>
#include <QHash>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace orvane::bench {

// The environment of a launch in `profile`: XDG folders of its own, the phone idiom, the X display, and
// services that refuse at once.
QProcessEnvironment profileEnvironment(const QString &profile);

// One report line of a launched program.
struct Report
{
    // From the start of the process to the line.
    double seconds = 0;
    // Its numbers by key ("rss-kib", "peak-kib", "frames", …).
    QHash<QByteArray, double> values;

    double value(const QByteArray &key) const { return values.value(key); }
    // What the process held in RAM when it printed the line, and the most it had held by then.
    double residentMiB() const { return value("rss-kib") / 1024.0; }
    double peakMiB() const { return value("peak-kib") / 1024.0; }
};

struct Launched
{
    // The awaited reports by their mark, each as it came first.
    QHash<QByteArray, Report> reports;
    // The most the process held in RAM over its whole run.
    double peakMiB = 0;
    // Empty when every awaited report came and the process ended.
    QString error;

    // The report of `mark`; one with no numbers when it did not come.
    Report operator[](const QByteArray &mark) const { return reports.value(mark); }
};

// Starts `program` and reads its standard output until every one of `marks` has been reported, then waits
// for its end. A program that reports no mark is awaited to its end. A launch that takes longer than two
// minutes is killed and fails.
Launched launch(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                const QByteArrayList &marks);

} // namespace orvane::bench

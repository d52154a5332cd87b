#pragma once
// A fetch run as a process of its own, for the benchmarks that set one of the app's fetches against a
// command-line tool of the same address: the process is timed from its start to its end, and the app's
// side reports the fetch's own time and its peak memory, so that the figures are that process's alone.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace orvane::bench {

// In the fetching process: prints its peak resident memory, from the kernel's own account, as the line
// reportedPeakMiB() reads.
inline void reportPeakResidentMemory()
{
    qint64 kib = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        static const QRegularExpression peak(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
        kib = peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
    }
    std::printf("rss-kib=%lld\n", static_cast<long long>(kib));
}

// The peak memory a run reported, in MiB; 0 when it reported none.
inline double reportedPeakMiB(const QByteArray &output)
{
    static const QRegularExpression report(QStringLiteral("rss-kib=(\\d+)"));
    return report.match(QString::fromUtf8(output)).captured(1).toDouble() / 1024.0;
}

struct ProcessRun
{
    double seconds = 0;
    QByteArray output;
    QByteArray error; // the end of what it said on its error channel
};

// Runs `program` to its end, at most `timeoutMs`; false when it did not end with status 0.
inline bool runProcess(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                       int timeoutMs, ProcessRun *run)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    run->seconds = double(elapsed.nsecsElapsed()) / 1e9;
    run->output = process.readAllStandardOutput();
    run->error = process.readAllStandardError().right(400);
    if (!finished) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace orvane::bench

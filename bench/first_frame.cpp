/*
 * Runs a program in a process of its own and takes its launch times from the moment its report
 * lines arrive on standard output, its memory from the figures in them. The environment built here
 * gives such a run its own profile folders, and callers may change it before the launch.
 */
#include "first_frame.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

namespace orvane::bench {

namespace {

constexpr int launchTimeoutMs = 60000;

} // namespace

QProcessEnvironment profileEnvironment(const QString &profile)
{
    // Starts from the caller's environment so that settings such as DISPLAY reach the program; the
    // inserts below replace any value inherited under the same name.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), profile + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), profile + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), profile + QStringLiteral("/data"));
    environment.insert(QStringLiteral("ORVANE_IDIOM"), QStringLiteral("phone"));
    // Loopback addresses by default; a caller with a service of its own overwrites them, as
    // widgetProfile() does.
    environment.insert(QStringLiteral("ORVANE_SERVICE_URL"), QStringLiteral("https://127.0.0.1:9/"));
    environment.insert(QStringLiteral("ORVANE_ANILIST_URL"), QStringLiteral("https://127.0.0.1:9/graphql"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

FirstFrame launchToFirstFrame(const QString &program, const QStringList &arguments,
                              const QProcessEnvironment &environment, Await until)
{
    static const QRegularExpression report(QStringLiteral("first-frame rss-kib=(\\d+) peak-kib=(\\d+)"));
    static const QRegularExpression homeReport(QStringLiteral("home-drawn rss-kib=(\\d+)"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(program, arguments);
    QByteArray output;
    QRegularExpressionMatch match;
    QRegularExpressionMatch home;
    FirstFrame frame;
    const auto awaited = [&] { return match.hasMatch() && (until == Await::FirstFrame || home.hasMatch()); };
    // Each wait gets only what is left of the time-out: 40000 ms once 20 s have passed. The loop
    // also ends when the process exits, as no more output can come.
    while (!awaited() && elapsed.elapsed() < launchTimeoutMs
           && process.waitForReadyRead(int(launchTimeoutMs - elapsed.elapsed()))) {
        // Read before the output is decoded and matched, so that this work does not count towards
        // the launch.
        const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
        // Output accumulates because a report line may arrive split over several reads.
        output += process.readAllStandardOutput();
        // Only the first match sets the time; later output leaves it as it was.
        if (!match.hasMatch() && (match = report.match(QString::fromUtf8(output))).hasMatch())
            frame.seconds = seconds;
        if (until == Await::HomeDrawn && !home.hasMatch()
            && (home = homeReport.match(QString::fromUtf8(output))).hasMatch())
            frame.homeSeconds = seconds;
    }
    // The program is expected to end by itself after reporting, and has a full time-out of its own
    // for that.
    if (!process.waitForFinished(launchTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    if (match.hasMatch()) {
        // The program reports KiB: 204800 becomes 200 MiB.
        frame.residentMiB = match.captured(1).toDouble() / 1024.0;
        frame.peakMiB = match.captured(2).toDouble() / 1024.0;
    }
    if (!awaited())
        frame.error = (match.hasMatch() ? QStringLiteral("home drawn not reported: ")
                                        : QStringLiteral("no first frame reported: "))
            + QString::fromUtf8(process.readAllStandardError().right(400));
    return frame;
}

} // namespace orvane::bench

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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), profile + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), profile + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), profile + QStringLiteral("/data"));
    environment.insert(QStringLiteral("ORVANE_IDIOM"), QStringLiteral("phone"));
    environment.insert(QStringLiteral("ORVANE_SERVICE_URL"), QStringLiteral("https://127.0.0.1:9/"));
    environment.insert(QStringLiteral("ORVANE_ANILIST_URL"), QStringLiteral("https://127.0.0.1:9/graphql"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

FirstFrame launchToFirstFrame(const QString &program, const QStringList &arguments,
                              const QProcessEnvironment &environment)
{
    static const QRegularExpression report(QStringLiteral("first-frame rss-kib=(\\d+)"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(program, arguments);
    QByteArray output;
    QRegularExpressionMatch match;
    while (!match.hasMatch() && elapsed.elapsed() < launchTimeoutMs
           && process.waitForReadyRead(int(launchTimeoutMs - elapsed.elapsed()))) {
        output += process.readAllStandardOutput();
        match = report.match(QString::fromUtf8(output));
    }
    FirstFrame frame;
    frame.seconds = double(elapsed.nsecsElapsed()) / 1e9;
    if (!process.waitForFinished(launchTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    if (match.hasMatch())
        frame.residentMiB = match.captured(1).toDouble() / 1024.0;
    else
        frame.error = QStringLiteral("no first frame reported: ")
            + QString::fromUtf8(process.readAllStandardError().right(400));
    return frame;
}

} // namespace orvane::bench

// Launching the app to its first frame, with a stored catalogue of 2,000 titles, against the smallest Quick
// app that shows one empty window: wall time from the start of the process to its first frame (budget 2
// times) and the memory it holds then (budget 1.6 times), and on its own the first launch on a fresh profile.
// Each launch is a new process on the display that scripts/bench provides.

#include "sample_catalog.h"

#include "app/client/catalog_model.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

constexpr int storedTitles = 2000;
constexpr int launchTimeoutMs = 60000;

// A profile of its own: a dark phone window with the stored catalogue, and services that refuse at once.
QProcessEnvironment launchEnvironment(const QString &profile)
{
    QDir().mkpath(profile + QStringLiteral("/config/orvane"));
    QDir().mkpath(profile + QStringLiteral("/cache/orvane"));
    QFile settings(profile + QStringLiteral("/config/orvane/settings.json"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(R"({"version":1,"values":{"appearance.mode":{"text":"dark"}}})");
    QFile snapshot(profile + QStringLiteral("/cache/orvane/") + CatalogModel::snapshotFileName);
    if (snapshot.open(QIODevice::WriteOnly))
        snapshot.write(bench::sampleSnapshot(storedTitles));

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

struct Launched
{
    double seconds = 0;
    double residentMiB = 0;
    QString error;
};

// Starts `program` once and waits for the report of its first frame.
Launched launchOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    static const QRegularExpression report(QStringLiteral("first-frame rss-kib=(\\d+)"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(program, arguments);
    // The figure ends with the report of the first frame, not with the end of the process.
    QByteArray output;
    QRegularExpressionMatch match;
    while (!match.hasMatch() && elapsed.elapsed() < launchTimeoutMs
           && process.waitForReadyRead(int(launchTimeoutMs - elapsed.elapsed()))) {
        output += process.readAllStandardOutput();
        match = report.match(QString::fromUtf8(output));
    }
    Launched launched;
    launched.seconds = double(elapsed.nsecsElapsed()) / 1e9;
    if (!process.waitForFinished(launchTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    if (!match.hasMatch())
        launched.error = QStringLiteral("no first frame reported: ")
            + QString::fromUtf8(process.readAllStandardError().right(400));
    else
        launched.residentMiB = match.captured(1).toDouble() / 1024.0;
    return launched;
}

// The first launch on a fresh profile also fills the shader caches of the GL driver and of Qt, which every
// later launch reads. It is measured on its own (first_launch_ms) and the timed launches follow it, each
// starting as every launch after the first does.
void launch(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return;
    }
    const QString profile
        = QDir::currentPath() + QStringLiteral("/launch-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QProcessEnvironment environment = launchEnvironment(profile);
    const Launched first = launchOnce(program, arguments, environment);
    if (!first.error.isEmpty()) {
        state.SkipWithError(first.error.toUtf8().constData());
        QDir(profile).removeRecursively();
        return;
    }
    double residentMiB = 0;
    for (auto _ : state) {
        const Launched launched = launchOnce(program, arguments, environment);
        if (!launched.error.isEmpty()) {
            state.SkipWithError(launched.error.toUtf8().constData());
            break;
        }
        state.SetIterationTime(launched.seconds);
        residentMiB = launched.residentMiB;
    }
    state.counters[QStringLiteral("rss_mib").toStdString()] = residentMiB;
    state.counters[QStringLiteral("first_launch_ms").toStdString()] = first.seconds * 1000.0;
    QDir(profile).removeRecursively();
}

void BM_LaunchToFirstFrame_baseline(benchmark::State &state)
{
    launch(state, QStringLiteral(ORVANE_EMPTY_WINDOW_PROGRAM), {});
}
BENCHMARK(BM_LaunchToFirstFrame_baseline)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

void BM_LaunchToFirstFrame(benchmark::State &state)
{
    launch(state, QStringLiteral(ORVANE_APP_PROGRAM), {QStringLiteral("--exit-after-first-frame")});
}
BENCHMARK(BM_LaunchToFirstFrame)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace

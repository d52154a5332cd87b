// Launching the app to its first frame, with a stored catalogue of 2,000 titles, against the smallest Quick
// app that shows one empty window: wall time from the start of the process to its first frame (budget 2
// times) and the memory it holds then (budget 1.6 times), and on their own the first two launches on a fresh
// profile.
// Each launch is a new process on the display that scripts/bench provides.

#include "first_frame.h"
#include "sample_catalog.h"

#include "app/client/catalog_model.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

constexpr int storedTitles = 2000;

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
    return bench::profileEnvironment(profile);
}

// The first launch on a fresh profile fills the shader caches of the GL driver and of Qt, which every later
// launch reads. The software driver's cache is complete only after the second launch: that launch looks up
// and compiles a few drawing variants that the first did not ask for (two of them, for the home screen,
// whatever the app's own files hold), and no later launch adds any. Those two launches are measured on
// their own (first_launch_ms, second_launch_ms) and the timed launches follow them, each starting as every
// later launch does.
void launch(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return;
    }
    const QString profile
        = QDir::currentPath() + QStringLiteral("/launch-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QProcessEnvironment environment = launchEnvironment(profile);
    const bench::FirstFrame first = bench::launchToFirstFrame(program, arguments, environment);
    const bench::FirstFrame second
        = first.error.isEmpty() ? bench::launchToFirstFrame(program, arguments, environment) : first;
    if (!second.error.isEmpty()) {
        state.SkipWithError(second.error.toUtf8().constData());
        QDir(profile).removeRecursively();
        return;
    }
    double residentMiB = 0;
    for (auto _ : state) {
        const bench::FirstFrame launched = bench::launchToFirstFrame(program, arguments, environment);
        if (!launched.error.isEmpty()) {
            state.SkipWithError(launched.error.toUtf8().constData());
            break;
        }
        state.SetIterationTime(launched.seconds);
        residentMiB = launched.residentMiB;
    }
    state.counters[QStringLiteral("rss_mib").toStdString()] = residentMiB;
    state.counters[QStringLiteral("first_launch_ms").toStdString()] = first.seconds * 1000.0;
    state.counters[QStringLiteral("second_launch_ms").toStdString()] = second.seconds * 1000.0;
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

// Launching the app as the viewer does, with no switch and so under its splash, with a stored catalogue of
// 2,000 and of 50,000 titles, against the smallest Quick app that shows one empty window of the same size:
// wall time from the start of the process to its first frame, the memory it holds then (rss_mib) and the
// most it has held by then (peak_mib), each within 1.5 times the empty window's; the time until home's rows
// of titles are made and drawn under the splash (content_drawn_ms, budget 2 times the empty window's first
// frame, which draws all it holds); and on their own the first two launches on a fresh profile. The
// splash's own animation runs on after that and counts apart. Memory is the process's own account of it
// (/proc/self/status), as the empty window reports its own.
// Each launch is a new process on the display that scripts/bench provides; the repetitions of the app and
// of the empty window run in a random order, mixed with each other's.

#include "app_launch.h"
#include "budget.h"
#include "sample_catalog.h"

#include "app/client/catalog_model.h"
#include "platform/app_info.h"
#include "platform/lifecycle.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

const bench::Budgets budgets{
    {"BM_LaunchToFirstFrame", "time", 1.5},
    {"BM_LaunchToFirstFrame", "rss_mib", 1.5},
    {"BM_LaunchToFirstFrame", "peak_mib", 1.5},
    {"BM_LaunchToFirstFrame", "content_drawn_ms", 2},
};
// Each launch starts from a profile of its own: the empty window's and the app's launches take turns.
[[maybe_unused]] const bool interleaved = bench::interleaveRepetitions();

// A profile of its own: a dark phone window with the stored catalogue of `titles`, and services that refuse
// at once. It is a later launch of this version, whose What's New the viewer has seen: the first launch
// that greets each version is not the one made every day.
QProcessEnvironment launchEnvironment(const QString &profile, int titles)
{
    QDir().mkpath(profile + QStringLiteral("/config/orvane"));
    QDir().mkpath(profile + QStringLiteral("/cache/orvane"));
    QFile settings(profile + QStringLiteral("/config/orvane/settings.json"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(R"({"version":1,"values":{"appearance.mode":{"text":"dark"},"whatsnew.)" + appVersion().toUtf8()
                       + R"(.seen":{"flag":true}}})");
    // The stored catalogue as the app writes it.
    CatalogModel::writeSnapshotFiles(profile + QStringLiteral("/cache/orvane/") + CatalogModel::snapshotFileName,
                                     bench::sampleCatalogue(titles));
    return bench::profileEnvironment(profile);
}

// The first launch on a fresh profile fills the shader caches of the GL driver and of Qt, which every later
// launch reads. The software driver's cache is complete only after the second launch: that launch looks up
// and compiles a few drawing variants that the first did not ask for (two of them, for the home screen,
// whatever the app's own files hold), and no later launch adds any. Those two launches are measured on
// their own (first_launch_ms, second_launch_ms) and the timed launches follow them, each starting as every
// later launch does.
void launch(benchmark::State &state, bool app)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return;
    }
    const QString program = app ? QStringLiteral(ORVANE_APP_PROGRAM) : QStringLiteral(ORVANE_EMPTY_WINDOW_PROGRAM);
    // The empty window holds nothing but what its first frame draws.
    const QByteArrayList marks = app ? QByteArrayList{"first-frame", "home-drawn"} : QByteArrayList{"first-frame"};
    const QByteArray contentMark = marks.constLast();
    const QString profile
        = QDir::currentPath() + QStringLiteral("/launch-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QProcessEnvironment environment = launchEnvironment(profile, int(state.range(0)));
    if (app)
        environment.insert(QString::fromLatin1(reportLaunchVariable), QStringLiteral("1"));
    const bench::Launched first = bench::launch(program, {}, environment, marks);
    const bench::Launched second = first.error.isEmpty() ? bench::launch(program, {}, environment, marks) : first;
    if (!second.error.isEmpty()) {
        state.SkipWithError(second.error.toUtf8().constData());
        QDir(profile).removeRecursively();
        return;
    }
    double residentMiB = 0;
    double peakMiB = 0;
    double contentSeconds = 0;
    for (auto _ : state) {
        const bench::Launched launched = bench::launch(program, {}, environment, marks);
        if (!launched.error.isEmpty()) {
            state.SkipWithError(launched.error.toUtf8().constData());
            break;
        }
        const bench::Report frame = launched["first-frame"];
        state.SetIterationTime(frame.seconds);
        residentMiB = frame.residentMiB();
        peakMiB = frame.peakMiB();
        contentSeconds += launched[contentMark].seconds;
    }
    state.counters["rss_mib"] = residentMiB;
    state.counters["peak_mib"] = peakMiB;
    state.counters["content_drawn_ms"] = contentSeconds * 1000.0 / double(std::max<int64_t>(state.iterations(), 1));
    state.counters["first_launch_ms"] = first["first-frame"].seconds * 1000.0;
    state.counters["second_launch_ms"] = second["first-frame"].seconds * 1000.0;
    QDir(profile).removeRecursively();
}

void BM_LaunchToFirstFrame_baseline(benchmark::State &state)
{
    launch(state, false);
}
// Both sides alike, seven repetitions of each, so that the figures' spread rests on seven pairs at least.
void launchRuns(benchmark::internal::Benchmark *runs)
{
    runs->Arg(2000)->Arg(50000)->UseManualTime()->Iterations(3)->Repetitions(7)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LaunchToFirstFrame_baseline)->Apply(launchRuns);

void BM_LaunchToFirstFrame(benchmark::State &state)
{
    launch(state, true);
}
BENCHMARK(BM_LaunchToFirstFrame)->Apply(launchRuns);

} // namespace

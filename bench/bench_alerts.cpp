// The alert screens and the windowless run. Opening the releases screen with 2,000 stored releases
// against 20 (budget 1.3 times, in time to the first frame and in memory then), and the peak memory of
// the windowless background run against the peak of the app launched to its first frame (budget a third).
// Each launch is a new process on the display that scripts/bench provides; services refuse at once.

#include "app_launch.h"
#include "budget.h"

#include "app/alerts/alert_records.h"
#include "app/alerts/release_feed.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QUuid>

#include <benchmark/benchmark.h>

extern char **environ;

using namespace orvane;

namespace {

const bench::Budgets budgets{
    {"BM_ReleasesScreenOpens", "time", 1.3},
    {"BM_ReleasesScreenOpens", "rss_mib", 1.3},
    {"BM_WindowlessPeak", "peak_mib", 1.0 / 3.0},
};
// Each launch starts from a profile of its own: the launches of the benchmarks and their baselines take turns.
[[maybe_unused]] const bool interleaved = bench::interleaveRepetitions();

struct Measured
{
    double seconds = 0;
    double residentMiB = 0;
};

QString newProfile(int releases)
{
    const QString profile
        = QDir::currentPath() + QStringLiteral("/alerts-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(profile + QStringLiteral("/config/orvane"));
    QDir().mkpath(profile + QStringLiteral("/data/orvane"));
    QFile settings(profile + QStringLiteral("/config/orvane/settings.json"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(R"({"version":1,"values":{"appearance.mode":{"text":"dark"}}})");
    QList<OrvaneRelease> items;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < releases; ++i)
        items.append(
            OrvaneRelease{QStringLiteral("ep-%1").arg(i), 1000 + i % 300, 1 + i / 300,
                          QStringLiteral("Sample series %1%2").arg(i % 300).arg(i % 17 == 0 ? " — NEW SERIES" : ""),
                          now.addSecs(-qint64(i) * 600), std::nullopt});
    QFile feed(profile + QStringLiteral("/data/orvane/") + ReleaseFeed::cacheFileName);
    if (feed.open(QIODevice::WriteOnly))
        feed.write(QJsonDocument(recordsToJson(items)).toJson(QJsonDocument::Compact));
    return profile;
}

// Runs the app to the first frame of the releases screen; false when it reported none.
bool openReleases(const QString &profile, Measured &measured)
{
    const bench::Launched launched
        = bench::launch(QStringLiteral(ORVANE_APP_PROGRAM),
                        {QStringLiteral("--screen=Releases"), QStringLiteral("--exit-after-first-frame")},
                        bench::profileEnvironment(profile), {"first-frame"});
    if (!launched.error.isEmpty())
        return false;
    measured = {launched["first-frame"].seconds, launched["first-frame"].residentMiB()};
    return true;
}

void releasesScreen(benchmark::State &state, int releases)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return;
    }
    const QString profile = newProfile(releases);
    Measured last;
    for (auto _ : state) {
        if (!openReleases(profile, last)) {
            state.SkipWithError("no first frame reported");
            break;
        }
        state.SetIterationTime(last.seconds);
    }
    QDir(profile).removeRecursively();
    state.counters["rss_mib"] = last.residentMiB;
}

void BM_ReleasesScreenOpens_baseline(benchmark::State &state)
{
    releasesScreen(state, 20);
}
BENCHMARK(BM_ReleasesScreenOpens_baseline)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ReleasesScreenOpens(benchmark::State &state)
{
    releasesScreen(state, 2000);
}
BENCHMARK(BM_ReleasesScreenOpens)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The highest resident memory of one run of the app with `arguments`, in MiB; 0 when it failed.
double peakMiB(const QString &profile, const QStringList &arguments)
{
    const bench::Launched launched
        = bench::launch(QStringLiteral(ORVANE_APP_PROGRAM), arguments, bench::profileEnvironment(profile), {});
    return launched.error.isEmpty() ? launched.peakMiB : 0;
}

void BM_WindowlessPeak_baseline(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return;
    }
    const QString profile = newProfile(20);
    double peak = 0;
    for (auto _ : state)
        peak = peakMiB(profile, {QStringLiteral("--exit-after-first-frame")});
    QDir(profile).removeRecursively();
    state.counters["peak_mib"] = peak;
    if (peak <= 0)
        state.SkipWithError("the app did not run");
}
BENCHMARK(BM_WindowlessPeak_baseline)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowlessPeak(benchmark::State &state)
{
    const QString profile = newProfile(20);
    double peak = 0;
    for (auto _ : state)
        peak = peakMiB(profile, {QStringLiteral("--background-check")});
    QDir(profile).removeRecursively();
    state.counters["peak_mib"] = peak;
    if (peak <= 0)
        state.SkipWithError("the windowless run failed");
}
BENCHMARK(BM_WindowlessPeak)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

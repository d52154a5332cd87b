// How many times 1,000 settings writes in a row reach the disk. The store coalesces them: the budget is
// two file replacements (the quiet-period timer and the final flush). The baseline writes each change
// through at once, as a store without coalescing would.

#include "budget.h"

#include "platform/settings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <benchmark/benchmark.h>

using orvane::Settings;

namespace {

constexpr int writesInARow = 1000;
constexpr int diskWriteBudget = 2;

const orvane::bench::Budgets budgets{
    {"BM_SettingsWrites", "disk_writes_max", diskWriteBudget, orvane::bench::Budget::Limit}};

QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/orvane/settings.json");
}

// Lets the coalescing timer fire, without ever waiting past the point where it must have.
void waitForQuietPeriod(const Settings &settings, int writesBefore)
{
    QDeadlineTimer deadline(Settings::coalesceMilliseconds * 5);
    while (settings.diskWrites() == writesBefore && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void BM_SettingsWrites(benchmark::State &state)
{
    int mostWrites = 0;
    qint64 totalWrites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(settingsFile());
        auto settings = std::make_unique<Settings>(settingsFile());
        state.ResumeTiming();

        for (int i = 0; i < writesInARow; ++i)
            settings->setInteger(QStringLiteral("bench.counter"), i);

        state.PauseTiming();
        waitForQuietPeriod(*settings, 0);
        settings->flush();
        const int writes = settings->diskWrites();
        settings.reset(); // the destructor flushes too; nothing may be left for it
        if (Settings(settingsFile()).integer(QStringLiteral("bench.counter")) != writesInARow - 1)
            state.SkipWithError("the last value did not reach the disk");
        mostWrites = std::max(mostWrites, writes);
        totalWrites += writes;
        state.ResumeTiming();
    }
    state.counters["disk_writes"] = benchmark::Counter(double(totalWrites), benchmark::Counter::kAvgIterations);
    state.counters["disk_writes_max"] = mostWrites;
    if (mostWrites > diskWriteBudget)
        state.SkipWithError("1,000 writes in a row caused more disk writes than the budget of 2");
}
BENCHMARK(BM_SettingsWrites)->Iterations(8)->Unit(benchmark::kMicrosecond);

void BM_SettingsWrites_baseline(benchmark::State &state)
{
    qint64 totalWrites = 0;
    int mostWrites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(settingsFile());
        Settings settings(settingsFile());
        state.ResumeTiming();

        for (int i = 0; i < writesInARow; ++i) {
            settings.setInteger(QStringLiteral("bench.counter"), i);
            settings.flush();
        }

        state.PauseTiming();
        totalWrites += settings.diskWrites();
        mostWrites = std::max(mostWrites, settings.diskWrites());
        state.ResumeTiming();
    }
    state.counters["disk_writes"] = benchmark::Counter(double(totalWrites), benchmark::Counter::kAvgIterations);
    state.counters["disk_writes_max"] = mostWrites;
}
BENCHMARK(BM_SettingsWrites_baseline)->Iterations(8)->Unit(benchmark::kMicrosecond);

} // namespace

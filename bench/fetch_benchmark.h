#pragma once
// What the benchmarks that set one of the app's fetches against a command-line tool share on their side: the
// app's run and what it reported, the check of the memory's growth from the small case to the large one,
// and their cases.

#include "fetch_process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace orvane::bench {

// What the app's side of a fetch reported: its process's whole time, the fetch's own time by the fetching
// process's clock ("download-ms=N") and its peak memory.
struct AppFetch
{
    double seconds = 0;
    double downloadMs = 0;
    double peakMiB = 0;
    QByteArray error; // empty when the program ended well and reported its time
};

inline AppFetch runAppFetch(const QString &program, const QStringList &arguments,
                            const QProcessEnvironment &environment, int timeoutMs)
{
    static const QRegularExpression took(QStringLiteral("download-ms=([0-9.]+)"));
    AppFetch fetch;
    ProcessRun run;
    if (!runProcess(program, arguments, environment, timeoutMs, &run)) {
        fetch.error = "it failed: " + run.error;
    } else if (const auto match = took.match(QString::fromUtf8(run.output)); !match.hasMatch()) {
        fetch.error = "it reported no time";
    } else {
        fetch.seconds = run.seconds;
        fetch.downloadMs = match.captured(1).toDouble();
        fetch.peakMiB = reportedPeakMiB(run.output);
    }
    return fetch;
}

// The peak memory of a fetch benchmark's small case, against which the large case's growth is checked: the
// highest of the small case's repetitions so far, or, when the mixed order runs the large case first, that
// of a run of the small case made for it.
class MemoryReference
{
public:
    // `measure` runs the small case once; nothing when it failed.
    explicit MemoryReference(std::function<std::optional<double>()> measure) : m_measure(std::move(measure)) {}

    void add(double peakMiB) { m_peakMiB = std::max(m_peakMiB.value_or(0), peakMiB); }

    // Why the large case's `peakMiB` fails, being more than `mostMiB` above the reference; null when it holds.
    const char *growthFault(double peakMiB, double mostMiB)
    {
        if (!m_peakMiB)
            m_peakMiB = m_measure();
        if (!m_peakMiB)
            return "the small case, the reference of the memory, did not run";
        return peakMiB - *m_peakMiB > mostMiB ? "memory grew with the size" : nullptr;
    }

private:
    std::function<std::optional<double>()> m_measure;
    std::optional<double> m_peakMiB;
};

// Mixed pairs enough for the budgets to rest on.
constexpr int fetchRepetitions = 7;

// The small (0) and the large (1) case of a fetch benchmark or of its baseline, each repetition one process
// timed by hand: BENCHMARK(BM_X)->Apply(fetchCases).
inline void fetchCases(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(0)
        ->Arg(1)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(fetchRepetitions)
        ->Unit(benchmark::kMillisecond);
}

} // namespace orvane::bench

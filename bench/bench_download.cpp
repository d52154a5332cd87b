// Saving an HLS episode (fragmented MP4, AES-128, a separate audio rendition) from a host that holds every
// answer back 50 ms, with the engine's own saver against `ffmpeg -i URL -c copy` in the same run, for a
// 36 s and a 144 s episode. Wall time is budgeted at 1 times the baseline; the saver's peak memory for the
// long episode may exceed the short one's by at most 8 MiB, since bodies stream to disk. Each save is a
// process of its own against one stand-in started here.

#include "budget.h"
#include "fetch_process.h"
#include "standin_service.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <benchmark/benchmark.h>

#include <map>

namespace {

const orvane::bench::Budgets budgets{{"BM_SaveHlsEpisode", "time", 1}};

constexpr int delayMs = 50;
constexpr int timeoutMs = 180000;
constexpr double memoryGrowthBudgetMiB = 8;

orvane::bench::StandinService &standin()
{
    static orvane::bench::StandinService instance(QStringLiteral(ORVANE_STANDIN_PROGRAM), QStringLiteral("download"),
                                                  {QStringLiteral("--media-delay-ms"), QString::number(delayMs)});
    return instance;
}

QString packageUrl(int64_t size)
{
    return standin().value("ORVANE_STANDIN_MEDIA")
        + (size == 0 ? QStringLiteral("/package/short/master.m3u8") : QStringLiteral("/package/long/master.m3u8"));
}

qint64 bytesBelow(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

std::map<int64_t, double> peakMiB;

void BM_SaveHlsEpisode_baseline(benchmark::State &state)
{
    if (!standin().ready()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    const QString out = QDir::currentPath() + QStringLiteral("/ffmpeg-copy.mp4");
    qint64 bytes = 0;
    for (auto _ : state) {
        QFile::remove(out);
        orvane::bench::ProcessRun run;
        if (!orvane::bench::runProcess(QStringLiteral("ffmpeg"),
                                       {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                                        QStringLiteral("error"), QStringLiteral("-tls_verify"), QStringLiteral("1"),
                                        QStringLiteral("-ca_file"), standin().value("ORVANE_CA_FILE"),
                                        QStringLiteral("-i"), packageUrl(state.range(0)), QStringLiteral("-c"),
                                        QStringLiteral("copy"), QStringLiteral("-y"), out},
                                       QProcessEnvironment::systemEnvironment(), timeoutMs, &run)) {
            state.SkipWithError(("ffmpeg failed: " + run.error).constData());
            return;
        }
        state.SetIterationTime(run.seconds);
        bytes = QFile(out).size();
    }
    state.counters["bytes"] = double(bytes);
    QFile::remove(out);
}
BENCHMARK(BM_SaveHlsEpisode_baseline)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SaveHlsEpisode(benchmark::State &state)
{
    if (!standin().ready()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    const QString folder = QDir::currentPath() + QStringLiteral("/package");
    double peak = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        orvane::bench::ProcessRun run;
        if (!orvane::bench::runProcess(QStringLiteral(ORVANE_DOWNLOAD_ONCE_PROGRAM),
                                       {packageUrl(state.range(0)), folder}, standin().environment, timeoutMs, &run)) {
            state.SkipWithError(("the saver failed: " + run.error).constData());
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, orvane::bench::reportedPeakMiB(run.output));
        bytes = bytesBelow(folder);
    }
    QDir(folder).removeRecursively();
    peakMiB[state.range(0)] = peak;
    state.counters["peak_rss_mib"] = peak;
    state.counters["bytes"] = double(bytes);
    if (state.range(0) == 1 && peakMiB.count(0) && peak - peakMiB[0] > memoryGrowthBudgetMiB)
        state.SkipWithError("memory grew with the episode's size");
}
BENCHMARK(BM_SaveHlsEpisode)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

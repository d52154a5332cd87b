// Saving an HLS episode (fragmented MP4, AES-128, a separate audio rendition) from a host that holds every
// answer back 50 ms, with the engine's own saver against `ffmpeg -i URL -c copy` in the same run, for a
// 36 s and a 144 s episode. Wall time is budgeted at 1 times the baseline; the saver's peak memory for the
// long episode may exceed the short one's by at most 8 MiB, since bodies stream to disk. Each save is a
// process of its own against one stand-in started here.

#include "budget.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <map>

namespace {

const orvane::bench::Budgets budgets{{"BM_SaveHlsEpisode", "time", 1}};

constexpr int delayMs = 50;
constexpr int timeoutMs = 180000;
constexpr double memoryGrowthBudgetMiB = 8;

struct Standin
{
    QProcess process;
    QString dir;
    QString media;
    QString caFile;
    bool ok = false;

    Standin()
    {
        dir = QDir::currentPath() + QStringLiteral("/download-standin-")
            + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QDir().mkpath(dir);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(ORVANE_STANDIN_PROGRAM),
                      {QStringLiteral("--dir"), dir, QStringLiteral("--media-delay-ms"), QString::number(delayMs)});
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(dir + QStringLiteral("/env")) && waited.elapsed() < 30000)
            process.waitForReadyRead(100);
        QFile env(dir + QStringLiteral("/env"));
        if (!env.open(QIODevice::ReadOnly))
            return;
        static const QRegularExpression line(QStringLiteral("^export (\\w+)='([^']*)'$"),
                                             QRegularExpression::MultilineOption);
        auto it = line.globalMatch(QString::fromUtf8(env.readAll()));
        while (it.hasNext()) {
            const auto match = it.next();
            if (match.captured(1) == u"ORVANE_STANDIN_MEDIA")
                media = match.captured(2);
            else if (match.captured(1) == u"ORVANE_CA_FILE")
                caFile = match.captured(2);
        }
        ok = !media.isEmpty() && !caFile.isEmpty();
    }
    ~Standin()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        QDir(dir).removeRecursively();
    }
};

Standin &standin()
{
    static Standin instance;
    return instance;
}

QString packageUrl(int64_t size)
{
    return standin().media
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

// Runs one save as a process; false with the reason in `error` when it did not finish.
bool runOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
             double *seconds, QByteArray *output, QByteArray *error)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(program, arguments);
    const bool finished = process.waitForFinished(timeoutMs);
    *seconds = double(elapsed.nsecsElapsed()) / 1e9;
    *output = process.readAllStandardOutput();
    *error = process.readAllStandardError().right(400);
    if (!finished) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_SaveHlsEpisode_baseline(benchmark::State &state)
{
    if (!standin().ok) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    const QString out = QDir::currentPath() + QStringLiteral("/ffmpeg-copy.mp4");
    qint64 bytes = 0;
    for (auto _ : state) {
        QFile::remove(out);
        double seconds = 0;
        QByteArray output, error;
        if (!runOnce(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                      QStringLiteral("-tls_verify"), QStringLiteral("1"), QStringLiteral("-ca_file"), standin().caFile,
                      QStringLiteral("-i"), packageUrl(state.range(0)), QStringLiteral("-c"), QStringLiteral("copy"),
                      QStringLiteral("-y"), out},
                     QProcessEnvironment::systemEnvironment(), &seconds, &output, &error)) {
            state.SkipWithError(("ffmpeg failed: " + error).constData());
            return;
        }
        state.SetIterationTime(seconds);
        bytes = QFile(out).size();
    }
    state.counters["bytes"] = double(bytes);
    QFile::remove(out);
}
BENCHMARK(BM_SaveHlsEpisode_baseline)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SaveHlsEpisode(benchmark::State &state)
{
    if (!standin().ok) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANE_CA_FILE"), standin().caFile);
    const QString folder = QDir::currentPath() + QStringLiteral("/package");
    static const QRegularExpression report(QStringLiteral("rss-kib=(\\d+)"));
    double peak = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        double seconds = 0;
        QByteArray output, error;
        if (!runOnce(QStringLiteral(ORVANE_DOWNLOAD_ONCE_PROGRAM), {packageUrl(state.range(0)), folder}, environment,
                     &seconds, &output, &error)) {
            state.SkipWithError(("the saver failed: " + error).constData());
            return;
        }
        state.SetIterationTime(seconds);
        peak = std::max(peak, report.match(QString::fromUtf8(output)).captured(1).toDouble() / 1024.0);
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

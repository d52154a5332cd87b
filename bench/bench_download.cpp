// Saving an HLS episode (fragmented MP4, AES-128, a separate audio rendition) from a host that holds every
// answer back 50 ms, with the app's download engine against curl fetching the same files in the same run, for
// a 36 s and a 144 s episode. Curl fetches the three playlists one after the other (the engine fetches the
// video's and the audio's at once, once it has the master), then every key, initialization section and
// segment with as many fetches in flight as the engine has (`parallel` of its limits), as that many curl
// processes, each writing its share of the files one after the other over one connection. Each side is timed
// from its first request to its last file in place (the engine by its own clock in the saving process, curl
// by the sum of its transfers' own times), so that neither counts the start of its processes: the app saves
// in a process that has long started. The whole processes' times are the "time" row. The save is budgeted at
// 1 times the baseline; the engine's peak memory for the long episode may exceed the short one's by at most
// 8 MiB, since bodies stream to disk. Every save is a process of its own against one stand-in started here,
// and the repetitions of both sides run mixed in a random order.

#include "budget.h"
#include "fetch_benchmark.h"
#include "standin_service.h"

#include "app/downloads/hls_playlist.h"
#include "app/downloads/media_fetch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <vector>

namespace {

const orvane::bench::Budgets budgets{{"BM_SaveHlsEpisode", "download_ms", 1}};
[[maybe_unused]] const bool interleaved = orvane::bench::interleaveRepetitions();

constexpr int delayMs = 50;
constexpr int timeoutMs = 180000;
constexpr double memoryGrowthBudgetMiB = 8;
// The engine's segments in flight, which the baseline matches with as many curl processes.
const int parallelFetches = orvane::MediaFetch::Limits{}.parallel;

orvane::bench::StandinService &standin()
{
    static orvane::bench::StandinService instance(QStringLiteral(ORVANE_STANDIN_PROGRAM), QStringLiteral("download"),
                                                  {QStringLiteral("--media-delay-ms"), QString::number(delayMs)});
    return instance;
}

QUrl packageUrl(int64_t size)
{
    return QUrl(
        standin().value("ORVANE_STANDIN_MEDIA")
        + (size == 0 ? QStringLiteral("/package/short/master.m3u8") : QStringLiteral("/package/long/master.m3u8")));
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

// One file to fetch and where it goes, relative to the save's folder.
struct FileFetch
{
    QUrl url;
    QString path;
};

// What the engine fetches for one episode, read from the stand-in once, before any save is timed.
struct PackageFiles
{
    std::vector<FileFetch> playlists;           // the master, the video's and the audio's, in that order
    std::vector<std::vector<FileFetch>> shares; // the resources, dealt out in turn to the parallel fetches
};

// curl verifying the stand-in as the engine does, making the folders of the files it writes.
QStringList curlArguments()
{
    return {QStringLiteral("--silent"),      QStringLiteral("--show-error"), QStringLiteral("--fail"),
            QStringLiteral("--create-dirs"), QStringLiteral("--cacert"),     standin().value("ORVANE_CA_FILE")};
}

std::optional<QByteArray> fetchText(const QUrl &url)
{
    orvane::bench::ProcessRun run;
    if (!orvane::bench::runProcess(QStringLiteral("curl"), curlArguments() << url.toString(),
                                   QProcessEnvironment::systemEnvironment(), timeoutMs, &run))
        return std::nullopt;
    return run.output;
}

// The files of the package at `master`, read with the engine's own playlist reader, so that the baseline
// fetches exactly what the engine does.
std::optional<PackageFiles> packageFiles(const QUrl &master)
{
    namespace hls = orvane::hls;
    const std::optional<QByteArray> top = fetchText(master);
    if (!top)
        return std::nullopt;
    PackageFiles files;
    files.playlists.push_back({master, QStringLiteral("master.m3u8")});
    std::vector<FileFetch> resources;
    try {
        const hls::MasterPlaylist parsed = hls::parseMaster(*top, master);
        const hls::Variant variant = hls::bestVariant(parsed);
        std::vector<std::pair<QString, QUrl>> media{{QStringLiteral("video"), variant.uri}};
        if (const std::optional<hls::Rendition> audio = hls::audioFor(parsed, variant))
            media.emplace_back(QStringLiteral("audio"), audio->uri);
        for (const auto &[folder, url] : media) {
            const std::optional<QByteArray> text = fetchText(url);
            if (!text)
                return std::nullopt;
            files.playlists.push_back({url, folder + QStringLiteral("/remote.m3u8")});
            for (const hls::Resource &resource : hls::parseMedia(*text, url).resources)
                resources.push_back({resource.uri, folder + u'/' + resource.localName});
        }
    } catch (const hls::PlaylistError &) {
        return std::nullopt;
    }
    files.shares.resize(size_t(parallelFetches));
    for (size_t i = 0; i < resources.size(); ++i)
        files.shares[i % files.shares.size()].push_back(resources[i]);
    return files;
}

const PackageFiles *filesOf(int64_t size)
{
    static std::map<int64_t, std::optional<PackageFiles>> known;
    if (!known.count(size))
        known[size] = packageFiles(packageUrl(size));
    return known[size] ? &*known[size] : nullptr;
}

QStringList fetchArguments(const std::vector<FileFetch> &fetches, const QString &folder)
{
    QStringList arguments = curlArguments()
        << QStringLiteral("--write-out") << QStringLiteral("time-total=%{time_total}\n");
    for (const FileFetch &fetch : fetches)
        arguments << QStringLiteral("--output") << folder + u'/' + fetch.path << fetch.url.toString();
    return arguments;
}

// The sum of the transfers' own times that a curl run reported, in ms; none when it reported fewer than
// `count`.
std::optional<double> transferMs(const QByteArray &output, size_t count)
{
    static const QRegularExpression total(QStringLiteral("time-total=([0-9.]+)"));
    double ms = 0;
    size_t seen = 0;
    for (auto it = total.globalMatch(QString::fromUtf8(output)); it.hasNext(); ++seen)
        ms += it.next().captured(1).toDouble() * 1000;
    return seen >= count ? std::optional(ms) : std::nullopt;
}

void BM_SaveHlsEpisode_baseline(benchmark::State &state)
{
    if (!standin().ready()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    const PackageFiles *files = filesOf(state.range(0));
    if (!files) {
        state.SkipWithError("the package's playlists could not be read");
        return;
    }
    const QString folder = QDir::currentPath() + QStringLiteral("/curl-package");
    qint64 bytes = 0;
    for (auto _ : state) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // The playlists first, one after the other, as one curl fetching them does.
        orvane::bench::ProcessRun playlists;
        if (!orvane::bench::runProcess(QStringLiteral("curl"), fetchArguments(files->playlists, folder),
                                       QProcessEnvironment::systemEnvironment(), timeoutMs, &playlists)) {
            state.SkipWithError(("curl failed: " + playlists.error).constData());
            return;
        }
        const std::optional<double> playlistMs = transferMs(playlists.output, files->playlists.size());
        // Then the resources, the processes side by side; the phase lasts as long as its longest share.
        QElapsedTimer elapsed;
        elapsed.start();
        std::vector<std::unique_ptr<QProcess>> processes;
        for (const std::vector<FileFetch> &share : files->shares) {
            auto process = std::make_unique<QProcess>();
            process->start(QStringLiteral("curl"), fetchArguments(share, folder));
            processes.push_back(std::move(process));
        }
        std::optional<double> longestShareMs = 0.0;
        for (size_t i = 0; i < processes.size(); ++i) {
            QProcess &process = *processes[i];
            const bool ended = process.waitForFinished(timeoutMs);
            const std::optional<double> ms = transferMs(process.readAllStandardOutput(), files->shares[i].size());
            if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !ms) {
                state.SkipWithError(("curl failed: " + process.readAllStandardError().right(400)).constData());
                return;
            }
            longestShareMs = std::max(*longestShareMs, *ms);
        }
        if (!playlistMs) {
            state.SkipWithError("curl reported no time");
            return;
        }
        state.SetIterationTime(playlists.seconds + double(elapsed.nsecsElapsed()) / 1e9);
        state.counters["download_ms"] = *playlistMs + *longestShareMs;
        bytes = bytesBelow(folder);
    }
    state.counters["bytes"] = double(bytes);
    QDir(folder).removeRecursively();
}
BENCHMARK(BM_SaveHlsEpisode_baseline)->Apply(orvane::bench::fetchCases);

// The engine's save of one episode, and the size of what it saved.
orvane::bench::AppFetch saveWithEngine(int64_t size, qint64 *bytes = nullptr)
{
    const QString folder = QDir::currentPath() + QStringLiteral("/engine-support");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    orvane::bench::AppFetch save
        = orvane::bench::runAppFetch(QStringLiteral(ORVANE_DOWNLOAD_ONCE_PROGRAM),
                                     {packageUrl(size).toString(), folder}, standin().environment, timeoutMs);
    if (bytes)
        *bytes = bytesBelow(folder + QStringLiteral("/OfflineMedia"));
    QDir(folder).removeRecursively();
    return save;
}

orvane::bench::MemoryReference shortEpisode([]() -> std::optional<double> {
    const orvane::bench::AppFetch save = saveWithEngine(0);
    return save.error.isEmpty() ? std::optional(save.peakMiB) : std::nullopt;
});

void BM_SaveHlsEpisode(benchmark::State &state)
{
    if (!standin().ready()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    orvane::bench::AppFetch save;
    qint64 bytes = 0;
    for (auto _ : state) {
        save = saveWithEngine(state.range(0), &bytes);
        if (!save.error.isEmpty()) {
            state.SkipWithError(("the download engine: " + save.error).constData());
            return;
        }
        state.SetIterationTime(save.seconds);
    }
    state.counters["download_ms"] = save.downloadMs;
    state.counters["peak_rss_mib"] = save.peakMiB;
    state.counters["bytes"] = double(bytes);
    if (state.range(0) == 0)
        shortEpisode.add(save.peakMiB);
    else if (const char *fault = shortEpisode.growthFault(save.peakMiB, memoryGrowthBudgetMiB))
        state.SkipWithError(fault);
}
BENCHMARK(BM_SaveHlsEpisode)->Apply(orvane::bench::fetchCases);

} // namespace

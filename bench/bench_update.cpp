// Fetching an update package from a host that holds its answer back 50 ms, with the update download
// (streamed to disk, written and hashed beside the network, verified, synced before it takes its name)
// against `curl` of the same address followed by `sync FILE`, in the same run, for a 20 MB and a 200 MB
// package. The large one's download is budgeted at 1 times the baseline's; the download's peak memory for
// the large package may exceed the small one's by at most 8 MiB, since the body never sits in memory. Each
// fetch is a process of its own against one stand-in started here.

#include "budget.h"
#include "fetch_benchmark.h"
#include "standin_service.h"

#include "../tests/standin/update_package_bytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <map>
#include <optional>

#include <unistd.h>

namespace {

// The large package's download against curl's, each from the request's start to the file in place and on
// the disk (curl's own "time_total" and then the sync of its file; the download's own clock around it in the
// fetching process), so that neither counts the start of its process: the app downloads in a process that
// has long started. The processes' whole times are reported beside it. The small package, whose time is
// mostly the first connection, is the reference of the memory's growth.
const orvane::bench::Budgets budgets{{"BM_FetchUpdatePackage/1", "download_ms", 1},
                                     {"BM_FetchUpdatePackage/0", "download_ms", 2}};
[[maybe_unused]] const bool interleaved = orvane::bench::interleaveRepetitions();

constexpr int delayMs = 50;
constexpr int timeoutMs = 300000;
constexpr double memoryGrowthBudgetMiB = 8;
constexpr qint64 megabyte = 1000 * 1000;

qint64 packageSize(int64_t arg)
{
    return arg == 0 ? 20 * megabyte : 200 * megabyte;
}

orvane::bench::StandinService &standin()
{
    static orvane::bench::StandinService instance(QStringLiteral(ORVANE_STANDIN_PROGRAM), QStringLiteral("update"));
    return instance;
}

QString packageUrl(qint64 size)
{
    return standin().value("ORVANE_STANDIN_MEDIA")
        + QStringLiteral("/updates/OrvaneAnime.ipa?size=%1&delayMs=%2").arg(size).arg(delayMs);
}

// The digest the package must have, made here as the stand-in makes its bytes.
QString packageDigest(qint64 size)
{
    static std::map<qint64, QString> digests;
    if (auto found = digests.find(size); found != digests.end())
        return found->second;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray piece(4 * 1024 * 1024, Qt::Uninitialized);
    for (qint64 offset = 0; offset < size; offset += piece.size()) {
        const qint64 length = std::min<qint64>(piece.size(), size - offset);
        standin::fillUpdatePackage(offset, piece.data(), length);
        hash.addData(QByteArrayView(piece.constData(), length));
    }
    return digests[size] = QString::fromLatin1(hash.result().toHex());
}

// Each fetch starts with nothing left for the disk to write: the update download syncs its package before
// it takes its name, and would otherwise also wait for what the fetch before it, or anything else on the
// machine, left unwritten.
void settleDisk()
{
    ::sync();
}

void BM_FetchUpdatePackage_baseline(benchmark::State &state)
{
    if (!standin().ready()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    const qint64 size = packageSize(state.range(0));
    const QString out = QDir::currentPath() + QStringLiteral("/curl-package.ipa");
    for (auto _ : state) {
        QFile::remove(out);
        settleDisk();
        orvane::bench::ProcessRun run;
        if (!orvane::bench::runProcess(
                QStringLiteral("curl"),
                {QStringLiteral("--silent"), QStringLiteral("--show-error"), QStringLiteral("--fail"),
                 QStringLiteral("--cacert"), standin().value("ORVANE_CA_FILE"), QStringLiteral("--output"), out,
                 QStringLiteral("--write-out"), QStringLiteral("time-total=%{time_total}\n"), packageUrl(size)},
                QProcessEnvironment::systemEnvironment(), timeoutMs, &run)) {
            state.SkipWithError(("curl failed: " + run.error).constData());
            return;
        }
        static const QRegularExpression total(QStringLiteral("time-total=([0-9.]+)"));
        const auto match = total.match(QString::fromUtf8(run.output));
        if (!match.hasMatch()) {
            state.SkipWithError("curl reported no time");
            return;
        }
        // The download syncs its package before it names it; curl's file is synced as `sync FILE` does.
        orvane::bench::ProcessRun synced;
        if (!orvane::bench::runProcess(QStringLiteral("sync"), {out}, QProcessEnvironment::systemEnvironment(),
                                       timeoutMs, &synced)) {
            state.SkipWithError(("sync failed: " + synced.error).constData());
            return;
        }
        state.SetIterationTime(run.seconds + synced.seconds);
        state.counters["download_ms"] = match.captured(1).toDouble() * 1000 + synced.seconds * 1000;
    }
    state.counters["bytes"] = double(QFile(out).size());
    QFile::remove(out);
}
BENCHMARK(BM_FetchUpdatePackage_baseline)->Apply(orvane::bench::fetchCases);

orvane::bench::AppFetch fetchWithDownloader(qint64 size)
{
    const QString folder = QDir::currentPath() + QStringLiteral("/updates");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    settleDisk();
    orvane::bench::AppFetch fetch = orvane::bench::runAppFetch(
        QStringLiteral(ORVANE_UPDATE_ONCE_PROGRAM),
        {packageUrl(size), QString::number(size), packageDigest(size), folder}, standin().environment, timeoutMs);
    QDir(folder).removeRecursively();
    return fetch;
}

orvane::bench::MemoryReference smallPackage([]() -> std::optional<double> {
    const orvane::bench::AppFetch fetch = fetchWithDownloader(packageSize(0));
    return fetch.error.isEmpty() ? std::optional(fetch.peakMiB) : std::nullopt;
});

void BM_FetchUpdatePackage(benchmark::State &state)
{
    if (!standin().ready()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    const qint64 size = packageSize(state.range(0));
    orvane::bench::AppFetch fetch;
    for (auto _ : state) {
        fetch = fetchWithDownloader(size);
        if (!fetch.error.isEmpty()) {
            state.SkipWithError(("the update download: " + fetch.error).constData());
            return;
        }
        state.SetIterationTime(fetch.seconds);
    }
    state.counters["download_ms"] = fetch.downloadMs;
    state.counters["peak_rss_mib"] = fetch.peakMiB;
    state.counters["bytes"] = double(size);
    if (state.range(0) == 0)
        smallPackage.add(fetch.peakMiB);
    else if (const char *fault = smallPackage.growthFault(fetch.peakMiB, memoryGrowthBudgetMiB))
        state.SkipWithError(fault);
}
BENCHMARK(BM_FetchUpdatePackage)->Apply(orvane::bench::fetchCases);

} // namespace

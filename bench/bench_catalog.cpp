// Restoring the catalogue snapshot (10,000 titles, budget 3 times) against a bare parse of the same bytes, and caption
// parsing at two sizes.

#include "budget.h"
#include "sample_catalog.h"

#include "app/captions/cues.h"
#include "app/client/catalog_snapshot.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

using namespace orvane;
using namespace orvane::bench;

namespace {

// The caption factor follows from the sizes: ten times the text costs about 10 times as much if
// parsing is linear and about 100 times if it is quadratic, so 12 leaves a fifth of slack.
const Budgets budgets{{"BM_SnapshotRestore", "time", 3}, {"BM_ParseCues2MB", "time", 12}};

void BM_SnapshotRestore_baseline(benchmark::State &state)
{
    const QByteArray &bytes = sampleSnapshot(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
}
BENCHMARK(BM_SnapshotRestore_baseline)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SnapshotRestore(benchmark::State &state)
{
    const QByteArray &bytes = sampleSnapshot(int(state.range(0)));
    for (auto _ : state) {
        auto snapshot = decodeCatalogSnapshot(bytes);
        // A refused or short snapshot could decode quickly and look like a good time, so it voids
        // the run instead.
        if (!snapshot || snapshot->titles.size() != state.range(0))
            state.SkipWithError("the snapshot did not decode");
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_SnapshotRestore)->Arg(10000)->Unit(benchmark::kMillisecond);

// Appends whole cues until the text holds at least `bytes` UTF-16 units, so it can run over by
// less than one cue.
QString captionText(qint64 bytes)
{
    QString text = QStringLiteral("WEBVTT\n\n");
    int index = 0;
    while (text.size() < bytes) {
        // Cues start 2.5 s apart and last 2 s, so none overlap. The 1444th starts at 1443 * 2.5 =
        // 3607.5 s, stamped 01:00:07.500; halves are exact in a double, so cutting to whole
        // milliseconds loses nothing.
        const double start = index * 2.5;
        const auto stamp = [](double seconds) {
            const int whole = int(seconds);
            return QStringLiteral("%1:%2:%3.%4")
                .arg(whole / 3600, 2, 10, QLatin1Char('0'))
                .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
                .arg(whole % 60, 2, 10, QLatin1Char('0'))
                .arg(int((seconds - whole) * 1000), 3, 10, QLatin1Char('0'));
        };
        // The number is raised only after `start` was taken from it, so cue 1 starts at 0. The
        // setting, the tags and the escapes give the parser more than plain text to read.
        text += QString::number(++index) + u'\n' + stamp(start) + QStringLiteral(" --> ") + stamp(start + 2)
            + QStringLiteral(" align:start\n<i>Hová mész, ha</i> &amp; mikor?\nMásodik sor &lt;itt&gt;.\n\n");
    }
    return text;
}

// Both sizes run through here, with the text built before the loop, so that their times differ by
// the length of the input alone.
void parseCuesOf(benchmark::State &state, qint64 bytes)
{
    const QString text = captionText(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(parseCues(text));
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Parsing must stay linear: 2 MB of captions against 200 KB, budget 12 times.
void BM_ParseCues2MB(benchmark::State &state)
{
    parseCuesOf(state, 2'000'000);
}
BENCHMARK(BM_ParseCues2MB)->Unit(benchmark::kMillisecond);

void BM_ParseCues2MB_baseline(benchmark::State &state)
{
    parseCuesOf(state, 200'000);
}
BENCHMARK(BM_ParseCues2MB_baseline)->Unit(benchmark::kMillisecond);

} // namespace

// A step of the Taste Engine's diversity slider over a catalogue of 10,000 titles: the store takes the new
// value and writes its key, and the picks are ranked afresh once. A drag stays smooth when each step fits in
// one frame at 60 Hz (the budget), computing the picks exactly once per step.

#include "budget.h"

#include "app/lab-screens/taste_screen.h"
#include "app/lab/taste_store.h"
#include "platform/settings.h"

#include <chrono>

#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

constexpr int titleCount = 10000;
constexpr double frameMilliseconds = 1000.0 / 60;

const bench::Budgets budgets{{"BM_TasteSliderStep", "step_ms", frameMilliseconds, bench::Budget::Limit},
                             {"BM_TasteSliderStep", "computations_per_step", 1, bench::Budget::Limit}};

const char *const genres[] = {"Action",        "Comedy",   "Drama",     "Romance",       "Mystery", "Sci-Fi",
                              "Horror",        "Fantasy",  "Sports",    "Slice of Life", "Mecha",   "Music",
                              "Psychological", "Thriller", "Adventure", "Supernatural",  "Ecchi",   "Shoujo"};

QList<Anime> catalogue()
{
    QList<Anime> titles;
    titles.reserve(titleCount);
    for (int id = 1; id <= titleCount; ++id) {
        Anime anime;
        anime.id = id;
        anime.title = QStringLiteral("Title %1").arg(id);
        anime.genres = {QString::fromLatin1(genres[id % 18]), QString::fromLatin1(genres[(id / 18) % 18]),
                        QString::fromLatin1(genres[(id / 7) % 18])};
        anime.episodes = 1 + id % 50;
        anime.score = (id % 100) / 10.0;
        anime.year = 1975 + id % 50;
        anime.hasHungarian = id % 3 == 0;
        anime.status = id % 4 ? QStringLiteral("FINISHED") : QStringLiteral("RELEASING");
        titles.append(anime);
    }
    return titles;
}

void BM_TasteSliderStep(benchmark::State &state)
{
    Settings settings{QString()};
    Taste15Store store(settings);
    store.adjustWeight(QStringLiteral("Action"), 2);
    store.adjustWeight(QStringLiteral("Horror"), -1);
    TasteScreen screen({store});
    screen.setTitles(catalogue());
    int step = 0;
    const int before = screen.computations();
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        // Along the slider one step of a drag at a time, as its value changes under the pointer.
        const auto start = std::chrono::steady_clock::now();
        screen.setDiversity((++step % 100) / 100.0);
        benchmark::DoNotOptimize(screen.countText());
        spent += std::chrono::steady_clock::now() - start;
    }
    const double steps = double(state.iterations());
    state.counters["step_ms"] = std::chrono::duration<double, std::milli>(spent).count() / steps;
    state.counters["computations_per_step"] = (screen.computations() - before) / steps;
}

} // namespace

BENCHMARK(BM_TasteSliderStep)->Unit(benchmark::kMillisecond)->UseRealTime();

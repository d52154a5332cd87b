#pragma once
// The budgets of a benchmark program's figures, declared beside the benchmarks they hold for. They travel
// in the program's report, where bench-report checks each against the median of the benchmark's
// repetitions and fails the run over it.

#include <initializer_list>

namespace orvane::bench {

// The context keys of the report: "<key> <benchmark> <figure>", the most as the value.
constexpr auto ratioBudgetKey = "budget-ratio";
constexpr auto limitBudgetKey = "budget-limit";

struct Budget
{
    enum Kind {
        // The median may be at most `most` times the median of the same figure of the benchmark's baseline
        // ("<benchmark>_baseline"), measured in the same run.
        Ratio,
        // The median itself may be at most `most`.
        Limit,
    };
    // A benchmark's name without the ways it is run ("BM_X" or "BM_X/8"); "BM_X" holds for all its arguments.
    const char *benchmark;
    // "time" or the name of one of its counters.
    const char *figure;
    double most;
    Kind kind = Ratio;
};

// Declares budgets when the program starts, for its main to put in the report:
//     const bench::Budgets budgets{{"BM_Launch", "time", 2}, {"BM_Launch", "rss_mib", 1.6}};
class Budgets
{
public:
    Budgets(std::initializer_list<Budget> budgets);
};

// Adds every declared budget to the report's context; main calls it before the benchmarks run.
void reportBudgets();

// Asks for the repetitions of the program's benchmarks to run in a random order, mixed with each other's, so
// that a baseline and its benchmark meet the same changes in the machine's load. For programs whose
// benchmarks do not depend on the order they run in; called when the program starts:
//     [[maybe_unused]] const bool interleaved = bench::interleaveRepetitions();
bool interleaveRepetitions();
// Whether the program asked for that.
bool repetitionsInterleaved();

} // namespace orvane::bench

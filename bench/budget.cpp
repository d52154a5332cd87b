/*
 * Gathers the budgets that namespace-scope objects declare during start-up and hands them to the
 * benchmark library as context entries. Function-local statics hold them, so a declaration finds
 * its list built whichever source file is initialised first.
 */
#include "budget.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace orvane::bench {

namespace {

std::vector<Budget> &declared()
{
    static std::vector<Budget> budgets;
    return budgets;
}

bool &interleaved()
{
    static bool asked = false;
    return asked;
}

} // namespace

bool interleaveRepetitions()
{
    interleaved() = true;
    return true;
}

bool repetitionsInterleaved()
{
    return interleaved();
}

Budgets::Budgets(std::initializer_list<Budget> budgets)
{
    declared().insert(declared().end(), budgets.begin(), budgets.end());
}

void reportBudgets()
{
    for (const Budget &budget : declared()) {
        const char *key = budget.kind == Budget::Ratio ? ratioBudgetKey : limitBudgetKey;
        char most[32];
        // Seventeen significant digits let a reader recover the exact double; 1.5 is still written
        // as "1.5".
        std::snprintf(most, sizeof most, "%.17g", budget.most);
        benchmark::AddCustomContext(std::string(key) + ' ' + budget.benchmark + ' ' + budget.figure, most);
    }
}

} // namespace orvane::bench

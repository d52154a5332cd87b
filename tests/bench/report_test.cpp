// The benchmark report's judgement: figures summed up over their repetitions, paired with their baseline,
// and checked on the median against the budgets each program declares.

#include "report_figures.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace orvane::bench;

namespace {

// One repetition's entry per value, as a program reports them, with the aggregates it adds after them.
QJsonArray runs(const QString &runName, const QList<double> &times, const QString &counter = {},
                const QList<double> &counts = {})
{
    // Gives the repetitions the two names a report carries and an index from 0. The times are in
    // milliseconds, and a counter, when named, sits in the entry as a field of its own beside
    // them.
    QJsonArray entries;
    for (qsizetype i = 0; i < times.size(); ++i) {
        QJsonObject entry{{"name", runName},          {"run_name", runName}, {"run_type", {"iteration"}},
                          {"repetition_index", i},    {"iterations", 8},     {"real_time", times[i]},
                          {"cpu_time", times[i] / 4}, {"time_unit", "ms"}};
        // counts is matched to times by position. value(i) yields 0 past the end, so a list of
        // counts that is too short gives zeros instead of a failed index.
        if (!counter.isEmpty())
            entry.insert(counter, counts.value(i));
        // The entries keep the order of the times given, unsorted, so the judgement has to find
        // the median itself.
        entries.append(entry);
    }
    // An aggregate far from every repetition: counted, it would move the median.
    entries.append(QJsonObject{{"name", runName + "_mean"},
                               {"run_name", runName},
                               {"run_type", {"aggregate"}},
                               {"aggregate_name", {"mean"}},
                               {"real_time", 1e6},
                               {"time_unit", "ms"}});
    return entries;
}

// Puts the groups one after another into a single flat benchmarks array, so a benchmark and its
// baseline can be told apart only by name. The context holds the budgets, keyed by kind, benchmark
// and figure.
QJsonDocument report(const QList<QJsonArray> &groups, const QJsonObject &context)
{
    QJsonArray benchmarks;
    for (const QJsonArray &group : groups) {
        for (const QJsonValue &entry : group)
            benchmarks.append(entry);
    }
    return QJsonDocument(QJsonObject{{"context", context}, {"benchmarks", benchmarks}});
}

// The two names differ only by _baseline after the family name, ahead of the run options. Pairing
// therefore has to look at the part before the first slash, not at the end of the whole name.
const QString app = QStringLiteral("BM_Launch/iterations:8/manual_time");
const QString base = QStringLiteral("BM_Launch_baseline/iterations:8/manual_time");
// The budget is written as a string, not a number: the median time may be up to 2 times the
// baseline's.
const QJsonObject twice{{"budget-ratio BM_Launch time", "2"}};

} // namespace

// The values are given out of order, so the least and the most cannot be read off the ends. With
// an even count the median is the mean of the two middle values: 4, 1, 3, 2 sorts to 1, 2, 3, 4
// and gives 2.5. An empty list gives zeros and 0 runs rather than an error.
TEST(BenchReport, SpreadIsTheLeastTheMedianAndTheMost)
{
    struct Case
    {
        QList<double> values;
        Spread spread;
    };
    for (const Case &c : {
             Case{{5, 1, 3}, {1, 3, 5, 3}},
             Case{{4, 1, 3, 2}, {1, 2.5, 4, 4}},
             Case{{7}, {7, 7, 7, 1}},
             Case{{}, {0, 0, 0, 0}},
         }) {
        // The figures compare exactly because whole numbers and 2.5 have exact binary forms.
        const Spread s = spreadOf(c.values);
        EXPECT_EQ(s.least, c.spread.least);
        EXPECT_EQ(s.median, c.spread.median);
        EXPECT_EQ(s.most, c.spread.most);
        EXPECT_EQ(s.runs, c.spread.runs);
    }
}

// Each case builds a whole report and lists the failures judgeReport should give. A case with an
// empty list must pass without a single failure, so false alarms are caught as well as missed
// ones.
TEST(BenchReport, TheMedianDecidesEachBudget)
{
    struct Case
    {
        // Printed when a check fails, to tell which case of the loop it was.
        const char *what;
        QJsonDocument document;
        // A part of each failure expected, in order; none when the run passes.
        QStringList failures;
    };
    // These names carry other run options than the launch pair, and BM_Writes has no baseline at
    // all, so its budget has to be a plain limit.
    const QString releases = QStringLiteral("BM_Releases/iterations:6/manual_time");
    const QString releasesBase = QStringLiteral("BM_Releases_baseline/iterations:6/manual_time");
    const QString writes = QStringLiteral("BM_Writes/iterations:8");
    // The slow and fast outliers are chosen so that a mean would fail them: 19, 19, 90, 19, 19
    // averages 33.2, or 3.3 times the baseline, while the median gives 1.9. A baseline of 10, 2,
    // 10, 10, 10 averages 8.4, and 19 over that is about 2.26. With two repetitions a side,
    // counting the aggregate entry would make three, which the other cases show to be enough.
    for (const Case &c : {
             Case{"within", report({runs(base, {10, 10, 11, 10, 9}), runs(app, {19, 20, 18, 21, 19})}, twice), {}},
             Case{"over on the median",
                  report({runs(base, {10, 10, 10, 10, 10}), runs(app, {25, 24, 26, 21, 19})}, twice),
                  {"BM_Launch time: the median is 2.4 times the baseline's, over its budget of 2 times"}},
             Case{"one slow repetition of the benchmark does not decide",
                  report({runs(base, {10, 10, 10, 10, 10}), runs(app, {19, 19, 90, 19, 19})}, twice),
                  {}},
             Case{"one fast repetition of the baseline does not decide",
                  report({runs(base, {10, 2, 10, 10, 10}), runs(app, {19, 19, 19, 19, 19})}, twice),
                  {}},
             Case{"a counter over its budget",
                  report({runs(base, {10, 10, 10}, "rss_mib", {100, 101, 99}),
                          runs(app, {11, 11, 11}, "rss_mib", {170, 171, 169})},
                         QJsonObject{{"budget-ratio BM_Launch time", "2"}, {"budget-ratio BM_Launch rss_mib", "1.6"}}),
                  {"BM_Launch rss_mib: the median is 1.7 times"}},
             Case{"a limit of its own",
                  report({runs(writes, {1, 1, 1}, "disk_writes_max", {2, 3, 3})},
                         QJsonObject{{"budget-limit BM_Writes disk_writes_max", "2"}}),
                  {"BM_Writes disk_writes_max: the median is 3, over its budget of 2"}},
             Case{"too few repetitions to decide",
                  report({runs(base, {10, 10}), runs(app, {11, 11})}, twice),
                  {"2 and 2 repetitions are too few"}},
             Case{"a baseline without a budget",
                  report({runs(base, {10, 10, 10}), runs(app, {11, 11, 11})}, {}),
                  {"BM_Launch: it has a baseline but no budget"}},
             Case{"a budget without its baseline",
                  report({runs(app, {11, 11, 11})}, twice),
                  {"BM_Launch time: its budget is against a baseline"}},
             Case{"a budget for a figure not reported",
                  report({runs(base, {10, 10, 10}), runs(app, {11, 11, 11})},
                         QJsonObject{{"budget-ratio BM_Launch time", "2"}, {"budget-ratio BM_Launch rss_mib", "1.6"}}),
                  {"BM_Launch rss_mib: a budget for a figure it does not report"}},
             // Baselines pair up whatever the ways each is run; a family's budget holds for its arguments.
             Case{"paired across run options and arguments",
                  report({runs(releasesBase, {10, 10, 10}), runs(releases, {14, 14, 14}),
                          runs("BM_Save_baseline/1/iterations:3/manual_time", {10, 10, 10}),
                          runs("BM_Save/1/iterations:2/manual_time", {12, 12, 12})},
                         QJsonObject{{"budget-ratio BM_Releases time", {"1.3"}}, {"budget-ratio BM_Save time", "1"}}),
                  {"BM_Releases time: the median is 1.4 times", "BM_Save/1 time: the median is 1.2 times"}},
         }) {
        const Judgement judgement = judgeReport(c.document);
        // All failures go into one string, so a wrong count shows what was reported and not just
        // how many.
        const std::string seen = judgement.failures.join("; ").toStdString();
        // This has to be an ASSERT: the loop below indexes judgement.failures by the expected
        // count, and would run past the end if fewer came back.
        ASSERT_EQ(judgement.failures.size(), c.failures.size()) << c.what << ": " << seen;
        // Compares position by position and by a part of the text, so the order of failures
        // matters but the wording around the part may change.
        for (qsizetype i = 0; i < c.failures.size(); ++i)
            EXPECT_TRUE(judgement.failures[i].contains(c.failures[i])) << c.what << ": " << seen;
    }
}

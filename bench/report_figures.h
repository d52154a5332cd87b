#pragma once
// The judgement of one benchmark program's report: every figure of every benchmark summed up over its
// repetitions (least, median, most), set beside the same figure of its baseline from the same run, and
// checked against the budgets the program declared. A benchmark "X_baseline" (arguments after a '/' kept)
// is the baseline of "X". Decisions rest on the median, so that one noisy repetition does not decide.

#include <QJsonDocument>
#include <QList>
#include <QString>

#include <optional>

namespace orvane::bench {

// Fewer repetitions than this leave a budget undecided, which fails the run: with three, one noisy run
// cannot move the median past the other two.
constexpr int leastRepetitionsToDecide = 3;

struct Spread
{
    double least = 0;
    double median = 0;
    double most = 0;
    int runs = 0;
};

// Least, median (the mean of the middle two for an even count) and most; all zero for no values.
Spread spreadOf(QList<double> values);

struct FigureRow
{
    QString benchmark;
    QString figure; // "time" or a counter's name
    QString unit;   // the time unit for "time", else empty
    Spread value;
    std::optional<Spread> baseline;
    // Declared budget, if any: the most the median may be, as a multiple of the baseline's median or as
    // a figure of its own.
    std::optional<double> budget;
    bool budgetIsRatio = true;
    bool overBudget = false;
};

struct Judgement
{
    QList<FigureRow> rows;
    // One sentence per failure, each naming the benchmark and the figure: a figure over its budget, an
    // error the benchmark reported, a budget that cannot be decided.
    QStringList failures;
};

Judgement judgeReport(const QJsonDocument &report);

// The lines printed for the rows, one per figure.
QStringList formattedRows(const QList<FigureRow> &rows);

} // namespace orvane::bench

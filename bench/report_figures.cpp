/*
 * Turns one benchmark program's JSON report into judged rows, and those rows into printable lines.
 * The judging takes two passes: the first gathers the values of the repetitions under a name
 * cleared of run options, the second pairs each measure with its baseline and its budgets. The
 * passes stay apart because a baseline may come later in the report than the measure it belongs
 * to. Failures collect as sentences while the rows go on being built, so one bad figure does not
 * hide the next.
 */
#include "report_figures.h"

#include "budget.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include <algorithm>

namespace orvane::bench {

namespace {

constexpr auto baselineSuffix = "_baseline";

// The members of a benchmark entry that are not figures of its own.
const QStringList bookkeeping = {QStringLiteral("family_index"), QStringLiteral("per_family_instance_index"),
                                 QStringLiteral("repetitions"),  QStringLiteral("repetition_index"),
                                 QStringLiteral("threads"),      QStringLiteral("iterations"),
                                 QStringLiteral("cpu_time"),     QStringLiteral("real_time")};

// The parts of a run's name that say how it was run rather than what it measures.
bool isRunOption(QStringView part)
{
    return part.contains(u':') || part == u"manual_time" || part == u"real_time" || part == u"process_time";
}

// "BM_X/8/iterations:6/manual_time" -> "BM_X/8": the name that baselines and budgets go by.
QString measureName(const QString &runName)
{
    QStringList parts = runName.split(u'/');
    const QString family = parts.takeFirst();
    parts.removeIf([](const QString &part) { return isRunOption(part); });
    return parts.isEmpty() ? family : family + u'/' + parts.join(u'/');
}

// "BM_X_baseline/8" -> "BM_X/8"; empty for a name that is no baseline.
QString baselineOf(const QString &name)
{
    const qsizetype slash = name.indexOf(u'/');
    const QString family = slash < 0 ? name : name.left(slash);
    if (!family.endsWith(QLatin1String(baselineSuffix)))
        return {};
    // In "BM_X_baseline/8" the slash is at 13, so the family loses its last 9 characters and gets
    // "/8" back, slash included.
    return family.chopped(qsizetype(qstrlen(baselineSuffix))) + (slash < 0 ? QString() : name.mid(slash));
}

struct Measured
{
    QString unit;
    QMap<QString, QList<double>> values; // per figure, one value per repetition
};

struct DeclaredBudget
{
    double most = 0;
    bool ratio = true;
};

// The budgets of the program's context, per measure name and figure. A budget declared for "BM_X" holds
// for every "BM_X/<arguments>" too.
QMap<QString, QMap<QString, DeclaredBudget>> budgetsOf(const QJsonObject &context)
{
    QMap<QString, QMap<QString, DeclaredBudget>> budgets;
    for (auto it = context.begin(); it != context.end(); ++it) {
        // A budget's key is three words split at single spaces: its kind, the measure and the
        // figure. Context entries of another shape or kind are passed over.
        const QStringList key = it.key().split(u' ');
        const bool ratio = key.value(0) == QLatin1String(ratioBudgetKey);
        if (key.size() != 3 || !(ratio || key.value(0) == QLatin1String(limitBudgetKey)))
            continue;
        budgets[key[1]][key[2]] = {it.value().toString().toDouble(), ratio};
    }
    return budgets;
}

// The exact name goes before the family, figure by figure. With a time budget on "BM_X/8" and a
// memory budget on "BM_X", "BM_X/8" is held to both; where both name the same figure, the one with
// the arguments wins.
std::optional<DeclaredBudget> budgetFor(const QMap<QString, QMap<QString, DeclaredBudget>> &budgets,
                                        const QString &name, const QString &figure)
{
    for (const QString &key : {name, name.section(u'/', 0, 0)}) {
        const auto found = budgets.constFind(key);
        if (found != budgets.constEnd() && found->contains(figure))
            return found->value(figure);
    }
    return std::nullopt;
}

bool hasAnyBudget(const QMap<QString, QMap<QString, DeclaredBudget>> &budgets, const QString &name)
{
    return budgets.contains(name) || budgets.contains(name.section(u'/', 0, 0));
}

// Four significant digits, for display alone; the comparisons use the full values. A ratio of
// 2.0001 therefore prints as 2 and is still over a budget of 2.
QString number(double value)
{
    return QString::number(value, 'g', 4);
}

QString spreadText(const Spread &spread, const QString &unit)
{
    const QString suffix = unit.isEmpty() ? QString() : u' ' + unit;
    return QStringLiteral("%1%2 (%3 to %4, %5 runs)")
        .arg(number(spread.median), suffix, number(spread.least), number(spread.most))
        .arg(spread.runs);
}

} // namespace

Spread spreadOf(QList<double> values)
{
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    // Sorted values 1, 2, 3, 4 have their middle at index 2 and give (2 + 3) / 2 = 2.5; 1, 5, 9
    // have it at index 1 and give 5.
    const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    return {values.first(), median, values.last(), int(values.size())};
}

Judgement judgeReport(const QJsonDocument &report)
{
    Judgement judgement;
    const auto budgets = budgetsOf(report.object().value(u"context").toObject());

    // The map sorts by name, so `order` keeps the sequence of the report for the output.
    // `failedRuns` holds the measures with at least one failed repetition.
    QMap<QString, Measured> measured;
    QStringList order;
    QStringList failedRuns;
    for (const QJsonValue &value : report.object().value(u"benchmarks").toArray()) {
        const QJsonObject entry = value.toObject();
        // The program's own aggregates are left aside: the spread below is computed from the repetitions.
        if (entry.value(u"run_type").toString() == u"aggregate")
            continue;
        const QString runName = entry.value(u"run_name").toString(entry.value(u"name").toString());
        const QString name = measureName(runName);
        // A failed repetition adds no values, and its measure is named once however many of them
        // fail. Repetitions that succeeded still count, so a measure can have both a failure and a
        // row.
        if (entry.value(u"error_occurred").toBool()) {
            if (!failedRuns.contains(name)) {
                judgement.failures.append(
                    QStringLiteral("%1: error: %2").arg(name, entry.value(u"error_message").toString()));
                failedRuns.append(name);
            }
            continue;
        }
        Measured &m = measured[name];
        if (!order.contains(name))
            order.append(name);
        m.unit = entry.value(u"time_unit").toString();
        m.values[QStringLiteral("time")].append(entry.value(u"real_time").toDouble());
        // Counters stand among the entry's own members, so they are found by exclusion: a number
        // that is not bookkeeping. real_time is left out because it was just stored as "time", and
        // a null is no number.
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.value().isDouble() && !bookkeeping.contains(it.key()))
                m.values[it.key()].append(it.value().toDouble());
        }
    }

    for (const QString &name : order) {
        if (!baselineOf(name).isEmpty())
            continue;
        const Measured &m = measured[name];
        // For "BM_X/8/4" this is "BM_X_baseline/8/4": the suffix goes after the family, not at the
        // end of the name.
        const QString baselineName = name.section(u'/', 0, 0) + QLatin1String(baselineSuffix)
            + (name.contains(u'/') ? u'/' + name.section(u'/', 1) : QString());
        const auto baseline = measured.constFind(baselineName);
        const bool hasBaseline = baseline != measured.constEnd() || failedRuns.contains(baselineName);
        if (hasBaseline && !hasAnyBudget(budgets, name))
            judgement.failures.append(QStringLiteral("%1: it has a baseline but no budget").arg(name));
        // The loop over the figures further down visits measured ones, so a budget whose figure
        // was not reported, say after a counter was renamed, would go unnoticed without this
        // check.
        for (const QString &key : {name, name.section(u'/', 0, 0)}) {
            for (const QString &figure : budgets.value(key).keys()) {
                if (!m.values.contains(figure))
                    judgement.failures.append(
                        QStringLiteral("%1 %2: a budget for a figure it does not report").arg(name, figure));
            }
            // Without arguments both keys are the same, and a second round would report each
            // failure twice.
            if (!name.contains(u'/'))
                break;
        }

        // The time first, then the counters.
        QStringList figures = m.values.keys();
        figures.removeOne(QStringLiteral("time"));
        figures.prepend(QStringLiteral("time"));
        for (const QString &figure : figures) {
            FigureRow row;
            row.benchmark = name;
            row.figure = figure;
            row.unit = figure == u"time" ? m.unit : QString();
            row.value = spreadOf(m.values.value(figure));
            if (baseline != measured.constEnd() && baseline->values.contains(figure))
                row.baseline = spreadOf(baseline->values.value(figure));
            const auto budget = budgetFor(budgets, name, figure);
            if (budget) {
                row.budget = budget->most;
                row.budgetIsRatio = budget->ratio;
                const QString what = name + u' ' + figure;
                // The order of these cases matters: a missing baseline is settled before its run
                // count and median are read, and there must be enough runs before anything is
                // compared. An undecided budget leaves overBudget false, so only the failure list
                // tells it from one that was met.
                if (budget->ratio && failedRuns.contains(baselineName)) {
                    // The baseline's own error is already named.
                } else if (budget->ratio && !row.baseline) {
                    judgement.failures.append(
                        QStringLiteral("%1: its budget is against a baseline that reports no such figure").arg(what));
                } else if (row.value.runs < leastRepetitionsToDecide
                           || (budget->ratio && row.baseline->runs < leastRepetitionsToDecide)) {
                    judgement.failures.append(QStringLiteral("%1: %2 and %3 repetitions are too few to decide")
                                                  .arg(what)
                                                  .arg(row.value.runs)
                                                  .arg(row.baseline ? row.baseline->runs : 0));
                } else if (budget->ratio) {
                    const double base = row.baseline->median;
                    // A baseline of 0 allows no ratio, so there a median of 0 passes and anything
                    // above it is over. With a baseline of 10 and a budget of 1.2 the most is 12:
                    // a median of 12.5 is over and is reported as 1.25 times.
                    row.overBudget = base <= 0 ? row.value.median > 0 : row.value.median > budget->most * base;
                    if (row.overBudget)
                        judgement.failures.append(
                            QStringLiteral("%1: the median is %2 times the baseline's, over its budget of %3 times")
                                .arg(what, base > 0 ? number(row.value.median / base) : QStringLiteral("infinite"),
                                     number(budget->most)));
                } else {
                    row.overBudget = row.value.median > budget->most;
                    if (row.overBudget)
                        judgement.failures.append(QStringLiteral("%1: the median is %2, over its budget of %3")
                                                      .arg(what, number(row.value.median), number(budget->most)));
                }
            }
            judgement.rows.append(row);
        }
    }
    return judgement;
}

QStringList formattedRows(const QList<FigureRow> &rows)
{
    QStringList lines;
    QString previous;
    for (const FigureRow &row : rows) {
        // The name is printed on the first of its consecutive rows, which relies on judgeReport
        // keeping a measure's rows together. Negative widths pad on the right; longer text is not
        // cut and shifts the columns after it.
        QString line = QStringLiteral("    %1 %2 %3")
                           .arg(row.benchmark == previous ? QString() : row.benchmark, -34)
                           .arg(row.figure, -18)
                           .arg(spreadText(row.value, row.unit), -36);
        previous = row.benchmark;
        if (row.baseline) {
            line += QStringLiteral("   baseline %1").arg(spreadText(*row.baseline, row.unit), -36);
            // The dash is padded to the same six places as a ratio, so that the budget column
            // stays in line.
            line += row.baseline->median != 0.0
                ? QStringLiteral("   ratio %1").arg(number(row.value.median / row.baseline->median), -6)
                : QStringLiteral("   ratio -     ");
        }
        if (row.budget) {
            line += row.budgetIsRatio ? QStringLiteral("   budget %1 times").arg(number(*row.budget))
                                      : QStringLiteral("   budget at most %1").arg(number(*row.budget));
            if (row.overBudget)
                line += QStringLiteral("   OVER BUDGET");
        }
        lines.append(line);
    }
    return lines;
}

} // namespace orvane::bench

// Reads the JSON reports of benchmark programs and prints every figure, as the median with the least and
// the most of its repetitions, beside its baseline from the same run and their ratio. Exits with 1 when a
// figure is over its budget, a budget cannot be decided or a benchmark reported an error, naming each.

#include "report_figures.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace orvane::bench;

int main(int argc, char **argv)
{
    QStringList failures;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        const QString program = QFileInfo(file).completeBaseName();
        QJsonParseError error{};
        QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The coefficient of variation of a figure that is 0 in every repetition is written as a bare NaN,
        // which is no JSON; those aggregates are not read, so they become nulls.
        bytes.replace(": NaN,", ": null,").replace(": NaN\n", ": null\n").replace(": -NaN", ": null");
        // A program whose benchmarks a filter left out writes nothing; one that stopped half way fails below.
        if (file.isOpen() && bytes.isEmpty()) {
            std::printf("%s: no benchmark run\n", program.toUtf8().constData());
            continue;
        }
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (!document.isObject()) {
            failures.append(QStringLiteral("%1: no benchmark report (%2)").arg(program, error.errorString()));
            continue;
        }
        const Judgement judgement = judgeReport(document);
        std::printf("%s\n", program.toUtf8().constData());
        for (const QString &line : formattedRows(judgement.rows))
            std::printf("%s\n", line.toUtf8().constData());
        for (const QString &failure : judgement.failures)
            failures.append(program + QStringLiteral(": ") + failure);
    }
    if (!failures.isEmpty()) {
        std::printf("\nFailed:\n");
        for (const QString &failure : failures)
            std::printf("    %s\n", failure.toUtf8().constData());
    }
    return failures.isEmpty() ? 0 : 1;
}

// Reads the JSON reports of benchmark programs and prints every figure beside its baseline from the same
// run, with their ratio. A benchmark "X_baseline" (arguments after a '/' kept) is the baseline of "X".
// Exits with 1 when a benchmark reported an error, such as a budget it went over.

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <cstdio>

namespace {

constexpr auto baselineSuffix = "_baseline";

// The members of a benchmark entry that are not figures of its own.
const QStringList bookkeeping = {QStringLiteral("family_index"), QStringLiteral("per_family_instance_index"),
                                 QStringLiteral("repetitions"),  QStringLiteral("repetition_index"),
                                 QStringLiteral("threads"),      QStringLiteral("iterations"),
                                 QStringLiteral("cpu_time"),     QStringLiteral("real_time")};

struct Figures
{
    QString unit;
    QMap<QString, double> values; // "time" first, then the counters
};

// "BM_X_baseline/8" -> "BM_X/8"; empty for a name that is no baseline.
QString baselineOf(const QString &name)
{
    const qsizetype slash = name.indexOf(u'/');
    const QString family = slash < 0 ? name : name.left(slash);
    const QString rest = slash < 0 ? QString() : name.mid(slash);
    if (!family.endsWith(QLatin1String(baselineSuffix)))
        return {};
    return family.chopped(qsizetype(qstrlen(baselineSuffix))) + rest;
}

QString formatted(double value)
{
    return QString::number(value, 'g', 6);
}

void printRow(const char *label, const QString &figure, double value, const QString &unit,
              const std::optional<double> &baseline)
{
    QString line = QStringLiteral("    %1 %2 %3")
                       .arg(QLatin1String(label), -30)
                       .arg(figure, -18)
                       .arg(formatted(value) + (unit.isEmpty() ? QString() : u' ' + unit), 14);
    if (baseline) {
        line += QStringLiteral("   baseline %1")
                    .arg(formatted(*baseline) + (unit.isEmpty() ? QString() : u' ' + unit), 14);
        line += *baseline != 0.0 ? QStringLiteral("   ratio %1").arg(formatted(value / *baseline))
                                 : QStringLiteral("   ratio -");
    } else {
        line += QStringLiteral("   (no baseline)");
    }
    std::printf("%s\n", line.toUtf8().constData());
}

} // namespace

int main(int argc, char **argv)
{
    bool failed = false;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        QJsonParseError error{};
        const QJsonDocument document
            = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
        if (!document.isObject()) {
            std::printf("%s: no benchmark report (%s)\n", argv[i], error.errorString().toUtf8().constData());
            failed = true;
            continue;
        }
        std::printf("%s\n", QFileInfo(file).completeBaseName().toUtf8().constData());

        QMap<QString, Figures> figures;
        QStringList order;
        for (const QJsonValue &value : document.object().value(u"benchmarks").toArray()) {
            const QJsonObject entry = value.toObject();
            const QString name = entry.value(u"name").toString();
            if (entry.value(u"error_occurred").toBool()) {
                std::printf("    %s: ERROR %s\n", name.toUtf8().constData(),
                            entry.value(u"error_message").toString().toUtf8().constData());
                failed = true;
                continue;
            }
            Figures f;
            f.unit = entry.value(u"time_unit").toString();
            f.values.insert(QStringLiteral("time"), entry.value(u"real_time").toDouble());
            for (auto it = entry.begin(); it != entry.end(); ++it) {
                if (it.value().isDouble() && !bookkeeping.contains(it.key()))
                    f.values.insert(it.key(), it.value().toDouble());
            }
            figures.insert(name, f);
            order.append(name);
        }
        for (const QString &name : order) {
            if (!baselineOf(name).isEmpty())
                continue;
            const Figures &f = figures[name];
            const QString baselineName = name.section(u'/', 0, 0) + QLatin1String(baselineSuffix)
                + (name.contains(u'/') ? u'/' + name.section(u'/', 1) : QString());
            const auto baseline = figures.constFind(baselineName);
            // The time first, then the counters.
            QStringList keys = f.values.keys();
            keys.removeOne(QStringLiteral("time"));
            keys.prepend(QStringLiteral("time"));
            bool first = true;
            for (const QString &key : keys) {
                std::optional<double> base;
                if (baseline != figures.constEnd() && baseline->values.contains(key))
                    base = baseline->values.value(key);
                const QString unit = key == u"time" ? f.unit : QString();
                printRow(first ? name.toUtf8().constData() : "", key, f.values.value(key), unit, base);
                first = false;
            }
        }
    }
    return failed ? 1 : 0;
}

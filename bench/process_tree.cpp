#include "process_tree.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>

#include <unistd.h>

namespace orvane::bench {

namespace {

struct Stat
{
    qint64 parent = 0;
    double processorMs = 0;
};

// The fields of /proc/PID/stat that count here; none when the process is gone.
std::optional<Stat> statOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    // The fields after the command's name, which is in brackets and may hold spaces: the parent is the 4th
    // field of the whole line; utime, stime, cutime and cstime the 14th to the 17th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 15)
        return std::nullopt;
    double ticks = 0;
    for (int i = 11; i <= 14; ++i)
        ticks += fields[i].toDouble();
    return Stat{fields[1].toLongLong(), ticks * 1000.0 / double(sysconf(_SC_CLK_TCK))};
}

double residentKiBOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report no size, so they are read whole rather than up to an end.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

} // namespace

std::optional<TreeUsage> processTreeUsage(qint64 pid)
{
    const std::optional<Stat> root = statOf(pid);
    if (!root)
        return std::nullopt;
    // Every process's parent, to find those below `pid`.
    QHash<qint64, Stat> stats;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        if (!number || id == pid)
            continue;
        if (const std::optional<Stat> stat = statOf(id))
            stats.insert(id, *stat);
    }
    TreeUsage usage{residentKiBOf(pid) / 1024.0, root->processorMs};
    QList<qint64> below{pid};
    while (!below.isEmpty()) {
        const qint64 parent = below.takeLast();
        for (auto it = stats.cbegin(); it != stats.cend(); ++it) {
            if (it->parent != parent)
                continue;
            usage.residentMiB += residentKiBOf(it.key()) / 1024.0;
            usage.processorMs += it->processorMs;
            below.append(it.key());
        }
    }
    return usage;
}

} // namespace orvane::bench

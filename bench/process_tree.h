#pragma once
// The memory and processor time of a running program and of every process below it, from the kernel's own
// account in /proc, for the benchmarks that set one program against another.

#include <QtGlobal>

#include <optional>

namespace orvane::bench {

struct TreeUsage
{
    double residentMiB = 0; // what the processes hold in memory now
    double processorMs = 0; // user and system time so far, with that of their children that ended
};

// None when `pid` is no running process.
std::optional<TreeUsage> processTreeUsage(qint64 pid);

} // namespace orvane::bench

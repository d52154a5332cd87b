// The main of every benchmark program: an application object (timers and queued calls need one) and
// private folders below the working directory, then Google Benchmark, with the program's budgets in its
// report. Every benchmark repeats five times unless it says otherwise or the command line asks for
// another count, so that the report can decide on the median; a program may ask for its repetitions to be
// mixed in a random order.

#include "budget.h"

#include <QDir>
#include <QGuiApplication>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr const char *defaultRepetitions = "--benchmark_repetitions=5";
constexpr const char *interleaving = "--benchmark_enable_random_interleaving=true";

} // namespace

int main(int argc, char **argv)
{
    const QString home
        = QDir::currentPath() + QStringLiteral("/bench-home-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(home);
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, (home + u'/' + QString::fromLatin1(variable).toLower()).toUtf8());
    // Programs that draw use the display scripts/bench starts; the rest need none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    std::vector<char *> arguments(argv, argv + argc);
    bool repetitionsGiven = false;
    for (char *argument : arguments)
        repetitionsGiven = repetitionsGiven || std::strncmp(argument, "--benchmark_repetitions", 23) == 0;
    if (!repetitionsGiven)
        arguments.push_back(const_cast<char *>(defaultRepetitions));
    if (orvane::bench::repetitionsInterleaved())
        arguments.push_back(const_cast<char *>(interleaving));
    int count = int(arguments.size());
    arguments.push_back(nullptr);

    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    orvane::bench::reportBudgets();
    QGuiApplication app(count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QDir(home).removeRecursively();
    return 0;
}

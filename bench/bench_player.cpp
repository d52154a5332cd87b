// The player against the bare libmpv player of the platform layer drawing the same stream in an empty
// window, both served by a stand-in of their own: the time from the route to the first drawn video frame
// (budget 1.3 times), the processor time over ten seconds of play with the caption shown and the controls
// hidden (budget 1.25 times), and the memory after opening and closing the player 30 times against 3 times
// (budget 1.1 times). Every run is a new process on the display that scripts/bench provides.

#include "budget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

const orvane::bench::Budgets budgets{
    {"BM_PlayerRouteToFirstFrame", "time", 1.3},
    {"BM_PlayerProcessorWhilePlaying", "time", 1.25},
    {"BM_PlayerMemoryAfterCycles", "time", 1.1},
};

constexpr int runTimeoutMs = 120000;

// One stand-in for the whole program, and the address of the stream the app played, for the baseline.
struct Service
{
    QString dir;
    QProcess process;
    QProcessEnvironment environment;
    QString streamUrl;

    Service()
    {
        dir = QDir::currentPath() + QStringLiteral("/player-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QDir().mkpath(dir);
        process.start(QStringLiteral(ORVANE_STANDIN_PROGRAM),
                      {QStringLiteral("--dir"), dir + QStringLiteral("/standin")});
        QFile env(dir + QStringLiteral("/standin/env"));
        for (int i = 0; i < 1000 && !env.exists(); ++i)
            QThread::msleep(10);
        environment = QProcessEnvironment::systemEnvironment();
        if (!env.open(QIODevice::ReadOnly))
            return;
        static const QRegularExpression line(QStringLiteral("^export (\\w+)='(.*)'$"));
        for (const QString &text : QString::fromUtf8(env.readAll()).split(u'\n')) {
            const auto match = line.match(text);
            if (match.hasMatch())
                environment.insert(match.captured(1), match.captured(2));
        }
        environment.insert(QStringLiteral("ORVANE_IDIOM"), QStringLiteral("phone"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    ~Service()
    {
        process.terminate();
        process.waitForFinished();
        QDir(dir).removeRecursively();
    }
    bool ready() const { return environment.contains(QStringLiteral("ORVANE_SERVICE_URL")); }
};

Service &service()
{
    static Service instance;
    return instance;
}

struct Outcome
{
    QString line;
    double wallMs = 0;
};

// Runs one program to its report line.
// Every run gets a fresh profile, so that none resumes where an earlier one stopped.
QProcessEnvironment freshProfile()
{
    const QString profile
        = service().dir + QStringLiteral("/profile-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(profile + QStringLiteral("/config/orvane"));
    QFile settings(profile + QStringLiteral("/config/orvane/settings.json"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(R"({"version":1,"values":{"appearance.mode":{"text":"dark"}}})");
    QProcessEnvironment environment = service().environment;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), profile + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), profile + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), profile + QStringLiteral("/data"));
    return environment;
}

Outcome run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(freshProfile());
    QElapsedTimer elapsed;
    elapsed.start();
    process.start(program, arguments);
    QByteArray output;
    while (!output.contains('\n') && elapsed.elapsed() < runTimeoutMs
           && process.waitForReadyRead(int(runTimeoutMs - elapsed.elapsed())))
        output += process.readAllStandardOutput();
    const double wallMs = double(elapsed.nsecsElapsed()) / 1e6;
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return {QString::fromUtf8(output).trimmed(), wallMs};
}

std::optional<double> figure(const QString &line, const QString &name)
{
    const auto match = QRegularExpression(name + QStringLiteral("=([0-9.]+)")).match(line);
    return match.hasMatch() ? std::optional(match.captured(1).toDouble()) : std::nullopt;
}

QString appProgram()
{
    return QStringLiteral(ORVANE_APP_PROGRAM);
}

QString bareProgram()
{
    return QStringLiteral(ORVANE_BARE_PLAYER_PROGRAM);
}

bool usable(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return false;
    }
    if (!service().ready()) {
        state.SkipWithError("the stand-in did not start");
        return false;
    }
    return true;
}

// The app's run also names the stream it played, which the baseline then plays.
void measure(benchmark::State &state, bool app, const QString &mode, const QString &name, double scale)
{
    if (!usable(state))
        return;
    if (!app && service().streamUrl.isEmpty()) {
        const Outcome first = run(appProgram(), {QStringLiteral("--bench-player=first-frame")});
        const auto url = QRegularExpression(QStringLiteral("url=(\\S+)")).match(first.line);
        if (!url.hasMatch()) {
            state.SkipWithError(("the app named no stream: " + first.line).toStdString().c_str());
            return;
        }
        service().streamUrl = url.captured(1);
    }
    double last = 0;
    for (auto _ : state) {
        const Outcome outcome = app ? run(appProgram(), {QStringLiteral("--bench-player=") + mode})
                                    : run(bareProgram(), {mode, service().streamUrl});
        const auto value = figure(outcome.line, name);
        if (!value) {
            state.SkipWithError(("no figure in: " + outcome.line).toStdString().c_str());
            return;
        }
        if (app && service().streamUrl.isEmpty()) {
            const auto url = QRegularExpression(QStringLiteral("url=(\\S+)")).match(outcome.line);
            if (url.hasMatch())
                service().streamUrl = url.captured(1);
        }
        last = *value;
        state.SetIterationTime(*value * scale);
    }
    // The figure as the program reported it, in its own unit.
    state.counters[(name == u"rss-kib" ? QStringLiteral("rss_kib") : QStringLiteral("reported_ms")).toStdString()]
        = last;
}

void BM_PlayerRouteToFirstFrame_baseline(benchmark::State &state)
{
    measure(state, false, QStringLiteral("first-frame"), QStringLiteral("ms"), 1e-3);
}
void BM_PlayerRouteToFirstFrame(benchmark::State &state)
{
    measure(state, true, QStringLiteral("first-frame"), QStringLiteral("ms"), 1e-3);
}
// Processor milliseconds spent over the ten seconds, reported as the iteration's time.
void BM_PlayerProcessorWhilePlaying_baseline(benchmark::State &state)
{
    measure(state, false, QStringLiteral("cpu"), QStringLiteral("ms"), 1e-3);
}
void BM_PlayerProcessorWhilePlaying(benchmark::State &state)
{
    measure(state, true, QStringLiteral("cpu"), QStringLiteral("ms"), 1e-3);
}
// The memory held after the cycles, in MiB, reported as the iteration's time in milliseconds.
void BM_PlayerMemoryAfterCycles_baseline(benchmark::State &state)
{
    measure(state, true, QStringLiteral("cycles=3"), QStringLiteral("rss-kib"), 1e-3 / 1024.0);
}
void BM_PlayerMemoryAfterCycles(benchmark::State &state)
{
    measure(state, true, QStringLiteral("cycles=30"), QStringLiteral("rss-kib"), 1e-3 / 1024.0);
}

BENCHMARK(BM_PlayerRouteToFirstFrame_baseline)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerRouteToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerProcessorWhilePlaying_baseline)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerProcessorWhilePlaying)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerMemoryAfterCycles_baseline)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerMemoryAfterCycles)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

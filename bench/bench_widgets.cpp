// The widget program with every widget kind it offers placed in the large family, against the stand-in:
// once their first entries are in, the frames its windows draw in 3 s of idling (budget: none), the memory it
// holds then against the smallest Quick app with one empty window (budget 1.5 times), and the processor
// time of one reload of every widget (budget 1 s). Each run is a new process on the display that
// scripts/bench provides, with a profile of its own.

#include "budget.h"
#include "first_frame.h"
#include "standin_service.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

const bench::Budgets budgets{
    {"BM_WidgetsIdle", "rss_mib", 1.5},
    {"BM_WidgetsIdle", "idle_frames", 0, bench::Budget::Limit},
    {"BM_WidgetsIdle", "reload_cpu_ms", 1000, bench::Budget::Limit},
};

bench::StandinService &standin()
{
    static bench::StandinService service(QStringLiteral(ORVANE_STANDIN_PROGRAM), QStringLiteral("widgets"));
    return service;
}

// Every kind the program lists, placed once in the large family, side by side.
QJsonArray largePlacements()
{
    QProcess list;
    list.start(QStringLiteral(ORVANE_WIDGETS_PROGRAM), {QStringLiteral("--list")});
    list.waitForFinished();
    QJsonArray placements;
    for (const QString &line : QString::fromUtf8(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u' ');
        if (fields.size() == 2 && fields[1] == u"large")
            placements.append(QJsonObject{{QStringLiteral("kind"), fields[0]},
                                          {QStringLiteral("family"), fields[1]},
                                          {QStringLiteral("x"), 20 + placements.size() * 380},
                                          {QStringLiteral("y"), 20}});
    }
    return placements;
}

void BM_WidgetsIdle_baseline(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return;
    }
    const QString profile
        = QDir::currentPath() + QStringLiteral("/empty-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    double residentMiB = 0;
    for (auto _ : state) {
        const bench::FirstFrame frame = bench::launchToFirstFrame(QStringLiteral(ORVANE_EMPTY_WINDOW_PROGRAM), {},
                                                                  bench::profileEnvironment(profile));
        if (!frame.error.isEmpty()) {
            state.SkipWithError(frame.error.toUtf8().constData());
            break;
        }
        state.SetIterationTime(frame.seconds);
        residentMiB = frame.residentMiB;
    }
    state.counters["rss_mib"] = residentMiB;
    QDir(profile).removeRecursively();
}
BENCHMARK(BM_WidgetsIdle_baseline)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WidgetsIdle(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return;
    }
    if (!standin().ready()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    const QJsonArray placements = largePlacements();
    if (placements.isEmpty()) {
        state.SkipWithError("the widget program lists no large widget");
        return;
    }
    static const QRegularExpression idle(QStringLiteral("idle frames=(\\d+) rss-kib=(\\d+)"));
    static const QRegularExpression reload(QStringLiteral("reload cpu-ms=([0-9.]+)"));
    double frames = 0, residentMiB = 0, reloadMs = 0;
    for (auto _ : state) {
        const QString profile
            = QDir::currentPath() + QStringLiteral("/widgets-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        QDir().mkpath(profile + QStringLiteral("/config/orvane-widgets"));
        QFile settings(profile + QStringLiteral("/config/orvane-widgets/settings.json"));
        if (settings.open(QIODevice::WriteOnly))
            settings.write(
                QJsonDocument(QJsonObject{{QStringLiteral("version"), 1},
                                          {QStringLiteral("values"),
                                           QJsonObject{{QStringLiteral("widgets.placements"),
                                                        QJsonObject{{QStringLiteral("list"), placements}}}}}})
                    .toJson());
        settings.close();
        QProcessEnvironment environment = bench::profileEnvironment(profile);
        for (const char *name : {"ORVANE_SERVICE_URL", "ORVANE_ANILIST_URL", "ORVANE_CA_FILE"})
            environment.insert(QString::fromLatin1(name), standin().value(name));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVANE_WIDGETS_PROGRAM), {QStringLiteral("--bench-report")});
        const bool ended = program.waitForFinished(60000);
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        const auto idleMatch = idle.match(output);
        const auto reloadMatch = reload.match(output);
        QDir(profile).removeRecursively();
        if (!ended || !idleMatch.hasMatch() || !reloadMatch.hasMatch()) {
            program.kill();
            state.SkipWithError(("the widget program gave no report: " + output).toUtf8().constData());
            break;
        }
        frames = idleMatch.captured(1).toDouble();
        residentMiB = idleMatch.captured(2).toDouble() / 1024.0;
        reloadMs = reloadMatch.captured(1).toDouble();
        state.SetIterationTime(reloadMs / 1000.0);
    }
    state.counters["widgets"] = double(placements.size());
    state.counters["idle_frames"] = frames;
    state.counters["rss_mib"] = residentMiB;
    state.counters["reload_cpu_ms"] = reloadMs;
}
BENCHMARK(BM_WidgetsIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// The widget program with every widget kind it offers placed in the large family, against the stand-in, and
// drawn by Qt Quick's software scene graph as it draws itself. Its baseline is the smallest Quick app showing
// as many empty windows of the same size, in the same places, drawn the same way.
// - BM_WidgetsIdle: from the start to every window's first frame ("time", beside the baseline's), the frames
//   its windows draw in 3 s of idling once their first entries are in (budget: none), and the memory the
//   process tree holds then, against the baseline's after as long an idle (budget 1.5 times).
// - BM_WidgetsReload: one reload of every widget, from the request to the last new entry in ("time"), and
//   the processor time it costs the process tree ("cpu_ms", budget 1 s).
// Memory and processor time are read from /proc. Each run is a new process on the display that scripts/bench
// provides, with a profile of its own; the repetitions of the three run mixed in a random order.

#include "app_launch.h"
#include "budget.h"
#include "process_tree.h"
#include "standin_service.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <optional>

using namespace orvane;

namespace {

const bench::Budgets budgets{
    {"BM_WidgetsIdle", "rss_mib", 1.5},
    {"BM_WidgetsIdle", "idle_frames", 0, bench::Budget::Limit},
    {"BM_WidgetsReload", "cpu_ms", 1000, bench::Budget::Limit},
};
[[maybe_unused]] const bool interleaved = bench::interleaveRepetitions();

constexpr int repetitions = 7;
constexpr int runTimeoutMs = 60000;
// The large family's size, and where the widgets stand: side by side from the top-left corner.
constexpr int largeWidth = 364;
constexpr int largeHeight = 382;
constexpr int windowStep = 380;
constexpr int windowMargin = 20;
// How long the baseline idles after its first frame before its memory is read: as long as the widget
// program settles and idles once its entries are in.
constexpr int baselineIdleMs = 4500;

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
                                          {QStringLiteral("x"), windowMargin + placements.size() * windowStep},
                                          {QStringLiteral("y"), windowMargin}});
    }
    return placements;
}

const QJsonArray &placements()
{
    static const QJsonArray placed = largePlacements();
    return placed;
}

// Both sides are drawn by the software scene graph, each frame on the main thread.
QProcessEnvironment softwareDrawn(QProcessEnvironment environment)
{
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QSG_RENDER_LOOP"), QStringLiteral("basic"));
    return environment;
}

// A program of the benchmark, started, read line by line and ended by closing its input.
class Run
{
public:
    Run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_elapsed.start();
        m_process.start(program, arguments);
        m_process.waitForStarted();
    }
    ~Run()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // The first line that matches `line`, waiting for it up to the run's time-out.
    std::optional<QRegularExpressionMatch> await(const QRegularExpression &line)
    {
        for (;;) {
            while (m_process.canReadLine()) {
                const QString text = QString::fromUtf8(m_process.readLine());
                if (const auto match = line.match(text); match.hasMatch())
                    return match;
            }
            if (m_elapsed.elapsed() > runTimeoutMs || m_process.state() != QProcess::Running
                || !m_process.waitForReadyRead(int(runTimeoutMs - m_elapsed.elapsed())))
                return std::nullopt;
        }
    }
    double seconds() const { return double(m_elapsed.nsecsElapsed()) / 1e9; }
    std::optional<bench::TreeUsage> usage() const { return bench::processTreeUsage(m_process.processId()); }
    void say(const QByteArray &line) { m_process.write(line + '\n'); }
    QByteArray failure() { return m_process.readAllStandardError().right(400); }

private:
    QProcess m_process;
    QElapsedTimer m_elapsed;
};

// A profile with every kind placed large, and the widget program's environment against the stand-in.
QProcessEnvironment widgetProfile(const QString &profile)
{
    QDir().mkpath(profile + QStringLiteral("/config/orvane-widgets"));
    QFile settings(profile + QStringLiteral("/config/orvane-widgets/settings.json"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(QJsonDocument(QJsonObject{{QStringLiteral("version"), 1},
                                                 {QStringLiteral("values"),
                                                  QJsonObject{{QStringLiteral("widgets.placements"),
                                                               QJsonObject{{QStringLiteral("list"), placements()}}}}}})
                           .toJson());
    QProcessEnvironment environment = bench::profileEnvironment(profile);
    for (const char *name : {"ORVANE_SERVICE_URL", "ORVANE_ANILIST_URL", "ORVANE_CA_FILE"})
        environment.insert(QString::fromLatin1(name), standin().value(name));
    return softwareDrawn(environment);
}

// A profile folder of one run, gone with it; made before the run, so that it ends after the program.
struct Profile
{
    explicit Profile(const char *name)
        : path(QDir::currentPath() + u'/' + QLatin1String(name) + u'-'
               + QUuid::createUuid().toString(QUuid::Id128).left(8))
    {
    }
    ~Profile() { QDir(path).removeRecursively(); }
    const QString path;
};

bool ready(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return false;
    }
    if (!standin().ready()) {
        state.SkipWithError("the stand-in did not start");
        return false;
    }
    if (placements().isEmpty()) {
        state.SkipWithError("the widget program lists no large widget");
        return false;
    }
    return true;
}

const QRegularExpression firstFrameLine(QStringLiteral("^first-frame"));
const QRegularExpression idleLine(QStringLiteral("^idle frames=(\\d+)"));
const QRegularExpression reloadedLine(QStringLiteral("^reloaded"));

void BM_WidgetsIdle_baseline(benchmark::State &state)
{
    if (!ready(state))
        return;
    double residentMiB = 0;
    for (auto _ : state) {
        const Profile profile("empty");
        Run run(QStringLiteral(ORVANE_EMPTY_WINDOW_PROGRAM),
                {QString::number(placements().size()), QString::number(largeWidth), QString::number(largeHeight)},
                softwareDrawn(bench::profileEnvironment(profile.path)));
        if (!run.await(firstFrameLine)) {
            state.SkipWithError(("no first frame: " + run.failure()).constData());
            break;
        }
        state.SetIterationTime(run.seconds());
        QThread::msleep(baselineIdleMs);
        const std::optional<bench::TreeUsage> usage = run.usage();
        if (!usage) {
            state.SkipWithError("the empty windows ended before their memory was read");
            break;
        }
        residentMiB = usage->residentMiB;
    }
    state.counters["rss_mib"] = residentMiB;
}
BENCHMARK(BM_WidgetsIdle_baseline)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(repetitions)
    ->Unit(benchmark::kMillisecond);

void BM_WidgetsIdle(benchmark::State &state)
{
    if (!ready(state))
        return;
    double frames = 0, residentMiB = 0;
    for (auto _ : state) {
        const Profile profile("widgets");
        Run run(QStringLiteral(ORVANE_WIDGETS_PROGRAM), {QStringLiteral("--bench-report")},
                widgetProfile(profile.path));
        if (!run.await(firstFrameLine)) {
            state.SkipWithError(("the widget program drew no frame: " + run.failure()).constData());
            break;
        }
        state.SetIterationTime(run.seconds());
        const auto idle = run.await(idleLine);
        const std::optional<bench::TreeUsage> usage = idle ? run.usage() : std::nullopt;
        if (!usage) {
            state.SkipWithError(("the widget program never idled: " + run.failure()).constData());
            break;
        }
        frames = idle->captured(1).toDouble();
        residentMiB = usage->residentMiB;
    }
    state.counters["widgets"] = double(placements().size());
    state.counters["idle_frames"] = frames;
    state.counters["rss_mib"] = residentMiB;
}
BENCHMARK(BM_WidgetsIdle)->UseManualTime()->Iterations(1)->Repetitions(repetitions)->Unit(benchmark::kMillisecond);

void BM_WidgetsReload(benchmark::State &state)
{
    if (!ready(state))
        return;
    double processorMs = 0;
    for (auto _ : state) {
        const Profile profile("reload");
        Run run(QStringLiteral(ORVANE_WIDGETS_PROGRAM), {QStringLiteral("--bench-report")},
                widgetProfile(profile.path));
        const std::optional<bench::TreeUsage> before = run.await(idleLine) ? run.usage() : std::nullopt;
        if (!before) {
            state.SkipWithError(("the widget program never idled: " + run.failure()).constData());
            break;
        }
        QElapsedTimer reload;
        reload.start();
        run.say("reload");
        const bool reloaded = run.await(reloadedLine).has_value();
        const double seconds = double(reload.nsecsElapsed()) / 1e9;
        const std::optional<bench::TreeUsage> after = reloaded ? run.usage() : std::nullopt;
        if (!after) {
            state.SkipWithError(("the widgets did not reload: " + run.failure()).constData());
            break;
        }
        state.SetIterationTime(seconds);
        processorMs = after->processorMs - before->processorMs;
    }
    state.counters["widgets"] = double(placements().size());
    state.counters["cpu_ms"] = processorMs;
}
BENCHMARK(BM_WidgetsReload)->UseManualTime()->Iterations(1)->Repetitions(repetitions)->Unit(benchmark::kMillisecond);

} // namespace

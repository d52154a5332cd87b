// The player against a bare player of the same stream, both served by a stand-in of their own: the time
// from the route handed to a window already drawn to the first drawn video frame, against the platform's
// libmpv player in an empty window (budget 1.3 times); the processor time over ten seconds of play with the
// caption shown and the controls hidden, against the system's own mpv with no configuration showing the
// same stream and caption file in a window of the same size, a phone's and a pad's (budget 1.0 times, seven pairs in a
// mixed order); and the memory after opening and closing the player 30 times against 3 times (budget 1.1 times). Every
// run is a new process on the display that scripts/bench provides; processor times are read from /proc for the process
// and all its descendants, the same way on both sides.

#include "budget.h"
#include "standin_service.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

const orvane::bench::Budgets budgets{
    {"BM_PlayerRouteToFirstFrame", "time", 1.3},
    {"BM_PlayerProcessorWhilePlaying", "time", 1.0},
    {"BM_PlayerMemoryAfterCycles", "time", 1.1},
};

// The benchmarks' repetitions run mixed in a random order, so that the app and its baseline meet the same
// load of the machine.
[[maybe_unused]] const bool interleaved = orvane::bench::interleaveRepetitions();

constexpr int runTimeoutMs = 120000;
// The processor figure's repetitions, each one play of the app and one of mpv.
constexpr int cpuPairs = 7;
// The app's window as a phone and as a pad (where the picture is shown at its own 1280 by 720), which the
// processor baseline's window matches, and the app's measuring: from three seconds after the picture starts
// (when its controls hide) for ten seconds.
struct Window
{
    const char *idiom;
    int width;
    int height;
};
constexpr Window windows[] = {{"phone", 390, 844}, {"pad", 1280, 800}};
constexpr int settleMs = 3000;
constexpr int cpuWindowMs = 10000;

// One stand-in for the whole program, and the addresses of the stream and caption the app showed, for the
// baseline.
struct Service : orvane::bench::StandinService
{
    QString streamUrl;
    QString captionUrl;

    Service() : StandinService(QStringLiteral(ORVANE_STANDIN_PROGRAM), QStringLiteral("player"))
    {
        if (!ready())
            return;
        environment.insert(QStringLiteral("ORVANE_IDIOM"), QStringLiteral("phone"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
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
QProcessEnvironment freshProfile(const Window &window = windows[0])
{
    const QString profile
        = service().dir + QStringLiteral("/profile-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(profile + QStringLiteral("/config/orvane"));
    QFile settings(profile + QStringLiteral("/config/orvane/settings.json"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(R"({"version":1,"values":{"appearance.mode":{"text":"dark"}}})");
    QProcessEnvironment environment = service().environment;
    environment.insert(QStringLiteral("ORVANE_IDIOM"), QString::fromLatin1(window.idiom));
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

// Processor time of a process so far, every thread, in ms, and of the processes it started, so far as
// they still run.
std::optional<double> processorMsOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = stat.readAll();
    // The fields after the command's name, which is in brackets and may hold spaces; utime and stime are
    // the 14th and 15th of the whole line.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    double ms = (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().split(' ')) {
            if (const qint64 id = child.trimmed().toLongLong(); id > 0)
                ms += processorMsOf(id).value_or(0);
        }
    }
    return ms;
}

// Reads `process`'s output until a line holds `mark`, while `elapsed` is within the run's time-out; the
// line, or empty.
QString awaitLine(QProcess &process, const QString &mark, const QElapsedTimer &elapsed)
{
    while (elapsed.elapsed() < runTimeoutMs) {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            if (line.contains(mark))
                return line;
        }
        if (process.state() != QProcess::Running)
            return {};
        process.waitForReadyRead(int(std::max<qint64>(1, runTimeoutMs - elapsed.elapsed())));
    }
    return {};
}

// Ends a playing process and reports its line.
Outcome ended(QProcess &process, QString line)
{
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return Outcome{std::move(line), 0};
}

// The processor time of `process` over the measured window, which starts once `playing` returns, and the
// video frames it showed meanwhile by `frames`, measured from its start to its end.
Outcome measurePlaying(QProcess &process, const std::function<bool()> &playing,
                       const std::function<std::optional<double>()> &frames)
{
    if (!process.waitForStarted())
        return ended(process, QStringLiteral("the player did not start"));
    if (!playing())
        return ended(process,
                     QStringLiteral("the player never played: ")
                         + QString::fromUtf8(process.readAllStandardError().right(400)));
    const auto before = processorMsOf(process.processId());
    const auto framesBefore = frames();
    QThread::msleep(cpuWindowMs);
    const auto after = processorMsOf(process.processId());
    const auto framesAfter = frames();
    if (!before || !after || !framesBefore || !framesAfter)
        return ended(process, QStringLiteral("the player could not be measured"));
    return ended(process,
                 QStringLiteral("player-cpu ms=%1 frames=%2")
                     .arg(*after - *before, 0, 'f', 1)
                     .arg(*framesAfter - *framesBefore, 0, 'f', 0));
}

// One request over mpv's JSON socket, answered with the reply's "data" (events in between are passed over).
std::optional<double> askMpv(QLocalSocket &socket, const QByteArray &property)
{
    socket.write(R"({"command":["get_property",")" + property + R"("],"request_id":7})" + '\n');
    QElapsedTimer waited;
    waited.start();
    QByteArray buffered;
    while (waited.elapsed() < 5000 && socket.waitForReadyRead(5000)) {
        buffered += socket.readAll();
        for (const QByteArray &line : buffered.split('\n')) {
            if (!line.contains(R"("request_id":7)"))
                continue;
            const auto match
                = QRegularExpression(QStringLiteral(R"("data":(-?[0-9.]+))")).match(QString::fromUtf8(line));
            return match.hasMatch() ? std::optional(match.captured(1).toDouble()) : std::nullopt;
        }
    }
    return std::nullopt;
}

// The app playing its first title's episode with its caption, once its controls have hidden. It says
// when it starts its window, and the video frames its surface drew over it at the window's end.
Outcome runAppPlaying(const Window &window)
{
    QProcess process;
    process.setProcessEnvironment(freshProfile(window));
    process.start(QStringLiteral(ORVANE_APP_PROGRAM), {QStringLiteral("--bench-player=cpu")});
    QElapsedTimer elapsed;
    elapsed.start();
    bool measuring = false;
    return measurePlaying(
        process, [&] { return !awaitLine(process, QStringLiteral("player-playing"), elapsed).isEmpty(); },
        [&]() -> std::optional<double> {
            // Nothing before the window; its count once the app has reported it.
            if (!std::exchange(measuring, true))
                return 0.0;
            const QString line = awaitLine(process, QStringLiteral("player-drawn"), elapsed);
            const auto match = QRegularExpression(QStringLiteral("video=([0-9]+)")).match(line);
            return match.hasMatch() ? std::optional(match.captured(1).toDouble()) : std::nullopt;
        });
}

// The processor baseline: mpv playing `url` with the caption file `caption` in a window of the app's
// size, measured as the app is measured.
Outcome runMpv(const QString &url, const QString &caption, const Window &window)
{
    const QString socketPath
        = service().dir + QStringLiteral("/mpv-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QProcess process;
    process.setProcessEnvironment(freshProfile(window));
    process.start(QStringLiteral("mpv"),
                  {QStringLiteral("--no-config"),
                   QStringLiteral("--geometry=%1x%2").arg(window.width).arg(window.height),
                   // What the app asks of libmpv too: verified TLS against the stand-in's authority, and a
                   // null sound output where the machine has no sound device.
                   QStringLiteral("--tls-verify=yes"),
                   QStringLiteral("--tls-ca-file=") + service().environment.value(QStringLiteral("ORVANE_CA_FILE")),
                   QStringLiteral("--audio-fallback-to-null=yes"), QStringLiteral("--sub-file=") + caption,
                   QStringLiteral("--input-ipc-server=") + socketPath, url});
    QLocalSocket socket;
    return measurePlaying(
        process,
        [&] {
            QElapsedTimer elapsed;
            elapsed.start();
            while (socket.state() != QLocalSocket::ConnectedState && elapsed.elapsed() < runTimeoutMs) {
                socket.connectToServer(socketPath);
                if (!socket.waitForConnected(100))
                    QThread::msleep(20);
            }
            // Playing once the position moves past the start, which it does only once a frame is shown;
            // measured from as long after that as the app's controls take to hide.
            while (askMpv(socket, "time-pos").value_or(0) <= 0) {
                if (elapsed.elapsed() > runTimeoutMs || process.state() != QProcess::Running)
                    return false;
                QThread::msleep(20);
            }
            QThread::msleep(settleMs);
            return true;
        },
        [&] { return askMpv(socket, "estimated-frame-number"); });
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

// Takes the stream's and the caption's addresses from a first-frame line of the app; false without them.
bool learnAddresses(const QString &line)
{
    const auto url = QRegularExpression(QStringLiteral("url=(\\S+)")).match(line);
    const auto caption = QRegularExpression(QStringLiteral("caption=(\\S+)")).match(line);
    if (!url.hasMatch() || !caption.hasMatch())
        return false;
    service().streamUrl = url.captured(1);
    service().captionUrl = caption.captured(1);
    return true;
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

// The app's first-frame run also names the stream and the caption it showed, which the baselines then show.
void measure(benchmark::State &state, bool app, const QString &mode, const QString &name, double scale)
{
    if (!usable(state))
        return;
    if (!app && (service().streamUrl.isEmpty() || service().captionUrl.isEmpty())) {
        const Outcome first = run(appProgram(), {QStringLiteral("--bench-player=first-frame")});
        if (!learnAddresses(first.line)) {
            state.SkipWithError(("the app named no stream and caption: " + first.line).toStdString().c_str());
            return;
        }
    }
    double last = 0;
    std::optional<double> frames;
    for (auto _ : state) {
        const Outcome outcome = mode == u"cpu"
            ? (app ? runAppPlaying(windows[state.range(0)])
                   : runMpv(service().streamUrl, service().captionUrl, windows[state.range(0)]))
            : app ? run(appProgram(), {QStringLiteral("--bench-player=") + mode})
                  : run(bareProgram(), {mode, service().streamUrl});
        const auto value = figure(outcome.line, name);
        if (!value) {
            state.SkipWithError(("no figure in: " + outcome.line).toStdString().c_str());
            return;
        }
        if (app && service().streamUrl.isEmpty())
            learnAddresses(outcome.line);
        last = *value;
        frames = figure(outcome.line, QStringLiteral("frames"));
        state.SetIterationTime(*value * scale);
    }
    // The figure as the program reported it, in its own unit, and the video frames shown while it was
    // measured, so that a player that saves time by dropping frames shows.
    state.counters[(name == u"rss-kib" ? QStringLiteral("rss_kib") : QStringLiteral("reported_ms")).toStdString()]
        = last;
    if (frames)
        state.counters["video_frames"] = *frames;
}

void BM_PlayerRouteToFirstFrame_baseline(benchmark::State &state)
{
    measure(state, false, QStringLiteral("first-frame"), QStringLiteral("ms"), 1e-3);
}
void BM_PlayerRouteToFirstFrame(benchmark::State &state)
{
    measure(state, true, QStringLiteral("first-frame"), QStringLiteral("ms"), 1e-3);
}
// Processor milliseconds spent over the ten seconds, reported as the iteration's time; the baseline is mpv.
// The argument picks the window: 0 a phone's, 1 a pad's.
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
BENCHMARK(BM_PlayerProcessorWhilePlaying_baseline)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(cpuPairs)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerProcessorWhilePlaying)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(cpuPairs)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerMemoryAfterCycles_baseline)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerMemoryAfterCycles)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

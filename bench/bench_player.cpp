// The player against the system's own mpv with no configuration, playing the same stream from a stand-in
// of their own in a window of the same size: the time from a play asked of the app's window at rest (its
// resolve request) to the test pattern on screen, against mpv's from its spawn to the same pattern (budget
// 1.1 times), both seen from outside on the display, with the time from the resolve's answer to libmpv's
// first playlist request (at most 100 ms; mpv's from its spawn is shown beside it); the processor time over
// ten seconds of play with the caption shown and the controls hidden, against mpv showing the same stream
// and caption file in a window of the same size, a phone's and a pad's (budget 1.0 times, seven pairs in a
// mixed order); and the memory after opening and closing the player 30 times against 3 times (budget 1.1
// times). Every run is a new process on the display that scripts/bench provides; processor times are read
// from /proc for the process and all its descendants, the same way on both sides.

#include "budget.h"
#include "standin_service.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <chrono>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

using orvane::bench::Budget;

const orvane::bench::Budgets budgets{
    {"BM_PlayerPlayToFirstFrame", "time", 1.1},
    {"BM_PlayerPlayToFirstFrame", "playlist_ms", 100, Budget::Limit},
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
// baselines, with the authorities the app's libmpv trusted (the system's and the stand-in's, in the file it
// wrote).
struct Service : orvane::bench::StandinService
{
    QString streamUrl;
    QString captionUrl;
    QString authorities;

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

// The test pattern on screen, seen from outside as the viewer sees it. The stand-in's pattern is six
// upright bars that stay put while a line and a few dots move over them: a picture shows the pattern when
// most patches across the bars match the stand-in's still of it. The app's controls and a moving line may
// hide a few; a black surface, a spinner or the home screen match none of them.
class PatternWatch
{
public:
    PatternWatch() { m_still.load(QStringLiteral(ORVANE_STANDIN_MEDIA_DIR "/still-12s.png")); }
    bool usable() const { return !m_still.isNull(); }

    // Whether the pattern shows in the picture of a player window at `window` on the screen (libmpv fits
    // the picture whole in the window, centred on black).
    bool shownIn(const QRect &window) const
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        const QSizeF fitted = QSizeF(m_still.size()).scaled(QSizeF(window.size()), Qt::KeepAspectRatio);
        const QRect picture(window.x() + int((window.width() - fitted.width()) / 2),
                            window.y() + int((window.height() - fitted.height()) / 2), int(fitted.width()),
                            int(fitted.height()));
        if (!screen || picture.isEmpty())
            return false;
        const QImage shown = screen->grabWindow(0, picture.x(), picture.y(), picture.width(), picture.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        if (shown.size() != picture.size())
            return false;
        int matching = 0;
        for (const double x : barCentres) {
            for (const double y : rows) {
                const QRgb want = meanOf(m_still, x, y);
                const QRgb got = meanOf(shown, x, y);
                matching += std::abs(qRed(want) - qRed(got)) <= tolerance
                    && std::abs(qGreen(want) - qGreen(got)) <= tolerance
                    && std::abs(qBlue(want) - qBlue(got)) <= tolerance;
            }
        }
        return matching >= int(std::size(barCentres) * std::size(rows)) * 3 / 4;
    }

private:
    static constexpr double barCentres[] = {1 / 12., 3 / 12., 5 / 12., 7 / 12., 9 / 12., 11 / 12.};
    static constexpr double rows[] = {0.2, 0.4, 0.6, 0.8};
    static constexpr double patchShare = 0.03;
    // Coding, scaling and the colour matrix move a channel's mean by a few dozen at most.
    static constexpr int tolerance = 48;

    static QRgb meanOf(const QImage &image, double x, double y)
    {
        const QRect area = QRectF((x - patchShare / 2) * image.width(), (y - patchShare / 2) * image.height(),
                                  patchShare * image.width(), patchShare * image.height())
                               .toRect()
                               .intersected(image.rect());
        qint64 red = 0, green = 0, blue = 0, count = 0;
        for (int row = area.top(); row <= area.bottom(); ++row) {
            for (int column = area.left(); column <= area.right(); ++column) {
                const QRgb pixel = image.pixel(column, row);
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
                ++count;
            }
        }
        return count ? qRgb(int(red / count), int(green / count), int(blue / count)) : qRgb(0, 0, 0);
    }

    QImage m_still;
};

// The monotonic clock that every process of the machine shares, in milliseconds.
double monotonicMs()
{
    return double(std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count())
        / 1e3;
}

// Watches `window` until the pattern shows there, while `process` runs; the moment it showed, or nothing.
std::optional<double> watchForPattern(const PatternWatch &pattern, const QRect &window, QProcess &process)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < runTimeoutMs && process.state() == QProcess::Running) {
        if (pattern.shownIn(window))
            return monotonicMs();
        process.waitForReadyRead(2);
    }
    return std::nullopt;
}

// The requests the stand-in logged from `offset` of its log on: their host, path and wall-clock time in ms.
struct Logged
{
    QString host;
    QString path;
    double ms = 0;
};
QList<Logged> loggedSince(qint64 offset)
{
    QList<Logged> logged;
    QFile file(service().dir + QStringLiteral("/standin/requests.jsonl"));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return logged;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (entry.isEmpty())
            continue;
        const QDateTime time = QDateTime::fromString(entry.value(u"time").toString(), Qt::ISODateWithMs);
        logged.append(
            {entry.value(u"host").toString(), entry.value(u"path").toString(), double(time.toMSecsSinceEpoch())});
    }
    return logged;
}
qint64 logSize()
{
    return QFileInfo(service().dir + QStringLiteral("/standin/requests.jsonl")).size();
}
// The first playlist the media host was asked for at or after `fromMs`, as logged.
std::optional<double> firstPlaylistAfter(const QList<Logged> &logged, double fromMs)
{
    for (const Logged &entry : logged) {
        if (entry.host == u"media" && entry.path.endsWith(u".m3u8") && entry.ms >= fromMs)
            return entry.ms;
    }
    return std::nullopt;
}

struct PictureRun
{
    double ms = 0;         // to the pattern on screen
    double playlistMs = 0; // from the resolve's answer (the app) or the spawn (mpv) to the first playlist request
    QString error;
};

void endProcess(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

// The app from the play it asks of its window at rest to the pattern on screen. It names the stream it
// played and the authorities its libmpv trusted, for the baseline.
PictureRun runAppToPicture(const PatternWatch &pattern)
{
    QProcess process;
    const QProcessEnvironment environment = freshProfile();
    process.setProcessEnvironment(environment);
    const qint64 offset = logSize();
    process.start(appProgram(), {QStringLiteral("--bench-player=first-frame")});
    process.waitForStarted();
    QByteArray output;
    const auto lineWith = [&](const QByteArray &start) -> std::optional<QString> {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < runTimeoutMs) {
            for (const QByteArray &line : output.split('\n')) {
                if (line.startsWith(start) && output.contains(line + '\n'))
                    return QString::fromUtf8(line);
            }
            if (process.state() != QProcess::Running && !process.waitForReadyRead(0))
                break;
            process.waitForReadyRead(100);
            output += process.readAllStandardOutput();
        }
        return std::nullopt;
    };
    const auto fail = [&](const QString &why) {
        endProcess(process);
        return PictureRun{0, 0, why + QStringLiteral(": ") + QString::fromUtf8(output)};
    };
    const std::optional<QString> play = lineWith("player-play ");
    const auto played = play ? figure(*play, QStringLiteral("at")) : std::nullopt;
    const auto window = play ? QRegularExpression(QStringLiteral("window=(-?\\d+),(-?\\d+),(\\d+),(\\d+)")).match(*play)
                             : QRegularExpressionMatch();
    if (!played || !window.hasMatch())
        return fail(QStringLiteral("the app asked for no play"));
    const QRect area(window.captured(1).toInt(), window.captured(2).toInt(), window.captured(3).toInt(),
                     window.captured(4).toInt());
    const std::optional<double> seen = watchForPattern(pattern, area, process);
    output += process.readAllStandardOutput();
    const std::optional<QString> drawn = lineWith("player-first-frame ");
    if (!seen || !drawn)
        return fail(QStringLiteral("the pattern never showed"));
    endProcess(process);

    const auto url = QRegularExpression(QStringLiteral("url=(\\S+)")).match(*drawn);
    const auto caption = QRegularExpression(QStringLiteral("caption=(\\S+)")).match(*drawn);
    if (caption.hasMatch())
        service().captionUrl = caption.captured(1);
    if (url.hasMatch())
        service().streamUrl = url.captured(1);
    const QString authorities
        = environment.value(QStringLiteral("XDG_CACHE_HOME")) + QStringLiteral("/orvane/media-authorities.pem");
    if (QFile::exists(authorities))
        service().authorities = authorities;

    const QList<Logged> logged = loggedSince(offset);
    std::optional<double> answered;
    for (const Logged &entry : logged) {
        if (entry.host == u"service" && entry.path == u"/api/stream/resolve")
            answered = entry.ms;
    }
    const std::optional<double> playlist = answered ? firstPlaylistAfter(logged, *answered) : std::nullopt;
    if (!playlist)
        return PictureRun{0, 0, QStringLiteral("the stand-in saw no resolve followed by a playlist")};
    return PictureRun{*seen - *played / 1e6, *playlist - *answered, {}};
}

// mpv from its spawn to the pattern on screen, in a window of the app's size at the screen's corner.
PictureRun runMpvToPicture(const PatternWatch &pattern)
{
    QProcess process;
    process.setProcessEnvironment(freshProfile());
    const qint64 offset = logSize();
    const double spawnedAt = monotonicMs();
    const double spawnedWallMs = double(QDateTime::currentMSecsSinceEpoch());
    process.start(QStringLiteral("mpv"),
                  {QStringLiteral("--no-config"),
                   QStringLiteral("--geometry=%1x%2+0+0").arg(windows[0].width).arg(windows[0].height),
                   // What the app asks of libmpv too: verified TLS against the authorities it trusts, and a
                   // null sound output where the machine has no sound device.
                   QStringLiteral("--tls-verify=yes"), QStringLiteral("--tls-ca-file=") + service().authorities,
                   QStringLiteral("--audio-fallback-to-null=yes"), service().streamUrl});
    process.waitForStarted();
    const std::optional<double> seen
        = watchForPattern(pattern, QRect(0, 0, windows[0].width, windows[0].height), process);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    endProcess(process);
    if (!seen)
        return PictureRun{0, 0, QStringLiteral("mpv never showed the pattern: ") + errors};
    const std::optional<double> playlist = firstPlaylistAfter(loggedSince(offset), spawnedWallMs);
    return PictureRun{*seen - spawnedAt, playlist ? *playlist - spawnedWallMs : 0, {}};
}

void pictureRuns(benchmark::State &state, bool app)
{
    if (!usable(state))
        return;
    static const PatternWatch pattern;
    if (!pattern.usable()) {
        state.SkipWithError("no still of the stand-in's pattern");
        return;
    }
    if (!app && (service().streamUrl.isEmpty() || service().authorities.isEmpty())) {
        const PictureRun first = runAppToPicture(pattern);
        if (!first.error.isEmpty() || service().authorities.isEmpty()) {
            state.SkipWithError(("the app named no stream: " + first.error).toStdString().c_str());
            return;
        }
    }
    PictureRun last;
    for (auto _ : state) {
        last = app ? runAppToPicture(pattern) : runMpvToPicture(pattern);
        if (!last.error.isEmpty()) {
            state.SkipWithError(last.error.toStdString().c_str());
            return;
        }
        state.SetIterationTime(last.ms / 1e3);
    }
    state.counters["playlist_ms"] = last.playlistMs;
}

// The app's run also names the stream it played, which the baseline then plays.
// The app's first-frame run also names the stream and the caption it showed, which the baselines then show.
void measure(benchmark::State &state, bool app, const QString &mode, const QString &name, double scale)
{
    if (!usable(state))
        return;
    if (!app && (service().streamUrl.isEmpty() || service().captionUrl.isEmpty())) {
        static const PatternWatch pattern;
        const PictureRun first = runAppToPicture(pattern);
        if (service().streamUrl.isEmpty() || service().captionUrl.isEmpty()) {
            state.SkipWithError(("the app named no stream and caption: " + first.error).toStdString().c_str());
            return;
        }
    }
    double last = 0;
    std::optional<double> frames;
    for (auto _ : state) {
        const Outcome outcome = mode == u"cpu"
            ? (app ? runAppPlaying(windows[state.range(0)])
                   : runMpv(service().streamUrl, service().captionUrl, windows[state.range(0)]))
            : run(appProgram(), {QStringLiteral("--bench-player=") + mode});
        const auto value = figure(outcome.line, name);
        if (!value) {
            state.SkipWithError(("no figure in: " + outcome.line).toStdString().c_str());
            return;
        }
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

// Milliseconds to the pattern on screen: mpv's from its spawn, the app's from the play.
void BM_PlayerPlayToFirstFrame_baseline(benchmark::State &state)
{
    pictureRuns(state, false);
}
void BM_PlayerPlayToFirstFrame(benchmark::State &state)
{
    pictureRuns(state, true);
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

BENCHMARK(BM_PlayerPlayToFirstFrame_baseline)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerPlayToFirstFrame)->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);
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

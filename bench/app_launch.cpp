/*
 * Starts a program under a chosen environment, times when each expected mark appears on its
 * output, and measures its peak memory. The launch works in two phases: it first reads both pipes
 * until every mark has come, then waits for the process to end while still draining its error
 * output. One clock, started just before the spawn, serves the timings and the time limit of both
 * phases. Failures come back as text in the result, with the tail of the error output quoted when
 * marks are missing.
 */
#include "app_launch.h"

#include <QElapsedTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

namespace orvane::bench {

namespace {

// Two minutes for the whole launch: time spent waiting for marks is no longer available for
// waiting for the end.
constexpr int launchTimeoutMs = 120000;
// What of the program's error output a failure quotes.
constexpr qsizetype quotedErrorBytes = 400;

// Arguments or variables as the C strings that posix_spawn takes; `storage` keeps them.
std::vector<char *> cStrings(QByteArrayList &storage)
{
    // The pointers lead into the byte arrays themselves, so the storage must stay alive and
    // unchanged until the spawn is done. The extra null at the end is how the called program finds
    // the end of the list.
    std::vector<char *> strings;
    strings.reserve(size_t(storage.size()) + 1);
    for (QByteArray &string : storage)
        strings.push_back(string.data());
    strings.push_back(nullptr);
    return strings;
}

// Reads the numbers of a report line after its mark: "key=N key=N".
Report readReport(const QByteArray &rest, double seconds)
{
    Report report{seconds, {}};
    const QByteArrayList fields = rest.simplified().split(' ');
    for (const QByteArray &field : fields) {
        const qsizetype equals = field.indexOf('=');
        // Fields without a key or without "=" are skipped, so a bare mark gives a report with no
        // values. " frames=12 ms=3.5" gives frames 12 and ms 3.5, and a value that is not a number
        // reads as 0.
        if (equals > 0)
            report.values.insert(field.left(equals), field.mid(equals + 1).toDouble());
    }
    return report;
}

} // namespace

// Starts from the caller's own environment and overrides parts of it. Configuration, cache and
// data go to folders under the profile, so two runs share state only when they share a profile.
// Both service addresses point at the local machine.
QProcessEnvironment profileEnvironment(const QString &profile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), profile + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), profile + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), profile + QStringLiteral("/data"));
    environment.insert(QStringLiteral("ORVANE_IDIOM"), QStringLiteral("phone"));
    environment.insert(QStringLiteral("ORVANE_SERVICE_URL"), QStringLiteral("https://127.0.0.1:9/"));
    environment.insert(QStringLiteral("ORVANE_ANILIST_URL"), QStringLiteral("https://127.0.0.1:9/graphql"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

Launched launch(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                const QByteArrayList &marks)
{
    // The program is both the file to start and the first argument. posix_spawn does not search
    // PATH, so a bare name is looked up in the current folder.
    QByteArrayList args{program.toLocal8Bit()};
    for (const QString &argument : arguments)
        args.append(argument.toLocal8Bit());
    QByteArrayList variables;
    const QStringList keys = environment.keys();
    for (const QString &key : keys)
        variables.append((key + u'=' + environment.value(key)).toLocal8Bit());
    std::vector<char *> argv = cStrings(args);
    std::vector<char *> envp = cStrings(variables);

    Launched launched;
    std::array<int, 2> output{};
    std::array<int, 2> errors{};
    // The close-on-exec flag closes the original pipe ends in the child, while the copies made by
    // dup2 lose the flag and stay open as its output and error channels.
    if (pipe2(output.data(), O_CLOEXEC) != 0)
        return {{}, 0, QStringLiteral("no pipe")};
    if (pipe2(errors.data(), O_CLOEXEC) != 0) {
        close(output[0]);
        close(output[1]);
        return {{}, 0, QStringLiteral("no pipe")};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    QElapsedTimer elapsed;
    // Started before the spawn, so the reported seconds include creating the process.
    elapsed.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends, or reading would never reach the end of the output
    // after the program exits.
    close(output[1]);
    close(errors[1]);
    // posix_spawn returns the error number itself, not -1, and there is no child to wait for in
    // that case.
    if (spawned != 0) {
        close(output[0]);
        close(errors[0]);
        return {{}, 0, QStringLiteral("%1 did not start").arg(program)};
    }

    // Reads both channels until every mark has come, or until the program closes its output.
    QByteArray line;
    QByteArray errorOutput;
    bool outputOpen = true;
    bool errorsOpen = true;
    const auto allReported = [&] {
        // Without marks this stays false, where all_of alone would be true for an empty list. Such
        // a launch is read until both channels close.
        return !marks.isEmpty() && std::all_of(marks.begin(), marks.end(), [&](const QByteArray &mark) {
            return launched.reports.contains(mark);
        });
    };
    while ((outputOpen || errorsOpen) && !allReported() && elapsed.elapsed() < launchTimeoutMs) {
        // poll ignores a negative descriptor, so a closed channel cannot keep waking the loop.
        std::array<pollfd, 2> waits{pollfd{outputOpen ? output[0] : -1, POLLIN, 0},
                                    pollfd{errorsOpen ? errors[0] : -1, POLLIN, 0}};
        if (poll(waits.data(), waits.size(), int(launchTimeoutMs - elapsed.elapsed())) <= 0)
            break;
        // Taken once per wake-up, before reading, so marks that arrive in the same chunk get the
        // same time.
        const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
        char buffer[4096];
        // Tests for any event, not only readable data: a hang-up also has to reach the read, whose
        // 0 marks the channel as closed.
        if (waits[1].revents != 0) {
            const ssize_t read = ::read(errors[0], buffer, sizeof buffer);
            if (read <= 0)
                errorsOpen = false;
            else
                errorOutput = (errorOutput + QByteArray(buffer, read)).right(quotedErrorBytes);
        }
        if (waits[0].revents != 0) {
            const ssize_t read = ::read(output[0], buffer, sizeof buffer);
            if (read <= 0) {
                outputOpen = false;
                continue;
            }
            line.append(buffer, read);
            // Only complete lines are compared; an unfinished one waits for the next read. "rea"
            // followed by "dy\n" counts as "ready" at the second read.
            for (qsizetype end = line.indexOf('\n'); end >= 0; end = line.indexOf('\n')) {
                const QByteArray text = line.left(end);
                line.remove(0, end + 1);
                for (const QByteArray &mark : marks) {
                    // The first occurrence of a mark sets its time, and later ones are ignored.
                    // The space keeps the mark "ready" from matching a line such as "ready2".
                    if (!launched.reports.contains(mark) && (text == mark || text.startsWith(mark + ' ')))
                        launched.reports.insert(mark, readReport(text.mid(mark.size()), seconds));
                }
            }
        }
    }
    const bool reported = marks.isEmpty() || allReported();
    // A program that never reported is killed.
    if (!reported)
        kill(pid, SIGKILL);
    // Output is not needed any more. With the read end closed, a program that goes on writing gets
    // a broken pipe instead of blocking on a full one.
    close(output[0]);
    // What it says on its way out is read until it ends, so that a full pipe cannot hold it up.
    for (;;) {
        pollfd wait{errorsOpen ? errors[0] : -1, POLLIN, 0};
        const int remaining = int(launchTimeoutMs - elapsed.elapsed());
        int status = 0;
        rusage usage{};
        // Does not block, so the loop can go on draining errors, and it returns the resource usage
        // of this one child along with its end.
        const pid_t ended = wait4(pid, &status, WNOHANG, &usage);
        if (ended == pid) {
            // Linux gives the peak resident size in KiB, so 204800 becomes 200 MiB.
            launched.peakMiB = double(usage.ru_maxrss) / 1024.0;
            break;
        }
        if (ended < 0) {
            launched.error = QStringLiteral("%1 was lost").arg(program);
            break;
        }
        if (remaining <= 0) {
            kill(pid, SIGKILL);
            // Blocks until the killed child is reaped, so no zombie remains. The peak is not
            // recorded on this path.
            waitpid(pid, &status, 0);
            launched.error = QStringLiteral("%1 did not end").arg(program);
            break;
        }
        // Waits 50 ms at most, so the end of the process is noticed soon even when it writes
        // nothing or something else keeps the error channel open.
        if (errorsOpen && poll(&wait, 1, std::min(remaining, 50)) > 0) {
            char buffer[4096];
            const ssize_t read = ::read(errors[0], buffer, sizeof buffer);
            if (read <= 0)
                errorsOpen = false;
            else
                errorOutput = (errorOutput + QByteArray(buffer, read)).right(quotedErrorBytes);
        } else if (!errorsOpen) {
            // With the error channel closed nothing is left to poll, and without this pause the
            // loop would spin at full speed.
            usleep(10000);
        }
    }
    close(errors[0]);
    // Missing marks take precedence: this message replaces an error set in the loop above, and
    // names the marks that never came.
    if (!reported) {
        QByteArrayList missing;
        for (const QByteArray &mark : marks) {
            if (!launched.reports.contains(mark))
                missing.append(mark);
        }
        launched.error = QStringLiteral("%1 not reported: %2")
                             .arg(QString::fromUtf8(missing.join(", ")), QString::fromUtf8(errorOutput));
    }
    return launched;
}

} // namespace orvane::bench

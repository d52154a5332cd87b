#include "child_loads.h"

#include "platform/failure.h"
#include "platform/task_scope.h"
#include "platform/wakeup.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace orvane::widgets {

namespace {

// Kills `process` unless it has ended, and deletes it once the system has reaped it.
void dropChild(QProcess *process)
{
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}

} // namespace

ChildLoads::ChildLoads(QString program, QStringList leading, ChildLoadLimits limits, QObject *parent)
    : QObject(parent), m_program(std::move(program)), m_leading(std::move(leading)), m_limits(limits)
{
}

ChildLoads::~ChildLoads()
{
    // Every child is killed first, then each reaped, before their QProcess objects go with this one.
    const QList<QProcess *> children = findChildren<QProcess *>(Qt::FindDirectChildrenOnly);
    for (QProcess *process : children)
        process->kill();
    for (QProcess *process : children)
        process->waitForFinished();
}

int ChildLoads::running() const
{
    return int(findChildren<QProcess *>(Qt::FindDirectChildrenOnly).size());
}

QCoro::Task<std::optional<QByteArray>> ChildLoads::run(QString kind, Family family, std::stop_token stop)
{
    throwIfStopped(stop);
    // The process belongs to this object rather than the frame, so that a child killed on a stop is reaped
    // after the frame has gone; should this object go first, the frame finds it gone.
    const QPointer<QProcess> process = new QProcess(this);
    process->setProgram(m_program);
    process->setArguments(m_leading + QStringList{loadSwitch, kind, familyName(family)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // No child outlives this program: should the program end without killing it (the SIGTERM watchdog ends
    // the program at once), the system kills the child.
    process->setChildProcessModifier([parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(1);
    });

    // The frame's own connections go with it: nothing of the process reaches into a frame that has ended.
    QObject frame;
    Wakeup done;
    QByteArray output;
    bool overflowed = false;
    bool failedToStart = false;
    bool timedOut = false;
    const auto readOutput = [&] {
        // What has arrived, up to one byte past the cap: a read of the whole room would allocate all of it.
        output += process->read(std::min(process->bytesAvailable(), m_limits.output + 1 - output.size()));
        if (output.size() > m_limits.output && !overflowed) {
            overflowed = true;
            done.fire();
        }
    };
    QObject::connect(process, &QProcess::readyReadStandardOutput, &frame, readOutput);
    QObject::connect(process, &QProcess::finished, &frame, [&done] { done.fire(); });
    QObject::connect(process, &QProcess::errorOccurred, &frame, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failedToStart = true;
            done.fire();
        }
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &frame, [&] {
        timedOut = true;
        done.fire();
    });
    const StopWakeup onStop(stop, done);
    process->start(QIODevice::ReadOnly);
    limit.start(m_limits.time);
    co_await done;

    if (!process) {
        throwIfStopped(stop);
        co_return std::nullopt;
    }
    if (stop.stop_requested()) {
        dropChild(process);
        throwIfStopped(stop);
    }
    if (failedToStart || timedOut || overflowed) {
        qCWarning(lcWidgetLoads).noquote() << "the load of" << kind << "in a child"
                                           << (failedToStart  ? "did not start:"
                                                   : timedOut ? "took too long"
                                                              : "wrote too much")
                                           << (failedToStart ? process->errorString() : QString());
        dropChild(process);
        co_return std::nullopt;
    }
    readOutput();
    const bool ended = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    if (!ended)
        qCWarning(lcWidgetLoads).noquote()
            << "the load of" << kind << "ended in its child with"
            << (process->exitStatus() == QProcess::CrashExit ? "a crash" : "code") << process->exitCode();
    dropChild(process);
    if (!ended || overflowed)
        co_return std::nullopt;
    co_return output;
}

} // namespace orvane::widgets

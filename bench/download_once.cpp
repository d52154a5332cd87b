// Saves one HLS stream as an offline package with the download engine's own saver, then reports its peak
// memory, for the download benchmark. Usage: bench-download-once URL FOLDER

#include "app/downloads/media_fetch.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/transfer.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

using namespace orvane;

namespace {

// The process's peak resident memory in KiB, from the kernel's own account.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression peak(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return 2;
    Transfer::trustConfiguredAuthority();
    Transfer transfer;
    MediaFetch fetch(transfer, SystemClock::instance());
    int result = 1;
    auto run = [&]() -> QCoro::Task<> {
        try {
            co_await fetch.package(QUrl(arguments.at(1)), arguments.at(2), {}, {});
            result = 0;
        } catch (const Failure &failure) {
            std::fprintf(stderr, "%s\n", qPrintable(failure.text()));
        }
        QCoreApplication::quit();
    };
    QTimer::singleShot(0, &app, [&] { run(); });
    QCoreApplication::exec();
    std::printf("rss-kib=%lld\n", static_cast<long long>(peakResidentKiB()));
    return result;
}

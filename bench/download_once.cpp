// Saves one HLS stream as an offline package with the download engine's own saver, then reports its peak
// memory, for the download benchmark. Usage: bench-download-once URL FOLDER

#include "app/downloads/media_fetch.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/transfer.h"

#include "fetch_process.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

using namespace orvane;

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
    orvane::bench::reportPeakResidentMemory();
    return result;
}

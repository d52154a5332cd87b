// Fetches one update package with the update download (its own thread, streamed to disk and hashed on the
// way), then reports how long the download took and its peak memory, for the update benchmark. Usage: bench-update-once
// URL SIZE SHA256 FOLDER

#include "app/update/update_downloader.h"
#include "platform/failure.h"
#include "platform/transfer.h"

#include "fetch_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>

using namespace orvane;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5)
        return 2;
    Transfer::trustConfiguredAuthority();
    AppRelease release;
    release.version = QStringLiteral("9.9.9");
    release.build = 999;
    release.url = arguments.at(1);
    release.size = arguments.at(2).toLongLong();
    release.sha256 = arguments.at(3);
    const QString target = QDir(arguments.at(4)).filePath(updatePackageFileName(release));
    UpdateDownloader downloader(release, target, {});
    int result = 1;
    auto run = [&]() -> QCoro::Task<> {
        try {
            // From the request's start to the package verified and in place, as the app's download runs in
            // a process that has long started.
            QElapsedTimer elapsed;
            elapsed.start();
            const DownloadedPackage package = co_await downloader.run({});
            std::printf("download-ms=%.3f\n", double(elapsed.nsecsElapsed()) / 1e6);
            result = package.verified ? 0 : 1;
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

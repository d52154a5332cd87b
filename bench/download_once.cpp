// Saves one HLS episode with the app's download engine (its queue, index and package saver, over one
// transfer as the app's media transfer is), then reports how long the save took and its peak memory, for the
// download benchmark. The source resolver answers at once with the address given, as the catalogue would
// with the episode's stream. Usage: bench-download-once URL SUPPORT_FOLDER

#include "app/client/connectivity.h"
#include "app/downloads/downloads.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/transfer.h"

#include "fetch_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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
    Reachability reachability;
    Connectivity connectivity(reachability);
    Transfer transfer;
    Downloads downloads(Downloads::Services{transfer, SystemClock::instance(), connectivity},
                        OfflineStore(arguments.at(2)));
    const QString url = arguments.at(1);
    downloads.setSourceResolver([url](Anime, int, QString, std::stop_token) -> QCoro::Task<StreamInfo> {
        StreamInfo info;
        info.found = true;
        info.streamUrl = url;
        co_return info;
    });

    int result = 1;
    QElapsedTimer elapsed;
    // From the request to save to the episode in the list as saved, as the app's engine runs in a process
    // that has long started.
    QObject::connect(&downloads, &Downloads::itemsChanged, &app, [&] {
        if (downloads.pendingCount() > 0)
            return;
        const DownloadItem item = downloads.items().value(0);
        if (item.state == DownloadItem::State::Downloaded) {
            std::printf("download-ms=%.3f\n", double(elapsed.nsecsElapsed()) / 1e6);
            result = 0;
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(item.note));
        }
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, &app, [&] {
        Anime anime;
        anime.id = 1;
        anime.title = QStringLiteral("Benchmark episode");
        elapsed.start();
        if (downloads.enqueue(anime, {1}, QStringLiteral("eng")) != 1)
            QCoreApplication::exit(2);
    });
    QCoreApplication::exec();
    orvane::bench::reportPeakResidentMemory();
    return result;
}

// A process of its own that runs the download engine over a support folder until its queue is empty, so
// that a test can kill it in mid-transfer and start it again. The stand-in's addresses come from the
// environment. Usage: download_worker SUPPORT_DIR ANIME_JSON [EPISODE...]

#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/client/connectivity.h"
#include "app/downloads/downloads.h"
#include "platform/clock.h"
#include "platform/keychain.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>

#include <cstdio>

using namespace orvane;

// Builds the download engine with its client and catalog over the folder in the first argument,
// queues the given episodes of the title read from the second, and runs an event loop until
// nothing is pending. The engine gets its sources from the catalog, which is declared earlier and
// so outlives it. Exit code 2 means missing arguments or a title file that cannot be opened. Exit
// code 0 means that the queue ran empty; whether an episode was saved has to be read from the
// index.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return 2;
    Transfer::trustConfiguredAuthority();
    QFile animeFile(arguments.at(2));
    if (!animeFile.open(QIODevice::ReadOnly))
        return 2;
    const Anime anime = Anime::fromJson(QJsonDocument::fromJson(animeFile.readAll()).object());

    Clock &clock = SystemClock::instance();
    Settings settings{QString()};
    Reachability reachability;
    Connectivity connectivity(reachability);
    // One transfer serves the API client, the other is shared by the catalog and the engine.
    Transfer serviceTransfer;
    Transfer mediaTransfer;
    SecretServiceKeychain keychain(QStringLiteral("orvane-download-worker"));
    AnimeLibrary library(settings, clock);
    APIClient api(QUrl(qEnvironmentVariable("ORVANE_SERVICE_URL")), QUrl(qEnvironmentVariable("ORVANE_ANILIST_URL")),
                  APIClient::Services{serviceTransfer, keychain, connectivity, clock, library});
    CatalogModel catalog(CatalogModel::Services{api, connectivity, clock, settings, mediaTransfer},
                         arguments.at(1) + QStringLiteral("/catalog.json"));
    Downloads downloads(Downloads::Services{mediaTransfer, clock, connectivity}, OfflineStore(arguments.at(1)));
    downloads.setSourceResolver([&catalog](Anime a, int episode, QString language, std::stop_token stop) {
        return catalog.resolveDownloadSource(std::move(a), episode, std::move(language), stop);
    });
    QList<int> episodes;
    // Without episode arguments nothing is added, and the pump works on what the folder's index
    // already holds.
    for (const QString &episode : arguments.mid(3))
        episodes << episode.toInt();
    downloads.enqueue(anime, episodes, QStringLiteral("eng"));
    downloads.pumpQueue();

    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &app, [&] {
        // Quitting has no effect before the loop runs, so the check sits in a timer; a queue that
        // is empty from the start ends at the first tick, after 50 ms.
        if (downloads.pendingCount() == 0)
            app.quit();
    });
    check.start(50);
    const int result = QCoreApplication::exec();
    std::printf("%lld pending\n", static_cast<long long>(downloads.pendingCount()));
    return result;
}

// orvane-standin: a stand-in for the Orvane service, AniList, MangaDex and the media host, over real TLS on
// loopback, for tests and development.
// Usage: orvane-standin --dir DIR [--titles N | --fixture FILE] [--media DIR] [--media-delay-ms N]

#include "accounts.h"
#include "artwork.h"
#include "catalog.h"
#include "certificates.h"
#include "faults.h"
#include "graphql.h"
#include "host.h"
#include "manga.h"
#include "media_host.h"
#include "request_log.h"
#include "service_api.h"
#include "title_json.h"
#include "update_package.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <pthread.h>
#include <system_error>

namespace {

// The count used when neither --titles nor --fixture is given; parseOptions() takes 1 to 100000.
constexpr int defaultTitles = 60;
constexpr int maximumTitles = 100000;
// main() sets up the demo account with these two, prints them and exports them through the env
// file, so a test reads them there and needs no copy of its own.
const QString demoEmail = QStringLiteral("demo@orvane.test");
const QString demoPassword = QStringLiteral("orvane-demo-2024");

// What the command line chose. Only the folder has no default, so parseOptions() fails when it
// stays empty.
struct Options
{
    QString dir;
    QString mediaDir = QStringLiteral(ORVANE_STANDIN_MEDIA_DIR);
    int titles = defaultTitles;
    QString fixture; // a file of the titles to offer instead of the invented ones
    int mediaDelayMs = 0;
};

// Reads name and value pairs and fills `options` as it goes, so after false it may hold half of
// the new values and must not be used. A repeated option overwrites the earlier one.
bool parseOptions(int argc, char **argv, Options *options)
{
    for (int i = 1; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        // Each option needs a value, so a name at the end fails: with "--dir out --titles", argc
        // is 4 and the last name is at i = 3, where i + 1 reaches argc.
        if (i + 1 >= argc)
            return false;
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (name == u"--dir")
            options->dir = value;
        else if (name == u"--fixture")
            options->fixture = value;
        else if (name == u"--media")
            options->mediaDir = value;
        else if (name == u"--media-delay-ms") {
            // toInt() gives 0 for text that is no number, and 0 is a delay in range, so `ok` has
            // to be checked as well. 10000 is still taken, 10001 is not.
            bool ok = false;
            options->mediaDelayMs = value.toInt(&ok);
            if (!ok || options->mediaDelayMs < 0 || options->mediaDelayMs > 10000)
                return false;
        } else if (name == u"--titles") {
            bool ok = false;
            options->titles = value.toInt(&ok);
            if (!ok || options->titles < 1 || options->titles > maximumTitles)
                return false;
        } else
            return false;
    }
    return !options->dir.isEmpty();
}

// The content goes to a temporary file that commit() renames into place, so a reader polling for
// `path` finds the old file or the whole new one, never half. A failed write() makes commit()
// return false, which is why its own result is not looked at.
bool writeAtomically(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return file.commit();
}

// The ports the hosts had on the last run in this folder, by host name. The app keeps what it was sent
// (a saved catalogue, a search index, the pictures' addresses in them) across launches, as it does with
// the service's lasting addresses: a host that came back on another port would leave those dead.
QHash<QString, int> savedPorts(const QString &path)
{
    // A missing file, broken JSON or a port out of range just leaves the entry out. The caller
    // then gets 0 for that host, and Host::bind() takes 0 as "any free port".
    QHash<QString, int> ports;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ports;
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        const int port = it.value().toInt();
        if (port > 0 && port < 65536)
            ports.insert(it.key(), port);
    }
    return ports;
}

// One line for a shell to source. Inside single quotes only the quote itself needs care: it closes
// the string, adds an escaped quote and opens it again, so it's becomes 'it'\''s'.
QByteArray shellLine(const char *name, const QString &value)
{
    QString quoted = value;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return QByteArray("export ") + name + "='" + quoted.toUtf8() + "'\n";
}

// say() is also handed to the service's API, whose requests run on many threads; the lock keeps
// their lines whole. std::endl flushes, so a reader on a pipe sees each line at once.
std::mutex outputMutex;
void say(const QString &line)
{
    const std::lock_guard lock(outputMutex);
    std::cout << line.toStdString() << std::endl;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    // Status 2 means a wrong command line; the failures further down end with 1.
    if (!parseOptions(argc, argv, &options)) {
        std::cerr
            << "usage: orvane-standin --dir DIR [--titles N | --fixture FILE] [--media DIR] [--media-delay-ms N]\n";
        return 2;
    }

    // Termination is taken by one waiting thread; every other thread, Qt's and the servers', keeps the
    // signals blocked. A peer that closes early must not kill the process through SIGPIPE.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // A thread inherits the signal mask of the one that makes it, so this has to come before the
    // application object and the hosts, which make threads. sigwait() below also needs the signals
    // blocked: one that arrives during start-up stays pending until the waiter takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    // Drawing the artwork needs a GUI application, but no screen.
    // A server draws its artwork off screen, whatever display the caller has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is picked in this constructor, so the variable has to be set before it.
    QGuiApplication app(argc, argv);

    QDir().mkpath(options.dir);
    // The env file names the authority's file by this path, so it must be absolute to work for a
    // shell in another folder.
    const QString dir = QDir(options.dir).absolutePath();
    // The master playlist stands for the whole media folder here; the check comes before anything
    // is written or bound.
    if (!QFile::exists(options.mediaDir + QStringLiteral("/hls/master.m3u8"))) {
        std::cerr << "orvane-standin: no media in " << options.mediaDir.toStdString() << "\n";
        return 1;
    }

    standin::Certificates certificates;
    try {
        certificates = standin::makeCertificates();
    } catch (const std::exception &error) {
        std::cerr << "orvane-standin: " << error.what() << "\n";
        return 1;
    }

    // The catalogue gets this one moment, in seconds, for the whole run, while the AniList route
    // reads the clock anew for each query.
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    // The catalogue is built in one of two ways, so the optional holds it until one branch has
    // filled it. With both --fixture and --titles given, the fixture wins.
    std::optional<standin::Catalog> chosen;
    if (options.fixture.isEmpty()) {
        chosen.emplace(options.titles, start);
    } else {
        QFile fixture(options.fixture);
        if (!fixture.open(QIODevice::ReadOnly)) {
            std::cerr << "orvane-standin: cannot read " << options.fixture.toStdString() << "\n";
            return 1;
        }
        try {
            chosen.emplace(standin::Catalog::fromFixture(fixture.readAll(), start));
        } catch (const std::exception &error) {
            std::cerr << "orvane-standin: " << options.fixture.toStdString() << ": " << error.what() << "\n";
            return 1;
        }
    }
    const standin::Catalog &catalog = *chosen;
    standin::Accounts accounts(demoEmail, demoPassword);
    standin::FaultTable faults;
    standin::Artwork artwork;
    // This is also the test that the folder can be written: the result of mkpath() above is not
    // looked at, and a folder that could not be made shows up as a log that is not open.
    standin::RequestLog log(dir + QStringLiteral("/requests.jsonl"));
    if (!log.isOpen()) {
        std::cerr << "orvane-standin: cannot write to " << dir.toStdString() << "\n";
        return 1;
    }
    // Shared by all hosts, whose waiting requests look at it every 20 ms. The hosts keep
    // references to it, to the fault table and to the log, so all three are declared before them
    // and outlive them.
    std::atomic<bool> stopping = false;

    // The name given here is the one the log writes, the fault table is asked with and ports.json
    // uses as its key.
    standin::Host service(QStringLiteral("service"), certificates.leaf.certificate.get(), certificates.leaf.key.get(),
                          faults, log, stopping);
    standin::Host anilist(QStringLiteral("anilist"), certificates.leaf.certificate.get(), certificates.leaf.key.get(),
                          faults, log, stopping);
    standin::Host media(QStringLiteral("media"), certificates.leaf.certificate.get(), certificates.leaf.key.get(),
                        faults, log, stopping);
    standin::Host mangadex(QStringLiteral("mangadex"), certificates.leaf.certificate.get(), certificates.leaf.key.get(),
                           faults, log, stopping);
    // Its certificate is the untrusted one, so that a test can see a client refuse the connection.
    standin::Host badCertificate(QStringLiteral("badcert"), certificates.untrustedLeaf.certificate.get(),
                                 certificates.untrustedLeaf.key.get(), faults, log, stopping);

    // Each host comes back on its port of the last run in this folder while that port is free.
    const QString portsFile = dir + QStringLiteral("/ports.json");
    const QHash<QString, int> lastPorts = savedPorts(portsFile);
    // value() gives 0 for a host that is not in the file, so on a first run all five get any free
    // port. A saved port that is taken also falls back to a free one.
    const int servicePort = service.bind("127.0.0.1", lastPorts.value(QStringLiteral("service")));
    const int anilistPort = anilist.bind("127.0.0.2", lastPorts.value(QStringLiteral("anilist")));
    const int mediaPort = media.bind("127.0.0.3", lastPorts.value(QStringLiteral("media")));
    const int badPort = badCertificate.bind("127.0.0.4", lastPorts.value(QStringLiteral("badcert")));
    // MangaDex has an address of its own: cookies ignore ports, so only another host keeps the service's away.
    const int mangadexPort = mangadex.bind("127.0.0.5", lastPorts.value(QStringLiteral("mangadex")));
    if (servicePort < 0 || anilistPort < 0 || mediaPort < 0 || badPort < 0 || mangadexPort < 0) {
        std::cerr << "orvane-standin: could not listen on the loopback addresses\n";
        return 1;
    }
    const QJsonObject ports{{QStringLiteral("service"), servicePort},
                            {QStringLiteral("anilist"), anilistPort},
                            {QStringLiteral("media"), mediaPort},
                            {QStringLiteral("badcert"), badPort},
                            {QStringLiteral("mangadex"), mangadexPort}};
    // Written once all ports are known, since a fallback may have changed one; the next run in
    // this folder reads it back through savedPorts().
    if (!writeAtomically(portsFile, QJsonDocument(ports).toJson(QJsonDocument::Compact))) {
        std::cerr << "orvane-standin: cannot write " << portsFile.toStdString() << "\n";
        return 1;
    }
    // Filled by position, so the order must follow the struct. The AniList address carries the
    // /graphql path that its route below insists on.
    const standin::Addresses addresses{
        QStringLiteral("https://127.0.0.1:%1").arg(servicePort),
        QStringLiteral("https://127.0.0.2:%1/graphql").arg(anilistPort),
        QStringLiteral("https://127.0.0.3:%1").arg(mediaPort),
        QStringLiteral("https://127.0.0.4:%1").arg(badPort),
    };

    standin::ServiceApi serviceApi(catalog, accounts, faults, artwork, addresses, ORVANE_STANDIN_MEDIA_SECONDS, say);
    standin::MediaHost mediaHost(catalog, artwork, options.mediaDir, ORVANE_STANDIN_MEDIA_SECONDS);
    mediaHost.setDelayMs(options.mediaDelayMs);
    const QString mangadexAddress = QStringLiteral("https://127.0.0.5:%1").arg(mangadexPort);
    standin::Manga manga;
    // The routes capture main()'s objects by reference and run on the hosts' pool threads, several
    // at a time, so whatever they share has to bear concurrent calls.
    service.setRoute([&](const httplib::Request &request) {
        return standin::Manga::handlesService(request.path) ? manga.service(request, addresses.service)
                                                            : serviceApi.handle(request);
    });
    media.setRoute([&](const httplib::Request &request) {
        // The host asks the stream route first. A package path gets here when that route gave no
        // body, or when a break-off fault made the host pass over it.
        const QString path = QString::fromStdString(request.path);
        if (standin::handlesUpdatePackage(path))
            return standin::updatePackageError(request);
        // Page pictures are taken for GET alone; any other method on such a path goes on to the
        // media host.
        return standin::Manga::handlesPages(path) && request.method == "GET" ? manga.pages(path)
                                                                             : mediaHost.handle(request);
    });
    // An empty result hands the request on to the plain route above, which every path but the
    // update package's needs.
    media.setStreamRoute([](const httplib::Request &request) -> std::optional<standin::StreamedBody> {
        if (!standin::handlesUpdatePackage(QString::fromStdString(request.path)))
            return std::nullopt;
        return standin::streamedUpdatePackage(request);
    });
    // The page server it names to the client is the media host, whose route above answers the
    // picture paths.
    mangadex.setRoute([&](const httplib::Request &request) { return manga.mangadex(request, addresses.media); });
    anilist.setRoute([&](const httplib::Request &request) -> standin::Reply {
        // The path is checked before the method: a GET of another path gets 404, a GET of /graphql
        // gets 400. Both use AniList's error shape, so a client reads them like any other failed
        // query.
        if (request.path != "/graphql")
            return standin::jsonReply(
                404,
                QJsonObject{{QStringLiteral("errors"),
                             QJsonArray{QJsonObject{{QStringLiteral("message"), QStringLiteral("Not Found.")},
                                                    {QStringLiteral("status"), 404}}}}});
        if (request.method != "POST")
            return standin::jsonReply(400,
                                      QJsonObject{{QStringLiteral("errors"),
                                                   QJsonArray{QJsonObject{{QStringLiteral("message"),
                                                                           QStringLiteral("Send queries with POST.")},
                                                                          {QStringLiteral("status"), 400}}}}});
        const standin::GraphQLAnswer answer = standin::answerGraphQL(
            catalog, addresses, QByteArray::fromStdString(request.body), QDateTime::currentSecsSinceEpoch());
        return standin::jsonReply(answer.status, answer.body);
    });
    // Answers every path alike. A client that gets to read this body has accepted the untrusted
    // certificate.
    badCertificate.setRoute(
        [](const httplib::Request &) { return standin::jsonReply(200, QJsonObject{{QStringLiteral("ok"), true}}); });

    standin::Host *hosts[] = {&service, &anilist, &media, &mangadex, &badCertificate};
    // The flag is set before the first stop(), which joins its host's thread: requests held by a
    // hang or delay on all hosts then begin to end together, not one host after the other.
    const auto stopAll = [&] {
        stopping = true;
        for (standin::Host *host : hosts)
            host->stop();
    };
    // Without a thread to make (the machine's task limit reached) the stand-in says so and ends.
    const auto noThread = [&](const std::system_error &error) {
        std::cerr << "orvane-standin: could not make a thread: " << error.what() << "\n";
        stopAll();
        return 1;
    };
    try {
        for (standin::Host *host : hosts)
            host->start();
    } catch (const std::system_error &error) {
        return noThread(error);
    }
    // start() returns before its thread accepts connections. Waiting here keeps the env file from
    // announcing a host that does not serve yet.
    for (standin::Host *host : hosts) {
        while (!host->isRunning())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // The launcher waits for DIR/env, so it comes last, after the authority it names.
    const QString caFile = dir + QStringLiteral("/ca.pem");
    const QByteArray env = shellLine("ORVANE_SERVICE_URL", addresses.service)
        + shellLine("ORVANE_ANILIST_URL", addresses.anilist) + shellLine("ORVANE_MANGADEX_URL", mangadexAddress)
        + shellLine("ORVANE_CA_FILE", caFile) + shellLine("ORVANE_STANDIN_MEDIA", addresses.media)
        + shellLine("ORVANE_STANDIN_BADCERT_URL", addresses.badCertificate)
        + shellLine("ORVANE_STANDIN_DEMO_EMAIL", demoEmail) + shellLine("ORVANE_STANDIN_DEMO_PASSWORD", demoPassword);
    // The authority goes first, and when it fails the || skips the env file, so whoever waits for
    // that file never finds it naming an authority that was not written.
    if (!writeAtomically(caFile, standin::toPem(certificates.authority.certificate.get()))
        || !writeAtomically(dir + QStringLiteral("/env"), env)) {
        std::cerr << "orvane-standin: cannot write the environment file\n";
        return 1;
    }
    say(QStringLiteral("Orvane stand-in: %1 titles, service %2, AniList %3, media %4")
            .arg(catalog.titles().size())
            .arg(addresses.service, addresses.anilist, addresses.media));
    say(QStringLiteral("Demo account: %1 / %2").arg(demoEmail, demoPassword));
    say(QStringLiteral("Its friends and the other people sign in with the password %1")
            .arg(QLatin1String(standin::Social::peoplePassword)));
    say(QStringLiteral("Environment: source %1/env").arg(dir));

    // Declared outside the try so that it can be joined at the end; a std::thread destroyed while
    // joinable ends the process.
    std::thread waiter;
    try {
        waiter = std::thread([&] {
            int received = 0;
            sigwait(&stopSignals, &received);
            stopAll();
            // quit() has to run in the main thread's event loop. Queued, it also works when the
            // signal came before exec(): the call waits in the queue until the loop starts, where
            // a direct quit() would be lost.
            QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
        });
    } catch (const std::system_error &error) {
        return noThread(error);
    }
    const int result = QGuiApplication::exec();
    // The waiter stops the hosts before it asks the loop to quit, so after this join no request is
    // running that could touch main()'s objects as they are destroyed.
    waiter.join();
    return result;
}

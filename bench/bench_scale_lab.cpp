// Opening long lists with 10,000 entries against the same screens with 10, each alone in a phone window: a
// Collections+ list of titles and the Smart Queue as the viewer's stored data, whose first frame draws the
// screen's first rows, and the comments under a title from the stand-in service, whose first rows the app
// reports drawn once they arrive. Time from the start of the process to the frame with the first rows
// (budget 1.5 times the 10-entry screen), and the process's peak memory up to then, which may exceed the
// 10-entry screen's peak measured beside it by 30 MiB at most (extra_mib). Each launch is a new process on
// the display that scripts/bench provides, with a profile of its own; the lab's screens reach no service.

#include "app_launch.h"
#include "budget.h"
#include "standin_service.h"

#include "app/collections/collections_store.h"
#include "app/lab/queue_store.h"
#include "platform/clock.h"
#include "platform/lifecycle.h"
#include "platform/settings.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUuid>

#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

constexpr int fewEntries = 10;
constexpr int manyEntries = 10000;
constexpr double extraMemoryMiB = 30;
constexpr int repetitions = 7;

const bench::Budgets budgets{
    {"BM_OpenCollection", "time", 1.5}, {"BM_OpenCollection", "extra_mib", extraMemoryMiB, bench::Budget::Limit},
    {"BM_OpenQueue", "time", 1.5},      {"BM_OpenQueue", "extra_mib", extraMemoryMiB, bench::Budget::Limit},
    {"BM_OpenComments", "time", 1.5},   {"BM_OpenComments", "extra_mib", extraMemoryMiB, bench::Budget::Limit},
};
// The launches of each screen with few and with many entries take turns.
[[maybe_unused]] const bool interleaved = bench::interleaveRepetitions();

enum class Screen { Collection, Queue, Comments };

// A call to the stand-in service's address `path`; empty when it failed.
QByteArray ask(const bench::StandinService &service, const QByteArray &method, const QString &path,
               const QByteArray &body = {})
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(service.value("ORVANE_SERVICE_URL") + path));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(service.value("ORVANE_CA_FILE")));
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *reply = manager.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
}

// A stand-in for the program whose catalogue's first title, the one the comments' screen opened alone
// shows, has `comments` comments; null when it did not start or take them.
const bench::StandinService *serviceWith(int comments)
{
    static std::map<int, std::unique_ptr<bench::StandinService>> services;
    std::unique_ptr<bench::StandinService> &service = services[comments];
    if (service)
        return service->ready() ? service.get() : nullptr;
    service = std::make_unique<bench::StandinService>(QStringLiteral(ORVANE_STANDIN_PROGRAM),
                                                      QStringLiteral("scale-comments"));
    if (!service->ready())
        return nullptr;
    const QJsonArray titles = QJsonDocument::fromJson(ask(*service, "GET", QStringLiteral("/api/hu-catalog"))).array();
    if (titles.isEmpty())
        return nullptr;
    const qint64 first = titles.first().toObject().value(u"anilistId").toInteger();
    const auto count = [&] {
        return QJsonDocument::fromJson(ask(*service, "GET", QStringLiteral("/api/comments?animeId=%1").arg(first)))
            .object()
            .value(u"comments")
            .toArray()
            .size();
    };
    // The stand-in starts with a few comments on its first titles.
    const qsizetype there = count();
    if (there < comments)
        ask(*service, "POST", QStringLiteral("/__standin/comments"),
            QJsonDocument(QJsonObject{{QStringLiteral("animeId"), first}, {QStringLiteral("count"), comments - there}})
                .toJson(QJsonDocument::Compact));
    return count() == comments ? service.get() : nullptr;
}

// A dark profile whose stored lab data holds `entries` titles in the first Collections+ list (the one a
// list's screen opened alone shows) or `entries` episodes in the queue, for the screen that shows them.
QString newProfile(Screen screen, int entries)
{
    const QString profile
        = QDir::currentPath() + QStringLiteral("/scale-lab-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(profile + QStringLiteral("/config/orvane"));
    Settings settings(profile + QStringLiteral("/config/orvane/settings.json"));
    settings.setText(QStringLiteral("appearance.mode"), QStringLiteral("dark"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (screen == Screen::Collection) {
        Collections15Store collections(settings, SystemClock::instance());
        Collection15 list = collections.lists().first();
        list.items.clear();
        for (int i = 0; i < entries; ++i)
            list.items.append({1000 + i, QStringLiteral("Sample series with a long name %1").arg(i), std::nullopt,
                               now.addSecs(-qint64(i) * 60)});
        collections.updateList(list);
        collections.save();
    } else if (screen == Screen::Queue) {
        QList<Queue15Item> queue;
        for (int i = 0; i < entries; ++i)
            queue.append({QUuid::createUuid(), 1000 + i / 12, QStringLiteral("Sample series %1").arg(i / 12),
                          1 + i % 12, std::nullopt, now, i % 50 == 0});
        settings.setData(Queue15Store::itemsKey, encodeQueue(queue));
    }
    settings.flush();
    return profile;
}

struct Launch
{
    double seconds = 0;
    double peakMiB = 0;
    QString error;
};

// Runs the app on `screen` alone until it reports the frame with the first rows, and ends it: the time to
// the report and the peak resident memory of the process and the children it waited for. The comments'
// screen reaches the stand-in with `comments` comments on its title.
Launch openScreen(const QString &profile, Screen screen, int comments)
{
    const char *const names[] = {"--screen=LabCollection", "--screen=LabQueue", "--screen=DetailExtras"};
    QStringList arguments{QString::fromLatin1(names[int(screen)])};
    // The lab's screens draw their rows in the first frame; the comments arrive later.
    if (screen != Screen::Comments)
        arguments.append(QStringLiteral("--exit-after-first-frame"));
    const QByteArray awaited = screen == Screen::Comments ? QByteArrayLiteral("rows-drawn") : "first-frame";
    QProcessEnvironment environment = bench::profileEnvironment(profile);
    if (screen == Screen::Comments) {
        const bench::StandinService *service = serviceWith(comments);
        if (!service)
            return {0, 0, QStringLiteral("the stand-in did not start with the comments")};
        for (const char *name : {"ORVANE_SERVICE_URL", "ORVANE_ANILIST_URL", "ORVANE_MANGADEX_URL", "ORVANE_CA_FILE"})
            environment.insert(QString::fromLatin1(name), service->value(name));
        environment.insert(QString::fromLatin1(reportRowsVariable), QStringLiteral("comments.list"));
    }
    const bench::Launched launched
        = bench::launch(QStringLiteral(ORVANE_APP_PROGRAM), arguments, environment, {awaited});
    if (!launched.error.isEmpty())
        return {0, 0, launched.error};
    return {launched[awaited].seconds, launched.peakMiB, {}};
}

// One launch per repetition. With many entries, each repetition also opens the screen with few, in turns
// before and after, for the memory it is held to.
void open(benchmark::State &state, Screen screen, int entries)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return;
    }
    static int turn = 0;
    const QString profile = newProfile(screen, entries);
    const QString small = entries == fewEntries ? QString() : newProfile(screen, fewEntries);
    Launch launched;
    Launch reference;
    for (auto _ : state) {
        const bool referenceFirst = ++turn % 2 == 0;
        if (!small.isEmpty() && referenceFirst)
            reference = openScreen(small, screen, fewEntries);
        launched = openScreen(profile, screen, entries);
        if (!small.isEmpty() && !referenceFirst)
            reference = openScreen(small, screen, fewEntries);
        const QString error = !launched.error.isEmpty() ? launched.error : reference.error;
        if (!error.isEmpty()) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
        state.SetIterationTime(launched.seconds);
    }
    state.counters["peak_mib"] = launched.peakMiB;
    if (!small.isEmpty())
        state.counters["extra_mib"] = launched.peakMiB - reference.peakMiB;
    QDir(profile).removeRecursively();
    if (!small.isEmpty())
        QDir(small).removeRecursively();
}

void BM_OpenCollection_baseline(benchmark::State &state)
{
    open(state, Screen::Collection, fewEntries);
}
BENCHMARK(BM_OpenCollection_baseline)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(repetitions)
    ->Unit(benchmark::kMillisecond);

void BM_OpenCollection(benchmark::State &state)
{
    open(state, Screen::Collection, manyEntries);
}
BENCHMARK(BM_OpenCollection)->UseManualTime()->Iterations(1)->Repetitions(repetitions)->Unit(benchmark::kMillisecond);

void BM_OpenQueue_baseline(benchmark::State &state)
{
    open(state, Screen::Queue, fewEntries);
}
BENCHMARK(BM_OpenQueue_baseline)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(repetitions)
    ->Unit(benchmark::kMillisecond);

void BM_OpenQueue(benchmark::State &state)
{
    open(state, Screen::Queue, manyEntries);
}
BENCHMARK(BM_OpenQueue)->UseManualTime()->Iterations(1)->Repetitions(repetitions)->Unit(benchmark::kMillisecond);

void BM_OpenComments_baseline(benchmark::State &state)
{
    open(state, Screen::Comments, fewEntries);
}
BENCHMARK(BM_OpenComments_baseline)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(repetitions)
    ->Unit(benchmark::kMillisecond);

void BM_OpenComments(benchmark::State &state)
{
    open(state, Screen::Comments, manyEntries);
}
BENCHMARK(BM_OpenComments)->UseManualTime()->Iterations(1)->Repetitions(repetitions)->Unit(benchmark::kMillisecond);

} // namespace

// The social screens at scale: each screen opened alone in the app against one stand-in, with 10,000 items
// against the same screen with about 10, from the same launch in the same window: a conversation of 10,000
// messages, a viewer with 10,000 conversations, one with 10,000 friends and 10,000 requests, 10,000 followed
// series, a watch history stored with 10,000 titles (the history keeps the first 40 it reads), 10,000
// downloads. Its figures are the
// time from the start of the process to the frame that draws the list's first rows (budget 1.5 times the
// small case), and the most memory the process held by then, against the small case's in the same pair of
// launches (at most 30 MB more). The rest benchmarks watch the opened screen for ten seconds after it
// settled, over two of the conversation's polls: the frames it draws (none) and the processor time of
// the process. Each launch is a process of its own on the display that scripts/bench provides; the
// repetitions of every benchmark are mixed with each other's.

#include "app_launch.h"
#include "budget.h"
#include "standin_service.h"

#include "sample_catalog.h"

#include "app/alerts/alert_center.h"
#include "app/alerts/alert_records.h"
#include "app/client/anime_library.h"
#include "app/client/watch_record.h"
#include "app/downloads/download_item.h"
#include "app/downloads/offline_store.h"
#include "platform/settings.h"
#include "platform/task_scope.h"
#include "platform/transfer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUuid>

#include <benchmark/benchmark.h>

using namespace orvane;

namespace {

const bench::Budgets budgets{
    {"BM_ChatOpens", "time", 1.5},
    {"BM_ChatOpens", "peak_over_small_mib", 30, bench::Budget::Limit},
    {"BM_MessagesOpens", "time", 1.5},
    {"BM_MessagesOpens", "peak_over_small_mib", 30, bench::Budget::Limit},
    {"BM_FriendsOpens", "time", 1.5},
    {"BM_FriendsOpens", "peak_over_small_mib", 30, bench::Budget::Limit},
    {"BM_AlertsOpens", "time", 1.5},
    {"BM_AlertsOpens", "peak_over_small_mib", 30, bench::Budget::Limit},
    {"BM_HistoryOpens", "time", 1.5},
    {"BM_HistoryOpens", "peak_over_small_mib", 30, bench::Budget::Limit},
    {"BM_DownloadsOpens", "time", 1.5},
    {"BM_DownloadsOpens", "peak_over_small_mib", 30, bench::Budget::Limit},
    {"BM_ChatRest", "rest_frames", 0, bench::Budget::Limit},
    {"BM_ChatRest_baseline", "rest_frames", 0, bench::Budget::Limit},
};
[[maybe_unused]] const bool interleaved = bench::interleaveRepetitions();

constexpr int largeCount = 10000;
constexpr int smallCount = 10;
constexpr int restSeconds = 10;
// Messages go to the stand-in this many at a time: it takes no body over a few megabytes.
constexpr int seedChunk = 1000;

bench::StandinService &service()
{
    static bench::StandinService instance(QStringLiteral(ORVANE_STANDIN_PROGRAM), QStringLiteral("scale-social"));
    return instance;
}

bool post(const QString &path, const QJsonObject &body)
{
    Transfer transfer;
    bool done = false;
    bool ok = false;
    TaskScope tasks;
    tasks.start([&](std::stop_token stop) -> QCoro::Task<> {
        TransferRequest request;
        request.url = QUrl(service().value("ORVANE_SERVICE_URL") + path);
        request.method = "POST";
        request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
        request.cookies = false;
        request.headers = {{"Content-Type", "application/json"}};
        try {
            const TransferReply answer = co_await transfer.send(request, stop);
            ok = answer.isSuccess();
            if (!ok)
                qWarning().noquote() << "the stand-in refused the seed:" << answer.status
                                     << QString::fromUtf8(answer.body.left(200));
        } catch (const std::exception &error) {
            qWarning() << "the seed did not reach the stand-in:" << error.what();
        }
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return ok;
}

// `count` messages between the demo account and `username`, ten minutes apart up to now, of many heights:
// every fifth a paragraph, every seventh a reply, every ninth the demo's own.
bool seedConversation(const QString &username, int count)
{
    if (!post(QStringLiteral("/__standin/social"),
              QJsonObject{{"users", QJsonArray{QJsonObject{{"username", username}}}}}))
        return false;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int from = 0; from < count; from += seedChunk) {
        QJsonArray messages;
        for (int i = from; i < std::min(count, from + seedChunk); ++i) {
            QString body = QStringLiteral("message %1").arg(i);
            if (i % 5 == 0)
                body += QStringLiteral(": ")
                    + QStringLiteral("a longer thought that wraps over a few lines ").repeated(3);
            if (i % 7 == 0)
                body = QStringLiteral("> the line before\n") + body;
            const bool mine = i % 9 == 0;
            messages.append(QJsonObject{{"from", mine ? QStringLiteral("demo") : username},
                                        {"to", mine ? username : QStringLiteral("demo")},
                                        {"body", body},
                                        {"at", now - qint64(count - i) * 600},
                                        {"read", true}});
        }
        if (!post(QStringLiteral("/__standin/social"), QJsonObject{{"messages", messages}}))
            return false;
    }
    return true;
}

// The viewer with many people: 10,000 friends, 10,000 others asking to be, and a conversation with each
// friend of one message.
constexpr auto crowdPassword = "crowd-secret-1";
bool seedCrowd()
{
    if (!post(QStringLiteral("/__standin/social"),
              QJsonObject{{"users", QJsonArray{QJsonObject{{"username", "crowd"}, {"password", crowdPassword}}}}}))
        return false;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int from = 0; from < largeCount; from += seedChunk) {
        QJsonArray users;
        QJsonArray friends;
        QJsonArray requests;
        QJsonArray messages;
        for (int i = from; i < std::min(largeCount, from + seedChunk); ++i) {
            const QString pal = QStringLiteral("pal%1").arg(i, 5, 10, QLatin1Char('0'));
            const QString asker = QStringLiteral("asker%1").arg(i, 5, 10, QLatin1Char('0'));
            users.append(QJsonObject{{"username", pal}});
            users.append(QJsonObject{{"username", asker}});
            friends.append(QJsonArray{QStringLiteral("crowd"), pal});
            requests.append(QJsonArray{asker, QStringLiteral("crowd")});
            messages.append(QJsonObject{{"from", pal},
                                        {"to", QStringLiteral("crowd")},
                                        {"body", QStringLiteral("hello from %1").arg(pal)},
                                        {"at", now - qint64(i) * 60}});
        }
        if (!post(QStringLiteral("/__standin/social"),
                  QJsonObject{{"users", users}, {"friends", friends}, {"requests", requests}, {"messages", messages}}))
            return false;
    }
    return true;
}

// The stand-in runs, holds every seed, and the demo account is signed in on the bench's keyring, where each
// launch finds its session; asked once.
bool ready()
{
    static const bool done = [] {
        bench::StandinService &instance = service();
        if (!instance.ready())
            return false;
        qputenv("ORVANE_CA_FILE", instance.value("ORVANE_CA_FILE").toUtf8());
        Transfer::trustConfiguredAuthority();
        return seedConversation(QStringLiteral("few"), smallCount)
            && seedConversation(QStringLiteral("many"), largeCount) && seedCrowd();
    }();
    return done;
}

// Signs `viewer` in on the bench's keyring ("demo" or "crowd"), unless the last launch's viewer was the same.
bool signIn(const QString &viewer)
{
    static QString current;
    if (viewer == current)
        return true;
    const bool demo = viewer == u"demo";
    QProcess program;
    program.setProcessEnvironment(service().environment);
    program.start(QStringLiteral(ORVANE_SIGN_IN_PROGRAM),
                  {demo ? service().value("ORVANE_STANDIN_DEMO_EMAIL") : viewer + QStringLiteral("@people.orvane.test"),
                   demo ? service().value("ORVANE_STANDIN_DEMO_PASSWORD") : QString::fromLatin1(crowdPassword)});
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return false;
    current = viewer;
    return true;
}

// What the profile of one case holds: `count` followed series, titles in the watch history, or downloads
// (failed ones, which wait for the viewer and fetch nothing).
enum class Stored { Nothing, Follows, History, Downloads };

void storeValues(const QString &profile, Stored stored, int count)
{
    if (stored == Stored::Downloads) {
        QList<DownloadItem> items;
        for (int i = 0; i < count; ++i) {
            DownloadItem item;
            item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            item.animeID = 1 + i / 12;
            item.title = QStringLiteral("Saved series %1").arg(1 + i / 12);
            item.episode = 1 + i % 12;
            item.state = DownloadItem::State::Failed;
            item.note = QStringLiteral("The server took too long to answer. Try again.");
            items.append(item);
        }
        OfflineStore(profile + QStringLiteral("/data/orvane")).save(items);
    }
    Settings settings(profile + QStringLiteral("/config/orvane/settings.json"));
    settings.setText(QStringLiteral("appearance.mode"), QStringLiteral("dark"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (stored == Stored::Follows) {
        QList<FollowedSeries> follows;
        for (int i = 0; i < count; ++i)
            follows.append({1 + i, QStringLiteral("Followed series %1").arg(i + 1), std::nullopt, 1 + i % 12,
                            now.addSecs(-qint64(i) * 60), i % 3 != 0});
        settings.setData(AlertCenter::followsKey, encodeFollows(follows));
    } else if (stored == Stored::History) {
        QJsonArray records;
        for (int i = 0; i < count; ++i) {
            WatchRecord record{
                bench::sampleTitle(1 + i),    1 + i % 12, QStringLiteral("hun"), 300.0 + i % 900, 1440, i % 4 == 0,
                now.addSecs(-qint64(i) * 600)};
            records.append(record.toJson());
        }
        settings.setData(AnimeLibrary::historyKey, QJsonDocument(records).toJson(QJsonDocument::Compact));
    }
}

struct Launch
{
    double seconds = 0;
    double peakMiB = 0;
    int restFrames = -1;
    double restCpuMs = 0;
    QString error;
};

// One way of opening a screen: who is signed in, the switches, and what the profile holds.
struct ScaleCase
{
    QString viewer;
    QStringList arguments;
    Stored stored = Stored::Nothing;
    int count = 0;
};

// The app opened as `opened` in a fresh profile pointed at the stand-in, to the frame that draws its rows
// and, with `rest`, to the end of its watch at rest.
Launch launch(const ScaleCase &opened, int rest)
{
    const QString profile
        = QDir::currentPath() + QStringLiteral("/scale-social-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(profile + QStringLiteral("/config/orvane"));
    QDir().mkpath(profile + QStringLiteral("/data/orvane"));
    storeValues(profile, opened.stored, opened.count);
    Launch result;
    if (!signIn(opened.viewer)) {
        result.error = QStringLiteral("the viewer did not sign in");
        return result;
    }
    QProcessEnvironment environment = bench::profileEnvironment(profile);
    for (const char *name : {"ORVANE_SERVICE_URL", "ORVANE_ANILIST_URL", "ORVANE_MANGADEX_URL", "ORVANE_CA_FILE"}) {
        if (service().environment.contains(QString::fromLatin1(name)))
            environment.insert(QString::fromLatin1(name), service().value(name));
    }
    environment.insert(QStringLiteral("ORVANE_REPORT_REST"), QString::number(rest));

    const QByteArrayList marks = rest == 0 ? QByteArrayList{"rows-drawn"} : QByteArrayList{"rows-drawn", "rest"};
    const bench::Launched launched
        = bench::launch(QStringLiteral(ORVANE_APP_PROGRAM), opened.arguments, environment, marks);
    QDir(profile).removeRecursively();
    if (!launched.error.isEmpty()) {
        result.error = launched.error;
        return result;
    }
    result.seconds = launched["rows-drawn"].seconds;
    result.peakMiB = launched["rows-drawn"].peakMiB();
    if (rest != 0) {
        result.restFrames = int(launched["rest"].value("frames"));
        result.restCpuMs = launched["rest"].value("cpu-ms");
    }
    return result;
}

// One screen of the table: its name for the benchmarks, and how it opens with few and with many items.
struct ScaleScreen
{
    const char *name;
    ScaleCase few;
    ScaleCase many;
};

const QList<ScaleScreen> &screens()
{
    const QString demo = QStringLiteral("demo");
    const QString crowd = QStringLiteral("crowd");
    static const QList<ScaleScreen> table{
        {"Chat",
         {demo, {QStringLiteral("--screen=Chat"), QStringLiteral("--chat-with=few")}},
         {demo, {QStringLiteral("--screen=Chat"), QStringLiteral("--chat-with=many")}}},
        {"Messages", {demo, {QStringLiteral("--screen=Messages")}}, {crowd, {QStringLiteral("--screen=Messages")}}},
        {"Friends", {demo, {QStringLiteral("--screen=Friends")}}, {crowd, {QStringLiteral("--screen=Friends")}}},
        {"Alerts",
         {demo, {QStringLiteral("--screen=Alerts")}, Stored::Follows, smallCount},
         {demo, {QStringLiteral("--screen=Alerts")}, Stored::Follows, largeCount}},
        {"History",
         {demo, {QStringLiteral("--screen=History")}, Stored::History, smallCount},
         {demo, {QStringLiteral("--screen=History")}, Stored::History, largeCount}},
        {"Downloads",
         {demo, {QStringLiteral("--screen=Downloads")}, Stored::Downloads, smallCount},
         {demo, {QStringLiteral("--screen=Downloads")}, Stored::Downloads, largeCount}},
    };
    return table;
}

bool prepared(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no display: run it through scripts/bench");
        return false;
    }
    if (!ready()) {
        state.SkipWithError("the stand-in did not start, take the seeds or sign the demo account in");
        return false;
    }
    return true;
}

// The small case alone: the baseline of the opening time.
void opensSmall(benchmark::State &state, const ScaleScreen &screen)
{
    if (!prepared(state))
        return;
    Launch last;
    for (auto _ : state) {
        last = launch(screen.few, 0);
        if (!last.error.isEmpty()) {
            state.SkipWithError(qPrintable(last.error));
            return;
        }
        state.SetIterationTime(last.seconds);
    }
    state.counters["peak_mib"] = last.peakMiB;
}

// The large case, each time beside a small one in turn first or second, whose peak memory it is held to.
void opensLarge(benchmark::State &state, const ScaleScreen &screen)
{
    if (!prepared(state))
        return;
    Launch large;
    Launch small;
    bool smallFirst = false;
    for (auto _ : state) {
        smallFirst = !smallFirst;
        if (smallFirst)
            small = launch(screen.few, 0);
        large = launch(screen.many, 0);
        if (!smallFirst)
            small = launch(screen.few, 0);
        if (!large.error.isEmpty() || !small.error.isEmpty()) {
            state.SkipWithError(qPrintable(large.error + small.error));
            return;
        }
        state.SetIterationTime(large.seconds);
    }
    state.counters["peak_mib"] = large.peakMiB;
    state.counters["peak_over_small_mib"] = large.peakMiB - small.peakMiB;
    // The time of this pair's large launch over its small one's.
    state.counters["time_over_small"] = large.seconds / small.seconds;
}

void rests(benchmark::State &state, const ScaleCase &opened)
{
    if (!prepared(state))
        return;
    Launch last;
    for (auto _ : state) {
        last = launch(opened, restSeconds);
        if (!last.error.isEmpty() || last.restFrames < 0) {
            state.SkipWithError(last.error.isEmpty() ? "no rest reported" : qPrintable(last.error));
            return;
        }
        state.SetIterationTime(last.seconds);
    }
    state.counters["rest_frames"] = last.restFrames;
    state.counters["rest_cpu_ms"] = last.restCpuMs;
}

const bool registered = [] {
    for (const ScaleScreen &screen : screens()) {
        const std::string name = std::string("BM_") + screen.name + "Opens";
        benchmark::RegisterBenchmark((name + "_baseline").c_str(), opensSmall, screen)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(7)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(name.c_str(), opensLarge, screen)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(7)
            ->Unit(benchmark::kMillisecond);
    }
    // The conversation at rest: the one list here that polls while it is shown.
    const ScaleScreen &chat = screens().first();
    benchmark::RegisterBenchmark("BM_ChatRest_baseline", rests, chat.few)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ChatRest", rests, chat.many)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(3)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

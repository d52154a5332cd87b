// One poll of a conversation with 50 pictures (about 18 MB of inline Base64), from its reply in hand to the
// rows brought up to date: the main thread's processor time, against the same reading and the same update
// done on the main thread alone (budget 0.25 times, and at most one frame, 16 ms). Each reply differs from
// the one before in its bytes and not in its messages, so that every poll reads it whole, as it reads any
// reply that changed. The pictures are decoded at the size shown once, before the polls; a poll that
// brings them again decodes none, and the list is told of no new count, so it does not scroll. The same for
// the whole round, the request to a stand-in over TLS included: the chat's own round, received and read on
// the client's receiving thread, against the same round received and read on the main thread. The stand-in
// answers with the same bytes each round, which a round knows again without reading them. Its figures are
// the main thread's processor time (budget 0.25 times) and its longest stall, the longest gap between two
// ticks of a 1 ms timer there (at most one frame, 16 ms). The heap after 100 polls against that after 10
// (at most 1.1 times).

#include "budget.h"
#include "no_keychain.h"
#include "standin_service.h"

#include "app/chat/chat_pictures.h"
#include "app/chat/chat_screen.h"
#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/connectivity.h"
#include "app/social/social_calls.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "platform/task_scope.h"
#include "platform/transfer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>

#include <malloc.h>
#include <time.h>

using namespace orvane;

namespace {

const orvane::bench::Budgets budgets{
    {"BM_ChatPoll", "time", 0.25},
    {"BM_ChatPoll", "main_ms", 16, orvane::bench::Budget::Limit},
    {"BM_ChatPollRound", "time", 0.25},
    {"BM_ChatPollRound", "stall_ms", 16, orvane::bench::Budget::Limit},
    {"BM_ChatPollMemory", "heap_growth", 1.1, orvane::bench::Budget::Limit},
};

constexpr int pictureCount = 50;
constexpr int textCount = 30;

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// A photo of noise, which JPEG compresses badly: the encoder's ladder brings it to just under the limit.
QString noisePicture()
{
    QImage noise(1600, 1200, QImage::Format_RGB32);
    quint32 seed = 11;
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (seed >> 8);
        }
    }
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "BMP");
    const std::variant<QString, orvane::PictureRefusal> encoded = chat::encodePicture(bitmap);
    return std::holds_alternative<QString>(encoded) ? std::get<QString>(encoded) : QString();
}

// The reply of a conversation with 50 pictures between 30 texts, as the service sends it.
QByteArray conversationReply(const QString &picture)
{
    QJsonArray messages;
    qint64 id = 1000;
    const qint64 start = 1767000000;
    for (int i = 0; i < pictureCount + textCount; ++i) {
        QJsonObject row{{"id", ++id}, {"mine", i % 3 == 0}, {"created_at", start + i * 60}};
        // Five pictures in every eight messages.
        if (i % 8 < 5)
            row.insert("image", picture);
        else
            row.insert("body", QStringLiteral("a line of the conversation, number %1").arg(i));
        messages.append(row);
    }
    return QJsonDocument(QJsonObject{{"messages", messages}}).toJson(QJsonDocument::Compact);
}

// The same conversation with a field that the app does not read first: equal messages in other bytes.
QByteArray resent(const QByteArray &reply)
{
    QByteArray again = reply;
    again.insert(1, R"("resent":true,)");
    return again;
}

// One conversation screen with a client that never reaches the network: the polls are handed their reply,
// and the one after it sent again, by turns.
class PollScene
{
public:
    explicit PollScene(const QByteArray &reply, QUrl base = QUrl(QStringLiteral("https://127.0.0.1:9/")))
        : m_replies{reply, resent(reply)},
          m_api(base, QUrl(QStringLiteral("https://127.0.0.1:9/graphql")),
                APIClient::Services{m_transfer, m_keychain, m_connectivity, SystemClock::instance(), m_library})
    {
        m_screen = std::make_unique<ChatScreen>(ChatScreen::Services{m_api, SystemClock::instance(), {}},
                                                QStringLiteral("mira"));
        connect();
        poll();
        decodeAll();
    }

    // Every picture decoded at the size a row shows it, as the rows on screen would ask.
    void decodeAll()
    {
        for (const ChatMessage &message : m_screen->messages()) {
            const chat::PictureLayout layout = m_screen->pictures()->layout(message.id);
            if (layout.shown)
                m_screen->pictures()->request(message.id, layout.frame.toSize());
        }
        QElapsedTimer waited;
        waited.start();
        while (decoded() < pictures() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    int pictures() const { return int(m_screen->pictures()->urls().size()); }
    int decoded() const
    {
        int count = 0;
        for (const qint64 id : m_screen->pictures()->urls().keys())
            count += m_screen->pictures()->decoded(id) != nullptr;
        return count;
    }
    int decodings() const { return m_screen->pictures()->decodingsStarted(); }
    int scrolls() const { return m_scrolls; }
    ChatScreen &screen() { return *m_screen; }

    // The chat's own poll from its reply: read on a worker, applied here. The main thread's processor time.
    double poll()
    {
        return run([this](std::stop_token stop) { return m_screen->takeReply(nextReply(), stop); });
    }
    // The same reading and update, all on the main thread.
    double pollOnMainThread()
    {
        const double before = threadSeconds();
        m_screen->applyPoll(ChatScreen::readPoll(nextReply(), m_screen->messages(), m_screen->pictures()->urls(),
                                                 m_screen->shownReply()));
        return threadSeconds() - before;
    }

    // Runs a step to its end on this thread's event loop; the main thread's processor time it took.
    double run(std::function<QCoro::Task<>(std::stop_token)> step)
    {
        const double before = threadSeconds();
        bool done = false;
        m_tasks.start([step = std::move(step), &done](std::stop_token stop) -> QCoro::Task<> {
            co_await step(stop);
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return threadSeconds() - before;
    }
    APIClient &api() { return m_api; }

    // What a round cost the main thread: its processor time and its longest stall, the longest gap between
    // two ticks of a 1 ms timer there.
    struct Cost
    {
        double seconds = 0;
        double stallMs = 0;
    };
    Cost timed(std::function<QCoro::Task<>(std::stop_token)> step)
    {
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(1);
        QElapsedTimer sinceTick;
        qint64 longestNs = 0;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longestNs = std::max(longestNs, sinceTick.nsecsElapsed());
            sinceTick.start();
        });
        sinceTick.start();
        ticks.start();
        Cost cost;
        cost.seconds = run(std::move(step));
        longestNs = std::max(longestNs, sinceTick.nsecsElapsed());
        cost.stallMs = double(longestNs) / 1e6;
        return cost;
    }
    // The chat's own round against the service: received and read off the main thread, then shown.
    Cost round()
    {
        return timed([this](std::stop_token stop) { return m_screen->receivePoll(stop); });
    }
    // The same round received and read on the main thread.
    Cost roundOnMainThread()
    {
        return timed([this](std::stop_token stop) -> QCoro::Task<> {
            const QByteArray body = co_await social::fetchMessagesBody(m_api, QStringLiteral("mira"), stop);
            m_screen->applyPoll(
                ChatScreen::readPoll(body, m_screen->messages(), m_screen->pictures()->urls(), m_screen->shownReply()));
        });
    }

private:
    void connect()
    {
        QObject::connect(m_screen.get(), &ChatScreen::messagesChanged, [this] { ++m_scrolls; });
    }

    const QByteArray &nextReply() { return m_replies[m_polls++ % 2]; }

    std::array<QByteArray, 2> m_replies;
    int m_polls = 0;
    Settings m_settings{QString()};
    Transfer m_transfer;
    NoKeychain m_keychain;
    Reachability m_reachability;
    Connectivity m_connectivity{m_reachability};
    AnimeLibrary m_library{m_settings, SystemClock::instance()};
    APIClient m_api;
    std::unique_ptr<ChatScreen> m_screen;
    TaskScope m_tasks;
    int m_scrolls = 0;
};

const QByteArray &reply()
{
    static const QByteArray made = conversationReply(noisePicture());
    return made;
}

bool ready(benchmark::State &state, const PollScene &scene)
{
    if (scene.pictures() != pictureCount || scene.decoded() != pictureCount) {
        state.SkipWithError("the conversation's 50 pictures were not all laid out and decoded");
        return false;
    }
    return true;
}

void BM_ChatPoll(benchmark::State &state)
{
    PollScene scene(reply());
    if (!ready(state, scene))
        return;
    const int decodingsBefore = scene.decodings();
    const int scrollsBefore = scene.scrolls();
    double longest = 0;
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state) {
        const double seconds = scene.poll();
        longest = std::max(longest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["main_ms"] = longest * 1000;
    // From the reply in hand to the rows up to date, the worker's reading included.
    state.counters["wall_ms"] = double(wall.elapsed()) / double(state.iterations());
    state.counters["reply_mb"] = double(reply().size()) / 1e6;
    // What the same conversation coming back must not cost: no picture decoded again, no scroll.
    if (scene.decodings() != decodingsBefore || scene.scrolls() != scrollsBefore)
        state.SkipWithError("a poll that brought nothing new decoded a picture again or scrolled the list");
}
BENCHMARK(BM_ChatPoll)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_ChatPoll_baseline(benchmark::State &state)
{
    PollScene scene(reply());
    if (!ready(state, scene))
        return;
    double longest = 0;
    for (auto _ : state) {
        const double seconds = scene.pollOnMainThread();
        longest = std::max(longest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["main_ms"] = longest * 1000;
}
BENCHMARK(BM_ChatPoll_baseline)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// One stand-in for the program, holding the demo account's conversation with mira: the same 50 pictures
// between 30 texts.
orvane::bench::StandinService &service()
{
    static orvane::bench::StandinService instance(QStringLiteral(ORVANE_STANDIN_PROGRAM), QStringLiteral("chat"));
    return instance;
}

// Whether the stand-in runs and holds the conversation; asked once.
bool seeded()
{
    static const bool done = [] {
        orvane::bench::StandinService &instance = service();
        if (!instance.ready())
            return false;
        qputenv("ORVANE_CA_FILE", instance.value("ORVANE_CA_FILE").toUtf8());
        Transfer::trustConfiguredAuthority();
        const QJsonArray rows = QJsonDocument::fromJson(reply()).object().value(u"messages").toArray();
        // One seed per message: the stand-in takes no body over a few megabytes.
        QList<QJsonObject> seeds{
            QJsonObject{{"users", QJsonArray{QJsonObject{{"username", "mira"}, {"password", "mira-secret-1"}}}}}};
        for (const QJsonValue &row : rows) {
            const QJsonObject message = row.toObject();
            QJsonObject seed{{"from", message.value(u"mine").toBool() ? "demo" : "mira"},
                             {"to", message.value(u"mine").toBool() ? "mira" : "demo"},
                             {"read", true}};
            for (const char *key : {"body", "image"}) {
                if (message.contains(QLatin1String(key)))
                    seed.insert(QLatin1String(key), message.value(QLatin1String(key)));
            }
            seeds.append(QJsonObject{{"messages", QJsonArray{seed}}});
        }
        Transfer transfer;
        bool done = false;
        bool ok = true;
        TaskScope tasks;
        tasks.start([&](std::stop_token stop) -> QCoro::Task<> {
            for (const QJsonObject &seed : std::as_const(seeds)) {
                TransferRequest request;
                request.url = QUrl(instance.value("ORVANE_SERVICE_URL") + QStringLiteral("/__standin/social"));
                request.method = "POST";
                request.body = QJsonDocument(seed).toJson(QJsonDocument::Compact);
                request.cookies = false;
                request.headers = {{"Content-Type", "application/json"}};
                try {
                    const TransferReply answer = co_await transfer.send(request, stop);
                    if (!answer.isSuccess()) {
                        qWarning().noquote() << "the stand-in refused the conversation:" << answer.status
                                             << QString::fromUtf8(answer.body.left(200));
                        ok = false;
                        break;
                    }
                } catch (const std::exception &error) {
                    qWarning() << "the conversation did not reach the stand-in:" << error.what();
                    ok = false;
                    break;
                }
            }
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return ok;
    }();
    return done;
}

// A conversation screen signed in to the stand-in, after one round that laid out and decoded its pictures.
std::unique_ptr<PollScene> signedInScene(benchmark::State &state)
{
    if (!seeded()) {
        state.SkipWithError("the stand-in did not start or did not take the conversation");
        return nullptr;
    }
    auto scene = std::make_unique<PollScene>(reply(), QUrl(service().value("ORVANE_SERVICE_URL")));
    const QString email = service().value("ORVANE_STANDIN_DEMO_EMAIL");
    const QString password = service().value("ORVANE_STANDIN_DEMO_PASSWORD");
    bool signedIn = false;
    scene->run([&](std::stop_token stop) -> QCoro::Task<> {
        try {
            co_await scene->api().signIn(email, password, stop);
            signedIn = scene->api().user().has_value();
        } catch (...) {
        }
    });
    if (!signedIn) {
        state.SkipWithError("the demo account did not sign in");
        return nullptr;
    }
    scene->round();
    scene->decodeAll();
    return scene;
}

// The main thread's cost of each round: processor time as the iteration's time, and the longest stall.
void measureRounds(benchmark::State &state, PollScene &scene, PollScene::Cost (PollScene::*round)())
{
    const int decodingsBefore = scene.decodings();
    const int scrollsBefore = scene.scrolls();
    double longest = 0;
    double longestStall = 0;
    for (auto _ : state) {
        const PollScene::Cost cost = (scene.*round)();
        longest = std::max(longest, cost.seconds);
        longestStall = std::max(longestStall, cost.stallMs);
        state.SetIterationTime(cost.seconds);
    }
    state.counters["main_ms"] = longest * 1000;
    state.counters["stall_ms"] = longestStall;
    if (scene.decodings() != decodingsBefore || scene.scrolls() != scrollsBefore)
        state.SkipWithError("a poll that brought nothing new decoded a picture again or scrolled the list");
}

void BM_ChatPollRound(benchmark::State &state)
{
    const auto scene = signedInScene(state);
    if (scene && ready(state, *scene))
        measureRounds(state, *scene, &PollScene::round);
}
BENCHMARK(BM_ChatPollRound)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_ChatPollRound_baseline(benchmark::State &state)
{
    const auto scene = signedInScene(state);
    if (scene && ready(state, *scene))
        measureRounds(state, *scene, &PollScene::roundOnMainThread);
}
BENCHMARK(BM_ChatPollRound_baseline)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The heap after 100 polls of the same conversation against that after 10.
void BM_ChatPollMemory(benchmark::State &state)
{
    for (auto _ : state) {
        PollScene scene(reply());
        if (!ready(state, scene))
            return;
        for (int i = 0; i < 10; ++i)
            scene.poll();
        malloc_trim(0);
        const double afterTen = double(heapInUse());
        for (int i = 0; i < 90; ++i)
            scene.poll();
        malloc_trim(0);
        const double afterHundred = double(heapInUse());
        state.counters["heap_growth"] = afterHundred / afterTen;
        state.counters["heap_mib"] = afterHundred / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_ChatPollMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

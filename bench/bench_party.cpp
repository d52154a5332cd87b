// Another member's seek in a watch party, from their post to the room until this viewer's libmpv stands at
// the new place, against one poll period followed by the same seek made on the same player at once: what a
// member would see whose polls cost nothing. Budget: the period and one second, so at most 4/3 of the
// baseline and at most 4 s. Each timed seek is posted just after the viewer's poll has taken in the
// previous one, the worst moment, since it then waits out a whole period.
//
// The viewer is the app's own party model, service client and player (libmpv, decoding to nothing), in
// this process, against a stand-in of its own; the other member posts over HTTPS as any client would.

#include "budget.h"
#include "no_keychain.h"

#include "app/client/anime_library.h"
#include "app/client/api_client.h"
#include "app/client/catalog_model.h"
#include "app/client/connectivity.h"
#include "app/party/watch_party_model.h"
#include "app/playback/now_playing.h"
#include "app/playback/playback.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/mpv_player.h"
#include "platform/reachability.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

#include <mpv/client.h>

#include <chrono>
#include <cmath>
#include <memory>

using namespace orvane;

namespace {

constexpr double followBoundMs
    = double(std::chrono::milliseconds(WatchPartyModel::pollPeriod + std::chrono::seconds(1)).count());
constexpr double pollPeriodMs = double(std::chrono::milliseconds(WatchPartyModel::pollPeriod).count());

const orvane::bench::Budgets budgets{
    {"BM_PartyActionToPlayer", "time", followBoundMs / pollPeriodMs},
    {"BM_PartyActionToPlayer", "followed_ms", followBoundMs, orvane::bench::Budget::Limit},
};

constexpr int waitTimeoutMs = 60000;
constexpr std::chrono::milliseconds lookEvery{2};
// Where libmpv must stand to count as there, and the two places the seeks alternate between.
constexpr double reachedSeconds = 0.5;
constexpr double firstShare = 0.3;
constexpr double secondShare = 0.6;

// The stand-in, started once for the program; its addresses and authority go into this process's
// environment before any client is made, as scripts/run does for the app.
class Standin
{
public:
    Standin()
    {
        m_dir = QDir::currentPath() + QStringLiteral("/party-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
        m_process.start(QStringLiteral(ORVANE_STANDIN_PROGRAM), {QStringLiteral("--dir"), m_dir});
        QFile env(m_dir + QStringLiteral("/env"));
        for (int i = 0; i < 1000 && !env.exists(); ++i)
            QThread::msleep(10);
        if (!env.open(QIODevice::ReadOnly))
            return;
        static const QRegularExpression line(QStringLiteral("^export (\\w+)='(.*)'$"));
        for (const QString &text : QString::fromUtf8(env.readAll()).split(u'\n')) {
            if (const auto match = line.match(text); match.hasMatch())
                qputenv(match.captured(1).toUtf8().constData(), match.captured(2).toUtf8());
        }
        Transfer::trustConfiguredAuthority();
    }
    ~Standin()
    {
        m_process.terminate();
        m_process.waitForFinished();
        QDir(m_dir).removeRecursively();
    }
    Standin(const Standin &) = delete;
    Standin &operator=(const Standin &) = delete;

    QUrl service() const { return QUrl(qEnvironmentVariable("ORVANE_SERVICE_URL")); }
    QUrl anilist() const { return QUrl(qEnvironmentVariable("ORVANE_ANILIST_URL")); }

private:
    QString m_dir;
    QProcess m_process;
};

// Runs the event loop until `done` holds; false after a wait in vain.
bool spinUntil(const std::function<bool()> &done, int timeoutMs = waitTimeoutMs)
{
    // A look every few milliseconds, sleeping in between rather than spinning, so that the looking costs
    // the player's threads nothing.
    QTimer look;
    look.start(lookEvery);
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The viewer in a room, playing the first title's first episode, and the other member who posts to it.
class Room
{
public:
    Room()
    {
        try {
            enter();
        } catch (const Failure &failure) {
            fail(failure.text().toStdString());
        }
    }
    ~Room()
    {
        m_party.leave();
        m_playback.reset();
        QCoreApplication::processEvents();
    }
    Room(const Room &) = delete;
    Room &operator=(const Room &) = delete;

    void enter()
    {
        m_catalog = std::make_unique<CatalogModel>(
            CatalogModel::Services{m_api, m_connectivity, clock(), m_settings, m_mediaTransfer}, QString());
        QCoro::waitFor(m_catalog->load({}));
        if (m_catalog->titles().isEmpty()) {
            fail("the catalogue is empty: " + m_catalog->errorText().toStdString());
            return;
        }
        const Anime anime = m_catalog->titles().first();
        const QString language = QStringLiteral("hun");
        const StreamInfo info = QCoro::waitFor(m_catalog->resolveStream(anime, 1, language, false, {}));
        m_playback = std::make_unique<Playback>(
            m_catalog->buildRoute(anime, 1, language, info),
            Playback::Services{m_player, m_settings, clock(), m_library, m_transfer, m_nowPlaying});
        m_playback->start();
        if (!spinUntil([this] { return m_playback->phase() == PlaybackPhase::Playing && position() > 0; })) {
            fail("the episode never played");
            return;
        }
        m_party.attach(&m_api, m_playback.get());
        QCoro::waitFor(m_party.enterRoom(std::nullopt, {}));
        if (m_party.room().isEmpty()) {
            fail(("no room: " + m_party.errorText()).toStdString());
            return;
        }
        if (!spinUntil([this] { return m_party.inSync(); })) {
            fail("the room never answered");
            return;
        }
        m_ready = true;
    }

    bool ready() const { return m_ready; }
    const std::string &error() const { return m_error; }
    Playback &playback() { return *m_playback; }
    // One of the two places the seeks alternate between, away from where the player stands.
    double nextTarget()
    {
        m_second = !m_second;
        return std::floor(m_playback->duration() * (m_second ? secondShare : firstShare));
    }

    // What libmpv itself says of its position, not what the models made of it.
    double position() const
    {
        double seconds = -1;
        mpv_get_property(m_player.handle().get(), "time-pos", MPV_FORMAT_DOUBLE, &seconds);
        return seconds;
    }
    // libmpv has finished seeking and stands there: it names the target as its position from the moment
    // it is asked, before it has read anything there.
    bool reached(double target) const
    {
        int seeking = 1;
        mpv_get_property(m_player.handle().get(), "seeking", MPV_FORMAT_FLAG, &seeking);
        return seeking == 0 && std::abs(position() - target) < reachedSeconds;
    }

    // The other member's seek, posted as they would post it.
    bool postSeek(double target)
    {
        QUrl url = m_standin.service();
        url.setPath(QStringLiteral("/api/watchparty/control"));
        TransferRequest request{.url = url, .method = "POST"};
        request.headers = {{"Content-Type", "application/json"}};
        request.body = QJsonDocument(QJsonObject{{QStringLiteral("roomId"), m_party.room()},
                                                 {QStringLiteral("action"), QStringLiteral("seek")},
                                                 {QStringLiteral("time"), target},
                                                 {QStringLiteral("clientId"), m_member}})
                           .toJson(QJsonDocument::Compact);
        request.cookies = false;
        return QCoro::waitFor(m_memberTransfer.send(request, {})).status == 200;
    }

private:
    static Clock &clock() { return SystemClock::instance(); }
    void fail(std::string error) { m_error = std::move(error); }

    // Declared first, so that the clients below read its addresses and authority.
    Standin m_standin;
    Settings m_settings{QString()};
    Transfer m_transfer;
    Transfer m_mediaTransfer;
    Transfer m_memberTransfer;
    NoKeychain m_keychain;
    Reachability m_reachability;
    Connectivity m_connectivity{m_reachability};
    AnimeLibrary m_library{m_settings, clock()};
    APIClient m_api{m_standin.service(), m_standin.anilist(),
                    APIClient::Services{m_transfer, m_keychain, m_connectivity, clock(), m_library}};
    std::unique_ptr<CatalogModel> m_catalog;
    NowPlaying m_nowPlaying{clock(), nullptr, nullptr};
    MpvPlayer m_player{MpvPlayer::Output::None};
    std::unique_ptr<Playback> m_playback;
    WatchPartyModel m_party{clock()};
    QString m_member = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    bool m_second = false;
    bool m_ready = false;
    std::string m_error;
};

Room *room(benchmark::State &state)
{
    // Made once for the program, and gone with the application object rather than after it.
    static Room *instance = [] {
        auto *made = new Room;
        qAddPostRoutine([] { delete instance; });
        return made;
    }();
    if (!instance->ready()) {
        state.SkipWithError(instance->error().c_str());
        return nullptr;
    }
    return instance;
}

// A seek posted by the other member and followed here, untimed: once it is followed, the viewer's poll has
// just taken in the room's state, and the next action waits out a whole period.
bool alignWithPoll(Room &room)
{
    const double target = room.nextTarget();
    return room.postSeek(target) && spinUntil([&] { return room.reached(target); });
}

void BM_PartyActionToPlayer(benchmark::State &state)
{
    Room *party = room(state);
    if (!party)
        return;
    for (auto _ : state) {
        if (!alignWithPoll(*party)) {
            state.SkipWithError("a seek was never followed");
            return;
        }
        const double target = party->nextTarget();
        QElapsedTimer elapsed;
        elapsed.start();
        if (!party->postSeek(target) || !spinUntil([&] { return party->reached(target); })) {
            state.SkipWithError("a seek was never followed");
            return;
        }
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
        // The same figure in milliseconds, for the bound of its own.
        state.counters["followed_ms"] = double(elapsed.nsecsElapsed()) / 1e6;
    }
}

void BM_PartyActionToPlayer_baseline(benchmark::State &state)
{
    Room *party = room(state);
    if (!party)
        return;
    for (auto _ : state) {
        const double target = party->nextTarget();
        QElapsedTimer elapsed;
        elapsed.start();
        QCoro::waitFor(SystemClock::instance().sleep(WatchPartyModel::pollPeriod, {}));
        party->playback().seek(target);
        if (!spinUntil([&] { return party->reached(target); })) {
            state.SkipWithError("the player never got there");
            return;
        }
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
    }
}

BENCHMARK(BM_PartyActionToPlayer_baseline)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartyActionToPlayer)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

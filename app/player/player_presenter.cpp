#include "player_presenter.h"

#include "app/client/catalog_model.h"
#include "app/party/watch_party_model.h"
#include "app/playback/playback.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/media_player.h"
#include "platform/worker_thread.h"

#include <QGuiApplication>
#include <QLoggingCategory>

namespace orvane {

namespace {

// How often, and how long, a party asked for at launch waits for its episode to play.
constexpr std::chrono::milliseconds partyLookEvery{100};
constexpr int partyLooks = 600;

} // namespace

Q_LOGGING_CATEGORY(lcPresenter, "orvane.player")

PlayerPresenter::PlayerPresenter(PlayerScreenModel::Services services, PlayerFactory makePlayer,
                                 PlayerGroundwork groundwork, QObject *parent)
    : QObject(parent), m_services(services), m_makePlayer(std::move(makePlayer)), m_groundwork(std::move(groundwork))
{
    m_services.posts = &m_posts;
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (m_screen)
                m_screen->setSceneActive(state == Qt::ApplicationActive);
        });
    }
}

PlayerPresenter::~PlayerPresenter()
{
    m_aheadStop.reset();
    if (m_screen)
        m_screen->finish();
}

void PlayerPresenter::prepare()
{
    if (m_spare || m_prepareRunning)
        return;
    m_prepareRunning = true;
    m_preparing.start([this](std::stop_token stop) -> QCoro::Task<> {
        // Loading libmpv's libraries takes a tenth of a second or more: a frame's worth many times over.
        const bool ready = !m_groundwork || co_await onWorkerThread(m_groundwork, stop);
        m_prepareRunning = false;
        if (ready && !m_spare)
            m_spare = m_makePlayer();
    });
}

void PlayerPresenter::openAhead(const QUrl &url, std::stop_token stop)
{
    if (!m_spare)
        m_spare = m_makePlayer();
    m_aheadStop.reset();
    m_spare->openAhead(url);
    // Runs at once when the stop came first; it leaves the callback itself in place.
    m_aheadStop.emplace(std::move(stop), [this] { dropAhead(); });
}

void PlayerPresenter::dropAhead()
{
    // The player stays ready for the next start, loading nothing.
    if (m_spare)
        m_spare->close();
}

std::unique_ptr<MediaPlayer> PlayerPresenter::takePlayer()
{
    // The route takes the stream opened ahead for it as it is; a stop of the start that opened it no
    // longer concerns it. A player still being made ahead comes too late for this route: the next start
    // makes its own.
    m_aheadStop.reset();
    m_preparing.cancelAll();
    m_prepareRunning = false;
    return m_spare ? std::move(m_spare) : m_makePlayer();
}

void PlayerPresenter::present(std::optional<PlaybackRoute> &screenRoute)
{
    if (!screenRoute)
        return;
    PlaybackRoute route = std::move(*screenRoute);
    screenRoute.reset();
    show(std::move(route));
}

void PlayerPresenter::show(PlaybackRoute route)
{
    retire();
    m_route = route;
    m_screen = new PlayerScreenModel(std::move(route), takePlayer(), m_services, this);
    connect(m_screen, &PlayerScreenModel::closeRequested, this, &PlayerPresenter::dismiss, Qt::QueuedConnection);
    m_screen->start();
    emit screenChanged();
}

void PlayerPresenter::setCovering(bool covering)
{
    if (covering == m_covering)
        return;
    m_covering = covering;
    emit coveringChanged();
}

void PlayerPresenter::dismiss()
{
    if (!m_screen)
        return;
    retire();
    m_route.reset();
    emit screenChanged();
}

void PlayerPresenter::retire()
{
    if (!m_screen)
        return;
    m_screen->finish();
    // The window may still be drawing from it in this turn of the event loop.
    m_screen->deleteLater();
    m_screen = nullptr;
}

QCoro::Task<> PlayerPresenter::presentFirstTitle(CatalogModel &catalog, std::stop_token stop)
{
    if (catalog.titles().isEmpty())
        co_return;
    try {
        co_await presentEpisode(catalog, catalog.titles().first(), 1, QStringLiteral("hun"), stop);
    } catch (const Failure &failure) {
        qCWarning(lcPresenter) << "the first title could not be played:" << failure.text();
    }
}

QCoro::Task<> PlayerPresenter::presentEpisode(CatalogModel &catalog, Anime anime, int episode, QString language,
                                              std::stop_token stop)
{
    prepare();
    const StreamInfo info = co_await catalog.resolveStream(
        anime, episode, language, false, stop, [this, stop](const QUrl &stream) { openAhead(stream, stop); });
    show(catalog.buildRoute(anime, episode, language, info));
}

QCoro::Task<> PlayerPresenter::presentParty(QString code, std::stop_token stop)
{
    const auto playing = [this] {
        return m_screen && m_screen->playback() && m_screen->playback()->phase() == PlaybackPhase::Playing;
    };
    for (int look = 0; look < partyLooks && !playing(); ++look)
        co_await m_services.clock.sleep(partyLookEvery, stop);
    if (!playing())
        co_return;
    QPointer<PlayerScreenModel> screen = m_screen;
    if (!code.trimmed().isEmpty())
        co_await screen->party()->enterRoom(code, stop);
    if (screen)
        screen->openParty();
}

} // namespace orvane

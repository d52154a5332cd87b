#pragma once
// The one app-wide hand-over to the full-screen player: a screen that starts an episode gives its route
// here, and the app's window presents the player while a route is held. Each presentation gets a player
// screen model of its own (its platform player, playback, guard and controls' state), made when the route
// arrives and torn down when the player is dismissed. The platform player of the next presentation is made
// ahead of it, when a screen that starts episodes shows, and starts opening a stream as soon as its address
// is known, before the route is built: the presentation of that route takes it on.

#include "app/client/playback_route.h"
#include "app/player/player_screen_model.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace orvane {

class CatalogModel;

class PlayerPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool presenting READ isPresenting NOTIFY screenChanged FINAL)
    Q_PROPERTY(orvane::PlayerScreenModel *screen READ screen NOTIFY screenChanged FINAL)
    // Whether the opened player covers the whole window, its fade-in done: what is under it is then left out
    // of each frame. Its cover says so.
    Q_PROPERTY(bool covering READ isCovering WRITE setCovering NOTIFY coveringChanged FINAL)
public:
    using PlayerFactory = std::function<std::unique_ptr<MediaPlayer>()>;
    // What every platform player needs before it can start at once (its libraries loaded), done on a
    // worker thread; false when no player can be made.
    using PlayerGroundwork = std::function<bool()>;

    PlayerPresenter(PlayerScreenModel::Services services, PlayerFactory makePlayer, PlayerGroundwork groundwork = {},
                    QObject *parent = nullptr);
    ~PlayerPresenter() override;

    const std::optional<PlaybackRoute> &route() const { return m_route; }
    bool isPresenting() const { return m_screen != nullptr; }
    PlayerScreenModel *screen() const { return m_screen; }
    // Whether the player's cover has opened over the whole window: the window then clears to black and
    // leaves out of each frame everything the cover hides.
    bool isCovering() const { return m_covering; }
    void setCovering(bool covering);

    // Takes the screen's own route: empties it first, then presents it. An empty one changes nothing.
    void present(std::optional<PlaybackRoute> &screenRoute);
    // Presents `route`, replacing a player already shown.
    void show(PlaybackRoute route);
    // The player's cover went away: the screen is torn down and the route dropped.
    Q_INVOKABLE void dismiss();

    // Makes the next presentation's player ahead of it: the groundwork on a worker thread, then the player
    // here. Nothing while one waits or is being made.
    void prepare();
    bool isPrepared() const { return m_spare != nullptr; }
    // Starts opening `url` in that player at once (making it now if it is not ready); the next route of the
    // same address plays on from there. A stop before that route arrives closes it.
    void openAhead(const QUrl &url, std::stop_token stop);

    // Presents episode 1 of the catalogue's first title, once the catalogue has titles.
    QCoro::Task<> presentFirstTitle(CatalogModel &catalog, std::stop_token stop);
    // Resolves `episode` of `anime` and plays it; a failure to resolve (an episode not aired yet among them)
    // is the caller's to show.
    QCoro::Task<> presentEpisode(CatalogModel &catalog, Anime anime, int episode, QString language,
                                 std::stop_token stop);
    // Once the player shown plays, joins the watch party of `code` (none: stays in the lobby) and raises the
    // party sheet, as the now-playing card would. A failure to join shows in the sheet as any failure does.
    QCoro::Task<> presentParty(QString code, std::stop_token stop);

signals:
    void screenChanged();
    void coveringChanged();

private:
    void retire();
    std::unique_ptr<MediaPlayer> takePlayer();
    void dropAhead();

    PlayerScreenModel::Services m_services;
    // The account's progress posts of every screen, which may still be under way when their screen goes.
    TaskScope m_posts;
    PlayerFactory m_makePlayer;
    PlayerGroundwork m_groundwork;
    TaskScope m_preparing;
    bool m_prepareRunning = false;
    // The next presentation's player, made ahead; it may be opening a stream ahead of its route.
    std::unique_ptr<MediaPlayer> m_spare;
    std::optional<std::stop_callback<std::function<void()>>> m_aheadStop;
    std::optional<PlaybackRoute> m_route;
    // A child of the presenter: a retired one goes on a later turn of the event loop, or with it.
    QPointer<PlayerScreenModel> m_screen;
    bool m_covering = false;
};

} // namespace orvane

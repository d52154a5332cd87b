#pragma once
// The full-screen player of one presentation: it owns the platform player, the `Playback` of the route,
// the still-watching guard, and the parts the screen draws from: the controls' auto-hide, the gestures
// with their heads-up display, the end of the episode with the auto-next countdown, the chapter rows and
// the window's full screen. It holds the rest of the screen's rules and texts itself: the skip button,
// the scrubber's times, the transport, the Episode tab and the caption settings. The QML screen only lays
// these out and calls the operations; each viewer action first counts as activity for the guard, except
// the brightness and volume pans and keys, the double click, picture in picture and the sleep timer.

#include "app/navigation/menu_model.h"
#include "app/navigation/presentation.h"
#include "app/party-views/party_screen.h"
#include "app/party/watch_party_model.h"
#include "app/playback/playback.h"
#include "app/playback/watch_guard.h"
#include "app/player-options/progress_sync.h"
#include "app/player/chapter_list.h"
#include "app/player/player_chrome_state.h"
#include "app/player/player_episode_end.h"
#include "app/player/player_gestures.h"
#include "app/player/player_rules.h"
#include "app/player/player_window_state.h"
#include "platform/media_player.h"
#include "platform/task_scope.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace orvane {

class APIClient;
class AnimeLibrary;
class Clock;
class Downloads;
class NowPlaying;
class Settings;
class Transfer;

class PlayerScreenModel : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerScreenModel)
    QML_UNCREATABLE("The presenter makes the player screen's model.")

    Q_PROPERTY(orvane::Playback *playback READ playback CONSTANT FINAL)
    // The options sheet over the player, presented by the options button; the service's address makes the
    // episode's share link.
    Q_PROPERTY(orvane::PresentationModel *optionsSheet READ optionsSheet CONSTANT FINAL)
    Q_PROPERTY(QUrl serviceBase READ serviceBase CONSTANT FINAL)
    Q_PROPERTY(orvane::WatchGuard *guard READ guard CONSTANT FINAL)
    Q_PROPERTY(orvane::MediaPlayer *player READ player CONSTANT FINAL)
    Q_PROPERTY(bool chromeVisible READ chromeVisible NOTIFY chromeChanged FINAL)

    // Layout inputs and what follows from them.
    Q_PROPERTY(double areaHeight READ areaHeight WRITE setAreaHeight NOTIFY areaChanged FINAL)
    Q_PROPERTY(bool compact READ isCompact NOTIFY areaChanged FINAL)
    Q_PROPERTY(double controlsHeight READ controlsHeight WRITE setControlsHeight NOTIFY layoutChanged FINAL)
    Q_PROPERTY(double captionLift READ captionLift NOTIFY layoutChanged FINAL)

    // Caption settings.
    Q_PROPERTY(double subtitleSize READ subtitleSize NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString captionBackground READ captionBackground NOTIFY settingsChanged FINAL)
    Q_PROPERTY(QString captionPosition READ captionPosition NOTIFY settingsChanged FINAL)

    // Phase; the end of the episode and its panels are `episodeEnd`'s.
    Q_PROPERTY(QString loadingText READ loadingText NOTIFY phaseStateChanged FINAL)
    Q_PROPERTY(orvane::PlayerEpisodeEnd *episodeEnd READ episodeEnd CONSTANT FINAL)
    Q_PROPERTY(bool playEnabled READ playEnabled NOTIFY phaseStateChanged FINAL)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY phaseStateChanged FINAL)
    // The play button's name for assistive tools, which says what a press does.
    Q_PROPERTY(QString playButtonName READ playButtonName NOTIFY phaseStateChanged FINAL)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY routeStateChanged FINAL)
    Q_PROPERTY(QString nextLabel READ nextLabel NOTIFY routeStateChanged FINAL)
    // The picture for assistive tools: what plays, and what it is doing.
    Q_PROPERTY(QString videoName READ videoName NOTIFY routeStateChanged FINAL)
    Q_PROPERTY(QString videoValue READ videoValue NOTIFY timeChanged FINAL)

    // Skip button.
    Q_PROPERTY(bool skipShown READ skipShown NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString skipLabel READ skipLabel NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString skipIdentifier READ skipIdentifier NOTIFY timeChanged FINAL)

    // Scrubber and time row.
    Q_PROPERTY(double scrub READ scrub NOTIFY timeChanged FINAL)
    Q_PROPERTY(bool scrubbing READ isScrubbing NOTIFY timeChanged FINAL)
    Q_PROPERTY(bool scrubberEnabled READ scrubberEnabled NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString currentTimeText READ currentTimeText NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString durationText READ durationText NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString chapterPill READ chapterPill NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString scrubberValueText READ scrubberValueText NOTIFY timeChanged FINAL)
    Q_PROPERTY(QList<double> chapterStarts READ chapterStarts NOTIFY routeStateChanged FINAL)

    // Transport.
    Q_PROPERTY(bool muted READ isMuted NOTIFY mutedChanged FINAL)
    Q_PROPERTY(QString backLabel READ backLabel NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString forwardLabel READ forwardLabel NOTIFY timeChanged FINAL)
    Q_PROPERTY(bool sleepTimerSet READ sleepTimerSet NOTIFY sleepChanged FINAL)
    Q_PROPERTY(QString sleepLabel READ sleepLabel NOTIFY sleepChanged FINAL)

    // The gestures on the picture and the volume keys, the levels they set and their heads-up display.
    Q_PROPERTY(orvane::PlayerGestures *gestures READ gestures CONSTANT FINAL)

    Q_PROPERTY(bool optionsShown READ optionsShown WRITE setOptionsShown NOTIFY optionsShownChanged FINAL)

    // The Episode tab of the options: what is playing, the next and restart rows, and the chapters.
    Q_PROPERTY(QString nowPlayingTitle READ nowPlayingTitle NOTIFY routeStateChanged FINAL)
    Q_PROPERTY(QString nowPlayingDetail READ nowPlayingDetail NOTIFY routeStateChanged FINAL)
    Q_PROPERTY(QString nowPlayingTime READ nowPlayingTime NOTIFY timeChanged FINAL)
    Q_PROPERTY(QString nextRowDetail READ nextRowDetail NOTIFY routeStateChanged FINAL)
    Q_PROPERTY(orvane::ChapterListModel *chapterRows READ chapterRows CONSTANT FINAL)
    // The card's party row, and the watch-party sheet that it opens once the options have gone.
    Q_PROPERTY(QString partyRowTitle MEMBER partyRowTitle CONSTANT FINAL)
    Q_PROPERTY(QString partyRowDetail READ partyRowDetail NOTIFY routeStateChanged FINAL)
    Q_PROPERTY(bool partyRowDimmed READ partyRowDimmed NOTIFY routeStateChanged FINAL)
    Q_PROPERTY(orvane::WatchPartyModel *party READ party CONSTANT FINAL)
    Q_PROPERTY(orvane::PartyScreen *partyScreen READ partyScreen CONSTANT FINAL)
    Q_PROPERTY(orvane::PresentationModel *partySheet READ partySheet CONSTANT FINAL)
    Q_PROPERTY(int litChapters READ litChapters NOTIFY timeChanged FINAL)

    // The picture's size (0 until known), picture in picture and the sound outputs of the route button.
    Q_PROPERTY(double videoWidth READ videoWidth NOTIFY videoSizeChanged FINAL)
    Q_PROPERTY(double videoHeight READ videoHeight NOTIFY videoSizeChanged FINAL)
    Q_PROPERTY(bool pictureInPictureActive READ pictureInPictureActive NOTIFY pictureInPictureChanged FINAL)
    // The picture-in-picture button's label, which says what a press does.
    Q_PROPERTY(QString pictureInPictureLabel READ pictureInPictureLabel NOTIFY pictureInPictureChanged FINAL)
    // What the player shows in the picture's place while the picture plays in its small window.
    Q_PROPERTY(QString pictureInPictureNotice MEMBER pictureInPictureNotice CONSTANT FINAL)
    Q_PROPERTY(orvane::MenuModel *audioRoutes READ audioRoutes CONSTANT FINAL)
    // The window's full screen, which the player switches and gives back when it closes.
    Q_PROPERTY(orvane::PlayerWindowState *windowState READ windowState CONSTANT FINAL)
    // The last failure of the account's progress posts, for the warning line; empty while none failed.
    Q_PROPERTY(QString saveMessage READ saveMessage NOTIFY saveMessageChanged FINAL)

public:
    struct Services
    {
        Settings &settings;
        Clock &clock;
        AnimeLibrary &library;
        Transfer &transfer;
        NowPlaying &nowPlaying;
        // For the end panel's repair of an offline episode; none where there is no download engine.
        Downloads *downloads = nullptr;
        // The account's progress posts go through the client and run in a scope that outlives the screen,
        // so that the closing post is not cut short; without both, nothing is posted.
        APIClient *api = nullptr;
        TaskScope *posts = nullptr;
    };

    static inline const QString subtitleSizeKey = QStringLiteral("player.subtitleSize");
    static inline const QString skipIntroKey = QStringLiteral("player.skipIntro");
    static inline const QString skipOutroKey = QStringLiteral("player.skipOutro");
    static inline const QString captionBackgroundKey = QStringLiteral("player.captionBackground");
    static inline const QString captionPositionKey = QStringLiteral("player.captionPosition");
    static inline const QString defaultSpeedKey = QStringLiteral("player.defaultSpeed");

    static constexpr double compactBelow = 440; // points of height
    static constexpr std::chrono::milliseconds guardFeed{5000};
    static constexpr double sleepTimerSeconds = 1800;
    // How long the party sheet waits for the options sheet to go before it rises.
    static constexpr std::chrono::milliseconds partySheetDelay{400};
    const QString partyRowTitle = QStringLiteral("Watch Party");
    const QString pictureInPictureNotice = QStringLiteral("Playing in Picture in Picture");

    PlayerScreenModel(PlaybackRoute route, std::unique_ptr<MediaPlayer> player, Services services,
                      QObject *parent = nullptr);
    ~PlayerScreenModel() override;

    Playback *playback() const { return m_playback.get(); }
    PresentationModel *optionsSheet() { return &m_optionsSheet; }
    QUrl serviceBase() const;
    WatchGuard *guard() const { return m_guard.get(); }
    // The screen's watch party: attached to the playback once that starts, told of the viewer's own play,
    // pause and seek, and left when the player closes or another episode plays.
    WatchPartyModel *party() const { return m_party.get(); }
    PartyScreen *partyScreen() const { return m_partyScreen.get(); }
    PresentationModel *partySheet() { return &m_partySheet; }
    QString partyRowDetail() const;
    // A route without a catalogue title cannot host a room, nor can an episode played from a file.
    bool partyRowDimmed() const;
    // The party row's tap: the options close, and the party sheet rises once they have gone.
    Q_INVOKABLE void openParty();
    MediaPlayer *player() const { return m_player.get(); }
    PlayerChromeState &chrome() { return *m_chrome; }
    PlayerGestures *gestures() { return m_gestures.get(); }
    PlayerEpisodeEnd *episodeEnd() { return m_episodeEnd.get(); }
    bool chromeVisible() const { return m_chrome->isVisible(); }

    // Lifecycle: shown, and the teardown when the screen goes (also run by the destructor).
    void start();
    void finish();
    // The app went to or came back from the background.
    void setSceneActive(bool active);

    double areaHeight() const { return m_areaHeight; }
    void setAreaHeight(double height);
    bool isCompact() const { return m_areaHeight > 0 && m_areaHeight < compactBelow; }
    double controlsHeight() const { return m_controlsHeight; }
    void setControlsHeight(double height);
    // How far the captions rise while the controls show: 60 points on a short screen, 95 on a taller
    // one, and at least clear of the controls' own height.
    double captionLift() const;

    double subtitleSize() const;
    QString captionBackground() const;
    QString captionPosition() const;

    QString loadingText() const;
    bool playEnabled() const;
    bool isPlaying() const;
    QString playButtonName() const
    {
        return isPlaying() ? QStringLiteral("Pause playback") : QStringLiteral("Resume playback");
    }
    bool hasNext() const;
    QString nextLabel() const;
    QString videoName() const;
    QString videoValue() const;

    std::optional<SkipPrompt> skipPrompt() const;
    bool skipShown() const { return skipPrompt().has_value(); }
    QString skipLabel() const;
    QString skipIdentifier() const;

    double scrub() const { return m_scrub; }
    bool isScrubbing() const { return m_scrubbing; }
    bool scrubberEnabled() const;
    QString currentTimeText() const;
    QString durationText() const;
    QString chapterPill() const;
    QString scrubberValueText() const;
    QList<ChapterMarker> chapters() const;
    QList<double> chapterStarts() const;

    bool isMuted() const { return m_muted; }
    QString backLabel() const;
    QString forwardLabel() const;
    bool sleepTimerSet() const;
    QString sleepLabel() const;

    bool optionsShown() const { return m_optionsShown; }
    void setOptionsShown(bool shown);

    QString nowPlayingTitle() const;
    QString nowPlayingDetail() const;
    QString nowPlayingTime() const;
    QString nextRowDetail() const;
    ChapterListModel *chapterRows() { return &m_chapterRows; }
    int litChapters() const;
    // A chapter row's tap: to the marker's start (never before 0), told to a party; the guard is left alone.
    Q_INVOKABLE void seekToChapter(int index);
    // The restart row: the episode from the beginning, told to a party as a seek to 0.
    Q_INVOKABLE void restartEpisode();

    double videoWidth() const;
    double videoHeight() const;
    bool pictureInPictureActive() const { return m_pictureInPicture; }
    QString pictureInPictureLabel() const
    {
        return m_pictureInPicture ? QStringLiteral("Leave Picture in Picture") : QStringLiteral("Picture in Picture");
    }
    // Moves the picture into its small window on top of the others, or back; not viewer activity.
    Q_INVOKABLE void togglePictureInPicture();
    Q_INVOKABLE void leavePictureInPicture();
    MenuModel *audioRoutes() { return &m_audioRoutes; }
    PlayerWindowState *windowState() { return &m_windowState; }
    ProgressSync *progressSync() const { return m_progress.get(); }
    QString saveMessage() const { return m_progress ? m_progress->saveMessage() : QString(); }

    // Chrome.
    Q_INVOKABLE void toggleChrome();
    // A tap on the top bar: shows and re-arms without counting as activity.
    Q_INVOKABLE void revealChrome();
    // A tap on the skip row or the control panel.
    Q_INVOKABLE void touchControls();

    // Transport.
    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void jump(bool forward);
    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void toggleSleepTimer();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void playNext();
    Q_INVOKABLE void requestOptions();
    // Closes the player (the party is left and the playback stopped on the way).
    Q_INVOKABLE void close();
    // Escape: leaves the window's full screen first, and closes the player only when it is not in it.
    Q_INVOKABLE void escape();

    // Scrubber.
    Q_INVOKABLE void setScrub(double seconds);
    Q_INVOKABLE void scrubEditingChanged(bool editing);

    // The still-watching prompt's answers.
    Q_INVOKABLE void continueWatching();
    Q_INVOKABLE void stopWatching();

    // Recomputes whether the controls may hide, shows them and arms the hide.
    void refreshChrome();

signals:
    void chromeChanged();
    void areaChanged();
    void layoutChanged();
    void settingsChanged();
    void phaseStateChanged();
    void routeStateChanged();
    void timeChanged();
    void mutedChanged();
    void sleepChanged();
    void optionsShownChanged();
    void videoSizeChanged();
    void pictureInPictureChanged();
    void saveMessageChanged();
    // The viewer asked for the player's options; the options sheet answers it.
    void optionsRequested();
    // The screen is done: the presenter dismisses it.
    void closeRequested();

private:
    void noteActivity();
    void handlePhaseChange();
    void handlePositionChange();
    void closeForGuard();
    void updateAudioRoutes();
    QCoro::Task<> runGuardFeed(std::stop_token stop);
    QCoro::Task<> raisePartySheet(std::stop_token stop);

    Settings &m_settings;
    Clock &m_clock;
    std::unique_ptr<MediaPlayer> m_player;
    std::unique_ptr<Playback> m_playback;
    std::unique_ptr<WatchGuard> m_guard;
    std::unique_ptr<PlayerChromeState> m_chrome;
    std::unique_ptr<ProgressSync> m_progress;
    APIClient *m_api = nullptr;
    std::unique_ptr<WatchPartyModel> m_party;
    std::unique_ptr<PartyScreen> m_partyScreen;
    PresentationModel m_partySheet;

    double m_areaHeight = 0;
    double m_controlsHeight = 0;
    double m_scrub = 0;
    bool m_scrubbing = false;
    bool m_muted = false;
    bool m_optionsShown = false;
    PresentationModel m_optionsSheet;
    bool m_pictureInPicture = false;
    MenuModel m_audioRoutes;
    PlayerWindowState m_windowState;
    ChapterListModel m_chapterRows;
    bool m_sceneActive = true;
    bool m_started = false;
    bool m_finished = false;
    float m_rate = 1;
    QUuid m_routeId;
    QString m_episodeKey; // the episode a party follows: the same one reloaded keeps the room
    // Last, as they hold references to the parts above.
    std::unique_ptr<PlayerGestures> m_gestures;
    std::unique_ptr<PlayerEpisodeEnd> m_episodeEnd;
    TaskScope m_scope;
};

} // namespace orvane

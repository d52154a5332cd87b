#pragma once
// The player model of one presentation: it opens a PlaybackRoute on the platform player, follows its
// phase, position and duration, recovers from stalls and dead sources by itself within a budget, keeps
// the resume position, the watch history and the watched time, loads the captions and publishes the
// caption text for the current position. The player screen creates one for the route it was given,
// calls start() when shown and stop() when left, and draws everything from the properties.
//
// Every platform report names its item and every asynchronous step remembers the generation it was
// started in; a report or result of an item or generation that is no longer current changes nothing.

#include "app/captions/cues.h"
#include "app/client/playback_route.h"
#include "app/playback/playback_phase.h"
#include "platform/media_player.h"
#include "platform/task_scope.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <optional>

namespace orvane {

class AnimeLibrary;
class Clock;
class NowPlaying;
class Settings;
class Transfer;

class Playback : public QObject
{
    Q_OBJECT
    Q_PROPERTY(orvane::playback_phase::PlaybackPhase phase READ phase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool loading READ isLoading NOTIFY phaseChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY routeChanged FINAL)
    Q_PROPERTY(QString episodeLabel READ episodeLabel NOTIFY routeChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged FINAL)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged FINAL)
    Q_PROPERTY(QString subtitleNotice READ subtitleNoticeText NOTIFY subtitleNoticeChanged FINAL)
    Q_PROPERTY(QString selectedCaption READ selectedCaptionText NOTIFY captionsChanged FINAL)
    Q_PROPERTY(int captionCueCount READ captionCueCount NOTIFY captionsChanged FINAL)
    Q_PROPERTY(double position READ position NOTIFY positionChanged FINAL)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged FINAL)
    Q_PROPERTY(double subtitleDelay READ subtitleDelay NOTIFY subtitleDelayChanged FINAL)
    Q_PROPERTY(QDateTime sleepDeadline READ sleepDeadlineValue NOTIFY sleepDeadlineChanged FINAL)
    Q_PROPERTY(orvane::MediaPlayer *player READ player CONSTANT FINAL)

public:
    struct Services
    {
        MediaPlayer &player;
        Settings &settings;
        Clock &clock;
        AnimeLibrary &library;
        Transfer &transfer; // caption files
        NowPlaying &nowPlaying;
    };

    // The model's texts; English only, like every text of the player.
    struct Texts
    {
        static inline const QString timedOut
            = QStringLiteral("The episode took too long to load. Check your connection or retry for a fresh source.");
        static inline const QString notPlayable = QStringLiteral(
            "This episode could not be played. Its source may have expired or may not support native Linux "
            "playback.");
        static inline const QString offlineBroken = QStringLiteral(
            "The saved offline copy could not be started. Remove this download and download the episode again.");
        static inline const QString offlineFallback = QStringLiteral(
            "The saved offline copy could not be started, so OrvanePlayer switched to the online source. Delete "
            "the download and save it again to repair it.");
        static inline const QString offlineMissing
            = QStringLiteral("The offline package is missing. Remove it and download again.");
        static inline const QString interrupted
            = QStringLiteral("Playback was interrupted. Retry to request a fresh episode source.");
        static inline const QString resumeFailed
            = QStringLiteral("The saved position could not be restored. Try restarting the episode.");
        static inline const QString restartFailed
            = QStringLiteral("The episode could not be restarted. Retry the source.");
        static inline const QString captionsLoading = QStringLiteral("Loading subtitles…");
        static inline const QString captionsFromCache = QStringLiteral("Using saved subtitles.");
        static inline const QString captionsFailed
            = QStringLiteral("Subtitles could not be loaded. Use Retry subtitles in player options.");
        static inline const QString captionsNotRefreshed
            = QStringLiteral("Subtitles could not be refreshed. Try again when connected.");
        static inline const QString captionsUnavailable
            = QStringLiteral("Selected subtitles unavailable for this episode.");
        // The one text of the model in both languages: the source itself is at fault, not the connection.
        static QString insecureSource();
    };

    static constexpr std::chrono::milliseconds watchdogTime{15000};
    static constexpr int recoveryBudget = 5;
    static constexpr double budgetRestoringProgress = 12.0; // seconds away from the last recovery
    static constexpr double minimumResume = 3.0;            // seconds
    static constexpr double resumeEndMargin = 15.0;         // a position this close to the end is not applied
    static constexpr int saveStep = 10;                     // seconds per resume bucket
    static constexpr std::chrono::milliseconds captionDeadline{30000};
    static constexpr int captionAlternatives = 7;
    static constexpr qint64 captionByteLimit = 2'000'000;
    static inline const QString resumePrefix = QStringLiteral("resume.");
    static inline const QString subtitleDelayKey = QStringLiteral("player.subtitleDelay");

    Playback(PlaybackRoute route, Services services, QObject *parent = nullptr);
    ~Playback() override;

    // Lifecycle.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    void load(PlaybackRoute route);

    // Recovery: Retry passes true, the automatic recovery false.
    Q_INVOKABLE void refresh(bool resetBudget = true);

    // Transport.
    Q_INVOKABLE void seek(double seconds);
    Q_INVOKABLE void playNext();
    // The episode before this one, where there is one (the desktop's media controls offer it).
    void playPrevious();
    Q_INVOKABLE void restart();
    void setSleepTimer(std::optional<double> seconds);
    Q_INVOKABLE void setSleepTimerSeconds(double seconds) { setSleepTimer(seconds); }
    Q_INVOKABLE void cancelSleepTimer() { setSleepTimer(std::nullopt); }
    std::optional<double> introSkipTarget() const;
    std::optional<double> outroSkipTarget() const;
    // A ceiling for the current item: the best video track within both limits (0 means none), or the
    // smallest when none fits. A later item starts without a ceiling again.
    Q_INVOKABLE void setQualityLimit(qint64 peakBitRate, int maxWidth, int maxHeight);

    // The viewer's own play, pause and seek from the screen: each also announces itself through
    // viewerTransport(), so that a watch party can pass it on, as the remote commands below do. A plain
    // seek() (a party following its room) does not.
    Q_INVOKABLE void viewerPlay();
    Q_INVOKABLE void viewerPause();
    Q_INVOKABLE void viewerSeek(double seconds);
    // The viewer restarts the episode: announced to a party as a seek to the beginning.
    Q_INVOKABLE void viewerRestart();

    // Captions.
    void selectCaption(std::optional<QUrl> url);
    Q_INVOKABLE void retryCaptions();
    Q_INVOKABLE void setSubtitleDelay(double seconds);

    // Remote commands (the desktop's media controls and keys), routed here by NowPlaying.
    void remotePlayPause(bool play);
    void remoteSkip(double delta);
    void remoteSeek(double seconds);
    void remoteToggle();

    MediaPlayer *player() const { return &m_player; }
    const PlaybackRoute &route() const { return m_route; }
    PlaybackPhase phase() const { return m_phase; }
    bool isLoading() const { return isLoadingPhase(m_phase); }
    QString title() const { return m_route.title; }
    QString episodeLabel() const { return m_route.episodeLabel; }
    const QString &subtitle() const { return m_subtitle; }
    const std::optional<QString> &error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    const std::optional<QString> &subtitleNotice() const { return m_subtitleNotice; }
    QString subtitleNoticeText() const { return m_subtitleNotice.value_or(QString()); }
    const std::optional<QUrl> &savedCaptionURL() const { return m_savedCaptionURL; }
    const std::optional<QString> &selectedCaption() const { return m_selectedCaption; }
    QString selectedCaptionText() const { return m_selectedCaption.value_or(QString()); }
    int captionCueCount() const { return m_captionCueCount; }
    double position() const { return m_position; }
    double duration() const { return m_duration; }
    double subtitleDelay() const { return m_subtitleDelay; }
    const std::optional<QDateTime> &sleepDeadline() const { return m_sleepDeadline; }
    QDateTime sleepDeadlineValue() const { return m_sleepDeadline.value_or(QDateTime()); }
    int autoRetries() const { return m_autoRetries; }
    double accountedPosition() const { return m_accountedPosition; }

    // The resume position stored for a route key, 0 when none.
    static double storedResume(const Settings &settings, const QString &key);

signals:
    void phaseChanged();
    void routeChanged();
    void subtitleChanged();
    void errorChanged();
    void subtitleNoticeChanged();
    void captionsChanged();
    void positionChanged();
    void durationChanged();
    void subtitleDelayChanged();
    void sleepDeadlineChanged();
    // Seconds watched past the furthest point already reported for the item, for the credits ledger.
    void watchReported(qint64 animeId, const QString &title, int episode, bool completed, double seconds,
                       double duration);
    // "play", "pause" or "seek" by the viewer, with the position it applies to.
    void viewerTransport(const QString &action, double seconds);

private:
    // Platform reports.
    void handleReady(MediaPlayer::Item item, double duration);
    void handleItemFailed(MediaPlayer::Item item, const QString &message);
    void handleEnded(MediaPlayer::Item item);
    void handleInterrupted(MediaPlayer::Item item);
    void handleRefused(MediaPlayer::Item item, const QString &message);
    void handleTimeControl(MediaPlayer::Item item);
    void handleTick(MediaPlayer::Item item, double seconds, double duration);
    void handleSeekFinished(MediaPlayer::Item item, quint64 ticket, bool finished);
    bool seekTo(double seconds);
    bool owns(MediaPlayer::Item item) const { return item != 0 && item == m_item; }

    void detachItem();
    void beginPlaying();
    void newGeneration();

    // Recovery.
    void startTimeout();
    void cancelTimeout();
    void fail(const QString &message, bool retryable);
    // Loads the route that `resolve` gives, unless another load, failure or stop came first.
    void loadWhenResolved(PlaybackRoute::Action resolve);
    void playRoute(const PlaybackRoute::Action &action);

    // Resume and history.
    void saveResume();
    void recordHistory(bool completed);
    void applyResumeOrPlay();

    // Captions.
    void startCaptionLoad(QUrl chosen);
    QCoro::Task<> loadCaptions(QUrl chosen, std::stop_token stop);
    QList<QUrl> captionCandidates(const QUrl &chosen) const;
    void cancelCaptions();
    void updateSubtitle();

    void publishNowPlaying(bool playing);

    // Setters that publish.
    void setPhase(PlaybackPhase phase);
    void setError(std::optional<QString> error);
    void setSubtitleNotice(std::optional<QString> notice);
    void setSubtitle(const QString &text);
    void setPosition(double seconds);
    void setDuration(double seconds);
    void setCaptions(CueTimeline timeline, std::optional<QString> selected, std::optional<QUrl> saved);

    MediaPlayer &m_player;
    Settings &m_settings;
    Clock &m_clock;
    AnimeLibrary &m_library;
    Transfer &m_transfer;
    NowPlaying &m_nowPlaying;

    PlaybackRoute m_route;
    PlaybackPhase m_phase = PlaybackPhase::Loading;
    QString m_subtitle;
    std::optional<QString> m_error;
    std::optional<QString> m_subtitleNotice;
    std::optional<QUrl> m_savedCaptionURL;
    std::optional<QString> m_selectedCaption;
    int m_captionCueCount = 0;
    double m_position = 0;
    double m_duration = 0;
    double m_subtitleDelay = 0;
    CueTimeline m_timeline;
    std::optional<QDateTime> m_sleepDeadline;

    quint64 m_generation = 1;
    quint64 m_captionGeneration = 1;
    MediaPlayer::Item m_item = 0; // the platform item that the current generation owns
    quint64 m_seekTicket = 0;     // the resume or restart seek being waited for
    enum class PendingSeek { None, Resume, Restart } m_pendingSeek = PendingSeek::None;
    int m_lastSaved = -1;
    bool m_resumePending = true;
    double m_accountedPosition = 0;
    bool m_readyHandled = false;
    int m_autoRetries = 0;
    double m_recoveryAnchor = -1;
    bool m_usedRemoteFallback = false;
    bool m_started = false;

    TaskScope m_scope;
    std::stop_source m_timeoutStop;
    std::stop_source m_captionStop;
    std::stop_source m_sleepStop;
};

} // namespace orvane

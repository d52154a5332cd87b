#pragma once
// The title page's side in C++: the record it shows (the last good refresh, else the one it was opened
// with), the current episode, the subtitle language, the busy flag of a stream resolution and the one
// notice with its Retry, which every failing block writes. Each showing puts the page back on the episode
// it was opened at and refreshes the record; leaving the page stops a resolution, which then never opens
// the player. Every block reads its texts from here; QML only lays them out.

#include "detail_rules.h"
#include "episode_grid_model.h"

#include "app/client/anime.h"
#include "app/client/anime_list_model.h"
#include "app/client/playback_route.h"
#include "app/navigation/menu_model.h"
#include "app/navigation/page_lifecycle.h"
#include "app/navigation/presentation.h"
#include "app/navigation/share_model.h"
#include "platform/task_scope.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace orvane {

class AlertCenter;
class AnimeLibrary;
class APIClient;
class CatalogModel;
class CreditStore;

class DetailScreen : public orvane::PageLifecycle
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator.")
    Q_PROPERTY(orvane::Anime anime READ currentAnime NOTIFY animeChanged FINAL)
    Q_PROPERTY(QString backdrop READ backdrop NOTIFY animeChanged FINAL)
    Q_PROPERTY(QString cover READ cover NOTIFY animeChanged FINAL)
    Q_PROPERTY(QString scoreText READ scoreLine NOTIFY animeChanged FINAL)
    Q_PROPERTY(QString yearText READ yearLine NOTIFY animeChanged FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY animeChanged FINAL)
    Q_PROPERTY(QString episodeSummary READ episodeSummaryText NOTIFY animeChanged FINAL)
    Q_PROPERTY(QString seasonText READ seasonLine NOTIFY animeChanged FINAL)
    Q_PROPERTY(QString synopsis READ synopsis NOTIFY animeChanged FINAL)
    Q_PROPERTY(bool fullSynopsis READ fullSynopsis NOTIFY fullSynopsisChanged FINAL)
    Q_PROPERTY(QString synopsisToggleLabel READ synopsisToggleLabel NOTIFY fullSynopsisChanged FINAL)
    Q_PROPERTY(int episode READ episode NOTIFY episodeChanged FINAL)
    Q_PROPERTY(QStringList languageLabels READ languageLabels CONSTANT FINAL)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY languageChanged FINAL)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged FINAL)
    Q_PROPERTY(QString watchLabel READ watchLabel NOTIFY busyChanged FINAL)
    Q_PROPERTY(bool canWatch READ canWatch NOTIFY watchableChanged FINAL)
    Q_PROPERTY(bool inWatchlist READ inWatchlist NOTIFY watchlistChanged FINAL)
    // The episode alerts bell, shown only where the app has alerts.
    Q_PROPERTY(bool hasAlerts READ hasAlerts CONSTANT FINAL)
    Q_PROPERTY(bool followed READ followed NOTIFY followedChanged FINAL)
    Q_PROPERTY(QString alertsLabel READ alertsLabel NOTIFY followedChanged FINAL)
    Q_PROPERTY(QString alertsSymbol READ alertsSymbol NOTIFY followedChanged FINAL)
    Q_PROPERTY(QString error READ errorText NOTIFY noticeChanged FINAL)
    // The notice offers Retry only when there is something to repeat (a refused episode number has not).
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY noticeChanged FINAL)
    Q_PROPERTY(bool canShare READ canShare NOTIFY animeChanged FINAL)
    Q_PROPERTY(orvane::ShareModel *share READ shareModel CONSTANT FINAL)
    // The download entry and the downloads sheet it presents, which starts on the current episode.
    Q_PROPERTY(orvane::PresentationModel *downloadsSheet READ downloadsSheet CONSTANT FINAL)
    Q_PROPERTY(bool canDownload READ canDownload NOTIFY animeChanged FINAL)
    // An episode cell's menu (right click, long press, Menu key): "Download episode", whose subject is the
    // episode's number.
    Q_PROPERTY(orvane::MenuModel *episodeMenu READ episodeMenu CONSTANT FINAL)
    Q_PROPERTY(QString downloadTitle READ downloadTitle CONSTANT FINAL)
    Q_PROPERTY(QString downloadDetail READ downloadDetail CONSTANT FINAL)
    // The episode block.
    Q_PROPERTY(orvane::EpisodeGridModel *episodes READ episodes CONSTANT FINAL)
    Q_PROPERTY(bool hasEpisodes READ hasEpisodes NOTIFY animeChanged FINAL)
    Q_PROPERTY(QString noEpisodesTitle READ noEpisodesText NOTIFY animeChanged FINAL)
    Q_PROPERTY(int continueEpisode READ continueShortcut NOTIFY shortcutsChanged FINAL)
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY shortcutsChanged FINAL)
    Q_PROPERTY(QString latestLabel READ latestLabel NOTIFY animeChanged FINAL)
    Q_PROPERTY(QString jump READ jump WRITE setJump NOTIFY jumpChanged FINAL)
    Q_PROPERTY(QString jumpPlaceholder READ jumpPlaceholder NOTIFY animeChanged FINAL)
    // Fixed texts.
    Q_PROPERTY(QString synopsisTitle READ synopsisTitle CONSTANT FINAL)
    Q_PROPERTY(QString languageTitle READ languageTitle CONSTANT FINAL)
    Q_PROPERTY(QString episodesTitle READ episodesTitle CONSTANT FINAL)
    Q_PROPERTY(QString noEpisodesDetail READ noEpisodesDetail CONSTANT FINAL)
    Q_PROPERTY(QString jumpLabel READ jumpLabel CONSTANT FINAL)
    Q_PROPERTY(QString watchlistLabel READ watchlistLabel CONSTANT FINAL)
    Q_PROPERTY(QString shareLabel READ shareLabel CONSTANT FINAL)

public:
    using PresentRoute = std::function<void(std::optional<PlaybackRoute> &)>;
    // Starts opening a resolved stream in the player before its route is built, until the stop.
    using OpenAhead = std::function<void(const QUrl &, std::stop_token)>;
    struct Services
    {
        CatalogModel &catalog;
        APIClient &api;
        AnimeLibrary &library;
        CreditStore &credits;
        // Hands a finished route to the full-screen player, emptying it.
        PresentRoute present;
        // The service's web address, under which a title's page is "/anime/<id>".
        QUrl webBase;
        // The followed series, which the bell follows and changes; none leaves the bell out.
        AlertCenter *alerts = nullptr;
        // Makes the player ahead of a start, and opens the stream in it the moment its address is known.
        std::function<void()> preparePlayer = {};
        OpenAhead openAhead = {};
    };

    static inline const QString refreshPrefix = QStringLiteral("Showing saved series information. ");

    DetailScreen(Services services, Anime seed, int resumeEpisode, QObject *parent = nullptr);
    ~DetailScreen() override;

    // The record every block shows and every action uses, read afresh at each use.
    const Anime &currentAnime() const { return m_fresh ? *m_fresh : m_seed; }
    const std::optional<PlaybackRoute> &route() const { return m_route; }
    const std::optional<StreamInfo> &source() const { return m_source; }

    QString backdrop() const;
    QString cover() const;
    QString scoreLine() const { return scoreText(currentAnime().score); }
    QString yearLine() const;
    QString statusText() const { return statusLabel(currentAnime().status); }
    QString episodeSummaryText() const { return episodeSummary(currentAnime()); }
    QString seasonLine() const { return seasonText(currentAnime().year); }
    QString synopsis() const { return cleanSynopsis(currentAnime().synopsis); }
    bool fullSynopsis() const { return m_fullSynopsis; }
    QString synopsisToggleLabel() const { return m_fullSynopsis ? QStringLiteral("Less") : QStringLiteral("More"); }
    int episode() const { return m_episode; }
    static QStringList languageLabels();
    int languageIndex() const;
    QString language() const { return m_language; }
    bool busy() const { return m_busy; }
    QString watchLabel() const;
    bool canWatch() const;
    bool inWatchlist() const;
    bool hasAlerts() const { return m_services.alerts != nullptr; }
    bool followed() const;
    QString alertsLabel() const
    {
        return followed() ? QStringLiteral("Stop episode alerts") : QStringLiteral("Get episode alerts");
    }
    QString alertsSymbol() const { return followed() ? QStringLiteral("bell.fill") : QStringLiteral("bell"); }
    QString errorText() const { return m_error.value_or(QString()); }
    const std::optional<QString> &error() const { return m_error; }
    bool canRetry() const { return bool(m_retry); }
    bool canShare() const;
    ShareModel *shareModel() { return &m_share; }
    PresentationModel *downloadsSheet() { return &m_downloadsSheet; }
    MenuModel *episodeMenu() { return &m_episodeMenu; }
    static inline const QString downloadEpisodeAction = QStringLiteral("download");
    bool canDownload() const;
    static QString downloadTitle() { return QStringLiteral("Download"); }
    static QString downloadDetail() { return QStringLiteral("Episode or full season \u00b7 Offline on this device"); }
    // The one way a block opens the downloads sheet: on `episode`, which becomes the current one.
    Q_INVOKABLE void openDownloads(int episode);
    Q_INVOKABLE void showDownloads() { openDownloads(m_episode); }
    // A language chosen in the downloads sheet is the page's language too.
    Q_INVOKABLE void chooseLanguageCode(const QString &code);
    EpisodeGridModel *episodes() { return &m_episodes; }
    bool hasEpisodes() const { return latestEpisode(currentAnime()).has_value(); }
    QString noEpisodesText() const { return noEpisodesTitle(currentAnime().availableEpisodes); }
    // 0 when the shortcut is not offered.
    int continueShortcut() const;
    QString continueLabel() const;
    QString latestLabel() const;
    QString jump() const { return m_jump; }
    void setJump(const QString &text);
    QString jumpPlaceholder() const;

    static QString synopsisTitle() { return QStringLiteral("Synopsis"); }
    static QString languageTitle() { return QStringLiteral("Subtitle language"); }
    static QString episodesTitle() { return QStringLiteral("Episodes"); }
    static QString noEpisodesDetail() { return QStringLiteral("Refresh current metadata before choosing an episode."); }
    static QString jumpLabel() { return QStringLiteral("Jump"); }
    static QString watchlistLabel() { return QStringLiteral("Toggle watchlist"); }
    static QString shareLabel() { return QStringLiteral("Share series"); }

    // Starts episode `episode`: nothing while a resolution runs, below 1 or above the released count.
    Q_INVOKABLE void play(qint64 episode);
    // Says why an episode started from outside the page (a notification's "Play episode") did not play.
    void showPlaybackFailure(const QString &text) { setNotice(text, {}, NoticeSource::Playback); }
    // "Watch Now": the current episode.
    Q_INVOKABLE void playCurrent() { play(m_episode); }
    Q_INVOKABLE void playContinue() { play(continueShortcut()); }
    Q_INVOKABLE void playLatest();
    Q_INVOKABLE void jumpToEpisode();
    Q_INVOKABLE void toggleWatchlist();
    // Follows the title, or stops following it (which drops its airing reminders too).
    Q_INVOKABLE void toggleAlerts();
    Q_INVOKABLE void chooseLanguage(int index);
    Q_INVOKABLE void toggleSynopsis();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void shareTitle();

    // The metadata refresh of a showing; reports only through the record and the notice.
    QCoro::Task<> refresh(std::stop_token stop);
    QCoro::Task<> changeWatchlist(std::stop_token stop);

signals:
    void animeChanged();
    void fullSynopsisChanged();
    void episodeChanged();
    void languageChanged();
    void busyChanged();
    void watchableChanged();
    void watchlistChanged();
    void followedChanged();
    void noticeChanged();
    void shortcutsChanged();
    void jumpChanged();

protected:
    QCoro::Task<> whileShown(std::stop_token stop) override;

private:
    // Who wrote the notice, so that a success clears only its own.
    enum class NoticeSource { None, Refresh, Playback, Watchlist, Jump };

    QCoro::Task<> resolve(int episode, std::stop_token stop);
    void leave();
    void setFresh(Anime anime);
    void setEpisode(int episode);
    void setBusy(bool busy);
    void setNotice(std::optional<QString> text, std::function<void()> retry, NoticeSource source);
    void clearNotice() { setNotice(std::nullopt, {}, NoticeSource::None); }
    void setFavorite(qint64 animeId, bool wanted);
    void handOffRoute();
    void followRecord();

    Services m_services;
    Anime m_seed;
    int m_resumeEpisode;
    std::optional<Anime> m_fresh;
    QString m_language = QStringLiteral("hun");
    std::optional<PlaybackRoute> m_route;
    std::optional<StreamInfo> m_source;
    int m_episode = 1;
    QString m_jump;
    std::optional<QString> m_error;
    std::function<void()> m_retry;
    NoticeSource m_noticeSource = NoticeSource::None;
    bool m_busy = false;
    bool m_fullSynopsis = false;
    ShareModel m_share;
    PresentationModel m_downloadsSheet;
    MenuModel m_episodeMenu;
    EpisodeGridModel m_episodes;
    // The one stream resolution; stopped by a new one and by leaving the page.
    TaskScope m_resolution;
    // Watchlist changes, which finish even when the page is covered by another one.
    TaskScope m_tasks;
};

} // namespace orvane

/*
 * Drives the title page from one record, which currentAnime() picks: the refreshed one once a
 * refresh has succeeded, else the seed. Each showing resets the episode, prepares the player and
 * runs refresh(), whose result goes through setFresh() to the grid and the change signals, or
 * through setNotice() to the error text and its retry. Labels, shortcuts and button states are
 * computed from that record, the library and the credits at each read, so a changed input has to
 * be followed by the matching signal. The busy flag blocks watching, and hiding the page clears it
 * through leave().
 */
#include "detail_screen.h"

#include "app/alerts/alert_center.h"
#include "app/client/anime_library.h"
#include "app/client/catalog_model.h"
#include "app/credits/credit_store.h"
#include "platform/failure.h"

#include <limits>

namespace orvane {

// The watched test handed to the grid looks up the title's id at each call, so it follows
// whichever record is current.
DetailScreen::DetailScreen(Services services, Anime seed, int resumeEpisode, QObject *parent)
    : PageLifecycle(parent), m_services(std::move(services)), m_seed(std::move(seed)), m_resumeEpisode(resumeEpisode),
      m_episode(resumeEpisode),
      m_episodes([this](qint64 episode) { return m_services.credits.isCompleted(currentAnime().id, episode); })
{
    setTitle(QStringLiteral("Anime"));
    setLargeTitle(false);
    // The grid is filled from the seed at once, so episodes can be listed before the first refresh
    // ends.
    m_episodes.setLatest(latestEpisode(currentAnime()).value_or(0));
    connect(this, &PageLifecycle::hidden, this, &DetailScreen::leave);
    m_episodeMenu.setActions(
        {{downloadEpisodeAction, QStringLiteral("Download episode"), QStringLiteral("arrow.down.circle.fill"), false}});
    // The subject arrives as text and has to parse as an int. canDownload() is asked again here
    // because the record may have changed since the menu was opened.
    connect(&m_episodeMenu, &MenuModel::triggered, this, [this](const QString &key, const QString &subject) {
        bool ok = false;
        const int episode = subject.toInt(&ok);
        if (key == downloadEpisodeAction && ok && canDownload())
            openDownloads(episode);
    });
    connect(&m_services.library, &AnimeLibrary::favoritesChanged, this, &DetailScreen::watchlistChanged);
    // The player rewrites the title's record as it plays: "Continue" follows it while the page is open.
    connect(&m_services.library, &AnimeLibrary::historyChanged, this, &DetailScreen::shortcutsChanged);
    // A follow changed elsewhere (the alerts screen) shows on the bell at once.
    if (m_services.alerts)
        connect(m_services.alerts, &AlertCenter::followsChanged, this, &DetailScreen::followedChanged);
    // The grid's watched marks and the Continue shortcut both read the credits, so one change has
    // to refresh both.
    connect(&m_services.credits, &CreditStore::changed, this, [this] {
        m_episodes.refreshWatched();
        emit shortcutsChanged();
    });
}

DetailScreen::~DetailScreen() = default;

QCoro::Task<> DetailScreen::whileShown(std::stop_token stop)
{
    // Every showing starts again from the episode the page was opened at.
    setEpisode(m_resumeEpisode);
    // A viewer on a title page is likely to start an episode: the player is made while they look.
    if (m_services.preparePlayer)
        m_services.preparePlayer();
    // Awaited last, so that resetting the episode and preparing the player do not wait for the
    // catalog.
    co_await refresh(stop);
}

QCoro::Task<> DetailScreen::refresh(std::stop_token stop)
{
    try {
        // The seed is always the base, so that what it knew fills what the metadata lacks.
        Anime anime = co_await m_services.catalog.fetchDetail(m_seed.id, m_seed, stop);
        // A stop that arrived during the fetch takes effect here, before the record is replaced.
        throwIfStopped(stop);
        setFresh(std::move(anime));
        // Only the refresh's own failure goes: a refusal or a failed start the viewer met meanwhile stays.
        if (m_noticeSource == NoticeSource::Refresh)
            clearNotice();
    } catch (const Failure &failure) {
        // A failure after a stop is dropped: the showing that asked for the refresh is over, so no
        // notice is written.
        if (stop.stop_requested())
            co_return;
        // The retry starts a new task in the shown scope with a stop token of its own, since the
        // token of this run ends with this run. The failure leaves the record untouched, which is
        // why the prefix speaks of saved information.
        setNotice(
            refreshPrefix + failure.text(),
            [this] { shownScope().start([this](std::stop_token again) { return refresh(again); }); },
            NoticeSource::Refresh);
    }
}

void DetailScreen::leave()
{
    // The page's showing work stopped with the hiding; a resolution stops here, before it can hand over a
    // route, and the unwinding task touches nothing of the page.
    if (!m_busy)
        return;
    m_resolution.cancelAll();
    // canWatch() is false while the page is busy, so without this the watch button would stay
    // disabled on return.
    setBusy(false);
}

void DetailScreen::setFresh(Anime anime)
{
    // Read before the record is replaced, because canWatch() depends on it. For example, a seed
    // with no released count and a fresh record with 12 turn it from false to true, and
    // watchableChanged follows.
    const bool wasWatchable = canWatch();
    m_fresh = std::move(anime);
    m_episodes.setLatest(latestEpisode(currentAnime()).value_or(0));
    // The signals go out only after the record and the grid agree, so a handler that reads back
    // sees the new state in both.
    emit animeChanged();
    emit shortcutsChanged();
    emit watchlistChanged();
    if (wasWatchable != canWatch())
        emit watchableChanged();
}

void DetailScreen::setEpisode(int episode)
{
    if (m_episode == episode)
        return;
    m_episode = episode;
    emit episodeChanged();
}

void DetailScreen::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
    // canWatch() depends on the busy flag as well as on the record, so each flip is announced for
    // both properties.
    emit watchableChanged();
}

// Replaces text, retry and source together. Without a text the source becomes None, whatever was
// passed.
void DetailScreen::setNotice(std::optional<QString> text, std::function<void()> retry, NoticeSource source)
{
    const bool couldRetry = canRetry();
    m_retry = std::move(retry);
    m_noticeSource = text ? source : NoticeSource::None;
    // The new retry is already stored at this point. If the same refresh fails twice with the same
    // text, the second closure replaces the first but no signal is sent, as nothing visible
    // differs.
    if (m_error == text && couldRetry == canRetry())
        return;
    m_error = std::move(text);
    emit noticeChanged();
}

void DetailScreen::retry()
{
    // The closure may replace itself: run a copy.
    if (const std::function<void()> again = m_retry)
        again();
}

QString DetailScreen::backdrop() const
{
    const Anime &anime = currentAnime();
    // The banner comes first, then the cover; with neither, the result is an empty string.
    return (anime.banner ? *anime.banner : anime.cover.value_or(QUrl())).toString();
}

QString DetailScreen::cover() const
{
    return currentAnime().cover.value_or(QUrl()).toString();
}

QString DetailScreen::yearLine() const
{
    const auto &year = currentAnime().year;
    return year ? QString::number(*year) : QString();
}

QStringList DetailScreen::languageLabels()
{
    QStringList labels;
    for (const SubtitleChoice &choice : subtitleChoices())
        labels.append(choice.label);
    return labels;
}

int DetailScreen::languageIndex() const
{
    const QList<SubtitleChoice> &choices = subtitleChoices();
    for (int i = 0; i < choices.size(); ++i) {
        if (choices[i].code == m_language)
            return i;
    }
    // No offered choice has the current code, so no entry is selected.
    return -1;
}

void DetailScreen::chooseLanguage(int index)
{
    const QList<SubtitleChoice> &choices = subtitleChoices();
    // An index outside the list or the language already in use changes nothing and sends no
    // signal.
    if (index < 0 || index >= choices.size() || choices[index].code == m_language)
        return;
    m_language = choices[index].code;
    emit languageChanged();
}

bool DetailScreen::canDownload() const
{
    const auto &available = currentAnime().availableEpisodes;
    // An unknown count and a count of 0 both rule out a download.
    return available && *available != 0;
}

void DetailScreen::openDownloads(int episode)
{
    if (episode < 1)
        return;
    // Set before the sheet is presented, because the sheet starts on the current episode.
    setEpisode(episode);
    m_downloadsSheet.present();
}

// Goes through chooseLanguage(), so a code that is not offered leaves the language as it is.
void DetailScreen::chooseLanguageCode(const QString &code)
{
    const QList<SubtitleChoice> &choices = subtitleChoices();
    for (int i = 0; i < choices.size(); ++i) {
        if (choices[i].code == code)
            chooseLanguage(i);
    }
}

void DetailScreen::toggleSynopsis()
{
    m_fullSynopsis = !m_fullSynopsis;
    emit fullSynopsisChanged();
}

QString DetailScreen::watchLabel() const
{
    return m_busy ? QStringLiteral("Finding source\u2026") : QStringLiteral("Watch Now");
}

bool DetailScreen::canWatch() const
{
    const auto &available = currentAnime().availableEpisodes;
    // An unknown released count counts as not watchable, just like 0.
    return !m_busy && available && *available != 0;
}

bool DetailScreen::inWatchlist() const
{
    return m_services.library.isFavorite(currentAnime().id);
}

bool DetailScreen::followed() const
{
    return m_services.alerts && m_services.alerts->isFollowed(currentAnime().id);
}

int DetailScreen::continueShortcut() const
{
    const std::optional<qint64> latest = latestEpisode(currentAnime());
    if (!latest)
        return 0;
    const qint64 id = currentAnime().id;
    std::optional<WatchRecord> record;
    // The first history entry with this id decides; later ones are not looked at.
    for (const WatchRecord &entry : m_services.library.history()) {
        if (entry.id() == id) {
            record = entry;
            break;
        }
    }
    const std::optional<qint64> next
        = continueEpisode(*latest, record, [&](qint64 episode) { return m_services.credits.isCompleted(id, episode); });
    // Offered only for an episode before the latest, which has its own shortcut. With 12 released
    // and episode 5 finished in the record, next is 6 and is returned; with episode 11 finished,
    // next is 12 and the result is 0. The int limit guards the narrowing below.
    if (!next || *next < 1 || *next >= *latest || *next > std::numeric_limits<int>::max())
        return 0;
    return int(*next);
}

QString DetailScreen::continueLabel() const
{
    return QStringLiteral("Continue: EP %1").arg(continueShortcut());
}

QString DetailScreen::latestLabel() const
{
    return QStringLiteral("Latest: EP %1").arg(latestEpisode(currentAnime()).value_or(0));
}

QString DetailScreen::jumpPlaceholder() const
{
    return QStringLiteral("EP 1\u2013%1").arg(latestEpisode(currentAnime()).value_or(0));
}

void DetailScreen::setJump(const QString &text)
{
    // Equal text sends no signal, so a field bound in both directions does not set itself off
    // again.
    if (m_jump == text)
        return;
    m_jump = text;
    emit jumpChanged();
}

} // namespace orvane

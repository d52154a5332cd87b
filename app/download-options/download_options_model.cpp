/*
 * Turns the choices of the options sheet into one enqueue call on the download engine. The
 * selection, 1 for the initial episode or 2 for the whole season, and the title's count decide the
 * episode list through episodesToSave(), which both canDownload() and confirm() use, so the button
 * and the action agree. The outcome is left as a message or an error, announced by stateChanged.
 */
#include "download_options_model.h"

#include "app/downloads/downloads.h"

namespace orvane {

namespace {

// Episodes out now: the known released count, else the planned count; at most a long season's worth.
int releasedCount(const Anime &anime)
{
    constexpr qint64 largestSeason = 2000;
    // A known count of 0 stays 0; the planned count steps in only when the released one is
    // unknown.
    const qint64 count = anime.availableEpisodes.value_or(anime.episodes);
    // A count of 3000 gives 2000 and a negative one gives 0.
    return int(qBound<qint64>(0, count, largestSeason));
}

} // namespace

QList<int> episodesToSave(const Anime &anime, int initialEpisode, int selection)
{
    // Anything but 2 means the single episode, and an episode below 1 gives an empty list.
    if (selection != 2)
        return initialEpisode >= 1 ? QList<int>{initialEpisode} : QList<int>{};
    QList<int> episodes;
    for (int episode = 1; episode <= releasedCount(anime); ++episode)
        episodes << episode;
    return episodes;
}

DownloadOptionsModel::DownloadOptionsModel(Downloads &downloads, Anime anime, int initialEpisode, QString language,
                                           QObject *parent)
    : QObject(parent), m_downloads(&downloads), m_anime(std::move(anime)), m_initialEpisode(initialEpisode),
      m_language(languageCodes.contains(language) ? language : languageCodes.first())
{
}

QStringList DownloadOptionsModel::selectionLabels() const
{
    const int count = releasedCount(m_anime);
    return {QStringLiteral("Episode %1").arg(m_initialEpisode),
            count == 1 ? QStringLiteral("Whole season (1 episode)")
                       : QStringLiteral("Whole season (%1 episodes)").arg(count)};
}

void DownloadOptionsModel::setSelection(int selection)
{
    if (selection < 1 || selection > 2 || selection == m_selection)
        return;
    m_selection = selection;
    emit selectionChanged();
}

void DownloadOptionsModel::setLanguage(const QString &language)
{
    if (!languageCodes.contains(language) || language == m_language)
        return;
    m_language = language;
    emit languageChanged();
}

void DownloadOptionsModel::pickLanguage(int index)
{
    if (index >= 0 && index < languageCodes.size())
        setLanguage(languageCodes.at(index));
}

bool DownloadOptionsModel::canDownload() const
{
    return m_downloads && !m_busy && !episodesToSave(m_anime, m_initialEpisode, m_selection).isEmpty();
}

QString DownloadOptionsModel::confirmLabel() const
{
    return m_selection == 2 ? QStringLiteral("Download season") : QStringLiteral("Download episode");
}

void DownloadOptionsModel::confirm()
{
    // Checked here too, because confirm() can be called without asking canDownload() first.
    if (!m_downloads || m_busy)
        return;
    const QList<int> episodes = episodesToSave(m_anime, m_initialEpisode, m_selection);
    // Cleared first, so the text of an earlier attempt does not stand beside the new result.
    m_message.clear();
    m_error.clear();
    if (episodes.isEmpty()) {
        m_error = QStringLiteral("No episode of this title is out yet.");
    } else {
        m_busy = true;
        // Sent before the engine is called, so that listeners can read the busy state; the signal
        // at the end reports the result.
        emit stateChanged();
        const int added = m_downloads->enqueue(m_anime, episodes, m_language);
        m_busy = false;
        // The engine's count may be lower than the number of episodes asked for, so the message is
        // worded from what was added.
        if (added == 0)
            m_message = QStringLiteral("Already saved or waiting in Downloads.");
        else if (added == 1)
            m_message = QStringLiteral("1 episode added to Downloads.");
        else
            m_message = QStringLiteral("%1 episodes added to Downloads.").arg(added);
    }
    emit stateChanged();
}

} // namespace orvane

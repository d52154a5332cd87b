/*
 * Turns the state of a Playback into the rows and texts of the options sheet, and a tapped row's
 * index back into a call on the Playback or the stored settings. The row lists and the choose
 * methods read the same tables, so a table's order is also the meaning of its indexes. Apart from
 * the session speed, changes are not announced here: they come back through the Playback's own
 * signals, which setPlayback() forwards.
 */
#include "player_options.h"

#include "app/client/playback_route.h"
#include "app/client/service_url.h"
#include "app/navigation/share_model.h"
#include "app/playback/playback.h"
#include "app/player-options/player_settings.h"

#include <QLocale>

#include <cmath>

namespace orvane {

namespace {

// One row of the quality menu with the three limits handed to setQualityLimit(); "Auto" hands over
// 0 for each.
struct QualityChoice
{
    const char *title;
    qint64 peakBitRate;
    int width;
    int height;
};

constexpr QualityChoice qualities[] = {{"Auto", 0, 0, 0},
                                       {"Up to 1080p", 6'000'000, 1920, 1080},
                                       {"Up to 720p", 3'000'000, 1280, 720},
                                       {"Up to 480p", 1'000'000, 854, 480}};

constexpr int sleepMinutes[] = {15, 30, 60};

// Floats, like m_rate, so that rateIndex() can search by equality. These values are exact in
// binary; a speed such as 1.1 set from outside is simply not found.
const QList<float> &sessionSpeeds()
{
    static const QList<float> list{0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f};
    return list;
}

} // namespace

// Takes only host and port from the service address and always uses https; a path on the base is
// dropped. Anime 42, episode 3 gives "/watch/42/3". Without an anime or a host the result is an
// empty URL, which the share methods take as nothing to share.
QUrl episodeShareLink(const QUrl &serviceBase, const PlaybackRoute &route)
{
    if (!route.anime || !serviceBase.isValid() || serviceBase.host().isEmpty())
        return {};
    QUrl link;
    link.setScheme(QStringLiteral("https"));
    link.setHost(serviceBase.host());
    link.setPort(serviceBase.port());
    link.setPath(QStringLiteral("/watch/%1/%2").arg(route.anime->id).arg(route.episode));
    return link;
}

// Both the menu's titles and chooseTrack() are built from this list, so an index means the same
// row in both as long as the route and the selection rules stay here. An empty selectedCaption
// marks the "off" row.
QList<TrackChoice> trackChoices(const PlaybackRoute &route, const QString &selectedCaption)
{
    QList<TrackChoice> choices;
    choices.append(
        {TrackChoice::Kind::Off, choiceTitle(QStringLiteral("Subtitles off"), selectedCaption.isEmpty()), {}});
    if (route.info && route.info->tracks) {
        for (const SubtitleTrack &track : *route.info->tracks) {
            // Tracks whose address is refused get no row, so a row's index is not the track's
            // index in the route. The mark compares the track's address as written, not the parsed
            // URL.
            if (const auto url = secureRemoteURL(track.file))
                choices.append(
                    {TrackChoice::Kind::Track, choiceTitle(track.label, selectedCaption == track.file), *url});
        }
    }
    if (route.url.isLocalFile() && route.subtitleURL)
        choices.append({TrackChoice::Kind::Downloaded, QStringLiteral("Downloaded subtitles"), *route.subtitleURL});
    choices.append({TrackChoice::Kind::Retry, QStringLiteral("Retry subtitles"), {}});
    return choices;
}

QString delayText(double seconds)
{
    // A delay that rounds to zero reads +0.00, never -0.00.
    return QString::asprintf("%+.2f s", std::abs(seconds) < 0.005 ? 0.0 : seconds);
}

PlayerOptionsModel::PlayerOptionsModel(QObject *parent) : QObject(parent) {}

// Moves the model to another playback, or to none with null. The session speed is left as it is.
void PlayerOptionsModel::setPlayback(Playback *playback)
{
    if (m_playback == playback)
        return;
    // Without this the previous playback, if still alive, would go on triggering this model's
    // signals.
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_playback = playback;
    if (playback) {
        // routeChanged is forwarded twice because both the track rows and the share link are
        // derived from the route.
        m_connections = {
            connect(playback, &Playback::sleepDeadlineChanged, this, &PlayerOptionsModel::sleepChanged),
            connect(playback, &Playback::subtitleDelayChanged, this, &PlayerOptionsModel::delayChanged),
            connect(playback, &Playback::captionsChanged, this, &PlayerOptionsModel::captionsChanged),
            connect(playback, &Playback::routeChanged, this, &PlayerOptionsModel::captionsChanged),
            connect(playback, &Playback::routeChanged, this, &PlayerOptionsModel::playbackChanged),
        };
    }
    // Sent after m_playback is set, so that bindings read the new playback. With null they fall
    // back to "Off", a zero delay and empty lists.
    emit playbackChanged();
    emit sleepChanged();
    emit delayChanged();
    emit captionsChanged();
}

void PlayerOptionsModel::setSettings(PlayerSettings *settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    emit settingsChanged();
}

void PlayerOptionsModel::setRate(double rate)
{
    // Compared as float: the double 1.1 never equals the stored float 1.1f, so a comparison in
    // double would announce a change on each call.
    if (m_rate == float(rate))
        return;
    m_rate = float(rate);
    emit rateChanged();
}

QString PlayerOptionsModel::rateLabel() const
{
    return speedLabel(m_rate);
}

// Gives -1 when the session speed is not in the list.
int PlayerOptionsModel::rateIndex() const
{
    return int(sessionSpeeds().indexOf(m_rate));
}

QStringList PlayerOptionsModel::speedLabels()
{
    QStringList result;
    for (float speed : sessionSpeeds())
        result.append(speedLabel(speed));
    return result;
}

// A different list from speedLabels(): it has no 0.5, so index 0 is 0.75 here and 0.5 there. Its
// rows belong to chooseDefaultSpeed() only.
QStringList PlayerOptionsModel::defaultSpeedLabels()
{
    QStringList result;
    for (double speed : PlayerSettings::defaultSpeeds())
        result.append(speedLabel(speed));
    return result;
}

QStringList PlayerOptionsModel::qualityChoices()
{
    QStringList result;
    for (const QualityChoice &choice : qualities)
        result.append(QString::fromLatin1(choice.title));
    return result;
}

QStringList PlayerOptionsModel::sleepChoices()
{
    QStringList result;
    for (int minutes : sleepMinutes)
        result.append(QStringLiteral("Pause in %1 minutes").arg(minutes));
    // The extra row comes right after the minutes, at index 3, where chooseSleep() expects it.
    result.append(QStringLiteral("Cancel timer"));
    return result;
}

QString PlayerOptionsModel::sleepText() const
{
    if (!m_playback || !m_playback->sleepDeadline())
        return QStringLiteral("Off");
    return QLocale().toString(m_playback->sleepDeadline()->toLocalTime().time(), QLocale::ShortFormat);
}

QString PlayerOptionsModel::delayText() const
{
    // Qualified, because the member of the same name hides the free function.
    return orvane::delayText(m_playback ? m_playback->subtitleDelay() : 0);
}

bool PlayerOptionsModel::delayShifted() const
{
    return m_playback && std::abs(m_playback->subtitleDelay()) >= 0.001;
}

QString PlayerOptionsModel::trackValue() const
{
    return m_playback && m_playback->selectedCaption() ? QStringLiteral("On") : QStringLiteral("Off");
}

QString PlayerOptionsModel::cueText() const
{
    const int count = m_playback ? m_playback->captionCueCount() : 0;
    return count >= 1 ? QStringLiteral("· %1 cues").arg(count) : QString();
}

QStringList PlayerOptionsModel::trackChoiceTitles() const
{
    QStringList result;
    if (!m_playback)
        return result;
    for (const TrackChoice &choice : trackChoices(m_playback->route(), m_playback->selectedCaptionText()))
        result.append(choice.title);
    return result;
}

bool PlayerOptionsModel::hasSavedCaptions() const
{
    return m_playback && m_playback->savedCaptionURL().has_value();
}

// Setting serviceBase also sends playbackChanged, which is what makes the shown link follow it.
QString PlayerOptionsModel::shareLinkText() const
{
    return m_playback ? episodeShareLink(m_serviceBase, m_playback->route()).toString() : QString();
}

// The session speed is kept in any phase, but the player is touched only while playing.
void PlayerOptionsModel::applySpeed(double speed)
{
    setRate(speed);
    if (m_playback && m_playback->phase() == PlaybackPhase::Playing)
        m_playback->player()->setRate(float(speed));
}

void PlayerOptionsModel::chooseSpeed(int index)
{
    if (index >= 0 && index < sessionSpeeds().size())
        applySpeed(sessionSpeeds().at(index));
}

// The chosen default also becomes the session speed, even when no settings object is attached.
void PlayerOptionsModel::chooseDefaultSpeed(int index)
{
    const auto &speeds = PlayerSettings::defaultSpeeds();
    if (index < 0 || index >= speeds.size())
        return;
    if (m_settings)
        m_settings->storeDefaultSpeed(speeds.at(index));
    applySpeed(speeds.at(index));
}

void PlayerOptionsModel::chooseQuality(int index)
{
    if (m_playback && index >= 0 && index < int(std::size(qualities)))
        m_playback->setQualityLimit(qualities[index].peakBitRate, qualities[index].width, qualities[index].height);
}

void PlayerOptionsModel::chooseSleep(int index)
{
    if (!m_playback)
        return;
    // Index 1 sets 30 * 60 = 1800 seconds; index 3 clears the timer, and any other index does
    // nothing.
    if (index >= 0 && index < int(std::size(sleepMinutes)))
        m_playback->setSleepTimer(sleepMinutes[index] * 60.0);
    else if (index == int(std::size(sleepMinutes)))
        m_playback->setSleepTimer(std::nullopt);
}

// Sends no signal itself: the new text follows from the playback's subtitleDelayChanged. One step
// from zero reads "-0.25 s".
void PlayerOptionsModel::earlier()
{
    if (m_playback)
        m_playback->setSubtitleDelay(m_playback->subtitleDelay() - delayStep);
}

void PlayerOptionsModel::later()
{
    if (m_playback)
        m_playback->setSubtitleDelay(m_playback->subtitleDelay() + delayStep);
}

void PlayerOptionsModel::chooseTrack(int index)
{
    if (!m_playback)
        return;
    // Rebuilt from the current route, not remembered from when the menu was shown, so the bounds
    // check is against the rows as they are now.
    const QList<TrackChoice> choices = trackChoices(m_playback->route(), m_playback->selectedCaptionText());
    if (index < 0 || index >= choices.size())
        return;
    const TrackChoice &choice = choices.at(index);
    switch (choice.kind) {
    case TrackChoice::Kind::Off:
        m_playback->selectCaption(std::nullopt);
        break;
    case TrackChoice::Kind::Track:
    case TrackChoice::Kind::Downloaded:
        m_playback->selectCaption(choice.url);
        break;
    case TrackChoice::Kind::Retry:
        m_playback->retryCaptions();
        break;
    }
}

void PlayerOptionsModel::shareEpisode(ShareModel *share) const
{
    const QString link = shareLinkText();
    // A link that is not empty implies a playback, so m_playback needs no check of its own.
    if (share && !link.isEmpty())
        share->share(m_playback->title(), link);
}

void PlayerOptionsModel::shareCaptions(ShareModel *share) const
{
    if (share && hasSavedCaptions())
        share->share(QStringLiteral("Subtitles"), m_playback->savedCaptionURL()->toString());
}

} // namespace orvane

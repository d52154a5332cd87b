/*
 * Joins one playback to everything its player screen shows and lets the viewer do. The constructor
 * builds the parts and wires their signals, start() sets them going once, and finish() winds them
 * down once, whether closing, the presenter or the destructor gets there first. Viewer actions go
 * down to the playback or the platform player; changes come back as signals, passed on in groups
 * for phase, time, layout and route. Most displayed values are worked out from the playback and
 * the settings when read, so a signal only has to prompt a new reading.
 */
#include "player_screen_model.h"

#include "app/playback/playback.h"
#include "app/playback/playback_preferences.h"
#include "app/playback/watch_guard.h"
#include "platform/app_info.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/media_player.h"
#include "platform/settings.h"

#include <QAccessible>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// Cuts the fraction off rather than rounding: 7.5 reads "7".
QString wholeSeconds(double seconds)
{
    return QString::number(qint64(seconds));
}

} // namespace

// The route's id and key are copied in the initializer list because the body then moves the route
// into the playback.
PlayerScreenModel::PlayerScreenModel(PlaybackRoute route, std::unique_ptr<MediaPlayer> player, Services services,
                                     QObject *parent)
    : QObject(parent), m_settings(services.settings), m_clock(services.clock), m_player(std::move(player)),
      m_routeId(route.id), m_episodeKey(route.key)
{
    // Creation order matters from here on: the gestures and the episode end dereference the
    // playback, guard and chrome pointers, which must be set by then.
    m_playback
        = std::make_unique<Playback>(std::move(route),
                                     Playback::Services{*m_player, services.settings, services.clock, services.library,
                                                        services.transfer, services.nowPlaying});
    m_guard = std::make_unique<WatchGuard>(services.settings, services.clock);
    m_chrome = std::make_unique<PlayerChromeState>(services.clock);
    m_gestures = std::make_unique<PlayerGestures>(PlayerGestures::Services{
        *m_playback, *m_player, services.settings, services.clock, *m_guard, *m_chrome, m_windowState});
    m_episodeEnd = std::make_unique<PlayerEpisodeEnd>(
        PlayerEpisodeEnd::Services{*m_playback, services.settings, services.clock, *m_guard, services.downloads});
    connect(m_episodeEnd.get(), &PlayerEpisodeEnd::closeRequested, this, &PlayerScreenModel::close);
    // Without an API or a scope for the posts there is no progress sync, so m_progress may be null
    // and is tested before use. The scope belongs to the presenter, which lets a post outlive this
    // screen.
    if (services.api && services.posts) {
        m_progress = std::make_unique<ProgressSync>(
            *m_playback, ProgressSync::Services{*services.api, services.settings, *services.posts});
        connect(m_progress.get(), &ProgressSync::saveMessageChanged, this, &PlayerScreenModel::saveMessageChanged);
    }

    m_api = services.api;
    m_party = std::make_unique<WatchPartyModel>(services.clock);
    connect(m_playback.get(), &Playback::viewerTransport, m_party.get(), &WatchPartyModel::sendControl);
    m_partyScreen = std::make_unique<PartyScreen>(*m_party, services.clock);

    connect(m_chrome.get(), &PlayerChromeState::visibleChanged, this, &PlayerScreenModel::chromeChanged);
    // The sheet's own dismissal (a drag, Escape, a tap outside) ends the options as the button's does.
    connect(&m_optionsSheet, &PresentationModel::presentedChanged, this,
            [this] { setOptionsShown(m_optionsSheet.isPresented()); });
    // The same change is passed on a second time as a layout change, because captionLift() depends
    // on whether the chrome is visible.
    connect(m_chrome.get(), &PlayerChromeState::visibleChanged, this, &PlayerScreenModel::layoutChanged);
    connect(m_playback.get(), &Playback::phaseChanged, this, &PlayerScreenModel::handlePhaseChange);
    connect(m_playback.get(), &Playback::positionChanged, this, &PlayerScreenModel::handlePositionChange);
    // A new duration moves the scrubber's upper limit, so it takes the same path as a new
    // position.
    connect(m_playback.get(), &Playback::durationChanged, this, &PlayerScreenModel::handlePositionChange);
    connect(m_playback.get(), &Playback::sleepDeadlineChanged, this, &PlayerScreenModel::sleepChanged);
    connect(m_playback.get(), &Playback::errorChanged, this, &PlayerScreenModel::phaseStateChanged);
    connect(m_playback.get(), &Playback::routeChanged, this, [this] {
        // Key and id are compared separately. A new key ends the watch party; a new id under the
        // same key keeps the party and only refreshes what is drawn from the route.
        if (m_playback->route().key != m_episodeKey) {
            m_episodeKey = m_playback->route().key;
            m_party->leave();
        }
        if (m_playback->route().id == m_routeId)
            return;
        m_routeId = m_playback->route().id;
        m_chapterRows.setMarkers(chapters());
        emit routeStateChanged();
        emit phaseStateChanged();
        refreshChrome();
    });
    connect(m_guard.get(), &WatchGuard::askingChanged, this, [this] { refreshChrome(); });
    connect(m_guard.get(), &WatchGuard::timedOut, this, &PlayerScreenModel::closeForGuard);
    connect(m_player.get(), &MediaPlayer::videoSizeChanged, this, &PlayerScreenModel::videoSizeChanged);
    connect(m_player.get(), &MediaPlayer::audioOutputsChanged, this, &PlayerScreenModel::updateAudioRoutes);
    // The key handed back is the output name that updateAudioRoutes() stored in the menu action.
    connect(&m_audioRoutes, &MenuModel::triggered, this,
            [this](const QString &key, const QString &) { m_player->selectAudioOutput(key); });
    // The connections above report later changes only, so the menu and the chapter rows are filled
    // once by hand.
    updateAudioRoutes();
    m_chapterRows.setMarkers(chapters());
    connect(&m_settings, &Settings::changed, this, [this](const QString &key) {
        // No setting is copied here, since the getters read the store on each call. The skip flags
        // and the seek step go out as a time change, like the skip prompt and jump labels that
        // depend on them.
        if (key == subtitleSizeKey || key == captionBackgroundKey || key == captionPositionKey)
            emit settingsChanged();
        else if (key == skipIntroKey || key == skipOutroKey)
            emit timeChanged();
        else if (key == seekStepKey)
            emit timeChanged();
    });
}

// Runs while the members still exist, and does nothing when the screen was already finished.
PlayerScreenModel::~PlayerScreenModel()
{
    finish();
}

void PlayerScreenModel::start()
{
    if (m_started)
        return;
    m_started = true;
    // Writes the size in force back to the store: a stored 50 becomes 40, and a missing value
    // becomes 20.
    m_settings.setReal(subtitleSizeKey, clampedSubtitleSize(m_settings.real(subtitleSizeKey)));
    m_rate = float(m_settings.real(defaultSpeedKey).value_or(1.0));
    // A stored speed that is zero, negative or not finite falls back to normal speed before it
    // reaches the player.
    if (!std::isfinite(m_rate) || m_rate <= 0)
        m_rate = 1;
    m_player->setRate(m_rate);
    m_playback->start();
    m_party->attach(m_api, m_playback.get());
    // The task runs in m_scope, so the cancelAll() in finish() ends it.
    m_scope.start([this](std::stop_token stop) { return runGuardFeed(stop); });
    refreshChrome();
}

void PlayerScreenModel::finish()
{
    if (m_finished)
        return;
    // Set before the steps below, some of which emit signals: a handler that calls back into
    // finish() then returns at once.
    m_finished = true;
    leavePictureInPicture();
    m_windowState.restore();
    m_chrome->cancelHide();
    m_episodeEnd->cancelAutoNext();
    m_gestures->stop();
    m_scope.cancelAll();
    // The closing post carries the position the viewer left at.
    if (m_progress)
        m_progress->finish();
    m_party->leave();
    m_playback->stop();
}

QCoro::Task<> PlayerScreenModel::runGuardFeed(std::stop_token stop)
{
    while (true) {
        co_await m_clock.sleepAtLeast(guardFeed, stop);
        // The phase is looked at once, when the interval is over. An interval that ends paused
        // adds nothing, and one that ends playing counts in full.
        if (!m_guard->isAsking() && m_playback->phase() == PlaybackPhase::Playing)
            m_guard->addPlayedTime(double(guardFeed.count()) / 1000);
    }
}

void PlayerScreenModel::setSceneActive(bool active)
{
    if (active == m_sceneActive)
        return;
    m_sceneActive = active;
    // Only coming back to the front counts as a sign of the viewer; going to the background does
    // not. Both change whether the chrome is eligible.
    if (active)
        noteActivity();
    refreshChrome();
}

void PlayerScreenModel::setAreaHeight(double height)
{
    if (height == m_areaHeight)
        return;
    m_areaHeight = height;
    emit areaChanged();
    emit layoutChanged();
}

void PlayerScreenModel::setControlsHeight(double height)
{
    if (height == m_controlsHeight)
        return;
    m_controlsHeight = height;
    emit layoutChanged();
}

double PlayerScreenModel::captionLift() const
{
    if (!m_chrome->isVisible())
        return 0;
    // The fixed heights are a floor for when the controls' height is still unknown or small: in
    // the regular layout a height of 0 lifts by 95, and one of 120 lifts by 120.
    return std::max(isCompact() ? 60.0 : 95.0, m_controlsHeight);
}

double PlayerScreenModel::subtitleSize() const
{
    // Clamped on each read as well as in start(), because the setting can change while the screen
    // is open.
    return clampedSubtitleSize(m_settings.real(subtitleSizeKey));
}

QString PlayerScreenModel::captionBackground() const
{
    return m_settings.text(captionBackgroundKey).value_or(QStringLiteral("box"));
}

QString PlayerScreenModel::captionPosition() const
{
    return m_settings.text(captionPositionKey).value_or(QStringLiteral("standard"));
}

// Phase and panels.

QString PlayerScreenModel::loadingText() const
{
    switch (m_playback->phase()) {
    case PlaybackPhase::Loading:
        return QStringLiteral("Loading episode…");
    case PlaybackPhase::Buffering:
        return QStringLiteral("Buffering…");
    default:
        return {};
    }
}

bool PlayerScreenModel::playEnabled() const
{
    // Loading, buffering, ended and failed all refuse the button, and togglePlayPause() relies on
    // this same test.
    const PlaybackPhase phase = m_playback->phase();
    return phase == PlaybackPhase::Playing || phase == PlaybackPhase::Paused;
}

bool PlayerScreenModel::isPlaying() const
{
    return m_playback->phase() == PlaybackPhase::Playing;
}

bool PlayerScreenModel::hasNext() const
{
    return bool(m_playback->route().next);
}

QString PlayerScreenModel::nextLabel() const
{
    // Simply the current number plus one; whether such an episode can be played is for hasNext()
    // to say.
    return QStringLiteral("Episode %1").arg(m_playback->route().episode + 1);
}

QString PlayerScreenModel::videoName() const
{
    return videoAccessibleName(m_playback->title(), m_playback->episodeLabel());
}

QString PlayerScreenModel::videoValue() const
{
    return videoAccessibleValue(m_playback->phase(), m_playback->position(), m_playback->duration(),
                                m_playback->route().url.isLocalFile());
}

// Skip button.

std::optional<SkipPrompt> PlayerScreenModel::skipPrompt() const
{
    // Both skip settings count as on until the viewer has stored a choice.
    return skipPromptFor(m_playback->phase(), m_settings.flag(skipIntroKey, true), m_settings.flag(skipOutroKey, true),
                         m_playback->introSkipTarget(), m_playback->outroSkipTarget());
}

QString PlayerScreenModel::skipLabel() const
{
    const auto prompt = skipPrompt();
    if (!prompt)
        return {};
    return prompt->kind == SkipPrompt::Kind::Intro ? QStringLiteral("Skip intro") : QStringLiteral("Skip outro");
}

QString PlayerScreenModel::skipIdentifier() const
{
    const auto prompt = skipPrompt();
    if (!prompt)
        return {};
    return prompt->kind == SkipPrompt::Kind::Intro ? QStringLiteral("player.skipIntro")
                                                   : QStringLiteral("player.skipOutro");
}

void PlayerScreenModel::skip()
{
    // Asked for again at the press, since the range may have ended after the button was drawn; the
    // press then does nothing.
    const auto prompt = skipPrompt();
    if (!prompt)
        return;
    noteActivity();
    m_playback->viewerSeek(prompt->time);
    m_chrome->show();
}

// Scrubber and time row.

bool PlayerScreenModel::scrubberEnabled() const
{
    return m_playback->duration() > 0 && !m_playback->isLoading();
}

QString PlayerScreenModel::currentTimeText() const
{
    // During a drag this follows the finger's target, while the playback's own position keeps
    // running underneath.
    return playerTimeText(m_scrubbing ? m_scrub : m_playback->position());
}

QString PlayerScreenModel::durationText() const
{
    return playerTimeText(m_playback->duration());
}

QString PlayerScreenModel::chapterPill() const
{
    const QString name = currentChapterName(chapters(), m_playback->position());
    // "Episode" is what currentChapterName() returns when no marker matches, and it is hidden
    // here. The two texts must stay equal, or the fallback would appear as a chapter.
    return name == u"Episode" ? QString() : name.toUpper();
}

QString PlayerScreenModel::scrubberValueText() const
{
    return playerTimeText(m_scrub) + QStringLiteral(" of ") + playerTimeText(m_playback->duration());
}

QList<ChapterMarker> PlayerScreenModel::chapters() const
{
    return chapterMarkers(m_playback->route());
}

QString PlayerScreenModel::nowPlayingTitle() const
{
    return m_playback->route().title;
}

QString PlayerScreenModel::nowPlayingDetail() const
{
    const QString label = m_playback->route().episodeLabel;
    return label.isEmpty() ? QStringLiteral("Now playing") : label;
}

QString PlayerScreenModel::nowPlayingTime() const
{
    return playerTimeText(m_playback->position()) + QStringLiteral(" / ") + playerTimeText(m_playback->duration());
}

QString PlayerScreenModel::partyRowDetail() const
{
    return m_playback->route().anime ? QStringLiteral("Watch together, in sync")
                                     : QStringLiteral("Needs a catalogue episode");
}

bool PlayerScreenModel::partyRowDimmed() const
{
    const PlaybackRoute &route = m_playback->route();
    return !route.anime || route.url.isLocalFile();
}

void PlayerScreenModel::openParty()
{
    setOptionsShown(false);
    // Held by m_scope, so closing the screen during the delay cancels the sheet.
    m_scope.start([this](std::stop_token stop) { return raisePartySheet(stop); });
}

QCoro::Task<> PlayerScreenModel::raisePartySheet(std::stop_token stop)
{
    // A stop means the screen is going, with nothing left to present on. The options sheet must be gone
    // first, so the wait never ends early.
    co_await m_clock.sleepAtLeast(partySheetDelay, stop);
    m_partySheet.present();
}

QString PlayerScreenModel::nextRowDetail() const
{
    return hasNext() ? QStringLiteral("Plays after this one") : QStringLiteral("This is the last available episode");
}

int PlayerScreenModel::litChapters() const
{
    return litChapterBits(chapters(), m_playback->position());
}

void PlayerScreenModel::seekToChapter(int index)
{
    // The markers are built afresh from the current route, so an index taken from an earlier
    // route's list is checked against the new one.
    const QList<ChapterMarker> markers = chapters();
    if (index < 0 || index >= markers.size())
        return;
    m_playback->viewerSeek(std::max(0.0, markers[index].start));
}

void PlayerScreenModel::restartEpisode()
{
    noteActivity();
    m_playback->viewerRestart();
}

QList<double> PlayerScreenModel::chapterStarts() const
{
    QList<double> starts;
    for (const ChapterMarker &marker : chapters())
        starts.append(marker.start);
    return starts;
}

void PlayerScreenModel::setScrub(double seconds)
{
    // NaN has no place in an ordered range, so std::clamp could not bring it within the limits.
    if (!std::isfinite(seconds))
        return;
    // The limit of at least 1 keeps the range valid while the duration is 0. This only moves the
    // target; the seek waits until the drag ends.
    m_scrub = std::clamp(seconds, 0.0, std::max(m_playback->duration(), 1.0));
    emit timeChanged();
}

// A drag is a call with true, any number of setScrub() calls, then a call with false, which
// performs a single seek to the last target. The flag is set before refreshChrome(), which reads
// it.
void PlayerScreenModel::scrubEditingChanged(bool editing)
{
    m_scrubbing = editing;
    refreshChrome();
    emit timeChanged();
    if (editing)
        return;
    noteActivity();
    m_playback->viewerSeek(m_scrub);
}

void PlayerScreenModel::handlePositionChange()
{
    // Position updates must not pull the thumb away from a viewer who is dragging it.
    if (!m_scrubbing)
        m_scrub = std::clamp(m_playback->position(), 0.0, std::max(m_playback->duration(), 1.0));
    emit timeChanged();
}

// Transport.

QString PlayerScreenModel::backLabel() const
{
    return QStringLiteral("Back %1 seconds").arg(wholeSeconds(seekStepSeconds(m_settings)));
}

QString PlayerScreenModel::forwardLabel() const
{
    return QStringLiteral("Forward %1 seconds").arg(wholeSeconds(seekStepSeconds(m_settings)));
}

void PlayerScreenModel::togglePlayPause()
{
    if (!playEnabled())
        return;
    noteActivity();
    if (isPlaying()) {
        m_playback->viewerPause();
        return;
    }
    // The chosen rate is given to the player again on each resume, ahead of the play call.
    m_player->setRate(m_rate);
    m_playback->viewerPlay();
}

void PlayerScreenModel::jump(bool forward)
{
    noteActivity();
    const double step = seekStepSeconds(m_settings);
    // Going back 10 seconds from position 4 gives 0, not -6. No upper limit is applied here.
    m_playback->viewerSeek(std::max(m_playback->position() + (forward ? step : -step), 0.0));
}

void PlayerScreenModel::toggleMute()
{
    noteActivity();
    m_muted = !m_muted;
    m_player->setMuted(m_muted);
    emit mutedChanged();
}

bool PlayerScreenModel::sleepTimerSet() const
{
    return m_playback->sleepDeadline().has_value();
}

QString PlayerScreenModel::sleepLabel() const
{
    return sleepTimerSet() ? QStringLiteral("Sleep timer, on") : QStringLiteral("Sleep timer");
}

void PlayerScreenModel::toggleSleepTimer()
{
    // A second press clears the timer rather than extending it.
    if (sleepTimerSet())
        m_playback->setSleepTimer(std::nullopt);
    else
        m_playback->setSleepTimer(sleepTimerSeconds);
}

void PlayerScreenModel::playNext()
{
    noteActivity();
    m_playback->playNext();
}

void PlayerScreenModel::requestOptions()
{
    noteActivity();
    m_optionsSheet.present();
    // Presenting the sheet may already have set this through presentedChanged; the equality test
    // in setOptionsShown() then makes the call a no-op.
    setOptionsShown(true);
    emit optionsRequested();
}

QUrl PlayerScreenModel::serviceBase() const
{
    return QUrl(serviceBaseUrl());
}

void PlayerScreenModel::setOptionsShown(bool shown)
{
    if (shown == m_optionsShown)
        return;
    // The flag changes before the sheet is dismissed. Dismissing leads back here through
    // presentedChanged with the same value, and the test at the top ends that second round.
    m_optionsShown = shown;
    if (!shown && m_optionsSheet.isPresented())
        m_optionsSheet.dismiss();
    emit optionsShownChanged();
    refreshChrome();
}

void PlayerScreenModel::close()
{
    // Everything is stopped before the signal goes out. The presenter receives it through a queued
    // connection, so this object is not retired in the middle of the call.
    finish();
    emit closeRequested();
}

void PlayerScreenModel::escape()
{
    // Escape is first offered to the window state, and the player closes only when leave() reports
    // that there was nothing to leave.
    if (!m_windowState.leave())
        close();
}

void PlayerScreenModel::closeForGuard()
{
    m_episodeEnd->cancelAutoNext();
    close();
}

double PlayerScreenModel::videoWidth() const
{
    return m_player->videoSize().width();
}

double PlayerScreenModel::videoHeight() const
{
    return m_player->videoSize().height();
}

void PlayerScreenModel::togglePictureInPicture()
{
    // Only the flag and its signal live here; whoever draws the picture has to act on them.
    m_pictureInPicture = !m_pictureInPicture;
    emit pictureInPictureChanged();
}

void PlayerScreenModel::leavePictureInPicture()
{
    // finish() calls this unconditionally, so the signal is kept for when the mode was really on.
    if (!m_pictureInPicture)
        return;
    m_pictureInPicture = false;
    emit pictureInPictureChanged();
}

void PlayerScreenModel::updateAudioRoutes()
{
    // The system's choice first, then every output the player found; the one in use is ticked.
    const QString current = m_player->audioOutput();
    QList<MenuAction> actions;
    const auto add = [&](const QString &name, const QString &description) {
        MenuAction action;
        action.key = name;
        // An output without a description is listed under its raw name.
        action.text = description.isEmpty() ? name : description;
        action.symbol = name == current ? QStringLiteral("checkmark") : QStringLiteral("hifispeaker.fill");
        actions.append(action);
    };
    add(QStringLiteral("auto"), QStringLiteral("Automatic"));
    for (const MediaPlayer::AudioOutput &output : m_player->audioOutputs()) {
        // The player may report "auto" itself; it already heads the list and would otherwise
        // appear twice.
        if (output.name != u"auto")
            add(output.name, output.description);
    }
    m_audioRoutes.setActions(actions);
}

// Chrome.

void PlayerScreenModel::refreshChrome()
{
    // Eligibility is worked out afresh from all its inputs, so code that changes one of them has
    // to call this afterwards. Assistive tools are the exception: their state is merely read at
    // the next refresh.
    const bool eligible = m_playback->phase() == PlaybackPhase::Playing && !m_scrubbing && !m_optionsShown
        && !m_guard->isAsking() && !QAccessible::isActive() && m_sceneActive;
    m_chrome->setEligible(eligible);
    // Each refresh also brings the controls into view, whatever the eligibility came out as.
    m_chrome->show();
}

void PlayerScreenModel::toggleChrome()
{
    noteActivity();
    m_chrome->toggle();
}

void PlayerScreenModel::revealChrome()
{
    // Unlike touchControls(), this shows the controls without telling the guard that the viewer is
    // there.
    m_chrome->show();
}

void PlayerScreenModel::touchControls()
{
    noteActivity();
    m_chrome->show();
}

void PlayerScreenModel::noteActivity()
{
    m_guard->noteActivity();
}

void PlayerScreenModel::handlePhaseChange()
{
    refreshChrome();
    emit phaseStateChanged();
    // The skip prompt and the scrubber's enabled state depend on the phase too, so the time group
    // is announced even though the position may not have moved.
    emit timeChanged();
}

void PlayerScreenModel::continueWatching()
{
    m_guard->reset();
    m_guard->noteActivity();
    // Comes after the guard is reset, so the episode end resumes with the question already
    // settled.
    m_episodeEnd->resumeAfterGuard();
}

void PlayerScreenModel::stopWatching()
{
    m_guard->reset();
    m_guard->noteActivity();
    m_episodeEnd->cancelAutoNext();
    // The screen stays open on the paused picture, whereas a guard that times out closes it
    // through closeForGuard().
    if (isPlaying())
        m_player->pause();
}

} // namespace orvane

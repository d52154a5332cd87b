/*
 * Turns taps, pans and volume steps into seeks, levels and window or control changes, and shows
 * the matching display. A pan picks its kind in panBegan, which also stores the starting value;
 * panMoved works from that value, and panEnded commits a scrub. Delayed work runs in one task
 * scope, while the pending tap and the display's clearing each have a stop source of their own, so
 * one can be cancelled without the other.
 */
#include "player_gestures.h"

#include "app/playback/either_stop.h"
#include "app/playback/playback.h"
#include "app/playback/playback_preferences.h"
#include "app/playback/watch_guard.h"
#include "app/player/player_chrome_state.h"
#include "app/player/player_rules.h"
#include "app/player/player_window_state.h"
#include "platform/clock.h"
#include "platform/media_player.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace orvane {

PlayerGestures::PlayerGestures(Services services, QObject *parent) : QObject(parent), m_services(services) {}

PlayerGestures::~PlayerGestures()
{
    stop();
}

void PlayerGestures::stop()
{
    m_tapStop.request_stop();
    m_hudStop.request_stop();
    m_scope.cancelAll();
}

void PlayerGestures::cancelTap()
{
    m_tapStop.request_stop();
    m_tapStop = std::stop_source();
}

// The toggle waits out the platform's double-click interval. With 400 ms, a second tap at 250 ms
// reaches doubleTapped or doubleClicked, which cancels the wait, so the controls do not flicker
// before a seek or a full-screen switch.
void PlayerGestures::tapped()
{
    cancelTap();
    const std::chrono::milliseconds window(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    m_scope.start([this, window, own = m_tapStop.get_token()](std::stop_token scope) -> QCoro::Task<> {
        const EitherStop stop(scope, own);
        co_await m_services.clock.sleepAtLeast(window, stop.token());
        m_services.guard.noteActivity();
        m_services.chrome.toggle();
    });
}

void PlayerGestures::doubleClicked()
{
    cancelTap();
    m_services.windowState.toggle();
}

void PlayerGestures::doubleTapped(double x, double width)
{
    cancelTap();
    // The exact middle counts as forward: in a width of 800, x = 400 jumps ahead and 399 jumps
    // back.
    seekBy(x >= width / 2);
}

void PlayerGestures::seekBy(bool forward)
{
    m_services.guard.noteActivity();
    const double step = seekStepSeconds(m_services.settings);
    const QString text = (forward ? u'+' : u'-') + QString::number(qint64(step));
    m_flashText = text;
    emit flashChanged();
    Playback &playback = m_services.playback;
    // Held at 0 from below, so a jump of 10 back from second 4 lands on the start. The upper end
    // is not limited here.
    playback.viewerSeek(std::max(playback.position() + (forward ? step : -step), 0.0));
    // Each flash clears only its own text, so quick taps keep it up until the last one's time is over.
    m_scope.start([this, text](std::stop_token stop) -> QCoro::Task<> {
        co_await m_services.clock.sleepAtLeast(flashClearDelay, stop);
        if (m_flashText == text) {
            m_flashText.reset();
            emit flashChanged();
        }
    });
}

void PlayerGestures::panBegan(double translationX, double translationY, double x, double width)
{
    // The direction is decided once, at the start, and holds until the pan ends.
    if (std::abs(translationY) > std::abs(translationX)) {
        const bool leftHalf = x < width / 2;
        m_pan = leftHalf ? Pan::Brightness : Pan::Volume;
        // Later moves are applied to this starting level, not to the one set last, so the steps of
        // a long pan do not pile up.
        m_levelAnchor = leftHalf ? m_brightness : m_volume;
        return;
    }
    // The test above is strict, so a pan with equal parts sideways and upright scrubs.
    m_pan = Pan::Scrub;
    scrubStart();
}

void PlayerGestures::panMoved(double translationX, double translationY)
{
    switch (m_pan) {
    case Pan::Scrub:
        scrubTo(translationX);
        break;
    case Pan::Brightness:
        m_brightness = panLevel(m_levelAnchor, translationY);
        emit brightnessChanged();
        showHud(Hud::Brightness, m_brightness, {});
        break;
    case Pan::Volume:
        setVolume(panLevel(m_levelAnchor, translationY));
        showHud(Hud::Volume, m_volume, {});
        break;
    case Pan::None:
        break;
    }
}

void PlayerGestures::panEnded()
{
    // Only a scrub has something to commit; the levels took effect while moving. Resetting the
    // kind makes panMoved ignore moves until the next panBegan.
    if (m_pan == Pan::Scrub)
        scrubEnd();
    m_pan = Pan::None;
}

void PlayerGestures::scrubStart()
{
    m_services.guard.noteActivity();
    m_scrubAnchor = m_services.playback.position();
    // Starting the preview at the current position means that a pan which ends without a move
    // seeks to where it began.
    m_scrubPreview = m_scrubAnchor;
}

// Changes only the preview and its text. The playback is not asked to seek until scrubEnd, so
// dragging does not cause a seek for every move.
void PlayerGestures::scrubTo(double translationX)
{
    m_scrubPreview = scrubTarget(m_scrubAnchor, translationX, m_services.playback.duration());
    showHud(Hud::Seek, 0, playerTimeText(m_scrubPreview));
}

void PlayerGestures::scrubEnd()
{
    m_services.guard.noteActivity();
    m_services.playback.viewerSeek(m_scrubPreview);
    // Replaces the longer delay that the last scrubTo armed, so the display goes 500 ms after
    // release.
    clearHudAfter(hudClearAfterScrub);
}

void PlayerGestures::stepVolume(bool up)
{
    // The clamp keeps a step inside the range: 0.95 up gives 1, and 0.05 down gives 0.
    const double level = std::clamp(m_volume + (up ? keyVolumeStep : -keyVolumeStep), 0.0, 1.0);
    setVolume(level);
    showHud(Hud::Volume, level, {});
}

void PlayerGestures::setVolume(double level)
{
    m_volume = level;
    m_services.player.setVolume(level);
    emit volumeChanged();
}

QString PlayerGestures::hudKind() const
{
    switch (m_hud) {
    case Hud::Seek:
        return QStringLiteral("seek");
    case Hud::Volume:
        return QStringLiteral("volume");
    case Hud::Brightness:
        return QStringLiteral("brightness");
    }
    return {};
}

QString PlayerGestures::hudSymbol() const
{
    switch (m_hud) {
    case Hud::Seek:
        return QStringLiteral("forward.fill");
    case Hud::Volume:
        // A small threshold instead of 0, because steps of 0.1 are not exact in binary: ten of
        // them down from 1 leave about 1.4e-16, which should still show as muted.
        return m_hudLevel <= 0.01 ? QStringLiteral("speaker.slash.fill") : QStringLiteral("speaker.wave.2.fill");
    case Hud::Brightness:
        return QStringLiteral("sun.max.fill");
    }
    return {};
}

void PlayerGestures::showHud(Hud kind, double level, QString text)
{
    m_hud = kind;
    m_hudShown = true;
    m_hudLevel = level;
    m_hudText = std::move(text);
    emit hudChanged();
    clearHudAfter(hudClearDelay);
}

void PlayerGestures::clearHudAfter(std::chrono::milliseconds delay)
{
    // Each call replaces the pending clearing. With the 1300 ms delay, moves at 0 and 1000 ms hide
    // the display at 2300 ms, not at 1300.
    m_hudStop.request_stop();
    m_hudStop = std::stop_source();
    m_scope.start([this, delay, own = m_hudStop.get_token()](std::stop_token scope) -> QCoro::Task<> {
        const EitherStop stop(scope, own);
        co_await m_services.clock.sleepAtLeast(delay, stop.token());
        m_hudShown = false;
        emit hudChanged();
    });
}

} // namespace orvane

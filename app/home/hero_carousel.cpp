/*
 * Keeps the index of the hero title on show and changes it by arrows, swipes and a timed rotation.
 * Changes of the index go through setSlide(), which signals only a real change, while the texts
 * and artwork are derived from anime() on request. A drag is stored twice: as raw travel, which
 * decides about paging at the end, and as the card's offset, which also pauses the rotation while
 * it is not zero.
 */
#include "hero_carousel.h"

#include "app/client/anime_list_model.h"
#include "app/theme/layout_preferences.h"
#include "platform/clock.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

constexpr double swipeThreshold = 45;
// With a vertical travel of 40 the horizontal one must exceed 48 before the card follows.
constexpr double horizontalDominance = 1.2;

} // namespace

double heroHeight(bool compactHeight, bool widePhone)
{
    if (compactHeight)
        return 300;
    return widePhone ? 380 : 430;
}

double heroTiltProgress(double drag, bool tiltActive)
{
    if (!tiltActive || !std::isfinite(drag))
        return 0;
    // Full tilt is reached at a drag of 90 in either direction; 45 gives 0.5.
    return std::min(std::abs(drag) / 90.0, 1.0);
}

double heroTiltAngle(double drag, bool tiltActive)
{
    if (!tiltActive || drag == 0 || !std::isfinite(drag))
        return 0;
    // One degree per 30 of drag, so 60 gives 2 degrees and anything past 120 stays at 4.
    return std::clamp(drag, -120.0, 120.0) / 30.0;
}

HeroCarousel::HeroCarousel(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) {}

void HeroCarousel::setTitles(const QList<Anime> &trending)
{
    const qsizetype before = m_titles.size();
    // Taken before the list is replaced, so that slideChanged goes out only when the visible title
    // really differs.
    const Anime shown = anime();
    m_titles = trending;
    emit titlesChanged();
    if (anime() != shown)
        emit slideChanged();
    // A refreshed list of equal length leaves the rotation's rhythm alone.
    if (m_titles.size() != before)
        restart();
}

void HeroCarousel::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    restart();
}

Anime HeroCarousel::anime() const
{
    if (m_titles.isEmpty())
        return {};
    return m_titles[std::min<qsizetype>(m_slide, m_titles.size() - 1)];
}

QString HeroCarousel::artwork() const
{
    const Anime shown = anime();
    return shown.banner.value_or(shown.cover.value_or(QUrl())).toString();
}

QString HeroCarousel::scoreText() const
{
    return orvane::scoreText(anime().score);
}

QString HeroCarousel::yearText() const
{
    const Anime shown = anime();
    return shown.year ? QString::number(*shown.year) : QString();
}

QString HeroCarousel::synopsis() const
{
    return cleanSynopsis(anime().synopsis);
}

void HeroCarousel::setSlide(int slide)
{
    if (slide == m_slide)
        return;
    m_slide = slide;
    emit slideChanged();
}

void HeroCarousel::previous()
{
    const int n = count();
    // Adding n - 1 steps back without a negative remainder: from slide 0 of 4 it gives 3.
    setSlide(n < 1 ? 0 : (m_slide + n - 1) % n);
}

void HeroCarousel::next()
{
    const int n = count();
    setSlide((m_slide + 1) % (n < 2 ? 1 : n));
}

void HeroCarousel::step(int by)
{
    const int n = count();
    // C++ remainders keep the sign, so n is added and reduced again: -1 from slide 0 of 6 becomes
    // 5.
    if (n > 1 && by != 0)
        setSlide(((m_slide + by) % n + n) % n);
}

void HeroCarousel::dragMoved(double dx, double dy)
{
    // The travel is stored before the direction test, so dragEnded() judges the final travel even
    // if the card stopped following.
    m_travelX = dx;
    m_travelY = dy;
    if (!std::isfinite(dx) || !std::isfinite(dy) || std::abs(dx) <= horizontalDominance * std::abs(dy))
        return; // a mainly vertical drag scrolls the page and leaves the card where it was
    if (dx != m_drag) {
        m_drag = dx;
        emit dragChanged();
    }
}

void HeroCarousel::dragEnded()
{
    // Paging has to come first, because dragCancelled() clears the travel.
    step(horizontalSwipeStep(m_travelX, m_travelY, swipeThreshold));
    dragCancelled();
}

void HeroCarousel::dragCancelled()
{
    m_travelX = 0;
    m_travelY = 0;
    if (m_drag != 0) {
        m_drag = 0;
        emit dragChanged();
    }
}

void HeroCarousel::rotate()
{
    if (interacting())
        return; // a tick during a drag is skipped, not delayed
    // The list may have emptied since the tick was planned: nothing to turn to.
    const int n = count();
    if (n == 0)
        return;
    setSlide((m_slide + 1) % n);
}

void HeroCarousel::restart()
{
    // The old task is cancelled before a new one starts, so two rotations never turn the card
    // together.
    m_rotation.cancelAll();
    if (m_running)
        m_rotation.start([this](std::stop_token stop) { return rotation(stop); });
}

QCoro::Task<> HeroCarousel::rotation(std::stop_token stop)
{
    const int n = int(m_titles.size());
    // Pulls the slide back into range after the list shrank: with 3 titles the last slide is 2,
    // with 9 it is 5 because of the limit.
    setSlide(std::min(m_slide, n == 0 ? 0 : std::min(n, heroTitleLimit) - 1));
    if (n < 2)
        co_return;
    // The rhythm runs from the start of the task: paging by hand does not put the next turn off.
    for (;;) {
        co_await m_clock.sleepAtLeast(heroRotationPeriod, stop);
        rotate();
    }
}

} // namespace orvane

// The hero carousel: paging by hand and by swipe, the ten-second rotation on a manual clock, and the tilt.

#include "app/home/hero_carousel.h"
#include "platform/clock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace orvane;
using namespace std::chrono_literals;

namespace {

QList<Anime> titles(int count)
{
    QList<Anime> list;
    for (int i = 1; i <= count; ++i) {
        Anime anime;
        anime.id = i;
        anime.title = QStringLiteral("Trending %1").arg(i);
        list.append(anime);
    }
    return list;
}

// Lets woken sleepers resume: they come back on a later turn of the event loop.
void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}

void tick(ManualClock &clock, std::chrono::milliseconds by = heroRotationPeriod)
{
    clock.advance(by);
    settle();
}

} // namespace

TEST(Hero, PagesAmongTheFirstSixTitles)
{
    ManualClock clock;
    HeroCarousel hero(clock);
    hero.setTitles(titles(10));
    EXPECT_EQ(hero.count(), 6);
    hero.previous();
    EXPECT_EQ(hero.slide(), 5);
    EXPECT_EQ(hero.anime().id, 6);
    hero.next();
    EXPECT_EQ(hero.slide(), 0);
    hero.step(-1);
    EXPECT_EQ(hero.slide(), 5);

    HeroCarousel single(clock);
    single.setTitles(titles(1));
    single.next();
    single.previous();
    single.dragMoved(-80, 0);
    single.dragEnded();
    EXPECT_EQ(single.slide(), 0);
    EXPECT_EQ(single.count(), 1);
}

TEST(Hero, ASwipePagesWhenLongAndMainlyHorizontal)
{
    const struct
    {
        double dx, dy;
        int slide;
    } cases[] = {
        {-40, 0, 0},  // too short
        {-60, 10, 1}, // to the left: the next title
        {-60, 55, 0}, // too steep
        {60, 5, 5},   // to the right: the previous one, around the end
    };
    ManualClock clock;
    for (const auto &c : cases) {
        HeroCarousel hero(clock);
        hero.setTitles(titles(6));
        hero.dragMoved(c.dx, c.dy);
        hero.dragEnded();
        EXPECT_EQ(hero.slide(), c.slide) << c.dx << "," << c.dy;
        EXPECT_FALSE(hero.interacting());
    }
}

TEST(Hero, RotatesEveryTenSecondsWhileRunningAndSkipsATickDuringADrag)
{
    ManualClock clock;
    HeroCarousel hero(clock);
    hero.setTitles(titles(3));
    tick(clock);
    EXPECT_EQ(hero.slide(), 0) << "not running: no rotation";

    // The system may end a plain sleep early; the rotation waits its whole period all the same.
    clock.setCoarseEarliness(0.05);
    hero.setRunning(true);
    tick(clock, 9900ms);
    EXPECT_EQ(hero.slide(), 0);
    tick(clock, 100ms);
    EXPECT_EQ(hero.slide(), 1);

    hero.dragMoved(-20, 2); // held across the next mark
    EXPECT_TRUE(hero.interacting());
    tick(clock);
    EXPECT_EQ(hero.slide(), 1);
    hero.dragCancelled();
    tick(clock);
    EXPECT_EQ(hero.slide(), 2);
    tick(clock);
    EXPECT_EQ(hero.slide(), 0);

    hero.setRunning(false);
    tick(clock);
    EXPECT_EQ(hero.slide(), 0);
    EXPECT_EQ(clock.sleepers(), 0);
}

TEST(Hero, AShrinkingListRestartsTheRotationWithTheSlideInRange)
{
    ManualClock clock;
    HeroCarousel hero(clock);
    hero.setTitles(titles(6));
    hero.previous();
    ASSERT_EQ(hero.slide(), 5);
    hero.setTitles(titles(3));
    // Until the rotation runs, the last title shows.
    EXPECT_EQ(hero.anime().id, 3);
    hero.setRunning(true);
    settle();
    EXPECT_EQ(hero.slide(), 2);

    // One title: no rotation at all.
    hero.setTitles(titles(1));
    settle();
    EXPECT_EQ(hero.slide(), 0);
    EXPECT_EQ(clock.sleepers(), 0);
}

TEST(Hero, ATickThatFindsTheListEmptyChangesNothing)
{
    ManualClock clock;
    HeroCarousel hero(clock);
    hero.setTitles(titles(4));
    hero.next();
    hero.setTitles({});
    hero.rotate();
    EXPECT_EQ(hero.slide(), 1);
    EXPECT_FALSE(hero.present());
}

TEST(Hero, TiltFollowsTheDragOnlyWhileTiltIsOn)
{
    EXPECT_DOUBLE_EQ(heroTiltAngle(60, true), 2.0);
    EXPECT_DOUBLE_EQ(heroTiltAngle(-500, true), -4.0);
    EXPECT_DOUBLE_EQ(heroTiltAngle(60, false), 0.0);
    EXPECT_DOUBLE_EQ(heroTiltProgress(45, true), 0.5);
    EXPECT_DOUBLE_EQ(heroTiltProgress(-200, true), 1.0);
    EXPECT_DOUBLE_EQ(heroTiltProgress(45, false), 0.0);
    EXPECT_DOUBLE_EQ(heroHeight(true, true), 300);
    EXPECT_DOUBLE_EQ(heroHeight(false, true), 380);
    EXPECT_DOUBLE_EQ(heroHeight(false, false), 430);
}

TEST(Hero, ShowsTheSynopsisWithoutMarkupAndItsBreaksAsBreaks)
{
    EXPECT_EQ(cleanSynopsis(QStringLiteral("<i>Tom</i> &amp; Jerry&#039;s &quot;day&quot;.<br>Then night")),
              QStringLiteral("Tom & Jerry's \"day\".\nThen night"));
    // Only these three entities, in this order: "&amp;quot;" becomes "&quot;" and then a quote.
    EXPECT_EQ(cleanSynopsis(QStringLiteral("&lt; &amp;quot;")), QStringLiteral("&lt; \""));
}

// The Smart Queue room's side: the delivered lines in plain character order and at most twenty, the row
// menu's actions for the entry it opens on, what assistive tools call a row, the swipes from either edge, a
// drop's place and the keyboard's moves, and that an action on an entry that has left the queue changes
// nothing.

#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/credits/credit_store.h"
#include "app/lab-screens/queue_screen.h"
#include "app/lab/queue_store.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class QueueRoom : public ::testing::Test
{
protected:
    Settings settings{QString()};
    ManualClock clock;
    AnimeLibrary library{settings, clock};
    CreditStore credits{settings, clock, library};
    Queue15Store store{settings, clock};
    QueueScreen screen{{store, credits}};

    QStringList titles()
    {
        QStringList result;
        for (const QueueEntryRow &row : screen.entries()->items())
            result << row.title;
        return result;
    }
    QString rowText(int row, const QByteArray &role)
    {
        QueueEntryList &entries = *screen.entries();
        return entries.index(row).data(entries.roleNames().key(role)).toString();
    }
    QStringList actionTexts()
    {
        QStringList result;
        for (const MenuAction &action : screen.rowActions()->actions())
            result << action.text + (action.enabled ? QString() : QStringLiteral(" (off)"));
        return result;
    }
};

} // namespace

TEST(QueueDelivered, TheFirstTwentyKeysInCharacterOrderReadAsSeriesAndEpisode)
{
    EXPECT_EQ(deliveredLines({u"2#1"_qs, u"10#3"_qs, u"21#5"_qs}),
              (QStringList{u"10 \u00b7 episode 3"_qs, u"2 \u00b7 episode 1"_qs, u"21 \u00b7 episode 5"_qs}));
    QSet<QString> many;
    for (int series = 1; series <= 25; ++series)
        many.insert(QString::number(series) + QStringLiteral("#1"));
    const QStringList lines = deliveredLines(many);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.first(), u"1 \u00b7 episode 1");
    EXPECT_EQ(lines.at(1), u"10 \u00b7 episode 1");
    EXPECT_EQ(lines.last(), u"4 \u00b7 episode 1"); // "#" sorts before every digit
}

TEST_F(QueueRoom, SeedsFromTheLedgerAndShowsTheFigures)
{
    EXPECT_EQ(screen.estimatedText(), u"0m");
    EXPECT_FALSE(screen.hasNext());
    credits.recordWatch(7, QStringLiteral("Seven"), 3, false, 600, 0);
    credits.recordWatch(9, QStringLiteral("Nine"), 1, true, 600, 0);
    screen.seed();
    EXPECT_EQ(titles(), (QStringList{u"Seven"_qs, u"Nine"_qs}));
    EXPECT_EQ(screen.countText(), u"2");
    EXPECT_EQ(screen.seriesText(), u"2");
    EXPECT_EQ(screen.estimatedText(), u"48m");
    EXPECT_EQ(screen.nextEpisodeText(), u"Episode 4");
    screen.markNextWatched();
    EXPECT_EQ(screen.nextTitle(), u"Nine");
    EXPECT_EQ(screen.delivered(), QStringList{u"7 \u00b7 episode 4"_qs});
}

TEST_F(QueueRoom, TheRowMenuOffersTheEntrysOwnActionsAndActsOnItsId)
{
    credits.recordWatch(1, QStringLiteral("One"), 1, false, 600, 0);
    credits.recordWatch(2, QStringLiteral("Two"), 1, false, 600, 0);
    credits.recordWatch(3, QStringLiteral("Three"), 1, false, 600, 0);
    screen.seed();
    MenuModel &menu = *screen.rowActions();
    EXPECT_EQ(actionTexts(), (QStringList{u"Pin"_qs, u"Remove"_qs})); // what a trailing swipe shows

    const QString first = screen.entries()->at(0).id;
    menu.openAt(0, 0, first);
    EXPECT_EQ(actionTexts(),
              (QStringList{u"Watched"_qs, u"Remove"_qs, u"Pin"_qs, u"Move up (off)"_qs, u"Move down"_qs}));
    menu.trigger(QueueScreen::downAction);
    EXPECT_EQ(titles(), (QStringList{u"Two"_qs, u"One"_qs, u"Three"_qs}));
    menu.close();
    EXPECT_EQ(actionTexts(), (QStringList{u"Pin"_qs, u"Remove"_qs}));

    const QString last = screen.entries()->at(2).id;
    menu.openAt(0, 0, last);
    menu.trigger(QueueScreen::pinAction);
    menu.close();
    EXPECT_EQ(titles(), (QStringList{u"Three"_qs, u"Two"_qs, u"One"_qs}));
    menu.openAt(0, 0, last);
    EXPECT_EQ(actionTexts().at(2), u"Unpin");
    menu.close();
    // Assistive tools hear the pin with the row, and the delete control names its entry.
    EXPECT_EQ(rowText(0, "accessibleName"), u"Three, Episode 2, pinned");
    EXPECT_EQ(rowText(1, "accessibleName"), u"Two, Episode 2");
    EXPECT_EQ(rowText(0, "deleteName"), u"Delete Three");

    // A drop lands the row where it was let go, either way.
    screen.moveRow(0, 2);
    EXPECT_EQ(titles(), (QStringList{u"Two"_qs, u"One"_qs, u"Three"_qs}));
    screen.moveRow(2, 0);
    EXPECT_EQ(titles(), (QStringList{u"Three"_qs, u"Two"_qs, u"One"_qs}));
    screen.moveRow(1, 7);
    EXPECT_EQ(titles(), (QStringList{u"Three"_qs, u"Two"_qs, u"One"_qs}));

    // A full swipe on a row that has meanwhile gone changes nothing; the menu stays shut for it.
    const QString gone = screen.entries()->at(1).id;
    screen.removeRow(1);
    menu.trigger(QueueScreen::watchedAction, gone);
    EXPECT_EQ(titles(), (QStringList{u"Three"_qs, u"One"_qs}));
    EXPECT_TRUE(store.played().isEmpty());
    menu.openAt(0, 0, gone);
    EXPECT_FALSE(menu.isOpen());
}

TEST_F(QueueRoom, SwipesFromEitherEdgeDropsAndTheKeyboardActOnTheirEntry)
{
    credits.recordWatch(1, QStringLiteral("One"), 1, false, 600, 0);
    credits.recordWatch(2, QStringLiteral("Two"), 1, false, 600, 0);
    credits.recordWatch(3, QStringLiteral("Three"), 1, false, 600, 0);
    screen.seed();
    MenuModel &trailing = *screen.rowActions();
    MenuModel &leading = *screen.leadingActions();
    const QString one = screen.entries()->at(0).id, three = screen.entries()->at(2).id;

    // The trailing swipe names the pin of the row being swiped, and a full swipe removes it.
    trailing.beginSwipe(three);
    trailing.trigger(QueueScreen::pinAction, three);
    EXPECT_EQ(titles(), (QStringList{u"Three"_qs, u"One"_qs, u"Two"_qs}));
    EXPECT_EQ(actionTexts(), (QStringList{u"Unpin"_qs, u"Remove"_qs}));
    trailing.beginSwipe(one);
    EXPECT_EQ(actionTexts(), (QStringList{u"Pin"_qs, u"Remove"_qs}));
    EXPECT_EQ(trailing.swipeAction(), QueueScreen::removeAction);

    // The leading swipe holds "Watched" alone, which a full swipe performs: the key is delivered.
    ASSERT_EQ(leading.actions().size(), 1);
    EXPECT_EQ(leading.actions().first().text, u"Watched");
    leading.trigger(leading.swipeAction(), one);
    EXPECT_EQ(titles(), (QStringList{u"Three"_qs, u"Two"_qs}));
    EXPECT_EQ(screen.delivered(), QStringList{u"1 \u00b7 episode 2"_qs});

    // A row let go past either end goes to that end; Alt with an arrow moves it by one, and stays at an end.
    screen.dropRow(three, 7);
    EXPECT_EQ(titles(), (QStringList{u"Two"_qs, u"Three"_qs}));
    screen.dropRow(three, -9);
    EXPECT_EQ(titles(), (QStringList{u"Three"_qs, u"Two"_qs}));
    EXPECT_FALSE(screen.handleRowKey(three, Qt::Key_Down, Qt::NoModifier));
    EXPECT_EQ(titles(), (QStringList{u"Three"_qs, u"Two"_qs}));
    EXPECT_TRUE(screen.handleRowKey(three, Qt::Key_Down, Qt::AltModifier));
    EXPECT_EQ(titles(), (QStringList{u"Two"_qs, u"Three"_qs}));
    EXPECT_TRUE(screen.handleRowKey(three, Qt::Key_Down, Qt::AltModifier));
    EXPECT_EQ(titles(), (QStringList{u"Two"_qs, u"Three"_qs}));
}

// The lab hub over a ledger of its own: its figures at zero and as the ledger changes, rows only for the
// rooms whose screen exists and always in the table's order, rooms read from text exactly, and the rooms'
// stores made once, kept, and read again after the lab's keys are erased without writing them back.

#include "test_support.h"

#include "app/client/anime_library.h"
#include "app/credits/credit_store.h"
#include "app/lab-screens/lab_hub_screen.h"
#include "app/lab/lab_stores.h"
#include "app/lab/lab_tools.h"
#include "app/lab/taste_store.h"
#include "platform/clock.h"
#include "platform/settings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class LabHubTest : public testing::Test
{
protected:
    QStringList rowValues(const LabHubScreen &hub) const
    {
        QStringList values;
        for (const LabRoomRow &row : const_cast<LabHubScreen &>(hub).rooms()->items())
            values << row.rawValue;
        return values;
    }

    Settings settings{QString()};
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    AnimeLibrary library{settings, clock};
    CreditStore credits{settings, clock, library};
    QStringList opened;
};

} // namespace

TEST_F(LabHubTest, FiguresStartAtZeroAndFollowTheLedger)
{
    LabHubScreen hub({credits, [](const QString &) { return true; }, {}});
    EXPECT_EQ(hub.balanceText(), QStringLiteral("0"));
    EXPECT_EQ(hub.watchedText(), QStringLiteral("0m"));
    EXPECT_EQ(hub.streakText(), QStringLiteral("0d"));
    EXPECT_EQ(LabHubScreen::countText(), QStringLiteral("\u00b7 150 tools"));
    EXPECT_EQ(LabHubScreen::version(), QStringLiteral("1.5.0"));

    QSignalSpy figures(&hub, &LabHubScreen::figuresChanged);
    credits.earn(42, QStringLiteral("test"));
    credits.recordWatch(7, QStringLiteral("Seven"), 1, false, 5400, 0);
    EXPECT_GE(figures.count(), 2);
    EXPECT_EQ(hub.balanceText(), QString::number(credits.balance()));
    EXPECT_EQ(hub.watchedText(), QStringLiteral("1.5h"));
    EXPECT_EQ(hub.streakText(), QString::number(credits.streakDays()) + u'd');
}

TEST_F(LabHubTest, RowsAreTheRoomsThatExistInTheTablesOrder)
{
    // The tool counts of the table add up to the header's fixed figure.
    int total = 0;
    for (const Lab15::ToolInfo &tool : Lab15::tools())
        total += tool.toolCount;
    EXPECT_EQ(total, Lab15::totalTools);

    const QSet<QString> built{QStringLiteral("LabHealth"), QStringLiteral("LabTaste"),
                              QStringLiteral("LabTimeMachine")};
    LabHubScreen hub({credits, [&](const QString &name) { return built.contains(name); },
                      [&](const QString &name) { opened << name; }});
    EXPECT_EQ(rowValues(hub), (QStringList{"timed", "taste", "health"}));
    hub.open(QStringLiteral("taste"));
    hub.open(QStringLiteral("queue")); // a room with no row opens nothing
    EXPECT_EQ(opened, QStringList{QStringLiteral("LabTaste")});

    LabHubScreen none({credits, [](const QString &) { return false; }, {}});
    EXPECT_TRUE(rowValues(none).isEmpty());
}

TEST(LabTools, RoomsAreReadFromTheirExactRawValue)
{
    EXPECT_EQ(Lab15::toolFromText(QStringLiteral("queue")), Lab15::Tool::queue);
    EXPECT_EQ(Lab15::toolFromText(QStringLiteral("shortcuts")), Lab15::Tool::shortcuts);
    for (const char *text : {"Queue", "queue ", "", "QUEUE", "timeMachine"})
        EXPECT_EQ(Lab15::toolFromText(QString::fromLatin1(text)), std::nullopt) << text;
}

TEST(LabStoresTest, EachStoreIsMadeOnceAndReadsItsKeysAgainAfterTheReset)
{
    Settings settings{QString()};
    ManualClock clock;
    LabStores stores(settings, clock);
    EXPECT_FALSE(stores.hasTaste());
    Taste15Store &taste = stores.taste();
    EXPECT_TRUE(stores.hasTaste());
    EXPECT_EQ(&stores.taste(), &taste);

    taste.setMood(Taste15Mood::dark);
    taste.adjustWeight(QStringLiteral("Action"), 2);
    taste.setExcludeWatched(false);
    taste.savePreset(1);
    settings.setInteger(QStringLiteral("lab15.storage.capMB"), 512);

    // The reset erases the lab's keys but the storage room's own two; the stores then read what is left.
    for (const QString &key : settings.keys()) {
        if (key.startsWith(u"lab15.") && key != u"lab15.storage.capMB" && key != u"lab15.storage.autoClean")
            settings.remove(key);
    }
    QSignalSpy changed(&taste, &Taste15Store::changed);
    stores.reloadAll();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(taste.mood(), Taste15Mood::any);
    EXPECT_TRUE(taste.weights().isEmpty());
    EXPECT_TRUE(taste.excludeWatched());
    EXPECT_FALSE(taste.hasPreset(1));
    // Nothing erased came back.
    QStringList lab;
    for (const QString &key : settings.keys()) {
        if (key.startsWith(u"lab15."))
            lab << key;
    }
    EXPECT_EQ(lab, QStringList{QStringLiteral("lab15.storage.capMB")});
}

// The Service Health room's side: what it shows before any run, while a run is under way and after a
// failing one; the coverage rows over no titles and some; the copy button; and the check on open, which
// runs only with the setting on and no run recorded, and stops with the room.

#include "standin_process.h"
#include "test_support.h"

#include "app/lab-screens/health_screen.h"
#include "app/lab/health_store.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

QStringList rowTexts(const HealthProbeList &rows, const char *role)
{
    QStringList texts;
    const int key = rows.roleNames().key(role);
    for (int row = 0; row < rows.rowCount(); ++row)
        texts << rows.index(row).data(key).toString();
    return texts;
}

} // namespace

TEST(HealthScreenTest, BeforeAnyRunAndAfterAFailingOne)
{
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;
    Health15Store store({settings, clock, transfer, QUrl()}); // no address can be formed: every probe fails
    HealthScreen screen({store, {}});

    EXPECT_EQ(screen.pillText(), QStringLiteral("Waiting for a check"));
    EXPECT_EQ(screen.averageText(), QStringLiteral("\u2014"));
    EXPECT_EQ(screen.successText(), QStringLiteral("0%"));
    EXPECT_EQ(screen.runsText(), QStringLiteral("0"));
    EXPECT_TRUE(screen.lastRunText().isEmpty());
    EXPECT_FALSE(screen.hasHistory());
    EXPECT_EQ(rowTexts(*screen.probes(), "status"), QStringList(5, QStringLiteral("\u2014")));
    EXPECT_EQ(rowTexts(*screen.probes(), "tone"), QStringList(5, QString::number(HealthScreen::Dim)));
    EXPECT_EQ(rowTexts(*screen.probes(), "detail").first(), QStringLiteral("/"));
    // With no time yet the name a row gives assistive tools leaves the time out.
    EXPECT_EQ(rowTexts(*screen.probes(), "accessibleName").first(), QStringLiteral("Website, \u2014, /"));

    screen.runAll();
    ASSERT_TRUE(waitUntil([&] { return screen.hasHistory(); }));
    EXPECT_EQ(screen.pillText(), QStringLiteral("Waiting for a check"));
    EXPECT_EQ(screen.pillTone(), HealthScreen::Fail);
    EXPECT_EQ(rowTexts(*screen.probes(), "detail"), QStringList(5, QStringLiteral("Bad URL")));
    // An address that cannot be formed leaves the check's time as it was: the dots stay dim.
    EXPECT_EQ(rowTexts(*screen.probes(), "tone"), QStringList(5, QString::number(HealthScreen::Dim)));
    EXPECT_EQ(rowTexts(*screen.probes(), "accessibleName").first(), QStringLiteral("Website, \u2014, Bad URL"));
    EXPECT_EQ(screen.marks()->rowCount(), 1);
    EXPECT_EQ(screen.historyName(), QStringLiteral("History of 1 checks"));
    EXPECT_EQ(screen.lastRunText(), healthTimestamp(clock.now()));
}

TEST(HealthScreenTest, CoverageOverNoTitlesAndSome)
{
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;
    Health15Store store({settings, clock, transfer, QUrl()});
    HealthScreen screen({store, {}});
    EXPECT_EQ(screen.titlesText(), QStringLiteral("0"));
    EXPECT_EQ(screen.hungarianDetail(), QStringLiteral("0 of 0"));
    EXPECT_EQ(screen.hungarianPercent(), QStringLiteral("0%"));

    QList<Anime> titles(8);
    titles[0].hasHungarian = titles[1].hasHungarian = titles[2].hasHungarian = true;
    titles[0].cover = QUrl(QStringLiteral("https://covers.test/1.jpg"));
    for (Anime &anime : titles)
        anime.synopsis = QStringLiteral("Plot.");
    screen.setTitles(titles);
    EXPECT_EQ(screen.titlesText(), QStringLiteral("8"));
    EXPECT_EQ(screen.hungarianDetail(), QStringLiteral("3 of 8"));
    EXPECT_EQ(screen.hungarianPercent(), QStringLiteral("38%"));
    EXPECT_EQ(screen.artworkPercent(), QStringLiteral("13%"));
    EXPECT_EQ(screen.synopsisPercent(), QStringLiteral("100%"));
}

TEST(HealthScreenTest, CopyingPutsTheReportOutEachTime)
{
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;
    Health15Store store({settings, clock, transfer, QUrl()});
    QStringList copies;
    HealthScreen screen({store, [&](const QString &text) { copies << text; }});
    EXPECT_EQ(screen.copyText(), QStringLiteral("Copy report"));
    screen.copyReport();
    screen.copyReport();
    EXPECT_EQ(copies.size(), 2);
    EXPECT_EQ(copies.first(), store.reportText({}));
    EXPECT_EQ(screen.copyText(), QStringLiteral("Report copied"));
    EXPECT_EQ(screen.copySymbol(), QStringLiteral("checkmark"));
}

TEST(HealthScreenTest, TheCheckOnOpenRunsOnceAndStopsWithTheRoom)
{
    StandinProcess standin;
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;
    Health15Store store({settings, clock, transfer, standin.serviceUrl()});

    // Off: nothing runs.
    HealthScreen({store, {}}).checkOnOpen();
    EXPECT_FALSE(store.running());

    // On, with no run recorded: the room runs the probes, and the pill and button say so.
    store.setAutoCheck(true);
    standin.setFault({.path = QStringLiteral("/api/hu-catalog"), .hang = true});
    {
        HealthScreen screen({store, {}});
        screen.checkOnOpen();
        EXPECT_TRUE(screen.running());
        EXPECT_EQ(screen.pillText(), QStringLiteral("Checking\u2026"));
        EXPECT_EQ(screen.pillTone(), HealthScreen::Accent);
        EXPECT_EQ(screen.runText(), QStringLiteral("Checking\u2026"));
    } // the room goes mid-run: its run stops and leaves nothing behind
    ASSERT_TRUE(waitUntil([&] { return !store.running(); }));
    EXPECT_TRUE(store.history().isEmpty());
    EXPECT_EQ(store.probes(), health15Probes());

    standin.clearFaults();
    HealthScreen screen({store, {}});
    screen.checkOnOpen();
    ASSERT_TRUE(waitUntil([&] { return screen.hasHistory(); }));
    EXPECT_EQ(rowTexts(*screen.probes(), "status"), (QStringList{"200", "200", "200", "401", "200"}));
    EXPECT_EQ(rowTexts(*screen.probes(), "tone").at(3), QString::number(HealthScreen::Fail));
    EXPECT_EQ(rowTexts(*screen.probes(), "tone").at(1), QString::number(HealthScreen::Pass));
    const QString chatTime = rowTexts(*screen.probes(), "time").at(3);
    EXPECT_TRUE(chatTime.endsWith(QStringLiteral(" ms")));
    EXPECT_EQ(rowTexts(*screen.probes(), "accessibleName").at(3),
              QStringLiteral("Chat API, 401, ") + chatTime + QStringLiteral(", /api/messages"));

    // A recorded run keeps the next opening from running again.
    HealthScreen({store, {}}).checkOnOpen();
    EXPECT_FALSE(store.running());
    EXPECT_EQ(store.history().size(), 1);
}

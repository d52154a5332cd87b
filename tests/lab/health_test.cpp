// The Service Health room's model: the percentage, latency and success rules as tables, runs against a
// stand-in service (what is sent, the 401 of the chat API signed out, a broken answer, one run at a time, a
// stopped run), the stored history and its cap, clearing, and the report's lines.

#include "standin_process.h"
#include "test_support.h"

#include "app/lab/health_store.h"
#include "app/lab/lab_percent.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QJsonArray>
#include <QNetworkCookie>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;
using namespace orvane::test;

namespace {

// Only the time is set; passing std::nullopt builds a probe that was never timed, which the
// latency average has to cope with.
Health15Probe timed(std::optional<qint64> milliseconds)
{
    Health15Probe probe;
    probe.milliseconds = milliseconds;
    return probe;
}

// Builds the JSON form of a history, used both to seed the settings and to compare against what a
// run stored.
QJsonArray flags(std::initializer_list<bool> values)
{
    QJsonArray array;
    for (bool value : values)
        array.append(value);
    return array;
}

} // namespace

TEST(HealthRules, PercentagesRoundHalvesAwayFromZeroAndNeverEndTheProgram)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    // Halves move away from zero on both sides: 1 of 8 is 12.5 and gives 13, -1 of 8 gives -13. A
    // whole of zero or less gives 0 instead of dividing. Nothing is capped at 100, so 9 of 7 gives
    // 129. A result too large for qint64 stops at the nearest limit, which on the negative side is
    // min(), one below -most.
    const struct
    {
        qint64 part, whole, percent;
    } cases[] = {{1, 3, 33},
                 {2, 3, 67},
                 {1, 8, 13},
                 {-1, 8, -13},
                 {5, 0, 0},
                 {5, -4, 0},
                 {0, 7, 0},
                 {7, 7, 100},
                 {9, 7, 129},
                 {most, 1, most},
                 {-most, 1, std::numeric_limits<qint64>::min()}};
    for (const auto &c : cases)
        EXPECT_EQ(labPercent(c.part, c.whole), c.percent) << c.part << " of " << c.whole;
}

TEST(HealthRules, AverageLatencyAndSuccessRate)
{
    // The average drops its fraction, unlike the percentages: 504 over 5 probes is 100.8 and gives
    // 100.
    EXPECT_EQ(health15AverageLatency({timed(100), timed(100), timed(100), timed(100), timed(104)}), 100);
    // An untimed probe counts in neither the sum nor the divisor: 31 over 2 is 15.5, giving 15.
    EXPECT_EQ(health15AverageLatency({timed(10), timed(std::nullopt), timed(21)}), 15);
    // With no times at all there is no average, which is kept apart from an average of 0.
    EXPECT_EQ(health15AverageLatency(health15Probes()), std::nullopt);

    // 3 of 8 is 37.5, rounded up to 38.
    EXPECT_EQ(health15SuccessRate({true, false, true, false, true, false, false, false}), 38);
    EXPECT_EQ(health15SuccessRate({}), 0);
    EXPECT_EQ(health15SuccessRate({true, true}), 100);
    // An empty list of probes passes, since none of them fails.
    EXPECT_TRUE(health15Passes({}));
}

TEST(HealthStore, StoredValuesOfTheWrongKindReadAsTheDefaults)
{
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;
    // Each call writes the value first and then builds a new store over it. The lambda's deduced
    // return type is a plain value, so the list is copied out before the temporary store is
    // destroyed.
    const auto history = [&](const QJsonArray &stored) {
        settings.setList(Health15Store::historyKey, stored);
        return Health15Store({settings, clock, transfer, QUrl()}).history();
    };
    EXPECT_EQ(history(flags({true, false})), (QList<bool>{true, false}));
    // One element that is not a boolean discards the whole list; the valid marks around it are not
    // kept.
    EXPECT_TRUE(history(QJsonArray{true, 1, false}).isEmpty());
    // Read as it stands: only a run shortens it.
    EXPECT_EQ(history(QJsonArray::fromVariantList(QVariantList(45, true))).size(), 45);

    // Text now sits under the keys of a list, a switch and a date. Each falls back by itself: no
    // history, off, and no last run.
    settings.setText(Health15Store::historyKey, QStringLiteral("true"));
    settings.setText(Health15Store::autoKey, QStringLiteral("yes"));
    settings.setText(Health15Store::lastKey, QStringLiteral("yesterday"));
    const Health15Store store({settings, clock, transfer, QUrl()});
    EXPECT_TRUE(store.history().isEmpty());
    EXPECT_FALSE(store.autoCheck());
    EXPECT_EQ(store.lastRun(), std::nullopt);
}

TEST(HealthStore, AnAddressThatCannotBeFormedSendsNothing)
{
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;
    Health15Store store({settings, clock, transfer, QUrl()});
    await(store.runAll({}));
    // The error is the only field a probe gains here. Status, time and check moment stay unset
    // because no request was made.
    for (const Health15Probe &probe : store.probes()) {
        EXPECT_EQ(probe.error, QStringLiteral("Bad URL")) << probe.path.toStdString();
        EXPECT_EQ(probe.status, std::nullopt);
        EXPECT_EQ(probe.milliseconds, std::nullopt);
        EXPECT_EQ(probe.checkedAt, std::nullopt);
    }
    // The run still counts as a failed one and leaves its mark.
    EXPECT_EQ(store.history(), QList<bool>{false});
    EXPECT_EQ(transfer.sending(), 0);
}

class HealthRuns : public testing::Test
{
protected:
    // Built on the first call rather than with the fixture, so a test can write settings or set
    // faults before the store exists. Later calls return the same store.
    Health15Store &store()
    {
        if (!m_store)
            m_store = std::make_unique<Health15Store>(
                Health15Store::Services{settings, clock, transfer, standin.serviceUrl()});
        return *m_store;
    }
    QStringList probedPaths() const
    {
        QStringList paths;
        for (const QJsonObject &request : standin.requests())
            if (request.value(u"host").toString() == u"service"
                && request.value(u"path").toString() != u"/__standin/faults")
                paths << request.value(u"path").toString();
        return paths;
    }

    StandinProcess standin;
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;

private:
    std::unique_ptr<Health15Store> m_store;
};

TEST_F(HealthRuns, ARunSignedOutFailsOnTheChatAPIAndIsStored)
{
    // The transfer's own cookies go along: the store neither adds nor drops any.
    QNetworkCookie session(QByteArrayLiteral("probe-check"), QByteArrayLiteral("1"));
    // This path covers /api/app/version and /api/app/ipa but not /, /api/hu-catalog or
    // /api/messages, so the cookie should travel with exactly two of the five probes.
    session.setPath(QStringLiteral("/api/app"));
    transfer.cookies().setCookiesFromUrl({session}, standin.serviceUrl());

    await(store().runAll({}));

    EXPECT_FALSE(store().running());
    QStringList statuses;
    for (const Health15Probe &probe : store().probes()) {
        statuses << QString::number(probe.status.value_or(0));
        // A 401 is still an answer: it fails the probe through its status, while the error stays
        // unset and the time is recorded.
        EXPECT_EQ(probe.error, std::nullopt) << probe.path.toStdString();
        EXPECT_TRUE(probe.milliseconds.has_value());
        EXPECT_EQ(probe.checkedAt, clock.now());
    }
    EXPECT_EQ(statuses, (QStringList{"200", "200", "200", "401", "200"}));
    // A run adds one mark, not one per probe, and the single 401 makes it false although the other
    // four answered 200.
    EXPECT_EQ(store().history(), QList<bool>{false});
    EXPECT_EQ(store().lastRun(), clock.now());
    EXPECT_EQ(settings.list(Health15Store::historyKey), flags({false}));
    EXPECT_EQ(settings.date(Health15Store::lastKey), clock.now());

    EXPECT_EQ(probedPaths(),
              (QStringList{"/", "/api/app/version", "/api/hu-catalog", "/api/messages", "/api/app/ipa"}));
    for (const QJsonObject &request : standin.requests()) {
        if (request.value(u"path").toString() == u"/__standin/faults")
            continue;
        EXPECT_EQ(request.value(u"method").toString(), u"GET");
        EXPECT_EQ(request.value(u"headers").toObject().value(u"user-agent").toString(), u"OrvaneLab/1.5.0");
        EXPECT_EQ(request.value(u"hasCookie").toBool(), request.value(u"path").toString().startsWith(u"/api/app"))
            << request.value(u"path").toString().toStdString();
    }
}

TEST_F(HealthRuns, AFailingAnswerIsRecordedAndTheRunGoesOn)
{
    // Two kinds of failure are mixed: an answer with a failing status, and a connection broken
    // before its first byte. The chat API is set to 200 so that its usual 401 plays no part in the
    // result.
    standin.setFault({.path = QStringLiteral("/api/app/version"), .status = 404});
    standin.setFault({.path = QStringLiteral("/api/hu-catalog"), .breakOffAfterBytes = 0});
    standin.setFault({.path = QStringLiteral("/api/messages"), .status = 200});
    await(store().runAll({}));

    const QList<Health15Probe> &probes = store().probes();
    EXPECT_EQ(probes.at(0).status, 200);
    EXPECT_EQ(probes.at(1).status, 404);
    EXPECT_FALSE(probes.at(1).passes());
    // A broken answer has an error and a time but no status, unlike an address that cannot be
    // formed, which has no time either.
    EXPECT_EQ(probes.at(2).status, std::nullopt);
    EXPECT_FALSE(probes.at(2).error.value_or(QString()).isEmpty());
    EXPECT_TRUE(probes.at(2).milliseconds.has_value());
    EXPECT_EQ(probes.at(4).status, 200);
    EXPECT_EQ(store().history(), QList<bool>{false});

    standin.clearFaults();
    // Clearing the faults also removed the 200 for the chat API; without setting it again this run
    // would fail on the 401.
    standin.setFault({.path = QStringLiteral("/api/messages"), .status = 200});
    await(store().runAll({}));
    EXPECT_TRUE(health15Passes(store().probes()));
    // New marks go to the end, so the oldest comes first.
    EXPECT_EQ(store().history(), (QList<bool>{false, true}));
    EXPECT_EQ(store().successRate(), 50);
}

TEST_F(HealthRuns, TwoCallsTogetherMakeOneRun)
{
    // The run has already begun when the call returns, before anything awaits it; the next line
    // relies on that.
    auto first = store().runAll({});
    EXPECT_TRUE(store().running());
    await(store().runAll({})); // returns at once
    // The second call must not clear the flag that belongs to the first run, which is still going.
    EXPECT_TRUE(store().running());
    await(std::move(first));
    EXPECT_FALSE(store().running());
    EXPECT_EQ(store().history().size(), 1);
    EXPECT_EQ(probedPaths().size(), 5);
}

TEST_F(HealthRuns, AStoppedRunChangesNothingButRunning)
{
    settings.setList(Health15Store::historyKey, flags({true}));
    const QDateTime earlier = clock.now().addDays(-1);
    settings.setDate(Health15Store::lastKey, earlier);
    // The hang holds the run at its third probe, after the first two have been sent.
    standin.setFault({.path = QStringLiteral("/api/hu-catalog"), .hang = true});

    std::stop_source stop;
    auto run = store().runAll(stop.get_token());
    // Waiting for the request to arrive makes sure the stop lands in the middle of the run and not
    // before it.
    ASSERT_TRUE(waitUntil([&] { return probedPaths().contains(u"/api/hu-catalog"); }));
    stop.request_stop();
    EXPECT_THROW(await(std::move(run)), Cancelled);

    EXPECT_FALSE(store().running());
    // Results gathered before the stop are dropped too: the probes are back to their initial,
    // unchecked state.
    EXPECT_EQ(store().probes(), health15Probes());
    EXPECT_EQ(store().history(), QList<bool>{true});
    EXPECT_EQ(store().lastRun(), earlier);
    EXPECT_EQ(settings.list(Health15Store::historyKey), flags({true}));
    EXPECT_EQ(settings.date(Health15Store::lastKey), earlier);
}

TEST_F(HealthRuns, TheHistoryKeepsTheNewestFortyAndClearingKeepsTheResults)
{
    // One failing mark followed by 39 passing ones. The passing run below would make 41, so the
    // first is dropped and forty passing marks remain.
    QJsonArray forty = flags({false});
    for (int index = 1; index < 40; ++index)
        forty.append(true);
    settings.setList(Health15Store::historyKey, forty);
    standin.setFault({.path = QStringLiteral("/api/messages"), .status = 200});
    await(store().runAll({}));
    EXPECT_EQ(store().history(), QList<bool>(40, true)); // the oldest, failing mark is gone
    EXPECT_EQ(store().successRate(), 100);

    // A copy, so the comparison after clearing is against the earlier results and not the store's
    // own list.
    const QList<Health15Probe> results = store().probes();
    store().clearHistory();
    EXPECT_TRUE(store().history().isEmpty());
    EXPECT_EQ(store().lastRun(), std::nullopt);
    EXPECT_EQ(store().successRate(), 0);
    EXPECT_EQ(store().probes(), results);
    // Clearing removes the keys themselves instead of storing empty values.
    EXPECT_FALSE(settings.contains(Health15Store::historyKey));
    EXPECT_FALSE(settings.contains(Health15Store::lastKey));

    await(store().runAll({}));
    EXPECT_EQ(store().history(), QList<bool>{true});
}

TEST(HealthReport, BeforeAnyRunAndOverAnEmptyCatalogue)
{
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;
    const Health15Store store({settings, clock, transfer, QUrl(QStringLiteral("https://service.test"))});
    // Put together from the running machine's own values, so the expected line holds on whichever
    // system runs the test.
    const QString device = QStringLiteral("Device ") + QSysInfo::productType() + u' ' + QSysInfo::productVersion()
        + QStringLiteral(" \u00b7 ") + QSysInfo::currentCpuArchitecture();
    // Names are padded to a column of 21 characters. The space after the second dash stays even
    // when no error follows it. With no titles and no times, the three coverage lines and the
    // latency line are left out, giving 12 lines.
    const QStringList expected{
        QStringLiteral("OrvaneAnime 1.5.0 (150) service report"),
        QStringLiteral("Generated ") + healthTimestamp(clock.now()),
        device,
        QString(),
        QStringLiteral("Website              \u2014 \u2014 "),
        QStringLiteral("App version API      \u2014 \u2014 "),
        QStringLiteral("Catalogue API        \u2014 \u2014 "),
        QStringLiteral("Chat API             \u2014 \u2014 "),
        QStringLiteral("Package manifest     \u2014 \u2014 "),
        QString(),
        QStringLiteral("Catalogue: 0 titles"),
        QStringLiteral("Success rate (last 0 runs): 0%"),
    };
    EXPECT_EQ(store.reportText({}), expected.join(u'\n'));
}

TEST_F(HealthRuns, TheReportCarriesTheResultsAndTheCoverage)
{
    standin.setFault({.path = QStringLiteral("/api/app/ipa"), .breakOffAfterBytes = 0});
    await(store().runAll({}));
    QList<Anime> titles(8);
    // The marks are spread over two titles, so each coverage line counts 1 of 8, which is 12.5 and
    // rounds to 13%.
    titles[0].hasHungarian = true;
    titles[0].cover = QUrl(QStringLiteral("https://covers.test/1.jpg"));
    titles[1].synopsis = QStringLiteral("A story.");
    const QStringList lines = store().reportText(titles).split(u'\n');
    // Stops the test here if the count is off, because the fixed positions read below would
    // otherwise run past the end.
    ASSERT_EQ(lines.size(), 16);
    const Health15Probe chat = store().probes().at(3);
    EXPECT_EQ(lines.at(7),
              QStringLiteral("Chat API             401 ") + QString::number(*chat.milliseconds)
                  + QStringLiteral(" ms "));
    const Health15Probe manifest = store().probes().at(4);
    EXPECT_EQ(lines.at(8),
              QStringLiteral("Package manifest     \u2014 ") + QString::number(*manifest.milliseconds)
                  + QStringLiteral(" ms ") + *manifest.error);
    // After the second blank line, at index 9, come the totals. The latency line appears now that
    // there are times, and a single run is written as "run", not "runs".
    EXPECT_EQ(lines.mid(10),
              (QStringList{QStringLiteral("Catalogue: 8 titles"), QStringLiteral("HU subtitles: 1 (13%)"),
                           QStringLiteral("Covers: 1 (13%)"), QStringLiteral("Synopsis: 1 (13%)"),
                           QStringLiteral("Average latency: ") + QString::number(*store().averageLatency())
                               + QStringLiteral(" ms"),
                           QStringLiteral("Success rate (last 1 run): 0%")}));
}

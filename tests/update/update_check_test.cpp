// The launch check of the update centre against the stand-in's manifest: the launch gate as a table (a
// future last check included), the installed build's parsing, a table of manifests and replies with the
// phase and the stored keys each leaves, the sheet that opens itself once per build, and the guard of a
// running download.

#include "standin_process.h"
#include "test_support.h"

#include "app/update/update_center.h"
#include "platform/clock.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

using Kind = UpdateCenter::PhaseKind;

const QString unreachable = QStringLiteral("The update server could not be reached.");
const QString noAnswer = QStringLiteral("The update server did not answer.");

QJsonObject release(qint64 build)
{
    return QJsonObject{{QStringLiteral("version"), QStringLiteral("2.3.0")},
                       {QStringLiteral("build"), build},
                       {QStringLiteral("url"), QStringLiteral("https://cdn.example/p.ipa")},
                       {QStringLiteral("size"), 1000}};
}

// Runs a check and says when it has ended. (A coroutine lambda's captures die with the lambda, so this is a
// function of its own.)
QCoro::Task<> checkAndMark(UpdateCenter *center, bool *done)
{
    co_await center->check({});
    *done = true;
}

TEST(UpdateCheckRules, TheLaunchCheckIsDueAfterSixHoursOrWhenTheStoredTimeCannotBeRight)
{
    const double now = 1'800'000'000;
    const struct
    {
        double last;
        bool due;
    } cases[] = {
        {0, true},            // never checked
        {-5, true},           // nonsense
        {now - 21600, true},  // exactly six hours
        {now - 21599, false}, // a second younger
        {now - 60, false},    //
        {now + 3600, true},   // in the future (the clock was set back): never a reason to wait
        {now + 10 * 365 * 86400, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(updateCheckDue(c.last, now), c.due) << qint64(c.last - now);
}

TEST(UpdateCheckRules, TheInstalledBuildIsADecimalIntegerOrZero)
{
    const struct
    {
        const char *text;
        qint64 build;
    } cases[] = {{"224", 224},
                 {"+7", 7},
                 {"-3", -3},
                 {"9223372036854775807", std::numeric_limits<qint64>::max()},
                 {"9223372036854775808", 0},
                 {"2.2.4", 0},
                 {" 224", 0},
                 {"", 0},
                 {"0x10", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(parseInstalledBuild(QString::fromLatin1(c.text)), c.build) << c.text;
}

class UpdateCheck : public testing::Test
{
protected:
    UpdateCheck() { setLanguageSettings(&settings); }
    ~UpdateCheck() override { setLanguageSettings(nullptr); }

    std::unique_ptr<UpdateCenter> makeCenter(QString base = {})
    {
        return std::make_unique<UpdateCenter>(
            UpdateCenter::Services{settings, clock, transfer, base.isEmpty() ? standin.serviceUrl().toString() : base,
                                   testHome() + QStringLiteral("/Updates"), QStringLiteral("2.2.4"), 224});
    }
    UpdateCenter &center()
    {
        if (!m_center)
            m_center = makeCenter();
        return *m_center;
    }
    // Runs a check to its end, moving the clock past the pause before the sheet.
    void check(UpdateCenter &on)
    {
        bool done = false;
        auto running = checkAndMark(&on, &done);
        ASSERT_TRUE(waitUntil([&] { return done || clock.sleepers() > 0; }));
        clock.advance(UpdateCenter::sheetDelay);
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }

    StandinProcess standin;
    Settings settings{QString()};
    ManualClock clock;
    Transfer transfer;

private:
    std::unique_ptr<UpdateCenter> m_center;
};

struct ManifestCase
{
    const char *name;
    int status;
    QByteArray body;
    Kind kind;
    QString message;
};

class UpdateCheckAnswers : public UpdateCheck, public testing::WithParamInterface<ManifestCase>
{
};

TEST_P(UpdateCheckAnswers, SettleThePhaseAndStoreTheTimeOnlyForAReadableManifest)
{
    const ManifestCase &c = GetParam();
    settings.setReal(UpdateCenter::lastCheckKey, 1000);
    standin.setUpdateManifestRaw(c.body, c.status);
    const double checkedAt = clock.secondsSince1970();

    check(center());

    EXPECT_EQ(center().phase().kind, c.kind);
    EXPECT_EQ(center().phase().message, c.message);
    const bool stored = c.kind != Kind::Failed;
    EXPECT_EQ(settings.real(UpdateCenter::lastCheckKey), stored ? checkedAt : 1000);
    EXPECT_EQ(center().currentRelease().has_value(), c.kind == Kind::Available);
    const QList<QJsonObject> sent = standin.requests(QStringLiteral("service"), QStringLiteral("/api/app/version"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value(u"headers").toObject().value(u"user-agent").toString(), u"OrvaneAnime-iOS/2.2.4");
}

const QByteArray newer = R"({"ios":{"version":"2.3.0","build":225,"url":"https://cdn.example/p.ipa"}})";

INSTANTIATE_TEST_SUITE_P(
    Manifest, UpdateCheckAnswers,
    testing::Values(
        ManifestCase{"newerBuild", 200, newer, Kind::Available, {}},
        ManifestCase{
            "sameBuild", 200, R"({"ios":{"version":"9.9","build":224,"url":"https://a.b/p"}})", Kind::UpToDate, {}},
        ManifestCase{
            "olderBuild", 200, R"({"ios":{"version":"1","build":3,"url":"https://a.b/p"}})", Kind::UpToDate, {}},
        ManifestCase{"noBuildOffered", 200, R"({"generatedAt":"x"})", Kind::UpToDate, {}},
        ManifestCase{"buildAsText", 200, R"({"ios":{"version":"2","build":"225","url":"https://a.b/p"}})", Kind::Failed,
                     unreachable},
        ManifestCase{"buildPast64Bits", 200, R"({"ios":{"version":"2","build":1e19,"url":"https://a.b/p"}})",
                     Kind::Failed, unreachable},
        ManifestCase{"notAnObject", 200, "[1,2]", Kind::Failed, unreachable},
        ManifestCase{"notJson", 200, "<html>", Kind::Failed, unreachable},
        ManifestCase{"status404", 404, newer, Kind::Failed, noAnswer},
        ManifestCase{"status500", 500, newer, Kind::Failed, noAnswer}),
    caseName);

TEST_F(UpdateCheck, AnUnreachableServerFailsTheCheckInTheLanguageInForce)
{
    setAppLanguage(AppLanguage::Hungarian);
    auto far = makeCenter(QStringLiteral("https://127.0.0.1:1"));
    check(*far);
    EXPECT_EQ(far->phase().kind, Kind::Failed);
    EXPECT_EQ(far->phase().message, QStringLiteral("Nem sikerült elérni a frissítés-szervert."));
    EXPECT_EQ(settings.real(UpdateCenter::lastCheckKey), std::nullopt);
}

TEST_F(UpdateCheck, ANewBuildOpensTheSheetOnceAndOnlyAfterThePause)
{
    standin.setUpdateManifest(QJsonObject{{QStringLiteral("ios"), release(225)}});
    clock.setCoarseEarliness(0.05); // the sheet waits its whole time, though the system may end a sleep early
    bool done = false;
    auto running = checkAndMark(&center(), &done);
    ASSERT_TRUE(waitUntil([&] { return clock.sleepers() > 0; }));
    EXPECT_EQ(center().phase().kind, Kind::Available);
    EXPECT_EQ(settings.integer(UpdateCenter::seenVersionKey), 225);
    EXPECT_FALSE(center().showSheet());
    clock.advance(UpdateCenter::sheetDelay - std::chrono::milliseconds(1));
    unwind();
    EXPECT_FALSE(center().showSheet());
    clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_TRUE(center().showSheet());
    EXPECT_FALSE(center().bannerHidden());

    // The next launch offers the same build: the banner, but no sheet by itself.
    auto later = makeCenter();
    check(*later);
    EXPECT_EQ(later->phase().kind, Kind::Available);
    EXPECT_FALSE(later->showSheet());
}

TEST_F(UpdateCheck, ADownloadStartedDuringThePauseKeepsTheSheetShut)
{
    standin.setUpdateManifest(QJsonObject{{QStringLiteral("ios"), release(225)}});
    bool done = false;
    auto running = checkAndMark(&center(), &done);
    ASSERT_TRUE(waitUntil([&] { return clock.sleepers() > 0; }));
    center().download(); // a package nobody serves: it fails, but the phase has left `available`
    EXPECT_EQ(center().phase().kind, Kind::Downloading);
    clock.advance(UpdateCenter::sheetDelay);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_FALSE(center().showSheet());
    EXPECT_TRUE(center().bannerHidden());

    // While the download runs a check changes nothing and asks nothing.
    const qsizetype asked = standin.requests(QStringLiteral("service"), QStringLiteral("/api/app/version")).size();
    if (center().phase().kind == Kind::Downloading) {
        await(center().check({}));
        EXPECT_EQ(center().phase().kind, Kind::Downloading);
        EXPECT_EQ(standin.requests(QStringLiteral("service"), QStringLiteral("/api/app/version")).size(), asked);
    }
    ASSERT_TRUE(waitUntil([&] { return center().phase().kind == Kind::Failed; }));
}

TEST_F(UpdateCheck, TheLaunchGateLetsAFutureLastCheckThroughAndAFreshOneNot)
{
    settings.setReal(UpdateCenter::lastCheckKey, clock.secondsSince1970() - 60);
    center().checkIfDue();
    unwind();
    EXPECT_EQ(center().phase().kind, Kind::Idle);

    settings.setReal(UpdateCenter::lastCheckKey, clock.secondsSince1970() + 86400);
    center().checkIfDue();
    ASSERT_TRUE(waitUntil([&] { return center().phase().kind == Kind::UpToDate; }));
    // The check healed the stored time.
    EXPECT_EQ(settings.real(UpdateCenter::lastCheckKey), clock.secondsSince1970());
}

} // namespace

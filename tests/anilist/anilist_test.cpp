// Linking AniList through the stand-in: the state reply's defaults, the browser sign-in with its pairing
// code, the poll limit, import, automatic sending, unlinking and the fire-and-forget progress report.

#include "tests/client/client_fixture.h"

#include "app/anilist/anilist_sync_model.h"
#include "app/anilist/device_code.h"
#include "platform/language.h"
#include "platform/web_sign_in.h"

#include <QRegularExpression>

using namespace orvane;
using namespace orvane::test;
using namespace std::chrono_literals;

namespace {

const QString scheme = QStringLiteral("zodozurovov-irizod-adav");

class AniList : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        signInDemo();
        model = std::make_unique<AniListSyncModel>(standin->serviceUrl(), scheme, signIn, clock);
    }
    void TearDown() override
    {
        model.reset();
        ClientFixture::TearDown();
    }

    // The browser: loads the sign-in page without the app's cookies and follows it back to the app.
    void browse()
    {
        ASSERT_TRUE(waitUntil([&] { return opened.isValid(); }));
        Transfer browser;
        const TransferReply page = await(browser.send({.url = opened, .cookies = false}, {}));
        ASSERT_EQ(page.status, 200);
        const QByteArray refresh = page.header("Refresh");
        ASSERT_TRUE(refresh.startsWith("0; url=")) << refresh.toStdString();
        EXPECT_TRUE(signIn.offer(QUrl(QString::fromUtf8(refresh.mid(7)))));
    }

    // Lets the polls run, two seconds of the clock at a time, until the flow ends or `polls` waits passed.
    void runPolls(int polls)
    {
        for (int i = 0; i < polls && model->linking(); ++i) {
            ASSERT_TRUE(waitUntil([&] { return clock.sleepers() == 1 || !model->linking(); }));
            if (!model->linking())
                break;
            clock.advance(2s);
            unwind();
        }
        ASSERT_TRUE(waitUntil([&] { return !model->linking(); }));
    }

    qsizetype polls() const
    {
        return standin->requests(QStringLiteral("service"), QStringLiteral("/api/anilist/device-poll")).size();
    }

    QUrl opened;
    WebSignIn signIn{scheme, [this](const QUrl &page) {
                         opened = page;
                         return true;
                     }};
    std::unique_ptr<AniListSyncModel> model;
};

} // namespace

TEST(DeviceCode, EightCharactersOfTheAlphabet)
{
    const QRegularExpression shape(QStringLiteral("^[A-HJ-NP-Z2-9]{8}$"));
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString code = makeDeviceCode();
        EXPECT_TRUE(shape.match(code).hasMatch()) << code.toStdString();
        seen.insert(code);
    }
    EXPECT_GT(seen.size(), 195); // drawn afresh each time
}

TEST_F(AniList, StateRepliesFallBackToTheirDefaults)
{
    const QString state = QStringLiteral("/api/anilist/state");
    standin->setFault({.path = state,
                       .status = 200,
                       .body = R"({"linked":true,"name":"Mio","id":"77","hasToken":true,"lastSync":-5})",
                       .times = 1});
    await(model->refresh({}));
    EXPECT_TRUE(model->linked());
    EXPECT_EQ(model->name(), u"Mio");
    EXPECT_EQ(model->anilistId(), 0); // a number written as text is no id
    EXPECT_TRUE(model->autosync());   // missing: shown as on
    EXPECT_FALSE(model->lastSync());

    // A reply of the wrong shape keeps what was known and says so.
    standin->setFault({.path = state, .status = 200, .body = "[1,2]", .times = 1});
    await(model->refresh({}));
    EXPECT_EQ(model->errorText(), u"Unsupported server response.");
    EXPECT_TRUE(model->linked());

    standin->setFault({.path = state, .status = 200, .body = "{}", .times = 1});
    await(model->refresh({}));
    EXPECT_FALSE(model->linked());
    EXPECT_TRUE(model->name().isEmpty());
    EXPECT_FALSE(model->hasToken());
    EXPECT_FALSE(model->error());
}

TEST_F(AniList, TheBrowserSignInLinksTheAccountThenImportAndUnlink)
{
    model->startLinking();
    EXPECT_TRUE(model->linking());
    EXPECT_EQ(model->linkingStage(), u"Opening AniList sign-in…");
    browse();
    EXPECT_TRUE(opened.toString().startsWith(model->loginUrl()));
    runPolls(3);
    EXPECT_EQ(polls(), 1);
    EXPECT_TRUE(model->linked());
    EXPECT_TRUE(model->hasToken());
    EXPECT_EQ(model->messageText(), u"AniList connected: DemoWatcher.");
    EXPECT_FALSE(model->error());

    await(model->importList({}));
    EXPECT_EQ(model->messageText(), u"3 items imported from AniList.");
    EXPECT_TRUE(model->lastSync());
    EXPECT_FALSE(model->busy());

    setLanguageSettings(&settings);
    setAppLanguage(AppLanguage::Hungarian);
    await(model->unlink({}));
    setLanguageSettings(nullptr);
    EXPECT_EQ(model->messageText(), u"AniList szétkapcsolva.");
    EXPECT_FALSE(model->linked());

    // Importing while nothing is linked shows the service's sentence and keeps the last notice.
    await(model->importList({}));
    EXPECT_EQ(model->errorText(), u"Connect AniList first.");
    EXPECT_EQ(model->messageText(), u"AniList szétkapcsolva.");
}

TEST_F(AniList, ACancelledSignInSendsNoPoll)
{
    model->startLinking();
    ASSERT_TRUE(waitUntil([&] { return opened.isValid(); }));
    signIn.cancel();
    ASSERT_TRUE(waitUntil([&] { return !model->linking(); }));
    EXPECT_EQ(model->errorText(), u"Sign-in cancelled.");
    EXPECT_FALSE(signIn.waiting());
    clock.advance(10s);
    QTest::qWait(50); // a poll sent now would have reached the stand-in within this stretch
    EXPECT_EQ(polls(), 0);
}

TEST_F(AniList, PollsEndAfterFortyFiveOrAtTheFirstFailure)
{
    // Signed in at the browser without the page's approval: the service keeps answering "not yet".
    model->startLinking();
    ASSERT_TRUE(waitUntil([&] { return opened.isValid(); }));
    signIn.offer(QUrl(scheme + QStringLiteral("://anilist/linked")));
    runPolls(50);
    EXPECT_EQ(polls(), AniListSyncModel::maxPolls);
    EXPECT_EQ(model->errorText(), u"The sign-in did not finish in time — try again.");

    opened.clear();
    model->startLinking();
    ASSERT_TRUE(waitUntil([&] { return opened.isValid(); }));
    signIn.offer(QUrl(scheme + QStringLiteral("://anilist/linked")));
    standin->setFault({.path = QStringLiteral("/api/anilist/device-poll"), .status = 500, .times = 1});
    runPolls(5);
    EXPECT_EQ(polls(), AniListSyncModel::maxPolls + 1); // no retry after the failed poll
    EXPECT_EQ(model->errorText(), u"The sign-in did not finish in time — try again.");
}

TEST_F(AniList, AutomaticSendingChangesOnlyWhenTheServiceAgrees)
{
    await(model->setAutosync(false, {}));
    EXPECT_FALSE(model->autosync());
    standin->setFault({.path = QStringLiteral("/api/anilist/autosync"), .status = 503, .times = 1});
    await(model->setAutosync(true, {}));
    EXPECT_FALSE(model->autosync());
    EXPECT_TRUE(model->error());
    await(model->refresh({}));
    EXPECT_FALSE(model->autosync()); // the service kept the first change
}

TEST_F(AniList, ProgressReportsReachTheServiceAndFailQuietly)
{
    await(reportAniListProgress(21, 3, {}));
    standin->setFault({.path = QStringLiteral("/api/anilist/progress"), .status = 500, .times = 1});
    EXPECT_NO_THROW(await(reportAniListProgress(21, 4, {})));
    const auto sent = standin->requests(QStringLiteral("service"), QStringLiteral("/api/anilist/progress"));
    EXPECT_EQ(sent.size(), 2);
}

TEST_F(AniList, StoppingMidSignInEndsItAndTheModelCanGo)
{
    model->startLinking();
    ASSERT_TRUE(waitUntil([&] { return signIn.waiting(); }));
    model->stopAll();
    EXPECT_FALSE(model->linking());
    ASSERT_TRUE(waitUntil([&] { return !signIn.waiting(); }));

    // Closed while it polls.
    opened.clear();
    model->startLinking();
    ASSERT_TRUE(waitUntil([&] { return opened.isValid(); }));
    signIn.offer(QUrl(scheme + QStringLiteral("://anilist/linked")));
    ASSERT_TRUE(waitUntil([&] { return clock.sleepers() == 1; }));
    model.reset();
    unwind();
    EXPECT_EQ(clock.sleepers(), 0);
}

// The sign-in sheet's model against the stand-in service: signing in, registering with the mailed code,
// the replies that must not sign anyone in, and the requests that outlive the sheet that started them.

#include "tests/client/client_fixture.h"

#include "app/account/authentication_model.h"
#include "app/navigation/presentation.h"
#include "platform/task_scope.h"

#include <QSignalSpy>

using namespace orvane;
using namespace orvane::test;

namespace {

class SheetTest : public ClientFixture
{
protected:
    // The client's sign-in state settles before the model is made, so start-up work doesn't mix
    // with what a test then does.
    void SetUp() override
    {
        ClientFixture::SetUp();
        waitForSettledAuth();
        makeSheet();
    }
    // The order matters: running requests are cancelled and given time to unwind while the model
    // and the client still exist, then the model goes, and the base fixture takes down the client
    // last.
    void TearDown() override
    {
        tasks.cancelAll();
        unwind();
        model.reset();
        ClientFixture::TearDown();
    }

    // The model is tied to the presentation before that is presented, so it is there to take part
    // in the opening.
    void makeSheet()
    {
        model = std::make_unique<AuthenticationModel>(AuthenticationModel::Services{*api, tasks}, &sheet);
        sheet.present();
    }

    // Submits and waits for the answer.
    void submit()
    {
        // An ASSERT that fails here leaves this helper only; the calling test goes on with its
        // next line.
        ASSERT_TRUE(model->canSubmit());
        model->submit();
        // Busy must hold as soon as the call returns, before the answer can arrive, so that a
        // second press can't start a second request.
        EXPECT_TRUE(model->busy());
        EXPECT_FALSE(model->canSubmit());
        ASSERT_TRUE(waitUntil([&] { return !model->busy(); }, std::chrono::seconds(20)));
    }

    // Fills the form without sending it. Only the e-mail differs between tests; the user name is
    // the one the signed-in account is later compared with.
    void fillRegistration(const QString &email)
    {
        model->setRegistering(true);
        model->setEmail(email);
        model->setUsername(QStringLiteral("newcomer"));
        model->setPassword(QStringLiteral("long-enough-7"));
    }

    PresentationModel sheet;
    TaskScope tasks;
    std::unique_ptr<AuthenticationModel> model;
};

TEST_F(SheetTest, AWrongPasswordShowsTheServersTextAndKeepsWhatWasTyped)
{
    QSignalSpy dismissed(model.get(), &AuthenticationModel::dismissed);
    model->setEmail(standin->demoEmail());
    model->setPassword(QStringLiteral("not-the-password"));
    submit();
    EXPECT_EQ(model->error(), QStringLiteral("Wrong e-mail or password."));
    EXPECT_EQ(model->email(), standin->demoEmail());
    EXPECT_EQ(model->password(), QStringLiteral("not-the-password"));
    EXPECT_EQ(model->mode(), AuthMode::SignIn);
    EXPECT_TRUE(sheet.isPresented());
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_FALSE(api->user());

    // Only the password is typed again: the e-mail kept from the refused attempt must be enough
    // for the second one to succeed.
    model->setPassword(standin->demoPassword());
    submit();
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_FALSE(sheet.isPresented());
    // Stops the test here if there is no user, since the next line dereferences the optional.
    ASSERT_TRUE(api->user());
    EXPECT_EQ(api->user()->username, QStringLiteral("demo"));
    EXPECT_TRUE(model->password().isEmpty()) << "the password is not kept once signed in";
}

// One model goes the whole way: the first submit registers and switches to verification, and the
// same call then sends the code. Each failure on the way must leave the model where the next step
// can still succeed.
TEST_F(SheetTest, ARegistrationConfirmedWithTheMailedCodeSignsTheAccountIn)
{
    const QString email = QStringLiteral("newcomer@example.test");
    fillRegistration(email);
    submit();
    EXPECT_EQ(model->error(), QString());
    EXPECT_TRUE(model->verification());
    EXPECT_TRUE(model->registering()) << "the user name row stays";
    EXPECT_EQ(model->submitTitle(), QStringLiteral("Verify email"));
    EXPECT_EQ(model->message(), QStringLiteral("Check your email for a verification code."));
    EXPECT_TRUE(model->canSubmit()) << "an empty code is sent as it is";

    // The switch changes the heading only.
    model->setRegistering(false);
    EXPECT_EQ(model->heading(), QStringLiteral("Welcome back"));
    EXPECT_EQ(model->submitTitle(), QStringLiteral("Verify email"));
    EXPECT_TRUE(model->verification());
    model->setRegistering(true);

    // A failing resend shows its failure above the notice, which stays.
    standin->setFault({.path = QStringLiteral("/api/auth/resend-code"), .status = 503, .times = 1});
    model->resendCode();
    ASSERT_TRUE(waitUntil([&] { return !model->busy(); }));
    EXPECT_EQ(model->error(), QStringLiteral("The server is busy right now. Retry in a few seconds."));
    EXPECT_EQ(model->message(), QStringLiteral("Check your email for a verification code."));
    model->resendCode();
    ASSERT_TRUE(waitUntil([&] { return !model->busy(); }));
    EXPECT_EQ(model->message(), QStringLiteral("A new verification code was requested."));

    // A wrong code is refused without leaving verification, so the right one can follow without
    // registering again.
    model->setCode(QStringLiteral("no-code"));
    submit();
    EXPECT_FALSE(model->error().isEmpty());
    EXPECT_TRUE(model->verification());

    // The code is read after the resend that worked, so that the latest one mailed to this address
    // is used.
    const QString code = standin->mailedCode(email);
    ASSERT_EQ(code.size(), 6);
    model->setCode(code);
    submit();
    EXPECT_EQ(model->error(), QString());
    EXPECT_FALSE(sheet.isPresented());
    ASSERT_TRUE(api->user());
    EXPECT_EQ(api->user()->username, QStringLiteral("newcomer"));
    EXPECT_TRUE(model->password().isEmpty());
    // The session it opened is kept for the next launch.
    EXPECT_TRUE(await(keychain->read(APIClient::cookieKey, {})).has_value());
}

TEST_F(SheetTest, AnAcceptedCodeWithoutASessionLeadsBackToSignInWithTheTextsKept)
{
    model->setEmail(QStringLiteral("later@example.test"));
    fillRegistration(QStringLiteral("later@example.test"));
    submit();
    ASSERT_TRUE(model->verification());
    // The given body answers in place of a real verification: the request succeeds, yet no session
    // is opened. The model must tell this from a sign-in and can't close the sheet.
    standin->setFault({.path = QStringLiteral("/api/auth/verify-email"), .status = 200, .body = "{\"ok\":true}"});
    submit();
    EXPECT_EQ(model->error(), QString());
    EXPECT_FALSE(model->verification());
    // The registering flag is cleared together with verification. If it stayed set, the mode would
    // fall back to creating the account that already exists.
    EXPECT_FALSE(model->registering());
    EXPECT_EQ(model->heading(), QStringLiteral("Welcome back"));
    EXPECT_EQ(model->submitTitle(), QStringLiteral("Sign in"));
    EXPECT_EQ(model->message(), QStringLiteral("Email verified. Please sign in."));
    EXPECT_EQ(model->email(), QStringLiteral("later@example.test"));
    EXPECT_EQ(model->password(), QStringLiteral("long-enough-7"));
    EXPECT_TRUE(sheet.isPresented());
}

TEST_F(SheetTest, AVerifyOrResendReplyThatIsNoObjectFailsAndKeepsTheMode)
{
    fillRegistration(QStringLiteral("shape@example.test"));
    submit();
    ASSERT_TRUE(model->verification());
    // The first two bodies are valid JSON but no object, and the third is no JSON at all. All come
    // with status 200, so only the shape of the reply can make them fail.
    for (const QByteArray &body : {QByteArray("[1,2]"), QByteArray("\"ok\""), QByteArray("<html>")}) {
        standin->setFault({.path = QStringLiteral("/api/auth/verify-email"), .status = 200, .body = body, .times = 1});
        submit();
        EXPECT_EQ(model->error(), QStringLiteral("Unsupported server response.")) << body.toStdString();
        EXPECT_TRUE(model->verification());
        // Each fault serves one request, so nothing is left over from the verify step or for the
        // next body.
        standin->setFault({.path = QStringLiteral("/api/auth/resend-code"), .status = 200, .body = body, .times = 1});
        model->resendCode();
        ASSERT_TRUE(waitUntil([&] { return !model->busy(); }));
        EXPECT_EQ(model->error(), QStringLiteral("Unsupported server response.")) << body.toStdString();
    }
    EXPECT_FALSE(api->user());
}

TEST_F(SheetTest, ACancelledRequestShowsNothingAndFreesTheButton)
{
    standin->setFault({.path = QStringLiteral("/api/auth/login"), .hang = true});
    model->setEmail(standin->demoEmail());
    model->setPassword(standin->demoPassword());
    model->submit();
    ASSERT_TRUE(model->busy());
    ASSERT_TRUE(waitUntil(
        [&] { return !standin->requests(QStringLiteral("service"), QStringLiteral("/api/auth/login")).isEmpty(); }));
    tasks.cancelAll();
    ASSERT_TRUE(waitUntil([&] { return !model->busy(); }));
    // Cancelling is no failure to report: the error stays empty, and the kept e-mail and password
    // make the button usable at once.
    EXPECT_EQ(model->error(), QString());
    EXPECT_TRUE(model->canSubmit());
    EXPECT_TRUE(sheet.isPresented());
}

TEST_F(SheetTest, ARequestOutlivesItsSheetAndLeavesTheNextPresentationAlone)
{
    // The delay leaves time to close the sheet and present it again before the answer comes.
    standin->setFault({.path = QStringLiteral("/api/auth/login"), .delayMs = 400, .times = 1});
    model->setEmail(standin->demoEmail());
    model->setPassword(standin->demoPassword());
    model->submit();
    model->close();
    EXPECT_FALSE(sheet.isPresented());
    EXPECT_TRUE(model->password().isEmpty()) << "a closed sheet keeps no password";
    sheet.present(); // presented anew while the sign-in is on its way
    // The busy state belongs to the presentation that started the request, so the new one starts
    // idle with empty fields although the old sign-in is still running.
    EXPECT_FALSE(model->busy());
    EXPECT_TRUE(model->email().isEmpty());
    EXPECT_TRUE(model->password().isEmpty());
    // Watching starts after the sheet was closed and presented again, so only what the late answer
    // causes is counted.
    QSignalSpy dismissed(model.get(), &AuthenticationModel::dismissed);
    ASSERT_TRUE(waitUntil([&] { return api->user().has_value(); }));
    // The user can appear before the rest of the sign-in has run. Letting that finish first keeps
    // the checks below from passing too early.
    unwind();
    EXPECT_TRUE(sheet.isPresented()) << "the old sign-in does not close the new sheet";
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_FALSE(model->busy());

    // A sheet that goes while its request runs is simply gone when the answer comes.
    await(api->signOut({}));
    // With the earlier user signed out, a user seen at the end can only come from this second
    // login.
    standin->setFault({.path = QStringLiteral("/api/auth/login"), .delayMs = 300, .times = 1});
    model->setEmail(standin->demoEmail());
    model->setPassword(standin->demoPassword());
    model->submit();
    // The model is destroyed with its request under way. The sign-in must still complete, and
    // without reaching into the model that is gone.
    model.reset();
    ASSERT_TRUE(waitUntil([&] { return api->user().has_value(); }));
}

} // namespace

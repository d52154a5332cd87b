// The profile studio against the stand-in: what it starts from, the card's texts and the limits, the
// banner choices, a save that reaches the account and the ledger and then closes the screen, and a save
// that fails and keeps everything.

#include "tests/client/client_fixture.h"

#include "app/client/reply_reading.h"
#include "app/credits/credit_store.h"
#include "app/profile-edit/profile_image.h"
#include "app/profile-edit/profile_studio_screen.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace orvane;
using namespace orvane::test;

namespace {

class ProfileStudio : public ClientFixture
{
protected:
    // The base goes first because the credit store is built over its settings, clock and library.
    // Sign-in must also have settled, so that a test starts from a known account state.
    void SetUp() override
    {
        ClientFixture::SetUp();
        waitForSettledAuth();
        credits = std::make_unique<CreditStore>(settings, clock, *library);
    }
    // The screen was given plain pointers to the task scope, the credit store and the fixture's
    // services, so it goes before any of them. The base is torn down last for the same reason.
    void TearDown() override
    {
        screen.reset();
        outliving.reset();
        credits.reset();
        ClientFixture::TearDown();
    }

    void open()
    {
        screen = std::make_unique<ProfileStudioScreen>(
            ProfileServices{api.get(), credits.get(), &clock, outliving.get(), 1.0});
        screen->shown();
    }

    // Asks the service for the account again, so a check sees what was really stored and not what
    // the screen still holds. A reply without a user object gives an empty object, whose values
    // all read as empty texts.
    QJsonObject me()
    {
        const QJsonObject reply = replyObject(await(api->request(QStringLiteral("/api/auth/me"), "GET", {}, {}, {})));
        return reply.value(u"user").toObject();
    }

    std::unique_ptr<CreditStore> credits;
    std::unique_ptr<TaskScope> outliving = std::make_unique<TaskScope>();
    std::unique_ptr<ProfileStudioScreen> screen;
};

} // namespace

TEST_F(ProfileStudio, SignedOutStartsFromTheDefaultsAndTheLedgersDecoration)
{
    // Set before open(), since the decoration is expected to come from the ledger when nobody is
    // signed in.
    credits->setEquipped(QStringLiteral("frame_cosmic"));
    open();
    EXPECT_EQ(screen->name(), QString());
    EXPECT_EQ(screen->bio(), QString());
    EXPECT_EQ(screen->status(), QString());
    EXPECT_EQ(screen->banner(), QString());
    EXPECT_EQ(screen->accent(), QStringLiteral("#AE61FA"));
    EXPECT_EQ(screen->decoration(), QStringLiteral("frame_cosmic"));
    EXPECT_EQ(screen->cardName(), QStringLiteral("Your name"));
    EXPECT_EQ(screen->cardAvatar(), QString());
    EXPECT_EQ(screen->decorationTitle(), QStringLiteral("Decorated"));
    // Nothing worn reads so, the empty text too.
    for (const QString &none : {QStringLiteral("none"), QString(), QStringLiteral("|")}) {
        screen->setDecoration(none);
        EXPECT_EQ(screen->decorationTitle(), QStringLiteral("No decoration")) << none.toStdString();
    }
}

TEST_F(ProfileStudio, TheCardShowsTheStatusCutToEightyAndTheBioLimitHoldsTheSave)
{
    open();
    screen->setStatus(QString(100, u's'));
    EXPECT_EQ(screen->statusCounter(), QStringLiteral("80/80"));
    EXPECT_EQ(screen->cardStatus(), QString(80, u's'));
    screen->setBio(QString(300, u'b'));
    EXPECT_TRUE(screen->canSave());
    // The 301st character is kept and counted, not cut as the card's status is; it only blocks
    // saving until the text is shortened.
    screen->setBio(QString(301, u'b'));
    EXPECT_FALSE(screen->canSave());
    EXPECT_EQ(screen->bioCounter(), QStringLiteral("301/300"));
}

TEST_F(ProfileStudio, APresetIsChosenExactlyAndAPhotoReplacesIt)
{
    open();
    screen->choosePreset(QStringLiteral("noir"));
    EXPECT_EQ(screen->banner(), QStringLiteral("preset:noir"));
    EXPECT_EQ(screen->chosenPreset(), QStringLiteral("noir"));
    EXPECT_FALSE(screen->showsRemovePhoto());
    // The banner takes the text as given, but presets match by exact case, so no preset is marked
    // as chosen.
    screen->setBanner(QStringLiteral("preset:Noir"));
    EXPECT_EQ(screen->chosenPreset(), QString());

    QTemporaryDir dir;
    QImage picture(2000, 1000, QImage::Format_RGB32);
    picture.fill(QColor(200, 80, 40));
    const QString file = dir.filePath(QStringLiteral("banner.png"));
    ASSERT_TRUE(picture.save(file));
    await(screen->importPhotoFile(file, {}));
    EXPECT_TRUE(screen->banner().startsWith(jpegDataPrefix));
    EXPECT_EQ(screen->chosenPreset(), QString());
    EXPECT_TRUE(screen->showsRemovePhoto());
    // Removing the photo leaves no banner at all; the preset chosen before it does not come back.
    screen->removePhoto();
    EXPECT_EQ(screen->banner(), QString());

    // A file that is no picture changes nothing, silently.
    screen->choosePreset(QStringLiteral("stars"));
    // The name ends in .png but the content is plain words, so the refusal has to come from the
    // bytes and not from the extension.
    QFile text(dir.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("words");
    // Closing flushes the words to disk before the import opens the same file by name.
    text.close();
    await(screen->importPhotoFile(text.fileName(), {}));
    EXPECT_EQ(screen->banner(), QStringLiteral("preset:stars"));
    EXPECT_EQ(screen->error(), QString());
}

TEST_F(ProfileStudio, ASaveReachesTheAccountAndTheLedgerThenClosesAfterItsMessage)
{
    clock.setCoarseEarliness(0.05); // the system may end a plain sleep early; the message stays its time
    signInDemo();
    open();
    EXPECT_EQ(screen->name(), QStringLiteral("demo"));
    EXPECT_EQ(screen->accent(), QStringLiteral("#7c5cff")); // the demo account's own, in lower case
    screen->setStatus(QStringLiteral(" Rewatching a favourite "));
    screen->choosePreset(QStringLiteral("tide"));
    screen->setAccent(QStringLiteral("#4CD6F5"));
    screen->setBio(QStringLiteral(" spaces kept "));
    screen->setDecoration(QStringLiteral("frame_cosmic|glow_fire"));
    // The spy is connected before the save starts, so a close requested too early would be counted
    // as well.
    QSignalSpy closing(screen.get(), &ProfileStudioScreen::closeRequested);
    screen->save();
    // The title changes before save() returns, while the request is still unanswered.
    EXPECT_EQ(screen->saveTitle(), QStringLiteral("Saving…"));
    ASSERT_TRUE(waitUntil([&] { return screen->message() == u"Profile saved."; }));
    // The message shows for 0.7 s before the screen goes.
    EXPECT_EQ(closing.count(), 0);
    EXPECT_TRUE(screen->busy());
    // The clock moves 699 ms and then 1 ms more, which pins the close to exactly 700 ms after the
    // message.
    clock.advance(std::chrono::milliseconds(699));
    unwind();
    EXPECT_EQ(closing.count(), 0);
    clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(waitUntil([&] { return closing.count() == 1; }));
    EXPECT_FALSE(screen->busy());

    const QJsonObject account = me();
    EXPECT_EQ(account.value(u"username").toString(), QStringLiteral("demo"));
    EXPECT_EQ(account.value(u"status").toString(), QStringLiteral(" Rewatching a favourite "));
    EXPECT_EQ(account.value(u"banner").toString(), QStringLiteral("preset:tide"));
    EXPECT_EQ(account.value(u"accent").toString(), QStringLiteral("#4CD6F5"));
    EXPECT_EQ(account.value(u"bio").toString(), QStringLiteral(" spaces kept "));
    EXPECT_EQ(account.value(u"decoration").toString(), QStringLiteral("frame_cosmic|glow_fire"));
    EXPECT_EQ(credits->equipped(), QStringLiteral("frame_cosmic|glow_fire"));
    // The client's own copy of the user is updated by the save too, so other readers of it need no
    // new sign-in.
    EXPECT_EQ(api->user()->status, QStringLiteral(" Rewatching a favourite "));
}

TEST_F(ProfileStudio, AFailedSaveKeepsTheScreenTheLedgerAndTheAccount)
{
    signInDemo();
    // A known ledger value, different from the decoration chosen below, lets the later check show
    // that the failed save never wrote to it.
    credits->setEquipped(QStringLiteral("none"));
    open();
    screen->setDecoration(QStringLiteral("frame_cosmic"));
    screen->setStatus(QStringLiteral("typed"));
    QSignalSpy closing(screen.get(), &ProfileStudioScreen::closeRequested);
    standin->setFault(
        {.path = QStringLiteral("/api/user/profile"), .status = 200, .body = QByteArray("[]"), .times = 1});
    // Awaiting the save itself means it has ended, failed or not, before the checks run.
    await(screen->saveProfile({}));
    EXPECT_EQ(screen->error(), QStringLiteral("Unsupported server response."));
    EXPECT_FALSE(screen->busy());
    EXPECT_EQ(screen->status(), QStringLiteral("typed"));
    EXPECT_EQ(credits->equipped(), QStringLiteral("none"));
    EXPECT_NE(me().value(u"status").toString(), QStringLiteral("typed"));
    EXPECT_EQ(closing.count(), 0);

    // The service's own refusal shows as it says it.
    screen->setAccent(QStringLiteral("purple"));
    await(screen->saveProfile({}));
    EXPECT_EQ(screen->error(), QStringLiteral("The accent must be # and six hexadecimal digits."));
}

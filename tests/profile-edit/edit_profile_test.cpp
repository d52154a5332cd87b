// The edit screen against the stand-in: what it starts from signed out and signed in, saving (and what
// the account says next), a failed save that keeps what was typed, the e-mail code, photo imports, and
// leaving in mid-request.

#include "tests/client/client_fixture.h"

#include "app/client/reply_reading.h"
#include "app/profile-edit/edit_profile_screen.h"
#include "app/profile-edit/profile_image.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace orvane;
using namespace orvane::test;

namespace {

class EditProfile : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        waitForSettledAuth();
    }
    void TearDown() override
    {
        screen.reset();
        outliving.reset();
        ClientFixture::TearDown();
    }

    void open()
    {
        screen = std::make_unique<EditProfileScreen>(ProfileServices{api.get(), nullptr, &clock, outliving.get(), 1.0});
        screen->shown();
        ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    }

    // What the service answers about the signed-in account now.
    QJsonObject me()
    {
        const QJsonObject reply = replyObject(await(api->request(QStringLiteral("/api/auth/me"), "GET", {}, {}, {})));
        return reply.value(u"user").toObject();
    }

    void patch(const QJsonObject &body)
    {
        await(api->request(QStringLiteral("/api/user/profile"), "PATCH", {}, body, {}));
        await(api->refreshAccount({}));
    }

    qsizetype requests(const QString &path) const { return standin->requests(QStringLiteral("service"), path).size(); }

    // The last code the stand-in mailed, read from what it printed.
    QString mailedCode() const
    {
        QFile out(standin->dir() + QStringLiteral("/stdout.log"));
        EXPECT_TRUE(out.open(QIODevice::ReadOnly));
        static const QRegularExpression line(QStringLiteral("Profile verification code mailed to \\S+: (\\d{6})"));
        QString code;
        for (auto it = line.globalMatch(QString::fromUtf8(out.readAll())); it.hasNext();)
            code = it.next().captured(1);
        return code;
    }

    std::unique_ptr<TaskScope> outliving = std::make_unique<TaskScope>();
    std::unique_ptr<EditProfileScreen> screen;
};

} // namespace

TEST_F(EditProfile, SignedOutStartsEmptyAndAsksForTheRecordOfAccountZero)
{
    open();
    EXPECT_EQ(screen->username(), QString());
    EXPECT_EQ(screen->bio(), QString());
    EXPECT_EQ(screen->avatar(), QString());
    EXPECT_EQ(screen->banner(), QString());
    EXPECT_EQ(screen->decoration(), QStringLiteral("none"));
    EXPECT_EQ(screen->decorationSummary(), QStringLiteral("No decoration"));
    EXPECT_EQ(requests(QStringLiteral("/api/user/0")), 1);
    // There is no such account: the service's sentence, with Retry.
    EXPECT_EQ(screen->error(), QStringLiteral("No such user."));
    EXPECT_TRUE(screen->canRetryLoad());
}

TEST_F(EditProfile, StartsFromTheAccountAndTheBannerOfItsPublicRecord)
{
    signInDemo();
    patch({{QStringLiteral("avatar"), QStringLiteral("/covers/1.jpg")},
           {QStringLiteral("banner"), QStringLiteral("preset:noir")},
           {QStringLiteral("decoration"), QStringLiteral("frame_cosmic|glow_fire")}});
    open();
    EXPECT_EQ(screen->username(), QStringLiteral("demo"));
    EXPECT_EQ(screen->bio(), api->user()->bio.value_or(QString()));
    EXPECT_EQ(screen->avatar(), QStringLiteral("/covers/1.jpg"));
    EXPECT_EQ(screen->banner(), QStringLiteral("preset:noir"));
    EXPECT_EQ(screen->decorationSummary(), QStringLiteral("Cosmic Ring + Fire Aura"));
    EXPECT_EQ(screen->error(), QString());
    EXPECT_EQ(requests(QStringLiteral("/api/user/%1").arg(api->user()->id)), 1);

    // Showing again (back from the decoration picker) keeps what was typed and reads nothing again.
    screen->setUsername(QStringLiteral("kai"));
    screen->hidden();
    screen->shown();
    EXPECT_EQ(screen->username(), QStringLiteral("kai"));
    EXPECT_EQ(requests(QStringLiteral("/api/user/%1").arg(api->user()->id)), 1);
}

TEST_F(EditProfile, TheRecordDecidesTheBannerOnlyWhenItHoldsAUserObject)
{
    signInDemo();
    patch({{QStringLiteral("banner"), QStringLiteral("preset:noir")}});
    const QString path = QStringLiteral("/api/user/%1").arg(api->user()->id);
    // No "user" object: the account's banner stays, so an early save does not erase it.
    standin->setFault({.path = path, .status = 200, .body = QByteArray(R"({"ok":true})"), .times = 1});
    open();
    EXPECT_EQ(screen->banner(), QStringLiteral("preset:noir"));
    await(screen->saveProfile({}));
    EXPECT_EQ(me().value(u"banner").toString(), QStringLiteral("preset:noir"));
    // A "user" object without a banner empties it.
    standin->setFault({.path = path, .status = 200, .body = QByteArray(R"({"user":{"id":1}})"), .times = 1});
    screen.reset();
    open();
    EXPECT_EQ(screen->banner(), QString());
}

TEST_F(EditProfile, ASaveSendsTheFieldsAndTheAccountAnswersWithThem)
{
    signInDemo();
    open();
    screen->setUsername(QStringLiteral("kai"));
    screen->setBio(QStringLiteral("Evening episodes only."));
    screen->setBanner(QStringLiteral("preset:stars"));
    screen->setDecoration(QStringLiteral("frame_cosmic"));
    EXPECT_TRUE(screen->canSave());
    await(screen->saveProfile({}));
    EXPECT_EQ(screen->message(), QStringLiteral("Profile saved."));
    EXPECT_EQ(screen->error(), QString());
    EXPECT_FALSE(screen->busy());
    const QJsonObject account = me();
    EXPECT_EQ(account.value(u"username").toString(), QStringLiteral("kai"));
    EXPECT_EQ(account.value(u"bio").toString(), QStringLiteral("Evening episodes only."));
    EXPECT_EQ(account.value(u"banner").toString(), QStringLiteral("preset:stars"));
    EXPECT_EQ(account.value(u"decoration").toString(), QStringLiteral("frame_cosmic"));
    // The client holds the new account too, for every other screen.
    EXPECT_EQ(api->user()->username, QStringLiteral("kai"));
}

TEST_F(EditProfile, AFailedSaveShowsItsErrorAndKeepsWhatWasTyped)
{
    signInDemo();
    open();
    screen->setUsername(QStringLiteral("x")); // the service wants three characters
    screen->setBio(QStringLiteral("typed"));
    await(screen->saveProfile({}));
    EXPECT_EQ(screen->error(), QStringLiteral("The username needs 3 to 32 characters."));
    EXPECT_EQ(screen->username(), QStringLiteral("x"));
    EXPECT_EQ(screen->bio(), QStringLiteral("typed"));
    EXPECT_TRUE(screen->canSave());
    EXPECT_EQ(me().value(u"username").toString(), QStringLiteral("demo"));

    // A reply that is no object is refused; the older success line stays beside the error.
    screen->setUsername(QStringLiteral("kai"));
    await(screen->saveProfile({}));
    EXPECT_EQ(screen->message(), QStringLiteral("Profile saved."));
    standin->setFault(
        {.path = QStringLiteral("/api/user/profile"), .status = 200, .body = QByteArray("[]"), .times = 1});
    await(screen->saveProfile({}));
    EXPECT_EQ(screen->error(), QStringLiteral("Unsupported server response."));
    EXPECT_EQ(screen->message(), QStringLiteral("Profile saved."));
    EXPECT_FALSE(screen->busy());
}

TEST_F(EditProfile, ABioOverThreeHundredCharactersCannotBeSaved)
{
    open();
    screen->setBio(QString(300, u'b'));
    EXPECT_TRUE(screen->canSave());
    screen->setBio(QString(301, u'b'));
    EXPECT_FALSE(screen->canSave());
    EXPECT_EQ(screen->bioCounter(), QStringLiteral("301/300"));
    screen->save();
    EXPECT_FALSE(screen->busy());
}

TEST_F(EditProfile, TheEmailIsVerifiedWithTheMailedCode)
{
    signInDemo();
    open();
    EXPECT_FALSE(screen->canVerify()); // no code typed
    screen->setCode(QStringLiteral("000000"));
    EXPECT_TRUE(screen->canVerify());
    // Before any code was asked for, the service's sentence shows.
    screen->verifyCode();
    EXPECT_FALSE(screen->canVerify()); // busy
    ASSERT_TRUE(waitUntil([&] { return !screen->busy(); }));
    EXPECT_EQ(screen->error(), QStringLiteral("Ask for a code first."));

    screen->sendVerificationCode();
    ASSERT_TRUE(waitUntil([&] { return !screen->busy(); }));
    EXPECT_EQ(screen->message(), QStringLiteral("Verification email requested."));
    EXPECT_EQ(screen->error(), QString());
    const QString code = mailedCode();
    ASSERT_EQ(code.size(), 6);
    screen->setCode(code);
    screen->verifyCode();
    ASSERT_TRUE(waitUntil([&] { return !screen->busy(); }));
    EXPECT_EQ(screen->message(), QStringLiteral("Email verified."));
    EXPECT_EQ(screen->code(), code); // the field keeps it
    EXPECT_TRUE(me().value(u"emailVerified").toBool());
}

TEST_F(EditProfile, PickedPhotosBecomeDataTextsAndTooLargeOnesAreRefused)
{
    open();
    QTemporaryDir dir;
    const auto write = [&](const QString &name, const QImage &image) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    };
    QImage plain(2048, 1536, QImage::Format_RGB32);
    plain.fill(QColor(40, 90, 200));
    await(screen->importPhotoFile(write(QStringLiteral("avatar.png"), plain), false, {}));
    EXPECT_TRUE(screen->avatar().startsWith(jpegDataPrefix));
    EXPECT_EQ(screen->avatarField(), QString()); // the address field shows no data text
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(screen->avatar().mid(jpegDataPrefix.size()).toLatin1())).size(),
              QSize(512, 384));

    // A banner of fine detail everywhere passes the text limit: the field keeps its value.
    screen->setBanner(QStringLiteral("preset:noir"));
    QImage busy(1280, 1280, QImage::Format_RGB32);
    for (int y = 0; y < busy.height(); ++y)
        for (int x = 0; x < busy.width(); ++x)
            busy.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y * 31) % 256, (x ^ y) % 256));
    await(screen->importPhotoFile(write(QStringLiteral("banner.png"), busy), true, {}));
    EXPECT_EQ(screen->banner(), QStringLiteral("preset:noir"));
    EXPECT_EQ(screen->error(), QStringLiteral("Choose a smaller image."));

    // A file that is no picture changes nothing and says nothing more.
    QFile text(dir.filePath(QStringLiteral("notes.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just words");
    text.close();
    const QString before = screen->avatar();
    await(screen->importPhotoFile(text.fileName(), false, {}));
    EXPECT_EQ(screen->avatar(), before);
    EXPECT_FALSE(screen->importingAvatar());
}

TEST_F(EditProfile, LeavingStopsTheLoadQuietlyButASaveRunsToItsEnd)
{
    signInDemo();
    const QString path = QStringLiteral("/api/user/%1").arg(api->user()->id);
    standin->setFault({.path = path, .hang = true, .times = 1});
    screen = std::make_unique<EditProfileScreen>(ProfileServices{api.get(), nullptr, &clock, outliving.get(), 1.0});
    screen->shown();
    EXPECT_TRUE(screen->loading());
    ASSERT_TRUE(waitUntil([&] { return requests(path) == 1; })); // it reached the service, which holds it
    screen->hidden();
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    EXPECT_EQ(screen->error(), QString());
    // The next showing reads the record again.
    screen->shown();
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    EXPECT_EQ(requests(path), 2);

    // Closed while the record is on its way: the stopped load comes back to nothing.
    standin->setFault({.path = path, .hang = true, .times = 1});
    auto closing
        = std::make_unique<EditProfileScreen>(ProfileServices{api.get(), nullptr, &clock, outliving.get(), 1.0});
    closing->shown();
    ASSERT_TRUE(waitUntil([&] { return requests(path) == 3; }));
    closing.reset();
    unwind();

    // A save started before the screen goes still reaches the service and refreshes the account.
    screen->setBio(QStringLiteral("sent on the way out"));
    standin->setFault({.path = QStringLiteral("/api/user/profile"), .delayMs = 300, .times = 1});
    screen->save();
    screen.reset();
    ASSERT_TRUE(waitUntil([&] { return api->user() && api->user()->bio == QStringLiteral("sent on the way out"); }));
}

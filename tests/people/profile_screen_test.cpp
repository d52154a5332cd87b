// A public profile's screen model against the stand-in: what a load shows of a seeded person, the
// friendship button in every relation and what a tap sends, "Message", and the failures: a reply with no
// usable user, a failed stats call after a good profile, and a retry that clears the error.

#include "tests/client/client_fixture.h"

#include "app/people/people_rules.h"
#include "app/people/profile_screen.h"

#include <QJsonArray>

using namespace orvane;
using namespace orvane::test;

namespace {

class ProfileScreenTest : public ClientFixture
{
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        signInDemo();
    }
    void TearDown() override
    {
        screen.reset();
        ClientFixture::TearDown();
    }

    qint64 idOf(const QString &username)
    {
        return standin->seedSocial(QJsonObject{{"users", QJsonArray{QJsonObject{{"username", username}}}}})
            .value(username);
    }
    void open(qint64 id)
    {
        screen = std::make_unique<PublicProfileScreen>(
            PublicProfileScreen::Services{
                *api, clock,
                [this](const QString &name, const QString &subject) { opened.append(name + u':' + subject); }},
            id);
        await(screen->load({}));
    }
    QList<QJsonObject> posts(const QString &path) const
    {
        QList<QJsonObject> bodies;
        for (const QJsonObject &request : standin->requests(QStringLiteral("service"), path)) {
            if (request.value(u"method").toString() == u"POST")
                bodies.append(request.value(u"body").toObject());
        }
        return bodies;
    }

    std::unique_ptr<PublicProfileScreen> screen;
    QStringList opened;
};

} // namespace

TEST(FriendshipButton, ReadsAndActsByRelation)
{
    const struct
    {
        const char *status;
        const char *title;
        people::FriendAction action;
    } cases[] = {
        {"none", "Add friend", people::FriendAction::Request},
        {"incoming", "Accept request", people::FriendAction::Accept},
        {"sent", "Request sent", people::FriendAction::None},
        {"friends", "Friends", people::FriendAction::None},
        {"blocked", "Add friend", people::FriendAction::Request},
        {"", "Add friend", people::FriendAction::Request},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.status);
        EXPECT_EQ(people::friendButtonTitle(QString::fromLatin1(test.status)), QString::fromUtf8(test.title));
        EXPECT_EQ(people::friendAction(QString::fromLatin1(test.status)), test.action);
        EXPECT_EQ(people::friendButtonEnabled(QString::fromLatin1(test.status)),
                  test.action != people::FriendAction::None);
    }
}

TEST_F(ProfileScreenTest, ShowsAFriendsCardWatchlistActivityAndCount)
{
    const qint64 hikari = idOf(QStringLiteral("hikari_fan"));
    EXPECT_EQ(PublicProfileScreen({*api, clock, {}}, hikari).title(), QStringLiteral("Profile"));
    open(hikari);
    ASSERT_TRUE(screen->hasUser());
    EXPECT_EQ(screen->error(), QString());
    EXPECT_EQ(screen->username(), QStringLiteral("hikari_fan"));
    EXPECT_EQ(screen->title(), QStringLiteral("hikari_fan"));
    EXPECT_FALSE(screen->largeTitle());
    EXPECT_EQ(screen->decoration(), QStringLiteral("none"));
    EXPECT_EQ(screen->friendStatus(), QStringLiteral("friends"));
    EXPECT_EQ(screen->friendButtonTitle(), QStringLiteral("Friends"));
    EXPECT_FALSE(screen->friendButtonEnabled());
    EXPECT_TRUE(screen->actionRowShown());
    // The seeded friendships: the demo account and Bence.
    EXPECT_EQ(screen->friendCount(), 2);
    EXPECT_EQ(screen->watchlist()->count(), 4);
    ASSERT_EQ(screen->activity().size(), 2);
    EXPECT_TRUE(screen->activity().first().endsWith(QStringLiteral(" · Episode 12")));
    const QList<QJsonObject> stats = standin->requests(QStringLiteral("service"), QStringLiteral("/api/user/stats"));
    ASSERT_EQ(stats.size(), 1);
    EXPECT_EQ(stats.first().value(u"query").toObject(), (QJsonObject{{"id", QString::number(hikari)}}));

    // A disabled button sends nothing; "Message" opens the conversation with the username.
    await(screen->befriend({}));
    EXPECT_TRUE(posts(QStringLiteral("/api/friends/request")).isEmpty());
    screen->message();
    EXPECT_EQ(opened, QStringList{QStringLiteral("Chat:hikari_fan")});

    // Each showing loads it again.
    screen->setShown(true);
    ASSERT_TRUE(waitUntil(
        [&] { return standin->requests(QStringLiteral("service"), QStringLiteral("/api/user/stats")).size() == 2; }));
    screen->setShown(false);
    screen->setShown(true);
    ASSERT_TRUE(waitUntil(
        [&] { return standin->requests(QStringLiteral("service"), QStringLiteral("/api/user/stats")).size() == 3; }));
}

TEST_F(ProfileScreenTest, TheViewersOwnProfileAndASignedOutViewerHaveNoActionRow)
{
    open(api->user()->id);
    EXPECT_TRUE(screen->hasUser());
    EXPECT_FALSE(screen->actionRowShown());
    open(idOf(QStringLiteral("Bence")));
    EXPECT_TRUE(screen->actionRowShown());
    await(api->signOut({}));
    EXPECT_FALSE(screen->actionRowShown());
}

TEST_F(ProfileScreenTest, AddingAndAcceptingSendTheirCallsAndReloadTheRelation)
{
    // Nobody asked yet: a request by username, and the reload brings "sent".
    const qint64 aurora = idOf(QStringLiteral("aurora.w"));
    open(aurora);
    EXPECT_EQ(screen->friendButtonTitle(), QStringLiteral("Add friend"));
    ASSERT_TRUE(screen->friendButtonEnabled());
    await(screen->befriend({}));
    EXPECT_EQ(posts(QStringLiteral("/api/friends/request")), (QList<QJsonObject>{{{"username", "aurora.w"}}}));
    EXPECT_EQ(screen->friendStatus(), QStringLiteral("sent"));
    EXPECT_EQ(screen->friendButtonTitle(), QStringLiteral("Request sent"));
    EXPECT_FALSE(screen->friendButtonEnabled());

    // Someone who asked the viewer: the acceptance carries their id, and the reload brings "friends" and the
    // count that goes with it.
    const qint64 tsuki = idOf(QStringLiteral("tsuki_no"));
    open(tsuki);
    EXPECT_EQ(screen->friendButtonTitle(), QStringLiteral("Accept request"));
    EXPECT_EQ(screen->friendCount(), 0);
    await(screen->befriend({}));
    EXPECT_EQ(posts(QStringLiteral("/api/friends/accept")), (QList<QJsonObject>{{{"requesterId", tsuki}}}));
    EXPECT_EQ(screen->friendButtonTitle(), QStringLiteral("Friends"));
    EXPECT_EQ(screen->friendCount(), 1);

    // A refused action shows the service's sentence under the profile and loads nothing.
    const qint64 zsofi = idOf(QStringLiteral("Zsofi_K"));
    open(zsofi);
    ASSERT_EQ(screen->friendStatus(), QStringLiteral("sent"));
    standin->setFault(
        {.path = QStringLiteral("/api/user/") + QString::number(zsofi),
         .body
         = QStringLiteral(R"({"user":{"id":%1,"username":"Zsofi_K"},"friendStatus":"none"})").arg(zsofi).toUtf8()});
    open(zsofi);
    standin->clearFaults();
    ASSERT_EQ(screen->friendButtonTitle(), QStringLiteral("Add friend"));
    const qsizetype loads = standin->requests(QStringLiteral("service"), QStringLiteral("/api/user/stats")).size();
    await(screen->befriend({}));
    EXPECT_EQ(screen->error(), QStringLiteral("Friend request already sent."));
    EXPECT_TRUE(screen->hasUser());
    EXPECT_EQ(standin->requests(QStringLiteral("service"), QStringLiteral("/api/user/stats")).size(), loads);
}

TEST_F(ProfileScreenTest, AReplyWithoutAUsableUserFailsAndRetryRecovers)
{
    const qint64 bence = idOf(QStringLiteral("Bence"));
    const QString path = QStringLiteral("/api/user/") + QString::number(bence);
    const QByteArray unusable[] = {
        R"({"watchlist":[],"friendStatus":"none"})",
        R"({"user":"Bence"})",
        R"({"user":{"id":"7","username":"Bence"}})",
        R"({"user":{}})",
    };
    for (const QByteArray &body : unusable) {
        SCOPED_TRACE(body.toStdString());
        standin->setFault({.path = path, .body = body, .times = 1});
        open(bence);
        EXPECT_FALSE(screen->hasUser());
        EXPECT_FALSE(screen->loading());
        EXPECT_EQ(screen->error(), QStringLiteral("Unsupported server response."));
    }
    // A top-level array is of the wrong shape too; the retry's good reply clears the error.
    standin->setFault({.path = path, .body = QByteArray("[]"), .times = 1});
    open(bence);
    EXPECT_EQ(screen->error(), QStringLiteral("Unsupported server response."));
    screen->retry();
    ASSERT_TRUE(waitUntil([&] { return screen->error().isEmpty(); }));
    EXPECT_TRUE(screen->hasUser());
    EXPECT_EQ(screen->username(), QStringLiteral("Bence"));
    EXPECT_EQ(screen->bio(), QStringLiteral("Esti sorozatok, hétvégi maratonok."));

    // A reload of the wrong shape keeps the profile shown, under the error.
    standin->setFault({.path = path, .body = QByteArray(R"({"friendStatus":"friends"})"), .times = 1});
    await(screen->load({}));
    EXPECT_TRUE(screen->hasUser());
    EXPECT_EQ(screen->username(), QStringLiteral("Bence"));
    EXPECT_EQ(screen->error(), QStringLiteral("Unsupported server response."));
}

TEST_F(ProfileScreenTest, AFailedStatsCallKeepsTheNewProfileAndTheOldCount)
{
    const qint64 hikari = idOf(QStringLiteral("hikari_fan"));
    standin->setFault({.path = QStringLiteral("/api/user/stats"), .status = 500, .times = 1});
    open(hikari);
    EXPECT_FALSE(screen->error().isEmpty());
    EXPECT_TRUE(screen->hasUser());
    EXPECT_EQ(screen->friendCount(), 0);
    EXPECT_EQ(screen->watchlist()->count(), 4);

    // "friends" of another type counts as none.
    standin->setFault(
        {.path = QStringLiteral("/api/user/stats"), .body = QByteArray(R"({"friends":"2"})"), .times = 1});
    await(screen->load({}));
    EXPECT_EQ(screen->error(), QString());
    EXPECT_EQ(screen->friendCount(), 0);
    await(screen->load({}));
    EXPECT_EQ(screen->friendCount(), 2);

    // Hidden in mid-load: nothing is written, no error.
    standin->setFault({.path = QStringLiteral("/api/user/") + QString::number(hikari), .status = 500, .delayMs = 300});
    screen->setShown(true);
    unwind();
    screen->setShown(false);
    EXPECT_FALSE(waitUntil([&] { return !screen->error().isEmpty(); }, std::chrono::milliseconds(800)));

    // Closed while its retry and its button wait for the service: they end with it.
    standin->setFault({.path = QStringLiteral("/api/friends/request"), .delayMs = 300});
    screen->retry();
    screen->friendAct();
    unwind();
    screen.reset();
    unwind();
}

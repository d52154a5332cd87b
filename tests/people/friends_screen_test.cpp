// The friends screen's model against the stand-in: the reload and its rows, the search as typed, a friend
// request, accepting, ignoring and removing, a failed reload that keeps both lists, and the signed-in rule
// for a viewer who never signed in, signed out, or holds cookies the service no longer accepts.

#include "tests/client/client_fixture.h"

#include "app/people/friends_screen.h"

#include <QJsonArray>

using namespace orvane;
using namespace orvane::test;

namespace {

class FriendsScreenTest : public ClientFixture
{
protected:
    void TearDown() override
    {
        screen.reset();
        ClientFixture::TearDown();
    }

    void make()
    {
        screen = std::make_unique<FriendsScreen>(
            FriendsScreen::Services{*api, *keychain, [this](const QString &name, const QString &subject) {
                                        opened.append(name + u':' + subject);
                                    }});
    }
    void showAndLoad()
    {
        make();
        screen->setShown(true);
        ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    }
    static QStringList names(const QList<SocialUser> &users)
    {
        QStringList result;
        for (const SocialUser &user : users)
            result.append(user.name);
        return result;
    }
    QStringList rowKeys() const
    {
        QStringList keys;
        for (const FriendsRow &row : screen->rows()->items())
            keys.append(row.kind == FriendsRow::Kind::FriendsHeading || row.kind == FriendsRow::Kind::FriendsNote
                            ? row.text
                            : row.key);
        return keys;
    }
    qsizetype logged(const QString &path, const QString &method = QStringLiteral("GET")) const
    {
        qsizetype count = 0;
        for (const QJsonObject &request : standin->requests(QStringLiteral("service"), path))
            count += request.value(u"method").toString() == method;
        return count;
    }
    qint64 idOf(const QString &username)
    {
        return standin->seedSocial(QJsonObject{{"users", QJsonArray{QJsonObject{{"username", username}}}}})
            .value(username);
    }

    std::unique_ptr<FriendsScreen> screen;
    QStringList opened;
};

} // namespace

TEST(FriendsRows, SectionsFollowTheListsAndIdsKeepAllTheirDigits)
{
    const SocialUser far{9007199254740993LL, QStringLiteral("far"), std::nullopt};
    const SocialUser near{5, QStringLiteral("near"), QStringLiteral("data:image/png;base64,AA")};
    using Kind = FriendsRow::Kind;
    const auto kinds = [](const QList<FriendsRow> &rows) {
        QList<Kind> result;
        for (const FriendsRow &row : rows)
            result.append(row.kind);
        return result;
    };
    EXPECT_EQ(kinds(people::friendsRows({}, {}, {}, true)), (QList<Kind>{Kind::FriendsHeading, Kind::FriendsNote}));
    EXPECT_EQ(people::friendsRows({}, {}, {}, false).last().text,
              QStringLiteral("No friends yet — search a username above."));
    const QList<FriendsRow> rows = people::friendsRows({far}, {near}, {far, near}, false);
    EXPECT_EQ(kinds(rows),
              (QList<Kind>{Kind::Found, Kind::RequestsHeading, Kind::Request, Kind::FriendsHeading, Kind::Friend,
                           Kind::Friend}));
    EXPECT_EQ(rows.at(3).text, QStringLiteral("Friends · 2"));
    // QML's numbers would round this id to an even one: it reaches QML, and comes back, in decimal.
    const QVariant id = ListTraits<FriendsRow>::data(rows.first(), ListTraits<FriendsRow>::UserId);
    EXPECT_EQ(id.metaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(id.toString(), QStringLiteral("9007199254740993"));
    EXPECT_EQ(rows.first().key, QStringLiteral("found-9007199254740993"));
}

TEST_F(FriendsScreenTest, ReloadsFriendsAndRequestsIntoTheirSections)
{
    signInDemo();
    make();
    EXPECT_TRUE(screen->loading());
    EXPECT_EQ(rowKeys(), (QStringList{QStringLiteral("Friends · 0"), QStringLiteral("Loading…")}));
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return !screen->loading(); }));
    EXPECT_TRUE(screen->signedIn());
    EXPECT_EQ(screen->error(), QString());
    EXPECT_EQ(names(screen->friends()), (QStringList{"hikari_fan", "Bence"}));
    EXPECT_EQ(names(screen->requests()), QStringList{"tsuki_no"});
    // The requester is named by "requester_id".
    const qint64 tsuki = idOf(QStringLiteral("tsuki_no"));
    EXPECT_EQ(screen->requests().first().id, tsuki);
    const qint64 hikari = idOf(QStringLiteral("hikari_fan"));
    const qint64 bence = idOf(QStringLiteral("Bence"));
    EXPECT_EQ(rowKeys(),
              (QStringList{"requests", "request-" + QString::number(tsuki), "Friends · 2",
                           "friend-" + QString::number(hikari), "friend-" + QString::number(bence)}));

    // A person opens the profile; a friend the chat.
    screen->openProfile(QString::number(tsuki));
    screen->openChat(QStringLiteral("Bence"));
    EXPECT_EQ(opened, (QStringList{"PublicProfile:" + QString::number(tsuki), "Chat:Bence"}));

    // Shown again, and pulled: each reloads.
    screen->setShown(false);
    screen->setShown(true);
    ASSERT_TRUE(waitUntil([&] { return logged("/api/friends/requests") == 2; }));
    ASSERT_TRUE(screen->refresher()->refresh());
    ASSERT_TRUE(waitUntil([&] { return !screen->refresher()->refreshing(); }));
    EXPECT_EQ(logged("/api/friends/requests"), 3);
}

TEST_F(FriendsScreenTest, SearchesAsTypedAndAddsWithoutLosingTheResults)
{
    signInDemo();
    showAndLoad();
    EXPECT_FALSE(screen->canSearch());
    screen->setSearch(QStringLiteral("   "));
    EXPECT_TRUE(screen->canSearch());
    await(screen->searchUsers({}));
    EXPECT_EQ(standin->requests("service", "/api/user/search").last().value(u"query").toObject(),
              (QJsonObject{{"q", "   "}}));
    EXPECT_TRUE(screen->found().isEmpty());

    // "+" arrives as itself, not as a space.
    screen->setSearch(QStringLiteral("w+"));
    await(screen->searchUsers({}));
    EXPECT_EQ(standin->requests("service", "/api/user/search").last().value(u"query").toObject(),
              (QJsonObject{{"q", "w+"}}));

    screen->setSearch(QStringLiteral("aurora"));
    await(screen->searchUsers({}));
    ASSERT_EQ(names(screen->found()), QStringList{"aurora.w"});
    const qint64 aurora = screen->found().first().id;
    EXPECT_EQ(screen->rows()->items().first().key, "found-" + QString::number(aurora));
    EXPECT_FALSE(screen->busy());

    const qsizetype reloads = logged("/api/friends");
    await(screen->request(QStringLiteral("aurora.w"), {}));
    EXPECT_EQ(standin->requests("service", "/api/friends/request").last().value(u"body").toObject(),
              (QJsonObject{{"username", "aurora.w"}}));
    EXPECT_EQ(logged("/api/friends"), reloads + 1);
    EXPECT_EQ(names(screen->found()), QStringList{"aurora.w"});
    EXPECT_FALSE(screen->busy());

    // Asked twice, the service refuses: the error shows, the results stay, and a search clears it.
    await(screen->request(QStringLiteral("aurora.w"), {}));
    EXPECT_EQ(screen->error(), QStringLiteral("Friend request already sent."));
    EXPECT_FALSE(screen->busy());
    standin->setFault({.path = QStringLiteral("/api/user/search"), .status = 500, .times = 1});
    await(screen->searchUsers({}));
    EXPECT_NE(screen->error(), QStringLiteral("Friend request already sent."));
    EXPECT_EQ(names(screen->found()), QStringList{"aurora.w"});
    await(screen->searchUsers({}));
    EXPECT_EQ(screen->error(), QString());

    // Closed while a search and a request wait for the service: they end with it.
    standin->setFault({.path = QStringLiteral("/api/user/search"), .delayMs = 300});
    screen->runSearch();
    screen->sendRequest(QString::number(aurora));
    unwind();
    screen.reset();
    unwind();
}

TEST_F(FriendsScreenTest, AcceptsIgnoresAndRemoves)
{
    signInDemo();
    showAndLoad();
    const qint64 tsuki = screen->requests().first().id;
    await(screen->acceptRequest(tsuki, {}));
    EXPECT_EQ(standin->requests("service", "/api/friends/accept").last().value(u"body").toObject(),
              (QJsonObject{{"requesterId", tsuki}}));
    EXPECT_TRUE(screen->requests().isEmpty());
    EXPECT_EQ(names(screen->friends()), (QStringList{"hikari_fan", "Bence", "tsuki_no"}));
    EXPECT_FALSE(rowKeys().contains("requests"));
    EXPECT_TRUE(rowKeys().contains("Friends · 3"));

    // Remove, from the friend row's menu as from its swipe: the DELETE of that id, then the lists again.
    screen->friendMenu()->trigger(QStringLiteral("remove"), QStringLiteral("tsuki_no"));
    ASSERT_TRUE(waitUntil([&] { return screen->friends().size() == 2; }));
    EXPECT_EQ(logged("/api/friends/" + QString::number(tsuki), "DELETE"), 1);

    // Ignore is the same call on a request.
    standin->seedSocial(QJsonObject{{"requests", QJsonArray{QJsonValue(QJsonArray{"aurora.w", "demo"})}}});
    await(screen->reload({}));
    ASSERT_EQ(names(screen->requests()), QStringList{"aurora.w"});
    const qint64 aurora = screen->requests().first().id;
    await(screen->removeUser(aurora, {}));
    EXPECT_EQ(logged("/api/friends/" + QString::number(aurora), "DELETE"), 1);
    EXPECT_TRUE(screen->requests().isEmpty());

    // A refused removal keeps the lists and shows the sentence.
    await(screen->removeUser(aurora, {}));
    EXPECT_EQ(screen->error(), QStringLiteral("You are not friends with this user."));
    EXPECT_EQ(screen->friends().size(), 2);
}

TEST_F(FriendsScreenTest, AFailedReloadKeepsBothListsAndEndsLoading)
{
    signInDemo();
    // The first reload fails at the requests: nothing was shown, so the empty list reads as loaded.
    standin->setFault({.path = QStringLiteral("/api/friends/requests"), .status = 500, .times = 1});
    showAndLoad();
    EXPECT_FALSE(screen->error().isEmpty());
    EXPECT_TRUE(screen->friends().isEmpty());
    EXPECT_EQ(
        rowKeys(),
        (QStringList{QStringLiteral("Friends · 0"), QStringLiteral("No friends yet — search a username above.")}));
    await(screen->reload({}));
    EXPECT_EQ(screen->error(), QString());
    EXPECT_EQ(screen->friends().size(), 2);

    // Later, a reply of the wrong shape keeps what is shown.
    standin->setFault({.path = QStringLiteral("/api/friends"), .body = QByteArray("[]"), .times = 1});
    await(screen->reload({}));
    EXPECT_EQ(screen->error(), QStringLiteral("Unsupported server response."));
    EXPECT_EQ(screen->friends().size(), 2);
    EXPECT_EQ(screen->requests().size(), 1);
}

TEST_F(FriendsScreenTest, SignedInRuleFollowsTheUserValidationAndStoredCookies)
{
    // Never signed in: the keychain holds nothing, and the reload asks the service nothing.
    waitForSettledAuth();
    showAndLoad();
    ASSERT_TRUE(waitUntil([&] { return !screen->signedIn(); }));
    EXPECT_EQ(logged("/api/friends"), 0);

    // Signed in, then out.
    await(api->signIn(standin->demoEmail(), standin->demoPassword(), {}));
    EXPECT_TRUE(screen->signedIn());
    await(api->signOut({}));
    ASSERT_TRUE(waitUntil([&] { return !screen->signedIn(); }));
    screen.reset();

    // Stored cookies the service turns down keep the sections: the reload stops quietly before any call.
    await(api->signIn(standin->demoEmail(), standin->demoPassword(), {}));
    standin->setFault({.path = QStringLiteral("/api/auth/me"), .status = 401});
    buildClient();
    waitForSettledAuth();
    ASSERT_EQ(api->authKind(), APIClient::AuthKind::SessionExpired);
    const qsizetype before = logged("/api/friends");
    showAndLoad();
    unwind();
    EXPECT_TRUE(screen->signedIn());
    EXPECT_EQ(screen->error(), QString());
    EXPECT_EQ(logged("/api/friends"), before);
    EXPECT_TRUE(rowKeys().contains(QStringLiteral("No friends yet — search a username above.")));
}

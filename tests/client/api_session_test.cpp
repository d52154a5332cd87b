// The sign-in state: signing in over TLS, keeping the session in the keychain across launches, and the
// replies that must not change it.

#include "client_fixture.h"

#include "platform/failure.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace orvane;
using namespace orvane::test;

using Session = ClientFixture;
using Kind = APIClient::AuthKind;

// Each test starts with no saved cookie, so the sign-in state has to leave Unknown through the
// keychain answer alone. The request list is read only after that wait, when a call made on the
// way would already show.
TEST_F(Session, FirstLaunchIsSignedOutWithoutAnyCall)
{
    waitForSettledAuth();
    EXPECT_EQ(api->authKind(), Kind::SignedOut);
    EXPECT_TRUE(standin->requests(QStringLiteral("service"), QStringLiteral("/api/auth/me")).isEmpty());
}

TEST_F(Session, SignInSurvivesARelaunchThroughTheKeychain)
{
    // Starts at -1 so that a signal that never came can't pass for an account with 0 credits.
    qint64 announced = -1;
    QObject::connect(api.get(), &APIClient::accountLoaded, [&](qint64 credits) { announced = credits; });
    signInDemo();
    ASSERT_TRUE(api->user());
    EXPECT_EQ(api->user()->email, standin->demoEmail());
    EXPECT_EQ(announced, api->user()->credits);
    // The cookies are kept as the text of a JSON array. An empty array would mean that an entry
    // was written without any session in it.
    const auto saved = await(keychain->read(APIClient::cookieKey, {}));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(QJsonDocument::fromJson(saved->toUtf8()).array().isEmpty());

    buildClient(); // a relaunch: nothing in memory, the cookie comes back from the keychain
    ASSERT_TRUE(waitUntil([&] { return api->authKind() == Kind::SignedIn; }));
    EXPECT_TRUE(api->sessionValidated());
    EXPECT_EQ(api->user()->email, standin->demoEmail());
    EXPECT_TRUE(standin->requests(QStringLiteral("service"), QStringLiteral("/api/auth/me"))
                    .last()
                    .value(u"hasCookie")
                    .toBool());

    // A validation within five minutes of the last one asks nothing.
    const auto calls = standin->requests(QStringLiteral("service"), QStringLiteral("/api/auth/me")).size();
    await(api->validateSession({}));
    EXPECT_EQ(standin->requests(QStringLiteral("service"), QStringLiteral("/api/auth/me")).size(), calls);
    // The clock moves only by hand. Going forward by exactly the interval already makes the next
    // validation due, so the count rises by one.
    clock.advance(APIClient::validationInterval);
    await(api->validateSession({}));
    EXPECT_EQ(standin->requests(QStringLiteral("service"), QStringLiteral("/api/auth/me")).size(), calls + 1);

    // The session cookie goes to the service alone.
    await(catalog->load({}));
    await(catalog->search({}, {}));
    // Called without a host and path, the list covers every host, so the requests of the catalogue
    // load and the search are checked together.
    for (const QJsonObject &request : standin->requests()) {
        if (request.value(u"host").toString() != u"service")
            EXPECT_FALSE(request.value(u"hasCookie").toBool()) << request.value(u"path").toString().toStdString();
    }
}

TEST_F(Session, SignOutClearsTheSessionEvenOffline)
{
    signInDemo();
    // With the network reported as gone, the sign-out can't depend on an answer from the service,
    // yet everything kept locally must still go.
    reachability.setOverride(false);
    await(api->signOut({}));
    EXPECT_EQ(api->authKind(), Kind::SignedOut);
    EXPECT_FALSE(api->user());
    // Both copies of the cookie have to go: one left in the keychain would sign the viewer in
    // again at the next launch, and one left in the transfer would go out with the next request.
    EXPECT_FALSE(await(keychain->read(APIClient::cookieKey, {})));
    EXPECT_TRUE(transfer->cookies().cookiesForUrl(standin->serviceUrl()).isEmpty());
}

TEST_F(Session, AReplyArrivingAfterSignOutChangesNothing)
{
    signInDemo();
    // Makes a validation due. Within the interval it would send nothing, and there would be no
    // late reply to test.
    clock.advance(APIClient::validationInterval);
    // The 600 ms hold the reply back long enough for the sign-out to finish first.
    standin->setFault({.path = QStringLiteral("/api/auth/me"), .delayMs = 600, .times = 1});
    bool validated = false;
    TaskScope scope;
    scope.start([&](std::stop_token stop) -> QCoro::Task<> {
        co_await api->validateSession(stop);
        validated = true;
    });
    ASSERT_TRUE(waitUntil(
        [&] { return !standin->requests(QStringLiteral("service"), QStringLiteral("/api/auth/me")).isEmpty(); }));
    await(api->signOut({}));
    // The flag is set only after validateSession has returned, so the checks below see the state
    // after the validation ended and not just the one the sign-out left.
    ASSERT_TRUE(waitUntil([&] { return validated; }));
    EXPECT_EQ(api->authKind(), Kind::SignedOut);
    EXPECT_FALSE(api->user());
}

// The launch's account refresh asks before the viewer signs in; its signed-out answer, arriving after
// the sign-in, must not take the new account away.
TEST_F(Session, ARefreshStartedBeforeASignInDoesNotUndoIt)
{
    // The delay has to outlast the whole sign-in, and it applies once, so only the refresh's
    // request is held back.
    standin->setFault({.path = QStringLiteral("/api/auth/me"), .delayMs = 2500, .times = 1});
    bool refreshed = false;
    TaskScope scope;
    scope.start([&](std::stop_token stop) -> QCoro::Task<> {
        co_await api->refreshAccount(stop);
        refreshed = true;
    });
    // Its request leaves before the sign-in's, which the stand-in answers first.
    signInDemo();
    // Straight after the sign-in the state would be right in any case. It proves something only
    // once the refresh has ended too.
    ASSERT_TRUE(waitUntil([&] { return refreshed; }));
    EXPECT_EQ(api->authKind(), Kind::SignedIn);
    EXPECT_TRUE(api->user());
}

TEST_F(Session, ACancelledSignInReturnsToTheEarlierState)
{
    // A state still at Unknown could change by itself during the test, so it has to settle before
    // it is remembered.
    waitForSettledAuth();
    const Kind before = api->authKind();
    // The login gets no answer at all, which leaves the stop request as the only way for the
    // sign-in to end.
    standin->setFault({.path = QStringLiteral("/api/auth/login"), .hang = true, .times = 1});
    std::stop_source source;
    // The timer fires in the event loop that await keeps running, while the sign-in is under way.
    QTimer::singleShot(200, [&] { source.request_stop(); });
    EXPECT_THROW(await(api->signIn(standin->demoEmail(), standin->demoPassword(), source.get_token())), Cancelled);
    EXPECT_EQ(api->authKind(), before);
}

TEST_F(Session, RefusalsAndBadRepliesSetTheirStates)
{
    signInDemo();
    const QString me = QStringLiteral("/api/auth/me");
    // One reply to the account request, with the state and the error text that refreshAccount must
    // leave behind.
    struct Case
    {
        int status;
        QByteArray body;
        Kind refresh;
        QString text;
    };
    // The cases share one client and nobody signs in between them, so each starts from the state
    // the one before it left. A 401 expires the session without a text, a null user signs out, a
    // body that is no object gets the client's own sentence, and a 403 shows the service's "error"
    // value.
    const Case cases[] = {
        {401, "", Kind::SessionExpired, {}},
        {200, R"({"user":null})", Kind::SignedOut, {}},
        {200, "[1]", Kind::Error, QStringLiteral("Unsupported server response.")},
        {403, R"({"error":"Banned."})", Kind::Error, QStringLiteral("Banned.")},
    };
    for (const Case &c : cases) {
        standin->setFault({.path = me, .status = c.status, .body = c.body, .times = 1});
        await(api->refreshAccount({}));
        EXPECT_EQ(api->authKind(), c.refresh) << c.status << c.body.constData();
        EXPECT_EQ(api->authErrorText(), c.text);
    }
    // A validation that finds no account expires the session and leaves the user as it was.
    signInDemo();
    // The last case left the state at Error, hence the new sign-in. Moving the clock makes the
    // validation send its request.
    clock.advance(APIClient::validationInterval);
    // The id is the string "7". NativeUser::parse takes only a number there, so this reply of
    // status 200 holds no account.
    standin->setFault({.path = me, .status = 200, .body = R"({"user":{"id":"7","username":"x"}})", .times = 1});
    await(api->validateSession({}));
    EXPECT_EQ(api->authKind(), Kind::SessionExpired);
    EXPECT_TRUE(api->user());
    EXPECT_FALSE(api->sessionValidated());
}

TEST_F(Session, WrongPasswordShowsTheServiceSentence)
{
    waitForSettledAuth();
    // The exact wording is left open. What counts is that the thrown failure and the client's
    // error text are the same sentence.
    const QString text = failureOf(api->signIn(standin->demoEmail(), QStringLiteral("not the password"), {}));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(api->authKind(), Kind::Error);
    EXPECT_EQ(api->authErrorText(), text);
}

TEST_F(Session, RegistrationThatNeedsACodeStaysSignedOut)
{
    waitForSettledAuth();
    // The result is true when a code is still needed. Until it is given there is no session, so
    // the state stays SignedOut and the keychain stays empty.
    EXPECT_TRUE(await(api->registerAccount(QStringLiteral("newviewer"), QStringLiteral("new@viewer.test"),
                                           QStringLiteral("long enough password"), {})));
    EXPECT_EQ(api->authKind(), Kind::SignedOut);
    EXPECT_FALSE(await(keychain->read(APIClient::cookieKey, {})));
}

TEST_F(Session, SignInMergesTheServerWatchlistIntoFavourites)
{
    signInDemo();
    await(catalog->load({}));
    const qint64 id = catalog->titles().first().id;
    // The entry is posted straight to the service, past the library, so it has to come back
    // through syncWatchlist to become a favourite.
    await(api->request(QStringLiteral("/api/watchlist"), "POST", {}, QJsonObject{{QStringLiteral("animeId"), id}}, {}));
    await(api->syncWatchlist({}));
    EXPECT_TRUE(library->isFavorite(id));
    // One entry has its id as a string and one as a number. Only 44 is taken over; the unusable
    // "31" is skipped without spoiling the rest of the list.
    standin->setFault({.path = QStringLiteral("/api/watchlist"),
                       .status = 200,
                       .body = R"({"items":[{"animeId":"31"},{"animeId":44}]})",
                       .times = 1});
    await(api->syncWatchlist({}));
    EXPECT_TRUE(library->isFavorite(44));
    EXPECT_FALSE(library->isFavorite(31));
}

TEST(NativeUserParse, ReadsTheAccountLeniently)
{
    const auto parse = [](const char *json) { return NativeUser::parse(QJsonDocument::fromJson(json).object()); };
    // Credits are cut and not rounded, so 12.9 gives 12. A missing value gives 0, and one too
    // large for qint64 stops at its maximum.
    EXPECT_EQ(parse(R"({"id":5,"username":"a","credits":12.9})")->credits, 12);
    EXPECT_EQ(parse(R"({"id":5,"username":"a"})")->credits, 0);
    EXPECT_EQ(parse(R"({"id":5,"username":"a","credits":1e300})")->credits, std::numeric_limits<qint64>::max());
    // The leniency ends at the id and the username: an id that is a string or a missing username
    // means no account at all.
    EXPECT_FALSE(parse(R"({"id":"5","username":"a"})"));
    EXPECT_FALSE(parse(R"({"id":5})"));
    // The id is 2^53 + 1, which a double can't hold: read through one it would become
    // 9007199254740992. The bio has the wrong type and is dropped without refusing the account.
    const auto user = parse(R"({"id":9007199254740993,"username":"b","bio":3,"email":"e@x.test"})");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, 9007199254740993);
    EXPECT_FALSE(user->bio);
    EXPECT_EQ(NativeUser::fromJson(user->toJson()), *user);
}

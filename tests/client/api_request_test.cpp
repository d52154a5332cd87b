// Building service addresses and turning replies into results or failures.

#include "client_fixture.h"

#include "app/client/reply_reading.h"
#include "platform/failure.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>

using namespace orvane;
using namespace orvane::test;

namespace {

// Gives the sentence of the failure, or empty text when the address could be built. Exceptions of
// other types pass through and fail the test.
QString addressFailure(const APIClient &api, const QString &path, const APIClient::Query &query = {})
{
    try {
        api.endpointURL(path, query);
    } catch (const AppFailure &failure) {
        return failure.text();
    }
    return {};
}

} // namespace

// Needs no server, since building an address sends nothing. The services are declared before the
// client that is handed them, so they are destroyed after it.
TEST(EndpointAddress, RefusesPathsThatCouldNameAnotherPlace)
{
    ManualClock clock;
    Settings settings{QString()};
    Reachability reachability;
    Connectivity connectivity{reachability};
    Transfer transfer;
    SecretServiceKeychain keychain(keychainService());
    AnimeLibrary library(settings, clock);
    const APIClient api(QUrl(QStringLiteral("https://service.test:8443/ignored/path")), QUrl(),
                        {transfer, keychain, connectivity, clock, library});

    // Resolved against the base, "//evil.test/api" would keep the scheme but replace the host. A
    // path must therefore start with exactly one slash, and a backslash is refused wherever it
    // stands.
    for (const char *path : {"api/auth/me", "//evil.test/api", "/api\\me", ""})
        EXPECT_EQ(addressFailure(api, QString::fromLatin1(path)), QStringLiteral("Invalid API path.")) << path;

    // Scheme, host and port come from the base address, while its own path is dropped and not put
    // in front.
    EXPECT_EQ(api.endpointURL(QStringLiteral("/api/auth/me"), {}).toString(),
              QStringLiteral("https://service.test:8443/api/auth/me"));
    // Names in ascending order, whatever the insertion order; "+" and spaces encoded.
    const QUrl url = api.endpointURL(QStringLiteral("/api/stream/resolve"),
                                     {{QStringLiteral("lang"), QStringLiteral("hun")},
                                      {QStringLiteral("episode"), QStringLiteral("3")},
                                      {QStringLiteral("anilistId"), QStringLiteral("1+2 3")}});
    // The default form of toString would show the blank decoded, so the fully encoded form is
    // compared. A bare "+" could be read as a blank by the receiver, hence %2B.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://service.test:8443/api/stream/resolve?anilistId=1%2B2%203&episode=3&lang=hun"));

    // A plain http base is accepted by the constructor; the refusal comes when an address is asked
    // for.
    const APIClient plain(QUrl(QStringLiteral("http://service.test")), QUrl(),
                          {transfer, keychain, connectivity, clock, library});
    EXPECT_EQ(addressFailure(plain, QStringLiteral("/api/auth/me")),
              QStringLiteral("A secure API address is required."));
}

using ServiceRequests = ClientFixture;

// The server's own sentence is used when the body is a JSON object with text under "error";
// otherwise the status chooses one. HTML and the number 42 both fall back in this way, and 418
// gets the general sentence with its number. A text of 250 characters is cut to 200 without an
// ellipsis.
TEST_F(ServiceRequests, TurnsFailedRepliesIntoTheirSentences)
{
    const QString path = QStringLiteral("/api/hu-catalog");
    const QString longError(250, u'x');
    struct Case
    {
        int status;
        QByteArray body;
        QString expected;
    };
    const Case cases[] = {
        {503, R"({"error":"Maintenance until noon."})", QStringLiteral("Maintenance until noon.")},
        {503, "<html>busy</html>", QStringLiteral("The server is busy right now. Retry in a few seconds.")},
        {401, "", QStringLiteral("Please sign in to continue.")},
        {418, "", QStringLiteral("Server returned HTTP 418.")},
        {500, R"({"error":42})", QStringLiteral("The server hit a problem. Retry in a moment.")},
        {400, "{\"error\":\"" + longError.toUtf8() + "\"}", QString(200, u'x')},
    };
    for (const Case &c : cases) {
        standin->setFault({.path = path, .status = c.status, .body = c.body, .times = 1});
        EXPECT_EQ(failureOf(api->request(path, "GET", {}, std::nullopt, {})), c.expected) << c.status;
    }
}

// The status alone decides success. An empty 204 body is a result like any other, and the bytes of
// a 200 are returned without being interpreted.
TEST_F(ServiceRequests, ReturnsSuccessfulBodiesAsTheyAre)
{
    const QString path = QStringLiteral("/api/hu-catalog");
    standin->setFault({.path = path, .status = 204, .body = QByteArray(), .times = 1});
    EXPECT_TRUE(await(api->request(path, "GET", {}, std::nullopt, {})).isEmpty());
    // An "error" member in a 2xx reply is no failure.
    standin->setFault({.path = path, .status = 200, .body = R"({"error":"ignored"})", .times = 1});
    EXPECT_EQ(await(api->request(path, "GET", {}, std::nullopt, {})), QByteArray(R"({"error":"ignored"})"));
}

TEST_F(ServiceRequests, OfflineFailsAtOnceWithoutSending)
{
    // Signing in must have settled first, so that its own traffic is not caught by the switch to
    // offline.
    waitForSettledAuth();
    const auto before = standin->requests(QStringLiteral("service"), QStringLiteral("/api/hu-catalog")).size();
    reachability.setOverride(false);
    try {
        await(api->request(QStringLiteral("/api/hu-catalog"), "GET", {}, std::nullopt, {}));
        // Without this line, a request that succeeded would let the test pass with no check made.
        FAIL() << "expected a failure";
    } catch (const TransferFailure &failure) {
        EXPECT_EQ(failure.kind(), TransferFailure::Kind::NotConnected);
        EXPECT_TRUE(Connectivity::isOfflineError(failure));
    }
    // An unchanged count shows that the request was stopped before it reached the server, not
    // merely that it failed.
    EXPECT_EQ(standin->requests(QStringLiteral("service"), QStringLiteral("/api/hu-catalog")).size(), before);
}

// These failures have no complete reply to read a sentence from, so they have a type of their own
// with a kind that callers can test.
TEST_F(ServiceRequests, TransferProblemsBecomeTransferFailures)
{
    const QString path = QStringLiteral("/api/hu-catalog");
    // A body cut off after its headers is no reply.
    standin->setFault(
        {.path = path, .status = 200, .body = QByteArray(4000, 'a'), .breakOffAfterBytes = 100, .times = 1});
    EXPECT_THROW(await(api->request(path, "GET", {}, std::nullopt, {})), TransferFailure);

    // A host whose certificate nobody vouches for is never trusted.
    const APIClient::Services services{*transfer, *keychain, connectivity, clock, *library};
    // A second client is needed because the base address is fixed at construction; it shares the
    // fixture's services.
    APIClient untrusted(standin->badCertificateUrl(), QUrl(), services);
    try {
        await(untrusted.request(QStringLiteral("/api/hu-catalog"), "GET", {}, std::nullopt, {}));
        FAIL() << "expected a failure";
    } catch (const TransferFailure &failure) {
        EXPECT_EQ(failure.kind(), TransferFailure::Kind::InsecureConnection);
    }
}

// The stop is asked for after 200 ms, while the call hangs. It has to surface as Cancelled and not
// as a transfer failure, so that callers can tell a wish from a fault.
TEST_F(ServiceRequests, StoppingARequestEndsItWithCancelled)
{
    const QString path = QStringLiteral("/api/hu-catalog");
    standin->setFault({.path = path, .hang = true, .times = 1});
    std::stop_source source;
    QTimer::singleShot(200, [&] { source.request_stop(); });
    EXPECT_THROW(await(api->request(path, "GET", {}, std::nullopt, source.get_token())), Cancelled);
}

// Large replies are received and read on the client's receiving thread; the rest of the call is request()'s.
using OffMainThreadRequests = ClientFixture;

namespace {

// What a read of the body saw: the body itself and whether it ran off the main thread.
struct Received
{
    QByteArray body;
    bool offMain = false;
};

// Serves as the reader given to the client. It notes the thread it runs on, since the caller gets
// the result back on the main thread and could not tell any more.
Received receivedHere(const QByteArray &body)
{
    return {body, QThread::currentThread() != QCoreApplication::instance()->thread()};
}

// A reply without a user gives an empty object; a body that is not JSON throws from replyObject.
QJsonObject userOf(const QByteArray &body)
{
    return replyObject(body).value(u"user").toObject();
}

} // namespace

// Runs the same failures as request() so that the two ways of calling stay interchangeable. Going
// offline comes last, because the override stays in force for the rest of the test.
TEST_F(OffMainThreadRequests, ReadsOffTheMainThreadAndFailsAsRequestDoes)
{
    const QString path = QStringLiteral("/api/hu-catalog");
    standin->setFault({.path = path, .status = 200, .body = R"({"fine":true})", .times = 1});
    const Received received
        = await(api->requestOffMainThread(path, "GET", {}, std::nullopt, receivedHere, std::stop_token()));
    EXPECT_EQ(received.body, QByteArray(R"({"fine":true})"));
    EXPECT_TRUE(received.offMain);

    struct Case
    {
        int status;
        QByteArray body;
        QString expected;
    };
    const Case cases[] = {
        {503, R"({"error":"Maintenance until noon."})", QStringLiteral("Maintenance until noon.")},
        {503, "<html>busy</html>", QStringLiteral("The server is busy right now. Retry in a few seconds.")},
        {401, "", QStringLiteral("Please sign in to continue.")},
        // The reader's own failure comes back as it was thrown.
        {200, "not json", QStringLiteral("The server's reply could not be read.")},
    };
    for (const Case &c : cases) {
        standin->setFault({.path = path, .status = c.status, .body = c.body, .times = 1});
        // The reader here can throw on its own, which the last case needs: a 200 with a body that
        // is not JSON fails in the reader, and that failure has to cross back to the waiting
        // caller.
        EXPECT_EQ(failureOf(api->requestOffMainThread(path, "GET", {}, std::nullopt, replyObject, {})), c.expected)
            << c.status;
    }

    standin->setFault(
        {.path = path, .status = 200, .body = QByteArray(4000, 'a'), .breakOffAfterBytes = 100, .times = 1});
    EXPECT_THROW(await(api->requestOffMainThread(path, "GET", {}, std::nullopt, receivedHere, {})), TransferFailure);

    reachability.setOverride(false);
    try {
        await(api->requestOffMainThread(path, "GET", {}, std::nullopt, receivedHere, {}));
        FAIL() << "expected a failure";
    } catch (const TransferFailure &failure) {
        EXPECT_EQ(failure.kind(), TransferFailure::Kind::NotConnected);
    }
}

// Cookies have to work in both directions between the two ways of calling: a session stored by one
// is sent by the other. Equal user ids show that both calls ran under the same session.
TEST_F(OffMainThreadRequests, SendsTheSessionCookieAndStoresTheOnesItIsGiven)
{
    waitForSettledAuth();
    const QString me = QStringLiteral("/api/auth/me");
    // Signing in this way stores the session in the client's own jar, which request() then sends.
    const QJsonObject credentials{{"email", standin->demoEmail()}, {"password", standin->demoPassword()}};
    // The reader returns just the user, so whether the cookie was kept can be seen only from the
    // calls that follow.
    const QJsonObject signedIn
        = await(api->requestOffMainThread(QStringLiteral("/api/auth/login"), "POST", {}, credentials, userOf, {}));
    EXPECT_FALSE(signedIn.isEmpty());
    const QJsonObject seen
        = replyObject(await(api->request(me, "GET", {}, std::nullopt, {}))).value(u"user").toObject();
    EXPECT_EQ(seen.value(u"id"), signedIn.value(u"id"));

    // And the jar's session goes with a call off the main thread.
    const QJsonObject user = await(api->requestOffMainThread(me, "GET", {}, std::nullopt, userOf, {}));
    EXPECT_EQ(user.value(u"id"), signedIn.value(u"id"));
    // Read after the call off the main thread, so the last entry belongs to that call and not to
    // the earlier request().
    const QList<QJsonObject> logged = standin->requests(QStringLiteral("service"), me);
    ASSERT_FALSE(logged.isEmpty());
    EXPECT_FALSE(logged.last()[u"headers"][u"cookie"].toString().isEmpty());
}

// The server does not answer, so this test waits for the real time-out to run out.
TEST_F(OffMainThreadRequests, TimesOutAsRequestDoes)
{
    // The home feed's call has the shortest time-out, 12 seconds.
    const QString path = QStringLiteral("/api/home-live");
    standin->setFault({.path = path, .hang = true, .times = 1});
    try {
        await(api->requestOffMainThread(path, "GET", {}, std::nullopt, receivedHere, {}));
        FAIL() << "expected a failure";
    } catch (const TransferFailure &failure) {
        EXPECT_EQ(failure.kind(), TransferFailure::Kind::TimedOut);
    }
}

TEST_F(OffMainThreadRequests, AStopEndsTheCallWithCancelledAndReadsNothing)
{
    const QString path = QStringLiteral("/api/hu-catalog");
    standin->setFault({.path = path, .delayMs = 600, .times = 1});
    // Atomic because the reader may run on the receiving thread while the test looks at the flag
    // on the main thread.
    std::atomic<bool> read = false;
    const auto reader = [&read](const QByteArray &) {
        read = true;
        return 0;
    };
    std::stop_source source;
    // The stop comes at 200 ms, well before the delayed reply at 600 ms.
    QTimer::singleShot(200, [&] { source.request_stop(); });
    EXPECT_THROW(await(api->requestOffMainThread(path, "GET", {}, std::nullopt, reader, source.get_token())),
                 Cancelled);
    // The transfer was ended there too: the reply that comes later is never read.
    QTest::qWait(800);
    EXPECT_FALSE(read);

    // A client that goes with a call under way ends its receiving thread without waiting for the reply.
    standin->setFault({.path = path, .hang = true, .times = 1});
    std::stop_source never;
    // Kept without being awaited, so that the call is still open when the client is destroyed.
    auto pending = api->requestOffMainThread(path, "GET", {}, std::nullopt, reader, never.get_token());
    // Keeps the event loop running long enough for the call to get under way.
    QTest::qWait(200);
    QElapsedTimer gone;
    gone.start();
    api.reset();
    // The bound lies well below the 12 seconds of the shortest time-out, so a destructor that
    // waited for the hanging call to time out would fail here.
    EXPECT_LT(gone.elapsed(), 5000);
    // Asked for after the client has gone, so a stop that arrives late must not depend on the
    // client still being there.
    never.request_stop();
}

// Metadata queries: AniList first, the service's proxy on temporary failures, and the minute of rest.

#include "client_fixture.h"

#include "app/client/metadata_feed_policy.h"
#include "platform/failure.h"

using namespace orvane;
using namespace orvane::test;

namespace {

// A query that both AniList and the proxy of the stand-in answer.
const QString detail = MetadataFeedPolicy::seasonQuery();
// The names match the $s and $y that the season query declares. The season is in capitals here,
// unlike the small letters a feed uses.
const QJsonObject variables{{QStringLiteral("s"), QStringLiteral("WINTER")}, {QStringLiteral("y"), 2026}};
const QString anilistPath = QStringLiteral("/graphql");
const QString proxyPath = QStringLiteral("/api/metadata/graphql");

} // namespace

class MetadataQuery : public ClientFixture
{
protected:
    // Waits for the answer. A failed query comes out of here as an exception, which the offline
    // test relies on.
    QJsonObject query() { return await(api->queryMetadata(detail, variables, {})); }
    qsizetype anilistCalls() const { return standin->requests(QStringLiteral("anilist"), anilistPath).size(); }
    qsizetype proxyCalls() const { return standin->requests(QStringLiteral("service"), proxyPath).size(); }
    // The answer is set for one request only, so it has to be set again before each query. With
    // status 200 the outcome depends on the body alone.
    void proxyAnswers(const QByteArray &body)
    {
        standin->setFault({.path = proxyPath, .status = 200, .body = body, .times = 1});
    }
};

TEST_F(MetadataQuery, TemporaryFailuresFallBackAndRestAniListForAMinute)
{
    for (const int status : {429, 403, 503}) {
        // Ends the rest that the previous status started. Without it the second query would go
        // straight to the proxy and AniList's 403 would never be met.
        clock.advance(APIClient::metadataCooldown);
        standin->setFault(
            {.host = QStringLiteral("anilist"), .path = anilistPath, .status = status, .body = "{}", .times = 1});
        EXPECT_FALSE(query().isEmpty()) << status;
        EXPECT_TRUE(api->metadataUsingBackup());
    }
    // Taken after the 503, which has just started a new rest. The clock stands still from here
    // until it is advanced.
    const auto direct = anilistCalls();
    query(); // within the minute: straight to the proxy
    EXPECT_EQ(anilistCalls(), direct);
    // Exactly the cooldown is enough for AniList to be asked again. Its success also resets the
    // source and the backup flag.
    clock.advance(APIClient::metadataCooldown);
    query();
    EXPECT_EQ(anilistCalls(), direct + 1);
    EXPECT_EQ(api->metadataSource(), QStringLiteral("AniList"));
    EXPECT_FALSE(api->metadataUsingBackup());
}

TEST_F(MetadataQuery, ABrokenConnectionToAniListFallsBack)
{
    // The status line says 200, but the connection ends after 10 of 5000 bytes. A transfer that
    // breaks counts as a temporary failure, whatever its status.
    standin->setFault({.host = QStringLiteral("anilist"),
                       .path = anilistPath,
                       .status = 200,
                       .body = QByteArray(5000, ' '),
                       .breakOffAfterBytes = 10,
                       .times = 1});
    EXPECT_FALSE(query().isEmpty());
    EXPECT_EQ(proxyCalls(), 1);
}

TEST_F(MetadataQuery, OtherAniListAnswersFailWithoutTheProxy)
{
    struct Case
    {
        int status;
        QByteArray body;
        QString text;
    };
    // These answers are final, so each gives its own text and no second try. An error message wins
    // even when data comes with it, and a long one is cut: 300 letters become 200 after the
    // "AniList: " prefix.
    const Case cases[] = {
        {404, "", QStringLiteral("Server returned HTTP 404.")},
        {400, R"({"errors":[{"message":"Bad field."}]})", QStringLiteral("AniList: Bad field.")},
        {200, R"({"errors":[{"message":"Both."}],"data":{"Media":{}}})", QStringLiteral("AniList: Both.")},
        {200, R"({"data":null})", QStringLiteral("AniList metadata is temporarily unavailable.")},
        {200, "not json", QStringLiteral("AniList metadata is temporarily unavailable.")},
        {200, "{\"errors\":[{\"message\":\"" + QByteArray(300, 'm') + "\"}]}",
         QStringLiteral("AniList: ") + QString(200, u'm')},
    };
    for (const Case &c : cases) {
        standin->setFault(
            {.host = QStringLiteral("anilist"), .path = anilistPath, .status = c.status, .body = c.body, .times = 1});
        EXPECT_EQ(failureOf(api->queryMetadata(detail, {}, {})), c.text) << c.status << c.body.constData();
    }
    EXPECT_EQ(proxyCalls(), 0);
    // No rest was started. That is also why each case in the loop reaches AniList although the
    // clock never moves.
    EXPECT_FALSE(api->metadataRetryAt().isValid());
}

TEST_F(MetadataQuery, TheProxyReportsItsSource)
{
    struct Case
    {
        QByteArray body;
        QString source;
        bool backup;
    };
    // A missing or unknown source name is shown as "Saved metadata", and a missing fallback flag
    // counts as true. Only the second case names a known source and says it is no fallback.
    const Case cases[] = {
        {R"({"data":{"x":1}})", QStringLiteral("Saved metadata"), true},
        {R"({"data":{"x":1},"extensions":{"metadataSource":"Kitsu","fallback":false}})", QStringLiteral("Kitsu"),
         false},
        {R"({"data":{"x":1},"extensions":{"metadataSource":"Elsewhere"}})", QStringLiteral("Saved metadata"), true},
    };
    // One failure is enough for the whole test: the first query falls back and starts the rest,
    // and the clock never moves, so the later queries go directly to the proxy.
    standin->setFault(
        {.host = QStringLiteral("anilist"), .path = anilistPath, .status = 500, .body = "{}", .times = 1});
    for (const Case &c : cases) {
        proxyAnswers(c.body);
        EXPECT_EQ(query().value(u"x").toInt(), 1);
        EXPECT_EQ(api->metadataSource(), c.source);
        EXPECT_EQ(api->metadataUsingBackup(), c.backup);
    }
    // The proxy's own message is shown as it is, without the prefix that AniList messages get.
    proxyAnswers(R"({"errors":[{"message":"Proxy says no."}]})");
    EXPECT_EQ(failureOf(api->queryMetadata(detail, {}, {})), QStringLiteral("Proxy says no."));
    proxyAnswers(R"({"nothing":true})");
    EXPECT_EQ(failureOf(api->queryMetadata(detail, {}, {})),
              QStringLiteral("Backup metadata is temporarily unavailable."));
    // The body is valid JSON but not an object, which gives a different text from an object
    // without data.
    proxyAnswers("[]");
    EXPECT_EQ(failureOf(api->queryMetadata(detail, {}, {})), QStringLiteral("Unsupported server response."));
    EXPECT_EQ(api->metadataSource(), QStringLiteral("Saved metadata")); // failures keep the last source
}

TEST_F(MetadataQuery, OfflineFailsBeforeAnyRequest)
{
    reachability.setOverride(false);
    EXPECT_THROW(query(), TransferFailure);
    EXPECT_EQ(anilistCalls(), 0);
    // Being offline does not count as a failure of AniList, so no rest begins and the next query
    // can try it at once.
    EXPECT_FALSE(api->metadataRetryAt().isValid());
}

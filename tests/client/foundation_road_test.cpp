// The whole road of the foundation in one go, as the app walks it: sign in over TLS, relaunch from the
// keychain, load the catalogue, fall back from AniList to the proxy, and resolve an episode into a route
// with its captions.

#include "client_fixture.h"

using namespace orvane;
using namespace orvane::test;

using FoundationRoad = ClientFixture;

TEST_F(FoundationRoad, SignInRelaunchLoadFallBackAndResolve)
{
    signInDemo();
    buildClient();
    ASSERT_TRUE(waitUntil([&] { return api->authKind() == APIClient::AuthKind::SignedIn; }));

    standin->setFault({.path = QStringLiteral("/api/home-live"), .status = 503});
    standin->setFault(
        {.host = QStringLiteral("anilist"), .path = QStringLiteral("/graphql"), .status = 429, .body = "{}"});
    await(catalog->load({}));
    ASSERT_FALSE(catalog->trending().isEmpty());
    ASSERT_FALSE(catalog->titles().isEmpty());
    EXPECT_TRUE(catalog->backupMetadata());
    EXPECT_EQ(catalog->metadataSource(), api->metadataSource());
    EXPECT_FALSE(standin->requests(QStringLiteral("service"), QStringLiteral("/api/metadata/graphql")).isEmpty());

    const auto released = std::find_if(catalog->titles().cbegin(), catalog->titles().cend(),
                                       [](const Anime &anime) { return anime.availableEpisodes.value_or(0) >= 1; });
    ASSERT_NE(released, catalog->titles().cend());
    const StreamInfo info = await(catalog->resolveStream(*released, 1, QStringLiteral("hun"), false, {}));
    const PlaybackRoute route = catalog->buildRoute(*released, 1, QStringLiteral("hun"), info);
    EXPECT_EQ(route.url.scheme(), QStringLiteral("https"));
    ASSERT_TRUE(route.subtitleURL);
    EXPECT_FALSE(info.preparedCaptions.value(route.subtitleURL->toString()).isEmpty());
}

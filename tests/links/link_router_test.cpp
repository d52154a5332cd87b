// The router: what the roots are asked to do, kept until they answer.

#include "test_support.h"

#include "app/links/link_router.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

class Router : public testing::Test
{
protected:
    LinkRouter router{LinkHosts{QStringLiteral("zodozurovov-irizod-adav"), QStringLiteral("orvane.example")}};

    bool open(const char *link) { return router.open(QUrl(QString::fromUtf8(link))); }
};

} // namespace

TEST_F(Router, KeepsATitleUntilTheSheetIsDismissed)
{
    QSignalSpy routed(&router, &LinkRouter::routed);
    EXPECT_FALSE(router.linkValue().valid());
    ASSERT_TRUE(open("zodozurovov-irizod-adav://anime/21"));
    ASSERT_TRUE(router.link());
    EXPECT_EQ(router.link()->animeId, 21);
    EXPECT_FALSE(router.link()->id.isNull());
    EXPECT_EQ(routed.count(), 1);

    // A root that appears now still finds it, as QML reads it.
    const QVariant seen = router.property("link");
    EXPECT_EQ(seen.value<NativeLink>().animeId, 21);
    EXPECT_TRUE(seen.value<NativeLink>().valid());

    router.dismissLink();
    EXPECT_FALSE(router.link());
}

TEST_F(Router, OpeningTheSameTitleAgainGivesAFreshSheet)
{
    QSignalSpy changed(&router, &LinkRouter::linkChanged);
    ASSERT_TRUE(open("zodozurovov-irizod-adav://anime/21"));
    const QUuid first = router.link()->id;
    ASSERT_TRUE(open("https://orvane.example/watch/21/3"));
    EXPECT_EQ(router.link()->animeId, 21);
    EXPECT_NE(router.link()->id, first);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(Router, IgnoresMalformedLinksWithoutTouchingWhatIsPending)
{
    ASSERT_TRUE(open("zodozurovov-irizod-adav://anime/21"));
    const NativeLink pending = *router.link();
    QSignalSpy changed(&router, &LinkRouter::linkChanged);
    QSignalSpy routed(&router, &LinkRouter::routed);
    for (const char *link : {"zodozurovov-irizod-adav://anime/0", "zodozurovov-irizod-adav://anime/abc",
                             "https://other.example/anime/22", "http://orvane.example/anime/22", "not a link", ""})
        EXPECT_FALSE(open(link)) << link;
    EXPECT_FALSE(router.openSpotlightItem(QStringLiteral("anime-")));
    EXPECT_EQ(router.link(), pending);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(routed.count(), 0);
    EXPECT_FALSE(router.downloadsRequested());
    EXPECT_FALSE(router.homeRequested());
}

TEST_F(Router, DownloadsStaysRequestedUntilAcknowledged)
{
    QSignalSpy changed(&router, &LinkRouter::downloadsRequestedChanged);
    ASSERT_TRUE(open("zodozurovov-irizod-adav://downloads"));
    EXPECT_TRUE(router.downloadsRequested());
    router.setRules(LinkRouter::Rules::Shell); // every root answers it
    ASSERT_TRUE(open("zodozurovov-irizod-adav://downloads"));
    EXPECT_TRUE(router.downloadsRequested());
    router.acknowledgeDownloads();
    EXPECT_FALSE(router.downloadsRequested());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(Router, HomeClosesTheSheetOnThePhoneAndKeepsItOnTheShells)
{
    ASSERT_TRUE(open("zodozurovov-irizod-adav://anime/21"));
    ASSERT_TRUE(open("zodozurovov-irizod-adav://home"));
    EXPECT_TRUE(router.homeRequested());
    EXPECT_FALSE(router.link());
    router.acknowledgeHome();
    EXPECT_FALSE(router.homeRequested());

    router.setRules(LinkRouter::Rules::Shell);
    ASSERT_TRUE(open("zodozurovov-irizod-adav://anime/21"));
    ASSERT_TRUE(open("zodozurovov-irizod-adav://home"));
    EXPECT_TRUE(router.homeRequested());
    ASSERT_TRUE(router.link());
    EXPECT_EQ(router.link()->animeId, 21);
}

TEST_F(Router, WebLinksWithCredentialsOpenOnlyUnderTheShellRules)
{
    EXPECT_FALSE(open("https://user:secret@orvane.example/anime/21"));
    EXPECT_FALSE(router.link());
    router.setRules(LinkRouter::Rules::Shell);
    EXPECT_TRUE(open("https://user:secret@orvane.example/anime/21"));
    EXPECT_EQ(router.link()->animeId, 21);
}

TEST_F(Router, AnAlertLinkOpensOnlyATitleAndSaysWhetherItDid)
{
    EXPECT_TRUE(router.openAlertLink(QUrl(QStringLiteral("zodozurovov-irizod-adav://anime/21"))));
    EXPECT_EQ(router.link()->animeId, 21);
    router.dismissLink();
    // Not a title: the caller keeps its pending value, and nothing is asked of the root.
    EXPECT_FALSE(router.openAlertLink(QUrl(QStringLiteral("zodozurovov-irizod-adav://downloads"))));
    EXPECT_FALSE(router.openAlertLink(QUrl(QStringLiteral("zodozurovov-irizod-adav://anime/x"))));
    EXPECT_FALSE(router.link());
    EXPECT_FALSE(router.downloadsRequested());
}

TEST_F(Router, ASpotlightItemOpensItsTitle)
{
    EXPECT_TRUE(router.openSpotlightItem(QStringLiteral("anime-21")));
    EXPECT_EQ(router.link()->animeId, 21);
}

// The gallery's pictures from the stand-in: the first title's cover as a path and the same bytes inline;
// a failed fetch shows its sentence, keeps nothing half-made, and Retry brings the picture.

#include "tests/client/client_fixture.h"

#include "app/banners/banner_rules.h"
#include "app/banners/banners.h"

using namespace orvane;
using namespace orvane::test;

namespace {
class BannerGalleryTest : public ClientFixture
{
};
} // namespace

TEST_F(BannerGalleryTest, FetchesTheCoverInlineAndRetriesAfterAFailure)
{
    waitForSettledAuth();
    await(catalog->load({}));
    ASSERT_FALSE(catalog->titles().isEmpty());
    const QString path = QStringLiteral("/covers/%1.jpg").arg(catalog->titles().constFirst().id);
    standin->setFault({.path = path, .status = 503, .times = 1});

    BannerGallery gallery(*api, *catalog);
    EXPECT_EQ(gallery.addressBanner(), path);
    EXPECT_EQ(bannerLook(gallery.addressBanner()).kind, BannerLook::Kind::Remote);
    ASSERT_TRUE(waitUntil([&] { return !gallery.loading(); }));
    EXPECT_EQ(gallery.error(), QStringLiteral("The server is busy right now. Retry in a few seconds."));
    EXPECT_TRUE(gallery.dataBanner().isEmpty());

    gallery.retry();
    EXPECT_TRUE(gallery.loading());
    EXPECT_TRUE(gallery.error().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !gallery.loading(); }));
    EXPECT_TRUE(gallery.error().isEmpty());
    const BannerLook look = bannerLook(gallery.dataBanner());
    EXPECT_EQ(look.kind, BannerLook::Kind::Picture);
    EXPECT_FALSE(look.picture.isNull());
}
